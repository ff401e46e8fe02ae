/*
 * Moves one recurring pack at a time through a grid of tiers (Hierarchy) and grades, and keeps its
 * place in DataManager. Init restores that place, ShowLoopPackBundle asks Rotate for the pack that
 * is due, and Announce stores and reports a new one. OnOfferRemoved does not move the pack: it
 * leaves the outcome in isBuyDisappear, the last bought row and the step count, which Rotate reads
 * at its next move.
 */
#include "game/shop/loop_pack_manager.h"

#include <algorithm>

#include "game/core/common_method.h"
#include "game/core/event_dispatcher.h"
#include "game/core/game_manager.h"
#include "game/core/log.h"
#include "game/data/data_manager.h"
#include "game/data/records/shop_gift_data.h"
#include "game/shop/offers/offer_rules.h"

namespace zg {

void LoopPackManager::Init() {
  DataManager& data = DataManager::Instance();
  loopPackConfigs = data.SelectConfigArrayT<LoopPackConfig>({{"Id", ">=", 0}});
  currentLoopPackConfig = Row(data.GetString(kCurrentKey));
  // Without a current pack there is no run to restore. Rotate then starts from the lowest
  // candidate and writes a new step count and start time itself.
  if (!currentLoopPackConfig) {
    Log::Error("currentLoopPackConfig == null");
    return;
  }
  isBuyDisappear = data.GetBool(kBoughtKey);
  currentHierarchyLoopNum = data.GetInt(kStepsKey);

  const QString stored = data.GetString(kStartKey);
  if (const qint64 ticks = CommonMethod::TryParseLong(stored); ticks > 0) {
    startTime = ShopGiftData::FromTicks(ticks);
  } else {
    // The start may also be stored as a text date. Such a date, or the server time if it cannot be
    // read, is written back as ticks, so the next Init can take the branch above.
    const QDateTime date = QDateTime::fromString(stored, "yyyy/M/d H:mm:ss");
    startTime = date.isValid() ? date : GameManager::Instance().ServerTime();
    data.SetString(kStartKey, QString::number(ShopGiftData::ToTicks(startTime)));
  }
  LastLoopPackBuyConfig = Row(data.GetString(kLastBoughtKey));
  if (!LastLoopPackBuyConfig) Log::Error("LastLoopPackBuyConfig == null");
}

std::optional<LoopPackConfig> LoopPackManager::Row(const QString& productId) const {
  const auto found = std::ranges::find(loopPackConfigs, productId, &LoopPackConfig::ProductID);
  // An empty id is refused even if a row with an empty ProductID exists.
  if (productId.isEmpty() || found == loopPackConfigs.end()) return std::nullopt;
  return *found;
}

void LoopPackManager::ShowLoopPackBundle(bool /*isLevelStart*/, int levelId) {
  if (offers::GateOpen()) currentLoopPackConfig = Rotate(levelId);
}

void LoopPackManager::OnOfferRemoved(const QString& productId, bool bought) {
  DataManager& data = DataManager::Instance();
  isBuyDisappear = bought;
  data.SetBool(kBoughtKey, bought);
  // An expired offer changes nothing but the flag. A purchase also fixes the grade to return to
  // when stepping down, and starts a new round of steps.
  if (!bought) return;
  LastLoopPackBuyConfig = Row(productId);
  data.SetString(kLastBoughtKey, productId);
  SetSteps(0);
}

std::vector<LoopPackConfig> LoopPackManager::Candidates() const {
  std::vector<LoopPackConfig> candidates;
  std::ranges::copy_if(loopPackConfigs, std::back_inserter(candidates),
                       [](const LoopPackConfig& row) { return offers::TagContained(row.TagId); });
  // Rotate relies on this order: the front is the lowest pack and the back belongs to the highest
  // tier.
  std::ranges::stable_sort(candidates, [](const LoopPackConfig& a, const LoopPackConfig& b) {
    return a.Hierarchy != b.Hierarchy ? a.Hierarchy < b.Hierarchy : a.Grade < b.Grade;
  });
  return candidates;
}

void LoopPackManager::SetSteps(int steps) {
  currentHierarchyLoopNum = steps;
  DataManager::Instance().SetInt(kStepsKey, steps);
}

void LoopPackManager::Announce(const LoopPackConfig& pack) {
  // Start and id are stored before the event goes out. Current() changes later, when
  // ShowLoopPackBundle takes Rotate's result.
  startTime = GameManager::Instance().ServerTime();
  DataManager& data = DataManager::Instance();
  data.SetString(kStartKey, QString::number(ShopGiftData::ToTicks(startTime)));
  data.SetString(kCurrentKey, pack.ProductID);
  EventDispatcher::TriggerEvent(EventKey::E_ShowGift, pack.ProductID);
}

std::optional<LoopPackConfig> LoopPackManager::Rotate(int level) {
  const std::vector<LoopPackConfig> candidates = Candidates();
  // Just the first candidate's StartLevel counts. If it is 20, level 19 is out of reach and level
  // 20 is not; level 100001 is out again.
  const bool outOfReach =
      candidates.empty() || level > offers::kLastMainLevelId || level < candidates.front().StartLevel;
  if (!currentLoopPackConfig) {
    if (loopPackConfigs.empty()) {
      Log::Error("loopPackConfigs == null");
      return std::nullopt;
    }
    if (outOfReach) return std::nullopt;
    SetSteps(0);
    Announce(candidates.front());
    return candidates.front();
  }
  LoopPackConfig current = *currentLoopPackConfig;
  if (outOfReach) return current;
  // With a lifetime of 3600 s and an interval of 600 s, a pack started at 12:00:00 is still kept
  // at 13:10:00 and replaced after it. The cast makes the sum 64 bits wide.
  const QDateTime nextStart = startTime.addSecs(qint64(current.LimitTime_I) + current.IntervalTime);
  if (!(nextStart < GameManager::Instance().ServerTime())) return current;

  const auto at = [&](int hierarchy, int grade) -> std::optional<LoopPackConfig> {
    const auto found = std::ranges::find_if(
        candidates, [&](const LoopPackConfig& row) { return row.Hierarchy == hierarchy && row.Grade == grade; });
    if (found == candidates.end()) return std::nullopt;
    return *found;
  };
  std::optional<LoopPackConfig> next;
  if (isBuyDisappear) {
    const bool listed =
        std::ranges::any_of(candidates, [&](const LoopPackConfig& row) { return row.ProductID == current.ProductID; });
    // A pack that no longer fits the player's tag has no place in the grid, so the walk restarts
    // at tier 0, grade 0.
    if (!listed) {
      next = at(0, 0);
    } else if (current.Hierarchy != candidates.back().Hierarchy) {
      next = at(current.Hierarchy + 1, current.Grade);
    } else {
      // At the top tier the same pack runs again, with a new start time.
      next = current;
    }
  } else {
    // The length of a round is the number of tier 0 rows, whatever the current tier. With 3
    // grades, steps 0 and 1 move to the next grade, grade 2 wraps to 0, and step 2 tries the tier
    // below.
    const int grades = static_cast<int>(std::ranges::count(candidates, 0, &LoopPackConfig::Hierarchy));
    const auto nextGrade = [&] { return grades > 0 ? (current.Grade + 1) % grades : 0; };
    if (currentHierarchyLoopNum < grades - 1) {
      SetSteps(currentHierarchyLoopNum + 1);
      next = at(current.Hierarchy, nextGrade());
    } else {
      const std::optional<LoopPackConfig> down =
          LastLoopPackBuyConfig ? at(current.Hierarchy - 1, LastLoopPackBuyConfig->Grade) : std::nullopt;
      SetSteps(0);
      if (down) {
        next = down;
      } else {
        // With no row below, or nothing bought yet, the pack stays in its tier. The move to the
        // next grade is already the first step of the new round, hence 1 and not 0.
        SetSteps(1);
        next = at(current.Hierarchy, nextGrade());
      }
    }
  }
  if (next) Announce(*next);
  return next;
}

}  // namespace zg
