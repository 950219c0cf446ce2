// The boxes and pickers features ask and tell the user through. The hub holds one set for every
// feature (`GameHub::dialogs`, from `HubServices`); tests put a recording stand-in in its place.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "hub/foundation/constants.h"

class QWidget;

namespace vopa {

// How a message box or question shows.
struct BoxStyle {
    std::string title = std::string(APP_NAME);
    // The text as plain text: for texts that carry outside data (names from the relay, server
    // answers), which must never turn into markup or links.
    bool plain_text = false;
    // Questions only: No is the button Enter presses.
    bool default_no = false;
};

class Dialogs {
  public:
    virtual ~Dialogs() = default;

    // A Yes/No question; true for Yes.
    virtual bool ask_yes_no(QWidget* parent, const std::string& question, const BoxStyle& style = {}) = 0;
    virtual void information(QWidget* parent, const std::string& text, const BoxStyle& style = {}) = 0;
    virtual void warning(QWidget* parent, const std::string& text, const BoxStyle& style = {}) = 0;
    virtual void error(QWidget* parent, const std::string& text, const BoxStyle& style = {}) = 0;
    // A one-line text field that starts with `initial`: the text typed, or nothing when cancelled.
    virtual std::optional<std::string> ask_text(QWidget* parent, const std::string& title,
                                                const std::string& prompt,
                                                const std::string& initial = {}) = 0;
    // The folder chosen, or nothing when cancelled.
    virtual std::optional<std::string> choose_folder(QWidget* parent, const std::string& title) = 0;
    // An existing file chosen under `filters` (Qt's form: "Programs (*.exe);;All files (*)"), or nothing
    // when cancelled.
    virtual std::optional<std::string> choose_file(QWidget* parent, const std::string& title,
                                                   const std::string& filters) = 0;
};

// Qt's message boxes, input dialog and file dialogs.
std::unique_ptr<Dialogs> message_box_dialogs();

}  // namespace vopa
