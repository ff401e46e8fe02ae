/*
 * Shows the props that ExchangeManager offers, lets the player mark some of them and trades the
 * marked ones for coins. Opening the page rebuilds one cell for each entry of PropDic and starts
 * with no picks. Taps then change selectedList, and the cell highlights and the OK button follow
 * it. DoExchange passes the picks to the manager, and only if it accepts them does this page give
 * way to the reward page.
 */
#include "game/events/exchange/ui_exchange.h"

#include "engine/scene/register.h"
#include "game/core/widget_utility.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/events/exchange/exchange_manager.h"
#include "game/ui/page_manager.h"
#include "game/ui/reward/game_reward_param.h"
#include "game/ui/ui_name.h"

namespace zg {

ZG_REGISTER(UIExchange)

void UIExchange::OnAwake() {
  OnClick(btnOk, &UIExchange::DoExchange);
  OnClick(btnClose, [this] {
    // An offer after a tournament is dropped when the player closes it.
    ExchangeManager::Instance().SetTourFinish(false);
    Close();
  });
}

void UIExchange::OnBeginOpen(bool /*isBack*/) {
  selectedList.clear();
  SetOkButtonState();
  ExchangeManager& exchange = ExchangeManager::Instance();
  coinText.SetText(QString::number(exchange.GetNeedCoin()));
  WidgetUtility::ClearChild(cellParent);
  for (const auto& [id, count] : exchange.PropDic()) {
    const Node item = cell.Clone(cellParent);
    item.SetName(QString::number(id));
    item.SetActive(true);
    Label(item.Require("Number")).SetText(Format("×{0}", count));
    item.Require("Icon").Set("itemId", id);
    SetSelectedState(id, false);
    Button(item).OnClick(this, [this, id] { OnSelect(id); });
  }
}

// Picks stay in tap order, and one too many pushes out the oldest. With a limit of 2 and picks 1
// and 2, tapping 3 clears 1 and leaves 2 and 3. Tapping a marked prop again does nothing.
void UIExchange::OnSelect(int id) {
  if (std::ranges::find(selectedList, id) != selectedList.end()) return;
  selectedList.push_back(id);
  SetSelectedState(id, true);
  if (std::ssize(selectedList) > ExchangeManager::Instance().GetSelectNum()) {
    SetSelectedState(selectedList.front(), false);
    selectedList.erase(selectedList.begin());
  }
  SetOkButtonState();
}

void UIExchange::SetSelectedState(int id, bool selected) const {
  // Relies on OnBeginOpen naming each cell after its prop id.
  const Node item = cellParent.Find(QString::number(id));
  if (!item) return;
  item.Require("ChoiceBg/Choice").SetActive(selected);
  item.Require("Highlight").SetActive(selected);
}

void UIExchange::SetOkButtonState() const {
  btnOk.SetInteractable(!selectedList.empty());
  btnOk.Require("Highlight").SetActive(!selectedList.empty());
}

void UIExchange::DoExchange() {
  ExchangeManager& exchange = ExchangeManager::Instance();
  PlayerData& player = DataManager::Player();
  if (player.GetPropCount(ConfigData::GOLD_ID) < exchange.GetNeedCoin()) {
    PageManager::Instance().OpenUI(UiName::UI_SHOP_S);
    return;
  }
  // PropDic returns a reference into the manager, so the copy keeps the offered counts for the
  // reward list whatever DoExchange does to the offer.
  const std::vector<std::pair<int, int>> offered = exchange.PropDic();
  if (offered.empty() || selectedList.empty() || !exchange.CanExchange()) return;
  const std::vector<int> chosen = selectedList;
  if (!exchange.DoExchange(chosen)) return;
  std::vector<PropLocalData> rewards;
  for (const int id : chosen) {
    const auto found = std::ranges::find(offered, id, &std::pair<int, int>::first);
    if (found != offered.end()) rewards.emplace_back(id, found->second);
  }
  Close();
  GameRewardParam reward(rewards, {}, {}, PropFrom::Exchange);
  reward.needAddProp = false;
  PageManager::Instance().OpenUI(UiName::UI_GAME_REWARD_S, reward);
}

}  // namespace zg
