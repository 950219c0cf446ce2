// vopa-hub-core-check: runs the hub's core on this machine without a window and reports what it finds
// (folders, user, data folder, whether the protected settings open). Secrets are never printed.
#include <iostream>
#include <string>

#include "hub/foundation/constants.h"
#include "hub/foundation/data_folder.h"
#include "hub/foundation/paths.h"
#include "hub/foundation/settings.h"
#include "hub/platform/platform.h"

namespace {

using vopa::Json;

void line(const std::string& label, const std::string& value) {
    std::cout << label << ": " << value << '\n';
}

// The secrets' stored state only: set or not, never their values.
std::string secret_summary(const Json& secure) {
    std::string out;
    for (std::string_view key : vopa::SECRET_KEYS) {
        if (!out.empty()) out += ", ";
        out += std::string(key) + (secure.contains(std::string(key)) ? " gesetzt" : " leer");
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << "Usage: vopa-hub-core-check\n"
                         "Reports the folders, the user and the data folder the hub would use here, and\n"
                         "checks that digests, the random source and secret protection work.\n"
                         "Exit code 0 when every check passes, 1 otherwise.\n";
            return 0;
        }
        std::cerr << "vopa-hub-core-check: unknown argument " << arg << '\n';
        return 2;
    }
    try {
        vopa::platform::Platform platform = vopa::platform::make_platform();
        bool ok = true;
        std::cout << vopa::APP_NAME << ' ' << vopa::APP_VERSION << " core check\n";
        line("user", platform.system->user_name());
        line("locale", platform.system->locale_name());
        line("roaming app data", vopa::path_to_utf8(platform.system->roaming_app_data()));
        line("local app data", vopa::path_to_utf8(platform.system->local_app_data()));
        line("desktop", vopa::path_to_utf8(platform.system->desktop()));
        line("start menu programs", vopa::path_to_utf8(platform.system->start_menu_programs()));

        const bool digest_ok =
            vopa::platform::hex(platform.crypto->sha1("abc")) == "a9993e364706816aba3e25717850c26c9cd0d89d";
        const bool random_ok = platform.crypto->random_bytes(16) != platform.crypto->random_bytes(16);
        const vopa::platform::Bytes probe = platform.crypto->random_bytes(24);
        const bool secrets_ok = platform.secrets->unprotect(platform.secrets->protect(probe)) == probe;
        line("digests", digest_ok ? "ok" : "FEHLER");
        line("random source", random_ok ? "ok" : "FEHLER");
        line("secret protection", secrets_ok ? "ok" : "FEHLER");
        ok = digest_ok && random_ok && secrets_ok;

        vopa::DataFolder folder(vopa::DataFolder::locate(*platform.system), *platform.secrets);
        const std::string root = vopa::path_to_utf8(folder.root());
        std::error_code error;
        line("data folder", root + (std::filesystem::is_directory(folder.root(), error) ? "" : " (fehlt)"));
        const auto settings_file = folder.path(vopa::SETTINGS_FILE);
        if (std::filesystem::exists(settings_file, error)) {
            const Json settings = folder.load_json(settings_file, Json());
            line("settings",
                 settings.is_object() ? std::to_string(settings.size()) + " Schlüssel" : "unlesbar");
        } else {
            line("settings", "keine");
        }
        if (std::filesystem::exists(folder.path(vopa::SECURE_FILE), error)) {
            const Json secure = folder.load_secure_settings();
            const bool opened = !secure.empty();
            line("protected settings", opened ? secret_summary(secure) : "nicht lesbar (anderer Benutzer?)");
            ok = ok && opened;
        } else {
            line("protected settings", "keine");
        }
        std::cout << (ok ? "OK" : "FEHLER") << '\n';
        return ok ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << "vopa-hub-core-check: " << e.what() << '\n';
        return 1;
    }
}
