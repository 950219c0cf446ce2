// App icons: the picture worker, for the hub's lifetime, makes each app's icon once and keeps it as
// "app_icons/<app uid>.png"; a window-thread poll applies at most three answers every 180 ms.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include <QObject>
#include <QPixmap>
#include <QTimer>

#include "hub/apps/app_record.h"
#include "hub/foundation/window_queue.h"
#include "hub/pictures/picture_worker.h"
#include "hub/platform/exe_icons.h"

namespace vopa::apps {

class AppIcons : public QObject {
  public:
    static constexpr int FIRST_POLL_MS = 350;
    static constexpr int POLL_MS = 180;
    static constexpr int ANSWERS_PER_POLL = 3;

    // Answers reach the window thread through `window`.
    AppIcons(QObject* parent, std::filesystem::path folder, const platform::ExeIcons& exe_icons,
             SharedWindowQueue window);
    // Ends the worker (after the icon in hand).
    ~AppIcons() override;

    // Starts the poll: first after FIRST_POLL_MS, then every POLL_MS.
    void start_polling();
    // The icon of an app whose card is being built: the loaded picture, or null after asking the
    // worker (once while it is pending).
    const QPixmap* bind(const std::string& uid, const AppRecord& app);
    const QPixmap* shown(const std::string& uid) const;
    // Called on the window thread with the uid of each icon that arrived.
    void set_on_icon(std::function<void(const std::string& uid)> listener) { on_icon_ = std::move(listener); }
    // Takes up to ANSWERS_PER_POLL answers (the poll's step).
    void poll();
    bool pending(const std::string& uid) const { return worker_.pending(uid); }

    // Makes one app's icon file and answers its path, or "" when none can be made. Worker side.
    static std::string make_icon(const AppRecord& app, const std::filesystem::path& file,
                                 const platform::ExeIcons& exe_icons);

  private:
    bool load(const std::string& uid, const std::filesystem::path& path);

    std::filesystem::path folder_;
    const platform::ExeIcons& exe_icons_;
    std::map<std::string, QPixmap> images_;
    std::function<void(const std::string&)> on_icon_;
    QTimer timer_;
    // Its answers wait there until the poll applies them.
    pictures::PictureWorker worker_;
};

}  // namespace vopa::apps
