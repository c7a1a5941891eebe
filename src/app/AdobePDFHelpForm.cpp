/*
 * Shows a modal dialog with a fixed help text on where the PDF help documents are kept and how
 * AdobeReader.ini names the PDF reader that opens them. The text sits in a read-only plain-text
 * box with no horizontal scroll bar, and an Ok button below it accepts the dialog.
 */
#include "app/AdobePDFHelpForm.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvo {

namespace {

// Converted with fromUtf8 below, so non-ASCII characters may be written here; each doubled "\n"
// makes the blank line between paragraphs.
constexpr const char* HelpText =
    "The help for this program comes as PDF documents: HelpKVODialogs.pdf (every dialog "
    "box), HelpKVOST.pdf (special topics) and HelpKVOTut.pdf (a tutorial for new users). "
    "They are kept in the program's folder or in its installed data folder "
    "(for example /usr/share/kvo).\n"
    "\n"
    "To open a help document at the right place, for example at the page of the dialog "
    "box whose Help button you pressed, the program starts a PDF reader itself and so "
    "needs to know where that reader is. Write its full path into the plain text file "
    "AdobeReader.ini in the same folder as the help documents, one path per line. The "
    "program tries the lines in order and uses the first one that names an existing "
    "file, for example:\n"
    "\n"
    "/usr/bin/evince\n"
    "/usr/bin/okular\n"
    "\n"
    "Any PDF reader may be named. The reader receives the document's path followed by "
    "an open argument in Adobe Reader's style (\"/A nameddest=...\" or \"/A "
    "pagemode=bookmarks\"); readers that do not understand it may open the document at "
    "its beginning or complain about it. When you install another reader or move it, "
    "change the paths; the file is read once, when the program starts.\n"
    "\n"
    "The bookmarks panel of your reader is the quickest way to move between the "
    "topics of a document.\n"
    "\n"
    "Without AdobeReader.ini, or when none of its lines names an existing file, the "
    "help document simply opens at its beginning in the program your desktop uses for "
    "PDF files.";

}  // namespace

TAdobePDFHelpForm::TAdobePDFHelpForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("AdobePDFHelpForm"));
  setWindowTitle(QString::fromLatin1(AdobePDFHelpCaption));
  // resize, not setFixedSize as in the About box, so the user may enlarge the dialog, and the
  // memo, added with stretch 1, takes all the extra space.
  resize(539, 534);

  HelpMemo = new QPlainTextEdit(this);
  HelpMemo->setObjectName(QStringLiteral("HelpMemo"));
  HelpMemo->setReadOnly(true);
  HelpMemo->setPlainText(QString::fromUtf8(HelpText));
  HelpMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  OkButton = new QPushButton(QStringLiteral("Ok"), this);
  OkButton->setObjectName(QStringLiteral("OkButton"));
  OkButton->setDefault(true);
  connect(OkButton, &QPushButton::clicked, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(HelpMemo, 1);
  // Stretch 0 and centring keep the button at its own size.
  layout->addWidget(OkButton, 0, Qt::AlignHCenter);
}

// Blocks until the dialog closes; the result of exec is dropped, so the caller cannot tell Ok from
// closing the window.
void TAdobePDFHelpForm::Execute() { exec(); }

}  // namespace kvo
