// The JSON value type of every store: an ordered map, because key order is part of the stored formats.
#pragma once

#include <nlohmann/json.hpp>

namespace vopa {

using Json = nlohmann::ordered_json;

}  // namespace vopa
