// Linux desktop entries: the parser on tricky entries, Exec splitting, and the source over a fixture
// folder of entries.
#include <gtest/gtest.h>

#include <map>
#include <sys/stat.h>

#include "hub/apps/sources/linux/desktop_entries.h"
#include "hub/platform/fake/fake_environment.h"
#include "hub/platform/platform.h"
#include "tests/support/temp_dir.h"

namespace vopa::apps {
namespace {

using test::TempDir;
using test::write_file;

TEST(DesktopEntryParser, TrickyEntries) {
    // what labels the failure message; name and exec are checked only when parses is true.
    struct Case {
        const char* what;
        std::string text;
        bool parses;
        const char* name;
        const char* exec;
    };
    const Case cases[] = {
        {"plain", "[Desktop Entry]\nType=Application\nName=Foo\nExec=foo %U\n", true, "Foo", "foo %U"},
        {"comments, blanks, CRLF and spaces around =", "# c\r\n\r\n[Desktop Entry]\r\nName = Foo\r\nExec = foo\r\n", true,
         "Foo", "foo"},
        {"other groups ignored", "[Desktop Action new]\nName=Wrong\nExec=wrong\n[Desktop Entry]\nName=Right\nExec=right\n",
         true, "Right", "right"},
        {"later group does not override", "[Desktop Entry]\nName=Right\nExec=right\n[Desktop Action x]\nName=Wrong\n",
         true, "Right", "right"},
        {"localised name", "[Desktop Entry]\nName=Files\nName[de]=Dateien\nExec=nautilus\n", true, "Dateien", "nautilus"},
        {"escapes", "[Desktop Entry]\nName=A\\sB\nExec=x\\\\y\n", true, "A B", "x\\y"},
        {"broken line skipped", "[Desktop Entry]\nthis line is broken\nName=Foo\nExec=foo\n", true, "Foo", "foo"},
        {"no group", "Name=Foo\nExec=foo\n", false, "", ""},
        {"binary junk", std::string("\x7f" "ELF\x02\x01\x01\0\0\0", 10), false, "", ""},
        {"invalid UTF-8", "[Desktop Entry]\nName=\xff\xfe\n", false, "", ""},
    };
    for (const Case& c : cases) {
        // With locale de_DE.UTF-8, Name[de] is chosen over Name in the localised case.
        const auto entry = parse_desktop_entry(c.text, "de_DE.UTF-8");
        ASSERT_EQ(entry.has_value(), c.parses) << c.what;
        // A failed parse has no fields to check.
        if (!entry) continue;
        EXPECT_EQ(entry->name, c.name) << c.what;
        EXPECT_EQ(entry->exec, c.exec) << c.what;
    }
    // Called without a locale; only the flags and lists are checked.
    const auto flags = parse_desktop_entry(
        "[Desktop "
        "Entry]\nNoDisplay=true\nHidden=false\nOnlyShowIn=GNOME;KDE;\nNotShowIn=XFCE\nCategories=Network;"
        "WebBrowser;\n"
        "Terminal=true\n");
    ASSERT_TRUE(flags.has_value());
    EXPECT_TRUE(flags->no_display);
    EXPECT_FALSE(flags->hidden);
    EXPECT_TRUE(flags->terminal);
    EXPECT_FALSE(parse_desktop_entry("[Desktop Entry]\nTerminal=false\n")->terminal);
    // An absent Terminal key means the same as Terminal=false.
    EXPECT_FALSE(parse_desktop_entry("[Desktop Entry]\nName=Foo\n")->terminal);
    // The trailing ';' adds no empty item.
    EXPECT_EQ(flags->only_show_in, (std::vector<std::string>{"GNOME", "KDE"}));
    EXPECT_EQ(flags->not_show_in, (std::vector<std::string>{"XFCE"}));
    // Shown because one listed desktop, GNOME, is in OnlyShowIn; the unknown "ubuntu" does no
    // harm.
    EXPECT_TRUE(shown_in(*flags, {"ubuntu", "GNOME"}));
    // XFCE is in NotShowIn and not in OnlyShowIn.
    EXPECT_FALSE(shown_in(*flags, {"XFCE"}));
    EXPECT_EQ(category_from_desktop(flags->categories), 4u);
}

TEST(DesktopEntryParser, ExecArguments) {
    struct Case {
        const char* exec;
        std::optional<std::vector<std::string>> words;
    };
    // Field codes such as %u and %F are dropped, %f inside a word leaves its prefix ("--file="),
    // %% becomes %, and escaped quotes survive inside a quoted word; @@u and @@ stay plain words;
    // an unclosed quote fails as a whole, while an empty Exec gives an empty list.
    const Case cases[] = {
        {"firefox %u", std::vector<std::string>{"firefox"}},
        {"\"/opt/My App/app\" --flag %F", std::vector<std::string>{"/opt/My App/app", "--flag"}},
        {"app --title=\"a \\\"b\\\"\" 100%%", std::vector<std::string>{"app", "--title=a \"b\"", "100%"}},
        {"app --file=%f", std::vector<std::string>{"app", "--file="}},
        {"/usr/bin/flatpak run --command=foo org.x.Foo @@u %U @@", std::vector<std::string>{"/usr/bin/flatpak", "run",
                                                                   "--command=foo", "org.x.Foo", "@@u", "@@"}},
        {"app \"unclosed", std::nullopt},
        {"", std::vector<std::string>{}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(exec_arguments(c.exec), c.words) << c.exec;
}

class DesktopEntrySource : public ::testing::Test {
  protected:
    platform::Platform platform = platform::make_platform();
    platform::FakeEnvironment env;
    RecordContext context{env, *platform.crypto, "2026-01-01T10:00:00+01:00"};
    TempDir dir;

    // Writes a shell script and sets mode 0755 so the file is executable.
    std::string program(const std::string& name) {
        const auto path = dir / "bin" / name;
        write_file(path, "#!/bin/sh\n");
        chmod(path.c_str(), 0755);
        return path.string();
    }
    void entry(const std::filesystem::path& file, const std::string& body) {
        // Every entry starts with the group header and Type=Application; the body adds the rest.
        write_file(file, "[Desktop Entry]\nType=Application\n" + body);
    }
};

TEST_F(DesktopEntrySource, FindsShownEntriesWithExistingPrograms) {
    // Only the temp bin folder is on PATH, so not-installed cannot be resolved.
    env.set("PATH", (dir / "bin").string());
    // With GNOME as the current desktop, the KDE-only entry is left out.
    env.set("XDG_CURRENT_DESKTOP", "GNOME");
    const std::string chat = program("chatapp");
    const std::string flatpak = program("flatpak");
    program("editor");
    const auto user = dir / "user" / "applications";
    const auto system = dir / "system" / "applications";
    // The user's copy wins over the system entry with the same id chat.desktop.
    entry(user / "chat.desktop", "Name=Chat\nExec=chatapp --minimized %U\nIcon=chat\nCategories=Network;Chat;\n");
    // The user's entry hides the system's entry of the same id; Hidden hides it even there.
    entry(system / "chat.desktop", "Name=System Chat\nExec=chatapp\n");
    // Hidden in the user folder also suppresses the system entry of the same id.
    entry(user / "editor.desktop", "Name=Editor\nExec=editor\nHidden=true\n");
    entry(system / "editor.desktop", "Name=Editor\nExec=editor\n");
    entry(system / "nodisplay.desktop", "Name=Helper\nExec=chatapp\nNoDisplay=true\n");
    entry(system / "kde.desktop", "Name=KDE Only\nExec=chatapp\nOnlyShowIn=KDE;\n");
    // TryExec names a missing program, so the entry is dropped although Exec resolves.
    entry(system / "tryexec.desktop", "Name=Try\nExec=chatapp\nTryExec=not-installed\n");
    entry(system / "missing.desktop", "Name=Missing\nExec=not-installed\n");
    // A Type=Link line follows the helper's Type=Application line; this entry yields no app.
    entry(system / "link.desktop", "Name=Link\nType=Link\nURL=https://example.org\n");
    // Binary content that fails to parse is skipped.
    write_file(system / "junk.desktop", std::string("\0\1\2\3", 4));
    entry(system / "vendor" / "flat.desktop",
          "Name=Flat Player\nExec=/usr/bin/flatpak run --branch=stable org.example.Player @@u %U @@\n"
          "Icon=/icons/player.png\nCategories=AudioVideo;\n");
    // An entry that is not absolute in its program path is looked up; this one names the full path.
    write_file(system / "vendor" / "flat.desktop",
               "[Desktop Entry]\nType=Application\nName=Flat Player\nExec=" + flatpak +
                   " run --branch=stable org.example.Player @@u %U @@\nIcon=/icons/player.png\nCategories=AudioVideo;\n");
    // Terminal=true is carried into the record; the Top asserts below check it.
    entry(system / "top.desktop", "Name=Top\nExec=chatapp -d 5\nTerminal=true\n");
    const auto desktop = dir / "Desktop";
    entry(desktop / "mine.desktop", "Name=Mine\nExec=chatapp --profile work\n");

    // The user folder comes before the system folder, which is what lets same-id user entries hide
    // system ones.
    DesktopFolders folders{{user, system}, desktop};
    // path_lookup resolves bare program names through the environment's PATH.
    const auto apps = desktop_entry_apps(context, folders, path_lookup(env));
    std::map<std::string, AppRecord> by_name;
    for (const AppRecord& app : apps)
        by_name[app.name] = app;
    // Expected: Chat, Top, Flat Player and Mine; on failure the message lists the names that were
    // found.
    ASSERT_EQ(by_name.size(), 4u) << [&] {
        std::string names;
        for (const auto& [name, app] : by_name)
            names += name + ";";
        return names;
    }();
    const AppRecord& chat_app = by_name["Chat"];
    EXPECT_EQ(chat_app.exe_path, chat);
    EXPECT_EQ(chat_app.args, std::vector<std::string>{"--minimized"});
    // The process name is the program's file name.
    EXPECT_EQ(chat_app.process_name, "chatapp");
    // Icon is a theme name, not a file, so the entry file is recorded for later lookup; an
    // absolute Icon is kept as it is (see player).
    EXPECT_EQ(chat_app.icon_source, (user / "chat.desktop").string());  // the theme icon is found through it
    EXPECT_EQ(chat_app.category, "Kommunikation & Social");
    EXPECT_FALSE(chat_app.terminal);
    EXPECT_TRUE(by_name["Top"].terminal);
    EXPECT_EQ(by_name["Top"].args, (std::vector<std::string>{"-d", "5"}));
    const AppRecord& player = by_name["Flat Player"];
    // In the record the @@u, %U and @@ markers are gone, although exec_arguments keeps @@u and @@
    // as words.
    EXPECT_EQ(player.args, (std::vector<std::string>{"run", "--branch=stable", "org.example.Player"}));
    // Taken from the last dotted part of the app id: org.example.Player gives Player.
    EXPECT_EQ(player.process_name, "Player");
    EXPECT_EQ(player.icon_source, "/icons/player.png");
    EXPECT_EQ(player.category, "Streaming & Medien");
    EXPECT_EQ(by_name["Mine"].args, (std::vector<std::string>{"--profile", "work"}));
}

TEST_F(DesktopEntrySource, FoldersFollowTheXdgVariables) {
    env.set("XDG_DATA_HOME", "/home/u/data");
    env.set("XDG_DATA_DIRS", "/usr/share:/var/lib/flatpak/exports/share");
    // Each data folder contributes its "applications" subfolder: XDG_DATA_HOME first, then its
    // flatpak exports, then each XDG_DATA_DIRS entry in order, then the snapd folder last.
    const auto folders = desktop_folders(env, "/home/u", "/home/u/Desktop");
    const std::vector<std::filesystem::path> expected = {
        "/home/u/data/applications", "/home/u/data/flatpak/exports/share/applications", "/usr/share/applications",
        "/var/lib/flatpak/exports/share/applications", "/var/lib/snapd/desktop/applications"};
    EXPECT_EQ(folders.applications, expected);
    // The desktop folder is passed through unchanged.
    EXPECT_EQ(folders.desktop, "/home/u/Desktop");
}

}  // namespace
}  // namespace vopa::apps
