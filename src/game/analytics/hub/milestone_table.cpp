/*
 * Turns the rows of the tracking table into the maps in which the hub looks up its milestones.
 * `From` makes a typed object of each row, drops those that do not apply, and files the rest
 * twice: under the key that sets them off, which `ListFor` picks, and under their name. A kind
 * without a trigger key is filed under its name only.
 */
#include "game/analytics/hub/milestone_table.h"

#include <limits>

#include "game/core/common_method.h"
#include "game/core/log.h"
#include "game/data/config/analytics_tables.h"

namespace zg {
namespace {

/// From such as "1&0&1".
LogPlatform ParseChannels(const QString& text) {
  // The order in the text is Firebase, AppsFlyer, Facebook, which is not the order of the struct:
  // "1&0&1" switches on Firebase and Facebook.
  std::vector<int> switches = CommonMethod::TryParseListInt(text, '&');
  // Pads a short list with zeros, so "1" means Firebase alone, and keeps the indexes below in
  // range.
  switches.resize(3);
  return {.firebase = switches[0] > 0, .facebook = switches[2] > 0, .appsflyer = switches[1] > 0};
}

/// Null for a kind that is only entered by name.
std::vector<EventOutputAttribute>* ListFor(MilestoneTable& table, const EventOutputAttribute& milestone) {
  using enum CommonOutputEventType;
  // The casts rely on `Create` having chosen the class by the same `EventType`. A new kind with a
  // key field of its own needs a case in both switches.
  switch (milestone.EventType) {
    case FirstEnterLevel:
      return &table.enterLevelOutputEvents[milestone.TargetValue];
    case FirstFinishLevel:
      return &table.finishLevelOutputEvents[milestone.TargetValue];
    case UsePropCount:
      return &table.usePropOutputEvents[static_cast<const UsePropEventOutputAttribute&>(milestone).PropId];
    case WatchAdTimes:
      return &table.watchAdOutputEvents[static_cast<const WatchAdEventOutputAttribute&>(milestone).AdType];
    case BuyProduct:
      return &table.buyItemOutputEvents[static_cast<const BuyItemEventOutputAttribute&>(milestone).BuyItem];
    case AchivieveBounsCount:
      return &table.achivieveBounsOutputEvents[milestone.TargetValue];
    case Ecpm:
      // Each target has a sum of its own, so the key is made from the target: 100 gives
      // "DoubleEcpmLoopSum100".
      return &table.ecpmOutputEvents[MilestoneTable::EcpmSumKey(milestone.TargetValue)];
    default:
      return nullptr;
  }
}

}  // namespace

EventOutputAttribute::EventOutputAttribute(const UserTrackConfig& row)
    : config(row),
      logPlatform(ParseChannels(row.AndPlatform)),
      MinTag(row.AndUserTag),
      EventName(row.EventName),
      EventType(static_cast<CommonOutputEventType>(row.EventType)),
      TargetValue(row.TargetValue),
      LimitTime(row.LimitTime > 0 ? row.LimitTime : std::numeric_limits<int>::max()) {}

UsePropEventOutputAttribute::UsePropEventOutputAttribute(const UserTrackConfig& row)
    : EventOutputAttribute(row), PropId(CommonMethod::TryParseInt(row.Property)) {}

WatchAdEventOutputAttribute::WatchAdEventOutputAttribute(const UserTrackConfig& row)
    : EventOutputAttribute(row), AdType(CommonMethod::TryParseInt(row.Property)) {}

std::unique_ptr<EventOutputAttribute> EventOutputAttribute::Create(const UserTrackConfig& row) {
  switch (static_cast<CommonOutputEventType>(row.EventType)) {
    case CommonOutputEventType::BuyProduct:
      return std::make_unique<BuyItemEventOutputAttribute>(row);
    case CommonOutputEventType::WatchAdTimes:
      return std::make_unique<WatchAdEventOutputAttribute>(row);
    case CommonOutputEventType::UsePropCount:
      return std::make_unique<UsePropEventOutputAttribute>(row);
    default:
      return std::make_unique<EventOutputAttribute>(row);
  }
}

QString MilestoneTable::EcpmSumKey(int targetValue) { return Format("DoubleEcpmLoopSum{0}", targetValue); }

MilestoneTable MilestoneTable::From(const std::vector<UserTrackConfig>& rows, int newUserTag) {
  MilestoneTable table;
  for (const UserTrackConfig& row : rows) {
    const std::unique_ptr<EventOutputAttribute> milestone = EventOutputAttribute::Create(row);
    // A row with a `MinTag` of 3 is left out for a player of tag 2. This comes before the check
    // for repeated names, so a row that does not apply leaves its name free for a later one.
    if (newUserTag < milestone->MinTag || milestone->logPlatform == LogPlatform{}) continue;

    // The first row of a name wins; a later one is logged and gets into neither map.
    if (table.eventOutPutConfigFromDb.contains(milestone->EventName)) {
      Log::Error(Format("StatisticsUtils ParseConfig: {0} is a repeated eventName", milestone->EventName));
    } else if (milestone->EventType == CommonOutputEventType::BuyProduct && row.Property.isEmpty()) {
      Log::Error(Format("StatisticsUtils HandleInputEvent Exception = {0}, Config error = {1}",
                        "The product id is missing", row));
    } else {
      // Copies only the base part, so `PropId`, `AdType` and `BuyItem` are lost here. They have
      // done their work by then, as the key of the list.
      if (auto* list = ListFor(table, *milestone)) list->push_back(*milestone);
      table.eventOutPutConfigFromDb.emplace(milestone->EventName, *milestone);
    }
  }
  return table;
}

}  // namespace zg
