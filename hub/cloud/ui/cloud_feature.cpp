// The cloud tunnel in the hub window: the start and stop sequences, the worker thread, the progress
// shown in the status line and the cloud box, and the boxes on the desktop page "mobile".
#include "hub/cloud/ui/cloud_feature.h"

#include <algorithm>
#include <future>
#include <mutex>
#include <thread>
#include <utility>

#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QProgressBar>

#include "common/log.h"
#include "hub/cloud/cloud_settings.h"
#include "hub/cloud/cloud_texts.h"
#include "hub/cloud/ui/cloud_boxes.h"
#include "hub/extensions/composition.h"
#include "hub/foundation/constants.h"
#include "hub/foundation/shell_targets.h"
#include "hub/phone/ui/phone_feature.h"
#include "hub/platform/thread_name.h"
#include "hub/shell/game_hub.h"
#include "hub/shell/style.h"

namespace vopa::cloud {

namespace {

constexpr int AUTOSTART_DELAY_MS = 1400;
// Session tokens made by the tunnel's start and stop are longer than the phone server's own.
constexpr std::size_t TUNNEL_TOKEN_BYTES = 40;
constexpr std::string_view THREAD_NAME = "VopaCloudTunnel";

// A progress or failure text, made in the interface language each time it is shown: the box that shows
// it may be rebuilt after a change of language.
using ShownText = std::function<std::string()>;

ShownText shown_as(const UiText& text) {
    return [text] { return translated(text); };
}

// The download's step: its share in the active language's number format once the size is known.
ShownText loading(int loaded_percent) {
    if (loaded_percent < 0) return shown_as(texts::LOADING);
    return [loaded_percent] {
        return translated(texts::LOADING_PERCENT, {QLocale().toString(loaded_percent).toStdString()});
    };
}

class HubCloudFeature final : public CloudFeature {
  public:
    HubCloudFeature(phone::PhoneFeature& phone, CloudConfig config)
        : phone_(phone), config_(std::move(config)) {}

    bool start_cloud_web_hub(GameHub& hub, bool silent) override {
        if (tool_running()) return true;
        if (starting_) return false;
        if (!silent && !hub.settings().get(cloud::CLOUD_WEB_ENABLED)) {
            const std::string question = translated(texts::CONFIRM_REACH) + "\n\n" +
                                         translated(texts::CONFIRM_CODE) + "\n\n" +
                                         translated(texts::CONFIRM_QUESTION);
            if (!hub.dialogs().ask_yes_no(&hub, question,
                                          {.title = translated(texts::CONFIRM_TITLE), .default_no = true}))
                return false;
        }
        hub_ = &hub;
        window_ = hub.services().window;
        starting_ = true;
        progress_ = 1;
        set_url("");
        if (!phone_.running() && !phone_.start_mobile_web_hub(hub, true)) {
            starting_ = false;
            return false;
        }
        phone_.rotate_access(hub, TUNNEL_TOKEN_BYTES);
        hub.settings().set(cloud::CLOUD_WEB_ENABLED, true);
        set_progress(shown_as(texts::PREPARING), 1);
        phone_.rebuild_if_shown(hub);

        // A worker of an earlier run may still be reading the output of a tool that ended by itself.
        end_worker();
        take_tool();
        const std::uint64_t run = ++generation_;
        worker_ =
            std::jthread([this, run, source = tool_source(hub), folder = hub.services().folder.path("cloud"),
                          &crypto = *hub.services().platform.crypto](std::stop_token stop) {
                platform::name_this_thread(THREAD_NAME);
                work(run, source, folder, crypto, stop);
            });
        return true;
    }

    void stop_cloud_web_hub(GameHub& hub, bool persist) override {
        ++generation_;  // whatever the worker still posts is ignored
        worker_.request_stop();
        if (const auto tool = take_tool()) tool->stop(config_.tunnel.stop_grace);
        end_worker();
        // A tool the worker started just before it saw the stop.
        if (const auto tool = take_tool()) tool->stop(config_.tunnel.stop_grace);
        starting_ = false;
        set_url("");
        progress_ = 0;
        phone_.rotate_access(hub, TUNNEL_TOKEN_BYTES);
        if (persist) {
            hub.settings().update([](Json& map) {
                map["cloud_web_enabled"] = false;
                map["cloud_auto_start"] = false;
            });
        }
        set_progress(shown_as(texts::STOPPED), 0);
        phone_.rebuild_if_shown(hub);
    }

    bool online() const override { return tool_running() && !url().empty(); }
    bool starting() const override { return starting_; }
    std::string url() const override {
        const std::lock_guard guard(mutex_);
        return url_;
    }
    int progress() const override { return progress_; }
    std::string status_text() const override { return status_text_ ? status_text_() : std::string(); }

    // Only while online; read by the phone companion, possibly from its own threads.
    std::string public_address() const {
        const std::lock_guard guard(mutex_);
        return tool_ && tool_->running() ? url_ : std::string();
    }

    QWidget* build_box(GameHub& hub, QWidget* parent) {
        CloudBoxView view;
        view.state = starting_ ? CloudState::STARTING : online() ? CloudState::ONLINE : CloudState::OFF;
        view.status_text = status_text();
        view.progress = progress_;
        view.url = url();
        view.code = phone_.code();
        CloudBoxActions actions;
        actions.activate = [this, &hub] { start_cloud_web_hub(hub, false); };
        actions.copy_link = [&hub, address = view.url] { phone::copy_to_clipboard(hub, address); };
        actions.new_code = [this, &hub] { phone_.new_code(hub); };
        actions.test_cloud = [&hub, address = view.url] {
            open_web_url(*hub.services().platform.shell, address);
        };
        actions.stop = [this, &hub] { stop_cloud_web_hub(hub, true); };
        ProgressWidgets widgets;
        QWidget* box = build_cloud_box(hub, parent, view, actions, widgets);
        progress_text_ = widgets.text;
        progress_bar_ = widgets.bar;
        return box;
    }

    void close(GameHub& hub) {
        if (starting_ || has_tool()) stop_cloud_web_hub(hub, false);
        end_worker();
        hub_ = nullptr;
    }

  private:
    ToolSource tool_source(GameHub& hub) const {
        ToolSource source;
        source.origin = config_.origin.value_or(hub.services().hosts.cloud_releases);
        source.release = config_.release.value_or(pinned_release());
        source.file =
            config_.file.value_or(release_file_for_this_machine(*hub.services().platform.environment));
        return source;
    }

    // On the worker thread: the download, the phone server, the tool and its address.
    void work(std::uint64_t run, const ToolSource& source, const std::filesystem::path& folder,
              const platform::Crypto& crypto, std::stop_token stop) {
        try {
            const auto tool_path = ensure_tool(
                source, folder, crypto,
                [this, run](int loaded_percent, int value) {
                    post(run,
                         [this, loaded_percent, value] { set_progress(loading(loaded_percent), value); });
                },
                stop, config_.download);
            const std::optional<int> port = on_window<int>(run, stop, [this]() -> int {
                if (!phone_.running() && !phone_.start_mobile_web_hub(*hub_, true)) return -1;
                phone_.rotate_access(*hub_, TUNNEL_TOKEN_BYTES);
                set_progress(shown_as(texts::CONNECTING), 80);
                return phone_.port();
            });
            if (!port) return;
            if (*port <= 0) throw CloudError(texts::PHONE_SERVER_FAILED);
            std::shared_ptr<platform::PipedProcess> tool;
            try {
                tool = start_tunnel_tool(tool_path, *port);
            } catch (const std::runtime_error& error) {
                throw CloudError(texts::TOOL_NOT_STARTED, {}, error.what());
            }
            {
                const std::lock_guard guard(mutex_);
                tool_ = tool;
            }
            if (stop.stop_requested()) return;  // the stop takes the tool and ends it after joining
            const std::optional<std::string> address =
                wait_for_address(*tool, config_.tunnel.address_wait, stop);
            if (stop.stop_requested()) return;
            if (!address) {
                if (const auto taken = take_tool()) taken->stop(config_.tunnel.stop_grace);
                throw CloudError(texts::NO_ADDRESS);
            }
            post(run, [this, found = *address] { went_online(found); });
            drain_output(*tool, stop);
        } catch (const CloudCancelled&) {
            log::info("cloud", "tunnel start cancelled");
        } catch (const CloudError& error) {
            if (stop.stop_requested()) return;
            log::warning("cloud", std::string("tunnel not started: ") + error.what());
            post(run, [this, error] { failed([error] { return error.shown(); }); });
        } catch (const std::exception& error) {
            if (stop.stop_requested()) return;
            log::warning("cloud", std::string("tunnel not started: ") + error.what());
            post(run, [this] { failed(shown_as(texts::UNEXPECTED)); });
        }
    }

    void went_online(const std::string& address) {
        set_url(address);
        starting_ = false;
        hub_->settings().update([](Json& map) {
            map["cloud_web_enabled"] = true;
            map["cloud_auto_start"] = true;
        });
        set_progress(shown_as(texts::ONLINE), 100);
        phone_.rebuild_if_shown(*hub_);
    }

    void failed(const ShownText& reason) {
        starting_ = false;
        set_url("");
        if (const auto tool = take_tool()) tool->stop(config_.tunnel.stop_grace);
        set_progress([reason] { return translated(texts::START_FAILED, {reason()}); }, 0);
        hub_->dialogs().error(hub_, translated(texts::ERROR_HEADLINE) + "\n\n" + reason());
        if (hub_) phone_.rebuild_if_shown(*hub_);
    }

    // On the window thread: the status line, and the box's text and bar when it shows the progress.
    void set_progress(ShownText text, int value) {
        status_text_ = std::move(text);
        progress_ = std::clamp(value, 0, 100);
        const std::string shown = status_text();
        if (hub_) hub_->status_var().set(shown);
        if (progress_text_ && progress_bar_) {
            progress_text_->setText(qstr(shown_progress_text(shown)));
            progress_bar_->setValue(progress_);
        }
    }

    // From the worker: runs `task` on the window thread unless this run was stopped or the hub closed.
    void post(std::uint64_t run, std::function<void()> task) {
        if (!window_) return;
        window_->post([this, run, alive = lifetime_.token(), task = std::move(task)] {
            if (alive.expired() || run != generation_ || !hub_) return;
            task();
        });
    }

    // From the worker: runs `task` on the window thread and waits for its answer; nothing when the run
    // was stopped meanwhile or the task was dropped (the hub closes).
    template <typename T>
    std::optional<T> on_window(std::uint64_t run, std::stop_token stop, std::function<T()> task) {
        auto promise = std::make_shared<std::promise<T>>();
        std::future<T> answer = promise->get_future();
        post(run, [promise, task = std::move(task)] { promise->set_value(task()); });
        promise.reset();  // a dropped task breaks the promise, which ends the wait
        while (answer.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready)
            if (stop.stop_requested()) return std::nullopt;
        try {
            return answer.get();
        } catch (const std::future_error&) {
            log::info("cloud", "window task dropped before it answered");
            return std::nullopt;
        }
    }

    void end_worker() {
        if (!worker_.joinable()) return;
        worker_.request_stop();
        worker_.join();
    }

    std::shared_ptr<platform::PipedProcess> take_tool() {
        const std::lock_guard guard(mutex_);
        return std::exchange(tool_, nullptr);
    }
    bool tool_running() const {
        const std::lock_guard guard(mutex_);
        return tool_ && tool_->running();
    }
    bool has_tool() const {
        const std::lock_guard guard(mutex_);
        return tool_ != nullptr;
    }
    void set_url(std::string address) {
        const std::lock_guard guard(mutex_);
        url_ = std::move(address);
    }

    phone::PhoneFeature& phone_;
    CloudConfig config_;
    QPointer<GameHub> hub_;
    SharedWindowQueue window_;
    // Window-thread state.
    bool starting_ = false;
    int progress_ = 0;
    ShownText status_text_;
    std::uint64_t generation_ = 0;
    QPointer<QLabel> progress_text_;
    QPointer<QProgressBar> progress_bar_;
    // Shared with the worker (and, for the address, the phone companion's threads).
    mutable std::mutex mutex_;
    std::shared_ptr<platform::PipedProcess> tool_;
    std::string url_;
    Lifetime lifetime_;
    // Last: it is joined before the state above goes.
    std::jthread worker_;
};

}  // namespace

std::shared_ptr<CloudFeature> install_cloud_feature(Composition& composition, phone::PhoneFeature& phone,
                                                    CloudConfig config) {
    auto feature = std::make_shared<HubCloudFeature>(phone, std::move(config));
    const std::weak_ptr<HubCloudFeature> weak = feature;
    phone.add_page_section(phone::SECTION_CLOUD, [weak](GameHub& hub, QWidget* parent) -> QWidget* {
        const auto alive = weak.lock();
        return alive ? alive->build_box(hub, parent) : nullptr;
    });
    phone.add_page_section(phone::SECTION_CLOUD_PROTECTION, [](GameHub& hub, QWidget* parent) -> QWidget* {
        return build_protection_box(hub, parent);
    });
    phone.set_public_address_source([weak] {
        const auto alive = weak.lock();
        return alive ? alive->public_address() : std::string();
    });
    composition.start_sequence.wrap("cloud", [feature](const auto& next, GameHub& hub) {
        next(hub);
        if (!hub.window_built() || !hub.settings().get(cloud::CLOUD_AUTO_START)) return;
        hub.schedule(AUTOSTART_DELAY_MS, [feature, &hub] { feature->start_cloud_web_hub(hub, true); });
    });
    // Wrapped after the phone server's unit and before screen sharing's, so this stop runs after
    // sharing has ended and before the phone server stops.
    composition.close_sequence.wrap("cloud", [feature](const auto& next, GameHub& hub) {
        feature->close(hub);
        next(hub);
    });
    return feature;
}

}  // namespace vopa::cloud
