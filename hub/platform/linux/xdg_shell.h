// Opening files, folders, URIs and web pages through xdg-open.
#pragma once

#include <string>

#include "hub/platform/shell.h"

namespace vopa::platform {

class XdgShell final : public Shell {
  public:
    void open(const std::string& target) override;
    void open_url(const std::string& url) override;
};

}  // namespace vopa::platform
