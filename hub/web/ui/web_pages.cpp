// What the discover and media pages do: recognition on worker threads, the removes with their
// questions, the paste buttons and the rebuilds.
#include "hub/web/ui/web_pages.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/log.h"
#include "common/text.h"
#include "hub/foundation/constants.h"
#include "hub/shell/game_hub.h"
#include "hub/shell/scroll_frame.h"
#include "hub/shell/style.h"
#include "hub/web/ui/web_feature.h"
#include "hub/web/ui/web_module.h"
#include "hub/web/web_library.h"
#include "hub/web/web_link.h"
#include "hub/web/web_texts.h"

namespace vopa::web {

namespace {

// The status line shows at most this much of a link.
constexpr std::size_t STATUS_LINK_CHARS = 90;

std::string status_link(const std::string& url) {
    // A link shorter than the limit is returned whole, because substr stops at the end of the
    // string.
    return url.substr(0, STATUS_LINK_CHARS);
}

std::string clipboard_text() {
    const QClipboard* clipboard = QApplication::clipboard();
    // Without a clipboard the result is empty, and callers treat empty as nothing to paste.
    return clipboard == nullptr ? std::string() : std::string(trim(clipboard->text().toStdString()));
}

void put_in_field(QLineEdit* field, const std::string& text) {
    if (field == nullptr) return;
    field->setText(qstr(text));
    field->setFocus();
    // end(false) moves the cursor to the end without selecting, so the pasted link can be extended
    // at once.
    field->end(false);
}

}  // namespace

WebPages::WebPages(GameHub& hub, WebLibrary& library, WebFeature& feature, RecognizerFactory recognizer)
    : QObject(&hub),
      hub_(hub),
      library_(library),
      feature_(feature),
      recognizer_(std::move(recognizer)),
      covers_(hub.services().folder.path(ART_DIR), hub.services().window,
              [this](const std::string& key) { cover_arrived(key); }) {
    // The timer is single-shot and is restarted on each change, so an automatic recognition starts
    // only after typing pauses.
    link_timer_.setSingleShot(true);
    // A timer-driven run is automatic: an invalid or unrecognised link is reported only in the
    // status line, with no dialog.
    connect(&link_timer_, &QTimer::timeout, this, [this] { recognize_online_game_from_entry(true); });
}

WebPages::~WebPages() {
    // Recognitions in flight end with their fetch; their answers are dropped.
    for (auto& [id, worker] : workers_)
        worker.request_stop();
    // Destroying each jthread joins it, so this waits until each worker's fetch returns after the
    // stop request.
    workers_.clear();
}

bool WebPages::showing(PageKey key) const {
    // Besides being the current page, the frame must still exist and be placed in the window, not
    // just built.
    return hub_.current_page() == key && frame_ && frame_->parent() != nullptr;
}

void WebPages::set_status(const std::string& text) {
    hub_.status_var().set(text);
}

void WebPages::refresh() {
    hub_.refresh_page(DISCOVER_PAGE);
    hub_.refresh_page(MEDIA_PAGE);
}

void WebPages::run_worker(std::function<std::optional<WebItem>(std::stop_token, std::string&)> work,
                          std::function<void(std::optional<WebItem>, std::string)> done) {
    // Ids only grow, so a finished worker's entry can be found and removed by its id.
    const int id = next_worker_++;
    // The token lets the posted answer detect that the pages were destroyed before it ran.
    const Lifetime::Token alive = lifetime_.token();
    // The queue handle is copied into the thread, so posting does not go through this object.
    SharedWindowQueue window = hub_.services().window;
    workers_.emplace(id, std::jthread([this, id, alive, window, work = std::move(work),
                                       done = std::move(done)](std::stop_token stop) mutable {
                         std::optional<WebItem> result;
                         std::string error;
                         try {
                             // Any exception becomes an empty result, with its message as the
                             // error, so done always runs.
                             result = work(stop, error);
                         } catch (const std::exception& failure) {
                             result.reset();
                             error = failure.what();
                         } catch (...) {
                             result.reset();
                             error = translated(texts::UNKNOWN_ERROR);
                         }
                         // Posting moves the result to the window thread, where done and all
                         // widget access happen.
                         window->post([this, id, alive, done = std::move(done), result = std::move(result),
                                       error = std::move(error)]() mutable {
                             // This check comes before anything touches this, since the pages may
                             // already be destroyed.
                             if (alive.expired()) return;
                             // The thread has handed over its result and ends now.
                             if (auto found = workers_.find(id); found != workers_.end()) {
                                 // The worker's last step was this post, so the join waits only
                                 // for its thread to return.
                                 found->second.join();
                                 // The entry is erased before done runs, so done can start another
                                 // worker without clashing with it.
                                 workers_.erase(found);
                             }
                             done(std::move(result), std::move(error));
                         });
                     }));
}

// ---- discover page: the link field ----------------------------------------------------------------

void WebPages::online_link_changed(const std::string& text) {
    // The text is kept even when no timer starts, so a later manual run or recheck sees it.
    online_link_text_ = text;
    link_timer_.stop();
    if (links_.starts_timer(text)) link_timer_.start(LinkRecognition::PAUSE_MS);
}

void WebPages::recognize_online_game_from_entry(bool automatic) {
    const std::string raw(trim(online_link_text_));
    std::string url;
    // begin decides from the raw text and the current state; on Go it fills url with the address
    // to recognise.
    switch (links_.begin(raw, automatic, url)) {
        case LinkRecognition::Start::Invalid:
            if (!automatic) hub_.dialogs().warning(&hub_, translated(texts::INVALID_GAME_LINK));
            return;
        case LinkRecognition::Start::Busy:
        case LinkRecognition::Start::Repeat:
            return;
        case LinkRecognition::Start::Go:
            break;
    }
    // Stops a pending timer so that a manual run does not start a second recognition.
    link_timer_.stop();
    set_status(texts::detecting_game(status_link(url)));
    if (online_link_button_) {
        online_link_button_->setEnabled(false);
        online_link_button_->setText(button_text(translated(texts::DETECTING)));
    }
    // Set by the worker before it posts its answer, read when the answer arrives.
    auto failure = std::make_shared<std::string>();
    run_worker(
        [recognizer = recognizer_, url, failure](std::stop_token stop,
                                                 std::string& error) -> std::optional<WebItem> {
            // failure is shared so it lives until the answer is read on the window thread; the
            // worker writes into it through the raw pointer.
            auto item = recognizer(stop).detect_online_game(url, failure.get());
            // With no item, error is cleared, so the message comes from failure or the generic
            // not-recognised text. Only a thrown exception fills error afterwards.
            if (!item) error.clear();
            return item;
        },
        [this, raw, automatic, failure](std::optional<WebItem> item, std::string error) {
            online_link_done(raw, automatic, std::move(item), error, *failure);
        });
}

void WebPages::online_link_done(const std::string& raw, bool automatic, std::optional<WebItem> item,
                                const std::string& error, const std::string& failure) {
    if (online_link_button_) {
        online_link_button_->setEnabled(true);
        online_link_button_->setText(button_text(translated(texts::DETECT_AND_SAVE)));
    }
    if (item) {
        set_status(library_.save_online_game(*item));
        // The field is cleared only if it still holds the recognised link. For example, if the run
        // was for "a.io/x" and the field now holds "a.io/y", the new text stays.
        if (std::string(trim(online_link_text_)) == raw) {
            online_link_text_.clear();
            if (online_link_entry_) {
                // Blocking signals keeps the clear from calling the change handler, which would
                // restart the timer.
                const QSignalBlocker quiet(online_link_entry_.data());
                online_link_entry_->clear();
            }
        }
    } else if (!failure.empty()) {
        set_status(failure);  // the page did not load: that, not a verdict on it
    } else {
        set_status(translated(texts::GAME_NOT_RECOGNISED));
    }
    // A link typed meanwhile is checked after a short pause.
    if (links_.finish(online_link_text_)) link_timer_.start(LinkRecognition::RECHECK_MS);
    if (item) {
        // The discover page is rebuilt only when it is on screen; otherwise its next build shows
        // the new game.
        if (showing(DISCOVER_PAGE)) hub_.show_page(web::DISCOVER_PAGE);
    } else if (!automatic) {
        hub_.dialogs().information(
            &hub_, failure.empty() ? texts::with_error(texts::GAME_NOT_RECOGNISED, error) : failure);
    }
}

void WebPages::paste_online_link() {
    const std::string text = clipboard_text();
    if (text.empty()) {
        set_status(translated(texts::CLIPBOARD_NO_LINK));
        return;
    }
    if (online_link_entry_) {
        // put_in_field triggers the field's change handler, which records the text and may start
        // the timer.
        put_in_field(online_link_entry_, text);  // the field's change handler records it
    } else {
        // Without a field, the text is recorded directly, as the handler would do.
        online_link_changed(text);
    }
    // The text stays in the field to be corrected; the status line says why nothing is recognised.
    if (normalize_http_url(text).empty()) set_status(translated(texts::PASTED_NO_WEB_LINK));
}

void WebPages::remove_online_game(const WebItem& item) {
    const std::string name = text_or(item.name, translated(texts::DEFAULT_GAME_NAME));
    // If the user declines, nothing changes.
    if (!hub_.dialogs().ask_yes_no(&hub_, texts::ask_remove_game(name))) return;
    library_.remove_online_game(item);
    set_status(texts::game_removed(name));
    if (showing(DISCOVER_PAGE)) hub_.show_page(web::DISCOVER_PAGE);
}

// ---- media page ---------------------------------------------------------------------------------

void WebPages::add_custom_media_site() {
    // Only one media recognition runs at a time; a second click meanwhile is ignored.
    if (media_working_) return;
    // Widget values take precedence. If the form has no widgets, the stored texts are used.
    if (media_link_entry_) media_link_text_ = media_link_entry_->text().toStdString();
    if (media_name_entry_) media_name_text_ = media_name_entry_->text().toStdString();
    // currentIndex is -1 for an empty menu, so it is read only when it is 0 or more.
    if (media_kind_menu_ && media_kind_menu_->currentIndex() >= 0)
        media_category_ = static_cast<std::size_t>(media_kind_menu_->currentIndex());
    // An out-of-range position falls back to the first category before it is used as an index.
    if (media_category_ >= MEDIA_CATEGORIES.size()) media_category_ = 0;
    const std::string url = normalize_http_url(trim(media_link_text_));
    if (url.empty()) {
        hub_.dialogs().warning(&hub_, translated(texts::INVALID_MEDIA_LINK));
        return;
    }
    const std::string kind_hint(MEDIA_CATEGORIES[media_category_].kind_hint);
    const std::string name_hint(trim(media_name_text_));
    media_working_ = true;
    set_status(texts::detecting_media(status_link(url)));
    if (media_add_button_) {
        media_add_button_->setEnabled(false);
        media_add_button_->setText(button_text(translated(texts::DETECTING)));
    }
    run_worker(
        [recognizer = recognizer_, url, kind_hint, name_hint](std::stop_token stop, std::string&) {
            return recognizer(stop).detect_media_site(url, kind_hint, name_hint);
        },
        [this](std::optional<WebItem> item, std::string error) { media_link_done(std::move(item), error); });
}

void WebPages::media_link_done(std::optional<WebItem> item, const std::string& error) {
    media_working_ = false;
    if (media_add_button_) {
        media_add_button_->setEnabled(true);
        media_add_button_->setText(button_text(translated(texts::DETECT_AND_SAVE)));
    }
    if (!item) {
        hub_.dialogs().error(&hub_, texts::with_error(texts::MEDIA_NOT_SAVED, error));
        return;
    }
    // The result is passed to media_saved, which chooses the wording of the saved message.
    const bool updated = library_.save_media_site(*item);
    // The whole form is reset after a save, both the stored texts and the widgets, and the
    // category goes back to 0.
    media_link_text_.clear();
    media_name_text_.clear();
    media_category_ = 0;
    if (media_link_entry_) media_link_entry_->clear();
    if (media_name_entry_) media_name_entry_->clear();
    if (media_kind_menu_) media_kind_menu_->setCurrentIndex(0);
    set_status(texts::media_saved(updated, text_or(item->name, translated(texts::DEFAULT_MEDIA_NAME))));
    if (showing(MEDIA_PAGE)) hub_.show_page(web::MEDIA_PAGE);
}

void WebPages::paste_media_link() {
    const std::string text = clipboard_text();
    // Unlike the discover page, no status line is shown for an empty clipboard.
    if (text.empty()) return;  // the media form ignores a clipboard without text
    media_link_text_ = text;
    put_in_field(media_link_entry_, text);
    if (normalize_http_url(text).empty()) set_status(translated(texts::PASTED_NO_WEB_LINK));
}

void WebPages::remove_custom_media_site(const WebItem& item) {
    const std::string name = text_or(item.name, translated(texts::DEFAULT_MEDIA_NAME));
    if (!hub_.dialogs().ask_yes_no(&hub_, texts::ask_remove_media(name))) return;
    library_.remove_media_site(item);
    set_status(texts::media_removed(name));
    if (showing(MEDIA_PAGE)) hub_.show_page(web::MEDIA_PAGE);
}

// ---- building in batches ------------------------------------------------------------------------

void WebPages::build_in_batches(QWidget* box, std::vector<WebItem> items, bool grid, Builder build) {
    // The vector is shared so that each scheduled batch keeps the items alive after this call
    // returns.
    auto shared = std::make_shared<std::vector<WebItem>>(std::move(items));
    build_batch(box, shared, 0, FIRST_BATCH, grid, build);
    // Example with 50 items: items 0–23 are built now, and batches start at 24, 36 and 48, the
    // last one holding only items 48 and 49.
    for (std::size_t from = FIRST_BATCH; from < shared->size(); from += LATER_BATCH) {
        ++pending_batches_;
        // Each batch is its own event, so input and painting get their turn in between.
        hub_.schedule(0, lifetime_.guard([this, box = QPointer<QWidget>(box), shared, from, grid, build,
                                          generation = generation_] {
            // The count drops even when the batch is skipped, so building() becomes false once all
            // batches have been handled.
            --pending_batches_;
            // The page was rebuilt or left meanwhile.
            if (generation != generation_ || !box) return;
            build_batch(box, shared, from, LATER_BATCH, grid, build);
        }));
    }
}

void WebPages::build_batch(QPointer<QWidget> box, std::shared_ptr<std::vector<WebItem>> items,
                           std::size_t from, std::size_t count, bool grid, const Builder& build) {
    // end is clamped to the list size, so a short last batch builds only what remains.
    const std::size_t end = std::min(from + count, items->size());
    // An empty range adds no chunk at all, so no empty widget joins the page.
    if (from >= end) return;
    auto* chunk = new QWidget;
    chunk->setObjectName("chunk");
    if (grid) {
        auto* layout = new QGridLayout(chunk);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setHorizontalSpacing(18);
        layout->setVerticalSpacing(16);
        // Two equal-width columns. The builder places each entry in them using its index.
        layout->setColumnStretch(0, 1);
        layout->setColumnStretch(1, 1);
    } else {
        auto* layout = new QVBoxLayout(chunk);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(8);
    }
    for (std::size_t i = from; i < end; ++i)
        build(chunk, (*items)[i], i - from);
    // box must have a layout; the finished chunk joins it in one step.
    box->layout()->addWidget(chunk);
}

}  // namespace vopa::web
