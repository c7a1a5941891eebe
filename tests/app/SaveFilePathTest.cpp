// The path a save dialog's answer becomes: the default extension added, and no file
// replaced that the dialog did not ask about.

#include "MainFormFixture.h"

#include "app/RecentFiles.h"

#include <QFile>

#include <string>
#include <vector>

namespace kvo {

namespace {

using Kind = TCapturedMessages::Kind;

// Returns an empty array when the file cannot be opened, so a missing file never matches non-empty
// expected contents.
QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Succeeds only if the file opens for writing, with anything already there cut away, and every
// byte is written; a short write counts as a failure.
bool WriteContents(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

}  // namespace

class SaveFilePathTest : public QObject {
  Q_OBJECT

 private slots:
  // Each case pairs the name the dialog returns with the path SaveFilePath should give when "svg"
  // is the default extension. A bare name gets ".svg", and a trailing dot is completed to
  // "graph.svg" rather than "graph..svg". An existing extension is kept whatever its case, and a
  // dot in a folder name does not count as an extension. No case may raise a message.
  void TheDefaultExtensionGoesOnANameWithoutOne() {
    const struct {
      const char* given;
      const char* path;
    } cases[] = {
        {"graph", "graph.svg"},
        {"graph.", "graph.svg"},
        {"graph.png", "graph.png"},
        {"Graph.SVG", "Graph.SVG"},
        {"dotted.folder/graph", "dotted.folder/graph.svg"},
    };
    QTemporaryDir folder;
    TScriptedDialogs dialogs;
    for (const auto& c : cases) {
      TCapturedMessages messages;
      dialogs.SaveAnswer = folder.filePath(QString::fromLatin1(c.given));
      const QString path = SaveFilePath(dialogs, nullptr, {{}, {}, {}, QStringLiteral("svg")}, messages);
      QVERIFY2(path == folder.filePath(QString::fromLatin1(c.path)), c.given);
      QVERIFY2(messages.Empty(), c.given);
    }
    // A cleared answer acts as a cancelled dialog, and the resulting path must be empty.
    dialogs.SaveAnswer.clear();
    TCapturedMessages messages;
    QVERIFY(SaveFilePath(dialogs, nullptr, {{}, {}, {}, QStringLiteral("svg")}, messages).isEmpty());
  }

  // The dialog asked about "problem" or "problem.", not about the file now written.
  void AFileTheDialogDidNotAskAboutIsReplacedOnlyWhenTheUserSaysSo() {
    const struct {
      const char* given;
      bool replace;
    } cases[] = {
        {"problem", false},
        {"problem", true},
        {"problem.", false},
    };
    for (const auto& c : cases) {
      // Each case gets a fresh fixture, so no message or recent file from an earlier case carries
      // over.
      TMainFormFixture f;
      f.Shown();
      const QString existing = f.Folder.filePath(QStringLiteral("problem.txt"));
      QVERIFY(WriteContents(existing, "kept\r\n"));
      f.Messages.confirmAnswer = c.replace;
      f.Dialogs.SaveAnswer = f.Folder.filePath(QString::fromLatin1(c.given));
      f.Item("FileSaveAsMenuItem")->trigger();
      // Exactly one confirmation must be asked, naming problem.txt. The file must still hold
      // "kept\r\n" unless the answer was yes, and the recent-files list gains the path only when
      // the save went ahead.
      QVERIFY2(f.Messages.entries ==
                   (std::vector<TCapturedMessages::Entry>{{Kind::Confirmation, ReplaceFileQuestion(existing)}}),
               c.given);
      QVERIFY2((Contents(existing) == "kept\r\n") == !c.replace, c.given);
      QVERIFY2(f.Form->RecentFiles().MRUList() == (c.replace ? QStringList{existing} : QStringList{}), c.given);
    }
    // The question puts CR LF between its two sentences.
    QCOMPARE(ReplaceFileQuestion(QStringLiteral("/w/problem.txt")),
             std::string("/w/problem.txt already exists.\r\nDo you want to replace it?"));
  }

  // When the dialog's answer already names the existing file, no message may appear, and the file
  // is overwritten with the saved problem, which begins "Comment : File = ".
  void ANameTheDialogAskedAboutIsNotAskedAgain() {
    TMainFormFixture f;
    f.Shown();
    const QString existing = f.Folder.filePath(QStringLiteral("problem.txt"));
    QVERIFY(WriteContents(existing, "old\r\n"));
    f.Dialogs.SaveAnswer = existing;
    f.Item("FileSaveAsMenuItem")->trigger();
    QVERIFY(f.Messages.Empty());
    QVERIFY(Contents(existing).startsWith("Comment : File = "));
  }
};

}  // namespace kvo

QTEST_MAIN(kvo::SaveFilePathTest)
#include "SaveFilePathTest.moc"
