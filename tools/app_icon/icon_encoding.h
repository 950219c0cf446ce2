// Encodings of the drawn icon: an indexed-colour PNG and a Windows icon of PNG images.
#pragma once

#include <span>
#include <string>
#include <utility>

#include <QColor>
#include <QImage>
#include <QList>

namespace vopa::icon {

// A palette for antialiased artwork of a few flat colours: 65 steps between each pair of colours
// that meet (at most 256 entries).
QList<QRgb> blend_palette(std::span<const std::pair<QColor, QColor>> pairs);

// `image` (straight alpha) mapped to the nearest palette entry of every pixel, as an 8-bit
// colour-mapped PNG with its transparency table.
std::string indexed_png(const QImage& image, const QList<QRgb>& palette);

// A 32-bit RGBA PNG.
std::string rgba_png(const QImage& image);

// A Windows icon file holding one PNG per entry (sizes up to 256 pixels).
struct IconImage {
    int size;
    std::string png;
};
std::string ico_file(std::span<const IconImage> images);

}  // namespace vopa::icon
