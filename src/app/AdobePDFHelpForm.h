#pragma once
// Help > "Using Adobe PDF Help Files...": how the help documents are opened and how
// to name a PDF reader in AdobeReader.ini.

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace kvo {

inline constexpr const char* AdobePDFHelpCaption = "Using Adobe PDF Help Files";

class TAdobePDFHelpForm final : public QDialog {
  Q_OBJECT

 public:
  explicit TAdobePDFHelpForm(QWidget* parent = nullptr);

  // Modal.
  void Execute();

  QPlainTextEdit* HelpMemo;
  QPushButton* OkButton;
};

}  // namespace kvo
