// A stand-in for the hub's dialogs: keeps every box, question and prompt in the order shown and
// answers from what the test set, so no modal dialog ever waits.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "hub/shell/dialogs.h"

namespace vopa::test {

enum class DialogKind { QUESTION, INFORMATION, WARNING, CRITICAL, TEXT_FIELD, FOLDER_PICKER, FILE_PICKER };

class FakeDialogs final : public Dialogs {
  public:
    struct Shown {
        DialogKind kind;
        std::string title;
        std::string text;     // the question, message or prompt; a picker's filters
        std::string initial;  // a text field's first text
        bool plain_text = false;
        bool default_no = false;
    };

    // Questions take these answers in order; once they are used up, `yes`.
    std::deque<bool> answers;
    bool yes = true;
    // Text fields take these in order; once they are used up, the field is cancelled.
    std::deque<std::string> typed;
    // What the pickers answer; nothing: cancelled.
    std::optional<std::string> folder;
    std::optional<std::string> file;

    std::vector<Shown> shown;

    // The texts of what was shown of one kind, in order.
    std::vector<std::string> texts(DialogKind kind) const {
        std::vector<std::string> found;
        for (const Shown& item : shown) {
            if (item.kind == kind) found.push_back(item.text);
        }
        return found;
    }
    std::vector<std::string> questions() const { return texts(DialogKind::QUESTION); }
    std::vector<std::string> warnings() const { return texts(DialogKind::WARNING); }
    std::vector<std::string> errors() const { return texts(DialogKind::CRITICAL); }
    std::vector<std::string> infos() const { return texts(DialogKind::INFORMATION); }
    // The texts of every box and question, in order (no text fields or pickers).
    std::vector<std::string> said() const {
        std::vector<std::string> found;
        for (const Shown& item : shown) {
            const bool box = item.kind == DialogKind::QUESTION || item.kind == DialogKind::INFORMATION ||
                             item.kind == DialogKind::WARNING || item.kind == DialogKind::CRITICAL;
            if (box) found.push_back(item.text);
        }
        return found;
    }

    bool ask_yes_no(QWidget*, const std::string& question, const BoxStyle& style) override {
        keep(DialogKind::QUESTION, question, style);
        if (answers.empty()) return yes;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void information(QWidget*, const std::string& text, const BoxStyle& style) override {
        keep(DialogKind::INFORMATION, text, style);
    }
    void warning(QWidget*, const std::string& text, const BoxStyle& style) override {
        keep(DialogKind::WARNING, text, style);
    }
    void error(QWidget*, const std::string& text, const BoxStyle& style) override {
        keep(DialogKind::CRITICAL, text, style);
    }
    std::optional<std::string> ask_text(QWidget*, const std::string& title, const std::string& prompt,
                                        const std::string& initial) override {
        shown.push_back({DialogKind::TEXT_FIELD, title, prompt, initial});
        if (typed.empty()) return std::nullopt;
        std::string answer = std::move(typed.front());
        typed.pop_front();
        return answer;
    }
    std::optional<std::string> choose_folder(QWidget*, const std::string& title) override {
        shown.push_back({DialogKind::FOLDER_PICKER, title, {}, {}});
        return folder;
    }
    std::optional<std::string> choose_file(QWidget*, const std::string& title,
                                           const std::string& filters) override {
        shown.push_back({DialogKind::FILE_PICKER, title, filters, {}});
        return file;
    }

  private:
    void keep(DialogKind kind, const std::string& text, const BoxStyle& style) {
        shown.push_back({kind, style.title, text, {}, style.plain_text, style.default_no});
    }
};

}  // namespace vopa::test
