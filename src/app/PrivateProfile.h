#pragma once
// INI files in the classic private-profile layout: "[Section]" headers and "key=value"
// lines, names and values written as they are. Qt's own INI format would escape the
// blanks of "[Most Recently Used Files]" and read backslashes and commas in a path as
// escapes and list separators.

#include <QSettings>

namespace kvo {

// A QSettings format for such files. Values are trimmed on reading and one pair of enclosing double quotes is
// removed; a value that would lose its blanks or quotes that way is written quoted.
// Files are written as UTF-8; files in Windows-1252 are read too. A value holding a
// line break cannot be written: the write fails and the file stays as it was.
QSettings::Format PrivateProfileFormat();

// The full key "section/key" as the file spells it, section and key names compared
// without regard to case as the platform compares them; a key not in the file takes
// the file's spelling of its section. Reading and writing through it keeps one
// section and one key per name.
QString ProfileKey(const QSettings& settings, const QString& section, const QString& key);

}  // namespace kvo
