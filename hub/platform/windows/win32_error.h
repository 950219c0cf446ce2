// Readable texts of Win32 error codes, and COM set-up for the calling thread.
#pragma once

#include <string>

#include <windows.h>

namespace vopa::platform {

// The system's message for the code (UTF-8, without the trailing line break), else "Fehler <code>".
std::string win32_error_text(DWORD code);

// Initialises COM (single-threaded apartment) for the lifetime of the object. A thread that already
// runs COM in another mode keeps it; the shell objects used here work in either.
class ComScope {
  public:
    ComScope();
    ~ComScope();
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;

  private:
    bool initialised_ = false;
};

}  // namespace vopa::platform
