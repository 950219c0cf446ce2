// File icons from the hicolor theme and the pixmaps folders, found through the XDG data folders.
#include "hub/platform/linux/icon_theme_exe_icons.h"

#include <gtest/gtest.h>

#include "hub/platform/fake/fake_environment.h"
#include "hub/platform/linux/linux_system_info.h"
#include "hub/platform/platform.h"
#include "tests/support/temp_dir.h"

namespace vopa::platform {
namespace {

namespace fs = std::filesystem;

const std::string PNG_SIGNATURE = "\x89PNG\r\n\x1a\n";

// A PNG-signed file whose remaining bytes tell the test which file was picked.
std::string png(const std::string& marker) {
    return PNG_SIGNATURE + marker;
}

// Three data folders: "home" ($XDG_DATA_HOME), then "sys1" and "sys2" ($XDG_DATA_DIRS).
class IconThemeTest : public ::testing::Test {
  protected:
    test::TempDir dir;
    FakeEnvironment env;
    LinuxSystemInfo system{env};
    IconThemeExeIcons icons{env, system};

    IconThemeTest() {
        env.set("HOME", (dir / "user").string());
        env.set("XDG_DATA_HOME", (dir / "home").string());
        env.set("XDG_DATA_DIRS", (dir / "sys1").string() + ":" + (dir / "sys2").string());
    }
    void theme_icon(const std::string& data_dir, int size, const std::string& name,
                    const std::string& content) {
        std::string folder = std::to_string(size) + "x" + std::to_string(size);
        test::write_file(dir / data_dir / "icons/hicolor" / folder / "apps" / (name + ".png"), content);
    }
    fs::path program(const std::string& file_name) {
        test::write_file(dir / "games" / file_name, "#!/bin/sh\n");
        return dir / "games" / file_name;
    }
    std::string icon_of(const fs::path& file) { return to_string(icons.png_for(file)); }
};

TEST_F(IconThemeTest, PrefersTheStandardSizeThenLargerThenSmaller) {
    struct Icon {
        std::string data_dir;
        int size;
        std::string content;
    };
    struct Case {
        std::string what;
        std::vector<Icon> present;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"32 among others",
         {{"sys1", 16, png("16")}, {"sys1", 32, png("32")}, {"sys1", 48, png("48")}},
         png("32")},
        {"nearest larger",
         {{"sys1", 16, png("16")}, {"sys1", 256, png("256")}, {"sys1", 48, png("48")}},
         png("48")},
        {"nearest smaller", {{"sys1", 16, png("16")}, {"sys1", 24, png("24")}}, png("24")},
        {"size beats folder order",
         {{"home", 48, png("home48")}, {"sys2", 32, png("sys2-32")}},
         png("sys2-32")},
        {"same size: user folder first", {{"sys1", 32, png("sys1")}, {"home", 32, png("home")}}, png("home")},
        {"a non-PNG file is passed over", {{"sys1", 32, "<svg/>"}, {"sys2", 64, png("64")}}, png("64")},
        {"only non-PNG files", {{"sys1", 32, "GIF89a"}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir.path());
        for (const Icon& icon : c.present)
            theme_icon(icon.data_dir, icon.size, "supertux", icon.content);
        EXPECT_EQ(icon_of(program("SuperTux.x86_64")), c.expected);
    }
}

TEST_F(IconThemeTest, PixmapsAreTheLastResort) {
    fs::path game = program("Frogatto");
    EXPECT_EQ(icon_of(game), "");
    test::write_file(dir / "sys2/pixmaps/frogatto.png", png("pixmap"));
    EXPECT_EQ(icon_of(game), png("pixmap"));
    theme_icon("sys2", 16, "frogatto", png("theme16"));
    EXPECT_EQ(icon_of(game), png("theme16"));
}

TEST_F(IconThemeTest, DesktopFilesNameTheirIcon) {
    theme_icon("sys1", 32, "org.example.Game", png("theme"));
    test::write_file(dir / "art/game.png", png("absolute"));
    test::write_file(dir / "art/game.svg", "<svg/>");
    test::write_file(dir / "sys1/icons/hicolor/32x32/secret.png", png("outside apps"));
    const std::string abs_png = (dir / "art/game.png").string();
    const std::string abs_svg = (dir / "art/game.svg").string();
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"[Desktop Entry]\nName=Game\nIcon=org.example.Game\n", png("theme")},
        {"[Desktop Entry]\nIcon = org.example.Game.png \n", png("theme")},
        {"[Desktop Entry]\nIcon=" + abs_png + "\n", png("absolute")},
        {"[Desktop Entry]\nIcon=" + abs_svg + "\n", ""},
        {"[Desktop Entry]\nIcon=../secret\n", ""},
        {"[Desktop Entry]\nName=Game\n\n[Desktop Action new]\nIcon=org.example.Game\n", ""},
        {"[Desktop Entry]\nIcon[de]=org.example.Game\n", ""},
    };
    for (const auto& [content, expected] : cases) {
        SCOPED_TRACE(content);
        test::write_file(dir / "apps/Game.desktop", content);
        EXPECT_EQ(icon_of(dir / "apps/Game.desktop"), expected);
    }
}

TEST_F(IconThemeTest, MissingFileHasNoIcon) {
    theme_icon("sys1", 32, "ghost", png("ghost"));
    EXPECT_TRUE(icons.png_for(dir / "games/ghost").empty());
    EXPECT_TRUE(icons.png_for(dir / "games/Ghost.desktop").empty());
    EXPECT_EQ(icon_of(program("ghost")), png("ghost"));
}

TEST(IconThemeExeIcons, DataFoldersFollowTheXdgDefaults) {
    FakeEnvironment env{{"HOME", "/home/mia"}};
    LinuxSystemInfo system(env);
    IconThemeExeIcons icons(env, system);
    EXPECT_EQ(icons.data_dirs(),
              (std::vector<fs::path>{"/home/mia/.local/share", "/usr/local/share", "/usr/share"}));
    env.set("XDG_DATA_HOME", "/xdg");
    env.set("XDG_DATA_DIRS", "/opt/share::relative/share:/usr/share");
    EXPECT_EQ(icons.data_dirs(), (std::vector<fs::path>{"/xdg", "/opt/share", "/usr/share"}));
}

TEST(MakePlatform, LooksIconsUpInTheIconTheme) {
    Platform platform = make_platform();
    EXPECT_NE(dynamic_cast<IconThemeExeIcons*>(platform.exe_icons.get()), nullptr);
}

}  // namespace
}  // namespace vopa::platform
