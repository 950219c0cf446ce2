// Opening files, folders, URIs and web pages through ShellExecuteExW.
#pragma once

#include <string>

#include "hub/platform/shell.h"

namespace vopa::platform {

class WindowsShell final : public Shell {
  public:
    void open(const std::string& target) override;
    // Only http and https addresses: anything else could make the shell run a local program.
    void open_url(const std::string& url) override;

    static bool is_web_address(const std::string& url);
};

}  // namespace vopa::platform
