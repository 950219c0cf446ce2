// The discover and media pages and what they do: the link field with its automatic recognition, the
// media form, the online-game cards with their covers, the mini-game catalogue, the portals, the kept
// pages and media sites. One per hub window; its state (half-typed links, a recognition under way)
// outlives the page builds.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include <QObject>
#include <QPointer>
#include <QTimer>

#include "hub/web/recognition.h"
#include "hub/web/ui/online_covers.h"
#include "hub/web/ui/page_parts.h"
#include "hub/web/web_pages.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace vopa {
class GameHub;
class ScrollFrame;
}  // namespace vopa

namespace vopa::web {

class WebFeature;
class WebLibrary;

class WebPages : public QObject {
  public:
    // Online-game cards and list rows built at once; the rest follow in batches of this size, so a page
    // with hundreds of entries shows at once and stays responsive.
    static constexpr std::size_t FIRST_BATCH = 24;
    static constexpr std::size_t LATER_BATCH = 12;

    // What recognition runs: the detectors with a fetch that a stop request ends.
    using RecognizerFactory = std::function<Recognizer(std::stop_token)>;

    WebPages(GameHub& hub, WebLibrary& library, WebFeature& feature, RecognizerFactory recognizer);
    ~WebPages() override;

    void build_discover_page(GameHub& hub);
    void build_media_page(GameHub& hub);
    // Rebuilds the discover or media page when it is showing (after a change of the library).
    void refresh();

    // Discover page.
    void online_link_changed(const std::string& text);
    void recognize_online_game_from_entry(bool automatic);
    void paste_online_link();
    void remove_online_game(const WebItem& item);
    // Media page.
    void add_custom_media_site();
    void paste_media_link();
    void remove_custom_media_site(const WebItem& item);

    bool online_link_working() const { return links_.working(); }
    bool media_link_working() const { return media_working_; }
    // Batches of the current page still to build.
    bool building() const { return pending_batches_ > 0; }

  private:
    // Builds one entry into `chunk`, whose layout is a two-column grid or a column; `index` counts
    // within the chunk.
    using Builder = std::function<void(QWidget* chunk, const WebItem& item, std::size_t index)>;

    // Runs `work` on a worker thread and `done` with its result on the window thread, unless the pages
    // are gone by then.
    void run_worker(std::function<std::optional<WebItem>(std::stop_token, std::string&)> work,
                    std::function<void(std::optional<WebItem>, std::string)> done);
    void online_link_done(const std::string& raw, bool automatic, std::optional<WebItem> item,
                          const std::string& error, const std::string& failure);
    void media_link_done(std::optional<WebItem> item, const std::string& error);
    bool showing(PageKey key) const;
    void set_status(const std::string& text);
    // Builds `items` into `box` (which has a column layout), the first FIRST_BATCH at once and the rest
    // in later batches of the same page build. Each batch fills a chunk widget before it joins the
    // page, so the page lays out once per batch rather than once per widget.
    void build_in_batches(QWidget* box, std::vector<WebItem> items, bool grid, Builder build);
    void build_batch(QPointer<QWidget> box, std::shared_ptr<std::vector<WebItem>> items, std::size_t from,
                     std::size_t count, bool grid, const Builder& build);

    // Parts of the discover page (discover_page.cpp): the steps of its build, then the online games' cards.
    ScrollFrame* create_discover_frame(GameHub& hub);
    void connect_discover_scroll(ScrollFrame* frame);
    void create_portal_launcher_card(GameHub& hub, QWidget* section, QVBoxLayout* column);
    void create_link_card(GameHub& hub, QWidget* section, QVBoxLayout* column);
    void connect_link_field(QLineEdit* field);
    void load_online_games(GameHub& hub, QWidget* section, QVBoxLayout* column);
    void load_local_games(GameHub& hub, QWidget* section, QVBoxLayout* column);
    void load_portals(GameHub& hub, QWidget* section, QVBoxLayout* column);
    void load_saved_pages(GameHub& hub, QWidget* section, QVBoxLayout* column);
    void online_game_card(QWidget* chunk, const WebItem& item, std::size_t index);
    // Shows the item's cover in `picture` (online games and media sites): kept, cached or, once
    // downloaded, when it arrives.
    void bind_online_cover(const WebItem& item, parts::CoverPicture* picture);
    void cover_arrived(const std::string& key);
    // Parts of the media page (media_page.cpp).
    QWidget* media_add_card(QWidget* parent);
    QComboBox* media_category_menu(QWidget* card);
    void connect_media_form(QLineEdit* link, QLineEdit* name, QComboBox* menu);
    ScrollFrame* create_media_frame(GameHub& hub);
    void connect_media_scroll(ScrollFrame* frame);
    void load_media_groups(GameHub& hub, QWidget* section, QVBoxLayout* column);
    void load_saved_media(GameHub& hub, QWidget* section, QVBoxLayout* column);

    GameHub& hub_;
    WebLibrary& library_;
    WebFeature& feature_;
    RecognizerFactory recognizer_;
    OnlineCovers covers_;

    // The discover page's link field.
    std::string online_link_text_;
    LinkRecognition links_;
    QTimer link_timer_;
    QPointer<QLineEdit> online_link_entry_;
    QPointer<QPushButton> online_link_button_;
    // The media form.
    std::string media_link_text_;
    std::string media_name_text_;
    std::size_t media_category_ = 0;  // the position in MEDIA_CATEGORIES
    bool media_working_ = false;
    QPointer<QLineEdit> media_link_entry_;
    QPointer<QLineEdit> media_name_entry_;
    QPointer<QComboBox> media_kind_menu_;
    QPointer<QPushButton> media_add_button_;

    // The page being built: its list column, its generation (a rebuild starts a new one), the cover
    // labels waiting for their pictures, and where each page's scroll area stood.
    QPointer<ScrollFrame> frame_;
    QPointer<QWidget> list_parent_;
    QVBoxLayout* list_column_ = nullptr;
    int generation_ = 0;
    int pending_batches_ = 0;
    std::multimap<std::string, QPointer<parts::CoverPicture>> waiting_covers_;
    double discover_position_ = 0.0;
    double media_position_ = 0.0;

    std::map<int, std::jthread> workers_;
    int next_worker_ = 0;
    Lifetime lifetime_;
};

}  // namespace vopa::web
