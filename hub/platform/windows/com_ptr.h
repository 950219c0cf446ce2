// Ownership of one reference to a COM interface.
#pragma once

namespace vopa::platform {

template <typename T>
class ComPtr {
  public:
    ComPtr() = default;
    ~ComPtr() {
        if (ptr_ != nullptr) ptr_->Release();
    }
    ComPtr(const ComPtr&) = delete;
    ComPtr& operator=(const ComPtr&) = delete;
    T* operator->() const { return ptr_; }
    T* get() const { return ptr_; }
    // For the out-parameter of a call that hands over a new reference; the object must be empty.
    void** out() { return reinterpret_cast<void**>(&ptr_); }
    T** put() { return &ptr_; }

  private:
    T* ptr_ = nullptr;
};

}  // namespace vopa::platform
