#pragma once
// The list of the six most recently used problem files, newest first, kept in the INI
// file between runs and shown at the end of the File menu.

#include <QString>
#include <QStringList>

#include <array>

class QAction;

namespace kvo {

inline constexpr int MRUCount = 6;
inline constexpr const char* MRUSection = "Most Recently Used Files";

// "MRUFile" + n + "MenuItem", n = 1..6.
QString MRUKey(int n);

using TMRUMenuItems = std::array<QAction*, MRUCount>;

// Item i shows entry i as "i.  path" and opens that path; the items beyond the list
// are hidden with an empty caption; the separator is visible exactly when the first
// item is. Null pointers are skipped.
void MRUReFillTheMenu(const QStringList& list, const TMRUMenuItems& items, QAction* separator);

// The path a recent-file item opens (empty for a hidden item).
QString MRUPathOf(const QAction* item);

// Paths are kept exactly as given: they are case-sensitive here, so two paths are the
// same entry only when they are equal.
class TRecentFiles {
 public:
  explicit TRecentFiles(QString iniFileName);

  const QString& IniFileName() const { return IniFile; }
  const QStringList& MRUList() const { return List; }
  bool MRUChanged() const { return Changed; }

  // The menu items that follow the list; refilled whenever the list is loaded or updated.
  void AttachMenu(const TMRUMenuItems& items, QAction* separator);

  // Replaces the list by the INI file's keys 1..6 in their order, empty values left out.
  // A missing or unreadable file gives an empty list.
  void MRULoadTheList();

  // The path goes to the front (an equal entry moves there, else it is inserted and
  // the seventh entry drops out); the list counts as changed even when the order
  // stays the same.
  void MRUUpdateTheList(const QString& path);

  // Writes keys 1..count only when the list changed during the run; keys beyond the
  // count stay as they are in the file. A path holding a line break cannot be kept in
  // the file and is left out there. False when the file could not be written.
  bool MRUWriteTheList();

 private:
  void Refill() const;

  QString IniFile;
  QStringList List;
  bool Changed = false;
  TMRUMenuItems Items{};
  QAction* Separator = nullptr;
};

}  // namespace kvo
