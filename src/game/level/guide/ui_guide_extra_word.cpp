/*
 * Puts its pointer on the extra-word button of the active level screen, then follows the opening
 * and closing of one other page, which the user's group decides. Without a level screen the
 * pointer stays where it was.
 */
#include "game/level/guide/ui_guide_extra_word.h"

#include "engine/scene/register.h"
#include "game/core/host/native_bridge.h"
#include "game/data/data_manager.h"
#include "game/level/guide/guide_manager.h"
#include "game/level/ui_game_menu.h"
#include "game/ui/page_manager.h"

namespace zg {

ZG_REGISTER(UIGuideExtraWord)

QString UIGuideExtraWord::GroupPage() {
  return NativeBridge::GetUserIDGroup() == UserIDGroup::U_A ? UiName::UI_EXTRA_WORD_S : UiName::UI_EXTRA_WORD_S1;
}

void UIGuideExtraWord::OnBeginOpen(bool /*isBack*/) {
  const auto* level = PageManager::Instance().GetActivePage<UiGameMenu>(UiName::UI_GAME_MENU_S);
  const Node button = level ? level->GetExtraWordButton() : Node();
  if (button) pointer.SetPosition(button.Position());
}

void UIGuideExtraWord::OnOpened(bool /*isBack*/) { DataManager::Instance().SetBool(GuideManager::kExtra, false); }

void UIGuideExtraWord::RegisterEvents() {
  Listen(EventKey::E_PageBeginOpen, [this](const QString& pageName, PageBase*) {
    // Only the node is switched off. The page still counts as open, which the check on closing
    // relies on, and OnClosed switches the node on again.
    if (pageName == GroupPage()) node().SetActive(false);
  });
  Listen(EventKey::E_PageClosed, [this](const QString& pageName, PageBase*) {
    if (pageName == GroupPage() && IsOpen()) Close();
  });
}

}  // namespace zg
