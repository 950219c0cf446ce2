// The Linux backend: sealed secrets, known folders, digests and atomic replacement.
#include <sys/stat.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "hub/platform/fake/fake_environment.h"
#include "hub/platform/files.h"
#include "hub/platform/linux/aes_gcm_secret_protector.h"
#include "hub/platform/linux/linux_system_info.h"
#include "hub/platform/linux/openssl_crypto.h"
#include "hub/platform/linux/xdg_shell.h"
#include "tests/support/temp_dir.h"

namespace vopa::platform {
namespace {

TEST(AesGcmSecretProtector, RoundTripUnderAPrivateKeyFile) {
    test::TempDir dir;
    OpenSslCrypto crypto;
    AesGcmSecretProtector protector(dir / "keys/secret.key", crypto);
    const Bytes plain = to_bytes("{\"client_token\": \"abc\"}");
    Bytes sealed = protector.protect(plain);
    ASSERT_FALSE(sealed.empty());
    EXPECT_EQ(sealed.size(), plain.size() + 28);
    EXPECT_EQ(protector.unprotect(sealed), plain);
    EXPECT_NE(protector.protect(plain), sealed) << "a fresh nonce per call";

    struct stat info {};
    ASSERT_EQ(stat((dir / "keys/secret.key").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    Bytes tampered = sealed;
    tampered[14] ^= 1;
    EXPECT_TRUE(protector.unprotect(tampered).empty());
    EXPECT_TRUE(protector.unprotect(to_bytes("short")).empty());

    AesGcmSecretProtector other_user(dir / "other.key", crypto);
    EXPECT_TRUE(other_user.unprotect(sealed).empty());
}

TEST(AesGcmSecretProtector, RefusesAKeyFileOthersCanRead) {
    test::TempDir dir;
    OpenSslCrypto crypto;
    AesGcmSecretProtector protector(dir / "secret.key", crypto);
    Bytes sealed = protector.protect(to_bytes("x"));
    chmod((dir / "secret.key").c_str(), 0644);
    EXPECT_TRUE(protector.unprotect(sealed).empty());
}

TEST(LinuxSystemInfo, DataFoldersFollowAppDataThenXdg) {
    FakeEnvironment env{{"HOME", "/home/mia"}};
    LinuxSystemInfo system(env);
    EXPECT_EQ(system.roaming_app_data(), "/home/mia/.local/share");
    env.set("XDG_DATA_HOME", "/xdg");
    EXPECT_EQ(system.roaming_app_data(), "/xdg");
    EXPECT_EQ(system.local_app_data(), "/xdg");
    env.set("APPDATA", "/roaming");
    env.set("LOCALAPPDATA", "/local");
    EXPECT_EQ(system.roaming_app_data(), "/roaming");
    EXPECT_EQ(system.local_app_data(), "/local");
}

TEST(LinuxSystemInfo, LocaleNames) {
    EXPECT_EQ(LinuxSystemInfo::locale_from_posix("de_DE.UTF-8"), "de-DE");
    EXPECT_EQ(LinuxSystemInfo::locale_from_posix("en_GB@euro"), "en-GB");
    EXPECT_EQ(LinuxSystemInfo::locale_from_posix("C.UTF-8"), "");
    FakeEnvironment env{{"LANG", "en_US.UTF-8"}, {"LC_ALL", "de_AT.UTF-8"}};
    EXPECT_EQ(LinuxSystemInfo(env).locale_name(), "de-AT");
}

TEST(OpenSslCrypto, KnownDigests) {
    OpenSslCrypto crypto;
    EXPECT_EQ(hex(crypto.sha1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(hex(crypto.sha256("")), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(crypto.random_bytes(32).size(), 32u);
}

// xdg-open's exit code tells whether any program takes the target; a fake xdg-open on PATH plays it.
TEST(XdgShell, ReportsTargetsNoProgramTakes) {
    test::TempDir dir;
    const std::string saved_path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", dir.path().c_str(), 1);
    XdgShell shell;
    try {
        shell.open("steam://rungameid/1");
        ADD_FAILURE() << "no xdg-open at all";
    } catch (const ShellError& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr("xdg-utils")) << "the message names what is missing";
    }
    struct Case {
        const char* script;
        bool refused;
    };
    // A handler that fails after a while (1.2 s) is a failure too.
    for (const Case& c : {Case{"exit 0", false}, Case{"exit 3", true}, Case{"exit 4", true},
                          Case{"/bin/sleep 1.2; exit 4", true}, Case{"/bin/sleep 8", false}}) {
        test::write_file(dir / "xdg-open", std::string("#!/bin/sh\n") + c.script + "\n");
        std::filesystem::permissions(dir / "xdg-open", std::filesystem::perms::owner_all);
        if (c.refused) {
            EXPECT_THROW(shell.open("unknown-scheme://x"), ShellError) << c.script;
        } else {
            EXPECT_NO_THROW(shell.open("https://example.org/")) << c.script;
        }
    }
    // The handler of a launcher address is asked for first: none registered is an error at once.
    test::write_file(dir / "xdg-open", "#!/bin/sh\nexit 0\n");
    for (const char* handler : {"", "steam.desktop"}) {
        test::write_file(dir / "xdg-mime", std::string("#!/bin/sh\necho '") + handler + "'\n");
        std::filesystem::permissions(dir / "xdg-mime", std::filesystem::perms::owner_all);
        if (*handler == 0) {
            EXPECT_THROW(shell.open("steam://rungameid/1"), ShellError);
        } else {
            EXPECT_NO_THROW(shell.open("steam://rungameid/1"));
        }
        EXPECT_NO_THROW(shell.open("https://example.org/")) << "the web goes to the browser unasked";
    }
    setenv("PATH", saved_path.c_str(), 1);
}

TEST(ReplaceFileAtomically, ReplacesAndLeavesNoSibling) {
    test::TempDir dir;
    test::write_file(dir / "f", "old");
    replace_file_atomically(dir / "f", dir / "f.tmp", "new");
    EXPECT_EQ(test::read_file(dir / "f"), "new");
    EXPECT_FALSE(std::filesystem::exists(dir / "f.tmp"));
}

}  // namespace
}  // namespace vopa::platform
