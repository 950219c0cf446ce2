// The save prompt after a visit in the default browser: "Ja", "Nein", "Vielleicht später".
#pragma once

#include <functional>

#include "hub/web/web_visits.h"

namespace vopa {
class GameHub;
}

namespace vopa::web {

// Opens the prompt above the hub; `answer` gets the choice (Dismissed when closed by its frame).
void show_save_prompt(GameHub& hub, const PendingVisit& visit, std::function<void(SaveAnswer)> answer);

}  // namespace vopa::web
