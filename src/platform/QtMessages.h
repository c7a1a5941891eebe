#pragma once
// Message boxes for the pure code's messages: error (error icon, OK), information (OK)
// and a Yes/No question.

#include "core/Messages.h"

#include <QPointer>
#include <QWidget>

namespace kvo {

class TQtMessages final : public TMessages {
 public:
  explicit TQtMessages(QWidget* parent = nullptr) : Parent(parent) {}

  // The window the boxes are modal to; the main window once it exists.
  void SetParent(QWidget* parent) { Parent = parent; }

  void Error(const std::string& text) override;
  void Information(const std::string& text) override;
  bool Confirm(const std::string& text) override;

 private:
  QPointer<QWidget> Parent;
};

}  // namespace kvo
