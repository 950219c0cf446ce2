// The Windows backend of every platform facility.
#include "hub/platform/platform.h"
#include "hub/platform/windows/bcrypt_crypto.h"
#include "hub/platform/windows/dpapi_secret_protector.h"
#include "hub/platform/windows/wic_exe_icons.h"
#include "hub/platform/windows/windows_environment.h"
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
    return p;
}

}  // namespace vopa::platform
