/*
 * Each public call builds a modal box on the stack through ShowBox and waits in exec for the
 * user's answer. Texts pass through ToDisplayText and are shown as plain text, so any markup in
 * them appears literally.
 */
#include "platform/QtMessages.h"

#include "platform/QtText.h"

#include <QMessageBox>

namespace kvo {

namespace {

QMessageBox::StandardButton ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                    const std::string& text, QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton) {
  QMessageBox box(icon, title, ToDisplayText(text), buttons, parent);
  box.setDefaultButton(defaultButton);
  box.setTextFormat(Qt::PlainText);
  // exec returns the code of the button that closed the box, which is read back as a standard
  // button.
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace

void TQtMessages::Error(const std::string& text) {
  ShowBox(Parent, QMessageBox::Critical, QStringLiteral("Error"), text, QMessageBox::Ok, QMessageBox::Ok);
}

void TQtMessages::Information(const std::string& text) {
  ShowBox(Parent, QMessageBox::Information, QStringLiteral("Information"), text, QMessageBox::Ok, QMessageBox::Ok);
}

bool TQtMessages::Confirm(const std::string& text) {
  // Any result other than Yes returns false.
  return ShowBox(Parent, QMessageBox::Question, QStringLiteral("Confirm"), text, QMessageBox::Yes | QMessageBox::No,
                 QMessageBox::Yes) == QMessageBox::Yes;
}

}  // namespace kvo
