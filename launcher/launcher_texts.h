// Every text the launcher shows, and the fixed names of its files (message boxes are German).
#pragma once

#include <string_view>

namespace vopa::launcher {

inline constexpr std::string_view APP_NAME = "Vopa Game Hub";
// Name of the payload folder: a build with a different payload uses a different folder.
inline constexpr std::string_view PAYLOAD_VERSION = "2.8.0";
inline constexpr std::string_view INSTALLED_ARGUMENT = "--installed";
// Asks the installed copy to delete the downloaded launcher on the Desktop once that process has ended.
inline constexpr std::string_view REMOVE_ARGUMENT = "--remove-after-exit";
inline constexpr std::string_view RELAY_DATABASE_FILE = "vopa_relay.sqlite3";
inline constexpr std::string_view SETTINGS_FILE = "settings.json";

inline constexpr std::string_view START_FAILED = "Vopa Game Hub konnte nicht gestartet werden.";
inline constexpr std::string_view INSTALL_FAILED =
    "App konnte nicht unter LocalAppData eingerichtet werden: ";
inline constexpr std::string_view SHORTCUT_FAILED = "Desktop-Verknüpfung konnte nicht erstellt werden: ";
inline constexpr std::string_view HANDOVER_FAILED = "installierte App konnte nicht gestartet werden: ";
inline constexpr std::string_view EXIT_STATUS = "exit status ";
inline constexpr std::string_view SHORTCUT_WRITE_FAILED = "Verknüpfung konnte nicht geschrieben werden: ";
inline constexpr std::string_view START_ERROR = "Programm konnte nicht gestartet werden: ";
inline constexpr std::string_view OWN_FILE_UNKNOWN = "die eigene Programmdatei wurde nicht gefunden";
inline constexpr std::string_view PAYLOAD_MISSING =
    "diese Startdatei enthält keine Hub-Dateien. Bitte Vopa Game Hub neu herunterladen.";
inline constexpr std::string_view PAYLOAD_DAMAGED =
    "diese Startdatei ist beschädigt. Bitte Vopa Game Hub neu herunterladen. Fehler: ";

}  // namespace vopa::launcher
