/*
 * Synthesises the aim trainer's sound effects and stores them as WAVE files. synthesise mixes a
 * sine tone and random noise for each SoundSpec under a decaying envelope, and wave_file puts a
 * 44-byte RIFF header before the samples. ensure_aim_sounds writes only the files that are
 * missing, each first to a ".tmp" file that is then renamed.
 */
#include "hub/minigames/aim_sounds.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>

#include "common/log.h"
#include "common/text.h"
#include "hub/foundation/constants.h"

namespace vopa::minigames {

namespace {

// Converts unit amplitude to 16-bit values; anything beyond about ±1.34 clips at LIMIT.
constexpr double SCALE = 24500;
constexpr int LIMIT = 32767;

// Writes the value little-endian, lowest byte first, as RIFF requires.
void put_u32(std::string& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xff);
}

void put_u16(std::string& out, std::uint16_t value) {
    out += static_cast<char>(value & 0xff);
    out += static_cast<char>((value >> 8) & 0xff);
}

}  // namespace

// Example: Pistole at 0.14 s gives 22050 × 0.14 = 3087 samples.
int sample_count(const SoundSpec& sound) {
    return std::max(1, static_cast<int>(AIM_SAMPLE_RATE * sound.duration));
}

std::vector<std::int16_t> synthesise(const SoundSpec& sound, RandomSource& random) {
    const int n = sample_count(sound);
    // In weapon sounds the first 176 samples (8 ms) play at full crack, and the rest at 0.22.
    const int crack_samples = std::max(2, static_cast<int>(AIM_SAMPLE_RATE * 0.008));
    const bool reload = sound.name == "reload";
    const bool empty = sound.name == "empty";
    const bool heavy = sound.name == "Sniper" || sound.name == "Shotgun";
    std::vector<std::int16_t> samples;
    samples.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / AIM_SAMPLE_RATE;
        const double x = static_cast<double>(i) / n;
        // The envelope falls from 1 toward 0 across the sound with exponent 2.2, so most of the
        // energy sits at the start.
        const double envelope = std::pow(1.0 - x, 2.2);
        const double noise = random.uniform_real(-1.0, 1.0);
        // Adds a weaker partial at 2.1 times the base frequency.
        const double tone = std::sin(2 * std::numbers::pi * sound.frequency * t) +
                            0.35 * std::sin(2 * std::numbers::pi * 2.1 * sound.frequency * t);
        double value = 0;
        if (reload) {
            value = (0.72 * tone + 0.18 * noise) * envelope;
        } else if (empty) {
            value = (0.82 * tone + 0.08 * noise) * envelope;
        } else {
            const double crack = i < crack_samples ? 1.0 : 0.22;
            value = (0.78 * noise + 0.32 * tone) * envelope * sound.power * crack;
            // Sniper and Shotgun add a second, independent layer of noise.
            if (heavy) value += random.uniform_real(-1.0, 1.0) * envelope * 0.18;
        }
        // Truncates toward zero and then clamps to ±32767, so −32768 is never produced.
        const double scaled = std::trunc(value * SCALE);
        samples.push_back(static_cast<std::int16_t>(std::clamp(scaled, -double(LIMIT), double(LIMIT))));
    }
    return samples;
}

std::string wave_file(const std::vector<std::int16_t>& samples, int sample_rate) {
    // Two bytes per mono 16-bit sample; the RIFF size field is 36 + data_bytes, the file length
    // minus 8.
    const auto data_bytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out;
    out.reserve(44 + data_bytes);
    out += "RIFF";
    put_u32(out, 36 + data_bytes);
    out += "WAVE";
    out += "fmt ";
    put_u32(out, 16);
    put_u16(out, 1);  // PCM
    put_u16(out, 1);  // one channel
    put_u32(out, static_cast<std::uint32_t>(sample_rate));
    put_u32(out, static_cast<std::uint32_t>(sample_rate) * 2);  // bytes per second
    put_u16(out, 2);                                              // bytes per frame
    put_u16(out, 16);                                             // bits per sample
    out += "data";
    put_u32(out, data_bytes);
    for (const std::int16_t sample : samples)
        put_u16(out, static_cast<std::uint16_t>(sample));
    return out;
}

std::string sound_file_name(std::string_view name) {
    return to_lower_ascii(name) + ".wav";
}

// Creation errors are ignored, so the returned folder may not exist.
std::filesystem::path aim_sound_dir(const std::filesystem::path& data_folder) {
    const std::filesystem::path dir = data_folder / SOUNDS_DIR;
    std::error_code ignored;
    std::filesystem::create_directories(dir, ignored);
    return dir;
}

void ensure_aim_sounds(const std::filesystem::path& dir, RandomSource& random) {
    try {
        std::filesystem::create_directories(dir);
        for (const SoundSpec& sound : AIM_SOUNDS) {
            const std::filesystem::path file = dir / sound_file_name(sound.name);
            // An existing file is kept as it is, whatever its content.
            if (std::filesystem::exists(file)) continue;
            const std::string bytes = wave_file(synthesise(sound, random));
            std::filesystem::path part = file;
            part += ".tmp";
            {
                std::ofstream out(part, std::ios::binary | std::ios::trunc);
                out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
                out.flush();
                // A failed write ends the whole pass here, leaving the .tmp file; no later sound
                // is tried.
                if (!out) return;
            }
            // The rename happens after the stream has closed at the end of the block, so the final
            // name only ever holds a complete file.
            std::filesystem::rename(part, file);
        }
    } catch (...) {
        // Without its sound files the trainer plays silently.
        log::warning("minigames", "aim sounds not written: " + log::current_exception_text());
    }
}

}  // namespace vopa::minigames
