// App icons made once by the picture worker and applied by a window-thread poll.
#include "hub/apps/ui/app_icons.h"

#include <fstream>
#include <sstream>

#include "common/log.h"
#include "common/text.h"
#include "hub/foundation/paths.h"
#include "hub/pictures/pictures.h"

namespace vopa::apps {

namespace {

bool exists_file(const std::filesystem::path& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

std::string read_bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

bool is_picture_name(const std::string& name) {
    const std::string lowered = to_lower_ascii(name);
    for (const char* suffix : {".png", ".jpg", ".jpeg", ".bmp", ".ico"}) {
        if (lowered.ends_with(suffix)) return true;
    }
    return false;
}

}  // namespace

AppIcons::AppIcons(QObject* parent, std::filesystem::path folder, const platform::ExeIcons& exe_icons,
                   SharedWindowQueue window)
    : QObject(parent), folder_(std::move(folder)), exe_icons_(exe_icons), worker_(std::move(window)) {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    connect(&timer_, &QTimer::timeout, this, [this] {
        poll();
        timer_.start(POLL_MS);
    });
    timer_.setSingleShot(true);
}

AppIcons::~AppIcons() = default;

void AppIcons::start_polling() {
    if (!timer_.isActive()) timer_.start(FIRST_POLL_MS);
}

std::string AppIcons::make_icon(const AppRecord& app, const std::filesystem::path& file,
                                const platform::ExeIcons& exe_icons) {
    if (exists_file(file)) return path_to_utf8(file);
    const std::string icon = app.icon_source.value_or("");
    const std::filesystem::path icon_path = path_from_utf8(icon);
    if (!icon.empty() && exists_file(icon_path)) {
        const std::string bytes = read_bytes(icon_path);
        if (bytes.starts_with(pictures::PNG_SIGNATURE) || is_picture_name(icon)) {
            if (pictures::store_as_png(bytes, file)) return path_to_utf8(file);
        } else if (pictures::extract_exe_icon_png(exe_icons, icon_path, file)) {
            // A program or a desktop entry: the system's icon for it.
            return path_to_utf8(file);
        }
    }
    const std::string& target = app.target();
    if (!is_store_address(target) && !target.empty()) {
        const std::filesystem::path program = path_from_utf8(target);
        if (exists_file(program) && pictures::extract_exe_icon_png(exe_icons, program, file)) return path_to_utf8(file);
    }
    return {};
}

bool AppIcons::load(const std::string& uid, const std::filesystem::path& path) {
    const QImage image = pictures::photo_for_path(path, pictures::APP_ICON_BOX);
    if (image.isNull()) return false;
    images_[uid] = QPixmap::fromImage(image);
    return true;
}

const QPixmap* AppIcons::bind(const std::string& uid, const AppRecord& app) {
    if (auto it = images_.find(uid); it != images_.end()) return &it->second;
    const std::filesystem::path file = folder_ / (uid + ".png");
    if (exists_file(file) && load(uid, file)) return &images_[uid];
    worker_.request(uid, [app, file, &exe_icons = exe_icons_](std::stop_token) {
        std::string path;
        try {
            path = make_icon(app, file, exe_icons);
        } catch (const std::exception& error) {
            log::warning("apps", std::string("app icon not made: ") + error.what());
        } catch (...) {
            log::warning("apps", "app icon not made");
        }
        return path_from_utf8(path);
    });
    return nullptr;
}

const QPixmap* AppIcons::shown(const std::string& uid) const {
    auto it = images_.find(uid);
    return it == images_.end() ? nullptr : &it->second;
}

void AppIcons::poll() {
    for (int taken = 0; taken < ANSWERS_PER_POLL; ++taken) {
        const std::optional<pictures::PictureWorker::Answer> answer = worker_.take();
        if (!answer) break;
        if (!answer->file.empty() && load(answer->key, answer->file) && on_icon_) on_icon_(answer->key);
    }
}

}  // namespace vopa::apps
