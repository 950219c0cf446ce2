// Renders the friends and chat page of a real main window, talking to the relay its settings name,
// to a PNG file for the documentation: it waits until `users` others are online and `messages`
// messages have arrived, sends `text` into the global chat and takes the picture once it is back.
// Usage: vopa-friends-shot <output file> <users> <messages> <text>  (data folder from APPDATA)
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>

#include "hub/app/hub_modules.h"
#include "hub/foundation/data_folder.h"
#include "hub/foundation/settings.h"
#include "hub/online/ui/friends_page.h"
#include "hub/online/ui/online_feature.h"
#include "hub/online/ui/online_module.h"
#include "hub/platform/platform.h"
#include "hub/sessions/process_watch.h"
#include "hub/sessions/ui/sessions_feature.h"
#include "hub/shell/game_hub.h"
#include "hub/shell/qt_window_queue.h"
#include "hub/shell/style.h"

namespace {

bool wait_for(const std::function<bool()>& done, int timeout_ms) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeout_ms) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace vopa;
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s <output file> <users> <messages> <text>\n", argv[0]);
        return 2;
    }
    const std::size_t users = std::strtoul(argv[2], nullptr, 10);
    const std::size_t messages = std::strtoul(argv[3], nullptr, 10);
    QApplication app(argc, argv);
    install_font_fallbacks();
    auto platform = std::make_shared<platform::Platform>(platform::make_platform());
    DataFolder folder(DataFolder::locate(*platform->system), *platform->secrets);
    if (!folder.ensure_exists()) return 1;
    const auto window = QtWindowQueue::create();
    sessions::History history(folder, sessions::system_clock());
    sessions::ProcessWatch watch(history, platform->processes.get(), window, sessions::system_clock());
    SettingsDefaults defaults;
    Composition composition(defaults);
    register_pages(composition);
    sessions::install_sessions_feature(composition, watch);
    const auto friends = online::install_online_feature(composition, watch);
    SettingsStore store(folder, defaults, *platform->crypto);
    HubServices services{*platform, folder, store, composition, {}, window, net::ServiceHosts{}};

    auto* hub = new GameHub(services);
    if (!hub->start()) return 1;
    hub->show_page(online::FRIENDS_PAGE);
    const bool arrived = wait_for(
        [&] {
            const auto& state = friends->link()->state();
            return state.online_users.size() >= users + 1 && state.chat_messages.size() >= messages;
        },
        30'000);
    if (!arrived) {
        std::fprintf(stderr, "the relay did not deliver the users and messages in time\n");
        return 1;
    }
    hub->show_page(online::FRIENDS_PAGE);
    hub->page()->findChild<QLineEdit*>("chat_entry")->setText(QString::fromUtf8(argv[4]));
    hub->page()->findChild<QPushButton*>("chat_send")->click();
    const bool sent =
        wait_for([&] { return friends->link()->state().chat_messages.size() > messages; }, 30'000);
    wait_for([] { return false; }, 300);  // the view scrolls to its end once it is idle
    const bool saved = hub->grab().save(QString::fromLocal8Bit(argv[1]));
    hub->on_close();
    window->close();
    return sent && saved ? 0 : 1;
}
