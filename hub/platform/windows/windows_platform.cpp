// The Windows backend of every platform facility.
#include "hub/platform/launcher_platform.h"
#include "hub/platform/platform.h"
#include "hub/platform/windows/bcrypt_crypto.h"
#include "hub/platform/windows/dpapi_secret_protector.h"
#include "hub/platform/windows/shell_app_shell.h"
#include "hub/platform/windows/shell_link_shortcuts.h"
#include "hub/platform/windows/wic_exe_icons.h"
#include "hub/platform/windows/windows_environment.h"
#include "hub/platform/windows/windows_message_box.h"
#include "hub/platform/windows/windows_process_launcher.h"
#include "hub/platform/windows/windows_process_table.h"
#include "hub/platform/windows/windows_registry.h"
#include "hub/platform/windows/windows_shell.h"
#include "hub/platform/windows/windows_system_info.h"

namespace vopa::platform {

Platform make_platform() {
    Platform p;
    p.environment = std::make_unique<WindowsEnvironment>();
    p.system = std::make_unique<WindowsSystemInfo>(*p.environment);
    p.crypto = std::make_unique<BcryptCrypto>();
    p.secrets = std::make_unique<DpapiSecretProtector>();
    p.shell = std::make_unique<WindowsShell>();
    p.registry = std::make_unique<WindowsRegistry>();
    p.processes = std::make_unique<WindowsProcessTable>();
    p.launcher = std::make_unique<WindowsProcessLauncher>();
    p.exe_icons = std::make_unique<WicExeIcons>();
    p.shortcuts = std::make_unique<ShellLinkShortcuts>();
    p.app_shell = std::make_unique<ShellAppShell>();
    return p;
}

LauncherPlatform make_launcher_platform() {
    LauncherPlatform p;
    p.environment = std::make_unique<WindowsEnvironment>();
    p.system = std::make_unique<WindowsSystemInfo>(*p.environment);
    p.crypto = std::make_unique<BcryptCrypto>();
    p.processes = std::make_unique<WindowsProcessLauncher>();
    p.shortcuts = std::make_unique<ShellLinkShortcuts>();
    p.message_box = std::make_unique<WindowsMessageBox>();
    p.installed_exe_name = "VopaGameHub10.exe";
    p.shortcut_file_name = "Vopa Game Hub.lnk";
    p.shortcut_icon_file = nullptr;
    p.fallback_base = p.system->home();
    p.roaming_fallback_base.clear();  // the local base
    p.case_insensitive_paths = true;
    return p;
}

}  // namespace vopa::platform
