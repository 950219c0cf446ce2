/*
 * Checks the synthesised weapon and reload sounds in three ways: the sample count of each sound,
 * single samples against their formulas with the noise source scripted, and the mono WAV files
 * ensure_aim_sounds writes once into a "sounds" folder. SAMPLES holds the expected sample count
 * per file name and ties the tests together. When Python is available, an external script reads
 * the files back as a second check.
 */
#include "hub/minigames/aim_sounds.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/scripted_random.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_paths.h"

namespace vopa::minigames {
namespace {

// Each file holds 44 header bytes plus two bytes per sample, so these counts determine the exact
// file sizes checked below.
const std::map<std::string, int> SAMPLES = {
    {"pistole.wav", 3087}, {"smg.wav", 1874},     {"rifle.wav", 3528},  {"sniper.wav", 6615},
    {"shotgun.wav", 7056}, {"custom.wav", 3307},  {"reload.wav", 2866}, {"empty.wav", 1212},
};

std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

TEST(AimSounds, SynthesisFollowsTheFormulas) {
    for (const SoundSpec& sound : AIM_SOUNDS)
        EXPECT_EQ(sample_count(sound), SAMPLES.at(sound_file_name(sound.name))) << sound.name;

    // Without noise (every draw 0) the first "reload" samples are the tone alone.
    test::ScriptedRandom silent({0, 0, 0});
    const auto reload = synthesise(AIM_SOUNDS[6], silent);
    // At t = 0 both sines are 0, so the first sample is exactly 0 whatever the envelope.
    EXPECT_EQ(reload[0], 0);
    // Sample 1 lies one sample period into the sound at 22050 Hz. x is its fraction of the 2866
    // reload samples and feeds the decaying envelope (1 − x)^2.2.
    const double t = 1.0 / 22050, x = 1.0 / 2866;
    const double tone = std::sin(2 * std::numbers::pi * 760 * t) + 0.35 * std::sin(2 * std::numbers::pi * 2.1 * 760 * t);
    EXPECT_EQ(reload[1], static_cast<std::int16_t>(std::trunc(0.72 * tone * std::pow(1 - x, 2.2) * 24500)));

    // Full noise in the crack of a weapon, clipped at the limit.
    test::ScriptedRandom loud;
    for (int i = 0; i < 20; ++i)
        loud.push(0.9999);
    const auto shotgun = synthesise(AIM_SOUNDS[4], loud);
    // The expected value truncates toward zero before narrowing to 16 bits, so the check matches
    // to the exact integer.
    EXPECT_EQ(shotgun[0], static_cast<std::int16_t>(std::trunc((0.78 * 0.9999 + 0) * 24500 + 0.9999 * 0.18 * 24500)));
}

TEST(AimSounds, FilesAreStandardWaveFilesMadeOnce) {
    test::TempDir temp;
    const std::filesystem::path dir = aim_sound_dir(temp.path());
    EXPECT_TRUE(std::filesystem::is_directory(dir));
    EXPECT_EQ(dir.filename(), "sounds");
    test::ScriptedRandom random;
    ensure_aim_sounds(dir, random);
    for (const auto& [name, samples] : SAMPLES) {
        const std::string bytes = read_file(dir / name);
        ASSERT_EQ(bytes.size(), 44u + 2u * samples) << name;
        EXPECT_EQ(bytes.substr(0, 4), "RIFF");
        EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
        EXPECT_EQ(bytes.substr(36, 4), "data");
    }
    // Writing leaves no .tmp file behind next to the finished sounds.
    EXPECT_FALSE(std::filesystem::exists(dir / "pistole.wav.tmp"));

    // An existing file is never rewritten; a deleted one comes back.
    std::ofstream(dir / "smg.wav", std::ios::trunc) << "mine";
    std::filesystem::remove(dir / "empty.wav");
    ensure_aim_sounds(dir, random);
    EXPECT_EQ(read_file(dir / "smg.wav"), "mine");
    EXPECT_EQ(read_file(dir / "empty.wav").size(), 44u + 2u * 1212);
}

#ifdef VOPA_PYTHON
TEST(AimSounds, PythonsWaveReaderAcceptsEveryFile) {
    test::TempDir temp;
    test::ScriptedRandom random;
    ensure_aim_sounds(aim_sound_dir(temp.path()), random);
    // The script path comes from the source tree, and the sounds folder is its argument. The
    // script prints one line per file with name, channels, sample width, rate and frame count.
    const std::string command = std::string(VOPA_PYTHON) + " " +
                                (vopa::test::source_dir() / "tests/unit/minigames/check_wave.py").string() +
                                " " + (temp.path() / "sounds").string();
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    std::array<char, 256> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe) != nullptr)
        output += buffer.data();
    // A non-zero exit fails the test and shows whatever the script printed.
    ASSERT_EQ(pclose(pipe), 0) << output;
    std::istringstream lines(output);
    std::string name;
    int channels = 0, width = 0, rate = 0, frames = 0, seen = 0;
    while (lines >> name >> channels >> width >> rate >> frames) {
        ++seen;
        EXPECT_EQ(channels, 1) << name;
        EXPECT_EQ(width, 2) << name;
        EXPECT_EQ(rate, 22050) << name;
        EXPECT_EQ(frames, SAMPLES.at(name)) << name;
    }
    // All eight files must be reported, so a file the script skipped fails here.
    EXPECT_EQ(seen, 8);
}
#endif

}  // namespace
}  // namespace vopa::minigames
