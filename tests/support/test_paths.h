// Where a test finds the source tree and the built programs. CTest hands both over in the environment
// (add_hub_test), not as compiled-in paths, so a test object is the same in every checkout and the
// compiler cache serves it to all of them.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace vopa::test {

// Empty when unset (a test program run by hand, or listing its cases at build time): the cases that need
// the folder then fail on the missing file, naming it.
inline std::filesystem::path path_from_environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::filesystem::path(value) : std::filesystem::path();
}

// The checkout's root folder.
inline std::filesystem::path source_dir() {
    return path_from_environment("VOPA_SOURCE_DIR");
}

// tests/fixtures of the checkout.
inline std::filesystem::path fixtures_dir() {
    return source_dir() / "tests" / "fixtures";
}

// The build's program folder (<build>/bin).
inline std::filesystem::path bin_dir() {
    return path_from_environment("VOPA_BIN_DIR");
}

// The build's test-program folder (<build>/tests), where helper programs of the tests land.
inline std::filesystem::path test_bin_dir() {
    return bin_dir().parent_path() / "tests";
}

}  // namespace vopa::test
