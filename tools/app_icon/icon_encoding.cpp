// Indexed PNG and ICO encoding for the icon tool.
#include "tools/app_icon/icon_encoding.h"

#include <climits>
#include <stdexcept>

#include <QBuffer>
#include <QByteArray>

namespace vopa::icon {

namespace {

constexpr int BLEND_STEPS = 64;

int mix(int a, int b, int step) {
    return (a * (BLEND_STEPS - step) + b * step + BLEND_STEPS / 2) / BLEND_STEPS;
}

int distance(QRgb a, QRgb b) {
    const int dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b),
              da = qAlpha(a) - qAlpha(b);
    // Colour differences only matter as far as the pixel is visible.
    const int visible = std::max(qAlpha(a), qAlpha(b));
    return (dr * dr + dg * dg + db * db) * visible / 255 + 4 * da * da;
}

std::string png_bytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) throw std::runtime_error("PNG encoding failed");
    return bytes.toStdString();
}

void put_u16(std::string& out, unsigned value) {
    out += static_cast<char>(value & 0xff);
    out += static_cast<char>((value >> 8) & 0xff);
}

void put_u32(std::string& out, unsigned long value) {
    put_u16(out, value & 0xffff);
    put_u16(out, (value >> 16) & 0xffff);
}

}  // namespace

QList<QRgb> blend_palette(std::span<const std::pair<QColor, QColor>> pairs) {
    QList<QRgb> palette;
    for (const auto& [from, to] : pairs) {
        for (int step = 0; step <= BLEND_STEPS; ++step) {
            // A transparent end keeps the other end's colour and only fades it.
            const QColor a = from.alpha() == 0 ? QColor(to.red(), to.green(), to.blue(), 0) : from;
            const QColor b = to.alpha() == 0 ? QColor(from.red(), from.green(), from.blue(), 0) : to;
            const QRgb colour = qRgba(mix(a.red(), b.red(), step), mix(a.green(), b.green(), step),
                                      mix(a.blue(), b.blue(), step), mix(a.alpha(), b.alpha(), step));
            if (!palette.contains(colour)) palette.push_back(colour);
        }
    }
    if (palette.size() > 256) throw std::runtime_error("palette has more than 256 colours");
    return palette;
}

std::string indexed_png(const QImage& image, const QList<QRgb>& palette) {
    const QImage source = image.convertToFormat(QImage::Format_ARGB32);
    QImage indexed(source.size(), QImage::Format_Indexed8);
    indexed.setColorTable(palette);
    for (int y = 0; y < source.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        uchar* out = indexed.scanLine(y);
        for (int x = 0; x < source.width(); ++x) {
            int best = 0, best_distance = INT_MAX;
            for (int i = 0; i < palette.size(); ++i) {
                const int d = distance(in[x], palette[i]);
                if (d < best_distance) best = i, best_distance = d;
            }
            out[x] = static_cast<uchar>(best);
        }
    }
    return png_bytes(indexed);
}

std::string rgba_png(const QImage& image) {
    return png_bytes(image.convertToFormat(QImage::Format_ARGB32));
}

std::string ico_file(std::span<const IconImage> images) {
    constexpr unsigned HEADER = 6, ENTRY = 16;
    std::string out;
    put_u16(out, 0);  // reserved
    put_u16(out, 1);  // icon, not cursor
    put_u16(out, static_cast<unsigned>(images.size()));
    unsigned long offset = HEADER + ENTRY * images.size();
    for (const IconImage& image : images) {
        if (image.size < 1 || image.size > 256) throw std::runtime_error("icon size out of range");
        const char side = static_cast<char>(image.size == 256 ? 0 : image.size);  // 0 stands for 256
        out += side;
        out += side;
        out += '\0';       // no colour count for 32-bit images
        out += '\0';       // reserved
        put_u16(out, 1);   // colour planes
        put_u16(out, 32);  // bits per pixel
        put_u32(out, image.png.size());
        put_u32(out, offset);
        offset += image.png.size();
    }
    for (const IconImage& image : images)
        out += image.png;
    return out;
}

}  // namespace vopa::icon
