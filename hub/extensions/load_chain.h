// Loads the feature units in their fixed order and records which loaded and why others were skipped.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "hub/extensions/composition.h"
#include "hub/extensions/module_links.h"
#include "hub/extensions/unit_table.h"

namespace vopa {

struct ModuleOutcome {
    std::string tag;
    std::string version_label;
    bool loaded = false;
    std::string reason;  // why it was skipped; empty when loaded
};

struct LoadReport {
    std::vector<ModuleOutcome> modules;  // in load order, the built-in module first

    const ModuleOutcome* find(std::string_view tag) const;
    std::vector<std::string> skipped_tags() const;
};

// Switches on the base units (outside the report: a failure there is a start failure), then the
// built-in units, then every container unit whose segment in `program_folder`/app_icon.png decodes to
// that unit's name. The file is read afresh for every module. Switching a module on adds its settings
// to the defaults table and, when `links` is given, installs it if `links` holds everything it needs
// (a module left out for a missing need is logged). Each unit runs inside its own failure boundary: a
// missing or unreadable file, a missing marker, bad base85, damaged zlib data, text that is not UTF-8,
// a name that is not the unit's, or an exception from the module skips that module only. Throws only
// what a base module throws.
LoadReport load_extension_chain(const std::filesystem::path& program_folder, Composition& composition,
                                const UnitTable& table, ModuleLinks* links = nullptr);

// The version line, then one line per module: "<tag>[ (<version label>)]: loaded" or
// "<tag>[ (<version label>)]: skipped: <reason>".
void print_load_report(const LoadReport& report, std::ostream& out);

}  // namespace vopa
