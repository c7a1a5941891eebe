/*
 * Tests TRecentFiles, which keeps a list of recently opened paths, newest first, with at most six
 * entries. It reads the list from the "[Most Recently Used Files]" section of an INI file and
 * writes it back there under keys MRUFile1MenuItem and on. It also fills a row of attached menu
 * actions and their separator. The calls run in this order: construct with the INI path,
 * optionally AttachMenu, then MRULoadTheList, MRUUpdateTheList for each opened file, and
 * MRUWriteTheList. MRUChanged tells whether anything is left unwritten. Free functions decide
 * where the INI file lives.
 */
#include "app/ProgramFiles.h"
#include "app/RecentFiles.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <unistd.h>

namespace kvo {

namespace {

// An unreadable file gives an empty array, which then fails any byte comparison.
QByteArray ReadBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failing QVERIFY leaves only this helper, but the failure is still recorded against the running
// test.
void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

// Six menu items and the separator before them, as the File menu holds them.
struct TMenu {
  // Owned keeps the actions alive while Items holds the raw pointers that TMRUMenuItems takes. The
  // separator starts out visible, as every new QAction does.
  TMenu() {
    for (auto& item : Owned) item = std::make_unique<QAction>();
    for (int i = 0; i < MRUCount; ++i) Items[static_cast<std::size_t>(i)] = Owned[static_cast<std::size_t>(i)].get();
  }
  std::array<std::unique_ptr<QAction>, MRUCount> Owned;
  TMRUMenuItems Items{};
  QAction Separator;
};

}  // namespace

class RecentFilesTest : public QObject {
  Q_OBJECT

 private:
  // One folder serves the whole class, and init removes the INI file before each slot, so every
  // slot starts without one.
  QTemporaryDir Folder;
  QString Ini() const { return Folder.filePath(QStringLiteral("kvo.INI")); }

 private slots:
  void init() { QFile::remove(Ini()); }

  // Each case reloads from a missing file, which leaves an empty list. A repeat moves to the front
  // without dropping another entry, paths compare with case, and any update marks the list
  // changed, even one that keeps the order.
  void UpdatesKeepSixNewestFirstWithoutDuplicates() {
    struct TCase {
      const char* name;
      QStringList opened;
      QStringList expected;
    };
    const TCase cases[] = {
        {"an exact repeat moves to the front", {"/w/a.txt", "/w/b.txt", "/w/c.txt", "/w/a.txt"},
         {"/w/a.txt", "/w/c.txt", "/w/b.txt"}},
        {"the first entry again keeps the order", {"/w/a.txt", "/w/b.txt", "/w/b.txt"}, {"/w/b.txt", "/w/a.txt"}},
        {"paths differing in case are different files", {"/w/A.TXT", "/w/a.txt"}, {"/w/a.txt", "/w/A.TXT"}},
        {"seven files keep the six newest",
         {"/f1", "/f2", "/f3", "/f4", "/f5", "/f6", "/f7"},
         {"/f7", "/f6", "/f5", "/f4", "/f3", "/f2"}},
        {"a repeat in a full list drops nothing",
         {"/f1", "/f2", "/f3", "/f4", "/f5", "/f6", "/f1"},
         {"/f1", "/f6", "/f5", "/f4", "/f3", "/f2"}},
    };
    for (const TCase& c : cases) {
      TRecentFiles recent(Ini());
      recent.MRULoadTheList();
      for (const QString& path : c.opened) recent.MRUUpdateTheList(path);
      QVERIFY2(recent.MRUList() == c.expected, c.name);
      QVERIFY2(recent.MRUChanged(), c.name);
    }
  }

  // Keys 2 and 5 fill the first two places. A caption is "N.  path" with two blanks, and & is
  // doubled so Qt does not read it as an accelerator, while MRUPathOf returns the raw path.
  // Loading alone does not mark the list changed.
  void IniWithKeysTwoAndFiveShowsTwoItems() {
    WriteBytes(Ini(), "[Most Recently Used Files]\r\nMRUFile2MenuItem=/p/second.txt\r\n"
                      "MRUFile5MenuItem=/p/fifth & last.txt\r\n");
    TMenu menu;
    TRecentFiles recent(Ini());
    recent.AttachMenu(menu.Items, &menu.Separator);
    recent.MRULoadTheList();
    QCOMPARE(recent.MRUList(), QStringList({"/p/second.txt", "/p/fifth & last.txt"}));
    QCOMPARE(menu.Items[0]->text(), QStringLiteral("1.  /p/second.txt"));
    QCOMPARE(menu.Items[1]->text(), QStringLiteral("2.  /p/fifth && last.txt"));
    QCOMPARE(MRUPathOf(menu.Items[1]), QStringLiteral("/p/fifth & last.txt"));
    QVERIFY(menu.Items[0]->isVisible() && menu.Items[1]->isVisible());
    for (std::size_t i = 2; i < MRUCount; ++i) {
      QVERIFY(!menu.Items[i]->isVisible());
      QVERIFY(menu.Items[i]->text().isEmpty());
      QVERIFY(MRUPathOf(menu.Items[i]).isEmpty());
    }
    QVERIFY(menu.Separator.isVisible());
    QVERIFY(!recent.MRUChanged());
  }

  // Refilling with an empty list clears the earlier item and hides the separator.
  void EmptyListHidesItemsAndSeparator() {
    TMenu menu;
    MRUReFillTheMenu({"/old.txt"}, menu.Items, &menu.Separator);
    MRUReFillTheMenu({}, menu.Items, &menu.Separator);
    for (QAction* item : menu.Items) QVERIFY(!item->isVisible() && item->text().isEmpty());
    QVERIFY(!menu.Separator.isVisible());
  }

  // AttachMenu fills the menu at once, hiding the separator while the list is empty, and each
  // update refills it.
  void UpdateRefillsTheAttachedMenu() {
    TMenu menu;
    TRecentFiles recent(Ini());
    recent.AttachMenu(menu.Items, &menu.Separator);
    QVERIFY(!menu.Separator.isVisible());
    recent.MRUUpdateTheList(QStringLiteral("/x/new.txt"));
    QCOMPARE(menu.Items[0]->text(), QStringLiteral("1.  /x/new.txt"));
    QVERIFY(menu.Separator.isVisible());
  }

  // When the list is unchanged, writing reports success without touching the file, and a missing
  // file is not created.
  void NothingIsWrittenWhenTheListDidNotChange() {
    // LF line ends and a comment: any rewrite would show.
    const QByteArray original = "; kept as it is\n[Most Recently Used Files]\nMRUFile1MenuItem=/a.txt\n";
    WriteBytes(Ini(), original);
    TRecentFiles recent(Ini());
    recent.MRULoadTheList();
    QVERIFY(recent.MRUWriteTheList());
    QCOMPARE(ReadBytes(Ini()), original);

    const QString absent = Folder.filePath(QStringLiteral("absent.INI"));
    TRecentFiles none(absent);
    none.MRULoadTheList();
    QVERIFY(none.MRUWriteTheList());
    QVERIFY(!QFileInfo::exists(absent));
  }

  // The three entries are written as keys 1 to 3 with CRLF line ends. Key 4 does not appear, keys
  // 5 and 6 keep their old values, the other section stays, and writing clears MRUChanged.
  void KeysBeyondTheCountAndOtherSectionsStay() {
    WriteBytes(Ini(), "[Other]\r\nKeep=me\r\n[Most Recently Used Files]\r\n"
                      "MRUFile5MenuItem=/old/five.txt\r\nMRUFile6MenuItem=/old/six.txt\r\n");
    TRecentFiles recent(Ini());
    recent.MRULoadTheList();
    recent.MRUUpdateTheList(QStringLiteral("/new.txt"));
    QVERIFY(recent.MRUWriteTheList());
    QVERIFY(!recent.MRUChanged());

    const QString text = QString::fromUtf8(ReadBytes(Ini()));
    QVERIFY2(text.contains(QStringLiteral("[Most Recently Used Files]\r\n")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("[Other]\r\nKeep=me\r\n")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("MRUFile1MenuItem=/new.txt\r\n")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("MRUFile2MenuItem=/old/five.txt\r\n")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("MRUFile3MenuItem=/old/six.txt\r\n")), qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("MRUFile4MenuItem")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("MRUFile5MenuItem=/old/five.txt\r\n")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("MRUFile6MenuItem=/old/six.txt\r\n")), qPrintable(text));
  }

  // Adding the paths in reverse leaves the list in their given order. Blanks, commas, backslashes,
  // quotes, = and brackets, and non-ASCII characters all survive a write and a read.
  void PathsSurviveTheFileAsTheyAre() {
    const QStringList paths = {
        QStringLiteral("/home/u/a b, c; d.txt"),
        QStringLiteral("/home/u/back\\slash%20.txt"),
        QStringLiteral("/home/u/caf\u00e9 \u4e2d.txt"),
        QStringLiteral(" /leading and trailing blanks "),
        QStringLiteral("\"/quoted\""),
        QStringLiteral("/a=b/[x].txt"),
    };
    TRecentFiles writer(Ini());
    for (auto it = paths.crbegin(); it != paths.crend(); ++it) writer.MRUUpdateTheList(*it);
    QCOMPARE(writer.MRUList(), paths);
    QVERIFY(writer.MRUWriteTheList());
    TRecentFiles reader(Ini());
    reader.MRULoadTheList();
    QCOMPARE(reader.MRUList(), paths);
  }

  // Section and key names are read without regard to case. Blanks around the value are trimmed,
  // the single byte \xe9 reads as é, an empty value is skipped, and surrounding quotes are
  // removed.
  void ReadsAFileOfTheOldPlatform() {
    WriteBytes(Ini(), "[most recently used files]\r\nmrufile1menuitem = C:\\APPS\\caf\xe9,1.TXT \r\n"
                      "MRUFile2MenuItem=\r\nMRUFile3MenuItem=\"C:\\Program Files\\b.txt\"\r\n");
    TRecentFiles recent(Ini());
    recent.MRULoadTheList();
    QCOMPARE(recent.MRUList(),
             QStringList({QStringLiteral("C:\\APPS\\caf\u00e9,1.TXT"), QStringLiteral("C:\\Program Files\\b.txt")}));

    // Names compare without regard to case: the file keeps one section and one key each.
    recent.MRUUpdateTheList(QStringLiteral("/new.txt"));
    QVERIFY(recent.MRUWriteTheList());
    const QString text = QString::fromUtf8(ReadBytes(Ini()));
    // A single "[" proves the section was not duplicated, and the key appears once in any case.
    QCOMPARE(text.count(QStringLiteral("[")), 1);
    QCOMPARE(text.count(QStringLiteral("MRUFile1MenuItem"), Qt::CaseInsensitive), 1);
    TRecentFiles reader(Ini());
    reader.MRULoadTheList();
    QCOMPARE(reader.MRUList().value(0), QStringLiteral("/new.txt"));
  }

  // The path with a line break is left out of the file, and the entries after it move up.
  void APathWithALineBreakStaysOutOfTheFile() {
    TRecentFiles recent(Ini());
    recent.MRUUpdateTheList(QStringLiteral("/last.txt"));
    recent.MRUUpdateTheList(QStringLiteral("/two\nlines.txt"));
    recent.MRUUpdateTheList(QStringLiteral("/first.txt"));
    QVERIFY(recent.MRUWriteTheList());
    TRecentFiles reader(Ini());
    reader.MRULoadTheList();
    QCOMPARE(reader.MRUList(), QStringList({"/first.txt", "/last.txt"}));
  }

  // A directory given as the INI path reads as an empty list and makes writing fail. Permissions
  // are restored before the assertion so the temporary folder can still be removed.
  void AnUnreadableIniGivesAnEmptyList() {
    const QString directory = Folder.filePath(QStringLiteral("dir.INI"));
    QVERIFY(QDir().mkpath(directory));
    TRecentFiles recent(directory);
    recent.MRULoadTheList();
    QVERIFY(recent.MRUList().isEmpty());
    recent.MRUUpdateTheList(QStringLiteral("/a.txt"));
    QVERIFY(!recent.MRUWriteTheList());

    if (::geteuid() == 0) QSKIP("file permissions do not bind the superuser");
    WriteBytes(Ini(), "[Most Recently Used Files]\r\nMRUFile1MenuItem=/a.txt\r\n");
    QFile::setPermissions(Ini(), QFileDevice::Permissions());
    TRecentFiles locked(Ini());
    locked.MRULoadTheList();
    QFile::setPermissions(Ini(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QVERIFY(locked.MRUList().isEmpty());
  }

  // Writing creates the missing folders; a new file holds just the section line and the key, with
  // CRLF line ends.
  void WritingCreatesTheIniFolder() {
    const QString nested = Folder.filePath(QStringLiteral("config/kvo/kvo.INI"));
    TRecentFiles recent(nested);
    recent.MRUUpdateTheList(QStringLiteral("/a.txt"));
    QVERIFY(recent.MRUWriteTheList());
    QCOMPARE(ReadBytes(nested), QByteArray("[Most Recently Used Files]\r\nMRUFile1MenuItem=/a.txt\r\n"));
  }

  // IniFileNameBeside appends ".INI". ChooseIniFileName takes the file beside the executable when
  // its folder exists and is writable, and otherwise config/kvo.INI. Permissions are restored
  // before the comparison so cleanup still works.
  void IniFileNameBesideTheExecutableOrInTheConfigFolder() {
    const QString exe = Folder.filePath(QStringLiteral("kvo"));
    const QString config = Folder.filePath(QStringLiteral("config"));
    QCOMPARE(IniFileNameBeside(QStringLiteral("/path/kvo")), QStringLiteral("/path/kvo.INI"));
    QCOMPARE(ChooseIniFileName(exe, config), exe + QStringLiteral(".INI"));
    QCOMPARE(ChooseIniFileName(Folder.filePath(QStringLiteral("missing/kvo")), config),
             config + QStringLiteral("/kvo.INI"));

    if (::geteuid() == 0) QSKIP("file permissions do not bind the superuser");
    const QString locked = Folder.filePath(QStringLiteral("locked"));
    QVERIFY(QDir().mkpath(locked));
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const QString chosen = ChooseIniFileName(locked + QStringLiteral("/kvo"), config);
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(chosen, config + QStringLiteral("/kvo.INI"));
  }
};

}  // namespace kvo

// QTEST_MAIN runs every private slot, calling init before each one.
QTEST_MAIN(kvo::RecentFilesTest)
#include "RecentFilesTest.moc"
