#pragma once
// One running program per user: a second start asks the running one to come to the
// front, passes on the problem file it was given, and ends.

#include <QObject>
#include <QPointer>
#include <QString>

class QLocalServer;
class QWidget;

namespace kvo {

inline constexpr const char* SingleInstanceName = "LinearProgrammingKVO";

// The local socket of this user: in the user's runtime folder, else named after the
// user id.
QString DefaultServerName();

// Restores a minimized window (to its state before), raises and activates it. A
// hidden window is left alone: it is shown when its start-up is over.
void BringToFront(QWidget* window);

// A later start's request is the line "LinearProgrammingKVO", then, when the start
// names a problem file, one line with the file's absolute path, its bytes
// percent-encoded so that any character of a file name, a line break too, survives.
// The bare name line alone, as every start without a file sends it, is complete
// when the sender closes the connection.
class TSingleInstanceGuard final : public QObject {
  Q_OBJECT

 public:
  explicit TSingleInstanceGuard(QString serverName = DefaultServerName(), QObject* parent = nullptr);
  ~TSingleInstanceGuard() override;

  // True for the first instance: it now listens for later starts. False when another
  // instance answered and has been asked to come to the front and to open
  // `fileToOpen` (none when empty; a relative name is taken from this process's
  // working folder). A socket left behind by an instance that crashed is removed and
  // taken over; when listening fails all the same, the program runs as a first
  // instance without the guard.
  bool TryToBecomeFirst(const QString& fileToOpen = QString(), int timeoutMilliseconds = 1000);

  bool Listening() const;

  // The window that a later start brings to the front.
  void SetWindow(QWidget* window) { Window = window; }

  // How long a later start may take to send its whole request; after that its
  // connection is closed and the request forgotten.
  void SetRequestTimeout(int milliseconds) { RequestTimeout = milliseconds; }

  const QString& ServerName() const { return Name; }

 signals:
  // A later start asked this instance to come to the front.
  void ActivationRequested();
  // ... and to open this problem file (an absolute path), after ActivationRequested.
  void FileOpenRequested(const QString& path);

 private:
  bool AskTheRunningInstance(const QString& absoluteFile, int timeoutMilliseconds) const;
  bool Listen();
  void AcceptConnections();
  void Answer(const QString& fileToOpen);

  QString Name;
  QLocalServer* Server = nullptr;
  QPointer<QWidget> Window;
  int RequestTimeout = 3000;
};

}  // namespace kvo
