// The cloud box and the box "Cloud-Schutz" on the desktop page "mobile".
#pragma once

#include <functional>
#include <string>

class QFrame;
class QLabel;
class QProgressBar;
class QWidget;

namespace vopa {
class GameHub;
}

namespace vopa::cloud {

enum class CloudState { OFF, STARTING, ONLINE };

struct CloudBoxView {
    CloudState state = CloudState::OFF;
    std::string status_text;  // while starting
    int progress = 0;
    std::string url;   // while online
    std::string code;  // while online
};

struct CloudBoxActions {
    std::function<void()> activate;
    std::function<void()> copy_link;
    std::function<void()> new_code;
    std::function<void()> test_cloud;
    std::function<void()> stop;
};

// The widgets a start updates in place while the box shows its progress.
struct ProgressWidgets {
    QLabel* text = nullptr;
    QProgressBar* bar = nullptr;
};

QFrame* build_cloud_box(GameHub& hub, QWidget* parent, const CloudBoxView& view,
                        const CloudBoxActions& actions, ProgressWidgets& progress);
QFrame* build_protection_box(GameHub& hub, QWidget* parent);

// The text a starting box shows for a progress text.
std::string shown_progress_text(const std::string& status_text);

}  // namespace vopa::cloud
