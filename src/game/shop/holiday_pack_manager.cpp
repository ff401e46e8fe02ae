/*
 * Picks at most one holiday pack per call and announces it through E_ShowGift. Load reads the
 * types already shown and the pack table, at Init and again on E_LOADED_ONLINE_DB;
 * ShowHolidayPackBundle then takes the first row in table order that passes all its tests.
 */
#include "game/shop/holiday_pack_manager.h"

#include <algorithm>

#include "game/core/common_method.h"
#include "game/core/event_dispatcher.h"
#include "game/core/game_manager.h"
#include "game/core/log.h"
#include "game/data/data_manager.h"
#include "game/shop/offers/offer_rules.h"

namespace zg {
namespace {

constexpr auto kDateFormat = "yyyy/M/d HH:mm:ss";

}  // namespace

void HolidayPackManager::Init() {
  EventDispatcher::AddEventListener(EventKey::E_LOADED_ONLINE_DB, this, &HolidayPackManager::Load);
  Load();
}

void HolidayPackManager::Load() {
  showedHolidayTypes = offers::ReadShownList(kShownKey);
  holidayPackConfigs = DataManager::Instance().SelectConfigArrayT<HolidayPackConfig>({{"Id", ">=", 0}});
}

void HolidayPackManager::ShowHolidayPackBundle(bool /*isLevelStart*/, int levelId) {
  if (holidayPackConfigs.empty()) {
    Log::Error("holidayPackConfigs == null");
    return;
  }
  const QDateTime now = GameManager::Instance().ServerTime();
  const auto row = std::ranges::find_if(holidayPackConfigs, [&](const HolidayPackConfig& config) {
    // Matched by type, not by row, so one shown pack also rules out the others of its HolidayType.
    if (std::ranges::find(showedHolidayTypes, config.HolidayType) != showedHolidayTypes.end()) return false;
    if (levelId > offers::kLastMainLevelId || levelId < config.StartLevel) return false;
    const std::optional<QDateTime> start = CommonMethod::ParseDateTime(config.StartTime, kDateFormat);
    const std::optional<QDateTime> end = CommonMethod::ParseDateTime(config.EndTime, kDateFormat);
    // Both ends of the period count as inside; a start or end that does not parse rules the row
    // out.
    return start && end && !(now < *start) && !(now > *end) && offers::TagListed(config.TagId);
  });
  if (row == holidayPackConfigs.end()) return;
  offers::AppendShown(kShownKey, showedHolidayTypes, row->HolidayType);
  EventDispatcher::TriggerEvent(EventKey::E_ShowGift, row->ProductID);
}

}  // namespace zg
