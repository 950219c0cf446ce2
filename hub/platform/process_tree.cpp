// Picking the processes to end for an image name.
#include "hub/platform/process_tree.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "common/text.h"

namespace vopa::platform {

std::string file_name_of(std::string_view path) {
    const auto cut = path.find_last_of("/\\");
    return std::string(cut == std::string_view::npos ? path : path.substr(cut + 1));
}

std::vector<std::uint32_t> processes_to_end(const std::vector<ProcessInfo>& processes,
                                            const std::string& image_name, std::uint32_t self) {
    const std::string wanted = to_lower_ascii(image_name);
    std::multimap<std::uint32_t, std::uint32_t> children;
    std::map<std::uint32_t, std::uint32_t> parent_of;
    for (const ProcessInfo& p : processes) {
        if (p.pid != p.parent_pid) children.emplace(p.parent_pid, p.pid);
        parent_of[p.pid] = p.parent_pid;
    }
    // The hub itself and the chain of processes that started it stay alive.
    std::set<std::uint32_t> protected_pids;
    for (std::uint32_t pid = self; pid != 0 && protected_pids.insert(pid).second;) {
        auto it = parent_of.find(pid);
        pid = it == parent_of.end() ? 0 : it->second;
    }

    std::vector<std::uint32_t> order;
    std::set<std::uint32_t> taken;
    // Post-order walk: descendants are appended before the process itself.
    std::function<void(std::uint32_t)> take = [&](std::uint32_t pid) {
        if (protected_pids.count(pid) || !taken.insert(pid).second) return;
        auto [first, last] = children.equal_range(pid);
        std::vector<std::uint32_t> kids;
        for (auto it = first; it != last; ++it)
            kids.push_back(it->second);
        for (std::uint32_t kid : kids)
            take(kid);
        order.push_back(pid);
    };
    for (const ProcessInfo& p : processes) {
        const bool match =
            std::any_of(p.image_names.begin(), p.image_names.end(),
                        [&](const std::string& name) { return to_lower_ascii(name) == wanted; });
        if (match && p.pid != 0) take(p.pid);
    }
    return order;
}

}  // namespace vopa::platform
