#pragma once
// The desktop's standard dialogs as the main window uses them: choosing a file to open or
// save, a font, the printer's page setup. Tests answer them without opening a window.

#include "core/Messages.h"

#include <QFont>
#include <QString>

#include <optional>

class QPrinter;
class QWidget;

namespace kvo {

struct TSaveFileRequest {
  QString caption;
  QString filters;         // "Text Files (*.txt);;All Files (*)"
  QString selectedFilter;  // one of the filters, preselected
  QString defaultSuffix;   // added to a name given without one
};

class TCommonDialogs {
 public:
  virtual ~TCommonDialogs() = default;
  // The chosen file, or empty when cancelled.
  virtual QString OpenFileName(QWidget* parent, const QString& caption, const QString& filters) = 0;
  // The chosen file, or empty when cancelled; asks before an existing file is replaced.
  virtual QString SaveFileName(QWidget* parent, const TSaveFileRequest& request) = 0;
  virtual std::optional<QFont> ChooseFont(QWidget* parent, const QFont& initial) = 0;
  // True when the user accepted the settings.
  virtual bool PrinterSetup(QWidget* parent, QPrinter& printer) = 0;
};

// The Qt dialogs.
class TQtCommonDialogs final : public TCommonDialogs {
 public:
  QString OpenFileName(QWidget* parent, const QString& caption, const QString& filters) override;
  QString SaveFileName(QWidget* parent, const TSaveFileRequest& request) override;
  std::optional<QFont> ChooseFont(QWidget* parent, const QFont& initial) override;
  bool PrinterSetup(QWidget* parent, QPrinter& printer) override;

 private:
  QString LastDirectory;
};

// The save dialog's answer as the full path to write: a name without an extension gets
// `request.defaultSuffix` ("graph" and "graph." give "graph.svg"). Empty when the dialog
// was cancelled, or when the suffix added names an existing file and the user would not
// replace it: the dialog asked only about the name as typed.
QString SaveFilePath(TCommonDialogs& dialogs, QWidget* parent, const TSaveFileRequest& request, TMessages& messages);

// The question before a file the dialog did not ask about is replaced.
std::string ReplaceFileQuestion(const QString& path);

}  // namespace kvo
