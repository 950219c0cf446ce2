// The texts of the data folder and its stores: start failures and stores set aside.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vopa::texts {

// Notice: a store that could not be read whole was kept aside unchanged; the hub goes on with the
// entries that could still be read.
inline std::string store_set_aside(const std::string& file, const std::string& kept_as,
                                   std::size_t recovered) {
    return file + " war beschädigt. Gerettete Einträge: " + std::to_string(recovered) +
           ". Die beschädigte Datei liegt unverändert als " + kept_as + " im Datenordner.";
}

// Start: the data folder cannot be created or written.
inline std::string data_folder_unusable(const std::string& folder, const std::string& reason) {
    return "Der Datenordner kann nicht beschrieben werden:\n" + folder + "\n\n" + reason;
}

// Start: another hub owns the data folder.
inline constexpr std::string_view HUB_HANDED_OVER =
    "Vopa Game Hub läuft bereits; sein Fenster wurde nach vorn geholt.";
inline std::string hub_not_answering(const std::string& folder) {
    return "Vopa Game Hub läuft bereits mit dem Datenordner\n" + folder +
           "\nund antwortet nicht. Beende das laufende Programm, bevor du es neu startest.";
}

}  // namespace vopa::texts
