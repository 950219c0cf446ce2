// The apply functions of the hub's feature units; each lives in its own file in this folder. The
// units reach the shared pieces of the hub through `Composition::parts`.
#pragma once

#include "hub/extensions/composition.h"

namespace vopa::units {

void apply_sessions(Composition& hub);
void apply_games(Composition& hub);
void apply_settings(Composition& hub);
void apply_online(Composition& hub);
void apply_web(Composition& hub);
void apply_base_minigames(Composition& hub);
void apply_minigame_windows(Composition& hub);
void apply_theme(Composition& hub);
void apply_portal_launcher(Composition& hub);
void apply_phone_server(Composition& hub);
void apply_cloud_tunnel(Composition& hub);
void apply_remote_screen(Composition& hub);
void apply_trusted_devices(Composition& hub);
void apply_steady_capture(Composition& hub);
void apply_live_stream(Composition& hub);
void apply_rounded_style(Composition& hub);
void apply_interface_language(Composition& hub);
void apply_installed_apps(Composition& hub);
void apply_cards_and_clicker(Composition& hub);

}  // namespace vopa::units
