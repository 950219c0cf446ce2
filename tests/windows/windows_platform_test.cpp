// The Windows backends against the real Win32 facilities (run under Wine on the build machines).
#include <chrono>
#include <fstream>
#include <random>
#include <thread>

#include <windows.h>

#include <gtest/gtest.h>

#include "hub/foundation/data_folder.h"
#include "hub/foundation/json_store.h"
#include "hub/foundation/paths.h"
#include "hub/foundation/settings.h"
#include "hub/foundation/time_format.h"
#include "hub/platform/files.h"
#include "hub/platform/network_interfaces.h"
#include "hub/platform/platform.h"
#include "hub/platform/process_tree.h"
#include "hub/platform/windows/bcrypt_crypto.h"
#include "hub/platform/windows/dpapi_secret_protector.h"
#include "hub/platform/windows/shell_link_shortcuts.h"
#include "hub/platform/windows/wic_exe_icons.h"
#include "hub/platform/windows/wide_text.h"
#include "hub/platform/windows/windows_environment.h"
#include "hub/platform/windows/windows_process_launcher.h"
#include "hub/platform/windows/windows_process_table.h"
#include "hub/platform/windows/windows_registry.h"
#include "hub/platform/windows/windows_shell.h"
#include "hub/platform/windows/windows_system_info.h"
#include "tests/support/temp_dir.h"

namespace vopa::platform {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::TempDir;

// Tests the Windows backends against the real Win32 facilities: text conversion, adapters, hashing
// and random bytes, DPAPI secrets, environment and known folders, path normalisation, registry
// reads, atomic file replacement, local time, process launching and the process table, the shell
// and shell links, and the assembled platform. The helpers locate the test child program next to
// this test binary, make renamed copies of it, and poll a condition until a time limit, because
// launched processes, kills and shell opens finish asynchronously. The registry tests expect keys
// under HKCU and HKLM Software\VopaHubTest to exist beforehand. Several tests change process-wide
// state (environment variables, TZ) and reset it at their end, so later tests see the usual
// values.
fs::path own_folder() {
    wchar_t path[MAX_PATH] = {};
    // GetModuleFileNameW with a null module gives the path of this test executable; the buffer is
    // zero-filled first, so it stays a valid empty string if the call fails.
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    return fs::path(path).parent_path();
}

fs::path test_child() {
    return own_folder() / "vopa_test_child.exe";
}

// A copy of the helper under a name no other process has, so image-name operations touch only it.
fs::path unique_copy_of_child(const TempDir& dir, const std::string& stem) {
    // The suffix is the draw modulo 1000000, so at most six digits; fs::copy_file throws if a file
    // of that name already exists.
    std::random_device random;
    fs::path copy = dir / (stem + "_" + std::to_string(random() % 1000000) + ".exe");
    fs::copy_file(test_child(), copy);
    return copy;
}

bool has_image(const std::vector<ProcessInfo>& processes, const std::string& name, std::uint32_t pid = 0) {
    for (const ProcessInfo& p : processes) {
        // A pid of 0 matches every process; any other pid limits the search to that one entry.
        if (pid != 0 && p.pid != pid) continue;
        for (const std::string& image : p.image_names) {
            // Both names are widened before lstrcmpiW, so the match ignores case by Windows rules,
            // non-ASCII letters included.
            if (lstrcmpiW(to_wide(image).c_str(), to_wide(name).c_str()) == 0) return true;
        }
    }
    return false;
}

ProcessRequest process_request(fs::path program, std::vector<std::string> arguments,
                               fs::path working_dir = {}) {
    ProcessRequest out;
    out.program = std::move(program);
    out.arguments = std::move(arguments);
    out.working_dir = std::move(working_dir);
    return out;
}

template <typename Condition>
bool eventually(Condition condition, std::chrono::milliseconds limit = 10s) {
    // The deadline uses the steady clock, so a change of the wall-clock time cannot stretch or cut
    // the wait.
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        if (condition()) return true;
        // Polls every 50 ms; a 10 s limit therefore means at most about 200 checks.
        std::this_thread::sleep_for(50ms);
    }
    // One last check after the deadline, so a condition that turned true during the final sleep
    // still counts as met.
    return condition();
}

// --- text conversion ---

TEST(WideText, RoundTripsNonAsciiTextAndReplacesBrokenBytes) {
    const std::string text = "Grüße – 東京 🎮";
    // Round trip of umlauts, a dash, CJK and an emoji; the emoji needs a surrogate pair in UTF-16,
    // so a per-unit conversion would break it.
    EXPECT_EQ(to_utf8(to_wide(text)), text);
    EXPECT_EQ(to_wide("ä"), std::wstring(L"\u00e4"));
    // 0xFF is never valid in UTF-8, so it becomes U+FFFD, whose UTF-8 form is EF BF BD.
    EXPECT_EQ(to_utf8(to_wide("a\xff")), "a\xEF\xBF\xBD");
    EXPECT_TRUE(to_wide("").empty());
}

// --- crypto ---

// The adapters' addresses as the system reports them: the loopback adapter is there and marked.
TEST(NetworkInterfaces, TheLoopbackAdapterIsListedAndMarked) {
    // Only IPv4 addresses are listed; the loopback adapter must be present with its loopback flag
    // set.
    const std::vector<platform::NetworkAddress> found = platform::ipv4_addresses();
    const auto loop = std::find_if(found.begin(), found.end(), [](const platform::NetworkAddress& entry) {
        return entry.address == "127.0.0.1";
    });
    ASSERT_NE(loop, found.end());
    EXPECT_TRUE(loop->loopback);
    // The loopback address must not be marked as the default route.
    EXPECT_FALSE(loop->default_route);
}

TEST(BcryptCrypto, DigestsMatchKnownVectors) {
    BcryptCrypto crypto;
    // Known digests of "abc" and of empty input; hex() must give lower-case digits for these to
    // match.
    EXPECT_EQ(hex(crypto.sha1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(hex(crypto.sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(hex(crypto.sha256("")), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

TEST(BcryptCrypto, RandomBytesHaveTheLengthAskedForAndDiffer) {
    BcryptCrypto crypto;
    // A length of zero gives an empty result rather than an error.
    EXPECT_TRUE(crypto.random_bytes(0).empty());
    Bytes a = crypto.random_bytes(32);
    Bytes b = crypto.random_bytes(32);
    EXPECT_EQ(a.size(), 32u);
    // Two 32-byte draws are equal only by a chance of 2 to the power -256, so any equality means
    // the generator is broken.
    EXPECT_NE(a, b);
}

// --- secrets ---

TEST(DpapiSecretProtector, RoundTripsAndDoesNotStoreThePlainText) {
    DpapiSecretProtector dpapi;
    const Bytes plain = to_bytes(R"({"steam_api_key": "ABCDEF0123456789"})");
    Bytes sealed = dpapi.protect(plain);
    // A sealed blob must not be empty before it is tampered with or checked below.
    ASSERT_FALSE(sealed.empty());
    // The key must not appear in the sealed bytes as plain text.
    EXPECT_EQ(to_string(sealed).find("ABCDEF0123456789"), std::string::npos);
    EXPECT_EQ(dpapi.unprotect(sealed), plain);
}

TEST(DpapiSecretProtector, DamagedOrForeignBytesGiveNothing) {
    DpapiSecretProtector dpapi;
    Bytes sealed = dpapi.protect(to_bytes("secret"));
    ASSERT_FALSE(sealed.empty());
    sealed.back() ^= 0x40;  // inside the blob's signature
    EXPECT_TRUE(dpapi.unprotect(sealed).empty());
    // Flips the bit back, then cuts 8 bytes, so the second check sees a truncated blob, not a
    // doubly damaged one.
    sealed.back() ^= 0x40;
    sealed.resize(sealed.size() - 8);
    EXPECT_TRUE(dpapi.unprotect(sealed).empty());
    // Empty input and bytes that were never sealed also give an empty result rather than throwing.
    EXPECT_TRUE(dpapi.unprotect({}).empty());
    EXPECT_TRUE(dpapi.unprotect(to_bytes("not a DPAPI blob at all")).empty());
}

TEST(DpapiSecretProtector, SecureSettingsWrittenHereAreReadBackByASecondProcess) {
    TempDir dir;
    DpapiSecretProtector dpapi;
    DataFolder folder(dir / "VopaGameHub", dpapi);
    Json settings = {{"display_name", "Spieler"}, {"client_token", "tok-123"}, {"steam_api_key", "KEY-ÄÖÜ"}};
    // Saving settings.json splits the secret fields off into secure_settings.bin.
    folder.save_json(folder.path("settings.json"), settings);

    const std::string stored = test::read_file(folder.path("secure_settings.bin"));
    // The secure file starts with the "VOP1" tag and must not hold the token as plain text.
    ASSERT_TRUE(stored.starts_with("VOP1"));
    EXPECT_EQ(stored.find("tok-123"), std::string::npos);
    // Read back through the folder, the plain settings file yields an empty client_token, so the
    // secret lives only in the sealed file.
    EXPECT_EQ(folder.load_json(folder.path("settings.json"), Json())["client_token"], "");

    WindowsProcessLauncher launcher;
    const fs::path out = dir / "read.json";
    // A separate process of the same user must be able to unseal the file, which shows the sealing
    // is not tied to this process.
    auto pid = launcher.start(
        process_request(test_child(), {"read-secrets", path_to_utf8(folder.root()), path_to_utf8(out)}));
    ASSERT_TRUE(pid);
    // Exit code 0 means the child read the secrets and wrote them to read.json.
    ASSERT_EQ(launcher.wait(*pid, 30s), 0);
    // The non-ASCII key value must survive the round trip as UTF-8.
    EXPECT_EQ(Json::parse(test::read_file(out)),
              Json({{"client_token", "tok-123"}, {"steam_api_key", "KEY-ÄÖÜ"}}));
}

// --- environment, folders, user ---

TEST(WindowsEnvironment, LooksNamesUpIgnoringCaseAndTellsEmptyFromMissing) {
    WindowsEnvironment env;
    SetEnvironmentVariableW(L"VOPA_TEST_VALUE", L"Köln");
    SetEnvironmentVariableW(L"VOPA_TEST_EMPTY", L"");
    // A null value removes the variable, so "missing" differs from the empty value set above.
    SetEnvironmentVariableW(L"VOPA_TEST_MISSING", nullptr);
    // Asked in lower case, the upper-case name is still found.
    EXPECT_EQ(env.get("vopa_test_value"), "Köln");
    EXPECT_EQ(env.get("VOPA_TEST_EMPTY"), "");
    EXPECT_EQ(env.get("VOPA_TEST_MISSING"), std::nullopt);
    // A 1000-character value must come back whole, not cut short.
    const std::string longer(1000, 'x');
    SetEnvironmentVariableW(L"VOPA_TEST_LONG", to_wide(longer).c_str());
    EXPECT_EQ(env.get("VOPA_TEST_LONG"), longer);
}

TEST(WindowsSystemInfo, KnownFoldersExistAndAppDataFollowsTheEnvironment) {
    WindowsEnvironment env;
    WindowsSystemInfo system(env);
    // Home, desktop and start menu folder must each be non-empty and absolute.
    for (const fs::path& folder : {system.home(), system.desktop(), system.start_menu_programs()}) {
        EXPECT_FALSE(folder.empty());
        EXPECT_TRUE(folder.is_absolute()) << folder;
    }
    EXPECT_TRUE(fs::is_directory(system.home()));

    TempDir dir;
    // APPDATA overrides the roaming folder; DataFolder::locate then appends "VopaGameHub" to it.
    SetEnvironmentVariableW(L"APPDATA", (dir / "Roaming").c_str());
    EXPECT_EQ(system.roaming_app_data(), dir / "Roaming");
    EXPECT_EQ(DataFolder::locate(system), dir / "Roaming" / "VopaGameHub");
    // With APPDATA removed the roaming folder falls back to the known folder, which is still
    // absolute.
    SetEnvironmentVariableW(L"APPDATA", nullptr);
    EXPECT_FALSE(system.roaming_app_data().empty());  // the known folder
    EXPECT_TRUE(system.roaming_app_data().is_absolute());
}

TEST(WindowsSystemInfo, UserNameAndLocaleComeFromTheSystem) {
    WindowsEnvironment env;
    WindowsSystemInfo system(env);
    wchar_t name[256] = {};
    DWORD size = 256;
    // size is in and out: the buffer's capacity in characters on entry.
    ASSERT_TRUE(GetUserNameW(name, &size));
    EXPECT_EQ(system.user_name(), to_utf8(name));
    const std::string locale = system.locale_name();
    EXPECT_GE(locale.size(), 2u);
    // The locale name uses a hyphen, so an underscore fails the check.
    EXPECT_EQ(locale.find('_'), std::string::npos);  // "en-US", not a POSIX name
}

TEST(NormPath, ExpandsTheRealSystemRootWithWindowsRules) {
    WindowsEnvironment env;
    const std::string root = env.get("SystemRoot").value_or("");
    ASSERT_FALSE(root.empty());
    // "%SystemRoot%" expands, then "System32\\.." cancels out, leaving the notepad path directly
    // under the root.
    EXPECT_EQ(norm_path("%SystemRoot%\\System32\\..\\notepad.exe", env), root + "\\notepad.exe");
    // Surrounding spaces and quotes are trimmed, the variable name matches without regard to case,
    // forward and doubled slashes become one backslash, "." drops out and the trailing separator
    // goes; the spelling "system32" from the input is kept.
    EXPECT_EQ(norm_path("  \"%systemroot%//system32/./drivers/\"  ", env), root + "\\system32\\drivers");
    EXPECT_TRUE(path_exists(norm_path("%SystemRoot%\\system32", env)));
    EXPECT_FALSE(path_exists(norm_path("%SystemRoot%\\no-such-folder-here", env)));
}

// --- registry (entries written by registry_fixtures.sh with `wine reg add`) ---

constexpr const char* TEST_KEY = "Software\\VopaHubTest";

TEST(WindowsRegistry, ReadsEachValueTypeInItsOwnForm) {
    WindowsRegistry registry;
    auto read = [&](const std::string& name) {
        return registry.read(RegistryRoot::CurrentUser, TEST_KEY, name);
    };
    // The empty name reads the key's default value.
    EXPECT_EQ(read(""), RegistryValue(std::string("default text")));
    EXPECT_EQ(read("Text"), RegistryValue(std::string("plain text")));
    EXPECT_EQ(read("text"), RegistryValue(std::string("plain text")));                // names ignore case
    // A REG_EXPAND_SZ value arrives with its variables unexpanded.
    EXPECT_EQ(read("Expand"), RegistryValue(std::string("%SystemRoot%\\system32")));  // not expanded
    // DWORD and QWORD values both arrive as uint64_t.
    EXPECT_EQ(read("Number"), RegistryValue(std::uint64_t{4711}));
    // 0x100000002 does not fit in 32 bits, so only a QWORD value can hold it whole.
    EXPECT_EQ(read("Big"), RegistryValue(std::uint64_t{0x100000002}));
    EXPECT_EQ(read("List"), RegistryValue(std::vector<std::string>{"eins", "zwei", "drei"}));
    EXPECT_EQ(read("Blob"), RegistryValue(Bytes{0x00, 0xff, 0x10}));
    // A missing value and a missing key both give nullopt rather than throwing.
    EXPECT_EQ(read("Missing"), std::nullopt);
    EXPECT_EQ(registry.read(RegistryRoot::CurrentUser, "Software\\VopaHubTest\\Nope", "Text"), std::nullopt);
}

TEST(WindowsRegistry, ListsSubkeysAndToleratesSurroundingBackslashes) {
    WindowsRegistry registry;
    // Leading and trailing backslashes in the key path are tolerated; the order of the names is
    // not fixed, hence the sort.
    auto names = registry.subkeys(RegistryRoot::CurrentUser, "\\Software\\VopaHubTest\\");
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Alpha", "Beta"}));
    // A key without subkeys and a key that does not exist both give an empty list.
    EXPECT_TRUE(registry.subkeys(RegistryRoot::CurrentUser, "Software\\VopaHubTest\\Alpha").empty());
    EXPECT_TRUE(registry.subkeys(RegistryRoot::LocalMachine, "SOFTWARE\\No\\Such\\Key").empty());
}

TEST(WindowsRegistry, ViewsSelectThe32And64BitHalves) {
    WindowsRegistry registry;
    auto view = [&](RegistryView v) {
        // The same key and value name under HKLM holds different text in each view, so the
        // returned text shows which half was read.
        return registry.read(RegistryRoot::LocalMachine, TEST_KEY, "View", v);
    };
    EXPECT_EQ(view(RegistryView::Registry64), RegistryValue(std::string("view 64")));
    EXPECT_EQ(view(RegistryView::Registry32), RegistryValue(std::string("view 32")));
    EXPECT_EQ(view(RegistryView::Default), RegistryValue(std::string("view 64")));  // a 64-bit program
    // Older installers name the 32-bit half by its path; the default view follows that too.
    EXPECT_EQ(registry.read(RegistryRoot::LocalMachine, "SOFTWARE\\WOW6432Node\\VopaHubTest", "View"),
              RegistryValue(std::string("view 32")));
}

// A key the test may write below, under HKCU but outside the fixture's tree (whose sub-keys other tests
// list exactly). Named after the process, so a concurrent run has its own; removed with all it holds.
class ScratchKey {
  public:
    // The path ends in this process's id, so two test runs at once write different keys.
    ScratchKey() : path_("Software\\VopaHubTestScratch\\" + std::to_string(GetCurrentProcessId())) {}
    // RegDeleteTreeW removes the key together with every subkey and value below it; the result is
    // not checked.
    ~ScratchKey() { RegDeleteTreeW(HKEY_CURRENT_USER, to_wide(path_).c_str()); }
    ScratchKey(const ScratchKey&) = delete;
    ScratchKey& operator=(const ScratchKey&) = delete;

    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

TEST(WindowsRegistry, NonAsciiNamesAndTextsArriveAsUtf8) {
    const ScratchKey scratch;
    HKEY key = nullptr;
    // The subkey name has non-ASCII letters to check that key names are converted as well as
    // values.
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, to_wide(scratch.path() + "\\Spiele für Köln").c_str(), 0,
                              nullptr, 0, KEY_WRITE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    const std::wstring text = L"Grüße 🎮";
    // REG_SZ data size is in bytes and includes the terminating null: (length + 1) *
    // sizeof(wchar_t).
    RegSetValueExW(key, L"Straße", 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                   static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
    WindowsRegistry registry;
    // Names written through the wide API must come back as UTF-8.
    EXPECT_EQ(registry.subkeys(RegistryRoot::CurrentUser, scratch.path()),
              std::vector<std::string>{"Spiele für Köln"});
    EXPECT_EQ(registry.read(RegistryRoot::CurrentUser, scratch.path() + "\\Spiele für Köln", "Straße"),
              RegistryValue(std::string("Grüße 🎮")));
}

// --- files ---

TEST(ReplaceFileAtomically, ReplacesTheTargetAndLeavesNoTemporaryFile) {
    TempDir dir;
    const fs::path target = dir / "settings.json";
    test::write_file(target, "old");
    // The temporary path sits beside the target and must be gone once the replacement is done.
    replace_file_atomically(target, dir / "settings.json.tmp", "new content");
    EXPECT_EQ(test::read_file(target), "new content");
    EXPECT_FALSE(fs::exists(dir / "settings.json.tmp"));
}

TEST(ReplaceFileAtomically, AFailedReplacementThrowsAndKeepsTheTarget) {
    TempDir dir;
    // A missing parent folder makes the write fail with std::system_error.
    EXPECT_THROW(replace_file_atomically(dir / "missing" / "a.json", dir / "missing" / "a.json.tmp", "x"),
                 std::system_error);
    // A folder cannot be replaced by a file: the folder and its content stay.
    fs::create_directories(dir / "store" / "inner");
    // Replacing a folder fails, and the folder's content stays in place.
    EXPECT_THROW(replace_file_atomically(dir / "store", dir / "store.tmp", "x"), std::system_error);
    EXPECT_TRUE(fs::is_directory(dir / "store" / "inner"));
}

// A file's last write time, read without opening it (an open handle could make a writer's replacement
// fail); 0 while there is no such file.
std::uint64_t write_stamp(const fs::path& file) {
    // GetFileAttributesExW reads the time through the path, without opening a handle to the file.
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(file.c_str(), GetFileExInfoStandard, &data)) return 0;
    // FILETIME is split into two 32-bit halves; the high half is shifted up 32 bits and joined
    // with the low one.
    return std::uint64_t{data.ftLastWriteTime.dwHighDateTime} << 32 | data.ftLastWriteTime.dwLowDateTime;
}

// A writer killed at random moments must never leave a store that reads as broken.
TEST(ReplaceFileAtomically, AWriterKilledAtRandomMomentsLeavesAReadableStore) {
    TempDir dir;
    const fs::path store = dir / "games_cache.json";
    WindowsProcessLauncher launcher;
    // A fixed seed makes the same sequence of kill delays each run, so a failing round can be
    // repeated.
    std::mt19937 random(12345);
    // Each kill comes 0 to 500 ms after the writer's first replacement.
    std::uniform_int_distribution<int> delay_ms(0, 500);
    for (int round = 0; round < 8; ++round) {
        // In the first round there is no store yet, so this is 0 and any stamp at all counts as a
        // change.
        const std::uint64_t before = write_stamp(store);
        auto pid = launcher.start(process_request(test_child(), {"write-store", path_to_utf8(store)}));
        ASSERT_TRUE(pid);
        // The random moment counts from the writer's first replacement in this round: however slowly a
        // loaded machine starts it, every round kills a writer that is busy writing.
        const bool writing = eventually([&] { return write_stamp(store) != before; }, 60s);
        std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms(random)));
        // The writer is killed at the chosen moment, whether it is mid-write or between writes.
        launcher.terminate(*pid);
        // Exit code 1 is what a terminated child reports (as in the launcher test); anything else
        // means the writer ended on its own.
        ASSERT_EQ(launcher.wait(*pid, 30s), 1) << "the writer failed on its own in round " << round;
        ASSERT_TRUE(writing) << "the writer never replaced the store in round " << round;
        // Every round must find a whole JSON array of 4000 entries, never a partial file.
        Json read = load_json(store, nullptr);
        ASSERT_TRUE(read.is_array()) << "round " << round;
        ASSERT_EQ(read.size(), 4000u);
    }
}

// --- time ---

TEST(IsoLocalTime, CarriesTheOffsetOfTheProcessTimeZone) {
    const std::time_t when = 1714564989;  // 2024-05-01 12:03:09 UTC
    // In POSIX TZ syntax a negative offset lies east of UTC, so 12:03:09 UTC plus 5:30 is 17:33:09
    // at +05:30.
    _putenv_s("TZ", "IST-05:30");
    _tzset();
    EXPECT_EQ(iso_local_time(when), "2024-05-01T17:33:09+05:30");
    // A positive offset lies west: 12:03:09 UTC minus 3 hours is 09:03:09 at -03:00.
    _putenv_s("TZ", "BRT+03");
    _tzset();
    EXPECT_EQ(iso_local_time(when), "2024-05-01T09:03:09-03:00");
    // Clearing TZ and calling _tzset again returns the process to the system time zone for later
    // tests.
    _putenv_s("TZ", "");
    _tzset();
}

// --- processes ---

TEST(WindowsProcessLauncher, QuotesArgumentsSoTheChildReadsThemBackUnchanged) {
    TempDir dir;
    // The cases cover spaces, an empty argument, an embedded quote, trailing backslashes (which
    // must be doubled when a closing quote follows), backslashes before a quote, non-ASCII text, a
    // tab and a percent sign that must not be expanded.
    const std::vector<std::string> arguments = {
        "plain",           "with space", "",          "quote\"inside", "trailing\\", "C:\\Program Files\\",
        "back\\\\\"slash", "Grüße",      "tab\there", "%PATH%"};
    std::vector<std::string> spec_args = {"args", path_to_utf8(dir / "args.txt")};
    spec_args.insert(spec_args.end(), arguments.begin(), arguments.end());
    WindowsProcessLauncher launcher;
    // The child writes each argument it received to args.txt, one per line.
    auto pid = launcher.start(process_request(test_child(), spec_args, dir.path()));
    ASSERT_TRUE(pid);
    ASSERT_EQ(launcher.wait(*pid, 30s), 0);
    std::string expected;
    for (const std::string& a : arguments)
        expected += a + "\n";
    EXPECT_EQ(test::read_file(dir / "args.txt"), expected);
}

TEST(WindowsProcessLauncher, ReportsExitCodesTimeoutsAndTermination) {
    WindowsProcessLauncher launcher;
    auto exits = launcher.start(process_request(test_child(), {"exit", "7"}));
    ASSERT_TRUE(exits);
    EXPECT_EQ(launcher.wait(*exits, 30s), 7);
    // A child whose exit was already collected cannot be waited on again.
    EXPECT_EQ(launcher.wait(*exits, 0ms), std::nullopt);  // already collected

    auto sleeper = launcher.start(process_request(test_child(), {"sleep", "60000"}));
    ASSERT_TRUE(sleeper);
    // A 100 ms wait on a sleeping child times out with nullopt and leaves it running.
    EXPECT_EQ(launcher.wait(*sleeper, 100ms), std::nullopt);
    launcher.terminate(*sleeper);
    // After terminate the child reports exit code 1.
    EXPECT_EQ(launcher.wait(*sleeper, 30s), 1);

    // A missing program and an empty path give nullopt rather than throwing.
    EXPECT_EQ(launcher.start(process_request(own_folder() / "no-such-program.exe", {})), std::nullopt);
    EXPECT_EQ(launcher.start(process_request("", {})), std::nullopt);
    // A pid this launcher never started gives nullopt.
    EXPECT_EQ(launcher.wait(4242424, 0ms), std::nullopt);  // not a child of this launcher
}

TEST(WindowsProcessTable, SnapshotSeesARunningProcessAndKillEndsItWithItsChildren) {
    TempDir dir;
    const fs::path parent = unique_copy_of_child(dir, "vopa_parent");
    const fs::path child = unique_copy_of_child(dir, "vopa_grandchild");
    WindowsProcessLauncher launcher;
    // The parent starts the grandchild copy and then sleeps for 60 s.
    auto pid = launcher.start(process_request(parent, {"spawn-and-sleep", path_to_utf8(child), "60000"}));
    ASSERT_TRUE(pid);

    WindowsProcessTable table;
    const std::string parent_name = path_to_utf8(parent.filename());
    const std::string child_name = path_to_utf8(child.filename());
    // Waits until both image names are visible, the parent under its own pid.
    ASSERT_TRUE(eventually([&] {
        auto processes = table.snapshot();
        return has_image(processes, parent_name, *pid) && has_image(processes, child_name);
    }));
    for (const ProcessInfo& p : table.snapshot()) {
        if (has_image({p}, child_name)) {
            // The grandchild's parent is the launched process, and that process's parent is this
            // test process.
            EXPECT_EQ(p.parent_pid, *pid);
        }
        if (p.pid == *pid) {
            EXPECT_EQ(p.parent_pid, GetCurrentProcessId());
        }
    }

    // Image names compare without regard to case; the child has a name of its own and still ends.
    // (Console programs may have a console host as a further child, which ends with them.)
    // One run of the process is named by its start, the same each time it is asked.
    const auto started = table.start_time(*pid);
    ASSERT_TRUE(started.has_value());
    EXPECT_EQ(table.start_time(*pid), started);
    EXPECT_TRUE(table.start_time(GetCurrentProcessId()).has_value());

    std::string shouted = parent_name;
    std::transform(shouted.begin(), shouted.end(), shouted.begin(),
                   [](unsigned char c) { return std::toupper(c); });
    // The upper-case name must still match; at least two processes end, the parent and the
    // grandchild.
    EXPECT_GE(table.kill_image(shouted), 2);
    // The parent was ended by a kill, hence exit code 1.
    EXPECT_EQ(launcher.wait(*pid, 30s), 1);
    EXPECT_TRUE(eventually([&] {
        auto processes = table.snapshot();
        return !has_image(processes, parent_name) && !has_image(processes, child_name);
    }));
    // Once both are gone, a second kill finds nothing and returns 0.
    EXPECT_EQ(table.kill_image(parent_name), 0);
    EXPECT_EQ(table.start_time(*pid), std::nullopt) << "an ended process no longer runs";
}

TEST(WindowsProcessTable, AReusedParentPidDoesNotAdoptOlderProcesses) {
    auto process = [](std::uint32_t pid, std::uint32_t parent, std::string name) {
        return ProcessInfo{pid, parent, {std::move(name)}};
    };
    const std::vector<ProcessInfo> table = {
        process(4, 0, "System"),         process(10, 4, "Game.exe"), process(11, 10, "helper.exe"),
        process(30, 10, "explorer.exe"),  // older than 10: its real parent had pid 10 before
        process(50, 50, "loop.exe"),
    };
    auto started_before = [](std::uint32_t parent, std::uint32_t child) {
        // Every pair counts as started in order, except that pid 30 started before pid 10.
        return !(parent == 10 && child == 30);
    };
    const auto genuine = WindowsProcessTable::without_stale_parents(table, started_before);
    // Index 3 is pid 30: its parent link to 10 is cut to 0 because it is older than 10.
    EXPECT_EQ(genuine[3].parent_pid, 0u);
    EXPECT_EQ(genuine[2].parent_pid, 10u);
    // A process listed as its own parent keeps that value.
    EXPECT_EQ(genuine[4].parent_pid, 50u);
    // "game.exe" matches "Game.exe" without regard to case; the list has the helper before the
    // game, and explorer.exe, whose stale link was cut, is left out.
    EXPECT_EQ(processes_to_end(genuine, "game.exe", 999), (std::vector<std::uint32_t>{11, 10}));
}

// --- shell ---

TEST(WindowsShell, OpensAProgramWithItsDefaultAction) {
    TempDir dir;
    const fs::path program = unique_copy_of_child(dir, "vopa_opened");
    const fs::path marker = dir / "marker.txt";
    // The variable tells the child where to leave the marker file showing it was started.
    SetEnvironmentVariableW(L"VOPA_TEST_MARKER", marker.c_str());
    WindowsShell shell;
    shell.open(path_to_utf8(program));
    EXPECT_TRUE(eventually([&] { return fs::exists(marker); }));
    SetEnvironmentVariableW(L"VOPA_TEST_MARKER", nullptr);
    WindowsProcessTable table;
    // Waits for the opened copy to end; the result is not checked.
    eventually([&] { return !has_image(table.snapshot(), path_to_utf8(program.filename())); });
}

TEST(WindowsShell, RefusesMissingTargetsAndNonWebAddressesAsUrls) {
    WindowsShell shell;
    TempDir dir;
    EXPECT_THROW(shell.open(""), ShellError);
    EXPECT_THROW(shell.open(path_to_utf8(dir / "missing.exe")), ShellError);
    const fs::path program = unique_copy_of_child(dir, "vopa_not_a_url");
    // A local program path is not a web address, so open_url refuses it.
    EXPECT_THROW(shell.open_url(path_to_utf8(program)), ShellError);
    EXPECT_THROW(shell.open_url("file:///C:/Windows/notepad.exe"), ShellError);
    EXPECT_THROW(shell.open_url(""), ShellError);
}

TEST(WindowsShell, WebAddressesAreHttpAndHttpsOnly) {
    const std::pair<const char*, bool> cases[] = {
        {"https://example.org/x", true},
        {"HTTP://EXAMPLE.ORG", true},
        {"http://", false},
        {"https://", false},
        {"ftp://example.org", false},
        {"C:\\x.exe", false},
        {"javascript:alert(1)", false},
        {"steam://rungameid/1", false},
        {"", false},
    };
    // The scheme must be http or https in any letter case with something after "//"; a file path,
    // a script scheme, a custom scheme or an empty string is refused.
    for (auto [url, web] : cases)
        EXPECT_EQ(WindowsShell::is_web_address(url), web) << url;
}

// --- shortcuts ---

TEST(ShellLinkShortcuts, WritesAndReadsBackALinkWhoseTargetHasAnApostrophe) {
    TempDir dir;
    // The apostrophes in the folder name are part of the test: the link's target path contains
    // them.
    const fs::path target = dir / "O'Brien's Games" / "Vopa Game Hub.exe";
    // The target file must exist before the link is written; "MZ" is enough content for that.
    test::write_file(target, "MZ");
    const fs::path link = dir / "Vopa Game Hub.lnk";
    ShellLinkShortcuts shortcuts;
    Shortcut wanted{target, "--installed 'x'", target.parent_path(), target, "Vopa Game Hub"};
    ASSERT_TRUE(shortcuts.write(link, wanted));
    ASSERT_TRUE(fs::exists(link));

    auto read = shortcuts.read(link);
    ASSERT_TRUE(read);
    // Each field written must come back unchanged: target, arguments, working folder, icon and
    // description.
    EXPECT_EQ(read->target, target);
    EXPECT_EQ(read->arguments, "--installed 'x'");
    EXPECT_EQ(read->working_dir, target.parent_path());
    EXPECT_EQ(read->icon, target);
    EXPECT_EQ(read->description, "Vopa Game Hub");

    // Writing again replaces the link.
    wanted.arguments.clear();
    // A second write to the same link replaces it, so the cleared arguments read back empty.
    ASSERT_TRUE(shortcuts.write(link, wanted));
    EXPECT_EQ(shortcuts.read(link)->arguments, "");
    // Reading a link that does not exist gives nullopt.
    EXPECT_EQ(shortcuts.read(dir / "missing.lnk"), std::nullopt);
}

// --- the assembled backend ---

TEST(MakePlatform, AssemblesTheWindowsBackends) {
    Platform platform = make_platform();
    // Every backend slot of the assembled platform must be filled.
    ASSERT_TRUE(platform.environment && platform.system && platform.crypto && platform.secrets &&
                platform.shell && platform.registry && platform.processes && platform.exe_icons);
    // The slots hold the Windows classes tested above.
    EXPECT_NE(dynamic_cast<WicExeIcons*>(platform.exe_icons.get()), nullptr);
    EXPECT_NE(dynamic_cast<WindowsProcessTable*>(platform.processes.get()), nullptr);
    EXPECT_NE(dynamic_cast<DpapiSecretProtector*>(platform.secrets.get()), nullptr);
    EXPECT_NE(dynamic_cast<WindowsRegistry*>(platform.registry.get()), nullptr);
    // Known SHA-1 digest of empty input, checked through the platform's crypto slot.
    EXPECT_EQ(hex(platform.crypto->sha1("")), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
}

}  // namespace
}  // namespace vopa::platform
