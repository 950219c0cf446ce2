#include "hub/platform/wave_sound.h"

// clang-format off
#include <windows.h>
#include <mmsystem.h>
// clang-format on

namespace vopa::platform {

bool has_wave_output() {
    return ::waveOutGetNumDevs() > 0;
}

bool play_wave_file(const std::filesystem::path& file) {
    // SND_NODEFAULT: a file that cannot be played stays silent instead of the system's default sound.
    return ::PlaySoundW(file.wstring().c_str(), nullptr, SND_FILENAME | SND_ASYNC | SND_NODEFAULT) != FALSE;
}

}  // namespace vopa::platform
