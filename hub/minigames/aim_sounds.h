// The aim trainer's eight sound effects, synthesised into 16-bit mono PCM WAVE files at 22,050
// samples per second and created once in the data folder's "sounds" folder.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "hub/minigames/random_source.h"

namespace vopa::minigames {

struct SoundSpec {
    std::string_view name;
    double duration;   // seconds
    double frequency;  // Hz
    double power;      // the weapons' loudness; not used by "reload" and "empty"
};

inline constexpr int AIM_SAMPLE_RATE = 22050;
inline constexpr std::array<SoundSpec, 8> AIM_SOUNDS = {{
    {"Pistole", 0.14, 125, 0.78},
    {"SMG", 0.085, 170, 0.62},
    {"Rifle", 0.16, 90, 0.90},
    {"Sniper", 0.30, 58, 1.0},
    {"Shotgun", 0.32, 46, 1.0},
    {"Custom", 0.15, 110, 0.80},
    {"reload", 0.13, 760, 0},
    {"empty", 0.055, 1250, 0},
}};

// max(1, whole part of 22050 × duration).
int sample_count(const SoundSpec& sound);
// The samples of one sound; the noise is drawn from `random`.
std::vector<std::int16_t> synthesise(const SoundSpec& sound, RandomSource& random);
// A RIFF WAVE file: PCM, one channel, 16-bit little-endian samples.
std::string wave_file(const std::vector<std::int16_t>& samples, int sample_rate = AIM_SAMPLE_RATE);
// "<name in lower case>.wav"
std::string sound_file_name(std::string_view name);

// "<data folder>/sounds", created when missing.
std::filesystem::path aim_sound_dir(const std::filesystem::path& data_folder);
// Writes every sound file that does not exist yet (each through a temporary file, so a cut-off write
// never leaves a broken file that would stay). Existing files are kept; errors end it silently.
void ensure_aim_sounds(const std::filesystem::path& dir, RandomSource& random);

}  // namespace vopa::minigames
