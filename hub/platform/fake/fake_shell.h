// A shell that records what it was asked to open, for tests; can be told to refuse.
#pragma once

#include <vector>

#include "hub/platform/shell.h"

namespace vopa::platform {

class FakeShell final : public Shell {
  public:
    std::vector<std::string> opened;
    std::vector<std::string> urls;
    bool refuse = false;

    void open(const std::string& target) override {
        if (refuse) throw ShellError("Zugriff verweigert: " + target);
        opened.push_back(target);
    }
    void open_url(const std::string& url) override {
        if (refuse) throw ShellError("kein Browser");
        urls.push_back(url);
    }
};

}  // namespace vopa::platform
