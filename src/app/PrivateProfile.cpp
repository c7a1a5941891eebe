/*
 * Plugs a reader and a writer for the "[Section]" and "key=value" layout into QSettings. QSettings
 * calls ReadPrivateProfile to fill its flat map of "section/key" names and WritePrivateProfile to
 * save that map. ProfileKey lets callers reuse the file's own spelling of a key, so that names
 * differing only in case do not become two entries. The quoting helpers keep values whose edge
 * blanks or opening quote would otherwise be changed by the trimming on read.
 */
#include "app/PrivateProfile.h"

#include "extras/TextEncoding.h"

#include <QIODevice>
#include <QStringList>

#include <map>
#include <string>

namespace kvo {

namespace {

// Strips exactly one pair of enclosing quotes, so "\"a b\"" gives "a b"; the size check keeps a
// lone quote character from counting as both the opening and the closing one.
QString Unquoted(const QString& value) {
  if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
    return value.mid(1, value.size() - 2);
  return value;
}

// A value is quoted when reading it back would change it: trimming would drop edge blanks, and
// Unquoted would strip an outer pair, so "\"x\"" is written as "\"\"x\"\"" and reads back as
// "\"x\"".
bool NeedsQuotes(const QString& value) {
  return !value.isEmpty() && (value.front().isSpace() || value.back().isSpace() || value.startsWith(QLatin1Char('"')));
}

bool HasLineBreak(const QString& text) {
  return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

// Splitting on '\n' alone also handles CRLF files, because trimmed() removes the leftover '\r'.
// The function returns true in every case, so a malformed line is skipped and does not fail the
// read.
bool ReadPrivateProfile(QIODevice& device, QSettings::SettingsMap& map) {
  const QByteArray bytes = device.readAll();
  const std::string text = DecodeFileText(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  QString section;
  for (QString line : QString::fromStdString(text).split(QLatin1Char('\n'))) {
    line = line.trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char(';'))) continue;
    if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
      section = line.mid(1, line.size() - 2).trimmed();
      continue;
    }
    const auto equals = line.indexOf(QLatin1Char('='));
    // An index of -1 (no '=') or 0 (an empty key, as in "=x") skips the line.
    if (equals <= 0) continue;
    const QString key = line.left(equals).trimmed();
    // Section "Most Recently Used Files" with key "MRUFile1MenuItem" gives "Most Recently Used
    // Files/MRUFile1MenuItem"; keys before any header stay bare.
    const QString fullKey = section.isEmpty() ? key : section + QLatin1Char('/') + key;
    // The first of two equal keys counts, as with the platform's own reader.
    if (!map.contains(fullKey)) map.insert(fullKey, Unquoted(line.mid(equals + 1).trimmed()));
  }
  return true;
}

// Splitting at the last '/' lets a section name hold '/', but a key cannot. Any name or value
// holding a line break fails the write before a byte is written.
bool WritePrivateProfile(QIODevice& device, const QSettings::SettingsMap& map) {
  // Section -> lines, sections in the order of their names; keys outside any section first.
  std::map<QString, QStringList> sections;
  for (auto it = map.cbegin(); it != map.cend(); ++it) {
    const QString value = it.value().toString();
    if (HasLineBreak(it.key()) || HasLineBreak(value)) return false;
    const auto slash = it.key().lastIndexOf(QLatin1Char('/'));
    const QString section = slash < 0 ? QString() : it.key().left(slash);
    const QString key = it.key().mid(slash + 1);
    sections[section].append(key + QLatin1Char('=') + (NeedsQuotes(value) ? QLatin1Char('"') + value + QLatin1Char('"') : value));
  }
  QString text;
  // std::map sorts the empty section first, so bare keys precede every header; a blank line
  // separates sections but never opens the file.
  for (const auto& [section, lines] : sections) {
    if (!section.isEmpty()) {
      if (!text.isEmpty()) text += QStringLiteral("\r\n");
      text += QLatin1Char('[') + section + QStringLiteral("]\r\n");
    }
    for (const QString& line : lines) text += line + QStringLiteral("\r\n");
  }
  const QByteArray bytes = text.toUtf8();
  // True only when the device accepted every byte.
  return device.write(bytes) == bytes.size();
}

}  // namespace

// The function-local static registers the format once; every later call returns the same id.
QSettings::Format PrivateProfileFormat() {
  static const QSettings::Format format =
      QSettings::registerFormat(QStringLiteral("INI"), ReadPrivateProfile, WritePrivateProfile);
  return format;
}

// Each key is checked once. An exact case-insensitive match is returned at once; otherwise the
// last key whose section matches supplies the spelling. For example, if the file holds "most
// recently used files/MRUFile2MenuItem", asking for "MRUFile1MenuItem" yields "most recently used
// files/MRUFile1MenuItem".
QString ProfileKey(const QSettings& settings, const QString& section, const QString& key) {
  const QString wanted = section + QLatin1Char('/') + key;
  QString spelledSection = section;
  for (const QString& existing : settings.allKeys()) {
    if (existing.compare(wanted, Qt::CaseInsensitive) == 0) return existing;
    const auto slash = existing.lastIndexOf(QLatin1Char('/'));
    if (slash >= 0 && existing.left(slash).compare(section, Qt::CaseInsensitive) == 0) spelledSection = existing.left(slash);
  }
  return spelledSection + QLatin1Char('/') + key;
}

}  // namespace kvo
