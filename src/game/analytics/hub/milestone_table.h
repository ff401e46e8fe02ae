#pragma once

#include <QString>
#include <map>
#include <vector>

namespace zg {

struct UserTrackConfig;

enum class CommonOutputEventType {
  Unknow = 0,
  FirstEnterLevel = 1,
  FirstFinishLevel = 2,
  UsePropCount = 3,
  WatchAdTimes = 4,
  BuyProduct = 5,
  AchivieveBounsCount = 6,
  Ecpm = 7,
  PureOutputInfoEvent = 999,  ///< Only gives channels to an event that the code sends by name.
};

/// The channels of a marketing event.
struct LogPlatform {
  bool firebase = false;
  bool facebook = false;
  bool appsflyer = false;

  bool operator==(const LogPlatform&) const = default;
};

/// A milestone: one loaded row of `UserTrackConfig`.
struct EventOutputAttribute {
  QString EventName;
  CommonOutputEventType EventType = CommonOutputEventType::Unknow;
  int TargetValue = 0;
  int LimitTime = 0;  ///< Hours after the installation; 0 or less for no limit.
  LogPlatform logPlatform;
};

/// The milestones that apply to this player, indexed by what sets them off.
struct MilestoneTable {
  template <class Key>
  using Index = std::map<Key, std::vector<EventOutputAttribute>>;

  /// Leaves out the rows without a channel, those for newer players than `newUserTag`, and faulty ones.
  static MilestoneTable From(const std::vector<UserTrackConfig>& rows, int newUserTag);
  static QString EcpmSumKey(int targetValue);

  Index<int> enterLevelOutputEvents;                                ///< By level id.
  Index<int> finishLevelOutputEvents;                               ///< By level id.
  Index<int> usePropOutputEvents;                                   ///< By prop id.
  Index<int> watchAdOutputEvents;                                   ///< By kind of advertisement.
  Index<int> achivieveBounsOutputEvents;                            ///< By number of extra words.
  Index<QString> ecpmOutputEvents;                                  ///< By the preference key of the sum.
  std::map<QString, EventOutputAttribute> eventOutPutConfigFromDb;  ///< By name.
};

}  // namespace zg
