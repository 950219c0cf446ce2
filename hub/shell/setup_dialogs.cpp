// The first-run dialogs: the setup wizard and the progress dialog of the first scan.
#include "hub/shell/setup_dialogs.h"

#include <algorithm>
#include <thread>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include "hub/foundation/constants.h"
#include "hub/foundation/paths.h"
#include "hub/shell/shell_rules.h"
#include "hub/shell/style.h"
#include "hub/shell/title_bar.h"

namespace vopa {

namespace {

QLabel* text_label(QWidget* parent, const QString& text, const QFont& font, std::string_view colour,
                   int wrap = 0) {
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    label->setStyleSheet(QString("color:%1;background:transparent;").arg(qstr(colour)));
    if (wrap > 0) {
        label->setWordWrap(true);
        label->setMaximumWidth(wrap);
    }
    return label;
}

// Frameless and fixed-size; raised and focused 80 ms after it opens. (Qt re-creates a window whose
// flags change, which would end a running exec(), so the dialog does not toggle "stay on top".)
void prepare_dialog(QDialog* dialog, const Palette& palette, int width, int height) {
    dialog->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    dialog->setModal(true);
    paint_background(dialog, palette[Colour::BG]);
    center_window(dialog, width, height);
    dialog->setFixedSize(width, height);
    QPointer<QDialog> self(dialog);
    QTimer::singleShot(80, dialog, [self] {
        if (!self || !self->isVisible()) return;
        self->raise();
        self->activateWindow();
    });
}

// The dialogs' common frame: title bar on top, a BG body with a heading and its description below.
// Answers the body's column for the dialog's own content.
QVBoxLayout* dialog_body(QDialog* dialog, const Palette& palette, const QString& title,
                         const QMargins& margins, const QString& heading, double heading_points,
                         const QString& description, int description_wrap) {
    auto* root = new QVBoxLayout(dialog);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addWidget(new SetupTitleBar(dialog, title, palette));
    auto* body = new QWidget(dialog);
    paint_background(body, palette[Colour::BG]);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(margins);
    column->setSpacing(0);
    column->addWidget(text_label(body, heading, ui_font(heading_points, true), palette[Colour::TEXT]));
    column->addSpacing(5);
    column->addWidget(text_label(body, description, ui_font(10), palette[Colour::MUTED], description_wrap));
    root->addWidget(body, 1);
    return column;
}

// The scan dialog's progress strip: PANEL_2 background, the filled part in ACCENT.
class ProgressStrip : public QWidget {
  public:
    ProgressStrip(QWidget* parent, const Palette& palette)
        : QWidget(parent),
          background_(qcolor(palette[Colour::PANEL_2])),
          fill_(qcolor(palette[Colour::ACCENT])) {
        setFixedHeight(16);
    }
    void set_percent(int percent) {
        percent_ = percent;
        update();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), background_);
        painter.fillRect(QRect(0, 0, width() * percent_ / 100, height()), fill_);
    }

  private:
    QColor background_;
    QColor fill_;
    int percent_ = 0;
};

}  // namespace

void center_window(QWidget* window, int width, int height) {
    QScreen* screen = window->screen() != nullptr ? window->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen != nullptr ? screen->geometry() : QRect(0, 0, width, height);
    const int x = std::max(0, (area.width() - width) / 2);
    const int y = std::max(0, (area.height() - height) / 2);
    window->setGeometry(area.x() + x, area.y() + y, width, height);
}

void apply_app_icon(QWidget* window, const std::filesystem::path& program_folder) {
    QIcon icon;
    // Qt's readers stop at the PNG's end chunk, so the unit segments after it do not disturb them.
    for (const char* name : {"app_icon.ico", "app_icon.png"}) {
        const QString file = qstr(path_to_utf8(program_folder / name));
        if (!QFile::exists(file)) continue;
        QIcon candidate(file);
        if (candidate.isNull() || candidate.availableSizes().isEmpty()) continue;
        for (const QSize& size : candidate.availableSizes())
            icon.addPixmap(candidate.pixmap(size));
    }
    if (icon.isNull()) return;
    window->setWindowIcon(icon);
    QApplication::setWindowIcon(icon);
}

SetupTitleBar::SetupTitleBar(QDialog* dialog, const QString& title, const Palette& palette)
    : QWidget(dialog), dialog_(dialog) {
    setFixedHeight(38);
    paint_background(this, CHROME_DARK);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 0, 0, 0);
    layout->setSpacing(0);
    auto* label = text_label(this, title, ui_font(9, true), palette[Colour::TEXT]);
    layout->addWidget(label);
    layout->addStretch(1);
    auto* minimize = make_window_button(this, QStringLiteral("—"), false, 38);
    auto* maximize = make_window_button(this, QStringLiteral("□"), false, 38);
    auto* close = make_window_button(this, QStringLiteral("✕"), true, 38);
    for (QPushButton* button : {minimize, maximize, close})
        layout->addWidget(button);
    connect(minimize, &QPushButton::clicked, this, [this] { dialog_->showMinimized(); });
    connect(maximize, &QPushButton::clicked, this, [] { QApplication::beep(); });  // dialogs never maximise
    connect(close, &QPushButton::clicked, this, [this] { dialog_->reject(); });
    installEventFilter(this);
    label->installEventFilter(this);
}

bool SetupTitleBar::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) return false;
        dragging_ = true;
        offset_ = mouse->globalPosition().toPoint() - dialog_->frameGeometry().topLeft();
        return true;
    }
    if (event->type() == QEvent::MouseMove && dragging_) {
        dialog_->move(static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - offset_);
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) dragging_ = false;
    return false;
}

SetupWizard::SetupWizard(QWidget* master, const Json& settings, const std::string& user_name,
                         const std::string& locale_name, const Palette& palette,
                         const Hook<void(SetupWizard&)>& finish_hook)
    : QDialog(master), finish_hook_(finish_hook) {
    setWindowTitle(qstr(APP_NAME));
    prepare_dialog(this, palette, 720, 620);
    QVBoxLayout* column = dialog_body(
        this, palette, QStringLiteral("VOPA GAME HUB  •  Ersteinrichtung"), QMargins(36, 30, 36, 28),
        QStringLiteral("Willkommen im Vopa Game Hub"), 22,
        QStringLiteral("Richte deinen Hub einmal ein. Erst danach werden – nur mit deiner Erlaubnis – lokale "
                       "Launcher und Spiele gesucht."),
        630);
    QWidget* content = column->parentWidget();
    column->addSpacing(22);

    auto* card = new QWidget(content);
    card->setObjectName("wizard_card");
    paint_background(card, palette[Colour::PANEL]);
    auto* form = new QVBoxLayout(card);
    form->setContentsMargins(20, 18, 20, 18);
    form->setSpacing(6);
    form->addWidget(
        text_label(card, QStringLiteral("Anzeigename"), ui_font(10, true), palette[Colour::TEXT]));
    name_ = new QLineEdit(card);
    name_->setFont(ui_font(11));
    name_->setStyleSheet(QString("QLineEdit{background:%1;color:%2;border:none;padding:8px 6px;}")
                             .arg(qstr(palette[Colour::PANEL_2]), qstr(palette[Colour::TEXT])));
    const std::string stored_name = settings.value("display_name", Json("")).is_string()
                                        ? settings.value("display_name", std::string())
                                        : std::string();
    name_->setText(qstr(initial_display_name(stored_name, user_name)));
    form->addWidget(name_);
    form->addSpacing(18);

    form->addWidget(text_label(card, QStringLiteral("Sprache"), ui_font(10, true), palette[Colour::TEXT]));
    const std::string detected = detected_language(locale_name);
    const std::string stored_language = settings.value("language", Json("de")).is_string()
                                            ? settings.value("language", std::string("de"))
                                            : "";
    const std::string initial = initial_language(stored_language, detected);
    auto* languages = new QHBoxLayout;
    languages->setSpacing(16);
    language_ = new QButtonGroup(this);
    const QString radio_style = QString(
                                    "QRadioButton{color:%1;background:transparent;spacing:6px;}"
                                    "QRadioButton::indicator{width:12px;height:12px;border-radius:7px;"
                                    "background:%2;border:1px solid %3;}"
                                    "QRadioButton::indicator:checked{background:%4;}")
                                    .arg(qstr(palette[Colour::TEXT]), qstr(palette[Colour::PANEL_2]),
                                         qstr(palette[Colour::BORDER]), qstr(palette[Colour::ACCENT]));
    for (auto [label, value] : {std::pair{"Deutsch", "de"}, std::pair{"English", "en"}}) {
        auto* radio = new QRadioButton(QString::fromUtf8(label), card);
        radio->setFont(ui_font(10));
        radio->setStyleSheet(radio_style);
        radio->setProperty("language", QString::fromUtf8(value));
        radio->setChecked(initial == value);
        language_->addButton(radio);
        languages->addWidget(radio);
    }
    languages->addStretch(1);
    form->addLayout(languages);
    form->addWidget(
        text_label(card, QStringLiteral("Windows-Erkennung: ") + (detected == "de" ? "Deutsch" : "English"),
                   ui_font(8), palette[Colour::MUTED]));
    form->addSpacing(12);

    const QString check_style =
        QString(
            "QCheckBox{color:%1;background:transparent;spacing:6px;}"
            "QCheckBox::indicator{width:13px;height:13px;background:%2;border:1px solid %3;}"
            "QCheckBox::indicator:checked{background:%4;}")
            .arg(qstr(palette[Colour::TEXT]), qstr(palette[Colour::PANEL_2]), qstr(palette[Colour::BORDER]),
                 qstr(palette[Colour::ACCENT]));
    auto add_check = [&](const QString& text, const char* key, const QString& note) {
        auto* box = new QCheckBox(text, card);
        box->setFont(ui_font(10));
        box->setStyleSheet(check_style);
        box->setChecked(settings.value(key, Json(false)).is_boolean() && settings.value(key, false));
        form->addWidget(box);
        auto* note_label = text_label(card, note, ui_font(8), palette[Colour::MUTED]);
        note_label->setContentsMargins(22, 0, 0, 8);
        form->addWidget(note_label);
        return box;
    };
    scan_ = add_check(
        QStringLiteral("Ja, lokale Launcher- und Spieleordner automatisch erkennen"), "scan_permission",
        QStringLiteral("Gelesen werden nur lokale Installationsdaten. Keine Passwörter oder Login-Tokens."));
    online_ = add_check(QStringLiteral("Online-Funktionen aktivieren (Freunde, Präsenz und Chat)"),
                        "online_enabled",
                        QStringLiteral("Kann später jederzeit in den Einstellungen geändert werden."));
    form->addStretch(1);
    column->addWidget(card, 1);
    column->addSpacing(22);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* start = new QPushButton(button_text("Speichern & starten"), content);
    start->setFont(ui_font(10, true));
    start->setCursor(Qt::PointingHandCursor);
    start->setStyleSheet(QString("QPushButton{background:%1;color:white;border:none;padding:11px 20px;}"
                                 "QPushButton:pressed{background:%2;}")
                             .arg(qstr(palette[Colour::ACCENT]), qstr(palette[Colour::ACCENT_HOVER])));
    connect(start, &QPushButton::clicked, this, [this] { finish(); });
    buttons->addWidget(start);
    column->addLayout(buttons);
}

std::string SetupWizard::chosen_language() const {
    QAbstractButton* checked = language_->checkedButton();
    return checked != nullptr ? checked->property("language").toString().toStdString() : "de";
}

void SetupWizard::finish() {
    finish_hook_.run([this](SetupWizard&) { base_finish(); }, *this);
}

void SetupWizard::base_finish() {
    const std::string name = wizard_display_name(name_->text().toStdString());
    if (name.empty()) {
        QMessageBox::warning(this, qstr(APP_NAME), QStringLiteral("Bitte einen Anzeigenamen eingeben."));
        return;
    }
    result_ = wizard_result({name, chosen_language(), scan_->isChecked(), online_->isChecked()});
    accept();
}

void SetupWizard::cancel() {
    result_.reset();
    QDialog::reject();
}

StartupProgress::StartupProgress(QWidget* master, Json settings, ScanJob scan, DataFolder& folder,
                                 const Palette& palette)
    : QDialog(master), settings_(std::move(settings)), scan_(std::move(scan)), folder_(folder) {
    setWindowTitle(qstr(APP_NAME));
    prepare_dialog(this, palette, 680, 330);
    QVBoxLayout* column = dialog_body(
        this, palette, QStringLiteral("VOPA GAME HUB  •  Start wird vorbereitet"), QMargins(34, 34, 34, 16),
        QStringLiteral("Deine Spiele werden vorbereitet"), 20,
        QStringLiteral("Der Hub erkennt jetzt die erlaubten Launcher und installierten Spiele. Das Fenster "
                       "öffnet sich automatisch, sobald alles bereit ist."),
        600);
    QWidget* body = column->parentWidget();
    body->setObjectName("progress_body");
    column->addSpacing(28);
    status_ = text_label(body, QStringLiteral("Vorbereitung …"), ui_font(10, true), palette[Colour::TEXT]);
    column->addWidget(status_);
    column->addSpacing(8);
    bar_ = new ProgressStrip(body, palette);
    column->addWidget(bar_);
    column->addSpacing(6);
    percent_text_ = text_label(body, QStringLiteral("0 %"), ui_font(9), palette[Colour::MUTED]);
    percent_text_->setAlignment(Qt::AlignRight);
    column->addWidget(percent_text_);
    column->addSpacing(8);
    detail_ =
        text_label(body, QStringLiteral("Bitte kurz warten …"), ui_font(8), palette[Colour::MUTED], 600);
    column->addWidget(detail_);
    column->addStretch(1);
    poll_timer_.setSingleShot(true);
    connect(&poll_timer_, &QTimer::timeout, this, [this] { poll(); });
}

StartupProgress::~StartupProgress() = default;

void StartupProgress::set_progress(double percent, const std::string& text, const std::string& detail) {
    const std::string shown = percent_text(percent);
    percent_ = std::stoi(shown);
    percent_text_->setText(qstr(shown));
    status_->setText(qstr(text));
    if (!detail.empty()) detail_->setText(qstr(detail));
    static_cast<ProgressStrip*>(bar_)->set_percent(percent_);
    repaint();  // draw now, not at the next idle moment
}

void StartupProgress::run_scan() {
    set_progress(5, "Launcher werden erkannt …",
                 "Steam, Epic Games, Ubisoft Connect, EA, Rockstar, GOG und Battle.net");
    std::thread([channel = channel_, scan = scan_, settings = settings_] {
        auto post = [&channel](Event event) {
            std::lock_guard guard(channel->mutex);
            channel->events.push_back(std::move(event));
        };
        try {
            ScanResult result = scan(settings, [&post](int percent, const std::string& text) {
                post({Event::Progress, percent, text, {}});
            });
            post({Event::Done, 0, {}, std::move(result)});
        } catch (const std::exception& error) {
            post({Event::Error, 0, error.what(), {}});
        } catch (...) {
            post({Event::Error, 0, "Unbekannter Fehler", {}});
        }
    }).detach();
    poll_timer_.start(80);
}

void StartupProgress::poll() {
    if (cancelled_) return;
    std::vector<Event> events;
    {
        std::lock_guard guard(channel_->mutex);
        events.swap(channel_->events);
    }
    for (Event& event : events) {
        if (event.kind == Event::Progress) {
            set_progress(event.percent, event.text);
        } else if (event.kind == Event::Done) {
            const std::vector<ProgressStep> steps = scan_done_steps(event.result.games.size());
            set_progress(steps[0].percent, steps[0].status, steps[0].detail);
            folder_.save_json(folder_.path(CACHE_FILE), event.result.games);
            result_ = std::move(event.result);
            set_progress(steps[1].percent, steps[1].status, steps[1].detail);
            finish_after(450);
            return;
        } else {
            error_ = event.text;
            const ProgressStep step = scan_error_step(event.text);
            set_progress(step.percent, step.status, step.detail);
            finish_after(900);
            return;
        }
    }
    poll_timer_.start(events.empty() ? 120 : 80);
}

void StartupProgress::finish_after(int delay_ms) {
    QPointer<StartupProgress> self(this);
    QTimer::singleShot(delay_ms, this, [self] {
        if (self && !self->cancelled_) self->accept();
    });
}

void StartupProgress::cancel() {
    cancelled_ = true;
    result_.reset();
    poll_timer_.stop();
    QDialog::reject();
}

QString StartupProgress::status_text() const {
    return status_->text();
}
QString StartupProgress::detail_text() const {
    return detail_->text();
}
QString StartupProgress::percent_label() const {
    return percent_text_->text();
}

}  // namespace vopa
