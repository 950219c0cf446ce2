// The module load chain and its report.
#include "hub/extensions/load_chain.h"

#include <exception>

#include "common/log.h"
#include "hub/extensions/icon_files.h"
#include "hub/foundation/constants.h"
#include "hub/foundation/file_bytes.h"

namespace vopa {

namespace {

// A short, single-line quote of a segment's text for the report.
std::string quote_for_report(std::string_view text) {
    // Quotes at most the first 40 bytes, so a 45-byte text is shown as its first 40 bytes followed
    // by "..." inside the quotes.
    constexpr std::size_t LIMIT = 40;
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size() && i < LIMIT; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // Control bytes and DEL become '?' so the quote stays on one report line; bytes from 0x80
        // up are kept as they are.
        out += c < 0x20 || c == 0x7f ? '?' : static_cast<char>(c);
    }
    if (text.size() > LIMIT) out += "...";
    return out + "\"";
}

// A unit without a module does nothing. When switch_on_module answers a missing need, the unit is
// only logged and nothing is thrown, so apply_unit still answers an empty reason for it.
void switch_on(const ExtensionUnit& unit, Composition& composition, ModuleLinks* links) {
    if (unit.module == nullptr) return;
    if (const std::type_info* need = switch_on_module(*unit.module, composition, links))
        log::warning("units", std::string(unit.name) + " not installed: nothing offers " + need->name());
}

// Switches a unit on; answers the reason when it failed.
std::string apply_unit(const ExtensionUnit& unit, Composition& composition, ModuleLinks* links) {
    // An empty string means success; any exception from the module becomes the reason, so one
    // unit's failure skips only that unit.
    try {
        switch_on(unit, composition, links);
        return {};
    } catch (const std::exception& error) {
        return std::string("failed while applying: ") + error.what();
    } catch (...) {
        return "failed while applying";
    }
}

std::string load_container_unit(const std::filesystem::path& icon_file, const ExtensionUnit& unit,
                                Composition& composition, ModuleLinks* links) {
    std::string text;
    try {
        // The container is read afresh for each unit. Only reading and decoding sit in this try;
        // switching on gets apply_unit's own boundary.
        const std::optional<std::string> container = read_file_bytes(icon_file);
        if (!container) return std::string(ICON_PNG_FILE) + " cannot be read";
        text = read_module_text(*container, unit.tag, unit.rule);
    } catch (const std::exception& error) {
        return error.what();
    }
    // The decoded text must equal the unit's name exactly; otherwise the unit is skipped and the
    // text it held is quoted.
    if (text != unit.name) return "unknown unit name " + quote_for_report(text);
    return apply_unit(unit, composition, links);
}

ModuleOutcome outcome_of(const ExtensionUnit& unit, std::string reason) {
    // loaded is derived from the reason: true exactly when it is empty.
    ModuleOutcome outcome{std::string(unit.tag), std::string(unit.version_label), reason.empty(),
                          std::move(reason)};
    return outcome;
}

}  // namespace

const ModuleOutcome* LoadReport::find(std::string_view tag) const {
    // Linear search: the first module with the tag wins, and the pointer stays valid only while
    // modules is not changed.
    for (const ModuleOutcome& module : modules)
        if (module.tag == tag) return &module;
    return nullptr;
}

std::vector<std::string> LoadReport::skipped_tags() const {
    std::vector<std::string> tags;
    for (const ModuleOutcome& module : modules)
        if (!module.loaded) tags.push_back(module.tag);
    return tags;
}

LoadReport load_extension_chain(const std::filesystem::path& program_folder, Composition& composition,
                                const UnitTable& table, ModuleLinks* links) {
    // Base units go straight to switch_on, outside apply_unit, and add no outcome to the report.
    for (const ExtensionUnit& unit : table.base_units)
        switch_on(unit, composition, links);
    LoadReport report;
    for (const ExtensionUnit& unit : table.inline_units)
        report.modules.push_back(outcome_of(unit, apply_unit(unit, composition, links)));
    const std::filesystem::path icon_file = program_folder / ICON_PNG_FILE;
    for (const ExtensionUnit& unit : table.container_units)
        report.modules.push_back(outcome_of(unit, load_container_unit(icon_file, unit, composition, links)));
    // Skipped modules are logged only after all units have been tried, in report order.
    for (const ModuleOutcome& module : report.modules) {
        if (!module.loaded) log::warning("units", module.tag + " skipped: " + module.reason);
    }
    return report;
}

void print_load_report(const LoadReport& report, std::ostream& out) {
    out << APP_NAME << ' ' << APP_VERSION << '\n';
    for (const ModuleOutcome& module : report.modules) {
        out << module.tag;
        // An empty version label prints the tag alone.
        if (!module.version_label.empty()) out << " (" << module.version_label << ')';
        if (module.loaded)
            out << ": loaded\n";
        else
            out << ": skipped: " << module.reason << '\n';
    }
}

}  // namespace vopa
