/*
 * Opens help documents through injectable starter and opener functions. FindPdfReader sets the
 * reader path from the first existing file listed in AdobeReader.ini, else UNKNOWN.
 * OpenHelpDocument then either starts that reader with the document and the split open argument,
 * or asks the desktop to open the document. A missing document or a result below 32 shows an error
 * message and returns false.
 */
#include "app/HelpLauncher.h"

#include "extras/TextEncoding.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include <utility>

namespace kvo {

namespace {

// A list of reader paths is a few lines; only its first megabyte is looked at.
constexpr qint64 ReaderListLimit = 1 << 20;

// An unreadable file gives empty text. At most ReaderListLimit bytes are read, then decoded by
// DecodeFileText.
QString ReadReaderList(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.read(ReaderListLimit);
  return QString::fromStdString(DecodeFileText(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
}

}  // namespace

// The checks fix the code: a missing path gives 2, a path that is not an executable regular file
// gives 5, and a failed start gives 0.
int StartDetachedProgram(const QString& program, const QStringList& arguments) {
  const QFileInfo info(program);
  if (!info.exists()) return ShellFileNotFound;
  if (!info.isFile() || !info.isExecutable()) return ShellAccessDenied;
  return QProcess::startDetached(program, arguments) ? ShellStarted : ShellFailed;
}

int OpenWithDesktop(const QString& documentPath) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(documentPath)) ? ShellStarted : ShellNoAssociation;
}

// Empty parts are skipped, so doubled blanks give no empty argument, but a value that itself
// contains blanks would be split too.
QStringList SplitOpenArgument(const QString& argument) {
  return argument.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QString FirstExistingReader(const QString& iniText) {
  for (const QString& line : iniText.split(QLatin1Char('\n'))) {
    // Trimming drops a carriage return, so lists with CRLF line ends still match.
    const QString path = line.trimmed();
    if (!path.isEmpty() && QFileInfo(path).isFile()) return path;
  }
  return {};
}

THelpLauncher::THelpLauncher(TProgramFolders folders, TMessages& messages, TProgramStarter starter,
                             TDocumentOpener opener)
    : Folders(std::move(folders)), Messages(messages), Starter(std::move(starter)), Opener(std::move(opener)) {}

void THelpLauncher::FindPdfReader() {
  // The reset means a call that finds no list, or no existing reader in it, leaves UNKNOWN.
  ReaderPath = QString::fromLatin1(UnknownReader);
  const QString iniPath = FindProgramFile(Folders, QString::fromLatin1(AdobeReaderIniName));
  if (!QFileInfo(iniPath).isFile()) return;
  const QString found = FirstExistingReader(ReadReaderList(iniPath));
  if (!found.isEmpty()) ReaderPath = found;
}

bool THelpLauncher::OpenHelpDocument(const QString& document, const QString& argument) {
  const QString path = FindProgramFile(Folders, document);
  if (!QFileInfo(path).isFile()) {
    Messages.Error(std::string("Sorry, but you are missing the following help file.") + CRLF + CRLF + path.toStdString());
    return false;
  }
  int result;
  // Compared without regard to case. The reader gets the document path first, then the separate
  // open-argument words.
  if (ReaderPath.compare(QString::fromLatin1(UnknownReader), Qt::CaseInsensitive) != 0)
    result = Starter(ReaderPath, QStringList{path} + SplitOpenArgument(argument));
  else
    result = Opener(path);
  // Below 32 counts as failure; the message shows the code and the reader path, which is UNKNOWN
  // when the desktop was used.
  if (result < 32) {
    Messages.Error("Shell Return = " + std::to_string(result) + CRLF + "Adobe Reader = " + ReaderPath.toStdString());
    return false;
  }
  return true;
}

bool THelpLauncher::OpenHelp(const THelpRequest& request) {
  return OpenHelpDocument(QString::fromStdString(request.Document), QString::fromStdString(request.Argument));
}

}  // namespace kvo
