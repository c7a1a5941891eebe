/*
 * A read-only, unwrapped text box with centred lines that treats its content as a list of lines;
 * SetLine works by reading all lines, changing one and writing the whole text back.
 */
#include "app/Memo.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextOption>

namespace kvo {

TReadOnlyMemo::TReadOnlyMemo(QWidget* parent) : QPlainTextEdit(parent) {
  setReadOnly(true);
  setLineWrapMode(QPlainTextEdit::NoWrap);
  QTextOption centred(Qt::AlignHCenter);
  document()->setDefaultTextOption(centred);
}

void TReadOnlyMemo::SetLines(const QStringList& lines) { setPlainText(lines.join(QLatin1Char('\n'))); }

QStringList TReadOnlyMemo::Lines() const { return toPlainText().split(QLatin1Char('\n')); }

void TReadOnlyMemo::SetLine(int index, const QString& text) {
  if (index < 0) return;
  QStringList lines = Lines();
  while (lines.size() <= index) lines.append(QString());
  lines[index] = text;
  SetLines(lines);
}

}  // namespace kvo
