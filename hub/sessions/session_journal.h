// The journal of open play sessions: a small store rewritten whenever a session opens or closes and
// at most once per snapshot while one runs, so that a crash, a kill or a power cut loses no play time.
// At the next start each journaled session is written to the history, ending when it was last seen.
#pragma once

#include <map>
#include <string>

#include "common/json.h"
#include "hub/foundation/data_folder.h"
#include "hub/sessions/play_sessions.h"

namespace vopa::sessions {

class SessionJournal {
  public:
    explicit SessionJournal(DataFolder& folder);

    // Rewrites the journal with these sessions (nothing when they are what it holds already).
    void write(const std::map<std::string, Session>& games, const std::map<std::string, Session>& apps);
    // Writes every confirmed session of the journal into `history` at its last confirmed time and empties
    // the journal. Answers how many sessions were written.
    int recover_into(History& history);

  private:
    DataFolder& folder_;
    Json written_;  // what the file holds, as far as this journal knows
};

}  // namespace vopa::sessions
