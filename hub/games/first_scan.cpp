// What the first-run scan dialog shows.
#include "hub/games/first_scan.h"

#include <algorithm>
#include <cmath>

namespace vopa::games {

std::vector<ProgressStep> scan_done_steps(std::size_t games) {
    const std::string n = std::to_string(games);
    return {{98, "Bibliothek wird gespeichert …", n + " Spiele wurden erkannt."},
            {100, "Fertig – Vopa Game Hub startet jetzt …", n + " Spiele bereit"}};
}

ProgressStep scan_error_step(const std::string& error) {
    return {100, "Scan konnte nicht vollständig abgeschlossen werden", error};
}

std::string percent_text(double percent) {
    const int p = std::isfinite(percent) ? static_cast<int>(std::clamp(percent, 0.0, 100.0)) : 0;
    return std::to_string(p) + " %";
}

}  // namespace vopa::games
