#include "hub/platform/windows/gdi_screen_capture.h"

#include <windows.h>

namespace vopa::platform {

std::optional<ScreenRect> GdiScreenCapture::screen_rect(CaptureArea area) {
    ScreenRect rect;
    if (area == CaptureArea::AllMonitors) {
        rect = {GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN)};
    } else {
        rect = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    }
    if (rect.width <= 0 || rect.height <= 0) return std::nullopt;
    return rect;
}

CaptureResult GdiScreenCapture::capture(CaptureArea area, int max_width) {
    const ScreenRect rect = screen_rect(area).value_or(ScreenRect{0, 0, 1920, 1080});
    const FrameSize size = scaled_frame_size(rect.width, rect.height, max_width);

    HDC screen = GetDC(nullptr);
    if (screen == nullptr) return {std::nullopt, CaptureError::NoScreen};
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = memory != nullptr ? CreateCompatibleBitmap(screen, size.width, size.height) : nullptr;
    HGDIOBJ previous = bitmap != nullptr ? SelectObject(memory, bitmap) : nullptr;

    CaptureResult result{std::nullopt, CaptureError::NoBuffer};
    if (bitmap != nullptr) {
        SetStretchBltMode(memory, HALFTONE);  // a failure only costs quality
        SetBrushOrgEx(memory, 0, 0, nullptr);
        if (!StretchBlt(memory, 0, 0, size.width, size.height, screen, rect.left, rect.top, rect.width, rect.height,
                        SRCCOPY | CAPTUREBLT)) {
            result.error = CaptureError::CaptureFailed;
        } else {
            ScreenFrame frame{size.width, size.height, rect.left, rect.top, rect.width, rect.height,
                              PixelOrder::Bgr, (size.width * 3 + 3) / 4 * 4, {}};
            frame.pixels.resize(static_cast<std::size_t>(frame.stride) * frame.height);
            BITMAPINFO info{};
            info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
            info.bmiHeader.biWidth = size.width;
            info.bmiHeader.biHeight = -size.height;  // rows top to bottom
            info.bmiHeader.biPlanes = 1;
            info.bmiHeader.biBitCount = 24;
            info.bmiHeader.biCompression = BI_RGB;
            // The bitmap must not be selected into a context while its bits are read.
            SelectObject(memory, previous);
            previous = nullptr;
            const int lines = GetDIBits(memory, bitmap, 0, static_cast<UINT>(size.height), frame.pixels.data(), &info,
                                        DIB_RGB_COLORS);
            if (lines < size.height) {
                result.error = CaptureError::ReadFailed;
            } else {
                result.frame = std::move(frame);
            }
        }
    }
    if (previous != nullptr) SelectObject(memory, previous);
    if (bitmap != nullptr) DeleteObject(bitmap);
    if (memory != nullptr) DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return result;
}

}  // namespace vopa::platform
