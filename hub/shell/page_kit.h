// Building blocks every page uses: the page header, the action button and the strip button.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "hub/foundation/palette.h"

namespace vopa {

// A header at the top of `page` (title, optional subtitle); answers the container so a page can put
// counts, search boxes or buttons beside the title.
QWidget* page_header(QWidget* page, const Palette& palette, const std::string& title,
                     const std::string& subtitle = {});

// A flat button placed left of the next one in `parent`'s horizontal layout (created when missing).
QPushButton* action_button(QWidget* parent, const Palette& palette, const std::string& text,
                           std::function<void()> command, bool primary = false, bool danger = false);

// The search field of the list pages: the search glyph and a frameless line edit `width_chars` average
// characters wide in an outlined box; `changed` gets every edit. The field is `search.field`.
struct SearchBox {
    QFrame* box;
    QLineEdit* field;
};
SearchBox search_box(QWidget* parent, const Palette& palette, int width_chars, const std::string& text,
                     std::function<void(const std::string&)> changed);

// A flat bold button of the strips on the page "mobile", in the given colours; the caller places it.
QPushButton* strip_button(QWidget* parent, const std::string& text, std::string_view background,
                          std::string_view colour, std::function<void()> command);

}  // namespace vopa
