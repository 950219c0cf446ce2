// The rules that shape the apps library: categories, the brand-aware identity that decides which
// records are one app, source ranks and the de-duplication, and how detected records are built.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/ui_text.h"
#include "hub/apps/app_record.h"
#include "hub/platform/crypto.h"
#include "hub/platform/environment.h"

namespace vopa::apps {

struct Category {
    std::string_view german;  // the stored value, the same in every interface language
    UiText name;              // what the page shows
};
inline constexpr std::size_t CATEGORY_COUNT = 9;
// In display order; the last one takes every app no rule matched.
extern const std::array<Category, CATEGORY_COUNT> CATEGORIES;

// The position in CATEGORIES of an app with this name and target: the first rule whose words occur in
// the lower-cased name, a space and the lower-cased target.
std::size_t category_index(std::string_view name, std::string_view target);
// The German category name of a record.
std::string_view category_of(const AppRecord& app);
// The position of a German category name; CATEGORY_COUNT - 1 ("Sonstiges") for an unknown one.
std::size_t category_position(std::string_view german);
// A record's category for grouping: the stored one, or the rule's for a record that has none yet.
std::string_view effective_category(const AppRecord& app);

// Rank of a source label in the de-duplication (higher wins).
int source_rank(std::string_view source);
// The identity of a record: its brand key, or its cleaned name, or its target.
std::string app_identity(const AppRecord& app);
// Merges records of one identity (the higher-ranked source wins and takes over the loser's missing
// icon, target, path and process name), sets every category by the rule and sorts by category, then
// lower-cased name.
std::vector<AppRecord> dedupe_apps(std::vector<AppRecord> records);

// A registry or shortcut icon location cleaned: variables expanded, quotes and a trailing icon index
// removed, normalised; "" when nothing is left.
std::string clean_icon_location(std::string_view value, const platform::Environment& env);
// Uninstallers, setups, updaters, crash reporters, helpers and redistributables are never apps.
bool is_unwanted_file(std::string_view file_name);
// The most likely program of an install folder (and its bin, x64 and win64 sub-folders): the name
// matching the app best, then the larger file. "" when the folder is missing or holds none.
std::string guess_app_executable(std::string_view folder, std::string_view app_name,
                                 const platform::Environment& env);

// What records are made with: the digest, the environment and the time stamp of this detection.
struct RecordContext {
    const platform::Environment& env;
    const platform::Crypto& crypto;
    std::string now;
};

// A detected record. A Store address is taken as it is, any other target is normalised. `icon`
// empty: the target (none for a Store app). `process_name` empty: the target's file name.
AppRecord build_record(const RecordContext& context, std::string_view name, std::string_view target,
                       std::string_view source, std::vector<std::string> args = {}, std::string_view icon = {},
                       std::string_view process_name = {});
// A record the user adds (or a known app): id from the lower-cased path, name trimmed or the file's
// stem, no launch target, icon or category until the next merge.
AppRecord make_app_record(const RecordContext& context, std::string_view name, std::string_view exe_path,
                          std::string_view source = SOURCE_MANUAL, std::vector<std::string> args = {});

}  // namespace vopa::apps
