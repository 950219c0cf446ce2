// The journal of open play sessions: a small store rewritten whenever a session opens or closes and
// at most once per snapshot while one runs, so that a crash, a kill or a power cut loses no play time.
// At the next start each journaled session whose game still runs goes on; every other one is written to
// the history, ending when it was last seen.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "common/json.h"
#include "hub/foundation/data_folder.h"
#include "hub/sessions/play_sessions.h"

namespace vopa::sessions {

class SessionJournal {
  public:
    explicit SessionJournal(DataFolder& folder);

    // Rewrites the journal with these sessions (nothing when they are what it holds already).
    void write(const std::map<std::string, Session>& games, const std::map<std::string, Session>& apps);
    // A session of the previous run whose process still runs.
    struct Carried {
        std::string uid;
        Session session;
        bool app = false;
    };
    struct Recovery {
        int written = 0;               // sessions written into the history
        std::vector<Carried> carried;  // sessions to carry on
    };
    // Empties the journal: a confirmed session whose very process (same id, same start) still runs is
    // carried on; every other confirmed one is written into `history`, ending when it was last seen.
    Recovery recover_into(History& history, const ProcessStart& process_start);

  private:
    DataFolder& folder_;
    Json written_;  // what the file holds, as far as this journal knows
};

}  // namespace vopa::sessions
