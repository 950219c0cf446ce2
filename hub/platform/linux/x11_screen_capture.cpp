#include "hub/platform/linux/x11_screen_capture.h"

#include <sys/ipc.h>
#include <sys/shm.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/Xrandr.h>

#include "hub/platform/frame_scaling.h"
#include "hub/platform/linux/x11_display.h"

namespace vopa::platform {

namespace {

bool is_bgrx(const XImage* image) {
    return image->bits_per_pixel == 32 && image->red_mask == 0xFF0000 && image->green_mask == 0xFF00 &&
           image->blue_mask == 0xFF && image->byte_order == LSBFirst;
}

}  // namespace

struct X11ScreenCapture::Connection {
    Display* display = nullptr;
    Window root = 0;
    bool shm_usable = false;
    XShmSegmentInfo shm{};
    XImage* shm_image = nullptr;  // sized to the last captured area

    ~Connection() {
        drop_shm_image();
        if (display != nullptr) XCloseDisplay(display);
    }
    void drop_shm_image() {
        if (shm_image == nullptr) return;
        XShmDetach(display, &shm);
        XSync(display, False);
        XDestroyImage(shm_image);
        shmdt(shm.shmaddr);
        shm_image = nullptr;
    }
    // A shared image of the given size, made anew when the size changed; nullptr when shared memory
    // cannot be used (then captures fall back to XGetImage for good).
    XImage* shm_image_of(int width, int height) {
        if (!shm_usable) return nullptr;
        if (shm_image != nullptr && shm_image->width == width && shm_image->height == height) return shm_image;
        drop_shm_image();
        const int screen = DefaultScreen(display);
        XImage* image = XShmCreateImage(display, DefaultVisual(display, screen), DefaultDepth(display, screen), ZPixmap,
                                        nullptr, &shm, width, height);
        if (image == nullptr) return disable_shm();
        shm.shmid = shmget(IPC_PRIVATE, static_cast<std::size_t>(image->bytes_per_line) * height, IPC_CREAT | 0600);
        if (shm.shmid < 0) {
            XDestroyImage(image);
            return disable_shm();
        }
        shm.shmaddr = image->data = static_cast<char*>(shmat(shm.shmid, nullptr, 0));
        shm.readOnly = False;
        if (shm.shmaddr == reinterpret_cast<char*>(-1)) {
            shmctl(shm.shmid, IPC_RMID, nullptr);
            image->data = nullptr;
            XDestroyImage(image);
            return disable_shm();
        }
        XSync(display, False);
        take_x_error();
        const bool attached = XShmAttach(display, &shm) != 0;
        XSync(display, False);
        shmctl(shm.shmid, IPC_RMID, nullptr);  // freed once both sides have detached
        if (take_x_error() || !attached) {
            XDestroyImage(image);
            shmdt(shm.shmaddr);
            return disable_shm();
        }
        shm_image = image;
        return image;
    }
    XImage* disable_shm() {
        shm_usable = false;
        return nullptr;
    }
};

X11ScreenCapture::X11ScreenCapture(std::string display) : display_name_(std::move(display)) {}
X11ScreenCapture::~X11ScreenCapture() = default;

bool X11ScreenCapture::connect_locked() {
    if (connection_) return true;
    Display* display = open_x_display(display_name_);
    if (display == nullptr) return false;
    connection_ = std::make_unique<Connection>();
    connection_->display = display;
    connection_->root = DefaultRootWindow(display);
    connection_->shm_usable = XShmQueryExtension(display) != 0;
    return true;
}

std::optional<ScreenRect> X11ScreenCapture::rect_locked(CaptureArea area) {
    if (!connect_locked()) return std::nullopt;
    Display* display = connection_->display;
    const int screen = DefaultScreen(display);
    const ScreenRect whole{0, 0, DisplayWidth(display, screen), DisplayHeight(display, screen)};
    if (area == CaptureArea::AllMonitors) return whole;
    int event_base = 0, error_base = 0, count = 0;
    if (!XRRQueryExtension(display, &event_base, &error_base)) return whole;
    XRRMonitorInfo* monitors = XRRGetMonitors(display, connection_->root, True, &count);
    if (monitors == nullptr) return whole;
    std::optional<ScreenRect> primary;
    for (int i = 0; i < count; ++i) {
        const ScreenRect rect{monitors[i].x, monitors[i].y, monitors[i].width, monitors[i].height};
        if (monitors[i].primary || !primary) primary = rect;
        if (monitors[i].primary) break;
    }
    XRRFreeMonitors(monitors);
    return primary && primary->width > 0 && primary->height > 0 ? *primary : whole;
}

std::optional<ScreenRect> X11ScreenCapture::screen_rect(CaptureArea area) {
    std::lock_guard lock(mutex_);
    return rect_locked(area);
}

bool X11ScreenCapture::uses_shared_memory() const {
    std::lock_guard lock(mutex_);
    return connection_ && connection_->shm_image != nullptr;
}

CaptureResult X11ScreenCapture::capture(CaptureArea area, int max_width) {
    std::lock_guard lock(mutex_);
    const auto rect = rect_locked(area);
    if (!rect) return {std::nullopt, CaptureError::NoScreen};
    Display* display = connection_->display;
    const FrameSize size = scaled_frame_size(rect->width, rect->height, max_width);

    XImage* image = connection_->shm_image_of(rect->width, rect->height);
    bool owned = false;
    if (image != nullptr) {
        if (!XShmGetImage(display, connection_->root, image, rect->left, rect->top, AllPlanes))
            return {std::nullopt, CaptureError::CaptureFailed};
    } else {
        image = XGetImage(display, connection_->root, rect->left, rect->top, static_cast<unsigned>(rect->width),
                          static_cast<unsigned>(rect->height), AllPlanes, ZPixmap);
        if (image == nullptr) return {std::nullopt, CaptureError::CaptureFailed};
        owned = true;
    }
    CaptureResult result{std::nullopt, CaptureError::ReadFailed};
    if (is_bgrx(image) && image->width >= rect->width && image->height >= rect->height) {
        ScreenFrame frame = scale_bgrx_frame(reinterpret_cast<const std::uint8_t*>(image->data), image->bytes_per_line,
                                             rect->width, rect->height, size.width, size.height);
        frame.origin_x = rect->left;
        frame.origin_y = rect->top;
        result.frame = std::move(frame);
    }
    if (owned) XDestroyImage(image);
    return result;
}

}  // namespace vopa::platform
