// Picture files shared by game covers, app icons and web-game covers: downloads kept as PNG files,
// executable icons, and pictures shrunk to fit a box for display. Safe to call from worker threads.
#pragma once

#include <filesystem>
#include <stop_token>
#include <string>
#include <string_view>

#include <QImage>

#include "hub/net/http_client.h"
#include "hub/platform/exe_icons.h"

namespace vopa::pictures {

inline constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1a\n";
inline constexpr std::chrono::seconds IMAGE_DOWNLOAD_LIMIT{12};
// Box sizes of the pictures shown: game covers, app icons, web-game covers.
inline constexpr QSize COVER_BOX{164, 82};
inline constexpr QSize APP_ICON_BOX{68, 68};
inline constexpr QSize WEB_COVER_BOX{390, 145};

// Stores picture bytes as a PNG file: PNG bytes as they are, any other picture Qt reads converted.
// The file is replaced in one step, so it is never seen half-written. No when the bytes are not a
// readable picture (an error page, a truncated file) or the file cannot be written.
bool store_as_png(std::string_view bytes, const std::filesystem::path& destination);

// Downloads a picture (12 s limit) and stores it with store_as_png, creating the destination's folder.
// Any failure gives no and leaves the destination as it was.
bool download_image_to_png(const std::string& url, const std::filesystem::path& destination,
                           const net::HttpHeaders& headers = {}, std::stop_token stop = {});

// The shell's icon of an existing executable, stored as PNG.
bool extract_exe_icon_png(const platform::ExeIcons& icons, const std::filesystem::path& executable,
                          const std::filesystem::path& destination);

// The picture of a file shrunk to fit `box` by keeping every n-th pixel in each direction, n the
// smallest whole number that makes it fit (never enlarged, no smoothing). Null when it cannot load.
QImage photo_for_path(const std::filesystem::path& path, QSize box = COVER_BOX);

}  // namespace vopa::pictures
