// The settings page: profile, connections, API keys, the design section and the portal launcher's
// options, all saved by one button.
#pragma once

#include <array>
#include <memory>
#include <string>

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QString>
#include <QVBoxLayout>

#include "hub/foundation/palette.h"
#include "hub/settings_page/settings_edits.h"

namespace vopa {

class Composition;
class GameHub;

// The page's edit fields while it exists. Units that wrap the build may add their own sections to
// `column`; units that wrap the save read what they need from the live settings after the base save.
class SettingsPageForm {
  public:
    QPointer<QLineEdit> set_name;
    QPointer<QButtonGroup> set_lang;
    QPointer<QCheckBox> set_scan;
    QPointer<QCheckBox> set_artwork;
    QPointer<QCheckBox> set_online;
    QPointer<QLineEdit> set_join;
    QPointer<QLineEdit> set_steam_key;
    QPointer<QLineEdit> set_steam_id;
    QPointer<QLineEdit> set_sgdb_key;
    QPointer<QLineEdit> set_tmdb_key;
    QPointer<QSpinBox> set_border_px;
    QPointer<QCheckBox> set_cg_ads;
    QPointer<QCheckBox> set_cg_lock;
    // The design section's colours in palette order (filled at every build).
    std::array<QString, PALETTE_TABLE.size()> theme_vars;
    bool has_design_section = false;
    std::array<QPointer<QPushButton>, PALETTE_TABLE.size()> colour_buttons;
    QPointer<QVBoxLayout> column;  // the page's scrolling column

    // What the fields hold now.
    settings_page::SettingsEdits edits(const std::string& stored_language) const;
};

namespace settings_page {

class SettingsPage {
  public:
    explicit SettingsPage(Composition& composition) : composition_(composition) {}

    // Builds the page into the hub's page area (through the composition's build hook).
    void build(GameHub& hub);
    // Reads every field, saves, and applies: theme live, language by rebuilding the window.
    void save(GameHub& hub);
    // The form of the page now shown; null when it is not shown.
    SettingsPageForm* form() { return form_.set_name ? &form_ : nullptr; }

  private:
    void base_build(GameHub& hub, SettingsPageForm& form);
    void base_save(GameHub& hub, SettingsPageForm& form);

    Composition& composition_;
    SettingsPageForm form_;
};

// Registers the settings page and its save in the composition.
std::shared_ptr<SettingsPage> install_settings_page(Composition& composition);

}  // namespace settings_page
}  // namespace vopa
