// What the modules of a hub hand each other: the shared pieces the composition root made before any
// module loads, and the features that installed modules offer to the modules after them. A module
// names the pieces it needs (`FeatureModule::needs`) and is installed only when all are there, so
// `need` never meets a gap at run time.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

namespace vopa {

template <typename T>
inline constexpr bool IS_SHARED_POINTER = false;
template <typename T>
inline constexpr bool IS_SHARED_POINTER<std::shared_ptr<T>> = true;

class ModuleLinks {
  public:
    // Offers a piece that someone else owns and that outlives the hub's modules.
    template <typename T>
    requires(!IS_SHARED_POINTER<T>) void provide(T& piece) {
        pieces_[typeid(T)] = std::shared_ptr<void>(std::shared_ptr<void>(), &piece);
    }
    template <typename T>
    void provide(std::shared_ptr<T> piece) {
        if (piece) pieces_[typeid(T)] = std::move(piece);
    }

    // A piece the module cannot do without; throws when nobody offered one.
    template <typename T>
    T& need() const {
        T* piece = find<T>();
        if (piece == nullptr) throw std::logic_error(std::string("no module offers ") + typeid(T).name());
        return *piece;
    }
    // A piece the module can do without: null when nobody offered one.
    template <typename T>
    T* find() const {
        const auto found = pieces_.find(typeid(T));
        return found == pieces_.end() ? nullptr : static_cast<T*>(found->second.get());
    }
    bool has(const std::type_info& type) const { return pieces_.contains(type); }
    template <typename T>
    std::shared_ptr<T> shared() const {
        const auto found = pieces_.find(typeid(T));
        return found == pieces_.end() ? nullptr : std::static_pointer_cast<T>(found->second);
    }

  private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> pieces_;
};

}  // namespace vopa
