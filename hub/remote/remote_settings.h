// The remote screen's settings and how the code reads them: whole numbers read leniently and clamped.
#pragma once

#include <array>
#include <string_view>

#include "common/json.h"
#include "hub/foundation/setting.h"
#include "hub/platform/screen_capture.h"

namespace vopa::remote {

inline constexpr int DEFAULT_MAX_WIDTH = 1024;
inline constexpr int DEFAULT_FRAME_DELAY_MS = 550;
inline constexpr int DEFAULT_LIVE_FPS = 20;

inline constexpr Setting<std::string_view> REMOTE_SCREEN_MODE{"remote_screen_mode", "primary"};
inline constexpr Setting<int> REMOTE_MAX_WIDTH{"remote_max_width", DEFAULT_MAX_WIDTH};
inline constexpr Setting<int> REMOTE_FRAME_DELAY_MS{"remote_frame_delay_ms", DEFAULT_FRAME_DELAY_MS};
inline constexpr std::array<AnySetting, 3> REMOTE_SCREEN_SETTINGS = {REMOTE_SCREEN_MODE, REMOTE_MAX_WIDTH,
                                                                     REMOTE_FRAME_DELAY_MS};
inline constexpr Setting<int> REMOTE_LIVE_FPS{"remote_live_fps", DEFAULT_LIVE_FPS};
inline constexpr std::array<AnySetting, 1> LIVE_STREAM_SETTINGS = {REMOTE_LIVE_FPS};

// A stored whole number: numbers are cut toward zero, texts must hold a whole number; 0, empty and
// anything else give `fallback`; the result is clamped to low … high.
int clamped_whole_number(const Json& value, int fallback, int low, int high);

inline int max_frame_width(const Json& stored) { return clamped_whole_number(stored, DEFAULT_MAX_WIDTH, 480, 1600); }
inline int frame_delay_ms(const Json& stored) {
    return clamped_whole_number(stored, DEFAULT_FRAME_DELAY_MS, 180, 2000);
}
inline int live_fps(const Json& stored) { return clamped_whole_number(stored, DEFAULT_LIVE_FPS, 5, 30); }

// "all" is the whole virtual desktop; any other value the primary monitor.
inline platform::CaptureArea capture_area(const Json& stored_mode) {
    return stored_mode.is_string() && stored_mode.get<std::string>() == "all" ? platform::CaptureArea::AllMonitors
                                                                              : platform::CaptureArea::Primary;
}

}  // namespace vopa::remote
