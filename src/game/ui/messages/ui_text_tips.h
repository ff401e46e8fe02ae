#pragma once

#include <QString>
#include <functional>

#include "game/ui/page_base.h"
#include "game/ui/widgets/href_text.h"

namespace zg {

/// The content of a text tip.
struct UITextTipsData {
  UITextTipsData(QString titleText, QString contentText, QString buttonLabel);
  UITextTipsData(int titleId, int contentId, int buttonTextId, std::function<void()> onClosed = {});

  QString title;
  QString content;
  QString buttonText;
  std::function<void()> onClosedCallback;
};

/// The page "UITextTips": a short explanation with a button that closes it. Open it with a `UITextTipsData`.
class UITextTips : public PageBase {
  Q_OBJECT
  ZG_PART(Label, title)
  ZG_PART(Ref<HrefText>, content)  ///< Its links open in the browser.

 private:
  void OnBeginOpen(bool isBack) override;
  void OnClosed() override;

  std::function<void()> onClosed_;
};

}  // namespace zg
