#pragma once

#include <QString>
#include <map>
#include <memory>
#include <vector>

#include "game/data/config/analytics_tables.h"

namespace zg {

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

/// A milestone: one loaded row of `UserTrackConfig`, with the row's columns at hand. The indexes keep this part of it;
/// the kinds' own fields give the key under which a row is indexed.
struct EventOutputAttribute {
  /// The class that the row's kind asks for: a use-prop, watch-advertisement or buy-item row, or this one.
  static std::unique_ptr<EventOutputAttribute> Create(const UserTrackConfig& row);

  EventOutputAttribute() = default;
  explicit EventOutputAttribute(const UserTrackConfig& row);
  EventOutputAttribute(const EventOutputAttribute&) = default;
  EventOutputAttribute& operator=(const EventOutputAttribute&) = default;
  virtual ~EventOutputAttribute() = default;

  UserTrackConfig config;
  LogPlatform logPlatform;
  int MinTag = 0;  ///< The row's `AndUserTag`.

  QString EventName;
  CommonOutputEventType EventType = CommonOutputEventType::Unknow;
  int TargetValue = 0;
  int LimitTime = 0;  ///< Hours after the installation; a row's 0 or less reads as no limit, the largest int.
};

/// A row of kind 3: its `Property` is the prop's id.
struct UsePropEventOutputAttribute final : EventOutputAttribute {
  explicit UsePropEventOutputAttribute(const UserTrackConfig& row);
  int PropId = 0;
};

/// A row of kind 4: its `Property` is the kind of advertisement, 0 interstitial and 1 rewarded video.
struct WatchAdEventOutputAttribute final : EventOutputAttribute {
  explicit WatchAdEventOutputAttribute(const UserTrackConfig& row);
  int AdType = 0;
};

/// A row of kind 5: its `Property` is the product's id.
struct BuyItemEventOutputAttribute final : EventOutputAttribute {
  explicit BuyItemEventOutputAttribute(const UserTrackConfig& row) : EventOutputAttribute(row), BuyItem(row.Property) {}
  QString BuyItem;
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
  Index<QString> buyItemOutputEvents;                               ///< By product id; nothing sets them off.
  Index<int> achivieveBounsOutputEvents;                            ///< By number of extra words.
  Index<QString> ecpmOutputEvents;                                  ///< By the preference key of the sum.
  std::map<QString, EventOutputAttribute> eventOutPutConfigFromDb;  ///< By name.
};

}  // namespace zg
