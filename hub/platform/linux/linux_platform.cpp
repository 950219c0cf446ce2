// The Linux backend of every platform facility.
#include "hub/platform/launcher_platform.h"
#include "hub/platform/linux/aes_gcm_secret_protector.h"
#include "hub/platform/linux/desktop_entry_shortcuts.h"
#include "hub/platform/linux/dialog_message_box.h"
#include "hub/platform/linux/icon_theme_exe_icons.h"
#include "hub/platform/linux/linux_environment.h"
#include "hub/platform/linux/linux_system_info.h"
#include "hub/platform/linux/no_app_shell.h"
#include "hub/platform/linux/no_registry.h"
#include "hub/platform/linux/openssl_crypto.h"
#include "hub/platform/linux/posix_process_launcher.h"
#include "hub/platform/linux/proc_process_table.h"
#include "hub/platform/linux/xdg_shell.h"
#include "hub/platform/platform.h"

namespace vopa::platform {

namespace {

// The key that seals the secret settings lives outside the data folder, so a copied data folder
// carries no usable secrets.
std::filesystem::path secret_key_file(const Environment& env, const SystemInfo& system) {
    auto config = env.get("XDG_CONFIG_HOME");
    std::filesystem::path base =
        config && !config->empty() ? std::filesystem::path(*config) : system.home() / ".config";
    return base / "vopa-game-hub" / "secret.key";
}

}  // namespace

Platform make_platform() {
    Platform p;
    p.environment = std::make_unique<LinuxEnvironment>();
    p.system = std::make_unique<LinuxSystemInfo>(*p.environment);
    p.crypto = std::make_unique<OpenSslCrypto>();
    p.secrets =
        std::make_unique<AesGcmSecretProtector>(secret_key_file(*p.environment, *p.system), *p.crypto);
    p.shell = std::make_unique<XdgShell>();
    p.registry = std::make_unique<NoRegistry>();
    p.processes = std::make_unique<ProcProcessTable>();
    p.launcher = std::make_unique<PosixProcessLauncher>();
    p.exe_icons = std::make_unique<IconThemeExeIcons>(*p.environment, *p.system);
    p.shortcuts = std::make_unique<DesktopEntryShortcuts>();
    p.app_shell = std::make_unique<NoAppShell>();
    return p;
}

LauncherPlatform make_launcher_platform() {
    LauncherPlatform p;
    p.environment = std::make_unique<LinuxEnvironment>();
    p.system = std::make_unique<LinuxSystemInfo>(*p.environment);
    p.crypto = std::make_unique<OpenSslCrypto>();
    p.processes = std::make_unique<PosixProcessLauncher>();
    p.shortcuts = std::make_unique<DesktopEntryShortcuts>();
    p.message_box = std::make_unique<DialogMessageBox>(*p.environment);
    p.installed_exe_name = "VopaGameHub10";
    p.shortcut_file_name = "vopa-game-hub.desktop";
    // With neither LOCALAPPDATA nor APPDATA the XDG data home answers for both, as it does for the hub.
    p.shortcut_icon_file = "app_icon.png";
    p.fallback_base = p.system->local_app_data();
    p.roaming_fallback_base = p.system->roaming_app_data();
    p.case_insensitive_paths = false;
    return p;
}

}  // namespace vopa::platform
