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

std::string comparable_path(std::string_view path) {
    std::string out = to_lower_ascii(std::string(path));
    std::replace(out.begin(), out.end(), '\\', '/');
    while (out.size() > 1 && out.back() == '/')
        out.pop_back();
    return out;
}

namespace {

bool same_name(const std::string& a, const std::string& lowered) {
    return a.size() == lowered.size() && to_lower_ascii(a) == lowered;
}

bool belongs(const ProcessInfo& process, const std::string& path, const std::string& name,
             bool name_when_pathless) {
    for (std::size_t i = 0; i < process.image_names.size(); ++i) {
        const std::string known = i < process.image_paths.size() ? process.image_paths[i] : std::string();
        if (path.empty() || known.empty()) {
            if ((path.empty() || name_when_pathless) && !name.empty() && same_name(process.image_names[i], name))
                return true;
        } else if (comparable_path(known) == path) {
            return true;
        }
    }
    return false;
}

std::vector<std::uint32_t> tree_order(const std::vector<ProcessInfo>& processes,
                                      const std::function<bool(const ProcessInfo&)>& match,
                                      std::uint32_t self);

}  // namespace

bool belongs_to(const ProcessInfo& process, const ProgramMatch& program) {
    return belongs(process, comparable_path(program.path), to_lower_ascii(program.image_name),
                   program.name_when_pathless);
}

std::vector<std::uint32_t> processes_to_end(const std::vector<ProcessInfo>& processes,
                                            const std::string& image_name, std::uint32_t self) {
    const std::string wanted = to_lower_ascii(image_name);
    return tree_order(
        processes, [&](const ProcessInfo& p) { return belongs(p, "", wanted, false); }, self);
}

std::vector<std::uint32_t> processes_to_end(const std::vector<ProcessInfo>& processes,
                                            const ProgramMatch& program, std::uint32_t self) {
    const std::string path = comparable_path(program.path);
    const std::string name = to_lower_ascii(program.image_name);
    return tree_order(
        processes, [&](const ProcessInfo& p) { return belongs(p, path, name, program.name_when_pathless); },
        self);
}

namespace {

std::vector<std::uint32_t> tree_order(const std::vector<ProcessInfo>& processes,
                                      const std::function<bool(const ProcessInfo&)>& match,
                                      std::uint32_t self) {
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
        if (p.pid != 0 && match(p)) take(p.pid);
    }
    return order;
}

}  // namespace

}  // namespace vopa::platform
