// One of tests/browser's Playwright scripts, run by node against a phone server on loopback. The script
// and the test talk in lines: the script prints what it saw or what it needs from the PC, and the test
// answers on the script's standard input. Lines are handled on the window thread while the test waits,
// so a handler may drive the hub's widgets.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include <QObject>
#include <QProcess>
#include <QProcessEnvironment>

#include "tests/support/qt_helpers.h"

namespace vopa::test {

// Whether scripts/setup has installed playwright-core beside the scripts.
inline bool playwright_installed(const std::filesystem::path& source_dir) {
    return std::filesystem::exists(source_dir / "tests/browser/node_modules/playwright-core");
}

class BrowserScript {
  public:
    // `script` is a file of tests/browser; it finds the server at PHONE_URL and writes its screenshots
    // into SCREENSHOT_DIR.
    BrowserScript(const std::filesystem::path& script, int port, const std::filesystem::path& screenshot_dir)
        : script_(script), env_(QProcessEnvironment::systemEnvironment()) {
        set("PHONE_URL", "http://127.0.0.1:" + std::to_string(port));
        set("SCREENSHOT_DIR", screenshot_dir.string());
        process_.setProcessChannelMode(QProcess::SeparateChannels);
        QObject::connect(&process_, &QProcess::readyReadStandardOutput, [this] {
            while (process_.canReadLine()) {
                const std::string line = process_.readLine().trimmed().toStdString();
                output += line + "\n";
                if (on_line) on_line(line);
            }
        });
    }

    void set(const std::string& name, const std::string& value) {
        env_.insert(QString::fromStdString(name), QString::fromStdString(value));
    }

    void answer(const std::string& line) { process_.write((line + "\n").c_str()); }

    // Starts the script and runs the event loop until it ends; false when it could not start or did not
    // end within the limit (a hanging browser, not an expected duration).
    bool run(int limit_ms = 240000) {
        process_.setProcessEnvironment(env_);
        process_.start("node", {QString::fromStdString(script_.string())});
        if (!process_.waitForStarted(10000)) return false;
        const bool ended = wait_until([&] { return process_.state() == QProcess::NotRunning; }, limit_ms);
        errors = process_.readAllStandardError().toStdString();
        return ended;
    }

    // Whether the script ran to its end: exit code 0 and its last line "DONE".
    bool finished() const {
        return process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0 &&
               output.find("DONE") != std::string::npos;
    }

    // Everything the script printed, for a failure's message.
    std::string transcript() const { return output + errors; }

    std::function<void(const std::string& line)> on_line;
    std::string output;
    std::string errors;

  private:
    std::filesystem::path script_;
    QProcessEnvironment env_;
    QProcess process_;
};

}  // namespace vopa::test
