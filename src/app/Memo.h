#pragma once
// The read-only, centred text boxes of the splash window and the about box.

#include <QPlainTextEdit>
#include <QStringList>

namespace kvo {

class TReadOnlyMemo final : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit TReadOnlyMemo(QWidget* parent = nullptr);

  void SetLines(const QStringList& lines);
  QStringList Lines() const;
  // Line `index` (0-based) becomes `text`; missing lines are added empty first.
  void SetLine(int index, const QString& text);
};

}  // namespace kvo
