// Readable texts of Win32 error codes, and COM set-up for the calling thread.
#pragma once

#include <string>

// clang-format off
#include <windows.h>
#include <objbase.h>
// clang-format on

namespace vopa::platform {

// The system's message for the code (UTF-8, without the trailing line break), else "Fehler <code>".
std::string win32_error_text(DWORD code);

// Initialises COM for the lifetime of the object, by default as a single-threaded apartment. A thread
// that already runs COM in another mode keeps it; the shell and imaging objects used here work in either.
class ComScope {
  public:
    explicit ComScope(DWORD mode = COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    ~ComScope();
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;

  private:
    bool initialised_ = false;
};

}  // namespace vopa::platform
