// The desktop shell: opening files, folders and URIs with their default action, and web pages in the browser.
#pragma once

#include <stdexcept>
#include <string>

namespace vopa::platform {

class ShellError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class Shell {
  public:
    virtual ~Shell() = default;
    // Opens a file, folder or URI with its default action; throws ShellError when the shell refuses.
    virtual void open(const std::string& target) = 0;
    // Opens a web address in the default browser (a new tab where supported); throws ShellError on failure.
    virtual void open_url(const std::string& url) = 0;
};

}  // namespace vopa::platform
