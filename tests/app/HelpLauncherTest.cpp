/*
 * Tests how the help launcher finds a PDF reader and opens the help documents. Its start and open
 * functions are replaced by lambdas that record each request in Starts or Opened and return the
 * preset StartResult or OpenResult, so nothing is launched. The folders lie in a temporary
 * directory that init rebuilds; table tests also call init by hand before each case. The last two
 * tests run the real StartDetachedProgram and the information dialog.
 */
#include "app/AdobePDFHelpForm.h"
#include "app/HelpLauncher.h"
#include "core/CapturedMessages.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

namespace kvo {

namespace {

// One recorded request to start a program, with the arguments it would have received.
struct TStart {
  QString Program;
  QStringList Arguments;
};

// Creates any missing parent folders, then replaces any earlier file. Permissions are set only
// when some are given, so the default leaves them as the file system made them.
void WriteFile(const QString& path, const QByteArray& bytes, QFileDevice::Permissions permissions = {}) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
  file.close();
  if (permissions) file.setPermissions(permissions);
}

}  // namespace

class HelpLauncherTest : public QObject {
  Q_OBJECT

 private:
  // Made once per test object; init empties and rebuilds its contents rather than making a new
  // directory.
  QTemporaryDir Root;
  TProgramFolders Folders;
  TCapturedMessages Messages;
  std::vector<TStart> Starts;
  QStringList Opened;
  // Both results start as success, and init resets them, so a failure code set by one test does
  // not carry into the next.
  int StartResult = ShellStarted;
  int OpenResult = ShellStarted;

  // Each call builds a new launcher over the same folders and capture. A launcher knows a reader
  // only after FindPdfReader has run.
  THelpLauncher Launcher() {
    return THelpLauncher(
        Folders, Messages,
        [this](const QString& program, const QStringList& arguments) {
          Starts.push_back({program, arguments});
          return StartResult;
        },
        [this](const QString& path) {
          Opened.append(path);
          return OpenResult;
        });
  }
  QString InProgram(const char* name) const { return QDir(Folders.ProgramDirectory).filePath(QString::fromLatin1(name)); }
  QString InData(const char* name) const { return QDir(Folders.DataDirectory).filePath(QString::fromLatin1(name)); }
  // An existing file that stands for a reader.
  QString Reader(const char* name) {
    const QString path = Root.filePath(QStringLiteral("readers/") + QString::fromLatin1(name));
    // Owner read and execute permissions let the file count as a program; its content is only a
    // shell header.
    WriteFile(path, "#!/bin/sh\n", QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    return path;
  }
  // Writes stub PDF files for all three help documents into the program folder.
  void InstallDocuments() {
    for (const char* document : {DialogHelpDocument, SpecialTopicsHelpDocument, TutorialHelpDocument})
      WriteFile(InProgram(document), "%PDF-1.4\n");
  }

 private slots:
  // Also called inside table loops, so it must leave every member as a fresh test would find it.
  // removeRecursively deletes Root itself as well, which is why bin is made again.
  void init() {
    QVERIFY(QDir(Root.path()).removeRecursively());
    QVERIFY(QDir().mkpath(Root.filePath(QStringLiteral("bin"))));
    // The program folder is bin and the data folder is share/kvo under Root; the data folder is
    // not created here.
    Folders = {Root.filePath(QStringLiteral("bin")), Root.filePath(QStringLiteral("share/kvo"))};
    Messages.Clear();
    Starts.clear();
    Opened.clear();
    StartResult = OpenResult = ShellStarted;
  }

  // The ini file lists candidate reader paths. The first line that, once trimmed, names an
  // existing file (not a folder) is used; otherwise the path reads UNKNOWN. No case may show a
  // message.
  void FindPdfReaderUsesTheFirstLineNamingAFile() {
    struct TCase {
      const char* name;
      bool inDataFolder;
      QByteArray lines;  // READER stands for an existing reader
      bool found;
    };
    const TCase cases[] = {
        {"a missing file, then an existing one", false, "/no/such/reader\r\nREADER\r\n", true},
        {"blank lines and blanks around the path", false, "\r\n   \r\n  READER  \r\n", true},
        {"a folder is not a reader", false, "FOLDER\nREADER\n", true},
        {"only missing files", false, "/no/such/reader\n/neither\n", false},
        {"an empty file", false, "", false},
        {"in the installed data folder", true, "READER\n", true},
    };
    for (const TCase& c : cases) {
      init();
      const QString reader = Reader("reader");
      QByteArray lines = c.lines;
      // The placeholders are swapped for real paths only here, because the reader path depends on
      // the temporary folder.
      lines.replace("READER", reader.toUtf8()).replace("FOLDER", Root.path().toUtf8());
      WriteFile(c.inDataFolder ? InData(AdobeReaderIniName) : InProgram(AdobeReaderIniName), lines);
      THelpLauncher launcher = Launcher();
      launcher.FindPdfReader();
      QVERIFY2(launcher.AdobeReaderPath() == (c.found ? reader : QStringLiteral("UNKNOWN")), c.name);
      QVERIFY2(Messages.Empty(), c.name);
    }
  }

  void WithoutAdobeReaderIniTheReaderIsUnknown() {
    THelpLauncher launcher = Launcher();
    launcher.FindPdfReader();
    QCOMPARE(launcher.AdobeReaderPath(), QStringLiteral("UNKNOWN"));
    QVERIFY(Messages.Empty());
  }

  // Each command must start the found reader exactly once, with the document's full path followed
  // by /A and an open parameter: bookmarks for the two help menus, and a named destination for the
  // tutorial and the dialog pages.
  void TheReaderGetsTheDocumentAndItsArgument() {
    struct TCase {
      const char* name;
      // std::function lets member-function pointers and lambdas share one column, since both take
      // the launcher by reference.
      std::function<bool(THelpLauncher&)> command;
      const char* document;
      QStringList arguments;
    };
    const TCase cases[] = {
        {"Dialog Box Help", &THelpLauncher::HelpDialogBoxesMenuItemClick, DialogHelpDocument,
         {"/A", "pagemode=bookmarks"}},
        {"Special Topics Help", &THelpLauncher::HelpSpecialTopicsMenuItemClick, SpecialTopicsHelpDocument,
         {"/A", "pagemode=bookmarks"}},
        {"Tutorial", &THelpLauncher::TutorialMenuItemClick, TutorialHelpDocument, {"/A", "nameddest=TutorialStart"}},
        {"two-point line dialog", [](THelpLauncher& l) { return l.OpenDialogHelp(HelpDestination::TwoPointLineSlope); },
         DialogHelpDocument, {"/A", "nameddest=2PointLineSlope"}},
        {"window size dialog", [](THelpLauncher& l) { return l.OpenDialogHelp(HelpDestination::SetExactWindowSize); },
         DialogHelpDocument, {"/A", "nameddest=SetExactWindowSize"}},
    };
    InstallDocuments();
    const QString reader = Reader("okular");
    WriteFile(InProgram(AdobeReaderIniName), reader.toUtf8() + "\n");
    THelpLauncher launcher = Launcher();
    launcher.FindPdfReader();
    for (const TCase& c : cases) {
      Starts.clear();
      QVERIFY2(c.command(launcher), c.name);
      QVERIFY2(Starts.size() == 1, c.name);
      QVERIFY2(Starts[0].Program == reader, c.name);
      QVERIFY2(Starts[0].Arguments == QStringList{InProgram(c.document)} + c.arguments, c.name);
    }
    QVERIFY(Opened.isEmpty());
    QVERIFY(Messages.Empty());
  }

  // Without an ini file the reader is unknown, so the document goes to the desktop open function
  // with no extra parameters.
  void WithoutAReaderTheDesktopOpensTheDocumentWithoutArgument() {
    InstallDocuments();
    THelpLauncher launcher = Launcher();
    launcher.FindPdfReader();
    QVERIFY(launcher.TutorialMenuItemClick());
    QCOMPARE(Opened, QStringList{InProgram(TutorialHelpDocument)});
    QVERIFY(Starts.empty());
    QVERIFY(Messages.Empty());
  }

  // When only the data folder holds the document, it is found there. FindPdfReader is not called,
  // so the desktop open path is taken.
  void DocumentsInTheDataFolderAreFound() {
    WriteFile(InData(DialogHelpDocument), "%PDF-1.4\n");
    THelpLauncher launcher = Launcher();
    QVERIFY(launcher.OpenDialogHelp(HelpDestination::LineColors));
    QCOMPARE(Opened, QStringList{InData(DialogHelpDocument)});
  }

  // The error must name the full path where the document was expected. That is the data-folder
  // path in the case where that folder exists and the program-folder path in the case where it
  // does not.
  void AMissingDocumentIsNamedInFull() {
    struct TCase {
      const char* name;
      bool dataFolderExists;
      bool reader;
    };
    const TCase cases[] = {
        {"not installed, no reader", false, false},
        {"installed data folder, with a reader", true, true},
    };
    for (const TCase& c : cases) {
      init();
      if (c.dataFolderExists) QVERIFY(QDir().mkpath(Folders.DataDirectory));
      if (c.reader) WriteFile(InProgram(AdobeReaderIniName), Reader("evince").toUtf8());
      THelpLauncher launcher = Launcher();
      launcher.FindPdfReader();
      QVERIFY2(!launcher.HelpSpecialTopicsMenuItemClick(), c.name);
      const QString expected = c.dataFolderExists ? InData(SpecialTopicsHelpDocument) : InProgram(SpecialTopicsHelpDocument);
      QVERIFY2(Messages.entries.size() == 1 && Messages.entries[0].kind == TCapturedMessages::Kind::Error, c.name);
      QVERIFY2(Messages.entries[0].text ==
                   "Sorry, but you are missing the following help file.\r\n\r\n" + expected.toStdString(),
               Messages.entries[0].text.c_str());
      QVERIFY2(Starts.empty() && Opened.isEmpty(), c.name);
    }
  }

  // A failed open or start shows the returned code and the reader path, UNKNOWN when none was
  // found. For example, ShellNoAssociation shows as 31 and ShellFileNotFound as 2.
  void AFailedStartShowsTheShellReturn() {
    InstallDocuments();
    {
      OpenResult = ShellNoAssociation;
      THelpLauncher launcher = Launcher();
      launcher.FindPdfReader();
      QVERIFY(!launcher.TutorialMenuItemClick());
      QCOMPARE(Messages.Errors(), std::vector<std::string>{"Shell Return = 31\r\nAdobe Reader = UNKNOWN"});
    }
    Messages.Clear();
    {
      StartResult = ShellFileNotFound;
      const QString reader = Reader("acroread");
      WriteFile(InProgram(AdobeReaderIniName), reader.toUtf8());
      THelpLauncher launcher = Launcher();
      launcher.FindPdfReader();
      QVERIFY(!launcher.HelpDialogBoxesMenuItemClick());
      QCOMPARE(Messages.Errors(), std::vector<std::string>{"Shell Return = 2\r\nAdobe Reader = " + reader.toStdString()});
    }
  }

  // Runs the real starter. A missing file maps to ShellFileNotFound; a file without execute
  // permission, or a folder, maps to ShellAccessDenied. Using /bin/true ties the last check to
  // Unix-like systems.
  void StartingAProgramReportsWhyItFailed() {
    const QString notExecutable = Root.filePath(QStringLiteral("plain.txt"));
    WriteFile(notExecutable, "text", QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QCOMPARE(StartDetachedProgram(Root.filePath(QStringLiteral("missing")), {}), ShellFileNotFound);
    QCOMPARE(StartDetachedProgram(notExecutable, {}), ShellAccessDenied);
    QCOMPARE(StartDetachedProgram(Root.path(), {}), ShellAccessDenied);
    QCOMPARE(StartDetachedProgram(QStringLiteral("/bin/true"), {QStringLiteral("/A")}), ShellStarted);
  }

  void TheInformationWindowExplainsTheSetUp() {
    TAdobePDFHelpForm form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Using Adobe PDF Help Files"));
    QVERIFY(form.HelpMemo->isReadOnly());
    QVERIFY(form.HelpMemo->toPlainText().contains(QStringLiteral("AdobeReader.ini")));
    // Execute runs a modal loop, so the click is queued before it and fires once the loop is
    // running; without this the test would block.
    QTimer::singleShot(0, &form, [&form] { QTest::mouseClick(form.OkButton, Qt::LeftButton); });
    form.Execute();
    QCOMPARE(form.result(), int(QDialog::Accepted));
  }
};

}  // namespace kvo

QTEST_MAIN(kvo::HelpLauncherTest)
#include "HelpLauncherTest.moc"
