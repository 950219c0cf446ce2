// A small always-on-top badge on the PC while a phone watches ("Handy sieht zu") or may control it
// ("Handy steuert"), with one button that ends the sharing at once.
#pragma once

#include <functional>

#include <QTimer>
#include <QWidget>

class QLabel;
class QPushButton;

namespace vopa {
class GameHub;
}

namespace vopa::remote {

class RemoteConsent;

class WatchBadge : public QWidget {
  public:
    WatchBadge(GameHub& hub, RemoteConsent& consent);

    // Shows, words or hides the badge from the sharing state; also run every half second.
    void update_state();
    bool showing_control() const { return showing_control_; }
    QPushButton* stop_button() const { return stop_; }

  private:
    void place();

    GameHub& hub_;
    RemoteConsent& consent_;
    QLabel* label_;
    QPushButton* stop_;
    QTimer timer_;
    bool showing_control_ = false;
};

}  // namespace vopa::remote
