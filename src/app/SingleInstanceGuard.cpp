#include "app/SingleInstanceGuard.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>

#include <unistd.h>
#include <algorithm>
#include <functional>
#include <utility>

namespace kvo {

namespace {

QByteArray NameLine() { return QByteArray(SingleInstanceName) + '\n'; }

// Far more than the longest path the system can open, percent-encoded; a request
// longer than this is not one of ours.
constexpr qsizetype MaxRequestSize = 64 * 1024;

QByteArray EncodedRequest(const QString& absoluteFile) {
  if (absoluteFile.isEmpty()) return NameLine();
  const QByteArray request = NameLine() + QFile::encodeName(absoluteFile).toPercentEncoding("/") + '\n';
  // A path that long cannot be opened anyway: coming to the front is all that is left.
  return request.size() <= MaxRequestSize ? request : NameLine();
}

enum class TRequestState { Incomplete, Invalid, Complete };

struct TParsedRequest {
  TRequestState State = TRequestState::Incomplete;
  QString File;  // empty: come to the front only
};

// `ended`: the sender has closed its end; nothing more will come.
TParsedRequest ParseRequest(const QByteArray& bytes, bool ended) {
  const QByteArray name = NameLine();
  const qsizetype common = std::min(bytes.size(), name.size());
  if (bytes.size() > MaxRequestSize || bytes.left(common) != name.left(common)) return {TRequestState::Invalid, {}};
  const TRequestState unfinished = ended ? TRequestState::Invalid : TRequestState::Incomplete;
  if (bytes.size() < name.size()) return {unfinished, {}};
  const QByteArray rest = bytes.mid(name.size());
  if (rest.isEmpty()) return {ended ? TRequestState::Complete : TRequestState::Incomplete, {}};
  const qsizetype lineEnd = rest.indexOf('\n');
  if (lineEnd < 0) return {unfinished, {}};
  if (lineEnd + 1 != rest.size()) return {TRequestState::Invalid, {}};
  const QByteArray path = QByteArray::fromPercentEncoding(rest.left(lineEnd));
  // The sender resolves the name against its own working folder; no file name holds
  // a NUL.
  const QString file = QFile::decodeName(path);
  if (path.contains('\0') || !QDir::isAbsolutePath(file)) return {TRequestState::Invalid, {}};
  return {TRequestState::Complete, file};
}

// One connection of a later start: collects its request until the request is
// complete, the sender is gone or the time is up, then closes. It lives as long as
// its socket.
class TRequestConnection final : public QObject {
 public:
  using TAnswer = std::function<void(const QString& file)>;

  TRequestConnection(QLocalSocket* socket, int timeoutMilliseconds, TAnswer answer)
      : QObject(socket), Socket(socket), Answer(std::move(answer)) {
    connect(socket, &QLocalSocket::readyRead, this, [this] { Read(false); });
    connect(socket, &QLocalSocket::disconnected, this, [this] { Read(true); });
    QTimer::singleShot(timeoutMilliseconds, this, [this] { Close(); });
    Read(socket->state() == QLocalSocket::UnconnectedState);
  }

 private:
  void Read(bool ended) {
    if (Closed) return;
    Received += Socket->readAll();
    const TParsedRequest request = ParseRequest(Received, ended);
    if (request.State == TRequestState::Incomplete) return;
    const TAnswer answer = Answer;
    Close();
    if (request.State == TRequestState::Complete) answer(request.File);
  }

  void Close() {
    if (Closed) return;
    Closed = true;
    Socket->abort();
    Socket->deleteLater();
  }

  QLocalSocket* Socket;
  TAnswer Answer;
  QByteArray Received;
  bool Closed = false;
};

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

bool TSingleInstanceGuard::TryToBecomeFirst(const QString& fileToOpen, int timeoutMilliseconds) {
  const QString absoluteFile = fileToOpen.isEmpty() ? QString() : QFileInfo(fileToOpen).absoluteFilePath();
  if (AskTheRunningInstance(absoluteFile, timeoutMilliseconds)) return false;
  if (Listen()) return true;
  // Either another instance has just started listening, or a crashed one left its
  // socket behind: only a live instance answers.
  if (AskTheRunningInstance(absoluteFile, timeoutMilliseconds)) return false;
  QLocalServer::removeServer(Name);
  Listen();
  return true;
}

bool TSingleInstanceGuard::Listening() const { return Server && Server->isListening(); }

bool TSingleInstanceGuard::AskTheRunningInstance(const QString& absoluteFile, int timeoutMilliseconds) const {
  QLocalSocket socket;
  socket.connectToServer(Name);
  if (!socket.waitForConnected(timeoutMilliseconds)) return false;
  // A socket left behind by a crash refuses connections, so an instance runs. The
  // request is complete once it is in the socket; the running instance reads it from
  // its event loop.
  const QDeadlineTimer deadline(timeoutMilliseconds);
  socket.write(EncodedRequest(absoluteFile));
  while (socket.bytesToWrite() > 0 && socket.state() == QLocalSocket::ConnectedState && !deadline.hasExpired())
    socket.waitForBytesWritten(static_cast<int>(deadline.remainingTime()));
  socket.disconnectFromServer();
  if (socket.state() != QLocalSocket::UnconnectedState)
    socket.waitForDisconnected(static_cast<int>(deadline.remainingTime()));
  return true;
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
  while (QLocalSocket* socket = Server->nextPendingConnection())
    new TRequestConnection(socket, RequestTimeout, [guard = QPointer(this)](const QString& file) {
      if (guard) guard->Answer(file);
    });
}

void TSingleInstanceGuard::Answer(const QString& fileToOpen) {
  BringToFront(Window);
  emit ActivationRequested();
  if (!fileToOpen.isEmpty()) emit FileOpenRequested(fileToOpen);
}

}  // namespace kvo
