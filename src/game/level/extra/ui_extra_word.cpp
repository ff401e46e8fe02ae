/*
 * Fills the page of extra words as it opens: the next reward, the progress toward it and one label
 * for each stored word. The reward part is shown and filled only in levels that pay. An existing
 * board has its `BlackSpotPage` at 2 from opening and gets 1 again on closing. The labels are kept
 * between openings and reused.
 */
#include "game/level/extra/ui_extra_word.h"

#include "engine/scene/register.h"
#include "game/board/game_controller.h"
#include "game/board/game_scene_controller.h"
#include "game/core/common_method.h"
#include "game/core/host/native_bridge.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/level/extra/extra_word_button.h"
#include "game/level/ui_game_menu.h"
#include "game/ui/page_manager.h"

namespace zg {

ZG_REGISTER(UiExtraWord)

void UiExtraWord::OnBeginOpen(bool /*isBack*/) {
  const bool groupA = NativeBridge::GetUserIDGroup() != UserIDGroup::U_B;
  const bool paying = CommonMethod::IsPlayNewMainLevelOrMasterLevel();
  sliderRoot.SetActive(paying);
  beeInfoGo.SetActive(groupA && paying);
  if (paying) {
    const ExtraWordConfig band = ExtraWordButton::GetExtraWordConfig();
    goldCount.SetText(Format("×{0}", groupA ? band.ItemNumA : band.ItemNumB));
    // Progress counts from the band's start: 55 words in a band that starts at 50 and is 20 wide
    // put the slider at 0.25, with the text "5/20".
    slider.SetValue(static_cast<float>(DataManager::Player().ExtraWordCount - band.MinWordNum) /
                    static_cast<float>(band.WordNum));
    slider.SetText(Format("{0}/{1}", DataManager::Player().ExtraWordCount - band.MinWordNum, band.WordNum));
  }
  if (GameController* board = GameSceneController::Instance().GameController()) board->BlackSpotPage = 2;
  SetExtraWorlds();
  PointAtButton();
}

void UiExtraWord::OnBeginClose() {
  if (GameController* board = GameSceneController::Instance().GameController()) board->BlackSpotPage = 1;
}

void UiExtraWord::PointAtButton() const {
  const auto* level = PageManager::Instance().GetActivePage<UiGameMenu>(UiName::UI_GAME_MENU_S);
  // Without an active level page the node is empty, and the arrow stays where it is.
  const Node button = level ? level->GetExtraWordButton() : Node();
  if (!arrowTransform || !button) return;
  const Node parent = arrowTransform.Parent();
  // Local positions count from the parent's middle, the layout from its left edge.
  const float middle = parent.ToLocal(button.Position()).x;
  // With a parent 400 wide, a button 50 to the right of its middle and an arrow 20 wide, x is 200
  // + 50 - 10 = 240, which centres the arrow on the button.
  arrowTransform.Set("x", parent.Size().x / 2 + middle - arrowTransform.Size().x / 2);
}

void UiExtraWord::SetExtraWorlds() {
  const QStringList words = DataManager::Player().GetExtraWord();
  // The pool only grows; the loop below hides spare labels, which then serve a later, longer list.
  while (mExtraWordItems.size() < static_cast<std::size_t>(words.size())) {
    const Node item = itemAsset.Clone(itemRoot);
    item.SetActive(true);
    mExtraWordItems.emplace_back(item);
  }
  for (std::size_t i = 0; i < mExtraWordItems.size(); ++i) {
    const bool shown = i < static_cast<std::size_t>(words.size());
    mExtraWordItems[i].SetActive(shown);
    if (shown) mExtraWordItems[i].SetText(words[static_cast<int>(i)]);
  }
  // Laid out first, so that the scroll range is read for the current words.
  itemRoot.RebuildLayout();
  scrollRect.SetScrollable(scrollRect.MaxOffset() > 0);
  scrollRect.SetOffset(0);
}

}  // namespace zg
