// The points where feature units attach to the hub: settings defaults, the start and close sequences,
// pages and sidebar entries, the settings page, and the phone companion's routes and page markup.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/ui_text.h"
#include "hub/extensions/hook.h"
#include "hub/foundation/settings.h"

namespace vopa {

class GameHub;           // the main window
class SettingsPageForm;  // the settings page being built or saved
class PhoneExchange;     // one request to the phone companion and its answer
class SetupWizard;       // the first-run dialog

// A page's name; its sidebar entry is the button "nav_<name>".
struct PageKey {
    std::string_view name;
    friend constexpr bool operator==(PageKey, PageKey) = default;
};

// A page of the content area; every page appears in the sidebar in registration order.
struct PageEntry {
    PageKey key;
    std::string icon;  // shown before the label, two blanks apart; empty: the label stands alone
    UiText label;      // the sidebar entry and the empty page's title, in the active language
    std::function<void(GameHub&)> build;  // empty: the page stays empty
};

// One row of the mini-game catalogue, in display order. Title and description are shown translated; the
// title's German source is the row's key and the history title in every language.
struct MiniGameEntry {
    std::string icon;
    UiText title;
    UiText description;
    std::function<void(GameHub&)> open;  // opens a new window of the game; empty until the game exists
};

// An action button at the foot of the sidebar, in registration order.
struct SidebarAction {
    std::string key;   // object name "action_<key>"
    std::string icon;  // shown before the label, one blank apart
    UiText label;      // in the active language
    std::function<void(GameHub&)> run;
};

// A route of the phone companion (hub/phone/phone_exchange.h). Paths of the companion's routing table
// keep the table's peer text and login rule; other paths are added after the table's own routes.
struct PhoneRoute {
    std::string method;  // "GET" or "POST"
    std::string path;
    std::function<void(PhoneExchange&)> handle;
    bool needs_login = true;  // for paths outside the table: answer 401 without a login
};

struct Composition {
    explicit Composition(SettingsDefaults& settings_defaults) : defaults(settings_defaults) {}

    SettingsDefaults& defaults;

    // Start sequence of the main window: a unit's work before calling `next` runs before the base
    // sequence (outermost first), its work after `next` runs after it (innermost first).
    Hook<void(GameHub&)> start_sequence;
    // Close sequence: units add their steps before the base (outermost first).
    Hook<void(GameHub&)> close_sequence;
    // After the first-run wizard was finished (the window does not exist yet); features add their
    // first-run steps here, such as the first scan.
    Hook<void(GameHub&)> first_run;
    Hook<void(GameHub&)> build_ui;
    Hook<void(GameHub&, PageKey key)> show_page;

    std::vector<PageEntry> pages;
    std::vector<SidebarAction> sidebar_actions;

    Hook<void(GameHub&, SettingsPageForm&)> build_settings_page;
    Hook<void(GameHub&, SettingsPageForm&)> save_settings_ui;
    Hook<void(SetupWizard&)> setup_wizard_finish;

    std::vector<MiniGameEntry> minigames;

    std::vector<PhoneRoute> phone_routes;
    // Each layer may rewrite the phone page's markup produced by the layers inside it.
    Hook<std::string(GameHub&)> phone_page_markup;
    // The same for the login page phones see before they are logged in.
    Hook<std::string(GameHub&)> phone_login_markup;

    // Registers a page; an existing key is replaced in place, keeping its sidebar position.
    void add_page(PageEntry entry) {
        for (PageEntry& page : pages) {
            if (page.key == entry.key) {
                page = std::move(entry);
                return;
            }
        }
        pages.push_back(std::move(entry));
    }

    // Gives the page `key` its builder; false when no such page is registered.
    bool add_page_builder(PageKey key, std::function<void(GameHub&)> build) {
        for (PageEntry& page : pages) {
            if (page.key == key) {
                page.build = std::move(build);
                return true;
            }
        }
        return false;
    }

    // Gives the catalogue row titled `title` the window it opens, replacing an earlier one; false when
    // the catalogue has no such row.
    bool set_minigame_window(std::string_view title, std::function<void(GameHub&)> open) {
        for (MiniGameEntry& game : minigames) {
            if (title == game.title.source) {
                game.open = std::move(open);
                return true;
            }
        }
        return false;
    }
};

}  // namespace vopa
