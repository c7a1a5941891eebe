#pragma once
// One running program per user: a second start asks the running one to come to the
// front and ends.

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

class TSingleInstanceGuard final : public QObject {
  Q_OBJECT

 public:
  explicit TSingleInstanceGuard(QString serverName = DefaultServerName(), QObject* parent = nullptr);
  ~TSingleInstanceGuard() override;

  // True for the first instance: it now listens for later starts. False when another
  // instance answered and has been asked to come to the front. A socket left behind by
  // an instance that crashed is removed and taken over; when listening fails all the
  // same, the program runs as a first instance without the guard.
  bool TryToBecomeFirst(int timeoutMilliseconds = 1000);

  bool Listening() const;

  // The window that a later start brings to the front.
  void SetWindow(QWidget* window) { Window = window; }

  const QString& ServerName() const { return Name; }

 signals:
  // A later start asked this instance to come to the front.
  void ActivationRequested();

 private:
  bool AskTheRunningInstance(int timeoutMilliseconds) const;
  bool Listen();
  void AcceptConnections();

  QString Name;
  QLocalServer* Server = nullptr;
  QPointer<QWidget> Window;
};

}  // namespace kvo
