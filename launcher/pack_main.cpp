// vopa-launcher-pack: appends the hub's files to a built launcher, giving the single-file launcher.
//
//   vopa-launcher-pack --launcher FILE --hub FILE --relay FILE [--add FILE]... [--add-tree DIR]... --out FILE
//
// --hub and --relay are carried as executables under their file names; --add carries one more file under
// its file name, --add-tree every file below a folder under its path relative to that folder (the Qt
// libraries and plugins of a Windows release), skipping files given before.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <string>

#include "hub/platform/files.h"
#include "hub/platform/launcher_platform.h"
#include "launcher/install_paths.h"
#include "launcher/payload_archive.h"

namespace {

namespace fs = std::filesystem;
using namespace vopa::launcher;

std::string read_all(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void add(Payload& payload, const std::string& name, const fs::path& file, bool executable) {
    if (!is_safe_payload_name(name)) throw std::runtime_error("unusable file name in the payload: " + name);
    for (const PayloadFile& existing : payload.files) {
        if (existing.name == name) throw std::runtime_error("carried twice: " + name);
    }
    payload.files.push_back({name, read_all(file), {}, executable});
}

int usage() {
    std::cerr << "usage: vopa-launcher-pack --launcher FILE --hub FILE --relay FILE [--add FILE]... "
                 "[--add-tree DIR]... --out FILE\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path launcher;
    fs::path out;
    Payload payload;
    try {
        for (int i = 1; i < argc; ++i) {
            const std::string option = argv[i];
            if (i + 1 >= argc) return usage();
            const fs::path value = argv[++i];
            if (option == "--launcher") {
                launcher = value;
            } else if (option == "--out") {
                out = value;
            } else if (option == "--hub" || option == "--relay") {
                const std::string name = utf8_of(value.filename());
                (option == "--hub" ? payload.hub : payload.relay) = name;
                add(payload, name, value, true);
            } else if (option == "--add") {
                add(payload, utf8_of(value.filename()), value, false);
            } else if (option == "--add-tree") {
                // Files already given (the hub deployed into the same folder) are carried once, as given.
                for (const auto& entry : fs::recursive_directory_iterator(value)) {
                    const std::string name = utf8_of(entry.path().lexically_relative(value));
                    const bool given =
                        std::any_of(payload.files.begin(), payload.files.end(),
                                    [&](const PayloadFile& file) { return file.name == name; });
                    if (entry.is_regular_file() && !given) add(payload, name, entry.path(), false);
                }
            } else {
                return usage();
            }
        }
        if (launcher.empty() || out.empty() || payload.hub.empty() || payload.relay.empty()) return usage();
        const std::string program = read_all(launcher);
        const auto crypto = vopa::platform::make_launcher_platform().crypto;
        fs::path temp = out;
        temp += ".tmp";
        vopa::platform::replace_file_atomically(out, temp,
                                                program + encode_payload(program.size(), payload, *crypto));
        fs::permissions(out, fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec,
                        fs::perm_options::add);
        std::cout << out.string() << ": " << payload.files.size() << " files\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "vopa-launcher-pack: " << e.what() << "\n";
        return 1;
    }
}
