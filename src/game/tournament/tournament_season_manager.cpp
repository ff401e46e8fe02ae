/*
 * Keeps the tournament seasons: which one is current, how many crown points each has earned and
 * when ended ones turn into cups. The season table sits in configs_, the player's records in
 * history_, and cur_ is a copy of one record or one made up from the table. Init loads these; once
 * the server time arrives, CheckInit runs Check, opens the grants and has Check repeated when the
 * home page opens. Grants and state changes go through Write, which keeps cur_, the database and
 * the cloud in step. DoRewardCrownPoint adds points, and DoCompleteSeason pays out ended seasons.
 */
#include "game/tournament/tournament_season_manager.h"

#include <algorithm>
#include <array>
#include <climits>
#include <numeric>

#include "engine/scene/scene.h"
#include "game/analytics/bq_analy_report.h"
#include "game/core/common_method.h"
#include "game/core/event_dispatcher.h"
#include "game/core/event_key.h"
#include "game/core/files/network_check_utility.h"
#include "game/core/game_manager.h"
#include "game/core/log.h"
#include "game/data/constant_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/u_player_prefs.h"
#include "game/online/cloud/firebase_sync_manager.h"
#include "game/online/cloud/sync_records.h"
#include "game/online/cloud/tour_season_sync_helper.h"
#include "game/tournament/championship_manager.h"
#include "game/ui/page_manager.h"
#include "game/ui/ui_name.h"

namespace zg {
namespace {

// A season's dates are written as "yyyy/M/d HH:mm:ss"; like any invariant date reader these also take a dash
// between the parts of the day, a "T" before the time, a time without seconds, or the day alone.
constexpr std::array kSeasonDateForms{"yyyy/M/d H:m:s", "yyyy/M/d H:m", "yyyy/M/d",      "yyyy-M-d H:m:s",
                                      "yyyy-M-d H:m",   "yyyy-M-d",     "yyyy-M-dTH:m:s"};
constexpr auto kCommonCrown = "CommonCrown";
constexpr int kCupsPerExtraPoints = 5;  // beyond the top crown, a cup for every five points

QDateTime ParseSeasonDate(const QString& text) {
  // simplified() also folds inner runs of blanks, so a doubled space between day and time still
  // parses. The first form that fits wins, and text that fits none becomes GameManager::Zero().
  const QString trimmed = text.simplified();
  for (const char* form : kSeasonDateForms)
    if (const std::optional<QDateTime> date = CommonMethod::ParseDateTime(trimmed, form)) return *date;
  return GameManager::Zero();
}

// A completed season is not open, so CheckCurSeason passes it over, while an ended one stays open
// until its cups are paid.
bool IsOpen(SeasonState state) {
  return state == SeasonState::CommingSoon || state == SeasonState::Running || state == SeasonState::End;
}

QDateTime Now() { return GameManager::Instance().ServerTime(); }

}  // namespace

TournamentSeasonManager::TournamentSeasonManager() = default;
TournamentSeasonManager::~TournamentSeasonManager() = default;

TournamentSeasonData TournamentSeasonManager::MakeRecord(int seasonId, SeasonState state) {
  return MakeRecord(seasonId, 0, 0, state);
}

TournamentSeasonData TournamentSeasonManager::MakeRecord(int seasonId, int crownLevel, int crownPoint,
                                                         SeasonState state) {
  TournamentSeasonData record;
  record.SeasonId = seasonId;
  record.CrownLevel = crownLevel;
  record.CrownPoint = crownPoint;
  record.SeasonState = static_cast<int>(state);
  return record;
}

void TournamentSeasonManager::Init() {
  Load();
  EventDispatcher::AddEventListener(EventKey::E_GetServerTimeSuccess, this, &TournamentSeasonManager::OnGetServerTime);
}

void TournamentSeasonManager::OnGetServerTime() { CheckInit(); }

void TournamentSeasonManager::Load() {
  // The order of rows matters: the first season not yet begun is taken as the next, and the last
  // row is the fallback.
  configs_ = DataManager::Instance().SelectConfigArrayT<SeasonConfig>({{"Id", ">", 0}});
  LoadRecords();
}

void TournamentSeasonManager::InitConfig(std::vector<SeasonConfig> configs) {
  configs_ = std::move(configs);
  LoadRecords();
}

void TournamentSeasonManager::LoadRecords() {
  crownCupTotal_ = UPlayerPrefs::GetInt(kTotalCrownCount, 0);
  history_.clear();
  for (const TournamentSeasonData& record :
       DataManager::Instance().LocalSQLite3Operate().SelectArrayT<TournamentSeasonData>()) {
    if (FindRecord(record.SeasonId)) continue;  // the first row of a season wins
    // A season that has left the table is kept in the database but has no place in the game any more.
    if (!GetSeasonConfig(record.SeasonId)) continue;
    history_.push_back(record);
  }
  CheckCurSeason();
}

void TournamentSeasonManager::CheckInit() {
  Check();
  isStartUpSuccess_ = true;
  EventDispatcher::TriggerEvent(EventKey::E_TournamentSeasonSystemStartUpSuccess);
  pageListener_ = std::make_unique<Mortal>();
  PageManager::RegisterUiBeginOpeneEvent(
      pageListener_.get(), [this](const QString& pageName, PageBase* page) { OnUIBeginOpen(pageName, page); });
}

void TournamentSeasonManager::OnUIBeginOpen(const QString& pageName, PageBase* /*page*/) {
  if (pageName == UiName::UI_HOME_PAGE_S) Check();
}

void TournamentSeasonManager::Check() {
  if (NetworkCheckUtility::NotReachable()) return;
  // The order counts. Ending a season also updates cur_ through Write, so CheckStartSeason no
  // longer sees it as running and can start the next in the same pass; CheckCurSeason then chooses
  // from the result.
  CheckEndSeason();
  CheckStartSeason();
  CheckCurSeason();
}

void TournamentSeasonManager::CheckEndSeason() {
  const QDateTime now = Now();
  for (TournamentSeasonData& record : history_) {
    const SeasonState state = StateOf(record);
    if (state != SeasonState::CommingSoon && state != SeasonState::Running) continue;
    const SeasonConfig* row = GetSeasonConfig(record.SeasonId);
    // The end moment itself counts as over, in line with the start check, so back-to-back seasons
    // do not overlap.
    if (!row || EndOf(*row) > now) continue;
    UpdateState(record, SeasonState::End);
    ClearCrownUpgradeData();
  }
}

void TournamentSeasonManager::CheckStartSeason() {
  if (cur_ && StateOf(*cur_) == SeasonState::Running) return;
  const QDateTime now = Now();
  for (const SeasonConfig& row : configs_) {
    // A season starts when now lies from its start up to, but not including, its end. The record
    // test keeps a season from starting twice.
    if (FindRecord(row.Id) || StartOf(row) > now || EndOf(row) <= now) continue;
    const TournamentSeasonData& record = history_.emplace_back(MakeRecord(row.Id, SeasonState::Running));
    Write(record);
    if (GetUnlockState()) NewSeasonPrompt = true;
    cur_ = record;
    ClearCrownUpgradeData();
    return;
  }
}

void TournamentSeasonManager::CheckCurSeason() {
  cur_.reset();
  // No break, so the last open record wins: with an ended season awaiting its cups and a newer one
  // running behind it, the newer is current.
  for (const TournamentSeasonData& record : history_)
    if (IsOpen(StateOf(record))) cur_ = record;
  if (!cur_) cur_ = CreateNextCommingSoonSeason();
  if (!cur_) cur_ = GetLastConfigSeason();
}

std::optional<TournamentSeasonData> TournamentSeasonManager::CreateNextCommingSoonSeason() const {
  const QDateTime now = Now();
  // Written as i + 1 < size so that an empty table does not wrap the unsigned size. The last row
  // is skipped, as CheckCurSeason falls back to it anyway through GetLastConfigSeason.
  for (std::size_t i = 0; i + 1 < configs_.size(); ++i) {
    const SeasonConfig& row = configs_[i];
    if (std::ranges::find(history_, row.Id, &TournamentSeasonData::SeasonId) != history_.end()) continue;
    if (StartOf(row) > now) return MakeRecord(row.Id, SeasonState::CommingSoon);
  }
  return std::nullopt;
}

std::optional<TournamentSeasonData> TournamentSeasonManager::GetLastConfigSeason() const {
  if (configs_.empty()) return std::nullopt;
  return GetSeasonLocalRecord(configs_.back().Id);
}

TournamentSeasonData TournamentSeasonManager::GetSeasonLocalRecord(int seasonId) const {
  const auto found = std::ranges::find(history_, seasonId, &TournamentSeasonData::SeasonId);
  if (found != history_.end()) return *found;
  const SeasonConfig* row = GetSeasonConfig(seasonId);
  const QDateTime now = Now();
  // Without a record the dates decide: past or unknown seasons are Complete, future ones
  // CommingSoon, the rest Running, each with no points. Nothing is stored.
  SeasonState state = SeasonState::Running;
  if (!row || EndOf(*row) <= now) {
    state = SeasonState::Complete;
  } else if (StartOf(*row) > now) {
    state = SeasonState::CommingSoon;
  }
  return MakeRecord(seasonId, state);
}

void TournamentSeasonManager::ShutDown() {
  // Only memory is cleared; the database, the preferences and configs_ stay, so Load can build
  // everything again.
  cur_.reset();
  crownCupTotal_ = 0;
  history_.clear();
  isStartUpSuccess_ = false;
  NewSeasonPrompt = false;
  ClearCrownUpgradeData();
  pageListener_.reset();
}

// Grants and completion

int TournamentSeasonManager::DoRewardCrownPoint(int crownPoint, bool isCompensate) {
  if (!isStartUpSuccess_) return 0;
  // Points still count for an ended season until its cups are paid.
  if (crownPoint <= 0 || !cur_ || (StateOf(*cur_) != SeasonState::Running && StateOf(*cur_) != SeasonState::End)) {
    Log::Error("TournamentSeason: There is no season !!!");
    return 0;
  }
  TournamentSeasonData* record = FindRecord(cur_->SeasonId);
  // cur_ can be a season made up from the table, which has no record yet; its first grant adds
  // one.
  if (!record) record = &history_.emplace_back(*cur_);
  const int old = record->CrownLevel;
  UpdateCrownPoint(*record, crownPoint);
  cur_ = *record;
  const int gained = record->CrownLevel - old;
  // Held for the climb that the crown display replays. With crowns at 10 and 20, 8 points plus 5
  // make 13: one crown gained, so 5 and 1 are kept. A new grant replaces the old values, and a
  // compensation leaves them alone.
  if (!isCompensate) upgrade_ = {.rewardedCrownPoint = crownPoint, .levelDiff = gained};
  const int sum = TotalCrownPoints();
  BQAnalyReport::PutSeasonCrown(record->SeasonId, ChampionshipManager::Instance().ChampId(), crownPoint,
                                sum - crownPoint, record->CrownLevel, crownCupTotal_, crownCupTotal_);
  return gained;
}

// Pays cups for each ended season and marks it Complete, so that a second call pays nothing for
// it. The records are written one by one, the cup total once after the loop.
int TournamentSeasonManager::DoCompleteSeason() {
  if (!isStartUpSuccess_) return 0;
  crownCupTotal_ = UPlayerPrefs::GetInt(kTotalCrownCount, 0);  // a cloud copy may have brought other cups
  int leftPeak = crownCupTotal_;
  const int leftWin = TotalCrownPoints();
  int sum = 0;
  for (TournamentSeasonData& record : history_) {
    if (StateOf(record) != SeasonState::End) continue;
    const int cups = GetCupByPoint(record.CrownPoint);
    UpdateState(record, SeasonState::Complete);
    sum += cups;
    BQAnalyReport::PutSeasonCrown(record.SeasonId, ChampionshipManager::Instance().ChampId(), record.CrownPoint,
                                  leftWin, record.CrownLevel, cups, leftPeak);
    // Each report gets the cups held before its season: from 3 cups, seasons worth 2 and 4 report
    // 3 and 5, and the total ends at 9.
    leftPeak += cups;
  }
  crownCupTotal_ += sum;
  UPlayerPrefs::SetInt(kTotalCrownCount, crownCupTotal_);
  FirebaseSyncManager::Instance().UploadLocalUserBaseData(UserBase::KEY_CROWN_CUP, crownCupTotal_);
  CheckCurSeason();
  return sum;
}

std::optional<TournamentSeasonData> TournamentSeasonManager::GetPendingCompleteSeasonData() const {
  const auto found =
      std::ranges::find(history_, static_cast<int>(SeasonState::End), &TournamentSeasonData::SeasonState);
  if (found == history_.end()) return std::nullopt;
  return *found;
}

bool TournamentSeasonManager::IsShowingCrownPoints() const {
  return cur_ && (StateOf(*cur_) == SeasonState::Running || StateOf(*cur_) == SeasonState::End);
}

// Records

TournamentSeasonData* TournamentSeasonManager::FindRecord(int seasonId) {
  // The pointer goes into history_ and is void once that vector grows or is cleared.
  const auto found = std::ranges::find(history_, seasonId, &TournamentSeasonData::SeasonId);
  return found == history_.end() ? nullptr : &*found;
}

int TournamentSeasonManager::TotalCrownPoints() const {
  return std::accumulate(history_.begin(), history_.end(), 0,
                         [](int total, const TournamentSeasonData& record) { return total + record.CrownPoint; });
}

// The current season is a copy; a change of its record shows in it at once.
void TournamentSeasonManager::Write(const TournamentSeasonData& record) {
  if (cur_ && cur_->SeasonId == record.SeasonId) cur_ = record;
  DataManager::Instance().LocalSQLite3Operate().UpdateOrInsert(record);
  TourSeasonSyncHelper::UpdateTournameSeasonProgressData(record);
}

void TournamentSeasonManager::UpdateCrownPoint(TournamentSeasonData& record, int point) {
  record.CrownPoint += point;
  // Worked out from the sum instead of counted up, so one large grant can pass several crowns.
  record.CrownLevel = CrownPoint2CrownLevel(record.CrownPoint);
  Write(record);
}

void TournamentSeasonManager::UpdateState(TournamentSeasonData& record, SeasonState seasonState) {
  record.SeasonState = static_cast<int>(seasonState);
  Write(record);
}

void TournamentSeasonManager::LoadSeasonSyncData(const std::vector<TournamentSeasonData>& seasons) {
  // Replaces everything local by the given records. Memory goes first, then the table, and Load
  // has to follow the inserts, since it fills history_ from the database.
  ShutDown();
  SQLite3Operate& db = DataManager::Instance().LocalSQLite3Operate();
  db.DeleteAllT<TournamentSeasonData>();
  for (const TournamentSeasonData& record : seasons) db.UpdateOrInsert(record);
  // With records brought in, the guide counts as seen, so the season page does not open its help
  // by itself.
  if (!seasons.empty()) UPlayerPrefs::SetInt(kGuideTourSeason, 1);
  Load();
  CheckInit();
}

// Crowns

const std::vector<CrownConfig>& TournamentSeasonManager::CrownConfigs() {
  // Read on first use and kept. The lookups below rely on the rows rising in both level and
  // points.
  if (!crownConfigs_) crownConfigs_ = DataManager::Instance().SelectConfigArrayT<CrownConfig>({{"Id", ">", 0}});
  return *crownConfigs_;
}

int TournamentSeasonManager::CrownPoint2CrownLevel(int points) {
  const std::vector<CrownConfig>& rows = CrownConfigs();
  // From the top down, the first row within reach is the highest crown: with rows at 10, 20 and
  // 35, 22 points give the second row's level, and 5 points give 0.
  for (auto row = rows.rbegin(); row != rows.rend(); ++row)
    if (row->CrownPoint <= points) return row->CrownLevel;
  return 0;
}

int TournamentSeasonManager::GetCupByPoint(int points) {
  const std::vector<CrownConfig>& rows = CrownConfigs();
  if (rows.empty()) return 0;
  const int top = rows.back().CrownPoint;
  // With the top at 35, 47 points are 12 beyond it, which adds 2 cups; the remainder is dropped.
  const int extra = points > top ? (points - top) / kCupsPerExtraPoints : 0;
  for (auto row = rows.rbegin(); row != rows.rend(); ++row)
    if (row->CrownPoint <= points) return row->CrownCup + extra;
  return extra;
}

const CrownConfig* TournamentSeasonManager::GetCrownInfoByCrownLevel(int level) {
  const std::vector<CrownConfig>& rows = CrownConfigs();
  const auto found = std::ranges::find(rows, level, &CrownConfig::CrownLevel);
  return found == rows.end() ? nullptr : &*found;
}

int TournamentSeasonManager::GetCrownPoint(int level) {
  if (level <= 0) return 0;
  const CrownConfig* row = GetCrownInfoByCrownLevel(level);
  // A level without a row gets INT_MAX, in effect out of reach.
  return row ? row->CrownPoint : INT_MAX;
}

// With crowns 1 to 3 at 10, 20 and 35, level 1 gives 10 and 20, level 0 gives 0 and 10, and level
// 3 gives 35 and INT_MAX, as nothing follows. Stopping at the next row is right only while rows
// rise by level, since the row for cur must have been met before it.
std::pair<int, int> TournamentSeasonManager::GetCrownPointOfNeighbouringLevel(int level) {
  int cur = level <= 0 ? 0 : INT_MAX;
  int next = INT_MAX;
  for (const CrownConfig& row : CrownConfigs()) {
    if (row.CrownLevel == level) cur = row.CrownPoint;
    if (row.CrownLevel == level + 1) {
      next = row.CrownPoint;
      break;
    }
  }
  return {cur, next};
}

int TournamentSeasonManager::GetMaxCrownLevel() {
  const std::vector<CrownConfig>& rows = CrownConfigs();
  return rows.empty() ? 0 : rows.back().CrownLevel;
}

// Seasons

const SeasonConfig* TournamentSeasonManager::GetSeasonConfig(int id) const {
  const auto found = std::ranges::find(configs_, id, &SeasonConfig::Id);
  // Points into configs_, so it must not be kept across Load or InitConfig.
  return found == configs_.end() ? nullptr : &*found;
}

QDateTime TournamentSeasonManager::StartOf(const SeasonConfig& row) { return ParseSeasonDate(row.StartTime); }

QDateTime TournamentSeasonManager::EndOf(const SeasonConfig& row) { return ParseSeasonDate(row.EndTime); }

QString TournamentSeasonManager::FormatTimeStr(const QDateTime& start, const QDateTime& end) {
  return start.toString("yyyy-MM-dd") + partten + end.toString("yyyy-MM-dd");
}

// The player

int TournamentSeasonManager::unlockLevel() const {
  return ConstantData::Instance().GetFunctionUnlockLevel(E_FunctionConfig::E_TournamentSeason_Unlock_level);
}

bool TournamentSeasonManager::GetUnlockState() const {
  return DataManager::HasPlayer() && DataManager::Player().CurrentLevel >= unlockLevel();
}

bool TournamentSeasonManager::ShowRedPoint() const {
  // Either reason is enough; the second goes away when the season page first opens its help and
  // sets the key.
  return NewSeasonPrompt || (GetUnlockState() && UPlayerPrefs::GetInt(kGuideTourSeason, 0) == 0);
}

// Art

// Season 0 names the common crowns, which stand in for a season's own that are missing.
QString TournamentSeasonManager::CrownPath(int seasonId, const QString& kind, const QString& name) const {
  const SeasonConfig* row = seasonId == 0 ? nullptr : GetSeasonConfig(seasonId);
  // An unknown season leaves the theme empty; its path then has a blank folder, and the icon and
  // sprite getters turn to the common crown if nothing is found there.
  const QString theme = seasonId == 0 ? QString(kCommonCrown) : row ? row->CrownThemeId : QString();
  return "UI/Seasons/" + theme + "/" + kind + "/" + name;
}

QString TournamentSeasonManager::GetCrownIconTemplateName(int seasonId, int level) {
  const CrownConfig* crown = GetCrownInfoByCrownLevel(level);
  return CrownPath(seasonId, "Crown", crown ? crown->CrownIcon : QString());
}

QString TournamentSeasonManager::GetSmallCrownIconImgName(int seasonId, int level) {
  const CrownConfig* crown = GetCrownInfoByCrownLevel(level);
  return CrownPath(seasonId, "CrownBg", crown ? crown->CrownSmallIcon : QString());
}

Node TournamentSeasonManager::GetCrownIcon(int seasonId, int level, const Node& parent) {
  const CrownConfig* crown = GetCrownInfoByCrownLevel(level);
  if (!crown) return {};
  const QString own = GetCrownIconTemplateName(seasonId, level);
  const QString common = CrownPath(0, "Crown", crown->CrownIcon);
  if (Scene::HasTemplate(own)) return Scene::Instantiate(own, parent);
  return Scene::Instantiate(common, parent);
}

Sprite TournamentSeasonManager::GetCrownSprite(int seasonId, int level) {
  const CrownConfig* crown = GetCrownInfoByCrownLevel(level);
  if (!crown) return {};
  const Sprite own = Sprite::Load(GetCrownIconTemplateName(seasonId, level));
  return own ? own : Sprite::Load(CrownPath(0, "Crown", crown->CrownIcon));
}

Sprite TournamentSeasonManager::GetSmallCrownIcon(int seasonId, int level) {
  const CrownConfig* crown = GetCrownInfoByCrownLevel(level);
  if (!crown) return {};
  const Sprite own = Sprite::Load(GetSmallCrownIconImgName(seasonId, level));
  return own ? own : Sprite::Load(CrownPath(0, "CrownBg", crown->CrownSmallIcon));
}

}  // namespace zg
