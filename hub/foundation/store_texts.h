// The texts of the data folder and its stores: start failures and stores set aside.
#pragma once

#include <cstddef>
#include <string>

#include "common/ui_text.h"

namespace vopa::texts {

// Notice: a store that could not be read whole was kept aside unchanged; the hub goes on with the
// entries that could still be read.
inline std::string store_set_aside(const std::string& file, const std::string& kept_as,
                                   std::size_t recovered) {
    return translated_n(VOPA_TEXT_N("stores",
                                    "%1 war beschädigt. Gerettete Einträge: %n. Die beschädigte "
                                    "Datei liegt unverändert als %2 im Datenordner."),
                        static_cast<long long>(recovered), {file, kept_as});
}

// Start: the data folder cannot be created or written.
inline std::string data_folder_unusable(const std::string& folder, const std::string& reason) {
    return translated(VOPA_TEXT("stores", "Der Datenordner kann nicht beschrieben werden:\n%1\n\n%2"),
                      {folder, reason});
}

// Why the data folder is unusable: its path names something other than a folder.
inline std::string data_folder_not_a_folder() {
    return translated(VOPA_TEXT("stores", "Der Pfad ist kein Ordner."));
}

// Start: another hub owns the data folder.
inline std::string hub_handed_over() {
    return translated(
        VOPA_TEXT("stores", "Vopa Game Hub läuft bereits; sein Fenster wurde nach vorn geholt."));
}
inline std::string hub_not_answering(const std::string& folder) {
    return translated(VOPA_TEXT("stores",
                                "Vopa Game Hub läuft bereits mit dem Datenordner\n%1\nund antwortet "
                                "nicht. Beende das laufende Programm, bevor du es neu startest."),
                      {folder});
}

}  // namespace vopa::texts
