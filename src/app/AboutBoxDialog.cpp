/*
 * Builds the fixed-size About dialog: a read-only memo of text lines beside a sample picture
 * panel, with a centred OK button below that accepts the dialog. AboutLines supplies the memo's
 * text and fills the version line from the version given to the constructor. The OK button takes
 * the focus each time the dialog is shown.
 */
#include "app/AboutBoxDialog.h"

#include "app/Memo.h"
#include "app/SamplePicture.h"
#include "app/Version.h"
#include "app/VersionText.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kvo {

namespace {

constexpr int ClientWidth = 755;
constexpr int ClientHeight = 366;

QStringList AboutLines(const QString& version) {
  // The empty entry at index 3 is a placeholder that the assignment below overwrites through
  // AboutVersionLineIndex (3), so entries must not be moved without changing that constant.
  QStringList lines = {
      QString::fromLatin1(ProgramTitle),
      QString(),
      QString(),
      QString(),  // the version line
      QString(),
      QStringLiteral("A program for graphing and analyzing"),
      QStringLiteral("2D inequalities and objective functions."),
      QString(),
      QStringLiteral("Made for teaching and learning linear programming."),
      QStringLiteral("Written in C++ with Qt."),
  };
  lines[AboutVersionLineIndex] = QString::fromStdString(VersionLine(version.toStdString()));
  return lines;
}

}  // namespace

TAboutBoxDialog::TAboutBoxDialog(const QString& version, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("AboutBoxDialog"));
  setWindowTitle(QString::fromLatin1(AboutBoxCaption));
  setFixedSize(ClientWidth, ClientHeight);
  setAutoFillBackground(true);
  // The window colour is changed on a copy of the current palette, so every other role keeps its
  // value; setAutoFillBackground makes the dialog paint this colour.
  QPalette silver = palette();
  silver.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
  setPalette(silver);

  AboutInfoMemo = new TReadOnlyMemo(this);
  AboutInfoMemo->setObjectName(QStringLiteral("AboutInfoMemo"));
  AboutInfoMemo->setStyleSheet(QStringLiteral("background: aqua;"));
  AboutInfoMemo->SetLines(AboutLines(version));
  AboutInfoMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  const TSamplePanel sample = NewSamplePanel(QSize(320, 280), this);
  BitmapPanel = sample.Panel;
  BitmapPanel->setObjectName(QStringLiteral("BitmapPanel"));
  BitmapImage = sample.Picture;
  BitmapImage->setObjectName(QStringLiteral("BitmapImage"));

  OkBitBtn = new QPushButton(QStringLiteral("OK"), this);
  OkBitBtn->setObjectName(QStringLiteral("OkBitBtn"));
  OkBitBtn->setDefault(true);
  connect(OkBitBtn, &QPushButton::clicked, this, &QDialog::accept);

  auto* top = new QHBoxLayout;
  top->addWidget(AboutInfoMemo, 1);
  top->addWidget(BitmapPanel);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  bottom->addWidget(OkBitBtn);
  bottom->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addLayout(bottom);
}

void TAboutBoxDialog::Execute() { exec(); }

void TAboutBoxDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Set after the base class has handled the event, so the focus goes to OK at every showing, not
  // only the first.
  OkBitBtn->setFocus();
}

}  // namespace kvo
