// Picture files: downloads kept as PNG, executable icons, pictures shrunk to fit a box.
#include "hub/pictures/pictures.h"

#include <algorithm>
#include <system_error>
#include <thread>

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QImageWriter>

#include "common/log.h"
#include "hub/platform/files.h"

namespace vopa::pictures {

namespace {

QByteArray view_bytes(std::string_view bytes) {
    return QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// A sibling of `destination` no other thread writes: the file being prepared before the rename.
std::filesystem::path temp_sibling(const std::filesystem::path& destination) {
    const auto thread = std::hash<std::thread::id>{}(std::this_thread::get_id());
    std::filesystem::path temp = destination;
    temp += "." + std::to_string(thread) + ".part";
    return temp;
}

bool replace_with(const std::filesystem::path& destination, std::string_view content) {
    const std::filesystem::path temp = temp_sibling(destination);
    try {
        platform::replace_file_atomically(destination, temp, content);
        return true;
    } catch (const std::system_error& error) {
        log::warning("pictures", "picture not stored: " + std::string(error.what()));
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        return false;
    }
}

// Qt's JPEG reader fills a cut-off picture with grey and calls it a success; a complete JPEG ends with
// the end-of-image marker (padding after it is tolerated).
bool jpeg_complete(std::string_view bytes) {
    while (!bytes.empty() &&
           (bytes.back() == '\0' || bytes.back() == '\r' || bytes.back() == '\n' || bytes.back() == ' '))
        bytes.remove_suffix(1);
    return bytes.ends_with("\xFF\xD9");
}

// The picture in `bytes`, or a null image when they hold no complete picture.
QImage decode(std::string_view bytes) {
    QByteArray data = view_bytes(bytes);
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (reader.format() == "jpeg" && !jpeg_complete(bytes)) return {};
    return reader.read();
}

}  // namespace

bool store_as_png(std::string_view bytes, const std::filesystem::path& destination) {
    if (bytes.empty()) return false;
    // Checked even when stored unchanged: a cover file is never fetched again, so a damaged one
    // would hide the game's cover for good.
    const QImage image = decode(bytes);
    if (image.isNull()) return false;
    if (bytes.starts_with(PNG_SIGNATURE)) return replace_with(destination, bytes);

    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image)) return false;
    return replace_with(destination, std::string_view(png.constData(), static_cast<std::size_t>(png.size())));
}

bool download_image_to_png(const std::string& url, const std::filesystem::path& destination,
                           const net::HttpHeaders& headers, std::stop_token stop) {
    try {
        const auto [body, type] = net::download_bytes(url, headers, IMAGE_DOWNLOAD_LIMIT, std::move(stop));
        if (body.empty()) return false;
        std::error_code ignored;
        std::filesystem::create_directories(destination.parent_path(), ignored);
        return store_as_png(body, destination);
    } catch (const net::HttpError& failure) {
        log::info("pictures", std::string("picture not downloaded: ") + failure.what());
        return false;
    }
}

bool extract_exe_icon_png(const platform::ExeIcons& icons, const std::filesystem::path& executable,
                          const std::filesystem::path& destination) {
    std::error_code error;
    if (executable.empty() || !std::filesystem::is_regular_file(executable, error)) return false;
    const platform::Bytes png = icons.png_for(executable);
    if (png.empty()) return false;
    std::filesystem::create_directories(destination.parent_path(), error);
    return store_as_png(std::string_view(reinterpret_cast<const char*>(png.data()), png.size()), destination);
}

QImage photo_for_path(const std::filesystem::path& path, QSize box) {
    QImage image;
    if (!image.load(QString::fromStdU16String(path.u16string()))) return {};
    const auto ceil_div = [](int a, int b) { return (a + b - 1) / b; };
    const int factor = std::max({1, ceil_div(image.width(), std::max(1, box.width())),
                                 ceil_div(image.height(), std::max(1, box.height()))});
    if (factor == 1) return image;

    const QImage source = image.convertToFormat(QImage::Format_ARGB32);
    QImage shrunk(ceil_div(source.width(), factor), ceil_div(source.height(), factor), QImage::Format_ARGB32);
    for (int y = 0; y < shrunk.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(y * factor));
        auto* to = reinterpret_cast<QRgb*>(shrunk.scanLine(y));
        for (int x = 0; x < shrunk.width(); ++x)
            to[x] = from[x * factor];
    }
    return shrunk;
}

}  // namespace vopa::pictures
