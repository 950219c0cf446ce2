// The settings page.
#include "hub/settings_page/settings_page.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QColorDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "common/log.h"
#include "hub/extensions/composition.h"
#include "hub/foundation/base_settings.h"
#include "hub/foundation/constants.h"
#include "hub/foundation/shell_targets.h"
#include "hub/i18n/translator.h"
#include "hub/settings_page/settings_module.h"
#include "hub/settings_page/settings_texts.h"
#include "hub/shell/dialog_kit.h"
#include "hub/shell/game_hub.h"
#include "hub/shell/scroll_frame.h"
#include "hub/shell/shell_rules.h"
#include "hub/shell/style.h"
#include "hub/shell/title_bar.h"
#include "hub/shell/widget_styles.h"
#include "hub/theme/live_theme.h"
#include "hub/theme/theme_values.h"
#include "hub/web/web_settings.h"

namespace vopa {

namespace {

namespace texts = settings_page::texts;

// The radius box: typing any number is allowed (the save clamps it), so "40" is not cut to "4".
class RadiusBox : public QSpinBox {
  public:
    using QSpinBox::QSpinBox;

  protected:
    // Accepting every input lets the user type a value outside the range while editing;
    // valueFromText settles it afterwards.
    QValidator::State validate(QString& /*input*/, int& /*position*/) const override {
        return QValidator::Acceptable;
    }
    // Uses the same rule as the save: "abc" keeps the current value(), "-5" gives 0, and a number
    // above the range is clamped to MAX_CORNER_RADIUS.
    int valueFromText(const QString& text) const override {
        return settings_page::corner_radius_from_text(text.toStdString(), value());
    }
    // Leaves the text as typed when editing finishes.
    void fixup(QString& /*input*/) const override {}
};

// One page of building blocks in the hub's colours.
class Builder {
  public:
    // The Builder keeps references to the hub and its palette, so it is only used while the page
    // is being built and must not outlive the hub.
    Builder(GameHub& hub) : hub_(hub), palette_(hub.palette()) {}

    QString text(const UiText& text) const { return i18n::translated_q(text); }

    // Labels get a transparent background so they show the card's colour behind them.
    QLabel* label(QWidget* parent, const UiText& caption, double points, bool bold, Colour colour) const {
        auto* label = new QLabel(text(caption), parent);
        label->setFont(ui_font(points, bold));
        label->setStyleSheet(styles::text(palette_[colour], "transparent"));
        return label;
    }

    // Accent buttons are bold and use the accent colours; plain buttons use the second panel
    // colour with the text colour. The padding string goes into the style sheet as given.
    QPushButton* flat_button(QWidget* parent, const QString& caption, bool accent,
                             const char* padding) const {
        auto* button = new QPushButton(caption, parent);
        button->setFont(ui_font(9, accent));
        button->setCursor(Qt::PointingHandCursor);
        button->setStyleSheet(accent ? styles::flat_button(palette_[Colour::ACCENT], "white",
                                                           palette_[Colour::ACCENT_HOVER], "white", padding)
                                     : styles::flat_button(palette_[Colour::PANEL_2], palette_[Colour::TEXT],
                                                           palette_[Colour::ACCENT], "white", padding));
        return button;
    }

    // An outlined card with its title and description; answers the card's column.
    QVBoxLayout* card(QFrame* frame, const UiText& title, const UiText& description) const {
        // Margins and spacing are fixed here, so every card's title and description line up the
        // same way; callers append their fields to the returned column.
        theme::make_outlined_card(frame, palette_);
        auto* column = new QVBoxLayout(frame);
        column->setContentsMargins(15, 13, 15, 8);
        column->setSpacing(0);
        column->addWidget(label(frame, title, 12, true, Colour::TEXT));
        column->addSpacing(2);
        QLabel* about = text_label(frame, text(description), ui_font(8), palette_[Colour::MUTED], 700);
        column->addWidget(about);
        column->addSpacing(8);
        return column;
    }

    // Adds 7 pixels above the caption and 3 below it, so a field sits closer to its own caption
    // than to the field above.
    QLabel* field_label(QWidget* parent, QVBoxLayout* column, const UiText& text) const {
        column->addSpacing(7);
        QLabel* caption = label(parent, text, 9, true, Colour::TEXT);
        column->addWidget(caption);
        column->addSpacing(3);
        return caption;
    }

    // A text field with its paste button and, when `link` is given, a button opening that page.
    QLineEdit* text_field(QWidget* parent, QVBoxLayout* column, const UiText& caption,
                          const std::string& value, bool secret, const UiText& link_caption = {},
                          std::string_view link = {}) const {
        // Returns only the line edit; the caller stores it in the form so that edits() can read
        // its text at save time.
        field_label(parent, column, caption);
        auto* row = new QHBoxLayout;
        row->setSpacing(5);
        auto* field = new QLineEdit(parent);
        field->setFont(ui_font(10));
        field->setFrame(false);
        field->setStyleSheet(styles::line_edit(palette_[Colour::TEXT], palette_[Colour::PANEL_2], "6px 6px") +
                             QStringLiteral("QLineEdit{lineedit-password-character:8226;}"));
        // A secret field still holds the full stored value; only its display is masked.
        if (secret) field->setEchoMode(QLineEdit::Password);
        field->setText(qstr(value));
        row->addWidget(field, 1);
        QPushButton* paste = flat_button(parent, text(texts::PASTE), false, "6px 8px");
        // The field is the connection's context, so the connection ends when the field is
        // destroyed. The clipboard text is trimmed; an empty clipboard only sets a status message
        // and leaves the field as it was, otherwise the whole text is replaced and the cursor
        // moves to its end.
        QObject::connect(paste, &QPushButton::clicked, field, [hub = &hub_, field] {
            const QString clip = QApplication::clipboard()->text().trimmed();
            if (clip.isEmpty()) {
                hub->status_var().set(translated(texts::CLIPBOARD_EMPTY));
                return;
            }
            field->setText(clip);
            field->setCursorPosition(static_cast<int>(clip.size()));
        });
        row->addWidget(paste);
        // A link button is added only when a link is given; the default empty link leaves just the
        // field and its paste button.
        if (!link.empty()) row->addWidget(link_button(parent, link_caption, link));
        column->addLayout(row);
        return field;
    }

    QPushButton* link_button(QWidget* parent, const UiText& caption, std::string_view link) const {
        QPushButton* button = flat_button(parent, text(caption), true, "6px 9px");
        // The lambda holds its own std::string copy of the link, so it does not depend on the
        // storage the view points to.
        QObject::connect(button, &QPushButton::clicked, button, [hub = &hub_, url = std::string(link)] {
            open_web_url(*hub->services().platform.shell, url);
        });
        return button;
    }

    QCheckBox* check(QWidget* parent, QVBoxLayout* column, const QString& caption, bool checked) const {
        // Qt reads a single '&' in a caption as a shortcut marker; doubling it makes a caption
        // such as "A & B" show its ampersand.
        auto* box = new QCheckBox(QString(caption).replace(QLatin1Char('&'), QStringLiteral("&&")), parent);
        box->setFont(ui_font(9));
        box->setStyleSheet(check_style());
        box->setChecked(checked);
        column->addSpacing(4);
        column->addWidget(box);
        return box;
    }

    // Shared by the check boxes and the language radio buttons so that both kinds of choice look
    // alike.
    QString check_style() const { return styles::choice_box(palette_); }

    GameHub& hub() const { return hub_; }
    const Palette& palette() const { return palette_; }

  private:
    GameHub& hub_;
    const Palette& palette_;
};

// White text on the colour, dark text on light colours so the value stays readable.
QString colour_button_style(const QString& colour) {
    // The weights are the standard relative-luminance weights: "#ffffff" gives 1.0, above 0.6, so
    // its text is dark; "#000000" gives 0, so its text is white.
    const QColor value(colour);
    const double luminance = 0.2126 * value.redF() + 0.7152 * value.greenF() + 0.0722 * value.blueF();
    return QString("QPushButton{background:%1;color:%2;border:none;padding:5px 6px;}")
        .arg(colour, luminance > 0.6 ? QStringLiteral("#111111") : QStringLiteral("white"));
}

void build_profile_card(const Builder& b, QFrame* frame, SettingsPageForm& form) {
    // The fields start from the live settings, and their widgets are stored in the form so that
    // the save reads them back later.
    LiveSettings& settings = b.hub().settings();
    QVBoxLayout* column = b.card(frame, texts::PROFILE_TITLE, texts::PROFILE_ABOUT);
    form.set_name = b.text_field(frame, column, texts::DISPLAY_NAME, settings.get(DISPLAY_NAME), false);
    b.field_label(frame, column, texts::LANGUAGE);
    auto* languages = new QHBoxLayout;
    languages->setSpacing(15);
    form.set_lang = new QButtonGroup(frame);
    // Each language by its own name, as the first-run wizard offers them.
    const std::string stored = i18n::language_code(settings.get(LANGUAGE));
    for (const LanguageChoice& choice : LANGUAGE_CHOICES) {
        auto* radio = new QRadioButton(qstr(choice.name), frame);
        radio->setObjectName(qstr("language_" + std::string(choice.code)));
        radio->setFont(ui_font(9));
        radio->setStyleSheet(b.check_style());
        // edits() reads this property back from the checked button, so it has to hold the code,
        // not the shown name.
        radio->setProperty("language", qstr(choice.code));
        radio->setChecked(stored == choice.code);
        form.set_lang->addButton(radio);
        languages->addWidget(radio);
    }
    languages->addStretch(1);
    column->addLayout(languages);
    form.set_scan = b.check(frame, column, b.text(texts::SCAN_PERMISSION), settings.get(SCAN_PERMISSION));
    form.set_artwork = b.check(frame, column, b.text(texts::ARTWORK), settings.get(ARTWORK_ENABLED));
    form.set_online = b.check(frame, column, b.text(texts::ONLINE), settings.get(ONLINE_ENABLED));
    column->addSpacing(8);
    column->addStretch(1);
}

// The relay is shown but cannot be edited, and only the join link goes into the form; the whole
// section starts hidden behind a toggle button.
void build_connections_card(const Builder& b, QFrame* frame, SettingsPageForm& form) {
    const Palette& palette = b.palette();
    QVBoxLayout* column = b.card(frame, texts::CONNECTIONS_TITLE, texts::CONNECTIONS_ABOUT);
    auto* toggle = new QPushButton(b.text(texts::SHOW_CONNECTIONS), frame);
    toggle->setObjectName("connections_toggle");
    toggle->setFont(ui_font(9));
    toggle->setCursor(Qt::PointingHandCursor);
    toggle->setStyleSheet(styles::flat_button(palette[Colour::PANEL_2], palette[Colour::TEXT],
                                              palette[Colour::ACCENT], "white", "6px 10px"));
    column->addWidget(toggle, 0, Qt::AlignLeft);

    auto* section = new QWidget(frame);
    section->setObjectName("connections_section");
    auto* inner = new QVBoxLayout(section);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(0);
    b.field_label(section, inner, texts::RELAY_SERVER);
    // A read-only label, not a form field: the save takes the relay from the stored settings, not
    // from this page.
    auto* relay = new QLabel(qstr(settings_page::relay_in_use(b.hub().settings().value(RELAY_URL))), section);
    relay->setObjectName("relay_in_use");
    relay->setFont(mono_font(9, true));
    // Selectable so that the address can be copied.
    relay->setTextInteractionFlags(Qt::TextSelectableByMouse);
    relay->setStyleSheet(styles::text(palette[Colour::GREEN], palette[Colour::PANEL_2]) +
                         QStringLiteral("padding:7px 9px;"));
    inner->addWidget(relay);
    b.field_label(section, inner, texts::JOIN_LINK);
    auto* row = new QHBoxLayout;
    row->setSpacing(5);
    // Unlike text_field, the join link has no paste button; its row holds only the field and a
    // help link.
    form.set_join = new QLineEdit(section);
    form.set_join->setFont(ui_font(10));
    form.set_join->setFrame(false);
    form.set_join->setStyleSheet(
        styles::line_edit(palette[Colour::TEXT], palette[Colour::PANEL_2], "6px 6px"));
    form.set_join->setText(qstr(b.hub().settings().get(JOIN_URI)));
    row->addWidget(form.set_join, 1);
    row->addWidget(b.link_button(section, texts::HELP, settings_page::JOIN_LINK_HELP_PAGE));
    inner->addLayout(row);
    inner->addSpacing(5);
    QLabel* hint = b.label(section, texts::JOIN_EXAMPLES, 8, false, Colour::MUTED);
    inner->addWidget(hint);
    inner->addSpacing(14);
    // Hidden when the page is built; the toggle below shows it again.
    section->hide();
    column->addWidget(section);
    column->addStretch(1);

    QObject::connect(toggle, &QPushButton::clicked, toggle, [toggle, section, hub = &b.hub()] {
        // The new state is derived from the section itself, so each click flips the visibility and
        // the caption together.
        const bool show = section->isHidden();
        section->setVisible(show);
        toggle->setText(i18n::translated_q(show ? texts::HIDE_CONNECTIONS : texts::SHOW_CONNECTIONS));
    });
}

// The keys are masked as secrets while the Steam ID is not; each field has a button that opens the
// page where that value can be found.
void build_api_card(const Builder& b, QFrame* frame, SettingsPageForm& form) {
    LiveSettings& settings = b.hub().settings();
    QVBoxLayout* column = b.card(frame, texts::API_TITLE, texts::API_ABOUT);
    auto* columns = new QHBoxLayout;
    columns->setSpacing(14);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    left->setSpacing(0);
    right->setSpacing(0);
    form.set_steam_key = b.text_field(frame, left, texts::STEAM_KEY, settings.get(STEAM_API_KEY), true,
                                      texts::GET_KEY, settings_page::STEAM_KEY_PAGE);
    form.set_steam_id = b.text_field(frame, left, texts::STEAM_ID, settings.get(STEAM_ID64), false,
                                     texts::FIND_ID, settings_page::STEAM_ID_PAGE);
    form.set_sgdb_key = b.text_field(frame, right, texts::SGDB_KEY, settings.get(STEAMGRIDDB_API_KEY), true,
                                     texts::GET_KEY, settings_page::STEAMGRIDDB_KEY_PAGE);
    form.set_tmdb_key = b.text_field(frame, right, texts::TMDB_KEY, settings.get(TMDB_API_KEY), true,
                                     texts::GET_KEY, settings_page::TMDB_KEY_PAGE);
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    column->addLayout(columns);
    column->addSpacing(12);
}

// theme_vars is what the save reads, so it is always updated. The button exists only for the
// colours in the grid; for the others the pointer is null and only the value changes.
void set_colour(SettingsPageForm& form, std::size_t index, const QString& colour) {
    form.theme_vars[index] = colour;
    if (QPushButton* button = form.colour_buttons[index]) {
        button->setText(colour);
        button->setStyleSheet(colour_button_style(colour));
    }
}

// The colours the grid offers, in its order; the others keep their values.
constexpr std::array<std::pair<Colour, UiText>, 8> COLOUR_GRID = {{
    {Colour::BG, texts::COLOUR_BG},
    {Colour::SIDEBAR, texts::COLOUR_SIDEBAR},
    {Colour::PANEL, texts::COLOUR_PANEL},
    {Colour::PANEL_2, texts::COLOUR_PANEL_2},
    {Colour::TEXT, texts::COLOUR_TEXT},
    {Colour::MUTED, texts::COLOUR_MUTED},
    {Colour::ACCENT, texts::COLOUR_ACCENT},
    {Colour::ACCENT_HOVER, texts::COLOUR_ACCENT_HOVER},
}};

// The colours the hub draws with now (a stored value the palette refused shows as its default).
theme::ThemeValues load_theme_colours(GameHub& hub, SettingsPageForm& form) {
    // Every palette entry is copied into theme_vars, not just the eight in the grid, so the
    // colours the grid leaves out reach the save unchanged. The values are returned for the radius
    // box.
    const theme::ThemeValues values = theme::values_of(hub.palette());
    for (std::size_t i = 0; i < values.colours.size(); ++i)
        form.theme_vars[i] = qstr(values.colours[i]);
    return values;
}

void create_accent_presets(const Builder& b, QFrame* frame, SettingsPageForm& form, QVBoxLayout* column) {
    auto* presets = new QHBoxLayout;
    presets->setSpacing(5);
    presets->addWidget(b.label(frame, texts::ACCENT_PRESET, 8, true, Colour::MUTED));
    for (const settings_page::AccentPreset& preset : settings_page::ACCENT_PRESETS) {
        QPushButton* button = b.flat_button(frame, b.text(preset.name), false, "4px 8px");
        button->setObjectName(qstr("preset_" + std::string(preset.accent)));
        // The form is captured by reference, so it must outlive the buttons; the preset is copied
        // by value. Each click sets both accent colours through set_colour, which also repaints
        // their grid buttons.
        QObject::connect(button, &QPushButton::clicked, button, [&form, preset] {
            set_colour(form, static_cast<std::size_t>(Colour::ACCENT), qstr(preset.accent));
            set_colour(form, static_cast<std::size_t>(Colour::ACCENT_HOVER), qstr(preset.accent_hover));
        });
        presets->addWidget(button);
    }
    presets->addStretch(1);
    column->addLayout(presets);
    column->addSpacing(10);
}

void create_colour_grid(const Builder& b, QFrame* frame, SettingsPageForm& form, QVBoxLayout* column) {
    GameHub& hub = b.hub();
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(4);
    // Cells fill four per row: cell 5 goes to row 5/4 = 1, column 5%4 = 1.
    for (std::size_t cell = 0; cell < COLOUR_GRID.size(); ++cell) {
        const auto [colour, caption] = COLOUR_GRID[cell];
        // The enum's value is the index into theme_vars, colour_buttons and PALETTE_TABLE.
        const auto index = static_cast<std::size_t>(colour);
        auto* box = new QVBoxLayout;
        box->setSpacing(2);
        box->addWidget(b.label(frame, caption, 8, true, Colour::TEXT));
        auto* button = new QPushButton(form.theme_vars[index], frame);
        button->setObjectName(qstr("colour_" + std::string(PALETTE_TABLE[index].theme_key)));
        button->setFont(mono_font(9));
        button->setCursor(Qt::PointingHandCursor);
        // Wide enough for sixteen average characters, so a colour name fits without resizing the
        // button.
        button->setFixedWidth(QFontMetrics(button->font()).averageCharWidth() * 16);
        button->setStyleSheet(colour_button_style(form.theme_vars[index]));
        form.colour_buttons[index] = button;
        // The dialog opens on the current colour; cancelling returns an invalid colour and nothing
        // changes, otherwise the colour's name is stored and shown.
        QObject::connect(button, &QPushButton::clicked, button, [&form, index, frame, hub = &hub] {
            const QColor chosen = QColorDialog::getColor(QColor(form.theme_vars[index]), frame,
                                                         i18n::translated_q(texts::CHOOSE_COLOUR));
            if (chosen.isValid()) set_colour(form, index, chosen.name());
        });
        box->addWidget(button);
        grid->addLayout(box, static_cast<int>(cell / 4), static_cast<int>(cell % 4));
    }
    // A stretching fifth column keeps the four colour columns at their natural width on the left.
    grid->setColumnStretch(4, 1);
    column->addLayout(grid);
    column->addSpacing(10);
}

void create_corner_radius(const Builder& b, QFrame* frame, SettingsPageForm& form, QVBoxLayout* column,
                          const theme::ThemeValues& values) {
    auto* radius = new QHBoxLayout;
    radius->setSpacing(8);
    radius->addWidget(b.label(frame, texts::CORNER_RADIUS, 9, true, Colour::TEXT));
    auto* box = new RadiusBox(frame);
    box->setObjectName("corner_radius");
    // The range clamps the value the box keeps, while RadiusBox lets any text be typed in between.
    box->setRange(0, MAX_CORNER_RADIUS);
    box->setSingleStep(1);
    // Starts from the radius the hub draws with now, not from the raw stored text.
    box->setValue(values.corner_radius);
    box->setFont(ui_font(9));
    box->setFixedWidth(QFontMetrics(box->font()).averageCharWidth() * 7);
    form.set_border_px = box;
    radius->addWidget(box);
    radius->addWidget(b.label(frame, texts::CORNER_RADIUS_HINT, 8, false, Colour::MUTED));
    radius->addStretch(1);
    column->addLayout(radius);
    column->addSpacing(14);
}

// In this build the save button is placed only in the design card, so the page has it only when
// that section is built.
void create_save_row(const Builder& b, QFrame* frame, QVBoxLayout* column,
                     const std::function<void()>& save) {
    auto* save_row = new QHBoxLayout;
    save_row->addStretch(1);
    auto* save_button = new QPushButton(b.text(texts::SAVE), frame);
    save_button->setObjectName("save_settings");
    save_button->setFont(ui_font(9, true));
    save_button->setCursor(Qt::PointingHandCursor);
    save_button->setStyleSheet(styles::flat_button(b.palette()[Colour::ACCENT], "white",
                                                   b.palette()[Colour::ACCENT_HOVER], "white", "8px 14px"));
    // The save function is called directly on click; the button is the connection's context.
    QObject::connect(save_button, &QPushButton::clicked, save_button, save);
    save_row->addWidget(save_button);
    column->addLayout(save_row);
}

void build_design_section(const Builder& b, QFrame* frame, SettingsPageForm& form,
                          const std::function<void()>& save) {
    GameHub& hub = b.hub();
    theme::make_outlined_card(frame, b.palette());
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(14, 13, 14, 14);
    column->setSpacing(0);
    column->addWidget(b.label(frame, texts::DESIGN_TITLE, 12, true, Colour::TEXT));
    column->addSpacing(8);

    // Colours are loaded before the grid is built because the grid's buttons take their first text
    // and style from theme_vars.
    const theme::ThemeValues values = load_theme_colours(hub, form);
    create_accent_presets(b, frame, form, column);
    create_colour_grid(b, frame, form, column);
    create_corner_radius(b, frame, form, column, values);
    create_save_row(b, frame, column, save);
    // Set only after every step succeeded: if one throws, the flag stays false, edits() leaves
    // theme_colours empty, and the save keeps the stored colours.
    form.has_design_section = true;
}

// Both check boxes start from the stored portal settings.
void build_portal_section(const Builder& b, QFrame* frame, SettingsPageForm& form) {
    LiveSettings& settings = b.hub().settings();
    theme::make_outlined_card(frame, b.palette());
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(14, 13, 14, 12);
    column->setSpacing(0);
    auto* title = new QLabel(b.text(texts::PORTAL_TITLE), frame);
    title->setFont(ui_font(12, true));
    title->setStyleSheet(styles::text(b.palette()[Colour::TEXT], "transparent"));
    column->addWidget(title);
    form.set_cg_ads =
        b.check(frame, column, b.text(texts::PORTAL_ADBLOCK), settings.get(web::CRAZYGAMES_ADBLOCK));
    form.set_cg_lock =
        b.check(frame, column, b.text(texts::PORTAL_LOCK), settings.get(web::CRAZYGAMES_LOCK_EXTERNAL));
}

// Adds a section built by `build`; a failure leaves the page without it.
template <class Build>
void add_section(QVBoxLayout* column, QWidget* parent, const QMargins& margins, const char* name,
                 Build build) {
    // The frame is created before the build so that the builder can fill it; on an exception it is
    // deleted together with everything built into it, and no layout is added for it.
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    try {
        build(frame);
    } catch (...) {
        log::error("settings", std::string(name) + " not built: " + log::current_exception_text());
        delete frame;
        return;
    }
    // The margins are applied by a holder layout so the frame itself keeps the card's own layout.
    auto* holder = new QVBoxLayout;
    holder->setContentsMargins(margins);
    holder->addWidget(frame);
    column->addLayout(holder);
}

}  // namespace

// Each missing widget gives a fixed value: empty text, false for the profile checks, true for the
// portal checks, and the stored language when no radio button is checked.
settings_page::SettingsEdits SettingsPageForm::edits(const std::string& stored_language) const {
    settings_page::SettingsEdits edits;
    auto text = [](const QPointer<QLineEdit>& field) {
        return field ? field->text().toStdString() : std::string();
    };
    edits.display_name = text(set_name);
    edits.language = stored_language;
    if (set_lang && set_lang->checkedButton() != nullptr)
        edits.language = set_lang->checkedButton()->property("language").toString().toStdString();
    edits.scan_permission = set_scan && set_scan->isChecked();
    edits.artwork_enabled = set_artwork && set_artwork->isChecked();
    edits.online_enabled = set_online && set_online->isChecked();
    edits.join_uri = text(set_join);
    edits.steam_api_key = text(set_steam_key);
    edits.steam_id64 = text(set_steam_id);
    edits.steamgriddb_api_key = text(set_sgdb_key);
    edits.tmdb_api_key = text(set_tmdb_key);
    // Colours are passed on only when the design section was built; otherwise theme_colours stays
    // empty and apply_edits keeps the stored theme.
    if (has_design_section) {
        std::array<std::string, PALETTE_TABLE.size()> colours;
        for (std::size_t i = 0; i < colours.size(); ++i)
            colours[i] = theme_vars[i].toStdString();
        edits.theme_colours = colours;
    }
    // A missing radius box gives empty text, which corner_radius_from_text turns into the stored
    // radius.
    edits.corner_radius_text = set_border_px ? set_border_px->text().toStdString() : std::string();
    // A missing check box counts as checked, matching the true defaults of these two fields.
    edits.crazygames_adblock = !set_cg_ads || set_cg_ads->isChecked();
    edits.crazygames_lock_external = !set_cg_lock || set_cg_lock->isChecked();
    return edits;
}

namespace settings_page {

void SettingsPage::build(GameHub& hub) {
    // The form is reset first so that no widget pointer from an earlier build remains; base_build
    // is handed to the composition hook as the step to run with the hub and form_.
    form_ = SettingsPageForm{};
    composition_.build_settings_page.run([this](GameHub& h, SettingsPageForm& f) { base_build(h, f); }, hub,
                                         form_);
}

void SettingsPage::base_build(GameHub& hub, SettingsPageForm& form) {
    QWidget* page = hub.page();
    hub.page_header(hub.text(texts::TITLE), hub.text(texts::SUBTITLE));
    auto* frame = new ScrollFrame(page, &hub.ui_busy(), hub.palette()[Colour::BG]);
    frame->setObjectName("settings_scroll");
    auto* holder = new QVBoxLayout;
    holder->setContentsMargins(18, 0, 18, 10);
    holder->addWidget(frame);
    // The new block takes the remaining height (stretch 1) below the page header.
    qobject_cast<QVBoxLayout*>(page->layout())->addLayout(holder, 1);
    auto* column = new QVBoxLayout(frame->inner());
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    form.column = column;

    // The Builder is local; the section lambdas below use it by reference only while add_section
    // runs them.
    const Builder b(hub);
    auto* grid = new QGridLayout;
    grid->setContentsMargins(8, 6, 8, 6);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(14);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    // The three cards are built directly, so an exception there is not caught here; only the
    // design and portal sections go through add_section's guard.
    auto* profile = new QFrame(frame->inner());
    profile->setObjectName("settings_profile");
    build_profile_card(b, profile, form);
    auto* connections = new QFrame(frame->inner());
    connections->setObjectName("settings_connections");
    build_connections_card(b, connections, form);
    auto* apis = new QFrame(frame->inner());
    apis->setObjectName("settings_apis");
    build_api_card(b, apis, form);
    grid->addWidget(profile, 0, 0, Qt::AlignTop);
    grid->addWidget(connections, 0, 1, Qt::AlignTop);
    grid->addWidget(apis, 1, 0, 1, 2);
    column->addLayout(grid);

    add_section(column, frame->inner(), QMargins(8, 10, 8, 18), "settings_design", [&](QFrame* section) {
        // The save lambda keeps this and a reference to the hub, so a click after the build still
        // saves through the composition hook.
        build_design_section(b, section, form, [this, &hub] { save(hub); });
    });
    add_section(column, frame->inner(), QMargins(8, 8, 8, 12), "settings_portal",
                [&](QFrame* section) { build_portal_section(b, section, form); });
    column->addStretch(1);
}

void SettingsPage::save(GameHub& hub) {
    // base_save is passed to the composition hook as the default step, with the hub and the
    // current form.
    composition_.save_settings_ui.run([this](GameHub& h, SettingsPageForm& f) { base_save(h, f); }, hub,
                                      form_);
}

void SettingsPage::base_save(GameHub& hub, SettingsPageForm& form) {
    // The language and the page are both read before the update, so the language comparison and
    // the return to this page use the state before the save.
    const std::string language_before = i18n::language_code(hub.settings().get(LANGUAGE));
    const PageKey page = hub.current_page();
    // The raw stored language is the fallback when no radio button is checked.
    const SettingsEdits edits = form.edits(hub.settings().get(LANGUAGE));

    // One change of the live map, saved once: a scan or a worker saving at the same time keeps its
    // own changes and these.
    hub.settings().update([&edits](Json& settings) { apply_edits(settings, edits); });
    // The name is read back from the settings, so the title bar shows the stored form, e.g.
    // DEFAULT_DISPLAY_NAME when the field was blank.
    const std::string name = hub.settings().get(DISPLAY_NAME);
    if (hub.titlebar() != nullptr) hub.titlebar()->user_label()->setText(qstr(name));
    hub.status_var().set(translated(texts::SAVED));

    // The palette is built from a snapshot taken after the update, so it uses the clamped radius
    // and the colours as stored.
    hub.apply_palette(theme::palette_for(theme::theme_values(hub.settings().snapshot())));
    hub.status_var().set(translated(texts::DESIGN_SAVED));

    const std::string language = hub.settings().get(LANGUAGE);
    // The new language is made active before any rebuild, so rebuilt texts use it.
    i18n::set_active_language(language);
    // The page (and its button that runs this save) is replaced once the save has returned.
    if (i18n::language_code(language) != language_before) {
        // The hub is captured by reference and the page key by value, so the rebuilt shell returns
        // to the page the save started from.
        hub.schedule(0, [&hub, page] {
            hub.rebuild_shell(page);
            hub.status_var().set(translated(texts::SAVED));
        });
    } else {
        // With the same language, the current page is shown again so that it is built with the new
        // palette.
        theme::scrub_outlines(&hub);
        hub.show_page(page);
    }
}

std::shared_ptr<SettingsPage> install_settings_page(Composition& composition) {
    // The builder lambda holds the shared pointer, so the page lives as long as the composition
    // keeps the builder; the pointer is also returned to the caller.
    auto page = std::make_shared<SettingsPage>(composition);
    composition.add_page_builder(settings_page::SETTINGS_PAGE, [page](GameHub& hub) { page->build(hub); });
    return page;
}

}  // namespace settings_page
}  // namespace vopa
