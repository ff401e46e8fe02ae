/*
 * Gathers the counts of one level and hands them to the reports. `EntryLevel` starts them afresh,
 * the game's calls and the shortage event raise them during play, and the booking event leads to
 * `FinishedLevel`, which reports the pass. `Init` has to run first, since it makes those two event
 * connections.
 */
#include "game/analytics/level_analy_data.h"

#include "game/analytics/bq_analy_report.h"
#include "game/analytics/rows/board_facts.h"
#include "game/core/common_method.h"
#include "game/core/event_dispatcher.h"
#include "game/core/game_manager.h"
#include "game/core/log.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/events/daily/daily_manager.h"

namespace zg {
namespace {

QString DailyDate() {
  return CommonMethod::IsPlayDailyLevel() ? DailyManager::Instance().CurrentPlayDateString() : QString("");
}

}  // namespace

void LevelAnalyData::Init() {
  EventDispatcher::AddEventListener(EventKey::LevelBooked, this, [this](bool isDaily, bool isNewLevel) {
    // A booked level is a passed one, hence the fixed true. Daily levels are not reported along
    // this path.
    if (!isDaily) FinishedLevel(true, isNewLevel);
  });
  EventDispatcher::AddEventListener(EventKey::NoMoney, this, &LevelAnalyData::NoMoney);
}

void LevelAnalyData::EntryLevel() {
  // Replaces the whole struct, so each counter not named here returns to zero. This happens for
  // every level, even one whose entry is not reported below.
  counts_ = {.entryDateTime = GameManager::Instance().ServerTime(),
             .extraWordCount = DataManager::Player().ExtraWordCount};
  if (CommonMethod::IsPlayNewMainLevelOrMasterLevel() || CommonMethod::IsPlayDailyLevel()) {
    BQAnalyReport::PutLevelEnter(DailyDate());
  }
}

void LevelAnalyData::FinishedLevel(bool result, bool isNewLevel) {
  Log::Error(Format("isNewLevel: {0}", isNewLevel));
  if (isNewLevel) {
    // In this order: asking for the slowest answer takes it out of the record.
    const bq::BoardFacts board = bq::BoardFacts::Read();
    const BQAnalyReport::AnswerTime slowest = bq::BoardFacts::TakeSlowestAnswer();
    const BQAnalyReport::AnswerTime second = bq::BoardFacts::TakeSlowestAnswer();
    const BQAnalyReport::AnswerTime third = bq::BoardFacts::TakeSlowestAnswer();
    // The player's total runs across levels, so the total at the start is taken off: 57 now and 52
    // then make 5.
    const int extraWords = DataManager::Player().ExtraWordCount - counts_.extraWordCount;
    BQAnalyReport::PutLevelPass(result, extraWords, board.passLevelTimes, board.answerThisTime, slowest, second, third,
                                DailyDate());
  }
  // Sent for a replayed level too, which skips the report above.
  EventDispatcher::TriggerEvent(EventKey::E_RankListUploadData);
}

void LevelAnalyData::NoMoney() {
  // Takes back the click that `OpenShop` counts for the same opening: together they leave the
  // clicks unchanged and add one shortage.
  --counts_.openShopTime;
  ++counts_.noMoneyTime;
}

void LevelAnalyData::UseHint1() { CountProp(counts_.useHint1Count, ConfigData::HINT_ID1); }
void LevelAnalyData::UseHint2() { CountProp(counts_.useHint2Count, ConfigData::HINT_ID2); }
void LevelAnalyData::UseShuffle() { CountProp(counts_.useShuffCount, ConfigData::SHUFFLE_ID); }

void LevelAnalyData::CountProp(int& uses, int propId) {
  ++uses;
  // An id without an item entry still counts as a use but adds no price.
  if (const ItemConfig* item = DataManager::Instance().GetItemConfig(propId))
    counts_.totalSpendCoin += static_cast<float>(item->Price);
}

void LevelAnalyData::SlideRightWord() {
  ++counts_.slideRightWords;
  // Only the run of misses ends here. Two wrong swipes, a right one and another wrong one leave a
  // total of 3 and a run of 1.
  counts_.slideWrongWordsInter = 0;
}

void LevelAnalyData::SlideWrongWord() {
  ++counts_.slideWrongWords;
  ++counts_.slideWrongWordsInter;
}

}  // namespace zg
