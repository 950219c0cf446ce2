// The load chain over generated containers: order, failure isolation, defaults and the report.
#include "hub/extensions/load_chain.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "hub/app/hub_modules.h"
#include "hub/extensions/container_writer.h"
#include "hub/extensions/icon_files.h"
#include "hub/platform/fake/fake_secret_protector.h"
#include "hub/sessions/play_sessions.h"

namespace vopa {
namespace {

namespace fs = std::filesystem;

// Image part handed to write_container ahead of the unit segments.
const std::string IMAGE = std::string("\x89PNG\r\n\x1a\n", 8) + "image" + "IEND\xae\x42\x60\x82";

class ProgramFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        // Each test gets its own folder named after the test, cleared first so leftovers from an
        // earlier run cannot change the outcome.
        folder_ =
            fs::temp_directory_path() /
            ("vopa-ext-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        // Data folder and history are built here because they need the folder path, and history
        // needs the data folder; optional allows the late build.
        data_.emplace(folder_ / "data", secrets_);
        history_.emplace(*data_, sessions::system_clock());
        // Of the root's pieces only the history: the mini-games install, the modules that need more
        // are left out.
        links_.provide(*history_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    void write_icon(const std::string& bytes) const {
        // Writes the given bytes as the icon file the chain reads; tests pass whole containers or
        // damaged copies of them.
        std::ofstream(folder_ / ICON_PNG_FILE, std::ios::binary) << bytes;
    }
    std::string shipped_container() const {
        // A container built from every container unit of the real unit table.
        return write_container(IMAGE, unit_segments(unit_table().container_units));
    }

    fs::path folder_;
    platform::FakeSecretProtector secrets_;
    std::optional<DataFolder> data_;
    std::optional<sessions::History> history_;
    ModuleLinks links_;
};

// Tags of the container units in the order the chain loads them.
const std::array<const char*, 13> TAGS = {"291", "301", "303", "310", "320", "330", "340",
                                          "341", "350", "351", "352", "360", "HF6"};

TEST_F(ProgramFolder, EveryModuleOfTheShippedContainerLoads) {
    write_icon(shipped_container());
    SettingsDefaults defaults;
    Composition composition(defaults);
    // Passing links_ lets modules with needs install; the report starts with the inline part, then
    // the 13 container tags.
    const LoadReport report = load_extension_chain(folder_, composition, unit_table(), &links_);

    ASSERT_EQ(report.modules.size(), 14u);
    EXPECT_EQ(report.modules[0].tag, "inline");
    for (std::size_t i = 0; i < TAGS.size(); ++i)
        EXPECT_EQ(report.modules[i + 1].tag, TAGS[i]);
    EXPECT_TRUE(report.skipped_tags().empty());
    EXPECT_EQ(composition.minigames.size(), 13u);
}

TEST_F(ProgramFolder, DefaultsTableIsCompleteAndInLoadOrder) {
    write_icon(shipped_container());
    SettingsDefaults defaults;
    Composition composition(defaults);
    // No links are given; the defaults table is still complete, since modules add their settings
    // either way.
    load_extension_chain(folder_, composition, unit_table());

    std::vector<std::string> keys;
    for (const auto& item : defaults.table().items())
        keys.push_back(item.key());
    // The first seventeen keys are the base defaults; the rest follow in unit load order.
    const std::vector<std::string> expected = {
        "setup_complete",      "display_name",       "language",
        "scan_permission",     "manual_folders",     "online_enabled",
        "relay_url",           "client_id",          "client_token",
        "steam_api_key",       "steam_id64",         "share_presence",
        "share_game",          "join_uri",           "artwork_enabled",
        "steamgriddb_api_key", "tmdb_api_key",       "aim_sounds",
        "aim_highscore",       "crazygames_adblock", "crazygames_lock_external",
        "mobile_web_enabled",  "mobile_web_port",    "mobile_web_lan_only",
        "cloud_web_enabled",   "cloud_auto_start",   "cloud_provider",
        "remote_screen_mode",  "remote_max_width",   "remote_frame_delay_ms",
        "trusted_devices",     "remote_live_fps"};
    EXPECT_EQ(keys, expected);
    const Json& table = defaults.table();
    EXPECT_EQ(table["mobile_web_port"], 8767);
    EXPECT_EQ(table["remote_frame_delay_ms"], 550);
    EXPECT_EQ(table["cloud_provider"], "cloudflare_quick");
    EXPECT_EQ(table["trusted_devices"], Json::array());
}

TEST_F(ProgramFolder, DefaultsNeverOverwriteAKeyAlreadyThere) {
    write_icon(shipped_container());
    SettingsDefaults defaults;
    // Added before loading: the unit's own value must not replace it, while its other keys still
    // arrive.
    defaults.add(Setting<int>{"mobile_web_port", 9000});
    Composition composition(defaults);
    load_extension_chain(folder_, composition, unit_table());
    EXPECT_EQ(defaults.table()["mobile_web_port"], 9000);
    EXPECT_EQ(defaults.table()["mobile_web_enabled"], false);
}

TEST_F(ProgramFolder, MissingEndMarkerSkipsExactlyThatModule) {
    for (const char* tag : TAGS) {
        // A fresh container each round, so only the current tag's end marker is missing.
        std::string container = shipped_container();
        const std::string end = std::string("VOPA_EXT_END_") + tag;
        container.erase(container.find(end), end.size());
        write_icon(container);
        SettingsDefaults defaults;
        Composition composition(defaults);
        const LoadReport report = load_extension_chain(folder_, composition, unit_table());
        EXPECT_EQ(report.skipped_tags(), std::vector<std::string>{tag});
        EXPECT_EQ(report.find(tag)->reason, "end marker missing");
    }
}

TEST_F(ProgramFolder, SkippedModuleLeavesOnlyItsOwnDefaultsOut) {
    std::string container = shipped_container();
    // Removing one byte of 310's begin marker makes the marker unfindable.
    container.erase(container.find("VOPA_EXT_BEGIN_310"), 1);
    write_icon(container);
    SettingsDefaults defaults;
    Composition composition(defaults);
    const LoadReport report = load_extension_chain(folder_, composition, unit_table());
    EXPECT_EQ(report.find("310")->reason, "begin marker missing");
    EXPECT_FALSE(defaults.table().contains("mobile_web_port"));
    // Defaults of other units still arrive.
    EXPECT_TRUE(defaults.table().contains("cloud_web_enabled"));
}

TEST_F(ProgramFolder, MissingIconFileSkipsEveryContainerModule) {
    // No icon file is written, so every container unit fails to read it.
    SettingsDefaults defaults;
    Composition composition(defaults);
    const LoadReport report = load_extension_chain(folder_, composition, unit_table(), &links_);
    EXPECT_TRUE(report.find("inline")->loaded);
    EXPECT_EQ(report.skipped_tags().size(), 13u);
    EXPECT_EQ(report.find("HF6")->reason, "app_icon.png cannot be read");
    // All 13 mini-game rows appear even though every container unit was skipped.
    EXPECT_EQ(composition.minigames.size(), 13u);
}

TEST_F(ProgramFolder, SegmentNamingAnotherUnitIsSkipped) {
    std::vector<SegmentSource> segments = unit_segments(unit_table().container_units);
    segments[1].text = "phone_server";  // 301 carries the name of 310's unit
    segments[2].text = "no_such_unit";
    write_icon(write_container(IMAGE, segments));
    SettingsDefaults defaults;
    Composition composition(defaults);
    const LoadReport report = load_extension_chain(folder_, composition, unit_table());
    // Both are skipped: 301 because its text names a different unit, 303 because the name matches
    // none.
    EXPECT_EQ(report.skipped_tags(), (std::vector<std::string>{"301", "303"}));
    EXPECT_EQ(report.find("303")->reason, "unknown unit name \"no_such_unit\"");
    EXPECT_FALSE(defaults.table().contains("crazygames_adblock"));
}

TEST_F(ProgramFolder, IconFileIsReadAfreshForEveryModule) {
    // A unit that replaces the file while it applies: the next module sees the new bytes.
    static fs::path icon;
    // Static so the install lambda, which captures nothing, can reach the path.
    icon = folder_ / ICON_PNG_FILE;
    static const FeatureModule REPLACING{.install = [](Composition&, ModuleLinks&) {
        // Truncating the file while A installs means B reads a file with no container in it.
        std::ofstream(icon, std::ios::binary | std::ios::trunc) << "gone";
    }};
    static const FeatureModule NOTHING{};
    const std::array<ExtensionUnit, 2> units = {{
        {"A", "a", "", SegmentRule::plain, &REPLACING},
        {"B", "b", "", SegmentRule::plain, &NOTHING},
    }};
    write_icon(write_container(IMAGE, unit_segments(units)));
    SettingsDefaults defaults;
    Composition composition(defaults);
    // The table's first two parts are empty; these units are its container part.
    const LoadReport report = load_extension_chain(folder_, composition, {{}, {}, units}, &links_);
    // A loads and B is skipped, so the file is read again for each unit rather than once.
    EXPECT_EQ(report.skipped_tags(), std::vector<std::string>{"B"});
}

// Units of a test table wrap the start sequence, so the nesting order shows in its owners.
void trace_wrap(Composition& c, const std::string& owner) {
    // A pass-through wrapper whose only trace is its owner name in start_sequence.owners().
    c.start_sequence.wrap(owner, [](const auto& next, GameHub& hub) { next(hub); });
}

const FeatureModule INLINE_MODULE{.install = [](Composition& c, ModuleLinks&) { trace_wrap(c, "inline"); }};
const FeatureModule ONE{.install = [](Composition& c, ModuleLinks&) { trace_wrap(c, "1"); }};
const FeatureModule TWO{.install = [](Composition& c, ModuleLinks&) {
    trace_wrap(c, "2");
    // The wrap and this default happen before the throw, to show that partial work is kept.
    c.defaults.add(Setting<bool>{"half_way", true});
    throw std::runtime_error("broken");
}};
// Throwing an int, not a std::exception, leaves the reason with no message.
const FeatureModule THREE{.install = [](Composition&, ModuleLinks&) { throw 7; }};
const FeatureModule FOUR{.install = [](Composition& c, ModuleLinks&) { trace_wrap(c, "4"); }};

TEST_F(ProgramFolder, FailingUnitKeepsItsEarlierWorkAndLaterUnitsLoad) {
    const std::array<ExtensionUnit, 1> inline_units = {{
        {"inline", "base", "", SegmentRule::plain, &INLINE_MODULE},
    }};
    const std::array<ExtensionUnit, 4> units = {{
        {"1", "one", "1.0", SegmentRule::plain, &ONE},
        {"2", "two", "", SegmentRule::plain, &TWO},
        {"3", "three", "", SegmentRule::plain, &THREE},
        {"4", "four", "", SegmentRule::nul_padded, &FOUR},
    }};
    // Unit 4 uses the nul_padded rule, so both segment rules pass through one container.
    write_icon(write_container(IMAGE, unit_segments(units, 17)));
    SettingsDefaults defaults;
    Composition composition(defaults);
    const LoadReport report = load_extension_chain(folder_, composition, {{}, inline_units, units}, &links_);

    EXPECT_EQ(report.skipped_tags(), (std::vector<std::string>{"2", "3"}));
    // A std::exception's message follows the reason; 3 threw an int, so it has none.
    EXPECT_EQ(report.find("2")->reason, "failed while applying: broken");
    EXPECT_EQ(report.find("3")->reason, "failed while applying");
    EXPECT_TRUE(report.find("4")->loaded);
    // What the failing unit did before its error stays; the wrappers nest in load order.
    EXPECT_TRUE(defaults.table().contains("half_way"));
    EXPECT_EQ(composition.start_sequence.owners(), (std::vector<std::string>{"inline", "1", "2", "4"}));

    std::ostringstream out;
    print_load_report(report, out);
    // A header line, then one line per unit: the version in brackets only where one is set, as for
    // 1, then loaded or skipped with its reason.
    EXPECT_EQ(out.str(),
              "Vopa Game Hub 1.0.0\n"
              "inline: loaded\n"
              "1 (1.0): loaded\n"
              "2: skipped: failed while applying: broken\n"
              "3: skipped: failed while applying\n"
              "4: loaded\n");
}

TEST_F(ProgramFolder, DamagedPayloadsAreSkippedAndTheChainGoesOn) {
    std::vector<SegmentSource> segments = unit_segments(unit_table().container_units);
    std::string container = write_container(IMAGE, segments);
    auto payload_of = [&](const std::string& tag) {
        // Steps past the marker and its newline: 15 prefix characters, the tag and 1, which is 16
        // + tag.size(), e.g. 19 for 320.
        const std::size_t at = container.find("VOPA_EXT_BEGIN_" + tag + "\n") + 16 + tag.size();
        return at;
    };
    container[payload_of("320") + 2] = ',';            // not a base85 digit
    container.replace(payload_of("340"), 5, "00000");  // the zlib header no longer checks out
    write_icon(container);
    SettingsDefaults defaults;
    Composition composition(defaults);
    const LoadReport report = load_extension_chain(folder_, composition, unit_table());
    // Only the two damaged units are skipped; each reason begins with the decoding step that
    // failed.
    EXPECT_EQ(report.skipped_tags(), (std::vector<std::string>{"320", "340"}));
    EXPECT_EQ(report.find("320")->reason.rfind("invalid base85", 0), 0u);
    EXPECT_EQ(report.find("340")->reason.rfind("damaged zlib", 0), 0u);
    // The last unit still loads after the damaged ones.
    EXPECT_TRUE(report.find("HF6")->loaded);
}

}  // namespace
}  // namespace vopa
