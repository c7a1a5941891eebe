// Help menu: the help documents, the note on PDF readers and the about box.

#include "app/AboutBoxDialog.h"
#include "app/AdobePDFHelpForm.h"
#include "app/MainForm.h"
#include "app/PaintBox.h"

#include <QAction>

namespace kvo {

// Finds each help action by object name, enables it and connects its click. The actions must
// already exist when this runs, since MenuItem looks them up among the children.
void TMainForm::ConnectHelpMenu() {
  const auto connectItem = [this](const char* name, auto&& click) {
    QAction* item = MenuItem(name);
    item->setEnabled(true);
    connect(item, &QAction::triggered, this, click);
  };
  connectItem("HelpDialogBoxesMenuItem", [this] { Help->HelpDialogBoxesMenuItemClick(); });
  connectItem("HelpSpecialTopicsMenuItem", [this] { Help->HelpSpecialTopicsMenuItemClick(); });
  connectItem("HelpUsingAdobePDFHelpMenuItem", [this] { AdobePDFHelpForm->Execute(); });
  connectItem("TutorialMenuItem", [this] { Help->TutorialMenuItemClick(); });
  connectItem("AboutKVOMenuItem", [this] { AboutKVOMenuItemClick(); });
}

// The about box runs modally; once it returns, a repaint of the graph area is requested.
void TMainForm::AboutKVOMenuItemClick() {
  AboutBox->Execute();
  PaintBoxWidget->update();
}

}  // namespace kvo
