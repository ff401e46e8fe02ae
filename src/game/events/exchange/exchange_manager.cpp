/*
 * Runs a limited offer that trades coins for props, in two forms. The first prop used in a running
 * tournament opens a timed window, and a tournament that ends with a coin reward opens an offer
 * picked by the size of that reward. Config holds the row in force and originConfig the normal one
 * to return to; propDic_ is derived from Config and must be rebuilt whenever Config changes.
 * CanExchange decides whether either form is open, and DoExchange relies on it before it takes
 * coins. The window's tournament, use count and start time are saved as one preference string.
 */
#include "game/events/exchange/exchange_manager.h"

#include <QStringList>

#include "engine/base/clock.h"
#include "engine/base/text.h"
#include "game/analytics/bq_analy_report.h"
#include "game/core/common_method.h"
#include "game/core/event_dispatcher.h"
#include "game/core/log.h"
#include "game/data/config_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/u_player_prefs.h"
#include "game/tournament/championship_manager.h"

namespace zg {
namespace {

// Saved windows are found under this exact spelling.
constexpr auto kCache = "ExchageCache";

std::vector<int> Numbers(const QString& text) {
  std::vector<int> numbers;
  for (const QString& piece : text.split(',', Qt::SkipEmptyParts)) numbers.push_back(CommonMethod::TryParseInt(piece));
  return numbers;
}

// An empty name means the prop is left out of the coin report.
QString ConsumeName(int propId) {
  switch (propId) {
    case ConfigData::HINT_ID1:
      return QStringLiteral("ExchangeHint1");
    case ConfigData::SHUFFLE_ID:
      return QStringLiteral("ExchangeShuffle");
    case ConfigData::HINT_ID2:
      return QStringLiteral("ExchangeHint2");
    default:
      return {};
  }
}

}  // namespace

qint64 ExchangeManager::NowSeconds() { return DeviceClock::Now().toSecsSinceEpoch(); }

void ExchangeManager::Init() {
  // The tournament is reached through these functions, which ask the manager anew at each call, so
  // no state is copied here.
  tournament = {
      .running =
          [] {
            return ChampionshipManager::Instance().IsSystemOpened() &&
                   ChampionshipManager::Instance().IsOnProgressing();
          },
      .id = [] { return ChampionshipManager::Instance().ChampId(); },
      .type = [] { return ChampionshipManager::Instance().GetChampionshipType(); },
      .coinReward = [](int rank) { return ChampionshipManager::Instance().Rank2CoinReward(rank); },
  };
  // Load must come before CheckUnLock, which reads the start level from Config.
  Load();
  CheckUnLock();
  EventDispatcher::AddEventListener(EventKey::E_UseProp, this, &ExchangeManager::OnUseProp);
  EventDispatcher::AddEventListener(EventKey::E_TourFinish, this, &ExchangeManager::OnTourFinished);
  EventDispatcher::AddEventListener(EventKey::MaxMainLevelChange, this, &ExchangeManager::OnMaxMainLevelChange);
}

// The cache reads as tournament, use count, start second: "7&1&1700000000" means that one exchange
// was made in tournament 7. Without a cache the fields keep their initial values.
void ExchangeManager::Load() {
  const std::vector<ExchangeConfig> rows = DataManager::Instance().SelectConfigArrayT<ExchangeConfig>({{"Id", ">", 0}});
  Config.reset();
  originConfig.reset();
  if (!rows.empty()) Config = originConfig = rows.front();
  RefreshPropList();

  const QString cache = UPlayerPrefs::GetString(kCache);
  if (cache.isEmpty()) return;
  const QStringList pieces = cache.split('&', Qt::SkipEmptyParts);
  bool idOk = false;
  bool timesOk = false;
  const int id = pieces.value(0).toInt(&idOk);
  const int times = pieces.value(1).toInt(&timesOk);
  if (pieces.size() < 3 || !idOk || !timesOk) {
    // A damaged record opens no window: the tournament it named counts as used up.
    Log::Error("ExchangeManager.Load: damaged cache " + cache);
    tournamentNoOfCurExchange = idOk ? id : 0;
    exchangeTimes = std::numeric_limits<int>::max();
    return;
  }
  tournamentNoOfCurExchange = id;
  exchangeTimes = times;
  const qint64 tick = CommonMethod::TryParseLong(pieces[2]);
  activeTick = tick == 0 ? NowSeconds() : tick;
}

// The start level itself already counts as unlocked. Without a config row or a player the feature
// stays locked.
void ExchangeManager::CheckUnLock() {
  isUnlocked = Config && DataManager::HasPlayer() && DataManager::Player().CurrentLevel >= Config->StartLevel;
}

void ExchangeManager::OnMaxMainLevelChange(bool /*byRemoteData*/, bool /*byCompensate*/) {
  // By the time a new main level is booked the player already plays the next one, so it is tested at once.
  if (!isUnlocked) CheckUnLock();
}

// For true, the caller must have put the matching row into Config beforehand. For false, the
// normal row returns. The prop list follows in both cases.
void ExchangeManager::SetTourFinish(bool value) {
  tourFinish = value;
  if (!value) Config = originConfig;
  RefreshPropList();
}

void ExchangeManager::RefreshPropList() {
  PropIdList.clear();
  PropCountList.clear();
  propDic_.clear();
  if (!Config) return;
  PropIdList = Numbers(Config->ExchangeID);
  PropCountList = Numbers(Config->Count);
  // Pairs ids and counts by position and stops at the shorter list: "1,2,3" with "5,1" offers two
  // props.
  for (std::size_t i = 0; i < PropIdList.size() && i < PropCountList.size(); ++i) {
    propDic_.emplace_back(PropIdList[i], PropCountList[i]);
  }
}

int ExchangeManager::GetLeftSeconds() const {
  if (!Config) return 0;
  // With a start at 1000, a limit of 600 and the clock at 1450, 150 seconds are left; from 1600 on
  // it is 0, never negative.
  return static_cast<int>(std::max<qint64>(activeTick + Config->LimitTime - NowSeconds(), 0));
}

int ExchangeManager::GetSelectNum() const {
  return Config ? std::min(Config->SelectNum, static_cast<int>(propDic_.size())) : 0;
}

bool ExchangeManager::CanExchange() const {
  if (!Config || propDic_.empty()) return false;
  // The offer after a tournament ignores the unlock level, the running tournament, the repeat
  // limit and the clock.
  if (tourFinish) return true;
  return isUnlocked && tournament.running && tournament.running() && tournament.id() == tournamentNoOfCurExchange &&
         exchangeTimes < Config->RepeatNum && GetLeftSeconds() > 0;
}

void ExchangeManager::Save() const {
  UPlayerPrefs::SetString(kCache, Format("{0}&{1}&{2}", tournamentNoOfCurExchange, exchangeTimes, activeTick));
}

void ExchangeManager::OnUseProp(int /*propId*/, int /*coins*/) {
  if (!isUnlocked || !Config || CommonMethod::IsPlayDailyLevel()) return;
  if (!tournament.running || !tournament.running()) return;
  const int id = tournament.id();
  // Later props in the same tournament neither restart the clock nor reset the use count.
  if (id == tournamentNoOfCurExchange) return;
  tournamentNoOfCurExchange = id;
  exchangeTimes = 0;
  activeTick = NowSeconds();
  IsTrigerCoinExchange = true;
  Save();
}

// Takes the first row, other than those of Type 1, whose coin range holds the reward. The upper
// bound is excluded: "100,200" accepts 100 to 199. Without a match nothing changes.
void ExchangeManager::OnTourFinished(int /*score*/, int rank) {
  if (!tournament.type || tournament.type() == ChampionshipType::BadgeTournament) return;
  const int coins = tournament.coinReward(rank);
  if (coins <= 0) return;
  for (const ExchangeConfig& row : DataManager::Instance().SelectConfigArrayT<ExchangeConfig>({{"Id", ">", 0}})) {
    if (row.Type == 1) continue;
    const std::vector<int> range = Numbers(row.CoinRange);
    if (range.size() < 2 || coins < range[0] || coins >= range[1]) continue;
    Config = row;
    SetTourFinish(true);
    TrigerTourEndExchange = true;
    return;
  }
}

// Coins are taken before any prop is given, so a failed debit leaves the player unchanged. Chosen
// ids that are not on offer are skipped.
bool ExchangeManager::DoExchange(const std::vector<int>& chosen) {
  if (!CanExchange()) return false;
  PlayerData& player = DataManager::Player();
  if (player.GetPropCount(ConfigData::GOLD_ID) < Config->SpendNum || !player.DebitBalance(Config->SpendNum))
    return false;
  const PropFrom from = tourFinish ? PropFrom::ExchangeEnd : PropFrom::Exchange;
  QStringList names;
  for (const int id : chosen) {
    const auto offered = std::ranges::find(propDic_, id, &std::pair<int, int>::first);
    if (offered == propDic_.end()) continue;
    player.AddProp(id, offered->second, from);
    if (const QString name = ConsumeName(id); !name.isEmpty()) names << name;
  }
  ++exchangeTimes;
  Save();
  EventDispatcher::TriggerEvent(EventKey::E_ExchangeSuccess);
  BQAnalyReport::PutCoinConsumeNew(names.join('&'), Config->SpendNum);
  // Comes last because it swaps Config back, while the report above needs the price of the row
  // that was paid.
  SetTourFinish(false);
  return true;
}

}  // namespace zg
