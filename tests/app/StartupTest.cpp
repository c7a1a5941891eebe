/*
 * Tests the program's start-up: the version texts on the splash and the about box, the splash
 * timing, where program files are looked for, and the built-in icon. It also tests the
 * single-instance guard, through which a later start hands its file to the running instance over a
 * local socket. Helpers on raw POSIX sockets stand for a crashed instance, which is a bound socket
 * file with no listener, and for a running instance that hangs up at once. Each guard test takes a
 * fresh server name from UniqueServerName, so no test meets another's socket. The guard answers
 * through Qt's event loop, so those tests wait with QTRY macros.
 */
#include "app/AboutBoxDialog.h"
#include "app/Memo.h"
#include "app/ProgramFiles.h"
#include "app/SingleInstanceGuard.h"
#include "app/SplashForm.h"
#include "app/Startup.h"
#include "app/VersionText.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <thread>

namespace kvo {

namespace {

// What a crashed instance leaves: a socket file nobody listens on.
bool LeaveStaleSocket(const QString& path) {
  // The socket is bound but never listened on, then closed; the file the bind creates stays
  // behind, as it would after a crash.
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  if (fd < 0) return false;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray bytes = QFile::encodeName(path);
  // The path and its terminating NUL must fit in sun_path, so a path exactly as long as sun_path
  // is refused; the zeroed address supplies the NUL after the copy.
  if (static_cast<std::size_t>(bytes.size()) >= sizeof(address.sun_path)) return false;
  std::memcpy(address.sun_path, bytes.constData(), static_cast<std::size_t>(bytes.size()));
  const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
  ::close(fd);
  // Succeeds only when the bind worked and the socket file is still there after the close.
  return bound && QFile::exists(path);
}

// The cast is unchecked, so the instance QTEST_MAIN creates must be a QApplication, which
// RunDesktopProgram needs.
QApplication& Application() { return *static_cast<QApplication*>(QCoreApplication::instance()); }

// A start of another program that connects to the running instance and sends `bytes`
// as they are; it hangs up itself only when `hangUp` is set.
std::unique_ptr<QLocalSocket> SendRaw(const QString& name, const QByteArray& bytes, bool hangUp) {
  // Returns null when no connection is made within one second, and callers check for that. When
  // hangUp is false the socket stays connected, so only the instance can end the connection.
  auto socket = std::make_unique<QLocalSocket>();
  socket->connectToServer(name);
  if (!socket->waitForConnected(1000)) return nullptr;
  socket->write(bytes);
  socket->waitForBytesWritten(1000);
  if (hangUp) socket->disconnectFromServer();
  return socket;
}

// A running instance that answers every connection by hanging up before it reads
// anything; it takes `connections` of them, then ends.
class THangingUpInstance {
 public:
  // The path is cut to leave room for the terminating NUL. Ready is set only when both bind and
  // listen succeed, and the worker thread starts only then.
  THangingUpInstance(const QString& path, int connections) {
    Listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray bytes = QFile::encodeName(path);
    std::memcpy(address.sun_path, bytes.constData(), std::min(static_cast<std::size_t>(bytes.size()), sizeof(address.sun_path) - 1));
    Ready = ::bind(Listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 && ::listen(Listener, 4) == 0;
    if (Ready)
      Worker = std::thread([this, connections] {
        // Each accepted connection is closed before anything is read. A failing accept ends the
        // thread early, for example after the shutdown in the destructor.
        for (int n = 0; n < connections; ++n) {
          const int peer = ::accept(Listener, nullptr, nullptr);
          if (peer < 0) return;
          ::close(peer);
        }
      });
  }
  // The shutdown comes before the join so that a worker still waiting in accept is made to return.
  // The close comes after the join so the descriptor stays valid while the thread uses it.
  ~THangingUpInstance() {
    ::shutdown(Listener, SHUT_RDWR);
    if (Worker.joinable()) Worker.join();
    ::close(Listener);
  }
  // Tests check this flag before relying on the instance.
  bool Ready = false;

 private:
  int Listener = -1;
  std::thread Worker;
};

}  // namespace

class StartupTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir Folder;
  int Count = 0;
  // The pre-increment gives guard1, guard2 and so on, one per call, all inside the temporary
  // folder.
  QString UniqueServerName() { return Folder.filePath(QStringLiteral("guard%1").arg(++Count)); }

 private slots:
  void VersionIsShortenedBeforeItsSecondDot() {
    struct TCase {
      const char* version;
      const char* shortened;
    };
    const TCase cases[] = {
        {"1.76.4.88", "1.76"}, {"1.76", "1.76"}, {"1", "1"}, {"", ""}, {"1.0.0", "1.0"}, {"..", "."},
    };
    for (const TCase& c : cases) QVERIFY2(ShortVersion(c.version) == c.shortened, c.version);
  }

  void SplashShowsTheShortVersionAndAboutBoxTheFullOne() {
    TSplashForm splash(QStringLiteral("1.76.4.88"));
    // The memo's second line must hold the shortened version followed by SplashMakerNote, and the
    // splash has a fixed size of 533 by 544.
    QCOMPARE(splash.InfoMemo->Lines().value(1), QStringLiteral("Version 1.76") + QString::fromLatin1(SplashMakerNote));
    QCOMPARE(splash.size(), QSize(533, 544));

    TAboutBoxDialog about(QStringLiteral("1.76.4.88"));
    QCOMPARE(about.windowTitle(), QStringLiteral("About The KVO  Program"));
    // The about box shows the full version, and an empty version leaves "Version " with its
    // trailing blank.
    QCOMPARE(about.AboutInfoMemo->Lines().value(AboutVersionLineIndex), QStringLiteral("Version 1.76.4.88"));
    QVERIFY(about.AboutInfoMemo->Lines().contains(QStringLiteral("A program for graphing and analyzing")));

    TAboutBoxDialog noVersion{QString()};
    QCOMPARE(noVersion.AboutInfoMemo->Lines().value(AboutVersionLineIndex), QStringLiteral("Version "));
  }

  void AboutBoxOpensWithTheFocusOnOk() {
    TAboutBoxDialog about(QStringLiteral("1.0.0"));
    bool okHadFocus = false;
    // The zero-delay timer fires only once Execute's event loop runs, so it sees the dialog as
    // opened; the click on OK ends that loop, without which Execute would not return.
    QTimer::singleShot(0, &about, [&] {
      okHadFocus = about.focusWidget() == about.OkBitBtn;
      QTest::mouseClick(about.OkBitBtn, Qt::LeftButton);
    });
    about.Execute();
    QVERIFY(okHadFocus);
    QCOMPARE(about.result(), int(QDialog::Accepted));
  }

  void SplashStaysForItsTimeThenHides() {
    TSplashForm splash(QStringLiteral("1.0.0"));
    bool visibleMeanwhile = false;
    // The timer fires during ShowFor, so ShowFor must keep processing events while it waits at
    // least its 150 ms.
    QTimer::singleShot(0, &splash, [&] { visibleMeanwhile = splash.isVisible(); });
    QElapsedTimer clock;
    clock.start();
    splash.ShowFor(150);
    QVERIFY2(clock.elapsed() >= 150, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(visibleMeanwhile);
    QVERIFY(!splash.isVisible());
  }

  void ASecondInstanceAsksTheFirstAndEnds() {
    const QString name = UniqueServerName();
    TSingleInstanceGuard first(name);
    QVERIFY(first.TryToBecomeFirst());
    QVERIFY(first.Listening());
    QWidget window;
    window.show();
    // Both states together leave a minimized window that remembers it was maximized; activation
    // must bring it back maximized, not normal.
    window.setWindowState(Qt::WindowMaximized | Qt::WindowMinimized);
    QVERIFY(window.isMinimized());
    first.SetWindow(&window);
    QSignalSpy asked(&first, &TSingleInstanceGuard::ActivationRequested);

    // The second and third guards only connect. Each must fail to become first and cause exactly
    // one ActivationRequested on the first guard.
    TSingleInstanceGuard second(name);
    QVERIFY(!second.TryToBecomeFirst());
    QVERIFY(!second.Listening());
    QTRY_COMPARE_WITH_TIMEOUT(asked.count(), 1, 2000);
    QVERIFY(!window.isMinimized());
    QVERIFY(window.isMaximized());

    TSingleInstanceGuard third(name);
    QVERIFY(!third.TryToBecomeFirst());
    QTRY_COMPARE_WITH_TIMEOUT(asked.count(), 2, 2000);
  }

  void ALaterStartPassesOnTheAbsolutePathOfItsFile() {
    const QString name = UniqueServerName();
    TSingleInstanceGuard first(name);
    QVERIFY(first.TryToBecomeFirst());
    QSignalSpy asked(&first, &TSingleInstanceGuard::ActivationRequested);
    QSignalSpy files(&first, &TSingleInstanceGuard::FileOpenRequested);
    const QString folder = Folder.path();
    struct TCase {
      const char* what;
      QString given;
      QString received;
    };
    // Blanks, non-ASCII letters, a line break and a literal "%25" must all arrive unchanged, so
    // the request's encoding has to carry each of them intact.
    const TCase cases[] = {
        {"plain", folder + QStringLiteral("/problem.txt"), folder + QStringLiteral("/problem.txt")},
        {"blanks", folder + QStringLiteral("/my  problems/a b.txt"), folder + QStringLiteral("/my  problems/a b.txt")},
        {"not ASCII", folder + QStringLiteral("/Übung größer ½ – 問題.txt"),
         folder + QStringLiteral("/Übung größer ½ – 問題.txt")},
        {"line break and percent", folder + QStringLiteral("/two\nlines 100%25 %.txt"),
         folder + QStringLiteral("/two\nlines 100%25 %.txt")},
        {"relative, from the working folder", QStringLiteral("sub/../relative name.txt"),
         folder + QStringLiteral("/relative name.txt")},
    };
    // The working folder is switched so that the relative case resolves against the temporary
    // folder: "sub/../relative name.txt" arrives as folder + "/relative name.txt".
    const QString workingFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder));
    for (const TCase& c : cases) {
      const qsizetype before = files.count();
      TSingleInstanceGuard second(name);
      QVERIFY2(!second.TryToBecomeFirst(c.given), c.what);
      QTRY_VERIFY2_WITH_TIMEOUT(files.count() == before + 1, c.what, 2000);
      QVERIFY2(files.last().value(0).toString() == c.received, qPrintable(files.last().value(0).toString()));
      // Every file request also counts as one activation.
      QVERIFY2(asked.count() == files.count(), c.what);
    }
    QVERIFY(QDir::setCurrent(workingFolder));
  }

  void RequestsThatAreNotWholeAreIgnoredWithoutWaitingForever() {
    const QString name = UniqueServerName();
    TSingleInstanceGuard first(name);
    // The request time is cut to 300 ms so that unfinished requests are dropped quickly.
    first.SetRequestTimeout(300);
    QVERIFY(first.TryToBecomeFirst());
    QSignalSpy asked(&first, &TSingleInstanceGuard::ActivationRequested);
    QSignalSpy files(&first, &TSingleInstanceGuard::FileOpenRequested);
    struct TCase {
      const char* what;
      QByteArray bytes;
      bool hangUp;
      bool activates;
      QString file;
    };
    // From the cases: a request is this name line, optionally followed by one percent-encoded
    // absolute path line. The name alone activates only once the sender hangs up, while a whole
    // path line is taken at once; "/tmp/a%20b%0A.txt" arrives as "/tmp/a b\n.txt". Anything else,
    // including a cut-off line, a relative or empty path, a NUL, two paths or 70000 bytes, causes
    // nothing.
    const QByteArray line = QByteArrayLiteral("LinearProgrammingKVO\n");
    const TCase cases[] = {
        {"the name alone, as a start without a file sends it", line, true, true, QString()},
        {"a whole path line is taken without waiting for the hang-up", line + "/tmp/a%20b%0A.txt\n", false, true,
         QStringLiteral("/tmp/a b\n.txt")},
        {"the name alone, the sender still connected", line, false, false, QString()},
        {"nothing at all", QByteArray(), false, false, QString()},
        {"another program's greeting", QByteArrayLiteral("hello\n"), false, false, QString()},
        {"the name cut short", QByteArrayLiteral("LinearProgramming"), true, false, QString()},
        {"the name without its line end", QByteArrayLiteral("LinearProgrammingKVO"), true, false, QString()},
        {"a path cut short by the hang-up", line + "/tmp/problem", true, false, QString()},
        {"a path cut short, the sender still connected", line + "/tmp/problem", false, false, QString()},
        {"a relative path", line + "problem.txt\n", false, false, QString()},
        {"an empty path line", line + "\n", false, false, QString()},
        {"two path lines", line + "/tmp/a.txt\n/tmp/b.txt\n", true, false, QString()},
        {"a NUL in the path", line + "/tmp/a%00b.txt\n", false, false, QString()},
        {"far too long", line + QByteArray(70000, 'a'), false, false, QString()},
    };
    for (const TCase& c : cases) {
      const qsizetype activationsBefore = asked.count();
      const qsizetype filesBefore = files.count();
      const std::unique_ptr<QLocalSocket> client = SendRaw(name, c.bytes, c.hangUp);
      QVERIFY2(client, c.what);
      // The instance closes every connection it has done with, at the latest when the
      // request time is up.
      QTRY_VERIFY2_WITH_TIMEOUT(client->state() == QLocalSocket::UnconnectedState, c.what, 3000);
      // Anything the request made the instance do is done before it answers the next.
      TSingleInstanceGuard marker(name);
      QVERIFY2(!marker.TryToBecomeFirst(QStringLiteral("/marker")), c.what);
      // The marker always adds one file and one activation. A case that passes on a file adds one
      // more of each, so files must reach filesBefore + 2; a rejected case reaches filesBefore +
      // 1.
      const qsizetype expectedFiles = filesBefore + (c.file.isEmpty() ? 0 : 1) + 1;
      QTRY_VERIFY2_WITH_TIMEOUT(files.count() == expectedFiles, c.what, 3000);
      QVERIFY2(asked.count() == activationsBefore + (c.activates ? 1 : 0) + 1, c.what);
      QVERIFY2(files.last().value(0).toString() == QStringLiteral("/marker"), c.what);
      // The case's own file must be the one just before the marker.
      if (!c.file.isEmpty()) QVERIFY2(files.at(files.count() - 2).value(0).toString() == c.file, c.what);
    }
  }

  void AnInstanceThatHangsUpDoesNotHoldUpTheLaterStart() {
    const QString name = UniqueServerName();
    // The fake instance accepts one connection and closes it. The later start must then report
    // that it is not first, within its 500 ms limit and well under the 2-second check.
    THangingUpInstance running(name, 1);
    QVERIFY(running.Ready);
    TSingleInstanceGuard later(name);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!later.TryToBecomeFirst(Folder.filePath(QStringLiteral("problem.txt")), 500));
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
  }

  void ASocketLeftByACrashIsTakenOver() {
    const QString name = UniqueServerName();
    // A stale socket file must not count as a running instance: the guard takes the name over
    // within a second and then answers later starts.
    QVERIFY(LeaveStaleSocket(name));
    TSingleInstanceGuard guard(name);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(guard.TryToBecomeFirst());
    QVERIFY(guard.Listening());
    QVERIFY(clock.elapsed() < 1000);

    TSingleInstanceGuard later(name);
    QSignalSpy asked(&guard, &TSingleInstanceGuard::ActivationRequested);
    QVERIFY(!later.TryToBecomeFirst());
    QTRY_COMPARE_WITH_TIMEOUT(asked.count(), 1, 2000);
  }

  void WithoutAUsableSocketTheProgramRunsAlone() {
    // The folder does not exist, so no socket can be made. The guard still reports being first so
    // the program runs, but it does not listen.
    TSingleInstanceGuard guard(Folder.filePath(QStringLiteral("no/such/folder/guard")));
    QVERIFY(guard.TryToBecomeFirst());
    QVERIFY(!guard.Listening());
  }

  void TheSecondProgramCreatesNoWindow() {
    const QString name = UniqueServerName();
    TSingleInstanceGuard running(name);
    QVERIFY(running.TryToBecomeFirst());
    QSignalSpy asked(&running, &TSingleInstanceGuard::ActivationRequested);
    int created = 0;
    TStartupOptions options;
    options.ShowSplash = false;
    options.ServerName = name;
    options.FileToOpen = Folder.filePath(QStringLiteral("named.txt"));
    QSignalSpy files(&running, &TSingleInstanceGuard::FileOpenRequested);
    // Since the running guard holds the name, RunDesktopProgram must pass the file on and return 0
    // without ever calling the window factory.
    const int exitCode = RunDesktopProgram(Application(), options, [&](TSingleInstanceGuard&) {
      ++created;
      return std::make_unique<QWidget>();
    });
    QCOMPARE(exitCode, 0);
    QCOMPARE(created, 0);
    QTRY_COMPARE_WITH_TIMEOUT(asked.count(), 1, 2000);
    QTRY_COMPARE_WITH_TIMEOUT(files.count(), 1, 2000);
    QCOMPARE(files.first().value(0).toString(), options.FileToOpen);
  }

  void TheFirstProgramShowsTheSplashThenTheMainWindow() {
    TStartupOptions options;
    options.SplashTime = 100;
    options.ServerName = UniqueServerName();
    QPointer<QWidget> main;
    bool splashFirst = false;
    qint64 shownAfter = -1;
    QElapsedTimer clock;
    // The clock starts when the main window is made. A 10 ms timer owned by the window records
    // when the window first becomes visible and ends the loop with 7, so the exit code shows the
    // run ended there.
    const int exitCode = RunDesktopProgram(Application(), options, [&](TSingleInstanceGuard&) {
      auto window = std::make_unique<QWidget>();
      main = window.get();
      clock.start();
      // The first events after the windows are created are those of the splash period.
      QTimer::singleShot(0, [&] {
        // splashFirst is taken from the top-level widget named "SplashForm": it must be visible
        // while the main window is not.
        for (QWidget* w : QApplication::topLevelWidgets())
          if (w->objectName() == QStringLiteral("SplashForm")) splashFirst = w->isVisible() && !main->isVisible();
      });
      auto* watch = new QTimer(window.get());
      QObject::connect(watch, &QTimer::timeout, [&] {
        if (shownAfter < 0 && main->isVisible()) {
          shownAfter = clock.elapsed();
          QCoreApplication::exit(7);
        }
      });
      watch->start(10);
      return window;
    });
    QCOMPARE(exitCode, 7);
    QVERIFY(splashFirst);
    QVERIFY2(shownAfter >= 100, qPrintable(QString::number(shownAfter)));
    // The null QPointer shows that RunDesktopProgram destroyed the main window before returning.
    QVERIFY(main.isNull());
  }

  void ProgramFilesAreLookedForBesideTheProgramThenInTheDataFolder() {
    struct TCase {
      const char* name;
      bool inProgram;
      bool inData;
      bool dataFolder;
      const char* expected;  // "bin" or "data"
    };
    // A file is looked for beside the program first, then in the data folder. When it is in
    // neither, the expected path is in the data folder if that folder exists, otherwise beside the
    // program.
    const TCase cases[] = {
        {"beside the program first", true, true, true, "bin"},
        {"else in the data folder", false, true, true, "data"},
        {"neither, installed: expected in the data folder", false, false, true, "data"},
        {"neither, not installed: expected beside the program", false, false, false, "bin"},
    };
    for (const TCase& c : cases) {
      QTemporaryDir root;
      const TProgramFolders folders{root.filePath(QStringLiteral("bin")), root.filePath(QStringLiteral("data"))};
      QVERIFY(QDir().mkpath(folders.ProgramDirectory));
      if (c.dataFolder) QVERIFY(QDir().mkpath(folders.DataDirectory));
      const QString name = QStringLiteral("HelpKVOST.pdf");
      // Opening a QFile for writing creates an empty file, and the temporary QFile closes it at
      // the end of the statement.
      if (c.inProgram) QFile(QDir(folders.ProgramDirectory).filePath(name)).open(QIODevice::WriteOnly);
      if (c.inData) QFile(QDir(folders.DataDirectory).filePath(name)).open(QIODevice::WriteOnly);
      QVERIFY2(FindProgramFile(folders, name) == root.filePath(QString::fromLatin1(c.expected) + QLatin1Char('/') + name),
               c.name);
    }
    // For the running test, the program folder is the executable's folder, and the data folder is
    // an absolute path ending in "/kvo".
    const TProgramFolders running = ProgramFolders();
    QCOMPARE(running.ProgramDirectory, QCoreApplication::applicationDirPath());
    QVERIFY2(running.DataDirectory.endsWith(QStringLiteral("/kvo")) && QDir::isAbsolutePath(running.DataDirectory),
             qPrintable(running.DataDirectory));

    // With an empty data folder and no file on disk, both lookups fall back to the program folder.
    const TProgramFolders folders{QStringLiteral("/opt/kvo"), QString()};
    QCOMPARE(FindProgramFile(folders, QStringLiteral("AdobeReader.ini")), QStringLiteral("/opt/kvo/AdobeReader.ini"));
    QCOMPARE(StartupFilePath(folders), QStringLiteral("/opt/kvo/StartupKVO.txt"));
  }

  // A non-null 32 by 32 pixmap shows the icon is available without any file.
  void TheIconIsBuiltIn() { QVERIFY(!ProgramIcon().pixmap(QSize(32, 32)).isNull()); }
};

}  // namespace kvo

QTEST_MAIN(kvo::StartupTest)
#include "StartupTest.moc"
