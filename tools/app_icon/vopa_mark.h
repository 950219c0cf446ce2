// The Vopa mark: a violet V on a dark rounded square, drawn at any size.
#pragma once

#include <array>

#include <QColor>
#include <QImage>

namespace vopa::icon {

// The four colours of the artwork, the first fully transparent.
inline const std::array<QColor, 4> MARK_COLOURS = {QColor(0x0d, 0x0e, 0x14, 0), QColor(0x0d, 0x0e, 0x14),
                                                   QColor(0x8b, 0x5c, 0xf6), QColor(0xc4, 0xb5, 0xfd)};

// The mark in a square of `size` pixels, antialiased, with straight (not premultiplied) alpha.
QImage draw_vopa_mark(int size);

}  // namespace vopa::icon
