/*
 * Keeps the recent-file list newest first and mirrors it into up to six menu actions through
 * Refill after each attach, load and update. The list is stored in the INI file through
 * PrivateProfileFormat, with ProfileKey keeping the file's spelling of section and keys. Updates
 * set Changed and only a successful write clears it, so an unchanged list is never written.
 */
#include "app/RecentFiles.h"

#include "app/PrivateProfile.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <utility>

namespace kvo {

// MRUKey(3) gives "MRUFile3MenuItem".
QString MRUKey(int n) { return QStringLiteral("MRUFile%1MenuItem").arg(n); }

void MRUReFillTheMenu(const QStringList& list, const TMRUMenuItems& items, QAction* separator) {
  for (int i = 0; i < MRUCount; ++i) {
    QAction* item = items[static_cast<std::size_t>(i)];
    if (!item) continue;
    if (i < list.size()) {
      // "&" would underline the next letter; recent files carry no accelerators.
      QString shown = list[i];
      // "A & B" is shown as "A && B"; the item's data keeps the path unchanged.
      shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
      item->setText(QString::number(i + 1) + QStringLiteral(".  ") + shown);
      item->setData(list[i]);
      item->setVisible(true);
    } else {
      item->setText(QString());
      item->setData(QVariant());
      item->setVisible(false);
    }
  }
  // The separator follows the first item, so it is visible exactly when the list is non-empty.
  if (separator && items[0]) separator->setVisible(items[0]->isVisible());
}

QString MRUPathOf(const QAction* item) { return item ? item->data().toString() : QString(); }

TRecentFiles::TRecentFiles(QString iniFileName) : IniFile(std::move(iniFileName)) {}

void TRecentFiles::AttachMenu(const TMRUMenuItems& items, QAction* separator) {
  Items = items;
  Separator = separator;
  Refill();
}

void TRecentFiles::MRULoadTheList() {
  List.clear();
  const QSettings ini(IniFile, PrivateProfileFormat());
  for (int n = 1; n <= MRUCount; ++n) {
    // Empty values are dropped and the list closes up: keys 1 and 3 set with key 2 empty give two
    // entries.
    const QString path = ini.value(ProfileKey(ini, QString::fromLatin1(MRUSection), MRUKey(n))).toString();
    if (!path.isEmpty()) List.append(path);
  }
  Refill();
}

void TRecentFiles::MRUUpdateTheList(const QString& path) {
  Changed = true;
  const auto found = List.indexOf(path);
  if (found >= 0) {
    List.move(found, 0);
  } else {
    // Only a new entry can grow the list, so trimming to six is needed only here.
    List.prepend(path);
    while (List.size() > MRUCount) List.removeLast();
  }
  Refill();
}

bool TRecentFiles::MRUWriteTheList() {
  if (!Changed) return true;
  // Creates the folder when the INI file lives in the fallback configuration folder.
  QDir().mkpath(QFileInfo(IniFile).absolutePath());
  {
    QSettings ini(IniFile, PrivateProfileFormat());
    int n = 0;
    for (const QString& path : List) {
      // A skipped path uses no number, so the paths after it close up.
      if (path.contains(QLatin1Char('\n')) || path.contains(QLatin1Char('\r'))) continue;
      ini.setValue(ProfileKey(ini, QString::fromLatin1(MRUSection), MRUKey(++n)), path);
    }
    // sync writes now so that status() reflects the result; on failure Changed stays true and a
    // later call tries again.
    ini.sync();
    if (ini.status() != QSettings::NoError) return false;
  }
  Changed = false;
  return true;
}

void TRecentFiles::Refill() const { MRUReFillTheMenu(List, Items, Separator); }

}  // namespace kvo
