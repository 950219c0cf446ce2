// One hub per data folder. The first start holds a lock file inside the folder and listens on a local
// socket; a later start on the same folder finds the lock held, asks the running hub to bring its
// window to the front and ends. A lock left by a hub that no longer runs is taken over.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include <QLocalServer>
#include <QLockFile>

namespace vopa {

class SingleInstance {
  public:
    enum class Claim {
        FIRST,        // this process owns the data folder now
        HANDED_OVER,  // another hub owns it and has brought its window to the front
        NO_ANSWER,    // another hub owns it but did not answer in time
    };

    explicit SingleInstance(const std::filesystem::path& data_folder);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Takes the folder, or hands over to the hub that has it. `on_show` runs on this thread for every
    // later start while this process owns the folder.
    Claim claim(std::function<void()> on_show);

    // The local socket's name for a data folder: the same for every start on that folder.
    static QString server_name(const std::filesystem::path& data_folder);

  private:
    void listen();
    Claim hand_over() const;

    QString name_;
    QLockFile lock_;
    std::unique_ptr<QLocalServer> server_;
    std::function<void()> on_show_;
};

}  // namespace vopa
