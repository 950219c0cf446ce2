// The screen-sharing strip of the desktop page "mobile" and the remote-session log below it; the page
// embeds both as sections.
#pragma once

class QWidget;
class QFrame;

namespace vopa {
class GameHub;
}

namespace vopa::remote {

class RemoteConsent;
class RemoteSessionLog;

// The state ("AUS", "BILDSCHIRM AKTIV", "STEUERUNG AKTIV"), the mode and the buttons of the switches.
QFrame* build_sharing_strip(QWidget* parent, GameHub& hub, RemoteConsent& consent);
// The newest sharing periods: when, how long, and through which logins phones watched.
QFrame* build_session_log(QWidget* parent, GameHub& hub, const RemoteSessionLog& log);

}  // namespace vopa::remote
