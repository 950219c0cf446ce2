// The hub's frameless main window: title bar, sidebar, content area and footer, the start and close
// sequences as composed by the feature units, and the building blocks pages use.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QPointer>
#include <QRect>
#include <QWidget>

#include "common/ui_text.h"
#include "hub/foundation/palette.h"
#include "hub/foundation/settings.h"
#include "hub/shell/hub_services.h"
#include "hub/shell/observable_text.h"

class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace vopa {

class TitleBar;
class UiBusy;

class GameHub : public QWidget {
  public:
    static constexpr int START_WIDTH = 1440;
    static constexpr int START_HEIGHT = 860;
    static constexpr int MIN_WIDTH = 1080;
    static constexpr int MIN_HEIGHT = 680;
    static constexpr int SIDEBAR_WIDTH = 215;

    explicit GameHub(HubServices& services);
    ~GameHub() override;

    // Runs the composed start sequence. False when the first-run wizard was cancelled: the window
    // is then gone and the hub ends.
    bool start();

    // Pages.
    void show_page(PageKey key);
    // Builds `key` again when it is the page shown, so it shows what changed.
    void refresh_page(PageKey key);
    void clear_page();
    QWidget* page() const { return page_; }
    PageKey current_page() const { return current_page_; }
    QWidget* page_header(const std::string& title, const std::string& subtitle = {});
    QPushButton* action_button(QWidget* parent, const std::string& text, std::function<void()> command,
                               bool primary = false, bool danger = false);
    // An interface text in the active interface language, %1, %2 … filled from `args`.
    std::string text(const UiText& text, Args args = {}) const { return translated(text, args); }

    // Theme and language.
    // Makes `next` the hub's palette: recolours the live window and Qt's own dialogs from the old
    // colours to the new ones and gives outlined cards the new corner radius.
    void apply_palette(const Palette& next);
    // Builds the whole window again (after a language change) and shows `page_key`; every other
    // open window of the hub closes.
    void rebuild_shell(PageKey page_key);

    // Window chrome.
    void minimize_window();
    // Restores a minimised window and raises it, or the dialog that currently waits for the user.
    void bring_to_front();
    void toggle_maximize();
    bool maximized() const { return maximized_; }
    void on_close();

    // Runs `work` on the window thread after `delay_ms`, unless the window is gone by then. An error
    // inside it is dropped: a timer never ends the hub.
    void schedule(int delay_ms, std::function<void()> work);

    HubServices& services() { return services_; }
    // The boxes and pickers features ask and tell the user through.
    Dialogs& dialogs() { return *services_.dialogs; }
    LiveSettings& settings() { return *settings_; }
    const Palette& palette() const { return palette_; }
    Palette& palette() { return palette_; }
    UiBusy& ui_busy() { return *ui_busy_; }
    // The status line; it shows what it is given, so callers set texts already in the active language.
    ObservableText& status_var() { return status_var_; }
    // A message above every page that stays until the user closes it (the status line changes all the
    // time); it survives a rebuild of the window. `text` makes it in the active language and is asked
    // again at every build, so a language change turns the notice too.
    using NoticeText = std::function<std::string()>;
    void add_notice(NoticeText text);
    // The notices still open, in the active language.
    std::vector<std::string> notices() const;
    // A short state beside the status line (a connection, say) under `key`, kept across rebuilds of
    // the window; an empty text removes it. `text` and `tooltip` are shown as given (already in the
    // active language).
    void set_indicator(const std::string& key, const std::string& text, Colour colour,
                       const std::string& tooltip = {});
    // A mark behind a page's sidebar entry (unread messages, say); an empty one removes it.
    void set_page_badge(PageKey page_key, const std::string& badge);
    TitleBar* titlebar() const { return titlebar_; }
    // Whether the start built the window (false after a cancelled first-run wizard).
    bool window_built() const { return titlebar_ != nullptr; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void base_start();
    bool run_first_run();
    void base_build_ui();
    void base_show_page(PageKey key);
    // The sidebar's first page, which a new window shows.
    PageKey first_page() const;
    void base_close();
    QWidget* build_sidebar();
    QWidget* build_footer();
    void show_notice_banner(int id);
    void show_indicators();
    std::string nav_label(const PageEntry& page) const;
    // Highlights the sidebar entry of the current page.
    void mark_current_page();
    QRect available_area() const;

    HubServices& services_;
    Palette palette_;
    std::unique_ptr<LiveSettings> settings_;
    UiBusy* ui_busy_;
    ObservableText status_var_;

    TitleBar* titlebar_ = nullptr;
    QVBoxLayout* nav_ = nullptr;
    QWidget* content_ = nullptr;
    QVBoxLayout* notice_area_ = nullptr;
    QWidget* page_ = nullptr;
    struct Notice {
        int id;
        NoticeText text;
    };
    std::vector<Notice> notices_;
    int next_notice_id_ = 0;
    struct Indicator {
        std::string text;
        Colour colour;
        std::string tooltip;
    };
    std::map<std::string, Indicator> indicators_;
    QHBoxLayout* indicator_row_ = nullptr;
    std::map<std::string_view, std::string> page_badges_;
    PageKey current_page_;

    bool maximized_ = false;
    QRect restore_geometry_;
    bool frame_restore_pending_ = false;
    bool start_cancelled_ = false;
    bool started_ = false;
    bool close_requested_ = false;  // a close request that arrived while the start was still running
    bool closing_ = false;
};

}  // namespace vopa
