#include "app/SingleInstanceGuard.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QWidget>

#include <unistd.h>
#include <utility>

namespace kvo {

namespace {

// The whole request a later start sends.
QByteArray Request() { return QByteArray(SingleInstanceName) + '\n'; }

}  // namespace

QString DefaultServerName() {
  const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (!runtime.isEmpty() && QDir(runtime).exists()) return QDir(runtime).filePath(QString::fromLatin1(SingleInstanceName));
  return QString::fromLatin1(SingleInstanceName) + QLatin1Char('-') + QString::number(::getuid());
}

void BringToFront(QWidget* window) {
  if (!window || !window->isVisible()) return;
  if (window->isMinimized()) window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
  window->raise();
  window->activateWindow();
}

TSingleInstanceGuard::TSingleInstanceGuard(QString serverName, QObject* parent)
    : QObject(parent), Name(std::move(serverName)) {}

TSingleInstanceGuard::~TSingleInstanceGuard() = default;

bool TSingleInstanceGuard::TryToBecomeFirst(int timeoutMilliseconds) {
  if (AskTheRunningInstance(timeoutMilliseconds)) return false;
  if (Listen()) return true;
  // Either another instance has just started listening, or a crashed one left its
  // socket behind: only a live instance answers.
  if (AskTheRunningInstance(timeoutMilliseconds)) return false;
  QLocalServer::removeServer(Name);
  Listen();
  return true;
}

bool TSingleInstanceGuard::Listening() const { return Server && Server->isListening(); }

bool TSingleInstanceGuard::AskTheRunningInstance(int timeoutMilliseconds) const {
  QLocalSocket socket;
  socket.connectToServer(Name);
  if (!socket.waitForConnected(timeoutMilliseconds)) return false;
  // The request is complete once it is in the socket; the running instance reads it
  // from its event loop.
  socket.write(Request());
  const bool sent = socket.waitForBytesWritten(timeoutMilliseconds) || socket.bytesToWrite() == 0;
  socket.disconnectFromServer();
  if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(timeoutMilliseconds);
  return sent;
}

bool TSingleInstanceGuard::Listen() {
  if (!Server) {
    Server = new QLocalServer(this);
    Server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(Server, &QLocalServer::newConnection, this, &TSingleInstanceGuard::AcceptConnections);
  }
  return Server->listen(Name);
}

void TSingleInstanceGuard::AcceptConnections() {
  while (QLocalSocket* socket = Server->nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    auto check = [this, socket] {
      if (socket->bytesAvailable() < Request().size()) return;
      disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
      const bool asked = socket->read(Request().size()) == Request();
      socket->disconnectFromServer();
      if (asked) {
        BringToFront(Window);
        emit ActivationRequested();
      }
    };
    connect(socket, &QLocalSocket::readyRead, this, check);
    check();
  }
}

}  // namespace kvo
