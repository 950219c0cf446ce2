// Starting the relay server beside the hub when the hub's settings point at a relay on this PC.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "hub/platform/processes.h"

namespace vopa::launcher {

// The two settings keys the launcher reads.
struct RelaySettings {
    bool online_enabled = false;
    std::string relay_url;
};

// Missing or broken file: both defaults. Keys match exactly, else without regard to letter case; a value
// of the wrong type leaves its own default.
RelaySettings read_relay_settings(const std::filesystem::path& settings_file);

// "http://127.0.0.1:" or "http://localhost:" at the start, after trimming and lower-casing.
bool is_local_relay(std::string_view url);

inline constexpr std::uint16_t LOCAL_RELAY_PORT = 8765;
inline constexpr std::chrono::milliseconds RELAY_PROBE_LIMIT{350};

struct RelayStart {
    std::filesystem::path settings_file;
    std::filesystem::path relay_program;
    std::filesystem::path payload_folder;  // working folder; the relay's database lives here
    std::uint16_t port = LOCAL_RELAY_PORT;
};

// Answers the started relay's process id, or nothing: online mode off, relay not local, something already
// answering on the port (neither adopted nor stopped later), or the start failed (silently). The relay is
// tied to this process: it ends when the launcher ends, however the launcher ends.
std::optional<std::uint32_t> maybe_start_relay(const RelayStart& start, platform::ProcessLauncher& processes);

// Asks the relay to end and gives it `grace` to write its data; kills it after that.
void stop_relay(platform::ProcessLauncher& processes, std::uint32_t pid, std::chrono::milliseconds grace);

}  // namespace vopa::launcher
