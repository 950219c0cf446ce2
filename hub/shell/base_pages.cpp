// The eight pages of the sidebar, in their order. Feature units add pages after them.
#include "hub/shell/base_pages.h"

namespace vopa {

void register_base_pages(Composition& composition) {
    struct Base {
        const char* key;
        const char* icon;
    };
    static constexpr Base BASE_PAGES[] = {
        {"games", "🎮"},   {"apps", "🧩"},  {"discover", "✨"}, {"media", "🎬"},
        {"history", "🕘"}, {"trophies", "🏆"}, {"friends", "👥"},  {"settings", "⚙"},
    };
    for (const Base& page : BASE_PAGES) {
        composition.add_page(PageEntry{page.key, page.icon, page.key, {}, {}});
    }
}

}  // namespace vopa
