// Thread names through SetThreadDescription, looked up at run time: older Windows versions (and older
// SDK headers) do not have it.
#include "hub/platform/thread_name.h"

#include <windows.h>

#include "hub/platform/windows/wide_text.h"

namespace vopa::platform {

void name_this_thread(std::string_view name) {
    using Describe = HRESULT(WINAPI*)(HANDLE, PCWSTR);
    HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    if (kernel == nullptr) return;
    const auto describe =
        reinterpret_cast<Describe>(reinterpret_cast<void*>(GetProcAddress(kernel, "SetThreadDescription")));
    if (describe != nullptr) describe(GetCurrentThread(), to_wide(name).c_str());
}

}  // namespace vopa::platform
