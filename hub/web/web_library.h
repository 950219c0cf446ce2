// The web library: online games, media sites and pages the user kept, in "web_library.json" (an array
// in the order the entries were added). Owned and changed on the window thread only.
#pragma once

#include <string>
#include <vector>

#include "hub/foundation/data_folder.h"
#include "hub/web/web_item.h"

namespace vopa::web {

class WebLibrary {
  public:
    explicit WebLibrary(DataFolder& folder) : folder_(folder) {}

    // Reads the file; a missing or unreadable file, or anything but an array, gives an empty library.
    void load();
    // Every element of the file in its order, those that are no entry among them.
    const std::vector<WebItem>& items() const { return items_; }

    // The built-in online games (none) followed by the library's online games, each address once.
    std::vector<WebItem> online_games() const;
    // Stores a detected online game (new, or over the entry with its address or id, keeping that
    // entry's first `saved_at`); answers the status-line text.
    std::string save_online_game(const WebItem& item);
    // Removes every online game with the item's id or address.
    void remove_online_game(const WebItem& item);
    // Stores a detected media site, over the media entry with its address when there is one; answers
    // whether such an entry was updated.
    bool save_media_site(const WebItem& item);
    // Removes every media site with the item's id or address.
    void remove_media_site(const WebItem& item);
    // A page kept through the save prompt, appended as it was opened.
    void append_kept_page(const std::string& name, const std::string& url, const std::string& kind);
    // Whether an entry has exactly this address text.
    bool has_exact_url(const std::string& url) const;

  private:
    void save();

    DataFolder& folder_;
    std::vector<WebItem> items_;
};

}  // namespace vopa::web
