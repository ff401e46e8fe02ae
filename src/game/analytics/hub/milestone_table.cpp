#include "game/analytics/hub/milestone_table.h"

#include "game/core/common_method.h"
#include "game/core/log.h"
#include "game/data/config/analytics_tables.h"

namespace zg {
namespace {

/// From such as "1&0&1".
LogPlatform ParseChannels(const QString& text) {
  std::vector<int> switches = CommonMethod::TryParseListInt(text, '&');
  switches.resize(3);
  return {.firebase = switches[0] > 0, .facebook = switches[2] > 0, .appsflyer = switches[1] > 0};
}

/// Null for a kind that no counter of the hub sets off.
std::vector<EventOutputAttribute>* ListFor(MilestoneTable& table, const UserTrackConfig& row) {
  using enum CommonOutputEventType;
  switch (static_cast<CommonOutputEventType>(row.EventType)) {
    case FirstEnterLevel:
      return &table.enterLevelOutputEvents[row.TargetValue];
    case FirstFinishLevel:
      return &table.finishLevelOutputEvents[row.TargetValue];
    case UsePropCount:
      return &table.usePropOutputEvents[CommonMethod::TryParseInt(row.Property)];
    case WatchAdTimes:
      return &table.watchAdOutputEvents[CommonMethod::TryParseInt(row.Property)];
    case AchivieveBounsCount:
      return &table.achivieveBounsOutputEvents[row.TargetValue];
    case Ecpm:
      return &table.ecpmOutputEvents[MilestoneTable::EcpmSumKey(row.TargetValue)];
    default:
      return nullptr;
  }
}

}  // namespace

QString MilestoneTable::EcpmSumKey(int targetValue) { return Format("DoubleEcpmLoopSum{0}", targetValue); }

MilestoneTable MilestoneTable::From(const std::vector<UserTrackConfig>& rows, int newUserTag) {
  MilestoneTable table;
  for (const UserTrackConfig& row : rows) {
    const EventOutputAttribute milestone{.EventName = row.EventName,
                                         .EventType = static_cast<CommonOutputEventType>(row.EventType),
                                         .TargetValue = row.TargetValue,
                                         .LimitTime = row.LimitTime,
                                         .logPlatform = ParseChannels(row.AndPlatform)};
    if (newUserTag < row.AndUserTag || milestone.logPlatform == LogPlatform{}) continue;

    if (table.eventOutPutConfigFromDb.contains(row.EventName)) {
      Log::Error(Format("StatisticsUtils ParseConfig: {0} is a repeated eventName", row.EventName));
    } else if (milestone.EventType == CommonOutputEventType::BuyProduct && row.Property.isEmpty()) {
      Log::Error(Format("StatisticsUtils HandleInputEvent Exception = {0}, Config error = {1}",
                        "The product id is missing", row));
    } else {
      if (auto* list = ListFor(table, row)) list->push_back(milestone);
      table.eventOutPutConfigFromDb.emplace(row.EventName, milestone);
    }
  }
  return table;
}

}  // namespace zg
