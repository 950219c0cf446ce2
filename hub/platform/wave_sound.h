// The system's own WAVE playback, for builds without Qt Multimedia (the Windows hub): one sound at a
// time, played without waiting; a new sound cuts the one still playing. Windows only (PlaySound).
#pragma once

#include <filesystem>

namespace vopa::platform {

// Whether the system has a sound output at all.
bool has_wave_output();
// Starts the file and returns at once; false when the system refused it.
bool play_wave_file(const std::filesystem::path& file);

}  // namespace vopa::platform
