// The messages of reading a problem file in the window: a file that is not a problem
// file at all must not bring a box for every one of its lines.

#include "MainFormFixture.h"

#include "app/RecentFiles.h"
#include "app/ShownMessages.h"

#include <QFile>

#include <string>
#include <vector>

namespace kvo {

namespace {

using Kind = TCapturedMessages::Kind;

TCapturedMessages Complaints(int count) {
  TCapturedMessages captured;
  for (int n = 1; n <= count; ++n) captured.Error("bad line " + std::to_string(n));
  return captured;
}

}  // namespace

class FileMessagesTest : public QObject {
  Q_OBJECT

 private slots:
  // With a limit of 5, up to five complaints pass unchanged and the rest become one error that
  // counts them, singular or plural: 6 complaints give five lines plus "1 more line", and 505 give
  // five plus "500 more lines".
  void TheFirstFewAreShownAndTheRestCounted() {
    const struct {
      const char* what;
      int complaints;
      std::vector<std::string> shown;
    } cases[] = {
        {"none", 0, {}},
        {"as many as the limit", 5, {"bad line 1", "bad line 2", "bad line 3", "bad line 4", "bad line 5"}},
        {"one more",
         6,
         {"bad line 1", "bad line 2", "bad line 3", "bad line 4", "bad line 5",
          "The file has 1 more line that could not be read; it was skipped."}},
        {"hundreds more",
         505,
         {"bad line 1", "bad line 2", "bad line 3", "bad line 4", "bad line 5",
          "The file has 500 more lines that could not be read; they were skipped."}},
    };
    for (const auto& c : cases) {
      TCapturedMessages shown;
      ShowFileMessages(Complaints(c.complaints), shown, 5);
      // Comparing Errors as well as Texts proves that every message shown is an error.
      QVERIFY2(shown.Texts() == c.shown, c.what);
      QVERIFY2(shown.Errors() == c.shown, c.what);
    }

    // With limit 1, only the information passes unchanged: the confirmation does not appear, and
    // the single error is shown only as one skipped line.
    TCapturedMessages mixed;
    mixed.Information("note");
    mixed.Confirm("question");
    mixed.Error("bad");
    TCapturedMessages shown;
    ShowFileMessages(mixed, shown, 1);
    QCOMPARE(shown.entries, (std::vector<TCapturedMessages::Entry>{
                                {Kind::Information, "note"},
                                {Kind::Error, "The file has 1 more line that could not be read; it was skipped."}}));
  }

  // A file of 500 bare numbers fails on every line. The window must show FileMessageLimit
  // complaints plus one count of the rest, leave the constraints as they were, and still put the
  // file first in the recent list.
  void OpeningAFileOfNumbersShowsAFewBoxesOnly() {
    TMainFormFixture f;
    f.Shown();
    const QString path = f.Folder.filePath(QStringLiteral("numbers.txt"));
    QFile numbers(path);
    QVERIFY(numbers.open(QIODevice::WriteOnly));
    for (int n = 1; n <= 500; ++n) numbers.write(QByteArray::number(n) + "\r\n");
    numbers.close();
    const TCons before = f.State.Problem;

    f.Dialogs.OpenAnswer = path;
    f.Item("OpenFileMenuItem")->trigger();
    const std::vector<std::string> errors = f.Messages.Errors();
    QCOMPARE(errors.size(), FileMessageLimit + 1);
    // The first complaint names the line number and quotes the line, with CR LF breaks.
    QCOMPARE(errors.front(), std::string("Unreadable input line!\r\nLine # = 1\r\n1"));
    QCOMPARE(errors.back(), SkippedLinesMessage(500 - FileMessageLimit));
    QVERIFY(f.State.Problem.Constraints == before.Constraints);
    QCOMPARE(f.Form->RecentFiles().MRUList().value(0), path);
  }
};

}  // namespace kvo

QTEST_MAIN(kvo::FileMessagesTest)
#include "FileMessagesTest.moc"
