// File icons looked up in the freedesktop hicolor icon theme and the pixmaps folders.
#include "hub/platform/linux/icon_theme_exe_icons.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <iterator>
#include <optional>

#include "common/text.h"

namespace vopa::platform {

namespace fs = std::filesystem;

namespace {

constexpr int STANDARD_SIZE = 32;
constexpr std::array<std::uint8_t, 8> PNG_SIGNATURE = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};

std::string trimmed(const std::string& text) {
    const char* space = " \t\r";
    auto first = text.find_first_not_of(space);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// The PNG file's bytes, or nothing when it is missing, unreadable or not a PNG picture.
std::optional<Bytes> read_png(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (bytes.size() < PNG_SIGNATURE.size() ||
        !std::equal(PNG_SIGNATURE.begin(), PNG_SIGNATURE.end(), bytes.begin()))
        return std::nullopt;
    return bytes;
}

// The Icon= value of the [Desktop Entry] group; other groups (desktop actions) carry their own icons.
std::string desktop_entry_icon(const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    bool in_entry = false;
    while (std::getline(in, line)) {
        line = trimmed(line);
        if (line.empty() || line[0] == '#') continue;
        if (line[0] == '[') {
            in_entry = line == "[Desktop Entry]";
            continue;
        }
        auto equals = line.find('=');
        if (in_entry && equals != std::string::npos && trimmed(line.substr(0, equals)) == "Icon")
            return trimmed(line.substr(equals + 1));
    }
    return {};
}

// "48x48" -> 48; anything else (scalable, 32x32@2, 16x24) -> nothing.
std::optional<int> square_size(const std::string& folder) {
    auto x = folder.find('x');
    if (x == std::string::npos || x == 0 || x > 4 || folder.substr(0, x) != folder.substr(x + 1))
        return std::nullopt;
    for (std::size_t i = 0; i < x; ++i) {
        if (std::isdigit(static_cast<unsigned char>(folder[i])) == 0) return std::nullopt;
    }
    return std::stoi(folder.substr(0, x));
}

// The standard size first, then the nearest larger ones, then the nearest smaller ones: a larger picture
// scales down cleanly, a smaller one only blurs.
bool preferred(int a, int b) {
    bool a_large = a >= STANDARD_SIZE;
    bool b_large = b >= STANDARD_SIZE;
    if (a_large != b_large) return a_large;
    return a_large ? a < b : a > b;
}

}  // namespace

std::vector<fs::path> IconThemeExeIcons::data_dirs() const {
    std::vector<fs::path> dirs;
    // Relative entries are invalid in these variables and are skipped.
    auto add = [&dirs](const fs::path& dir) {
        if (dir.is_absolute()) dirs.push_back(dir);
    };
    auto home = env_.get("XDG_DATA_HOME");
    add(home && !home->empty() ? fs::path(*home) : system_.home() / ".local" / "share");

    auto list = env_.get("XDG_DATA_DIRS");
    std::string value = list && !list->empty() ? *list : "/usr/local/share:/usr/share";
    std::size_t start = 0;
    while (start <= value.size()) {
        auto end = std::min(value.find(':', start), value.size());
        if (end > start) add(value.substr(start, end - start));
        start = end + 1;
    }
    return dirs;
}

Bytes IconThemeExeIcons::lookup(const std::string& name) const {
    // A name is one file name in the theme folders, never a way out of them.
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos) return {};
    const std::vector<fs::path> dirs = data_dirs();
    const std::string file_name = name + ".png";

    std::vector<int> sizes;
    for (const fs::path& dir : dirs) {
        std::error_code ec;
        for (fs::directory_iterator it(dir / "icons" / "hicolor", ec), end; !ec && it != end;
             it.increment(ec)) {
            if (auto size = square_size(it->path().filename().string()); size && *size > 0)
                sizes.push_back(*size);
        }
    }
    std::sort(sizes.begin(), sizes.end(), preferred);
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());

    // A better size anywhere wins over a folder earlier in the search order, as in the theme lookup.
    for (int size : sizes) {
        std::string folder = std::to_string(size) + "x" + std::to_string(size);
        for (const fs::path& dir : dirs) {
            if (auto png = read_png(dir / "icons" / "hicolor" / folder / "apps" / file_name)) return *png;
        }
    }
    for (const fs::path& dir : dirs) {
        if (auto png = read_png(dir / "pixmaps" / file_name)) return *png;
    }
    return {};
}

Bytes IconThemeExeIcons::png_for(const fs::path& file) const {
    std::error_code ec;
    if (!fs::exists(file, ec)) return {};
    if (to_lower_ascii(file.extension().string()) != ".desktop")
        return lookup(to_lower_ascii(file.stem().string()));

    std::string icon = desktop_entry_icon(file);
    if (fs::path(icon).is_absolute()) return read_png(icon).value_or(Bytes{});
    // Theme names carry no extension, but many entries write one anyway.
    for (const char* extension : {".png", ".svg", ".xpm"}) {
        if (icon.size() > 4 && icon.ends_with(extension)) icon.resize(icon.size() - 4);
    }
    return lookup(icon);
}

}  // namespace vopa::platform
