// Finds texts of the other interface language on screen. The English catalogue pairs every German
// interface text with its English form; a fixed part of one (the words between %1, %n and line breaks)
// that the other form lacks belongs to that language alone. A widget tree built in English that shows
// such a German part, or one built in German that shows such an English part, has a text that skipped
// the translation.
#pragma once

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextEdit>
#include <QWidget>
#include <QXmlStreamReader>

#include "tests/support/test_paths.h"

namespace vopa::test {

// The texts a widget tree shows: window titles, tool tips, labels, buttons, line edits (text and
// placeholder), text edits, combo-box and list items, tab names, group-box titles. Painted lists draw
// their own texts; add those to the result yourself.
inline std::vector<std::string> shown_texts(const QWidget& root) {
    std::vector<std::string> texts;
    const auto add = [&texts](const QString& text) {
        if (!text.trimmed().isEmpty()) texts.push_back(text.toStdString());
    };
    QList<const QWidget*> widgets = {&root};
    for (const QWidget* child : root.findChildren<QWidget*>()) widgets.push_back(child);
    for (const QWidget* widget : widgets) {
        add(widget->windowTitle());
        add(widget->toolTip());
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            // Rich text: the words, not the markup.
            add(QString(label->text()).remove(QRegularExpression("<[^>]*>")));
        }
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) add(button->text());
        if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
            add(edit->text());
            add(edit->placeholderText());
        }
        if (const auto* edit = qobject_cast<const QPlainTextEdit*>(widget)) {
            add(edit->toPlainText());
            add(edit->placeholderText());
        }
        if (const auto* edit = qobject_cast<const QTextEdit*>(widget)) add(edit->toPlainText());
        if (const auto* combo = qobject_cast<const QComboBox*>(widget))
            for (int i = 0; i < combo->count(); ++i) add(combo->itemText(i));
        if (const auto* list = qobject_cast<const QListWidget*>(widget))
            for (int i = 0; i < list->count(); ++i) add(list->item(i)->text());
        if (const auto* tabs = qobject_cast<const QTabWidget*>(widget))
            for (int i = 0; i < tabs->count(); ++i) add(tabs->tabText(i));
        if (const auto* group = qobject_cast<const QGroupBox*>(widget)) add(group->title());
    }
    return texts;
}

// The fixed parts of a catalogue text: split at its argument places and line breaks, trimmed, those
// with a letter and at least three characters.
inline std::set<std::string> fixed_parts(const QString& text) {
    std::set<std::string> parts;
    static const QRegularExpression places(R"(%L?n|%\d|\n)");
    for (const QString& part : text.split(places)) {
        const QString trimmed = part.trimmed();
        if (trimmed.size() >= 3 && trimmed.contains(QRegularExpression(R"(\p{L})")))
            parts.insert(trimmed.toStdString());
    }
    return parts;
}

// The parts that belong only to `language` ("de" or "en"), read from the English catalogue.
inline std::set<std::string> parts_only_in(std::string_view language) {
    std::ifstream file(source_dir() / "hub/i18n/translations/vopa_en.ts");
    const std::string xml((std::istreambuf_iterator<char>(file)), {});
    QXmlStreamReader reader(QByteArray::fromStdString(xml));
    std::set<std::string> german, english;
    QString source;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement()) continue;
        if (reader.name() == u"source") {
            source = reader.readElementText();
            for (const std::string& part : fixed_parts(source)) german.insert(part);
        } else if (reader.name() == u"translation" || reader.name() == u"numerusform") {
            const QString translation = reader.readElementText(QXmlStreamReader::IncludeChildElements);
            for (const std::string& part : fixed_parts(translation)) english.insert(part);
        }
    }
    std::set<std::string> only;
    const std::set<std::string>& mine = language == "de" ? german : english;
    const std::set<std::string>& theirs = language == "de" ? english : german;
    for (const std::string& part : mine)
        if (!theirs.count(part)) only.insert(part);
    return only;
}

// The shown texts holding a whole-word part of the other language than `language`, each with that part
// (a single word only where it is not part of a name).
inline std::vector<std::string> foreign_texts(const std::vector<std::string>& shown, std::string_view language) {
    const std::set<std::string> foreign = parts_only_in(language == "de" ? "en" : "de");
    std::vector<std::string> found;
    const auto is_letter = [](const QString& text, qsizetype at) {
        return at >= 0 && at < text.size() && text.at(at).isLetterOrNumber();
    };
    // A single word after a capitalised word belongs to a name ("Epic Games", "Mini-Games"), which stays
    // the same in every language.
    const auto in_name = [](const QString& text, qsizetype at) {
        if (at < 2 || (text.at(at - 1) != ' ' && text.at(at - 1) != '-')) return false;
        qsizetype start = at - 1;
        while (start > 0 && text.at(start - 1).isLetterOrNumber()) --start;
        return start < at - 1 && text.at(start).isUpper();
    };
    for (const std::string& text : shown) {
        const QString q = QString::fromStdString(text);
        for (const std::string& part : foreign) {
            const QString p = QString::fromStdString(part);
            for (qsizetype at = q.indexOf(p); at >= 0; at = q.indexOf(p, at + 1)) {
                if (is_letter(q, at - 1) || is_letter(q, at + p.size())) continue;
                if (!p.contains(' ') && in_name(q, at)) continue;
                found.push_back("\"" + text + "\" shows \"" + part + "\"");
                break;
            }
        }
    }
    return found;
}

}  // namespace vopa::test
