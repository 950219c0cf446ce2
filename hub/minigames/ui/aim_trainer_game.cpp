/*
 * Builds the aim trainer's window and drives each run. The constructor makes the sound files,
 * reads the sound setting and lays out a title row with stats, a control bar, the AimCanvas and a
 * help line, then creates three stopped timers. start_round starts the motion timer, which calls
 * trainer_.move every MOVE_MS, and the one-second countdown. Canvas clicks reach shoot, which asks
 * trainer_ for the outcome, plays sounds, adds flashes and may start a reload. When tick gets a
 * run end, end_run stops both timers, stores a higher score and fills the end screen that the
 * canvas paints until the next start.
 */
#include "hub/minigames/ui/aim_trainer_game.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "hub/foundation/palette.h"
#include "hub/foundation/time_format.h"
#include "hub/minigames/aim_sounds.h"
#include "hub/minigames/aim_texts.h"
#include "hub/minigames/minigame_settings.h"
#include "hub/minigames/trophy_cache.h"
#include "hub/minigames/ui/aim_sound_player.h"
#include "hub/shell/game_hub.h"
#include "hub/shell/style.h"
#include "hub/shell/widget_styles.h"
#include "hub/theme/live_theme.h"

namespace vopa::minigames {

namespace {

// The targets' own colours: they belong to the game's look, not to the hub's theme.
constexpr std::array<std::string_view, BALLOON_COLOURS - 1> BALLOON_FILLS = {"#ef4444", "#22c55e", "#3b82f6",
                                                                            "#f59e0b", "#ec4899"};
// Colours used only by draw_target: the balloon string, the target's outer ring and centre, and
// the disc.
constexpr std::string_view STRING_GREY = "#d1d5db";
constexpr std::string_view RING_GREY = "#9ca3af";
constexpr std::string_view TARGET_RED = "#ef4444";
constexpr std::string_view DISC_FILL = "#111827";
constexpr std::string_view DISC_RING = "#60a5fa";
// How long hit and miss marks stay. Every flash shares one timer, so the last flash added decides
// when all of them vanish.
constexpr int HIT_FLASH_MS = 180;
constexpr int MISS_FLASH_MS = 120;

}  // namespace

// The drawing area: the moving target, hit and miss marks, and the end screen of a run.
class AimCanvas : public QWidget {
  public:
    // Keeps references to the trainer and the palette rather than copies. The game is the parent
    // widget, so Qt deletes the canvas with the window.
    AimCanvas(AimTrainerGame* game, const AimTrainer& trainer, const Palette& palette)
        : QWidget(game), game_(game), trainer_(trainer), palette_(palette) {
        // Click positions go to the trainer unscaled, in this widget's pixels, so the canvas keeps
        // this one size.
        setFixedSize(AIM_CANVAS_WIDTH, AIM_CANVAS_HEIGHT);
        setCursor(Qt::CrossCursor);
        setObjectName("aim_canvas");
        // Single-shot: each timeout clears every flash at once and repaints.
        clear_flashes_.setSingleShot(true);
        QObject::connect(&clear_flashes_, &QTimer::timeout, this, [this] {
            flashes_.clear();
            update();
        });
    }

    // A hit shows "+gain" at the point for HIT_FLASH_MS. A miss shows a cross for MISS_FLASH_MS.
    void flash_hit(double x, double y, int gain) { add_flash({x, y, gain, true}, HIT_FLASH_MS); }
    void flash_miss(double x, double y) { add_flash({x, y, 0, false}, MISS_FLASH_MS); }
    void clear() {
        flashes_.clear();
        update();
    }

  protected:
    // Only the left button shoots. The position is taken as doubles in canvas coordinates.
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) game_->shoot(event->position().x(), event->position().y());
    }

    // Paint order matters: background, border, target, flashes, then the end screen, so the end
    // texts lie over everything else.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(rect(), qcolor(CHROME_DARK));
        painter.setPen(QPen(qcolor(palette_[Colour::BORDER]), 1));
        // Shrinking the rectangle by one pixel on the right and bottom keeps the one-pixel border
        // inside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        // The trainer may have no target, for example between runs; then only the background and
        // the marks are drawn.
        if (const auto& target = trainer_.target()) draw_target(painter, *target);
        for (const Flash& flash : flashes_)
            draw_flash(painter, flash);
        if (const auto& end = game_->end_screen()) draw_end(painter, *end);
    }

  private:
    struct Flash {
        double x, y;
        int gain;
        bool hit;
    };

    // start() restarts a running timer. For example, a hit at 0 ms and a miss at 100 ms are both
    // cleared at 220 ms, not at 180 ms.
    void add_flash(Flash flash, int ms) {
        flashes_.push_back(flash);
        clear_flashes_.start(ms);  // when one goes, every flash still shown goes with it
        update();
    }

    // A width of 0 or less draws no outline, so callers pass an empty outline colour then.
    void circle(QPainter& painter, double x, double y, double r, std::string_view fill, std::string_view outline,
                double width) {
        painter.setBrush(qcolor(fill));
        painter.setPen(width > 0 ? QPen(qcolor(outline), width) : Qt::NoPen);
        painter.drawEllipse(QPointF(x, y), r, r);
    }

    void draw_target(QPainter& painter, const AimTarget& t) {
        // The kind is compared with the mode strings as they stand. Any other kind is drawn as the
        // disc.
        if (t.kind == "Ballons") {
            painter.setPen(QPen(qcolor(STRING_GREY), 1));
            painter.drawLine(QPointF(t.x, t.y + t.r), QPointF(t.x - 5, t.y + t.r + 24));
            // A colour index at or past the number of fixed fills uses the palette's accent. With
            // five fills, index 5 gets the accent.
            const std::string_view fill = t.colour < static_cast<int>(BALLOON_FILLS.size())
                                              ? BALLOON_FILLS[static_cast<std::size_t>(t.colour)]
                                              : std::string_view(palette_[Colour::ACCENT]);
            circle(painter, t.x, t.y, t.r, fill, "#ffffff", 2);
        } else if (t.kind == "Zielscheiben") {
            circle(painter, t.x, t.y, t.r, "#ffffff", RING_GREY, 2);
            // The inner rings use 0.68 and 0.34 of the radius: r = 30 gives rings of 20.4 and
            // 10.2.
            circle(painter, t.x, t.y, 0.68 * t.r, TARGET_RED, {}, 0);
            circle(painter, t.x, t.y, 0.34 * t.r, "#ffffff", {}, 0);
        } else {
            circle(painter, t.x, t.y, t.r, DISC_FILL, DISC_RING, 4);
            circle(painter, t.x, t.y, 0.45 * t.r, palette_[Colour::ACCENT], "#ffffff", 2);
        }
    }

    // A hit draws "+gain" centred in a 120 by 24 box around the point. A miss draws a 14-pixel red
    // cross.
    void draw_flash(QPainter& painter, const Flash& flash) {
        if (flash.hit) {
            painter.setPen(qcolor(palette_[Colour::GREEN]));
            painter.setFont(ui_font(11, true));
            painter.drawText(QRectF(flash.x - 60, flash.y - 12, 120, 24), Qt::AlignCenter,
                             QStringLiteral("+%1").arg(flash.gain));
            return;
        }
        painter.setPen(QPen(qcolor(palette_[Colour::RED]), 2));
        painter.drawLine(QPointF(flash.x - 7, flash.y - 7), QPointF(flash.x + 7, flash.y + 7));
        painter.drawLine(QPointF(flash.x - 7, flash.y + 7), QPointF(flash.x + 7, flash.y - 7));
    }

    // Word-wraps the text in a box `wrap` wide and 80 high, centred on x = 470 and vertically on
    // `y`.
    void centred(QPainter& painter, int y, int wrap, const std::string& text, const QFont& font, std::string_view colour) {
        painter.setFont(font);
        painter.setPen(qcolor(colour));
        painter.drawText(QRectF(470 - wrap / 2.0, y - 40, wrap, 80), Qt::AlignCenter | Qt::TextWordWrap, qstr(text));
    }

    // The end texts sit at fixed heights. The feedback line is green in the perfect zone and
    // yellow otherwise, and the hint line appears only when `encourage` is set.
    void draw_end(QPainter& painter, const AimTrainerGame::EndScreen& end) {
        centred(painter, 185, 800, translated(aim_texts::FINISHED), ui_font(26, true),
                palette_[Colour::TEXT]);
        centred(painter, 235, 800, end.result, ui_font(14, true), palette_[Colour::ACCENT]);
        centred(painter, 270, 800, end.detail, ui_font(11, true), palette_[Colour::GREEN]);
        centred(painter, 325, 800, end.feedback, ui_font(12, true),
                palette_[end.perfect_zone ? Colour::GREEN : Colour::YELLOW]);
        if (end.encourage)
            centred(painter, 382, 780, translated(aim_texts::AGAIN_HINT), ui_font(10),
                    palette_[Colour::MUTED]);
    }

    AimTrainerGame* game_;
    const AimTrainer& trainer_;
    const Palette& palette_;
    std::vector<Flash> flashes_;
    QTimer clear_flashes_;
};

// The trainer gets the window's random source. Sound files are made before the player exists, and
// the player remakes any file deleted later.
AimTrainerGame::AimTrainerGame(GameHub& hub, std::shared_ptr<MiniGameSupport> support)
    : MiniGameWindow(hub, std::move(support), aim_texts::TITLE, QSize(WIDTH, HEIGHT)), trainer_(random()) {
    const std::filesystem::path sounds = aim_sound_dir(hub.services().folder.root());
    ensure_aim_sounds(sounds, random());
    player_ = std::make_unique<AimSoundPlayer>(sounds, random());
    // Read once here. After that only the checkbox changes sound_on_.
    sound_on_ = hub.settings().get(minigames::AIM_SOUNDS_ON);
    const Palette& colours = palette();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 8);
    layout->setSpacing(0);
    auto* top = new QHBoxLayout;
    auto* title = new QLabel(qstr(translated(aim_texts::HEADING)), this);
    title->setFont(ui_font(20, true));
    title->setStyleSheet(styles::text(colours[Colour::TEXT]));
    top->addWidget(title);
    top->addStretch(1);
    // Right-aligned and never wrapped, so a long stats line stays on the title row.
    stats_ = info_line({}, Tone::muted, 10, true);
    stats_->setObjectName("aim_stats");
    stats_->setWordWrap(false);
    stats_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    top->addWidget(stats_);
    layout->addLayout(top);
    layout->addSpacing(12);

    auto* bar = new QFrame(this);
    theme::make_outlined_card(bar, colours, colours[Colour::PANEL]);
    auto* controls = new QHBoxLayout(bar);
    controls->setContentsMargins(10, 6, 10, 6);
    controls->setSpacing(8);
    const auto caption = [&](const UiText& text) {
        auto* label = new QLabel(qstr(translated(text)), bar);
        label->setFont(ui_font(9, true));
        label->setStyleSheet(styles::text(colours[Colour::MUTED]));
        controls->addWidget(label);
    };
    const QString menu_style =
        QStringLiteral("QComboBox { background: %1; color: %2; border: none; padding: 4px 8px; }"
                       "QComboBox:on { background: %3; color: white; }"
                       "QComboBox QAbstractItemView { background: %1; color: %2; selection-background-color: %3; }")
            .arg(qstr(colours[Colour::PANEL_2]), qstr(colours[Colour::TEXT]), qstr(colours[Colour::ACCENT]));
    // Items show their display name and carry their key.
    const auto menu = [&](const char* name, const std::vector<std::string>& keys, int current) {
        auto* box = new QComboBox(bar);
        box->setObjectName(name);
        for (const std::string& key : keys)
            box->addItem(qstr(aim_texts::shown_name(key)), qstr(key));
        // The index is set before any change handler is connected, so the starting choice is not
        // sent to the trainer; the trainer keeps its own starting values.
        box->setCurrentIndex(current);
        box->setStyleSheet(menu_style);
        // Without focus, the menus, buttons and checkbox leave the keyboard to the window, so R
        // and Space reach keyPressEvent.
        box->setFocusPolicy(Qt::NoFocus);
        controls->addWidget(box);
        return box;
    };
    caption(aim_texts::WEAPON_LABEL);
    std::vector<std::string> weapon_names;
    for (const Weapon& weapon : trainer_.weapons())
        weapon_names.push_back(weapon.name);
    weapon_menu_ = menu("aim_weapon", weapon_names, 0);
    QObject::connect(weapon_menu_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The stats are rewritten at once so they follow the newly chosen weapon.
        trainer_.select_weapon(weapon_menu_->itemData(index).toString().toStdString());
        update_stats();
    });
    QPushButton* custom = flat_button(
        translated(aim_texts::CUSTOM_BUTTON), [this] { customize(); }, 9);
    custom->setParent(bar);
    custom->setFocusPolicy(Qt::NoFocus);
    controls->addWidget(custom);
    caption(aim_texts::TARGETS_LABEL);
    std::vector<std::string> modes(AIM_TARGET_MODES.begin(), AIM_TARGET_MODES.end());
    QComboBox* targets = menu("aim_targets", modes, 0);
    QObject::connect(targets, &QComboBox::currentIndexChanged, this, [this, targets](int index) {
        // The mode is written straight into the trainer. The stats line is not redrawn.
        trainer_.target_mode = targets->itemData(index).toString().toStdString();
    });
    caption(aim_texts::TIME_LABEL);
    std::vector<std::string> durations;
    for (int seconds : AIM_DURATIONS)
        durations.push_back(std::to_string(seconds));
    // The items are seconds as text, and itemData converts them back, for example "30" to 30.
    // Index 1 starts on the second entry of AIM_DURATIONS.
    QComboBox* duration = menu("aim_duration", durations, 1);
    QObject::connect(duration, &QComboBox::currentIndexChanged, this,
                     [this, duration](int index) { trainer_.duration = duration->itemData(index).toInt(); });
    sound_box_ = new QCheckBox(qstr(translated(aim_texts::SOUND_SWITCH)), bar);
    sound_box_->setObjectName("aim_sound");
    sound_box_->setChecked(sound_on_);
    sound_box_->setFocusPolicy(Qt::NoFocus);
    sound_box_->setStyleSheet(styles::choice_box(colours) +
                              QStringLiteral("QCheckBox { color: %1; }").arg(qstr(colours[Colour::TEXT])));
    // Each toggle is written to the hub settings at once, so the choice outlasts this window.
    QObject::connect(sound_box_, &QCheckBox::toggled, this, [this](bool on) {
        sound_on_ = on;
        this->hub().settings().set(minigames::AIM_SOUNDS_ON, on);
    });
    controls->addWidget(sound_box_);
    controls->addStretch(1);
    start_ = primary_button(
        translated(aim_texts::START), [this] { start_round(); }, 9);
    start_->setParent(bar);
    start_->setObjectName("aim_start");
    start_->setFocusPolicy(Qt::NoFocus);
    start_->setStyleSheet(styles::flat_button(colours[Colour::ACCENT], "white", colours[Colour::ACCENT_HOVER], "white",
                                              "7px 16px"));
    controls->addWidget(start_);
    layout->addWidget(bar);
    layout->addSpacing(10);

    canvas_ = new AimCanvas(this, trainer_, colours);
    layout->addWidget(canvas_, 0, Qt::AlignHCenter);
    layout->addSpacing(8);
    help_ = info_line(translated(aim_texts::HELP), Tone::muted, 9);
    help_->setObjectName("aim_help");
    layout->addWidget(help_);
    layout->addStretch(1);

    // The target moves and the canvas repaints every MOVE_MS (30 ms). The timer is stopped at once
    // so nothing moves before a run starts.
    motion_ = every(MOVE_MS, [this] {
        trainer_.move();
        canvas_->update();
    });
    motion_->stop();
    // One tick per second. It is also stopped until start_round.
    countdown_ = every(1000, [this] { tick(); });
    countdown_->stop();
    // Single-shot reload timer. Its timeout ends the reload unless the window has finished, then
    // restores the normal help and redraws the stats.
    reload_timer_ = new QTimer(this);
    reload_timer_->setSingleShot(true);
    QObject::connect(reload_timer_, &QTimer::timeout, this, [this] {
        if (finished()) return;
        trainer_.finish_reload();
        set_help(false);
        update_stats();
    });

    update_stats();
    setFocusPolicy(Qt::StrongFocus);
    // The window takes focus so its key handler gets R and Space from the start.
    setFocus();
}

AimTrainerGame::~AimTrainerGame() = default;

// Does nothing with sound off. A test output, when set, takes every name instead of the player.
void AimTrainerGame::play(std::string_view name) {
    if (!sound_on_) return;
    if (sound_output_) {
        sound_output_(name);
        return;
    }
    player_->play(name);
}

void AimTrainerGame::start_round() {
    // When the trainer refuses to start, nothing in the window changes.
    if (!trainer_.start(now())) return;
    // Clears the old end screen and any pending reload before the run starts, so a late reload
    // timeout cannot touch the new run.
    end_.reset();
    reload_timer_->stop();
    set_help(false);
    start_->setText(qstr(translated(aim_texts::RUNNING)));
    // The start button is disabled and greyed for the whole run. end_run enables it again.
    start_->setEnabled(false);
    start_->setStyleSheet(styles::flat_button(palette()[Colour::PANEL_2], palette()[Colour::MUTED],
                                              palette()[Colour::PANEL_2], palette()[Colour::MUTED], "7px 16px"));
    canvas_->clear();
    update_stats();
    countdown_->start();
    motion_->start();
}

void AimTrainerGame::shoot(double x, double y) {
    const AimTrainer::Shot shot = trainer_.shoot(x, y, now());
    switch (shot.outcome) {
        case AimTrainer::Outcome::ignored: return;
        // An empty magazine plays "empty" and starts a reload, but draws no mark and leaves the
        // stats as they were.
        case AimTrainer::Outcome::empty:
            play("empty");
            reload();
            return;
        case AimTrainer::Outcome::hit:
            play(trainer_.weapon().name);
            // The hit mark uses the position the trainer reports; a miss mark uses the click
            // point.
            canvas_->flash_hit(shot.flash_x, shot.flash_y, shot.gain);
            break;
        case AimTrainer::Outcome::miss:
            play(trainer_.weapon().name);
            canvas_->flash_miss(x, y);
            break;
    }
    // The trainer can ask for a reload after a shot, for example after the last round in the
    // magazine.
    if (shot.reload) reload();
    update_stats();
}

void AimTrainerGame::reload() {
    // When the trainer refuses a reload, there is no sound, no help change and no timer.
    if (!trainer_.reload()) return;
    play("reload");
    set_help(true);
    // The reload length comes from the trainer. The timer's timeout calls finish_reload.
    reload_timer_->start(trainer_.reload_ms());
}

void AimTrainerGame::tick() {
    // tick returns a run end only on the second the run ends. The stats are redrawn every second
    // either way.
    const auto end = trainer_.tick();
    update_stats();
    if (end) end_run(*end);
}

void AimTrainerGame::end_run(const AimTrainer::RunEnd& end) {
    motion_->stop();
    countdown_->stop();
    const Json stored = hub().settings().value(minigames::AIM_HIGHSCORE);
    // A missing or non-number stored score counts as 0. A number is read as double and truncated,
    // so 1234.0 becomes 1234.
    int best = stored.is_number() ? static_cast<int>(stored.get<double>()) : 0;
    // Only a strictly higher score is stored; an equal score leaves the setting alone.
    if (trainer_.score() > best) {
        best = trainer_.score();
        hub().settings().set(minigames::AIM_HIGHSCORE, best);
    }
    // Only a rating of exactly 100 is written to the trophy cache, with the score, accuracy,
    // weapon and current time.
    if (end.rating == 100) {
        TrophyCache(hub().services().folder).update([&](Json& cache) {
            record_aim_perfect(cache, trainer_.score(), end.accuracy, trainer_.weapon().name, now_iso());
        });
    }
    // Accuracy is formatted in the user's locale with one decimal, for example 87.46 becomes
    // "87.5" in an English locale. perfect_zone and encourage are opposite, split at a rating of
    // 90.
    end_ = EndScreen{
        aim_result_line(end.rating, trainer_.score(), QLocale().toString(end.accuracy, 'f', 1).toStdString()),
        aim_detail_line(trainer_.hits(), trainer_.shots(), best, trainer_.weapon().name),
        aim_feedback(end.rating, end.accuracy, trainer_.hits(), trainer_.shots(), trainer_.duration),
        end.rating >= 90, end.rating < 90};
    start_->setText(qstr(translated(aim_texts::AGAIN)));
    start_->setEnabled(true);
    start_->setStyleSheet(styles::flat_button(palette()[Colour::ACCENT], "white", palette()[Colour::ACCENT_HOVER],
                                              "white", "7px 16px"));
    canvas_->update();
}

// The dialogs start from the last weapon in the trainer's list. Cancelling any of the four dialogs
// leaves everything unchanged.
void AimTrainerGame::customize() {
    const Weapon current = trainer_.weapons().back();
    using L = CustomLimits;
    const QString title = qstr(translated(aim_texts::CUSTOM_TITLE));
    bool ok = false;
    const int mag = QInputDialog::getInt(this, title, qstr(translated(aim_texts::CUSTOM_MAG)), current.mag,
                                         L::MAG_LOW, L::MAG_HIGH, 1, &ok);
    if (!ok) return;
    // The delay is held in seconds but asked in milliseconds: 0.25 s shows as 250 and comes back
    // as 250.
    const int delay_ms = QInputDialog::getInt(this, title, qstr(translated(aim_texts::CUSTOM_DELAY)),
                                              static_cast<int>(std::lround(current.delay * 1000)),
                                              L::DELAY_MS_LOW, L::DELAY_MS_HIGH, 1, &ok);
    if (!ok) return;
    const int bonus = QInputDialog::getInt(this, title, qstr(translated(aim_texts::CUSTOM_BONUS)),
                                           current.bonus, L::BONUS_LOW, L::BONUS_HIGH, 1, &ok);
    if (!ok) return;
    const double mult = QInputDialog::getDouble(this, title, qstr(translated(aim_texts::CUSTOM_MULT)),
                                                current.mult, L::MULT_LOW, L::MULT_HIGH, 2, &ok);
    // The window can finish while a dialog is open, so this is checked before anything is changed.
    if (!ok || finished()) return;
    if (!trainer_.customize(mag, delay_ms, bonus, mult)) return;
    // Blocks the menu's signals while it moves to the custom weapon, so the change handler does
    // not call select_weapon again.
    const QSignalBlocker quiet(weapon_menu_);
    weapon_menu_->setCurrentIndex(weapon_menu_->findData(qstr(CUSTOM_WEAPON)));
    update_stats();
}

// Stops all three timers before the base finish, so no move, tick or reload timeout runs
// afterwards. A second call returns at once.
void AimTrainerGame::finish() {
    if (finished()) return;
    reload_timer_->stop();
    motion_->stop();
    countdown_->stop();
    MiniGameWindow::finish();
}

void AimTrainerGame::keyPressEvent(QKeyEvent* event) {
    // R asks for a reload at any time. Space only starts a run when none is running. Every other
    // key goes to the base window.
    if (event->key() == Qt::Key_R) {
        reload();
        return;
    }
    if (event->key() == Qt::Key_Space) {
        if (!trainer_.running()) start_round();
        return;
    }
    MiniGameWindow::keyPressEvent(event);
}

void AimTrainerGame::update_stats() {
    stats_->setText(qstr(trainer_.stats_line()));
}

void AimTrainerGame::set_help(bool reloading) {
    // Shows the yellow reloading text during a reload and the muted help text otherwise.
    show_feedback(help_, reloading ? Feedback{translated(aim_texts::RELOADING), Tone::yellow}
                                   : Feedback{translated(aim_texts::HELP), Tone::muted});
}

}  // namespace vopa::minigames
