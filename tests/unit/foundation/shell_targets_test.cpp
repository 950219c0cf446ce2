// Starting targets: URIs, existing paths, web pages, and the errors each caller sees.
#include "hub/foundation/shell_targets.h"

#include <gtest/gtest.h>

#include "hub/platform/fake/fake_shell.h"
#include "tests/support/temp_dir.h"

namespace vopa {
namespace {

TEST(ShellTargets, UriSchemes) {
    EXPECT_TRUE(has_uri_scheme("steam://rungameid/440"));
    EXPECT_TRUE(has_uri_scheme("com.epicgames.launcher://apps/Fortnite?action=launch"));
    EXPECT_TRUE(has_uri_scheme("uplay+x-1://launch/5"));
    EXPECT_FALSE(has_uri_scheme("C:\\x.exe"));
    EXPECT_FALSE(has_uri_scheme("1steam://x"));
    EXPECT_FALSE(has_uri_scheme("mailto:someone"));
    // Lutris writes its URIs without "//"; other such schemes and drive paths are not launcher URIs.
    EXPECT_TRUE(is_opaque_launcher_uri("lutris:rungameid/5"));
    EXPECT_FALSE(is_opaque_launcher_uri("lutris:"));
    EXPECT_FALSE(is_opaque_launcher_uri("mailto:someone"));
    EXPECT_FALSE(is_opaque_launcher_uri("C:\\lutris:x"));
}

TEST(ShellTargets, StartTarget) {
    test::TempDir dir;
    test::write_file(dir / "game.exe", "MZ");
    platform::FakeShell shell;
    EXPECT_TRUE(start_target(shell, "com.epicgames.launcher://apps/x?action=launch"));
    EXPECT_TRUE(start_target(shell, (dir / "game.exe").string()));
    EXPECT_TRUE(start_target(shell, "lutris:rungameid/5"));
    EXPECT_FALSE(start_target(shell, "C:\\x.exe"));
    EXPECT_FALSE(start_target(shell, ""));
    EXPECT_EQ(shell.opened, (std::vector<std::string>{"com.epicgames.launcher://apps/x?action=launch",
                                                      (dir / "game.exe").string(), "lutris:rungameid/5"}));
    shell.refuse = true;
    EXPECT_THROW(start_target(shell, "steam://rungameid/1"), platform::ShellError);
}

TEST(ShellTargets, OpenPathReportsTheMissingPath) {
    platform::FakeShell shell;
    try {
        open_path(shell, "/nowhere/x");
        FAIL() << "expected FileNotFound";
    } catch (const FileNotFound& error) {
        EXPECT_EQ(error.path(), "/nowhere/x");
    }
    EXPECT_TRUE(shell.opened.empty());
}

TEST(ShellTargets, OpenWebUrlNeverThrows) {
    platform::FakeShell shell;
    EXPECT_FALSE(open_web_url(shell, ""));
    EXPECT_TRUE(open_web_url(shell, "https://example.org/"));
    shell.refuse = true;
    EXPECT_FALSE(open_web_url(shell, "https://example.org/"));
    EXPECT_EQ(shell.urls, std::vector<std::string>{"https://example.org/"});
}

}  // namespace
}  // namespace vopa
