// Starting the relay server beside the hub when the hub's settings point at a relay on this PC.
#include "launcher/relay_autostart.h"

#include <fstream>

#include "common/json.h"
#include "common/text.h"
#include "hub/foundation/base_settings.h"
#include "hub/platform/tcp_probe.h"
#include "launcher/install_paths.h"
#include "launcher/launcher_texts.h"

namespace vopa::launcher {

namespace {

// The exact key, else the first key equal to it without regard to letter case.
const Json* find_key(const Json& object, std::string_view key) {
    // An exact key match wins over any other key that differs only in letter case.
    if (auto it = object.find(std::string(key)); it != object.end()) return &*it;
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (iequals_ascii(it.key(), key)) return &it.value();
    }
    return nullptr;
}

}  // namespace

RelaySettings read_relay_settings(const std::filesystem::path& settings_file) {
    RelaySettings settings;
    std::ifstream in(settings_file, std::ios::binary);
    if (!in) return settings;
    // This parses without exceptions; broken JSON gives a value that is not an object, so the
    // defaults are returned.
    const Json parsed = Json::parse(in, nullptr, false);
    if (!parsed.is_object()) return settings;
    if (const Json* value = find_key(parsed, ONLINE_ENABLED.key); value != nullptr && value->is_boolean())
        settings.online_enabled = value->get<bool>();
    if (const Json* value = find_key(parsed, RELAY_URL.key); value != nullptr && value->is_string())
        settings.relay_url = value->get<std::string>();
    return settings;
}

bool is_local_relay(std::string_view url) {
    const std::string text = to_lower_ascii(trim(url));
    return text.starts_with("http://127.0.0.1:") || text.starts_with("http://localhost:");
}

std::optional<std::uint32_t> maybe_start_relay(const RelayStart& start,
                                               platform::ProcessLauncher& processes) {
    const RelaySettings settings = read_relay_settings(start.settings_file);
    if (!settings.online_enabled || !is_local_relay(settings.relay_url)) return std::nullopt;
    // If anything already answers on the port within the probe limit, no relay is started,
    // whatever that listener is.
    if (platform::tcp_accepts("127.0.0.1", start.port, RELAY_PROBE_LIMIT)) return std::nullopt;
    platform::ProcessRequest launch;
    launch.program = start.relay_program;
    launch.arguments = {"--port", std::to_string(start.port), "--database",
                        utf8_of(start.payload_folder / std::string(RELAY_DATABASE_FILE))};
    launch.working_dir = start.payload_folder;
    // The relay gets no window of its own, and it ends together with the launcher.
    launch.hidden = true;
    launch.end_with_parent = true;
    return processes.start(launch);
}

void stop_relay(platform::ProcessLauncher& processes, std::uint32_t pid, std::chrono::milliseconds grace) {
    // The relay is killed when the stop request cannot be delivered or when the relay is still
    // running after the grace period.
    if (processes.request_stop(pid) && processes.wait(pid, grace)) return;
    processes.terminate(pid);
    // The outcome of this last wait is not checked; the launcher continues after at most ten
    // seconds.
    processes.wait(pid, std::chrono::seconds(10));
}

}  // namespace vopa::launcher
