// Pages opened in the default browser: the visit goes into the history when the user comes back to the
// hub (or after a minute), and the hub then offers to keep the page. Window thread only.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/json.h"
#include "hub/foundation/window_queue.h"
#include "hub/platform/shell.h"
#include "hub/sessions/play_sessions.h"
#include "hub/web/web_library.h"

namespace vopa::web {

struct PendingVisit {
    std::string name;
    std::string url;
    double opened = 0.0;  // seconds since 1970
    bool logged = false;
    std::string kind;
};

enum class SaveAnswer { Yes, No, Later, Dismissed };

// What the visits need from the window.
class VisitWindow {
  public:
    virtual ~VisitWindow() = default;
    virtual void set_status(const std::string& text) = 0;
    virtual void show_error(const std::string& text) = 0;
    // Shows the save prompt; `answer` is called once with the user's choice.
    virtual void show_save_prompt(const PendingVisit& visit, std::function<void(SaveAnswer)> answer) = 0;
    // Appends {name, url, kind} to the settings list "web_maybe_later" and saves the settings.
    virtual void remember_for_later(const Json& entry) = 0;
    virtual void history_changed() = 0;
};

class WebVisits {
  public:
    static constexpr int PROMPT_DELAY_MS = 60'000;
    static constexpr int FOCUS_PROMPT_DELAY_MS = 150;
    static constexpr double MIN_AWAY_S = 2.0;

    WebVisits(VisitWindow& window, platform::Shell& shell, WebLibrary& library, sessions::History& history,
              SharedWindowQueue queue, sessions::Clock clock, std::function<std::string()> new_token);

    // Opens an http or https page in the default browser; with `offer_save`, and unless the library
    // holds this exact address, a visit waits for the user's return.
    void open_item(const std::string& name, const std::string& url, const std::string& kind = "web",
                   bool offer_save = true);
    // The hub window got the focus back.
    void on_focus_return();
    // Logs the visit if still needed and shows the save prompt; nothing when it was handled already.
    void ask_save(const std::string& token);

    const std::vector<std::pair<std::string, PendingVisit>>& pending() const { return pending_; }

  private:
    void log_visit(PendingVisit& visit);

    VisitWindow& window_;
    platform::Shell& shell_;
    WebLibrary& library_;
    sessions::History& history_;
    SharedWindowQueue queue_;
    sessions::Clock clock_;
    std::function<std::string()> new_token_;
    // In the order they were opened.
    std::vector<std::pair<std::string, PendingVisit>> pending_;
    Lifetime lifetime_;
};

}  // namespace vopa::web
