/*
 * Puts Qt's file, font and page-setup dialogs behind TCommonDialogs; the two file dialogs share
 * LastDirectory, so each opens in the folder of the last file chosen. SaveFilePath completes a
 * typed name with the default suffix and asks before replacing a file the dialog never saw.
 */
#include "app/CommonDialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QPageSetupDialog>

namespace kvo {

QString TQtCommonDialogs::OpenFileName(QWidget* parent, const QString& caption, const QString& filters) {
  const QString name = QFileDialog::getOpenFileName(parent, caption, LastDirectory, filters);
  // A cancel leaves LastDirectory where it was.
  if (!name.isEmpty()) LastDirectory = QFileInfo(name).absolutePath();
  return name;
}

QString TQtCommonDialogs::SaveFileName(QWidget* parent, const TSaveFileRequest& request) {
  QFileDialog dialog(parent, request.caption, LastDirectory, request.filters);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  if (!request.selectedFilter.isEmpty()) dialog.selectNameFilter(request.selectedFilter);
  dialog.setDefaultSuffix(request.defaultSuffix);
  // A rejected dialog or an empty selection returns an empty string, just as a cancel does.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  const QString name = dialog.selectedFiles().constFirst();
  LastDirectory = QFileInfo(name).absolutePath();
  return name;
}

std::optional<QFont> TQtCommonDialogs::ChooseFont(QWidget* parent, const QFont& initial) {
  bool ok = false;
  const QFont font = QFontDialog::getFont(&ok, initial, parent);
  if (!ok) return std::nullopt;
  return font;
}

bool TQtCommonDialogs::PrinterSetup(QWidget* parent, QPrinter& printer) {
  QPageSetupDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

QString SaveFilePath(TCommonDialogs& dialogs, QWidget* parent, const TSaveFileRequest& request, TMessages& messages) {
  const QString chosen = dialogs.SaveFileName(parent, request);
  if (chosen.isEmpty()) return {};
  QString name = chosen;
  // Only a name with no suffix is completed: "graph." gets only the suffix, "graph" a dot and the
  // suffix.
  if (!request.defaultSuffix.isEmpty() && QFileInfo(name).suffix().isEmpty()) {
    if (!name.endsWith(QLatin1Char('.'))) name += QLatin1Char('.');
    name += request.defaultSuffix;
  }
  const QString path = QFileInfo(name).absoluteFilePath();
  // The question is asked only when the suffix changed the name; declining gives an empty path, as
  // a cancel does.
  if (name != chosen && QFileInfo::exists(path) && !messages.Confirm(ReplaceFileQuestion(path))) return {};
  return path;
}

std::string ReplaceFileQuestion(const QString& path) {
  return path.toStdString() + " already exists." + CRLF + "Do you want to replace it?";
}

}  // namespace kvo
