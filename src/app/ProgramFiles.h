#pragma once
// Where the program finds its own files: the INI file of the recent-file list, the
// start-up problem, the help documents and AdobeReader.ini.

#include <QString>

namespace kvo {

inline constexpr const char* StartupFileName = "StartupKVO.txt";
inline constexpr const char* AdobeReaderIniName = "AdobeReader.ini";

struct TProgramFolders {
  QString ProgramDirectory;  // the executable's folder, no trailing separator
  QString DataDirectory;     // the installed data folder (<prefix>/share/kvo); may be empty
};

// The folders of this running program.
TProgramFolders ProgramFolders();

// `name` in the program directory.
QString ProgramFilePath(const TProgramFolders& folders, const QString& name);

// A help document or AdobeReader.ini: the program directory's copy, else the data
// folder's. When neither exists, the path where it is expected: in the data folder if
// that folder exists (an installed program), else in the program directory.
QString FindProgramFile(const TProgramFolders& folders, const QString& name);

// The problem file read at the first show: StartupKVO.txt in the program directory.
QString StartupFilePath(const TProgramFolders& folders);

// The executable's path with ".INI" appended (/opt/kvo/kvo gives /opt/kvo/kvo.INI).
QString IniFileNameBeside(const QString& executablePath);

// The INI file lives beside the executable while that folder is writable; otherwise
// in `configDirectory` under the same file name, so the list can still be saved.
QString ChooseIniFileName(const QString& executablePath, const QString& configDirectory);

// The INI file of this running program; the fallback folder is the user's
// configuration folder (~/.config/kvo).
QString IniFileName();

}  // namespace kvo
