// The set of platform facilities the hub runs on, created once by the composition root.
#pragma once

#include <memory>

#include "hub/platform/app_shell.h"
#include "hub/platform/crypto.h"
#include "hub/platform/environment.h"
#include "hub/platform/exe_icons.h"
#include "hub/platform/processes.h"
#include "hub/platform/registry.h"
#include "hub/platform/secret_protector.h"
#include "hub/platform/shell.h"
#include "hub/platform/shortcuts.h"
#include "hub/platform/system_info.h"

namespace vopa::platform {

struct Platform {
    std::unique_ptr<Environment> environment;
    std::unique_ptr<SystemInfo> system;
    std::unique_ptr<Crypto> crypto;
    std::unique_ptr<SecretProtector> secrets;
    std::unique_ptr<Shell> shell;
    std::unique_ptr<Registry> registry;
    std::unique_ptr<ProcessTable> processes;
    std::unique_ptr<ProcessLauncher> launcher;
    std::unique_ptr<ExeIcons> exe_icons;
    std::unique_ptr<Shortcuts> shortcuts;
    std::unique_ptr<AppShell> app_shell;
};

// The backend of the system the program was built for (picked by the build, not at run time).
Platform make_platform();

}  // namespace vopa::platform
