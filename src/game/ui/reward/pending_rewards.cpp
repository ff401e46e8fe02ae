/*
 * Writes decided rewards to database rows and, on credit, deletes the row in the transaction that
 * hands the reward out. The id in pendingId ties the two together: Keep sets it, Update and Credit
 * look the row up by it, and 0 sends Credit straight to the player's data. CreditLeftOver rebuilds
 * parameters from the rows still stored and passes them through the same Credit.
 */
#include "game/ui/reward/pending_rewards.h"

#include "engine/base/engine_log.h"
#include "game/core/common_method.h"
#include "game/core/log.h"
#include "game/core/singleton.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/data/records/pending_reward.h"
#include "game/ui/reward/game_reward_param.h"

namespace zg {
namespace {

/// The hook of the themes' owner, which goes with the managers at a reload.
struct ThemeGranter : Singleton<ThemeGranter> {
  std::function<void(int themeId)> grant;
};

void GrantTheme(int themeId) {
  if (const auto& grant = ThemeGranter::Instance().grant) return grant(themeId);
  Log::Error(Format("No one grants themes: theme {0} is lost", themeId));
}

SQLite3Operate& Database() { return DataManager::Instance().LocalSQLite3Operate(); }

// Items 5 and 7 with counts 2 and 1 become "5,2&7,1". CreditLeftOver parses this text back, so
// both ends must agree on the separators. An empty list gives an empty text.
QString PropsText(const std::vector<PropLocalData>& props) {
  QStringList items;
  for (const PropLocalData& prop : props) items << QString("%1,%2").arg(prop.Id).arg(prop.Count);
  return items.join('&');
}

// A reward whose props the caller credits itself stores none, or they would be given a second time
// from the row.
QString PropsText(const GameRewardParam& reward) { return reward.needAddProp ? PropsText(*reward.rewards) : QString(); }

std::vector<int> ThemeIds(const GameRewardParam& reward) {
  std::vector<int> ids;
  ids.reserve(reward.themeRewards.size());
  for (const ThemeInfo& theme : reward.themeRewards) ids.push_back(theme.themeID);
  return ids;
}

void CreditNow(const GameRewardParam& reward) {
  if (reward.needAddProp) {
    // A copy: a listener of a credit may change the shared list.
    for (const PropLocalData& prop : std::vector(*reward.rewards))
      DataManager::Player().AddProp(prop.Id, prop.Count, reward.propFrom);
  }
  for (const ThemeInfo& theme : reward.themeRewards) GrantTheme(theme.themeID);
}

}  // namespace

void PendingRewards::SetThemeGranter(std::function<void(int themeId)> grant) {
  ThemeGranter::Instance().grant = std::move(grant);
}

void PendingRewards::Keep(GameRewardParam& reward) {
  if (reward.pendingId != 0) return;
  reward.pendingId =
      Keep(reward.needAddProp ? *reward.rewards : std::vector<PropLocalData>(), ThemeIds(reward), reward.propFrom);
}

int PendingRewards::Keep(const std::vector<PropLocalData>& props, const std::vector<int>& themeIds, PropFrom from) {
  PendingReward row{
      .Props = PropsText(props), .Themes = CommonMethod::ListToString(themeIds, '&'), .From = static_cast<int>(from)};
  if (row.Props.isEmpty() && row.Themes.isEmpty()) return 0;
  SQLite3Operate& database = Database();
  const bool stored = database.Transaction([&] {
    const auto last = database.SelectColumn("SELECT COALESCE(MAX(Id), 0) FROM PendingReward");
    if (!last || last->isEmpty()) return false;
    // An empty table gives 0 + 1, so the ids start at 1 and 0 stays free to mean that nothing is
    // kept.
    row.Id = last->front().toInt() + 1;
    return database.InsertT(row);
  });
  return stored ? row.Id : 0;
}

void PendingRewards::Update(const GameRewardParam& reward) {
  if (reward.pendingId == 0) return;
  // Only the props are rewritten, because doubling changes their counts and leaves the themes
  // alone.
  Database().Exec("UPDATE PendingReward SET Props = ? WHERE Id = ?", {PropsText(reward), reward.pendingId});
}

void PendingRewards::Credit(const GameRewardParam& reward) {
  if (reward.pendingId == 0) return CreditNow(reward);
  SQLite3Operate& database = Database();
  bool settled = false;
  const bool committed = database.Transaction([&] {
    const auto kept = database.SelectColumn("SELECT Id FROM PendingReward WHERE Id = ?", {reward.pendingId});
    // Set as soon as the body runs, so that a commit which fails after CreditNow does not lead to
    // a second credit below.
    settled = true;
    // Only a query that succeeded and found no row proves an earlier credit. A failed query has no
    // value and goes on to credit.
    if (kept && kept->isEmpty()) return true;
    database.Exec("DELETE FROM PendingReward WHERE Id = ?", {reward.pendingId});
    CreditNow(reward);
    return true;
  });
  // Without a usable database the player gets the reward all the same; the run keeps it in memory.
  if (!committed && !settled) CreditNow(reward);
}

int PendingRewards::CreditLeftOver() {
  const std::vector<PendingReward> rows = Database().SelectArrayT<PendingReward>();
  for (const PendingReward& row : rows) {
    // The badge list stays empty because badges are only shown, and needAddProp keeps its default
    // of true, so the stored props are added.
    GameRewardParam reward(CommonMethod::ParsePropListString(row.Props), CommonMethod::TryParseListInt(row.Themes, '&'),
                           {}, static_cast<PropFrom>(row.From));
    reward.pendingId = row.Id;
    EngineLog::Write(LogLevel::Info, Format("A reward that the last run did not credit is credited now: {0} {1}",
                                            row.Props, row.Themes));
    Credit(reward);
  }
  return static_cast<int>(rows.size());
}

}  // namespace zg
