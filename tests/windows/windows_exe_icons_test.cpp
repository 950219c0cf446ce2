// The shell icon of real system programs as PNG bytes, from the window thread and from worker threads.
#include <cstdint>
#include <thread>
#include <vector>

// clang-format off
#include <windows.h>
#include <objbase.h>
#include <wincodec.h>
// clang-format on

#include <gtest/gtest.h>

#include "hub/platform/windows/com_ptr.h"
#include "hub/platform/windows/wic_exe_icons.h"
#include "hub/platform/windows/windows_environment.h"
#include "tests/support/temp_dir.h"

namespace vopa::platform {
namespace {

namespace fs = std::filesystem;

const Bytes PNG_SIGNATURE = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};

fs::path system_program(const char* name) {
    return fs::path(WindowsEnvironment().get("SystemRoot").value_or("C:\\windows")) / "system32" / name;
}

std::uint32_t big_endian(const Bytes& bytes, std::size_t at) {
    return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 |
           std::uint32_t{bytes[at + 2]} << 8 | bytes[at + 3];
}

// The picture decoded again, as 32-bit BGRA rows; empty when the bytes are no readable PNG.
std::vector<std::uint8_t> decoded_bgra(const Bytes& png, UINT& width, UINT& height) {
    ComPtr<IWICImagingFactory> factory;
    ComPtr<IWICStream> stream;
    ComPtr<IWICBitmapDecoder> decoder;
    ComPtr<IWICBitmapFrameDecode> frame;
    ComPtr<IWICFormatConverter> converter;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IWICImagingFactory, factory.out())) ||
        FAILED(factory->CreateStream(stream.put())) ||
        FAILED(stream->InitializeFromMemory(const_cast<BYTE*>(png.data()), static_cast<DWORD>(png.size()))) ||
        FAILED(factory->CreateDecoder(GUID_ContainerFormatPng, nullptr, decoder.put())) ||
        FAILED(decoder->Initialize(stream.get(), WICDecodeMetadataCacheOnDemand)) ||
        FAILED(decoder->GetFrame(0, frame.put())) || FAILED(frame->GetSize(&width, &height)) ||
        FAILED(factory->CreateFormatConverter(converter.put())) ||
        FAILED(converter->Initialize(frame.get(), GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone,
                                     nullptr, 0.0, WICBitmapPaletteTypeCustom))) {
        return {};
    }
    std::vector<std::uint8_t> pixels(std::size_t{width} * height * 4);
    if (FAILED(converter->CopyPixels(nullptr, width * 4, static_cast<UINT>(pixels.size()), pixels.data())))
        return {};
    return pixels;
}

// A square picture of an icon size, with its alpha channel: a program icon has both see-through and
// solid pixels.
void expect_icon_png(const Bytes& png) {
    ASSERT_GE(png.size(), 33u);
    EXPECT_TRUE(std::equal(PNG_SIGNATURE.begin(), PNG_SIGNATURE.end(), png.begin()));
    EXPECT_EQ(std::string(png.begin() + 12, png.begin() + 16), "IHDR");
    const std::uint32_t width = big_endian(png, 16);
    EXPECT_EQ(big_endian(png, 20), width);
    EXPECT_GE(width, 16u);
    EXPECT_LE(width, 256u);
    EXPECT_EQ(png[25], 6) << "colour type: truecolour with alpha";

    HRESULT com = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    UINT w = 0;
    UINT h = 0;
    std::vector<std::uint8_t> pixels = decoded_bgra(png, w, h);
    if (SUCCEEDED(com)) CoUninitialize();
    ASSERT_FALSE(pixels.empty()) << "the bytes decode as a PNG picture";
    EXPECT_EQ(w, width);
    bool clear = false;
    bool solid = false;
    for (std::size_t i = 3; i < pixels.size(); i += 4) {
        clear = clear || pixels[i] == 0;
        solid = solid || pixels[i] == 255;
    }
    EXPECT_TRUE(clear && solid) << "transparent and opaque pixels";
}

// Programs present both on Windows and in a Wine prefix, each with an icon of its own.
const char* const SYSTEM_PROGRAMS[] = {"notepad.exe", "cmd.exe", "taskmgr.exe"};

TEST(WicExeIcons, SystemProgramsGiveTheirOwnIconAsPng) {
    WicExeIcons icons;
    std::vector<Bytes> pictures;
    for (const char* program : SYSTEM_PROGRAMS) {
        SCOPED_TRACE(program);
        pictures.push_back(icons.png_for(system_program(program)));
        expect_icon_png(pictures.back());
    }
    // A generic program icon would make them all alike.
    EXPECT_NE(pictures[0], pictures[1]);
    EXPECT_NE(pictures[0], pictures[2]);
    EXPECT_NE(pictures[1], pictures[2]);
}

TEST(WicExeIcons, WorkerThreadsGetTheSameIconInEitherComMode) {
    WicExeIcons icons;
    const fs::path notepad = system_program("notepad.exe");
    const Bytes expected = icons.png_for(notepad);
    ASSERT_FALSE(expected.empty());
    Bytes from_worker;
    std::thread([&] { from_worker = icons.png_for(notepad); }).join();
    EXPECT_EQ(from_worker, expected);
    // A thread that already runs COM as a single-threaded apartment keeps it.
    Bytes from_apartment;
    std::thread([&] {
        HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        from_apartment = icons.png_for(notepad);
        if (SUCCEEDED(com)) CoUninitialize();
    }).join();
    EXPECT_EQ(from_apartment, expected);
}

TEST(WicExeIcons, MissingFileGivesNothing) {
    test::TempDir dir;
    WicExeIcons icons;
    EXPECT_TRUE(icons.png_for(dir / "no-such-game.exe").empty());
    EXPECT_TRUE(icons.png_for(system_program("no-such-program.exe")).empty());
    EXPECT_TRUE(icons.png_for("").empty());
}

}  // namespace
}  // namespace vopa::platform
