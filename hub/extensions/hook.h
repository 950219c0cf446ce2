// A wrappable operation: units wrap it in load order, the last wrapper runs outermost, and the
// implementation at the centre is supplied when the operation runs.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vopa {

template <class Signature>
class Hook;

template <class R, class... Args>
class Hook<R(Args...)> {
  public:
    using Next = std::function<R(Args...)>;
    // Receives the implementation installed before it; calling `next` runs it, not calling it replaces it.
    using Wrapper = std::function<R(const Next& next, Args... args)>;

    // Installs a wrapper owned by a unit. A unit wraps an operation once: a second wrap by the same
    // owner is ignored and answers false.
    bool wrap(std::string owner, Wrapper wrapper) {
        if (wrapped_by(owner)) return false;
        layers_.push_back({std::move(owner), std::move(wrapper)});
        return true;
    }

    bool wrapped_by(const std::string& owner) const {
        return std::any_of(layers_.begin(), layers_.end(), [&](const Layer& l) { return l.owner == owner; });
    }

    // Owners from the innermost wrapper to the outermost.
    std::vector<std::string> owners() const {
        std::vector<std::string> names;
        for (const Layer& layer : layers_)
            names.push_back(layer.owner);
        return names;
    }

    // Runs the composition around `base`.
    R run(const Next& base, Args... args) const { return compose(base)(std::forward<Args>(args)...); }

    // The composed operation as one callable (base innermost, last wrapper outermost).
    Next compose(Next base) const {
        Next composed = std::move(base);
        for (const Layer& layer : layers_) {
            composed = [wrapper = layer.wrapper, inner = std::move(composed)](Args... args) -> R {
                return wrapper(inner, std::forward<Args>(args)...);
            };
        }
        return composed;
    }

  private:
    struct Layer {
        std::string owner;
        Wrapper wrapper;
    };
    std::vector<Layer> layers_;
};

}  // namespace vopa
