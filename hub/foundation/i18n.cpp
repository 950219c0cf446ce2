// Sidebar texts per language (I18N, t) and the rule by which a page picks its German or English texts.
#include "hub/foundation/i18n.h"

#include "common/text.h"

namespace vopa {

const std::map<std::string, TextTable, std::less<>>& I18N() {
    static const std::map<std::string, TextTable, std::less<>> tables = {
        {"de",
         {{"games", "Spiele"},
          {"apps", "Apps"},
          {"discover", "Entdecken"},
          {"media", "Filme, Videos & Anime"},
          {"history", "Verlauf"},
          {"trophies", "Trophäen"},
          {"friends", "Freunde & Chat"},
          {"settings", "Einstellungen"},
          {"add_folder", "Spieleordner"},
          {"scan", "Neu scannen"}}},
        {"en",
         {{"games", "Games"},
          {"apps", "Apps"},
          {"discover", "Discover"},
          {"media", "Movies, Videos & Anime"},
          {"history", "History"},
          {"trophies", "Achievements"},
          {"friends", "Friends & Chat"},
          {"settings", "Settings"},
          {"add_folder", "Game folder"},
          {"scan", "Rescan"}}},
    };
    return tables;
}

std::string t(std::string_view language, std::string_view key) {
    const auto& tables = I18N();
    auto table = tables.find(language);
    if (table == tables.end()) table = tables.find("de");
    auto text = table->second.find(key);
    return text == table->second.end() ? std::string(key) : text->second;
}

bool prefers_english(std::string_view language) {
    return istarts_with_ascii(language, "en");
}

}  // namespace vopa
