/*
 * Runs one prop button: it shows the stock or the price, and turns a press into a use that is
 * free, taken from stock or paid in coins. The wallet's callback feeds UpdatePropCount, which
 * keeps the count and redraws the labels, so UseProp decides by the kept count and not by asking
 * the wallet. UseProp runs the page's action first and charges only once that has done something.
 * The board's figures for the report are gathered before the action, which may change the tiles.
 */
#include "game/level/props/ui_prop_item.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "game/analytics/bq_analy_report.h"
#include "game/analytics/level_analy_data.h"
#include "game/board/game_controller.h"
#include "game/board/game_scene_controller.h"
#include "game/core/common_method.h"
#include "game/core/event_dispatcher.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/shop/ad_manager.h"
#include "game/shop/shop_manager.h"
#include "game/ui/page_manager.h"

namespace zg {
namespace {

// The order counts: ReportType uses the value less one as a column of its table.
enum class UsePath { FlyIcon, Free, Stock, Coins };

// FlyIcon has one name for all props and returns early, so Free, Stock and Coins map to columns 0,
// 1 and 2. For example, a shuffle from stock gives column 1, "shuffle12". A prop outside the table
// gives an empty text.
QString ReportType(int propId, UsePath path) {
  if (path == UsePath::FlyIcon) return "beehint";
  static const std::map<int, std::array<const char*, 3>> kTypes{
      {ConfigData::HINT_ID1, {"hint1AD", "hint11", "hint1"}},
      {ConfigData::SHUFFLE_ID, {"shuffleAD", "shuffle12", "shuffle"}},
      {ConfigData::HINT_ID2, {"hint2AD", "hint12", "hint2"}},
  };
  const auto types = kTypes.find(propId);
  return types == kTypes.end() ? QString() : types->second.at(static_cast<int>(path) - 1);
}

// Must run before the panel or the shop opens, so that the place is already set by then. A prop
// outside the table leaves both places as they were, but still sets the shop entry.
void SetShortOfCoins(int propId) {
  static const std::map<int, std::pair<AdAddress, BuyAddress>> kPlaces{
      {ConfigData::HINT_ID2, {AdAddress::BuyHint, BuyAddress::BuyHint}},
      {ConfigData::SHUFFLE_ID, {AdAddress::BuyShuffle, BuyAddress::BuyShuffle}},
      {ConfigData::HINT_ID1, {AdAddress::BuySpyglass, BuyAddress::BuySpyglass}},
  };
  if (const auto place = kPlaces.find(propId); place != kPlaces.end()) {
    ADManager::Instance().adAddress = place->second.first;
    ShopManager::Instance().buyAddress = place->second.second;
  }
  ShopManager::Instance().BuyFrom = ShopEntry::OutOfCoins;
}

/// What the board looked like before the use, for the report.
struct Snapshot {
  int swipeable = 0;
  int backwards = 0;
  QString found;
  QString canSwipe;

  // One scan of the grid for all three figures.
  explicit Snapshot(const GameController& board) {
    const auto answers = board.FindAllAnswer();
    swipeable = static_cast<int>(answers.size());
    backwards = static_cast<int>(std::ranges::count_if(answers, &WordAnswer::IsReverse));
    const QStringList& foundList = board.FoundAnswerList();
    // Last entry first, with "_" after each word: a list of A, B becomes "B_A_".
    for (auto word = foundList.crbegin(); word != foundList.crend(); ++word) found += *word + "_";
    for (auto answer = answers.crbegin(); answer != answers.crend(); ++answer) canSwipe += answer->Answer + "_";
  }
};

}  // namespace

UiPropItem::UiPropItem(const Node& parent, int propId, std::function<bool()> action, int unlimitedUseLevel)
    : propId_(propId), usePropAction_(std::move(action)), unlimitedUseOfLevel_(unlimitedUseLevel) {
  gameObj = parent.Require(QString::number(propId));
  btn = gameObj;
  // The node belongs to the page and is only looked up here, so listeners already on it would run
  // beside the new one.
  btn.ClearClickListeners();
  // A press made while a second finger is on the screen is no use of the prop.
  btn.OnClick(life_.get(), [this] {
    if (Scene::TouchCount() < 2) UseProp(GetUnlimitedUse(), false);
  });
  countGameObj = gameObj.Require("Normal/Count");
  countText = countGameObj.Require("Text");
  unlimitedUseIcon = countGameObj.Require("Image");
  coastGameObj = gameObj.Require("Normal/Coast");
  coastText = coastGameObj.Require("Text");
  particleSystem = gameObj.Find("EF_Clicked");
  // Read before the first UpdatePropCount, which writes the price. Without a row, cfg_ keeps its
  // default values.
  if (const ItemConfig* row = DataManager::Instance().GetItemConfig(propId)) cfg_ = *row;
  UpdatePropCount(DataManager::Player().GetPropCount(propId));
  DataManager::Player().RegisterPropCountChanged(propId, life_.get(),
                                                 [this](int, int count) { UpdatePropCount(count); });
}

// The wallet drops the watcher with `life_`; the wallet may be gone already when a reload destroys the page.
UiPropItem::~UiPropItem() = default;

void UiPropItem::UpdatePropCount(int count) {
  propCount_ = count;
  RefreshCountObj();
}

// Also undoes the unlimited look, so RefreshCountObj can start from here whichever state the
// button was in.
void UiPropItem::ChangeCountObj() const {
  const bool owned = propCount_ != 0;
  countText.SetActive(true);
  countText.SetText(QString::number(propCount_));
  unlimitedUseIcon.SetActive(false);
  countGameObj.SetActive(owned);
  coastText.SetText(QString::number(PropPrice()));
  coastGameObj.SetActive(!owned);
}

void UiPropItem::RefreshCountObj() const {
  ChangeCountObj();
  if (!GetUnlimitedUse()) return;
  coastGameObj.SetActive(false);
  countGameObj.SetActive(true);
  countText.SetActive(false);
  unlimitedUseIcon.SetActive(true);
}

// Asked anew at each press and each refresh, so the free use ends as soon as the current level
// moves on.
bool UiPropItem::GetUnlimitedUse() const { return unlimitedUseOfLevel_ == DataManager::Player().CurrentLevel; }

// Refreshes even if the button was already on, since the current level may have changed and with
// it the unlimited use.
void UiPropItem::SetActive(bool on) const {
  if (gameObj.IsActive() != on) gameObj.SetActive(on);
  if (on) RefreshCountObj();
}

// Pairs tiles by column and row, so the order of the lists does not matter. Swapping an A and a B
// gives true; swapping two equal letters gives false, as does a pair of empty lists.
bool UiPropItem::MapIsDifferent(const std::vector<MapCellData>& before, const std::vector<MapCellData>& after) {
  if (before.size() != after.size()) return true;
  return std::ranges::any_of(before, [&](const MapCellData& old) {
    return std::ranges::any_of(after, [&](const MapCellData& now) {
      return now.column == old.column && now.row == old.row && now.letter != old.letter;
    });
  });
}

void UiPropItem::LogUseItem(bool isCostCoin) const {
  EventDispatcher::TriggerEvent(EventKey::E_UseProp, propId_, isCostCoin ? PropPrice() : 0);
}

void UiPropItem::UseProp(bool isFreeProp, bool isAdFlyIcon) {
  GameController* board = GameSceneController::Instance().GameController();
  if (!board || !board->GameLevelData()) return;
  if (propId_ == ConfigData::HINT_ID2 && !board->CanUseHint2()) return;
  const Snapshot before(*board);
  particleSystem.Play();
  MapData& map = board->GameLevelData()->MapData();
  // A copy, because `map` refers to the live data that the action changes.
  const std::vector<MapCellData> tilesBefore = map.cellsData;
  const bool isShuffle = propId_ == ConfigData::SHUFFLE_ID;
  const bool reported = CommonMethod::IsPlayNewMainLevelOrMasterLevel() || CommonMethod::IsPlayDailyLevel();
  const auto report = [&](UsePath path) {
    if (!reported) return;
    BQAnalyReport::PutHintConsumeNew(ReportType(propId_, path), before.swipeable, before.backwards, PropPrice(),
                                     map.GameStep(), before.found, before.canSwipe);
  };

  // The free case is tested before the stock, so a free use never lowers the count.
  if (isFreeProp || propCount_ > 0) {
    if (!usePropAction_()) return;
    // A shuffle that left each letter in place ends here, before it is charged or reported.
    if (isShuffle && !MapIsDifferent(tilesBefore, map.cellsData)) return;
    if (!isFreeProp) DataManager::Player().UseProp(propId_, 1);
    report(isFreeProp ? (isAdFlyIcon ? UsePath::FlyIcon : UsePath::Free) : UsePath::Stock);
    LogUseItem(false);
    return;
  }
  // A balance equal to the price is enough: 100 coins buy a prop at 100, while 99 open the panel
  // or the shop. The action has not run yet, so the board is untouched.
  if (DataManager::Player().GetBalance() < PropPrice()) {
    SetShortOfCoins(propId_);
    if (ADManager::Instance().CanShowFreePropPanel(propId_)) {
      PageManager::Instance().OpenUI(UiName::UI_AD_FREE_PROP_S, cfg_);
    } else {
      PageManager::Instance().OpenUI(UiName::UI_SHOP_S);
      LevelAnalyData::Instance().NoMoney();
    }
    return;
  }
  if (!usePropAction_()) return;
  if (isShuffle && !MapIsDifferent(tilesBefore, map.cellsData)) return;
  // Debited only after the action and the shuffle test, so a use that changed nothing costs no
  // coins.
  DataManager::Player().DebitBalance(PropPrice());
  report(UsePath::Coins);
  BQAnalyReport::PutCoinConsumeNew(ReportType(propId_, UsePath::Coins), PropPrice());
  LogUseItem(true);
  EventDispatcher::TriggerEvent(EventKey::E_PropTaskProgress, propId_, 1);
}

}  // namespace zg
