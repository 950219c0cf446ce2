// What the card buttons Start, Stop and Folder do, with the status line or error box each outcome
// gives. The phone page starts and stops apps through the same actions.
#pragma once

#include <string>

#include "hub/apps/app_record.h"
#include "hub/platform/environment.h"
#include "hub/platform/processes.h"
#include "hub/platform/shell.h"

namespace vopa::apps {

struct AppOutcome {
    std::string status;    // new status line; empty: unchanged
    std::string error;     // text of the error box; empty: none
    bool warning = false;  // the box is a warning rather than an error
    // Start or Stop ran: one process refresh shortly after, so the card's running mark and Stop follow.
    bool refresh_soon = false;
};

class AppActions {
  public:
    // `processes` may be null on a system without a process table: Stop then reports its failure.
    // `env` tells where a terminal program's terminal emulator is.
    AppActions(platform::ProcessLauncher& launcher, platform::ProcessTable* processes, platform::Shell& shell,
               const platform::Environment& env)
        : launcher_(launcher), processes_(processes), shell_(shell), env_(env) {}

    // Starts the target in its own folder: a Store address through explorer.exe, a shortcut's single
    // argument string as it stands, other arguments one by one; a terminal program inside the user's
    // terminal emulator in the home folder, or not at all when there is none. No session opens here:
    // the process watch opens one when it first sees the app running.
    AppOutcome launch(const AppRecord& app) const;
    // Ends every process of the app's image name with its children.
    AppOutcome stop(const AppRecord& app) const;
    // The target's folder, or the shell's Apps folder for a Store app.
    AppOutcome open_folder(const AppRecord& app) const;

    // The image name Stop ends and the running check looks for ("" for a Store app).
    static std::string image_name(const AppRecord& app);
    // The request Start makes (for a target that is not a Store address).
    static platform::ProcessRequest launch_request(const AppRecord& app);

  private:
    platform::ProcessLauncher& launcher_;
    platform::ProcessTable* processes_;
    platform::Shell& shell_;
    const platform::Environment& env_;
};

}  // namespace vopa::apps
