// The shell's icon of a file, turned into PNG bytes by the Windows Imaging Component.
#include "hub/platform/windows/wic_exe_icons.h"

// clang-format off
#include <windows.h>
#include <objbase.h>
#include <objidl.h>
#include <shellapi.h>
#include <wincodec.h>
// clang-format on

#include <algorithm>
#include <cstring>
#include <string>

#include "common/log.h"
#include "hub/platform/windows/com_ptr.h"
#include "hub/platform/windows/win32_error.h"

namespace vopa::platform {

namespace {

// Owns an icon handle handed out by the shell.
class IconHandle {
  public:
    explicit IconHandle(HICON icon) : icon_(icon) {}
    ~IconHandle() {
        if (icon_ != nullptr) DestroyIcon(icon_);
    }
    IconHandle(const IconHandle&) = delete;
    IconHandle& operator=(const IconHandle&) = delete;
    HICON get() const { return icon_; }

  private:
    HICON icon_;
};

// The file's own icon, else the icon of the program its type is associated with, at the system's large
// icon size. (SHGetFileInfo answers the generic program icon for every .exe under Wine.)
HICON associated_icon(const std::filesystem::path& file) {
    // The function may write the path of the associated program back into the buffer.
    std::wstring buffer = file.wstring();
    buffer.resize(std::max<std::size_t>(buffer.size(), MAX_PATH) + 1, L'\0');
    WORD index = 0;
    return ExtractAssociatedIconW(GetModuleHandleW(nullptr), buffer.data(), &index);
}

// Everything written to the stream so far.
Bytes stream_bytes(IStream* stream) {
    STATSTG stat{};
    HGLOBAL memory = nullptr;
    if (FAILED(stream->Stat(&stat, STATFLAG_NONAME)) || FAILED(GetHGlobalFromStream(stream, &memory)))
        return {};
    // The memory block may be larger than the data; the stream's size is what was written.
    const auto size = static_cast<std::size_t>(stat.cbSize.QuadPart);
    if (size == 0 || size > GlobalSize(memory)) return {};
    const void* data = GlobalLock(memory);
    if (data == nullptr) return {};
    Bytes bytes(size);
    std::memcpy(bytes.data(), data, size);
    GlobalUnlock(memory);
    return bytes;
}

Bytes encode_png(HICON icon) {
    ComPtr<IWICImagingFactory> factory;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IWICImagingFactory, factory.out())))
        return {};
    // The colour bitmap's alpha channel, or the mask where the colour bitmap has none.
    ComPtr<IWICBitmap> bitmap;
    if (FAILED(factory->CreateBitmapFromHICON(icon, bitmap.put()))) return {};
    UINT width = 0;
    UINT height = 0;
    if (FAILED(bitmap->GetSize(&width, &height)) || width == 0 || height == 0) return {};

    ComPtr<IStream> stream;
    ComPtr<IWICBitmapEncoder> encoder;
    ComPtr<IWICBitmapFrameEncode> frame;
    ComPtr<IPropertyBag2> options;
    WICPixelFormatGUID format = GUID_WICPixelFormat32bppBGRA;
    if (FAILED(CreateStreamOnHGlobal(nullptr, TRUE, stream.put())) ||
        FAILED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.put())) ||
        FAILED(encoder->Initialize(stream.get(), WICBitmapEncoderNoCache)) ||
        FAILED(encoder->CreateNewFrame(frame.put(), options.put())) ||
        FAILED(frame->Initialize(options.get())) || FAILED(frame->SetSize(width, height)) ||
        FAILED(frame->SetPixelFormat(&format)) || FAILED(frame->WriteSource(bitmap.get(), nullptr)) ||
        FAILED(frame->Commit()) || FAILED(encoder->Commit()))
        return {};
    return stream_bytes(stream.get());
}

}  // namespace

Bytes WicExeIcons::png_for(const std::filesystem::path& file) const {
    try {
        // A missing file has no icon; the shell is not asked to make one up.
        if (GetFileAttributesW(file.c_str()) == INVALID_FILE_ATTRIBUTES) return {};
        // Callers run on worker threads, which need no message loop in the multithreaded apartment.
        ComScope com(COINIT_MULTITHREADED);
        IconHandle icon(associated_icon(file));
        if (icon.get() == nullptr) return {};
        return encode_png(icon.get());
    } catch (...) {
        log::info("icons", "program icon not made: " + log::current_exception_text());
        return {};
    }
}

}  // namespace vopa::platform
