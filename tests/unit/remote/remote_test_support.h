// Pieces the remote screen's tests share: settings in a map, a clock the test moves, PNG decoding.
#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <string>

#include <QImage>

#include "common/json.h"
#include "hub/remote/screen_share.h"

namespace vopa::remote::test {

// Settings live in a map under a mutex, so set and the reader's lookups never touch the map at the
// same time.
struct TestSettings {
    std::map<std::string, Json, std::less<>> values;
    mutable std::mutex mutex;
    void set(const std::string& key, Json value) {
        std::lock_guard lock(mutex);
        values[key] = std::move(value);
    }
    ScreenShare::SettingReader reader() {
        return [this](const AnySetting& setting) {
            std::lock_guard lock(mutex);
            const auto found = values.find(key_of(setting));
            // A key that was never set reads as null JSON.
            return found == values.end() ? Json() : found->second;
        };
    }
};

struct TestClock {
    // The ticks start at the real current time and change only through advance, so time stands
    // still during a test unless the test moves it.
    std::atomic<std::chrono::steady_clock::rep> ticks{std::chrono::steady_clock::now().time_since_epoch().count()};
    void advance(std::chrono::milliseconds step) {
        // The step is converted to the steady clock's tick unit; for example, 999 ms and then 1 ms
        // add up to exactly one second.
        ticks += std::chrono::duration_cast<std::chrono::steady_clock::duration>(step).count();
    }
    ScreenShare::Clock clock() {
        // The stored tick count is rebuilt into a time point each time the clock is read.
        return [this] { return SteadyTime(std::chrono::steady_clock::duration(ticks.load())); };
    }
};

inline QImage decode_png(const std::vector<std::uint8_t>& png) {
    // Data that does not decode gives a null QImage, which expect_pixels checks first.
    return QImage::fromData(png.data(), static_cast<int>(png.size()), "PNG");
}

}  // namespace vopa::remote::test
