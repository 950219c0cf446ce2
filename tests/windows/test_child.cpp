// A helper program the Windows tests start as a separate process: it sleeps, starts a child of its own,
// echoes its arguments, rewrites a store until killed, or reads the protected settings as a second
// process of the same user.
#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on

#include "hub/foundation/data_folder.h"
#include "hub/foundation/json_store.h"
#include "hub/platform/windows/dpapi_secret_protector.h"
#include "hub/platform/windows/wide_text.h"

namespace {

using vopa::platform::to_utf8;

std::vector<std::wstring> arguments() {
    int count = 0;
    LPWSTR* list = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::wstring> out(list, list + count);
    LocalFree(list);
    return out;
}

void sleep_ms(const std::wstring& text) {
    std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(text)));
}

}  // namespace

int main() {
    const std::vector<std::wstring> args = arguments();
    const std::wstring mode = args.size() > 1 ? args[1] : L"";
    if (mode.empty()) {
        // Started through the shell without arguments: leave a mark where the test asked for one.
        wchar_t marker[MAX_PATH] = {};
        if (GetEnvironmentVariableW(L"VOPA_TEST_MARKER", marker, MAX_PATH) > 0) {
            std::ofstream(std::filesystem::path(marker)) << "started";
        }
        return 0;
    }
    if (mode == L"sleep" && args.size() == 3) {
        sleep_ms(args[2]);
        return 0;
    }
    if (mode == L"exit" && args.size() == 3) return std::stoi(args[2]);
    if (mode == L"spawn-and-sleep" && args.size() == 4) {
        // args: the program to start as "<program> sleep <ms>", then our own sleep time.
        std::wstring line = L"\"" + args[2] + L"\" sleep " + args[3];
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        PROCESS_INFORMATION info{};
        if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr,
                            &startup, &info)) {
            return 3;
        }
        CloseHandle(info.hThread);
        CloseHandle(info.hProcess);
        sleep_ms(args[3]);
        return 0;
    }
    if (mode == L"args" && args.size() >= 3) {
        std::ofstream out(std::filesystem::path(args[2]), std::ios::binary);
        for (std::size_t i = 3; i < args.size(); ++i)
            out << to_utf8(args[i]) << '\n';
        return 0;
    }
    if (mode == L"write-store" && args.size() == 3) {
        // Rewrites a large store until it is killed.
        vopa::Json big = vopa::Json::array();
        for (int i = 0; i < 4000; ++i)
            big.push_back(vopa::Json{{"name", "Spiel Nummer " + std::to_string(i)}, {"i", i}});
        for (int n = 0;; ++n) {
            big[0]["i"] = n;
            try {
                vopa::write_store(std::filesystem::path(args[2]), big);
            } catch (...) {
                return 3;
            }
        }
    }
    if (mode == L"read-secrets" && args.size() == 4) {
        vopa::platform::DpapiSecretProtector secrets;
        vopa::DataFolder folder(std::filesystem::path(args[2]), secrets);
        std::ofstream(std::filesystem::path(args[3]), std::ios::binary)
            << folder.load_secure_settings().dump();
        return 0;
    }
    return 2;
}
