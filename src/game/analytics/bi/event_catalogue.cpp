/*
 * Gives each kind of event its table of fields, in which a name is paired with a pointer to the
 * member that holds the value. Code that works on events in general reaches the members through
 * the virtual `Fields()` and needs no knowledge of the class. The tables hold member pointers and
 * no values, so one table serves all events of its class. A member declared in the header without
 * a row here is missing from the table, and the compiler doesn't report it.
 */
#include "game/analytics/bi/event_catalogue.h"

namespace zg::bi {

// The table is a function-local static: it is filled on the first call, and C++ makes other
// threads wait while that happens. Later calls only hand out the reference, which stays valid
// until static objects are destroyed at exit.
const std::vector<VLEvent::Field>& ActivityEvent::Fields() const {
  static const std::vector<Field> kFields = {
      FieldOf("ActivityProgressID", &ActivityEvent::ActivityProgressID),
      FieldOf("ActivityType", &ActivityEvent::ActivityType),
      FieldOf("RewardID", &ActivityEvent::RewardID),
      FieldOf("ActivityID", &ActivityEvent::ActivityID),
      FieldOf("TopLevelID", &ActivityEvent::TopLevelID),
      FieldOf("StartTime", &ActivityEvent::StartTime),
      FieldOf("EndTime", &ActivityEvent::EndTime),
      FieldOf("UserLevel", &ActivityEvent::UserLevel),
      FieldOf("IsFirstActivity", &ActivityEvent::IsFirstActivity),
  };
  return kFields;
}

// A name may have another type in another table: `UserLevel` is text here and an int in
// `ActivityEvent`. The member pointer tells `FieldOf` which type it is dealing with.
const std::vector<VLEvent::Field>& AdEvent::Fields() const {
  static const std::vector<Field> kFields = {
      FieldOf("EntryID", &AdEvent::EntryID),
      FieldOf("PositionID", &AdEvent::PositionID),
      FieldOf("AdPlatform", &AdEvent::AdPlatform),
      FieldOf("AdType", &AdEvent::AdType),
      FieldOf("LevelID", &AdEvent::LevelID),
      FieldOf("UserLevel", &AdEvent::UserLevel),
      FieldOf("Type", &AdEvent::Type),
      FieldOf("TopLevelID", &AdEvent::TopLevelID),
      FieldOf("AdID", &AdEvent::AdID),
      FieldOf("CoinNum", &AdEvent::CoinNum),
      FieldOf("StarNum", &AdEvent::StarNum),
      FieldOf("DiamondNum", &AdEvent::DiamondNum),
  };
  return kFields;
}

// This is the one table whose member is a plain `bool` and not an optional, so `FieldOf` has to
// accept both forms.
const std::vector<VLEvent::Field>& CCPAEvent::Fields() const {
  static const std::vector<Field> kFields = {
      FieldOf("IsAgree", &CCPAEvent::IsAgree),
  };
  return kFields;
}

// The braces give `FieldOf` a further name for the field: `id` beside `EventID`, and `name` beside
// `EventName`. The login and register tables do the same for `UserName`.
const std::vector<VLEvent::Field>& CustomEvent::Fields() const {
  static const std::vector<Field> kFields = {
      FieldOf("EventID", &CustomEvent::EventID, {"id"}),
      FieldOf("EventName", &CustomEvent::EventName, {"name"}),
  };
  return kFields;
}

// `Type` and `LevelType` are separate rows with separate members, as are `UserLevel` and
// `LevelID`, so setting one never fills the other.
const std::vector<VLEvent::Field>& LevelEvent::Fields() const {
  static const std::vector<Field> kFields = {
      FieldOf("CoinNum", &LevelEvent::CoinNum),
      FieldOf("DiamondNum", &LevelEvent::DiamondNum),
      FieldOf("StarNum", &LevelEvent::StarNum),
      FieldOf("UsePropCount", &LevelEvent::UsePropCount),
      FieldOf("PlayTimes", &LevelEvent::PlayTimes),
      FieldOf("Source", &LevelEvent::Source),
      FieldOf("Type", &LevelEvent::Type),
      FieldOf("Result", &LevelEvent::Result),
      FieldOf("LevelType", &LevelEvent::LevelType),
      FieldOf("UserLevel", &LevelEvent::UserLevel),
      FieldOf("LevelID", &LevelEvent::LevelID),
      FieldOf("ActivityID", &LevelEvent::ActivityID),
      FieldOf("TopLevelID", &LevelEvent::TopLevelID),
      FieldOf("ABTest", &LevelEvent::ABTest),
  };
  return kFields;
}

// `IsSuccess` is a flag and `IsReturn` is text. The rows don't say so, since the type comes from
// the member; a change of type in the header needs no change here.
const std::vector<VLEvent::Field>& LoadingEvent::Fields() const {
  static const std::vector<Field> kFields = {
      FieldOf("StepID", &LoadingEvent::StepID),           FieldOf("SessionID", &LoadingEvent::SessionID),
      FieldOf("LoadingTime", &LoadingEvent::LoadingTime), FieldOf("IsSuccess", &LoadingEvent::IsSuccess),
      FieldOf("UpdateTimes", &LoadingEvent::UpdateTimes), FieldOf("UpdateSize", &LoadingEvent::UpdateSize),
      FieldOf("IsReturn", &LoadingEvent::IsReturn),       FieldOf("Network", &LoadingEvent::Network),
  };
  return kFields;
}

// The further name of `UserName` is `name`, the same word that `CustomEvent` uses for `EventName`.
// The tables are separate, so the two don't meet; within one table a further name should stay
// unique.
const std::vector<VLEvent::Field>& LoginEvent::Fields() const {
  static const std::vector<Field> kFields = {
      FieldOf("InTime", &LoginEvent::InTime),
      FieldOf("OutTime", &LoginEvent::OutTime),
      FieldOf("UserName", &LoginEvent::UserName, {"name"}),
      FieldOf("Channel", &LoginEvent::Channel),
      FieldOf("Type", &LoginEvent::Type),
      FieldOf("StarNum", &LoginEvent::StarNum),
      FieldOf("CoinNum", &LoginEvent::CoinNum),
      FieldOf("DiamondNum", &LoginEvent::DiamondNum),
      FieldOf("UserLevel", &LoginEvent::UserLevel),
      FieldOf("TopLevelID", &LoginEvent::TopLevelID),
  };
  return kFields;
}

// With twenty rows this is the longest table and the easiest to get wrong. A row that pairs
// "PropNum" with `&ProductEvent::PropNewNum` would compile, so check the name against the pointer
// whenever a row is added or copied.
const std::vector<VLEvent::Field>& ProductEvent::Fields() const {
  static const std::vector<Field> kFields = {
      FieldOf("InLevel", &ProductEvent::InLevel),
      FieldOf("UserLevel", &ProductEvent::UserLevel),
      FieldOf("Source", &ProductEvent::Source),
      FieldOf("PropLevel", &ProductEvent::PropLevel),
      FieldOf("PropName", &ProductEvent::PropName),
      FieldOf("UniqueID", &ProductEvent::UniqueID),
      FieldOf("ItemID", &ProductEvent::ItemID),
      FieldOf("ChangeEvent", &ProductEvent::ChangeEvent),
      FieldOf("TopLevelID", &ProductEvent::TopLevelID),
      FieldOf("PropID", &ProductEvent::PropID),
      FieldOf("Type", &ProductEvent::Type),
      FieldOf("LevelID", &ProductEvent::LevelID),
      FieldOf("PropSource", &ProductEvent::PropSource),
      FieldOf("PropType", &ProductEvent::PropType),
      FieldOf("ABTest", &ProductEvent::ABTest),
      FieldOf("Scene", &ProductEvent::Scene),
      FieldOf("PropNum", &ProductEvent::PropNum),
      FieldOf("PropNewNum", &ProductEvent::PropNewNum),
      FieldOf("PropStartTime", &ProductEvent::PropStartTime),
      FieldOf("PropEndTime", &ProductEvent::PropEndTime),
  };
  return kFields;
}

// `Price` and `USDPrice` are separate rows, and neither is worked out from the other: an event
// that sets only one of them has no value for the other.
const std::vector<VLEvent::Field>& PurchaseEvent::Fields() const {
  static const std::vector<Field> kFields = {
      FieldOf("Channel", &PurchaseEvent::Channel),   FieldOf("ItemName", &PurchaseEvent::ItemName),
      FieldOf("ItemID", &PurchaseEvent::ItemID),     FieldOf("Price", &PurchaseEvent::Price),
      FieldOf("Currency", &PurchaseEvent::Currency), FieldOf("USDPrice", &PurchaseEvent::USDPrice),
      FieldOf("IsTrial", &PurchaseEvent::IsTrial),   FieldOf("IsTest", &PurchaseEvent::IsTest),
      FieldOf("IsScalp", &PurchaseEvent::IsScalp),
  };
  return kFields;
}

// The two rows match the channel and user name that `BISdk::TrackRegisterEvent` takes.
const std::vector<VLEvent::Field>& RegisterEvent::Fields() const {
  static const std::vector<Field> kFields = {
      FieldOf("Channel", &RegisterEvent::Channel),
      FieldOf("UserName", &RegisterEvent::UserName, {"name"}),
  };
  return kFields;
}

// Several names also occur in the `ActivityEvent` table, such as `ActivityID` and `RewardID`. The
// classes share no members for them, so the rows have to point at this class's own, and a field
// added to one table doesn't appear in the other.
const std::vector<VLEvent::Field>& RewardEvent::Fields() const {
  static const std::vector<Field> kFields = {
      FieldOf("PhaseID", &RewardEvent::PhaseID),
      FieldOf("ActivityProgressID", &RewardEvent::ActivityProgressID),
      FieldOf("ActivityType", &RewardEvent::ActivityType),
      FieldOf("RewardType", &RewardEvent::RewardType),
      FieldOf("RewardLocation", &RewardEvent::RewardLocation),
      FieldOf("RewardID", &RewardEvent::RewardID),
      FieldOf("IsFree", &RewardEvent::IsFree),
      FieldOf("ActivityID", &RewardEvent::ActivityID),
      FieldOf("TopLevelID", &RewardEvent::TopLevelID),
      FieldOf("RewardStar", &RewardEvent::RewardStar),
      FieldOf("RewardPrice", &RewardEvent::RewardPrice),
      FieldOf("RewardDiamond", &RewardEvent::RewardDiamond),
      FieldOf("RewardCoin", &RewardEvent::RewardCoin),
  };
  return kFields;
}

// `Times` is the only number in this table; the other rows are text, `UserLevel` and `LevelID`
// included.
const std::vector<VLEvent::Field>& TutorialEvent::Fields() const {
  static const std::vector<Field> kFields = {
      FieldOf("Type", &TutorialEvent::Type),       FieldOf("State", &TutorialEvent::State),
      FieldOf("Channel", &TutorialEvent::Channel), FieldOf("UserFrom", &TutorialEvent::UserFrom),
      FieldOf("Times", &TutorialEvent::Times),     FieldOf("UserLevel", &TutorialEvent::UserLevel),
      FieldOf("LevelID", &TutorialEvent::LevelID), FieldOf("ABTest", &TutorialEvent::ABTest),
  };
  return kFields;
}

}  // namespace zg::bi
