// Building blocks every page uses: the page header, the action button, the search box, and the strip
// cards and buttons of the page "mobile".
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <QBoxLayout>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "hub/foundation/palette.h"

namespace vopa {

// Takes every item out of `layout`; its widgets are hidden at once and deleted once the event loop
// runs (a click handler inside one of them may still be on the stack).
void clear_layout(QLayout* layout);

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

// A strip or list card of the page "mobile": an outlined panel-coloured card laid out as a row or a
// column with the strips' margins and `spacing`; the caller fills `layout`. The card's style rules
// select it by its object name, so a name is given here and never set later.
struct StripCard {
    QFrame* frame;
    QBoxLayout* layout;
};
StripCard strip_card(QWidget* parent, const Palette& palette, Qt::Orientation direction, int spacing,
                     const QString& name = {});

// A flat bold button of the strips on the page "mobile", in the given colours; the caller places it.
QPushButton* strip_button(QWidget* parent, const std::string& text, std::string_view background,
                          std::string_view colour, std::function<void()> command);

}  // namespace vopa
