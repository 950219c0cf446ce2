#include "hub/app/single_instance.h"

#include <chrono>
#include <system_error>

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QThread>

#include "common/log.h"
#include "hub/foundation/constants.h"
#include "hub/foundation/paths.h"
#include "hub/platform/host_system.h"

namespace vopa {
namespace {

constexpr QByteArrayView SHOW_REQUEST = "show\n";
constexpr QByteArrayView SHOWN_ANSWER = "shown\n";
constexpr qsizetype MAX_REQUEST_BYTES = 64;
// The running hub may be busy starting (loading its stores) before it answers.
constexpr std::chrono::seconds CONNECT_WAIT{5};
constexpr std::chrono::seconds ANSWER_WAIT{15};

QString lock_file_name(const std::filesystem::path& data_folder) {
    return QString::fromStdString(path_to_utf8(data_folder / HUB_LOCK_FILE));
}

}  // namespace

SingleInstance::SingleInstance(const std::filesystem::path& data_folder)
    : name_(server_name(data_folder)), lock_(lock_file_name(data_folder)) {
    // Stale only when the holder no longer runs: a hub may run for weeks.
    lock_.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() {
    if (server_) server_->close();
}

QString SingleInstance::server_name(const std::filesystem::path& data_folder) {
    std::error_code error;
    std::filesystem::path canonical = std::filesystem::weakly_canonical(data_folder, error);
    if (error) canonical = data_folder;
    const QByteArray digest = QCryptographicHash::hash(QByteArray::fromStdString(path_to_utf8(canonical)),
                                                       QCryptographicHash::Sha256);
    const QString name = QStringLiteral("vopa-hub-") + QString::fromLatin1(digest.toHex().left(24));
    if constexpr (platform::WINDOWS_HOST)
        return name;  // a named pipe; UserAccessOption keeps other users out
    // The user's own runtime folder (mode 0700) where the session has one; else Qt's place in the
    // temporary folder, restricted to this user by UserAccessOption.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return runtime.isEmpty() ? name : runtime + QLatin1Char('/') + name;
}

SingleInstance::Claim SingleInstance::claim(std::function<void()> on_show) {
    if (lock_.tryLock(0)) {
        on_show_ = std::move(on_show);
        listen();
        return Claim::FIRST;
    }
    if (lock_.error() != QLockFile::LockFailedError) {
        // The folder cannot hold a lock file (read-only media and the like): run without the guard
        // rather than not at all; the folder check before this reports unwritable folders.
        log::warning("start", "hub.lock could not be written; a second start is not detected");
        return Claim::FIRST;
    }
    return hand_over();
}

void SingleInstance::listen() {
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // We hold the lock, so a socket of that name is a leftover of a hub that ended without closing it.
    QLocalServer::removeServer(name_);
    if (!server_->listen(name_)) {
        log::warning("start", "no hand-over socket: " + server_->errorString().toStdString());
        return;
    }
    QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
                if (socket->bytesAvailable() > MAX_REQUEST_BYTES) {
                    socket->abort();
                    return;
                }
                if (!socket->canReadLine()) return;
                if (socket->readLine(MAX_REQUEST_BYTES + 1) == SHOW_REQUEST) {
                    log::info("start", "a second start on this data folder: the window comes to the front");
                    if (on_show_) on_show_();
                    socket->write(SHOWN_ANSWER.data(), SHOWN_ANSWER.size());
                    socket->flush();
                }
                socket->disconnectFromServer();
            });
        }
    });
}

SingleInstance::Claim SingleInstance::hand_over() const {
    QLocalSocket socket;
    // The holder listens right after taking the lock: a refused connection is retried for a moment.
    const QDeadlineTimer connect_deadline(CONNECT_WAIT);
    socket.connectToServer(name_);
    while (!socket.waitForConnected(250)) {
        if (connect_deadline.hasExpired()) return Claim::NO_ANSWER;
        QThread::msleep(100);
        socket.connectToServer(name_);
    }
    socket.write(SHOW_REQUEST.data(), SHOW_REQUEST.size());
    if (!socket.waitForBytesWritten(static_cast<int>(ANSWER_WAIT.count() * 1000))) return Claim::NO_ANSWER;
    const QDeadlineTimer answer_deadline(ANSWER_WAIT);
    while (!socket.canReadLine()) {
        if (answer_deadline.hasExpired() || socket.state() != QLocalSocket::ConnectedState) break;
        socket.waitForReadyRead(static_cast<int>(std::min<qint64>(answer_deadline.remainingTime(), 1000)));
    }
    return socket.readLine(MAX_REQUEST_BYTES) == SHOWN_ANSWER ? Claim::HANDED_OVER : Claim::NO_ANSWER;
}

}  // namespace vopa
