// Where the main window opens.
#include "hub/shell/window_fit.h"

#include <algorithm>

namespace vopa {

WindowFit fit_window(QSize wanted, QSize minimum, const QRect& available) {
    if (available.isEmpty()) return {wanted, minimum};
    return {wanted.boundedTo(available.size()), minimum.boundedTo(available.size())};
}

std::optional<QRect> remembered_geometry(const Json& stored, QSize minimum, const QRect& available) {
    if (!stored.is_object()) return std::nullopt;
    for (const char* key : {"x", "y", "width", "height"}) {
        if (!stored.contains(key) || !stored[key].is_number_integer()) return std::nullopt;
    }
    const auto value = [&](const char* key) {
        return static_cast<int>(std::clamp<long long>(stored[key].get<long long>(), -100000, 100000));
    };
    QSize size(value("width"), value("height"));
    size = size.expandedTo(minimum.boundedTo(available.size())).boundedTo(available.size());
    const int x = std::clamp(value("x"), available.left(), available.right() + 1 - size.width());
    const int y = std::clamp(value("y"), available.top(), available.bottom() + 1 - size.height());
    return QRect(QPoint(x, y), size);
}

Json geometry_json(const QRect& geometry, bool maximized) {
    return Json{{"x", geometry.x()},
                {"y", geometry.y()},
                {"width", geometry.width()},
                {"height", geometry.height()},
                {"maximized", maximized}};
}

}  // namespace vopa
