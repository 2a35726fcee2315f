#include "shell/ui/SingleInstance.h"

#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

#include <unistd.h>

namespace vt
{

namespace
{
constexpr int kConnectTimeoutMs = 1000;
const QByteArray kActivate("activate\n");
} // namespace

QString SingleInstanceServerName()
{
    // One copy per user and settings folder: a run with its settings elsewhere (another home
    // folder) is another user's copy.
    const QByteArray config =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toUtf8();
    return QStringLiteral("TVantrose7-%1-%2")
        .arg(static_cast<qulonglong>(::getuid()))
        .arg(
            QString::fromLatin1(QCryptographicHash::hash(config, QCryptographicHash::Sha1).toHex().left(12)));
}

SingleInstance::SingleInstance(QString serverName, QObject* parent) : QObject(parent), name_(std::move(serverName))
{
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::Listening() const
{
    return server_ && server_->isListening();
}

bool SingleInstance::ActivatePreviousInstance()
{
    if (Listening())
        return false;
    {
        QLocalSocket socket;
        socket.connectToServer(name_);
        if (socket.waitForConnected(kConnectTimeoutMs)) {
            socket.write(kActivate);
            socket.waitForBytesWritten(kConnectTimeoutMs);
            socket.disconnectFromServer();
            return true;
        }
    }
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &SingleInstance::onNewConnection);
    if (!server_->listen(name_)) {
        // Nobody answered on the name: a copy that crashed left it behind.
        QLocalServer::removeServer(name_);
        server_->listen(name_);
    }
    return false;
}

void SingleInstance::onNewConnection()
{
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            const QByteArray line = socket->readLine().trimmed();
            if (line == "activate")
                emit activateRequested();
        });
        if (socket->canReadLine()) {
            const QByteArray line = socket->readLine().trimmed();
            if (line == "activate")
                emit activateRequested();
        }
    }
}

} // namespace vt
