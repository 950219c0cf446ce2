// The eight pages of the sidebar, in their order. Feature units add pages after them.
#include "hub/shell/base_pages.h"

#include "hub/shell/shell_texts.h"

namespace vopa {

void register_base_pages(Composition& composition) {
    struct Base {
        const char* key;
        const char* icon;
        UiText label;
    };
    static constexpr Base BASE_PAGES[] = {
        {"games", "🎮", texts::PAGE_GAMES},       {"apps", "🧩", texts::PAGE_APPS},
        {"discover", "✨", texts::PAGE_DISCOVER}, {"media", "🎬", texts::PAGE_MEDIA},
        {"history", "🕘", texts::PAGE_HISTORY},   {"trophies", "🏆", texts::PAGE_TROPHIES},
        {"friends", "👥", texts::PAGE_FRIENDS},   {"settings", "⚙", texts::PAGE_SETTINGS},
    };
    for (const Base& page : BASE_PAGES) {
        composition.add_page(PageEntry{page.key, page.icon, page.label, {}});
    }
}

}  // namespace vopa
