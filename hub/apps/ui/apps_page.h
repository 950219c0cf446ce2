// The apps page and what its cards do: category headings, search and category buttons over the
// library, the painted card list with icons and running marks, "+ App hinzufügen" and "Apps erkennen"
// with its permission question, and the silent scan once per start. One per hub.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include <QPointer>

#include "common/text.h"
#include "hub/apps/app_library.h"
#include "hub/apps/ui/app_card_list.h"
#include "hub/apps/ui/app_icons.h"
#include "hub/sessions/process_watch.h"

class QLabel;
class QWidget;

namespace vopa {
class GameHub;
}

namespace vopa::apps {

// The category filter that shows every app.
inline constexpr std::string_view ALL_CATEGORIES = "Alle";

class AppsPage {
  public:
    static constexpr int SILENT_SCAN_DELAY_MS = 1400;
    static constexpr int SCAN_LEVEL = 361;

    AppsPage(AppLibrary& library, sessions::ProcessWatch& watch);
    ~AppsPage();
    AppsPage(const AppsPage&) = delete;
    AppsPage& operator=(const AppsPage&) = delete;

    // Once the window is built: the stored library, the icon worker and the one silent scan.
    void attach(GameHub& hub);
    void detach();

    void build(GameHub& hub);
    void render();
    void set_search_text(const std::string& text);
    void set_category(const std::string& german);
    const std::string& category() const { return category_; }
    AppCardList* card_list() const { return list_; }
    // Positions in the library of the apps shown, in display order.
    const std::vector<std::size_t>& visible() const { return visible_; }
    AppIcons* icons() const { return icons_; }

    // "Apps erkennen": a full detection in the background (silent: without asking, only when allowed).
    void scan_apps(bool silent = false);
    // "+ App hinzufügen".
    void add_manual_app();
    void launch_app(std::size_t index);
    void stop_app(std::size_t index);
    void open_app_folder(std::size_t index);
    void remove_app(std::size_t index);

  private:
    // The steps of build().
    void create_search_line(GameHub& hub);
    void create_category_bar(GameHub& hub);
    void create_card_list(GameHub& hub);
    void connect_card_list(AppCardList* list);
    bool shown() const;
    void set_status(const std::string& text);
    void show_outcome(const AppOutcome& outcome);
    void refresh_keys();
    void on_action(std::size_t index, AppAction action);
    void on_snapshot(bool cards_may_change);
    const QPixmap* card_icon(std::size_t index);

    AppLibrary& library_;
    sessions::ProcessWatch& watch_;
    GameHub* hub_ = nullptr;
    std::string search_text_;
    std::string category_{ALL_CATEGORIES};
    std::vector<SearchText> keys_;  // name and target per app, for the search
    std::vector<std::size_t> visible_;
    std::unordered_set<std::string> icons_bound_;
    double list_position_ = 0.0;
    QPointer<AppIcons> icons_;
    QPointer<AppCardList> list_;
    QPointer<QLabel> empty_label_;
};

}  // namespace vopa::apps
