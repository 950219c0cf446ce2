// The run phase: the payload on disk, the local relay when the settings ask for it, and the hub until it
// exits.
#include "launcher/launcher_run.h"

#include "launcher/launcher_texts.h"
#include "launcher/payload_archive.h"
#include "launcher/payload_writer.h"
#include "launcher/relay_autostart.h"

namespace vopa::launcher {

Failure run(const RunContext& context) {
    if (context.current_exe.empty()) return std::string(OWN_FILE_UNKNOWN);
    Payload payload;
    if (Failure failure = read_payload(context.current_exe, *context.crypto, payload)) return failure;
    const std::filesystem::path folder = context.paths.payload_folder;
    if (Failure failure = ensure_payload(folder, payload, *context.crypto)) return failure;

    RelayStart relay;
    relay.settings_file = context.paths.settings_file;
    relay.relay_program = folder / path_from_utf8(payload.relay);
    relay.payload_folder = folder;
    relay.port = context.relay_port;
    const std::optional<std::uint32_t> relay_pid = maybe_start_relay(relay, *context.processes);

    platform::ProcessRequest hub;
    hub.program = folder / path_from_utf8(payload.hub);
    hub.working_dir = folder;
    // A window program started with a hidden show state would open its main window hidden (Windows
    // applies the start's show state to the first window shown).
    hub.hidden = false;
    const std::optional<std::uint32_t> hub_pid = context.processes->start(hub);
    std::optional<int> code;
    // The hub runs as long as the user keeps its window open: wait in day-long steps.
    while (hub_pid && !code)
        code = context.processes->wait(*hub_pid, std::chrono::hours(24));

    if (relay_pid) stop_relay(*context.processes, *relay_pid, context.relay_grace);

    if (!hub_pid) {
        const std::string why = context.processes->last_start_error();
        return std::string(START_ERROR) + utf8_of(hub.program) + (why.empty() ? "" : " (" + why + ")");
    }
    if (*code != 0) return std::string(EXIT_STATUS) + std::to_string(*code);
    return std::nullopt;
}

}  // namespace vopa::launcher
