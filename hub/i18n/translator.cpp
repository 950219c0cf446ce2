// The interface language and the translator.
#include "hub/i18n/translator.h"

#include <algorithm>
#include <array>
#include <climits>
#include <memory>
#include <mutex>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

#include "common/text.h"

namespace vopa::i18n {

namespace {

// Phrases replaced inside texts that the catalogue has no whole translation for (status and count
// lines made of parts), in this order: a longer phrase comes before the phrases it contains.
constexpr std::array<std::string_view, 36> PHRASES = {
    "Scanne lokale Launcher und Spiele …",
    " Spiele erkannt",
    " Spiele wurden erkannt.",
    " Spiele bereit",
    " Spiele",
    " Spiel",
    "Scan fertig:",
    "Bereit:",
    "Design & Einstellungen gespeichert",
    "Einstellungen gespeichert",
    "Zwischenablage ist leer oder enthält keinen Text",
    "Automatischer Scan ist nicht erlaubt – Einstellung kann jederzeit geändert werden.",
    "Scan abgebrochen – keine Berechtigung.",
    "App-Scan fehlgeschlagen:",
    "Scan fehlgeschlagen:",
    "Apps erkannt:",
    " eindeutig, ",
    " neu hinzugefügt",
    "App aus dem Hub entfernt:",
    "App hinzugefügt:",
    "Online Game entfernt:",
    "Streaming-Seite wird erkannt:",
    "Medienseite entfernt:",
    "Browser geöffnet:",
    "Achievements geladen",
    "Lade Achievements für",
    "Starte ",
    " wurde gestoppt",
    "Update/Launcher für ",
    " geöffnet",
    "EXE gestartet:",
    " Ordner nicht lesbar",
    "Ordner nicht lesbar:",
    " war beschädigt. Gerettete Einträge: ",
    ". Die beschädigte Datei liegt unverändert als ",
    " im Datenordner.",
};

constexpr const char* TEXTS_CONTEXT = "vopa";
constexpr const char* PHRASES_CONTEXT = "vopa-phrases";

struct State {
    std::mutex mutex;
    std::string active = "de";
    bool loaded = false;                     // whether the catalogues of `active` are loaded
    std::unique_ptr<QTranslator> catalogue;  // the older whole-text catalogue
    std::unique_ptr<QTranslator> texts;      // the hub's texts, installed in the application
    std::unique_ptr<QTranslator> qt_texts;   // Qt's own texts, installed in the application
    bool recording = false;
    std::set<std::string> untranslated;
};

State& state() {
    static State instance;
    return instance;
}

std::string replace_all(std::string text, std::string_view from, std::string_view to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::unique_ptr<QTranslator> load(const QString& file, const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file, folder)) return nullptr;
    return translator;
}

// Replaces an installed translator of the application by `next` (either may be empty).
void reinstall(std::unique_ptr<QTranslator>& installed, std::unique_ptr<QTranslator> next) {
    const bool application = QCoreApplication::instance() != nullptr;
    if (installed && application) QCoreApplication::removeTranslator(installed.get());
    installed = std::move(next);
    if (installed && application) QCoreApplication::installTranslator(installed.get());
}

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
    if (s.loaded && code == s.active) return;
    s.active = code;
    s.loaded = true;
    s.catalogue = code == "de"
                      ? nullptr
                      : load(QString::fromStdString("vopa_legacy_" + code), QStringLiteral(":/i18n"));
    // German is the source language; its catalogue holds only the plural forms.
    reinstall(s.texts, load(QString::fromStdString("vopa_" + code), QStringLiteral(":/i18n")));
    reinstall(s.qt_texts, load(QString::fromStdString("qtbase_" + code),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    QLocale::setDefault(QLocale(QString::fromStdString(code)));
    set_text_lookup(&qt_lookup);
}

const std::string& active_language() {
    return state().active;
}

std::string translate(std::string_view text) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    if (s.active == "de" || text.empty()) return std::string(text);
    const std::string source(text);
    if (s.catalogue) {
        const QString whole = s.catalogue->translate(TEXTS_CONTEXT, source.c_str());
        if (!whole.isNull() && !whole.isEmpty()) return whole.toStdString();
    }
    std::string result = source;
    for (std::string_view phrase : PHRASES) {
        if (result.find(phrase) == std::string::npos) continue;
        const std::string german(phrase);
        const QString english =
            s.catalogue ? s.catalogue->translate(PHRASES_CONTEXT, german.c_str()) : QString();
        if (english.isEmpty()) continue;
        result = replace_all(result, phrase, english.toStdString());
    }
    if (s.recording && result == source) s.untranslated.insert(source);
    return result;
}

QString translated_q(const UiText& text, Args args) {
    return QString::fromStdString(translated(text, args));
}

QString translated_q(const UiText& text, long long count, Args args) {
    return QString::fromStdString(translated_n(text, count, args));
}

QString translate_q(std::string_view text) {
    return QString::fromStdString(translate(text));
}

void record_untranslated(bool on) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.recording = on;
    s.untranslated.clear();
}

std::set<std::string> untranslated() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    return s.untranslated;
}

}  // namespace vopa::i18n
