#pragma once
// Opens the help documents in a PDF reader: the reader named in AdobeReader.ini with
// the document and its open argument, else whatever the desktop opens PDF files with.

#include "app/HelpDocuments.h"
#include "app/ProgramFiles.h"
#include "core/Messages.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <string_view>

namespace kvo {

inline constexpr const char* UnknownReader = "UNKNOWN";

// Results of starting a program, numbered as the original platform's shell numbers
// them: above 32 is success, anything else is the failure shown to the user.
inline constexpr int ShellStarted = 42;
inline constexpr int ShellFailed = 0;
inline constexpr int ShellFileNotFound = 2;
inline constexpr int ShellAccessDenied = 5;
inline constexpr int ShellNoAssociation = 31;

// Starts `program` with `arguments`, not waiting for it.
using TProgramStarter = std::function<int(const QString& program, const QStringList& arguments)>;
// Opens a document with the desktop's program for its type.
using TDocumentOpener = std::function<int(const QString& documentPath)>;

int StartDetachedProgram(const QString& program, const QStringList& arguments);
int OpenWithDesktop(const QString& documentPath);

// The open argument as separate arguments: "/A pagemode=bookmarks" gives "/A" and
// "pagemode=bookmarks".
QStringList SplitOpenArgument(const QString& argument);

// The first line of AdobeReader.ini's text that names an existing file; empty if none.
QString FirstExistingReader(const QString& iniText);

class THelpLauncher {
 public:
  THelpLauncher(TProgramFolders folders, TMessages& messages, TProgramStarter starter = StartDetachedProgram,
                TDocumentOpener opener = OpenWithDesktop);

  // Reads AdobeReader.ini (program directory, else the data folder); once per run.
  void FindPdfReader();
  const QString& AdobeReaderPath() const { return ReaderPath; }

  // The one launch routine of every help command; false after an error message.
  bool OpenHelpDocument(const QString& document, const QString& argument);
  bool OpenHelp(const THelpRequest& request);

  bool HelpDialogBoxesMenuItemClick() { return OpenHelp(DialogBoxesHelp()); }
  bool HelpSpecialTopicsMenuItemClick() { return OpenHelp(SpecialTopicsHelp()); }
  bool TutorialMenuItemClick() { return OpenHelp(TutorialHelp()); }
  // A dialog's Help button, e.g. OpenDialogHelp(HelpDestination::LineColors).
  bool OpenDialogHelp(std::string_view destination) { return OpenHelp(DialogHelp(destination)); }

 private:
  TProgramFolders Folders;
  TMessages& Messages;
  TProgramStarter Starter;
  TDocumentOpener Opener;
  QString ReaderPath = QString::fromLatin1(UnknownReader);
};

}  // namespace kvo
