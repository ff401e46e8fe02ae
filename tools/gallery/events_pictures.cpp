#include "gallery.h"
#include "game/data/data_manager.h"
#include "game/events/daily/daily_manager.h"
#include "game/events/gifts/ui_daily_reward.h"

namespace zg::test {
namespace {

/// Marks these days of the month of today as solved.
void SolveDays(std::initializer_list<int> days) {
  DailyManager& daily = DailyManager::Instance();
  const QDate today = DailyManager::TodayDate().date();
  for (const int day : days) {
    DailyLevelDayLocalData record;
    record.Date = DailyManager::GetDateStringByDate(QDate(today.year(), today.month(), day));
    record.LevelID = 100001 + day;
    record.Completed = true;
    DataManager::Instance().LocalSQLite3Operate().UpdateOrInsert(record);
  }
  daily.LoadDaysInfo();
}

}  // namespace

ZG_PICTURE(DailyCalendar, PlayerAtLevel(30).With([] { SolveDays({1, 2, 3, 5, 6, 7, 8}); })) {
  ShowPage(game, "DailyCalendar");
}

// Today's puzzle solved: the daily entry of the home page has its star and no mark.
ZG_PICTURE(UIHomePageDailySolved, PlayerAtLevel(30).With([] { SolveDays({10}); })) {
  game.WaitForPage("UIHomePage");
  game.Advance(1);
}

}  // namespace zg::test

namespace zg::test {

ZG_PICTURE(DailyReward, PlayerAtLevel(12)) {
  game.OpenPage("DailyReward");
  // The first login day's medal is claimed as the page opens.
  const auto* page = GameDriver::Find("DailyReward").Get<UIDailyReward>();
  for (int i = 0; i < 300 && page && page->IsRefreshing(); ++i) {
    if (GameDriver::IsOpen("UIBadgeShow") && GameDriver::CanTap(GameDriver::Find("UIBadgeShow", "Panel/Panel/Button")))
      game.Tap("UIBadgeShow", "Panel/Panel/Button");
    game.Advance(0.1);
  }
  game.Advance(1);
}

}  // namespace zg::test

#include "game/events/chest/personal_treasure_chest_manager.h"

namespace zg::test {

// The home page introduces the chest that has just started.
ZG_PICTURE(UIPersonalTreasureChestDescription, PlayerAtLevel(13).Without("chest")) {
  game.WaitForPage("UIPersonalTreasureChestDescription");
  game.Advance(1);
}

// A tap on the chest's gift shows what it holds.
ZG_PICTURE(UIPersonalTreasureChestRewards, PlayerAtLevel(13).Without("chest")) {
  game.WaitForPage("UIPersonalTreasureChestDescription");
  game.Advance(1);
  game.Tap("UIPersonalTreasureChestDescription", "Panel/Chest/Gift");
  game.Advance(0.5);
}

}  // namespace zg::test

#include "game/battlepass/head_frame_manager.h"
#include "game/data/player/prop_from.h"

namespace zg::test {

ZG_PICTURE(UIWheel, PlayerAtLevel(27)) { ShowPage(game, "UIWheel"); }

ZG_PICTURE(UIWheelBegin, PlayerAtLevel(27)) { ShowPage(game, "UIWheelBegin"); }

// A day after the first wheel of 2026, whose frame still misses seven of its ten chips.
ZG_PICTURE(UIWheelBuy, GameOptions{.state = PlayerAtLevel(40).With([] {
                                     DataManager::Instance().SetInt("WheelCurrentID", 1);
                                     HeadFrameManager::Instance().ChipTask("503", 3, PropFrom::WheelFree);
                                   }),
                                   .date = QDateTime(QDate(2026, 1, 13), QTime(10, 0), Qt::UTC)}) {
  ShowOverHome(game, "UIWheelBuy");
}

}  // namespace zg::test

#include "game/core/event_dispatcher.h"
#include "game/events/exchange/exchange_manager.h"
#include "game/tournament/championship_manager.h"

namespace zg::test {

ZG_PICTURE(UIExchange, PlayerAtLevel(30)) {
  ExchangeManager& exchange = ExchangeManager::Instance();
  exchange.tournament.type = [] { return ChampionshipType::WeekendTournament; };
  exchange.tournament.coinReward = [](int) { return 150; };
  EventDispatcher::TriggerEvent(EventKey::E_TourFinish, 100, 3);
  game.OpenPage("UIExchange");
  game.Advance(1);
}

}  // namespace zg::test

#include "game/data/config_data.h"
#include "game/events/gifts/return_reward_manager.h"
#include "game/ui/reward/game_reward_param.h"

namespace zg::test {

ZG_PICTURE(UIRewardBox, PlayerAtLevel(20)) {
  const auto rows = DataManager::Instance().SelectConfigArrayT<ReturnRewardConfig>();
  game.OpenPage("UIRewardBox", rows.front());
  game.Advance(1);
}

// The box that the home page opens with the thanks for the tracking consent.
ZG_PICTURE(UICommonGiftBox, PlayerAtLevel(20)) {
  ShowOverHome(game, "UICommonGiftBox",
               GameRewardParam({PropLocalData(ConfigData::GOLD_ID, 100), PropLocalData(10003, 1)}, {}, {},
                               PropFrom::ATTAgreeReward));
}

}  // namespace zg::test
