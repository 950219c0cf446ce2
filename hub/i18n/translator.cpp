// The interface language and its catalogues.
#include "hub/i18n/translator.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <mutex>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "common/text.h"

namespace vopa::i18n {

namespace {

// Process-wide language state guarded by `mutex`; until set_active_language first runs, `active`
// is "de" and no catalogue is installed.
struct State {
    std::mutex mutex;
    std::string active = "de";
    bool loaded = false;                    // whether the catalogues of `active` are installed
    std::unique_ptr<QTranslator> texts;     // the hub's texts
    std::unique_ptr<QTranslator> qt_texts;  // Qt's own texts
};

// A function-local static, so every call shares one State built on first use.
State& state() {
    static State instance;
    return instance;
}

// Returns null when the catalogue does not load, so reinstall then only removes the old
// translator.
std::unique_ptr<QTranslator> load(const QString& file, const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file, folder)) return nullptr;
    return translator;
}

// Replaces an installed translator of the application by `next` (either may be empty).
void reinstall(std::unique_ptr<QTranslator>& installed, std::unique_ptr<QTranslator> next) {
    // Without an application object nothing is removed or installed, but `next` is still kept in
    // `installed`.
    const bool application = QCoreApplication::instance() != nullptr;
    if (installed && application) QCoreApplication::removeTranslator(installed.get());
    installed = std::move(next);
    if (installed && application) QCoreApplication::installTranslator(installed.get());
}

// The lookup handed to the Qt-free text layer: a negative count becomes −1 and a large count is
// capped at INT_MAX, because translate takes an int, so 5,000,000,000 becomes 2,147,483,647.
std::string qt_lookup(const char* context, const char* source, long long count) {
    const int n = count < 0 ? -1 : static_cast<int>(std::min<long long>(count, INT_MAX));
    return QCoreApplication::translate(context, source, nullptr, n).toStdString();
}

}  // namespace

std::string language_code(std::string_view value) {
    return istarts_with_ascii(value, "en") ? "en" : "de";
}

void set_active_language(std::string_view value) {
    State& s = state();
    const std::string code = language_code(value);
    std::lock_guard lock(s.mutex);
    // Repeating the current language reloads nothing; the first call always loads, even for "de",
    // because `loaded` starts false.
    if (s.loaded && code == s.active) return;
    s.active = code;
    s.loaded = true;
    // German is the source language; its catalogue holds only the plural forms.
    reinstall(s.texts, load(QString::fromStdString("vopa_" + code), QStringLiteral(":/i18n")));
    reinstall(s.qt_texts, load(QString::fromStdString("qtbase_" + code),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    // Also sets the default QLocale, so locale-aware number and date formatting follows the chosen
    // language.
    QLocale::setDefault(QLocale(QString::fromStdString(code)));
    set_text_lookup(&qt_lookup);
}

const std::string& active_language() {
    return state().active;
}

QString translated_q(const UiText& text, Args args) {
    return QString::fromStdString(translated(text, args));
}

QString translated_q(const UiText& text, long long count, Args args) {
    return QString::fromStdString(translated_n(text, count, args));
}

}  // namespace vopa::i18n
