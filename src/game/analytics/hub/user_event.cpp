/*
 * Keeps families of counters as JSON records in the preferences. A layout gives each type its
 * preference key and its fields with their first values. `Read` starts from those values and lays
 * the stored ones over them; `Set` and `Add` change the copy in memory, and nothing lasts until
 * `Save` writes the whole record back. Two copies of one type do not see each other's changes, and
 * the one saved last wins.
 */
#include "game/analytics/hub/user_event.h"

#include <map>

#include "engine/base/clock.h"
#include "game/data/u_player_prefs.h"

namespace zg {
namespace {

struct Layout {
  const char* key;
  Json fields;  ///< With their first values.
};

const Layout& LayoutFor(UserEventType type) {
  using enum UserEventType;
  static const std::map<UserEventType, Layout> kLayouts = {
      {EnterHomePage, {"EnterHomePageTick", Json::object()}},
      {EnterLevel, {"EnterHighestNormalLevelTick", {{"level", 0}, {"entryTimes", 0}}}},
      {FinishLevel, {"FinisHighestNormalLevelTick", {{"level", 0}}}},
      {EnterBackground, {"EnterBackgroundTick", Json::object()}},
      {EnterForeground, {"EnterForegroundTick", {{"times", 0}}}},
      {OpenShop, {"OpenShop", {{"times", 0}}}},
      {Daily, {"DailyBehavior", {{"completeTimes", 0}, {"EnterDailyLevel", 0}, {"BuyDailyDate", ""}}}},
      {UseProp,
       {"UseProps",
        {{"paidPropCoinTotal", 0},
         {"usePaidPropTimes", 0},
         {"useFreePropTimes", 0},
         {"useShuffleTimes", 0},
         {"useHint1Times", 0},
         {"isFirstLess50Coin", false}}}},
      {WatchAd, {"WatchAds", {{"watchRewardAdTimes", 0}, {"watchInterAdTimes", 0}}}},
  };
  return kLayouts.at(type);
}

}  // namespace

qint64 LocalTick() { return QDate(1, 1, 1).startOfDay(Qt::UTC).secsTo(DeviceClock::Now()); }

int AddToStoredCount(const QString& key, int amount) {
  const int sum = UPlayerPrefs::GetInt(key) + amount;
  UPlayerPrefs::SetInt(key, sum);
  return sum;
}

UserEvent::UserEvent(UserEventType type) : type_(type), fields_(LayoutFor(type).fields) {}

UserEvent UserEvent::Read(UserEventType type) {
  UserEvent record(type);
  const Json stored = UPlayerPrefs::GetObject(LayoutFor(type).key);
  // A record whose type number does not match is ignored, and the first values stand.
  record.wasStored_ = JsonInt(stored, "type") == static_cast<int>(type);
  if (!record.wasStored_) return record;

  // Goes through the layout and not the stored record, so a stored field that the layout does not
  // list is dropped at the next save.
  for (const auto& [field, first] : LayoutFor(type).fields.items()) {
    if (first.is_number()) record.fields_[field] = JsonInt(stored, field.c_str());
    if (first.is_string()) record.fields_[field] = JsonText(stored, field.c_str());
  }
  return record;
}

UserEvent& UserEvent::Set(const char* field, const Json& value) {
  fields_.at(field) = value;
  return *this;
}

void UserEvent::Save() const {
  // Works on a copy, so that the type and time stay out of `fields_`, which holds the layout's
  // fields alone.
  Json record = fields_;
  record["type"] = static_cast<int>(type_);
  record["occurTime"] = LocalTick();
  UPlayerPrefs::SetObject(LayoutFor(type_).key, record);
}

}  // namespace zg
