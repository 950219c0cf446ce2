// A busy 1920x1080 desktop for the screen benchmarks, in the 32-bit BGRX pixels X hands over: a
// photo-like wallpaper (soft colour waves and sensor noise), desktop icons, an editor with coloured
// code, a browser window with a photo and paragraphs, a chat list and a taskbar. Text is drawn from
// a small alphabet of glyphs with soft edges, so letters repeat and edges have grey levels as real
// anti-aliased text does. Each step changes a line being typed, the clock and a moving block, as a
// desktop in use does from one frame to the next.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace vopa::bench {

class BusyDesktop {
  public:
    static constexpr int WIDTH = 1920;
    static constexpr int HEIGHT = 1080;
    static constexpr int STRIDE = WIDTH * 4;

    BusyDesktop() : base_(static_cast<std::size_t>(STRIDE) * HEIGHT), random_(11) {
        make_glyphs();
        wallpaper();
        for (int i = 0; i < 8; ++i)
            icon(30, 40 + i * 110, i);
        // Editor: dark, code in five colours.
        window(140, 60, 820, 700, 0x1E1E1E, 0x333333);
        paragraph(160, 110, 940, 40, 0, true);
        // Browser: light, a photo and paragraphs.
        window(900, 110, 940, 760, 0xFAFAFA, 0xDEE1E6);
        photo(930, 170, 420, 280);
        paragraph(1370, 170, 1810, 18, 0x202124, false);
        paragraph(930, 480, 1810, 22, 0x3C4043, false);
        // Chat list on the right.
        window(1480, 40, 420, 420, 0xFFFFFF, 0x5B5FC7);
        for (int i = 0; i < 7; ++i) {
            fill(1495, 90 + i * 52, 36, 36, palette(i));
            paragraph(1545, 92 + i * 52, 1880, 2, 0x242424, false);
        }
        // Taskbar.
        fill(0, HEIGHT - 48, WIDTH, 48, 0x202020);
        for (int i = 0; i < 12; ++i)
            fill(700 + i * 44, HEIGHT - 40, 32, 32, palette(i + 3));
    }

    // The screen at `step`, as XGetImage would give it.
    const std::vector<std::uint8_t>& at(int step) {
        screen_ = base_;  // drawn into a copy; the base stays
        std::mt19937 typed(static_cast<unsigned>(step / 4));
        const int letters = 10 + step % 60;
        for (int i = 0; i < letters; ++i)
            glyph(screen_, 160 + i * 9, 110 + 40 * 16, 0xDCDCAA, glyphs_[typed() % glyphs_.size()]);
        const int x = 940 + (step * 17) % 360;
        fill_into(screen_, x, 600, 140, 90, 0xC03030 + (step % 32) * 0x000400);
        for (int i = 0; i < 5; ++i)
            glyph(screen_, 1820 + i * 9, HEIGHT - 32, 0xFFFFFF, glyphs_[(step / 20 + i) % glyphs_.size()]);
        return screen_;
    }

  private:
    using Glyph = std::vector<std::uint8_t>;  // 8 x 12 coverage values
    static std::uint32_t palette(int i) {
        static const std::uint32_t colours[] = {0x569CD6, 0xCE9178, 0x6A9955, 0xC586C0, 0x4EC9B0,
                                                0xD7BA7D, 0x9CDCFE, 0xF44747, 0x1A73E8, 0x34A853};
        return colours[i % 10];
    }
    static std::uint8_t channel(std::uint32_t rgb, int shift) {
        return static_cast<std::uint8_t>(rgb >> shift);
    }

    void make_glyphs() {
        std::uniform_int_distribution<int> bit(0, 2);
        for (int g = 0; g < 70; ++g) {
            Glyph coverage(8 * 12, 0);
            for (int y = 2; y < 11; ++y)
                for (int x = 1; x < 7; ++x)
                    if (bit(random_) == 0) coverage[y * 8 + x] = 255;
            // Soft edges: a quarter of each neighbour's ink.
            Glyph soft = coverage;
            for (int y = 1; y < 11; ++y)
                for (int x = 1; x < 7; ++x)
                    soft[y * 8 + x] = static_cast<std::uint8_t>(std::min(
                        255, coverage[y * 8 + x] + (coverage[y * 8 + x - 1] + coverage[y * 8 + x + 1] +
                                                    coverage[(y - 1) * 8 + x] + coverage[(y + 1) * 8 + x]) /
                                                       4));
            glyphs_.push_back(soft);
        }
    }
    void put(std::vector<std::uint8_t>& into, int x, int y, int r, int g, int b) {
        if (x < 0 || y < 0 || x >= WIDTH || y >= HEIGHT) return;
        std::uint8_t* p = into.data() + static_cast<std::size_t>(y) * STRIDE + x * 4;
        p[0] = static_cast<std::uint8_t>(std::clamp(b, 0, 255));
        p[1] = static_cast<std::uint8_t>(std::clamp(g, 0, 255));
        p[2] = static_cast<std::uint8_t>(std::clamp(r, 0, 255));
        p[3] = 0;
    }
    void wallpaper() {
        std::normal_distribution<float> noise(0, 2.0f);
        for (int y = 0; y < HEIGHT; ++y)
            for (int x = 0; x < WIDTH; ++x) {
                const float u = static_cast<float>(x) / WIDTH, v = static_cast<float>(y) / HEIGHT;
                const float wave =
                    std::sin(u * 7.0f + v * 3.0f) * 0.5f + std::sin(u * 2.0f - v * 9.0f) * 0.5f;
                put(base_, x, y, static_cast<int>(40 + 60 * v + 30 * wave + noise(random_)),
                    static_cast<int>(70 + 50 * u + 25 * wave + noise(random_)),
                    static_cast<int>(120 + 60 * (1 - v) - 20 * wave + noise(random_)));
            }
    }
    void fill_into(std::vector<std::uint8_t>& into, int left, int top, int w, int h, std::uint32_t rgb) {
        for (int y = top; y < top + h; ++y)
            for (int x = left; x < left + w; ++x)
                put(into, x, y, channel(rgb, 16), channel(rgb, 8), channel(rgb, 0));
    }
    void fill(int left, int top, int w, int h, std::uint32_t rgb) { fill_into(base_, left, top, w, h, rgb); }
    void icon(int left, int top, int i) {
        const std::uint32_t rgb = palette(i);
        for (int y = 0; y < 56; ++y)
            for (int x = 0; x < 56; ++x) {
                const int shade = (x + y) / 4;
                put(base_, left + x, top + y, channel(rgb, 16) - shade, channel(rgb, 8) - shade,
                    channel(rgb, 0) - shade);
            }
        paragraph(left - 6, top + 62, left + 70, 1, 0xFFFFFF, false);
    }
    void window(int left, int top, int w, int h, std::uint32_t body, std::uint32_t bar) {
        fill(left + 6, top + 6, w, h, 0x101010);  // shadow
        fill(left, top, w, h, body);
        fill(left, top, w, 34, bar);
        paragraph(left + 12, top + 10, left + w / 2, 1, 0xFFFFFF, false);
    }
    void photo(int left, int top, int w, int h) {
        std::normal_distribution<float> noise(0, 6.0f);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const float u = static_cast<float>(x) / w, v = static_cast<float>(y) / h;
                const bool hill = v > 0.55f + 0.15f * std::sin(u * 9.0f);
                const int r = hill ? 60 + static_cast<int>(40 * u) : 140 + static_cast<int>(80 * v);
                const int g = hill ? 110 + static_cast<int>(50 * v) : 180 + static_cast<int>(40 * v);
                const int b = hill ? 50 : 235 - static_cast<int>(30 * v);
                put(base_, left + x, top + y, r + static_cast<int>(noise(random_)),
                    g + static_cast<int>(noise(random_)), b + static_cast<int>(noise(random_)));
            }
    }
    void glyph(std::vector<std::uint8_t>& into, int left, int top, std::uint32_t ink, const Glyph& coverage) {
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 8; ++x) {
                const int a = coverage[y * 8 + x];
                if (a == 0) continue;
                std::uint8_t* p = into.data() + static_cast<std::size_t>(top + y) * STRIDE + (left + x) * 4;
                const auto mix = [a](int back, int front) { return (back * (255 - a) + front * a) / 255; };
                put(into, left + x, top + y, mix(p[2], channel(ink, 16)), mix(p[1], channel(ink, 8)),
                    mix(p[0], channel(ink, 0)));
            }
    }
    // Lines of words from `left` to `right`, 16 pixels apart; code lines take indents and colours.
    void paragraph(int left, int top, int right, int lines, std::uint32_t ink, bool code) {
        for (int line = 0; line < lines; ++line) {
            int x = left + (code ? static_cast<int>(random_() % 4) * 18 : 0);
            const int end = right - static_cast<int>(random_() % 120);
            while (x + 9 < end) {
                const int word = 2 + static_cast<int>(random_() % 8);
                const std::uint32_t colour = code ? palette(static_cast<int>(random_() % 6)) : ink;
                for (int i = 0; i < word && x + 9 < end; ++i, x += 9)
                    glyph(base_, x, top + line * 16, colour, glyphs_[random_() % glyphs_.size()]);
                x += 9;
            }
        }
    }

    std::vector<std::uint8_t> base_;
    std::vector<std::uint8_t> screen_;
    std::mt19937 random_;
    std::vector<Glyph> glyphs_;
};

}  // namespace vopa::bench
