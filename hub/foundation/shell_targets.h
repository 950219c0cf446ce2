// Starting targets through the desktop shell: files and folders, launcher URIs, web pages.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "hub/platform/shell.h"

namespace vopa {

class FileNotFound : public std::runtime_error {
  public:
    explicit FileNotFound(std::string path)
        : std::runtime_error("Datei nicht gefunden: " + path), path_(std::move(path)) {}
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

// True when the text begins with a URI scheme and "://" (a letter, then letters, digits, "+", "." or "-").
bool has_uri_scheme(std::string_view target);

// True for the launcher URIs that are written without "//" ("lutris:rungameid/5"). They are listed by
// name, so drive paths ("C:\\...") and other schemes ("mailto:") stay what they are.
bool is_opaque_launcher_uri(std::string_view target);

// Opens an existing file or folder with its default action; throws FileNotFound when it does not
// exist and lets the shell's own error through.
void open_path(platform::Shell& shell, const std::string& path);

// Opens a URI (a launcher URI of either form) or an existing path; false for an empty target or a path that
// does not exist. The shell's errors are not caught: each caller shows its own message.
bool start_target(platform::Shell& shell, const std::string& target);

// Opens a web address in the default browser; false when it is empty or the browser cannot be reached.
bool open_web_url(platform::Shell& shell, const std::string& url);

}  // namespace vopa
