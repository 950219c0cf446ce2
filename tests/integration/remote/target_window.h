// The PC screen's content for the hub screen browser tests: a red window the phone taps on, reporting
// what it gets, and a text window beside it. Included last: Xlib's macros clash with other headers.
#pragma once

#include <string>
#include <utility>
#include <vector>

// clang-format off
#include <X11/Xlib.h>
#include <X11/Xutil.h>
// clang-format on

namespace vopa::test {

// A red window at (100, 100) on the X screen that has the keyboard focus and reports the button and key
// presses it gets, and a text window beside it.
class TargetWindow {
  public:
    explicit TargetWindow(const std::string& name) : display_(XOpenDisplay(name.c_str())) {
        if (display_ == nullptr) return;
        XSetWindowAttributes attributes{};
        attributes.override_redirect = True;
        attributes.background_pixel = 0xD02020;
        attributes.event_mask = ButtonPressMask | KeyPressMask;
        window_ = XCreateWindow(display_, DefaultRootWindow(display_), 100, 100, 400, 300, 0, CopyFromParent,
                                InputOutput, CopyFromParent, CWOverrideRedirect | CWBackPixel | CWEventMask,
                                &attributes);
        XMapRaised(display_, window_);
        // A text window beside it, so the pictures show something of a desktop.
        attributes.background_pixel = 0xF2F2F2;
        const Window text =
            XCreateWindow(display_, DefaultRootWindow(display_), 560, 140, 620, 420, 0, CopyFromParent,
                          InputOutput, CopyFromParent, CWOverrideRedirect | CWBackPixel, &attributes);
        XMapRaised(display_, text);
        GC gc = XCreateGC(display_, text, 0, nullptr);
        for (int line = 0; line < 24; ++line) {
            const std::string words =
                "Vopa Game Hub - Zeile " + std::to_string(line + 1) + ": der PC-Bildschirm auf dem Handy";
            XDrawString(display_, text, gc, 16, 28 + line * 16, words.c_str(),
                        static_cast<int>(words.size()));
        }
        XFreeGC(display_, gc);
        XSetInputFocus(display_, window_, RevertToParent, CurrentTime);
        XSync(display_, False);
    }
    ~TargetWindow() {
        if (display_ != nullptr) XCloseDisplay(display_);
    }
    bool open() const { return display_ != nullptr; }
    // Button presses ("press <button> <x> <y>") and key presses ("key <symbol>", "+ctrl" under Control)
    // since the last call.
    std::vector<std::string> events() {
        std::vector<std::string> seen;
        XSync(display_, False);
        while (XPending(display_) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
            if (event.type == ButtonPress)
                seen.push_back("press " + std::to_string(event.xbutton.button) + " " +
                               std::to_string(event.xbutton.x) + " " + std::to_string(event.xbutton.y));
            if (event.type == KeyPress) {
                const KeySym symbol = XLookupKeysym(&event.xkey, 0);
                if (IsModifierKey(symbol)) continue;
                const char* name = XKeysymToString(symbol);
                seen.push_back(std::string("key ") + (name ? name : "?") +
                               ((event.xkey.state & ControlMask) ? "+ctrl" : ""));
            }
        }
        return seen;
    }

    // Button presses since the last call, as (x, y) inside the window (key presses are dropped).
    std::vector<std::pair<int, int>> clicks() {
        std::vector<std::pair<int, int>> seen;
        XSync(display_, False);
        while (XPending(display_) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
            if (event.type == ButtonPress) seen.emplace_back(event.xbutton.x, event.xbutton.y);
        }
        return seen;
    }

  private:
    Display* display_;
    Window window_ = 0;
};

}  // namespace vopa::test
