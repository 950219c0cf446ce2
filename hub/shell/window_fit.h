// Where the main window opens: its size and minimum size fitted to the screen's free area, and the
// geometry remembered from the last run when it still lies on a screen.
#pragma once

#include <optional>

#include <QRect>
#include <QSize>

#include "common/json.h"
#include "hub/foundation/setting.h"

namespace vopa {

struct WindowFit {
    QSize size;
    QSize minimum;
};

// The wanted size and minimum, each at most the available area.
WindowFit fit_window(QSize wanted, QSize minimum, const QRect& available);

// The remembered geometry ({"x", "y", "width", "height", "maximized"}) fitted into `available`: its
// size at most the available size and at least `minimum`, moved onto the area. None when the stored
// value is not such a map.
std::optional<QRect> remembered_geometry(const Json& stored, QSize minimum, const QRect& available);

Json geometry_json(const QRect& geometry, bool maximized);

// Not in the defaults table: written when the window closes.
inline constexpr Setting<EmptyMap> WINDOW_GEOMETRY{"window_geometry", {}};

}  // namespace vopa
