/*
 * Opens the dictionary page for the word on its own label, provided the network check passes.
 */
#include "game/level/answers/answer_item.h"

#include <QStringList>

#include "engine/scene/register.h"
#include "game/core/common_method.h"
#include "game/ui/page_manager.h"

namespace zg {

ZG_REGISTER(AnswerItem)

void AnswerItem::OnCreate() {
  textBtn.OnClick(this, [this] { Click(); });
}

void AnswerItem::Click() const {
  // Click is public, so a direct call must respect EnableClick too.
  if (!textBtn.IsInteractable()) return;
  const QStringList words{Label(node()).Text()};
  if (CommonMethod::CheckNetWorkAvailableAndPopTips())
    PageManager::Instance().OpenUI(UiName::UI_DICTIONARY_SINGLE, words);
}

}  // namespace zg
