/*
 * Fills a text tip from its parameter as it begins to open, and runs the opener's callback once
 * the leave animation is over.
 */
#include "game/ui/messages/ui_text_tips.h"

#include "engine/scene/register.h"
#include "game/core/local_language.h"

namespace zg {

ZG_REGISTER(UITextTips)

UITextTipsData::UITextTipsData(QString titleText, QString contentText, QString buttonLabel)
    : title(std::move(titleText)), content(std::move(contentText)), buttonText(std::move(buttonLabel)) {}

UITextTipsData::UITextTipsData(int titleId, int contentId, int buttonTextId, std::function<void()> onClosed)
    : title(LocalLanguage::Item(titleId)),
      content(LocalLanguage::Item(contentId)),
      buttonText(LocalLanguage::Item(buttonTextId)),
      onClosedCallback(std::move(onClosed)) {}

void UITextTips::OnBeginOpen(bool /*isBack*/) {
  const auto* tips = Param<UITextTipsData>();
  if (!tips) return;
  title.SetText(tips->title);
  content->SetText(tips->content);
  closeButton.SetText(tips->buttonText);
  onClosed_ = tips->onClosedCallback;
}

void UITextTips::OnClosed() {
  // The callback is taken out before it runs, so it runs once per opening, and it may open this
  // page again without wiping the callback that the new opening stores.
  if (const auto onClosed = std::exchange(onClosed_, nullptr)) onClosed();
}

}  // namespace zg
