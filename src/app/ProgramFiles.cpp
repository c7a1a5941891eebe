#include "app/ProgramFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace kvo {

namespace {

QString InFolder(const QString& folder, const QString& name) {
  return folder.isEmpty() ? name : QDir(folder).filePath(name);
}

}  // namespace

TProgramFolders ProgramFolders() {
  TProgramFolders folders;
  folders.ProgramDirectory = QCoreApplication::applicationDirPath();
#ifdef KVO_DATADIR_FROM_BINDIR
  // Relative to the executable, so that an installed tree may be moved as a whole.
  folders.DataDirectory = QDir::cleanPath(QDir(folders.ProgramDirectory).filePath(QStringLiteral(KVO_DATADIR_FROM_BINDIR)));
#endif
  return folders;
}

QString ProgramFilePath(const TProgramFolders& folders, const QString& name) {
  return InFolder(folders.ProgramDirectory, name);
}

QString FindProgramFile(const TProgramFolders& folders, const QString& name) {
  const QString beside = ProgramFilePath(folders, name);
  if (QFileInfo(beside).isFile() || folders.DataDirectory.isEmpty()) return beside;
  const QString installed = InFolder(folders.DataDirectory, name);
  if (QFileInfo(installed).isFile() || QFileInfo(folders.DataDirectory).isDir()) return installed;
  return beside;
}

QString StartupFilePath(const TProgramFolders& folders) { return ProgramFilePath(folders, StartupFileName); }

QString IniFileNameBeside(const QString& executablePath) { return executablePath + QStringLiteral(".INI"); }

QString ChooseIniFileName(const QString& executablePath, const QString& configDirectory) {
  const QFileInfo executable(executablePath);
  const QFileInfo folder(executable.absolutePath());
  // Saving needs the folder itself: the file is replaced through a temporary file and
  // guarded by a lock file beside it.
  if (folder.isDir() && folder.isWritable()) return IniFileNameBeside(executablePath);
  return QDir(configDirectory).filePath(executable.fileName() + QStringLiteral(".INI"));
}

QString IniFileName() {
  const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  return ChooseIniFileName(QCoreApplication::applicationFilePath(), QDir(config).filePath(QStringLiteral("kvo")));
}

}  // namespace kvo
