/*
 * Pairs each event class with a builder class. The event holds its values in public members, names
 * its kind through `GetEventClass()` and lists its members through `Fields()`; the builder has a
 * `Setter` for each of those members. The two classes name each other, so a builder is declared
 * ahead of its event and defined after it. A new field has to be added in three places: the member
 * and the setter here, and the row in the table that `Fields()` returns.
 */
#pragma once

#include "game/analytics/bi/vl_event.h"
#include "game/analytics/bi/vl_event_builder.h"

/// The kinds of event that the BI service knows, each with its builder. The game sends custom events and logins.
///
/// A builder is named after its event (`CustomEventBuilder`) and is also the event's `EventBuilder`. Each field is
/// text or a number or flag that holds nothing until set, and is left out of the JSON while unset.
namespace zg::bi {

// Declared ahead because the event's base takes the builder as a template argument, while the
// builder's own base takes the event.
class ActivityEventBuilder;
// `UserLevel` is an int in this kind only; the other kinds that have the field hold it as text.
class ActivityEvent final : public VLAEvent<ActivityEventBuilder> {
 public:
  using EventBuilder = ActivityEventBuilder;

  std::optional<QString> ActivityProgressID;
  std::optional<QString> ActivityType;
  std::optional<QString> RewardID;
  std::optional<QString> ActivityID;
  std::optional<QString> TopLevelID;
  // Both times have 64 bits, since an int ends at 2,147,483,647, too small for milliseconds since
  // 1970. The class fixes no unit and doesn't compare the start with the end.
  std::optional<qint64> StartTime;
  std::optional<qint64> EndTime;
  std::optional<int> UserLevel;
  // Has three states: true and false are both written once set, while an unset flag is left out.
  // Set false explicitly where the difference matters.
  std::optional<bool> IsFirstActivity;

  // The string is written by hand and doesn't follow from the class name: `PurchaseEvent` gives
  // "TrackRevenue". Renaming a class therefore leaves the reported kind alone, and editing the
  // string changes it.
  [[nodiscard]] QString GetEventClass() const override { return "TrackActivity"; }

 protected:
  // Protected, so users of an event don't read the table directly; the base class reaches it
  // through the virtual call.
  [[nodiscard]] const std::vector<Field>& Fields() const override;
};

// Passes both the event and itself to the base, which can then work with the concrete types of the
// pair without a virtual call.
class ActivityEventBuilder final : public VLAEventBuilder<ActivityEvent, ActivityEventBuilder> {
 public:
  // The setters are data members and not methods. Each one is constructed with the address of its
  // builder and its own name as text. The compiler doesn't compare that text with the member's
  // name, so a rename has to change both.
  Setter<QString> SetActivityProgressID{this, "SetActivityProgressID"};
  Setter<QString> SetActivityType{this, "SetActivityType"};
  Setter<QString> SetRewardID{this, "SetRewardID"};
  Setter<QString> SetActivityID{this, "SetActivityID"};
  Setter<QString> SetTopLevelID{this, "SetTopLevelID"};
  Setter<qint64> SetStartTime{this, "SetStartTime"};
  Setter<qint64> SetEndTime{this, "SetEndTime"};
  Setter<int> SetUserLevel{this, "SetUserLevel"};
  Setter<bool> SetIsFirstActivity{this, "SetIsFirstActivity"};
};

class AdEventBuilder;
// The identifiers and the user's level are text and only the three amounts are numbers.
class AdEvent final : public VLAEvent<AdEventBuilder> {
 public:
  using EventBuilder = AdEventBuilder;

  std::optional<QString> EntryID;
  std::optional<QString> PositionID;
  std::optional<QString> AdPlatform;
  std::optional<QString> AdType;
  std::optional<QString> LevelID;
  // Text, so level 12 is given as "12"; the setter in `AdEventBuilder` is a `Setter<QString>` to
  // match.
  std::optional<QString> UserLevel;
  std::optional<QString> Type;
  std::optional<QString> TopLevelID;
  std::optional<QString> AdID;
  // An amount of 0 that has been set is written, unlike one that was never set. Set 0 for a player
  // who has none, and leave the field alone when the amount isn't known.
  std::optional<int> CoinNum;
  std::optional<int> StarNum;
  std::optional<int> DiamondNum;

  [[nodiscard]] QString GetEventClass() const override { return "TrackAd"; }

 protected:
  [[nodiscard]] const std::vector<Field>& Fields() const override;
};

class AdEventBuilder final : public VLAEventBuilder<AdEvent, AdEventBuilder> {
 public:
  Setter<QString> SetEntryID{this, "SetEntryID"};
  Setter<QString> SetPositionID{this, "SetPositionID"};
  Setter<QString> SetAdPlatform{this, "SetAdPlatform"};
  Setter<QString> SetAdType{this, "SetAdType"};
  Setter<QString> SetLevelID{this, "SetLevelID"};
  Setter<QString> SetUserLevel{this, "SetUserLevel"};
  Setter<QString> SetType{this, "SetType"};
  Setter<QString> SetTopLevelID{this, "SetTopLevelID"};
  Setter<QString> SetAdID{this, "SetAdID"};
  Setter<int> SetCoinNum{this, "SetCoinNum"};
  Setter<int> SetStarNum{this, "SetStarNum"};
  Setter<int> SetDiamondNum{this, "SetDiamondNum"};
};

class CCPAEventBuilder;
// Holds a single answer in a plain `bool` that starts as false. An event whose setter was never
// called therefore reports a refusal, not an unknown answer.
class CCPAEvent final : public VLAEvent<CCPAEventBuilder> {
 public:
  using EventBuilder = CCPAEventBuilder;

  bool IsAgree = false;  ///< Always written.

  [[nodiscard]] QString GetEventClass() const override { return "TrackCCPA"; }

 protected:
  [[nodiscard]] const std::vector<Field>& Fields() const override;
};

class CCPAEventBuilder final : public VLAEventBuilder<CCPAEvent, CCPAEventBuilder> {
 public:
  // Call this for both answers, so that a false in the event is a choice and not merely the
  // starting value.
  Setter<bool> SetIsAgree{this, "SetIsAgree"};
};

class CustomEventBuilder;
// Has members for the id and the name only. The `EventParams` that `BISdk::TrackCustomEvent` also
// takes have no member here and no row in the table.
class CustomEvent final : public VLAEvent<CustomEventBuilder> {
 public:
  using EventBuilder = CustomEventBuilder;

  // Optional like the other fields: this class doesn't insist on an id, and an event without one
  // simply lacks the field.
  std::optional<QString> EventID;
  std::optional<QString> EventName;

  // The one kind here whose string doesn't begin with "Track".
  [[nodiscard]] QString GetEventClass() const override { return "CustomEvent"; }

 protected:
  [[nodiscard]] const std::vector<Field>& Fields() const override;
};

class CustomEventBuilder final : public VLAEventBuilder<CustomEvent, CustomEventBuilder> {
 public:
  Setter<QString> SetEventID{this, "SetEventID"};
  Setter<QString> SetEventName{this, "SetEventName"};
};

class LevelEventBuilder;
// Carries five numbers, and text for the rest. `Type` stands beside `LevelType`, so take care
// which of the two a caller means.
class LevelEvent final : public VLAEvent<LevelEventBuilder> {
 public:
  using EventBuilder = LevelEventBuilder;

  std::optional<int> CoinNum;
  std::optional<int> DiamondNum;
  std::optional<int> StarNum;
  std::optional<int> UsePropCount;
  std::optional<int> PlayTimes;
  std::optional<QString> Source;
  std::optional<QString> Type;
  // Free text and not a flag or an enum; this class doesn't check the words, so callers have to
  // agree on them.
  std::optional<QString> Result;
  std::optional<QString> LevelType;
  std::optional<QString> UserLevel;
  std::optional<QString> LevelID;
  std::optional<QString> ActivityID;
  std::optional<QString> TopLevelID;
  std::optional<QString> ABTest;

  [[nodiscard]] QString GetEventClass() const override { return "TrackLevel"; }

 protected:
  [[nodiscard]] const std::vector<Field>& Fields() const override;
};

class LevelEventBuilder final : public VLAEventBuilder<LevelEvent, LevelEventBuilder> {
 public:
  // The type in each `Setter` repeats the type of the event's member. When one changes, change the
  // other with it.
  Setter<int> SetCoinNum{this, "SetCoinNum"};
  Setter<int> SetDiamondNum{this, "SetDiamondNum"};
  Setter<int> SetStarNum{this, "SetStarNum"};
  Setter<int> SetUsePropCount{this, "SetUsePropCount"};
  Setter<int> SetPlayTimes{this, "SetPlayTimes"};
  Setter<QString> SetSource{this, "SetSource"};
  Setter<QString> SetType{this, "SetType"};
  Setter<QString> SetResult{this, "SetResult"};
  Setter<QString> SetLevelType{this, "SetLevelType"};
  Setter<QString> SetUserLevel{this, "SetUserLevel"};
  Setter<QString> SetLevelID{this, "SetLevelID"};
  Setter<QString> SetActivityID{this, "SetActivityID"};
  Setter<QString> SetTopLevelID{this, "SetTopLevelID"};
  Setter<QString> SetABTest{this, "SetABTest"};
};

class LoadingEventBuilder;
// `IsSuccess` and `IsReturn` look alike but differ in type, the first being a flag and the second
// text.
class LoadingEvent final : public VLAEvent<LoadingEventBuilder> {
 public:
  using EventBuilder = LoadingEventBuilder;

  std::optional<int> StepID;
  std::optional<QString> SessionID;
  // 64 bits wide, unlike `UpdateSize` and `UpdateTimes`, which are ints.
  std::optional<qint64> LoadingTime;
  std::optional<bool> IsSuccess;
  std::optional<int> UpdateTimes;
  // An int holds at most 2,147,483,647, so a size of 2 GiB counted in bytes, 2,147,483,648, is one
  // too many. The class fixes no unit.
  std::optional<int> UpdateSize;
  std::optional<QString> IsReturn;
  std::optional<QString> Network;

  [[nodiscard]] QString GetEventClass() const override { return "TrackLoading"; }

 protected:
  [[nodiscard]] const std::vector<Field>& Fields() const override;
};

class LoadingEventBuilder final : public VLAEventBuilder<LoadingEvent, LoadingEventBuilder> {
 public:
  Setter<int> SetStepID{this, "SetStepID"};
  Setter<QString> SetSessionID{this, "SetSessionID"};
  Setter<qint64> SetLoadingTime{this, "SetLoadingTime"};
  Setter<bool> SetIsSuccess{this, "SetIsSuccess"};
  Setter<int> SetUpdateTimes{this, "SetUpdateTimes"};
  Setter<int> SetUpdateSize{this, "SetUpdateSize"};
  // Takes text, so a caller with a `bool` has to choose the words for it first.
  Setter<QString> SetIsReturn{this, "SetIsReturn"};
  Setter<QString> SetNetwork{this, "SetNetwork"};
};

class LoginEventBuilder;
// The in and out times are separate optionals, so an event may carry either one, both or neither.
class LoginEvent final : public VLAEvent<LoginEventBuilder> {
 public:
  using EventBuilder = LoginEventBuilder;

  std::optional<qint64> InTime;
  std::optional<qint64> OutTime;
  std::optional<QString> UserName;
  std::optional<QString> Channel;
  std::optional<QString> Type;
  std::optional<int> StarNum;
  std::optional<int> CoinNum;
  std::optional<int> DiamondNum;
  std::optional<QString> UserLevel;
  std::optional<QString> TopLevelID;

  [[nodiscard]] QString GetEventClass() const override { return "TrackLogin"; }

 protected:
  [[nodiscard]] const std::vector<Field>& Fields() const override;
};

class LoginEventBuilder final : public VLAEventBuilder<LoginEvent, LoginEventBuilder> {
 public:
  Setter<qint64> SetInTime{this, "SetInTime"};
  Setter<qint64> SetOutTime{this, "SetOutTime"};
  // Fills the field that the table lists as `UserName` with `name` as a further name.
  Setter<QString> SetUserName{this, "SetUserName"};
  Setter<QString> SetChannel{this, "SetChannel"};
  Setter<QString> SetType{this, "SetType"};
  Setter<int> SetStarNum{this, "SetStarNum"};
  Setter<int> SetCoinNum{this, "SetCoinNum"};
  Setter<int> SetDiamondNum{this, "SetDiamondNum"};
  Setter<QString> SetUserLevel{this, "SetUserLevel"};
  Setter<QString> SetTopLevelID{this, "SetTopLevelID"};
};

class ProductEventBuilder;
// The kind with the most fields. `PropID` and `ItemID` are separate identifiers, as are `Source`
// and `PropSource`; nothing here copies one to the other.
class ProductEvent final : public VLAEvent<ProductEventBuilder> {
 public:
  using EventBuilder = ProductEventBuilder;

  std::optional<QString> InLevel;
  std::optional<QString> UserLevel;
  std::optional<QString> Source;
  std::optional<QString> PropLevel;
  std::optional<QString> PropName;
  std::optional<QString> UniqueID;
  std::optional<QString> ItemID;
  std::optional<QString> ChangeEvent;
  std::optional<QString> TopLevelID;
  std::optional<QString> PropID;
  std::optional<QString> Type;
  std::optional<QString> LevelID;
  std::optional<QString> PropSource;
  std::optional<QString> PropType;
  std::optional<QString> ABTest;
  std::optional<QString> Scene;
  // This number and `PropNewNum` are independent: the class doesn't derive one from the other or
  // check that they agree, so the caller sets both.
  std::optional<int> PropNum;
  std::optional<int> PropNewNum;
  // Stays unset when there is no time to report; a set 0 would be written as a time.
  std::optional<qint64> PropStartTime;
  std::optional<qint64> PropEndTime;

  [[nodiscard]] QString GetEventClass() const override { return "TrackProduct"; }

 protected:
  [[nodiscard]] const std::vector<Field>& Fields() const override;
};

// Its setters stand in the order of the event's members, which makes a missing one easy to spot.
class ProductEventBuilder final : public VLAEventBuilder<ProductEvent, ProductEventBuilder> {
 public:
  Setter<QString> SetInLevel{this, "SetInLevel"};
  Setter<QString> SetUserLevel{this, "SetUserLevel"};
  Setter<QString> SetSource{this, "SetSource"};
  Setter<QString> SetPropLevel{this, "SetPropLevel"};
  Setter<QString> SetPropName{this, "SetPropName"};
  Setter<QString> SetUniqueID{this, "SetUniqueID"};
  Setter<QString> SetItemID{this, "SetItemID"};
  Setter<QString> SetChangeEvent{this, "SetChangeEvent"};
  Setter<QString> SetTopLevelID{this, "SetTopLevelID"};
  Setter<QString> SetPropID{this, "SetPropID"};
  Setter<QString> SetType{this, "SetType"};
  Setter<QString> SetLevelID{this, "SetLevelID"};
  Setter<QString> SetPropSource{this, "SetPropSource"};
  Setter<QString> SetPropType{this, "SetPropType"};
  Setter<QString> SetABTest{this, "SetABTest"};
  Setter<QString> SetScene{this, "SetScene"};
  Setter<int> SetPropNum{this, "SetPropNum"};
  Setter<int> SetPropNewNum{this, "SetPropNewNum"};
  Setter<qint64> SetPropStartTime{this, "SetPropStartTime"};
  Setter<qint64> SetPropEndTime{this, "SetPropEndTime"};
};

class PurchaseEventBuilder;
// Holds a price with its currency and a second price in US dollars. No conversion takes place
// here, so the caller supplies both amounts.
class PurchaseEvent final : public VLAEvent<PurchaseEventBuilder> {
 public:
  using EventBuilder = PurchaseEventBuilder;

  std::optional<QString> Channel;
  std::optional<QString> ItemName;
  std::optional<QString> ItemID;
  // An int can't hold a fraction. `USDPrice` deals with that by counting cents, 499 for 4.99
  // dollars; for this field the class states no unit.
  std::optional<int> Price;
  std::optional<QString> Currency;
  std::optional<int> USDPrice;  ///< In US cents.
  // The three flags that start here are optional, so a purchase that isn't a trial says so only if
  // false has been set.
  std::optional<bool> IsTrial;
  std::optional<bool> IsTest;
  std::optional<bool> IsScalp;

  [[nodiscard]] QString GetEventClass() const override { return "TrackRevenue"; }

 protected:
  [[nodiscard]] const std::vector<Field>& Fields() const override;
};

class PurchaseEventBuilder final : public VLAEventBuilder<PurchaseEvent, PurchaseEventBuilder> {
 public:
  Setter<QString> SetChannel{this, "SetChannel"};
  Setter<QString> SetItemName{this, "SetItemName"};
  Setter<QString> SetItemID{this, "SetItemID"};
  Setter<int> SetPrice{this, "SetPrice"};
  Setter<QString> SetCurrency{this, "SetCurrency"};
  Setter<int> SetUSDPrice{this, "SetUSDPrice"};
  Setter<bool> SetIsTrial{this, "SetIsTrial"};
  Setter<bool> SetIsTest{this, "SetIsTest"};
  Setter<bool> SetIsScalp{this, "SetIsScalp"};
};

class RegisterEventBuilder;
// Its two fields also exist in `LoginEvent`, but as separate members: a value set for a login
// isn't carried over to a registration.
class RegisterEvent final : public VLAEvent<RegisterEventBuilder> {
 public:
  using EventBuilder = RegisterEventBuilder;

  std::optional<QString> Channel;
  std::optional<QString> UserName;

  // The string is shorter than the class name. Lengthening it to match would give the event a
  // different kind.
  [[nodiscard]] QString GetEventClass() const override { return "TrackRegist"; }

 protected:
  [[nodiscard]] const std::vector<Field>& Fields() const override;
};

class RegisterEventBuilder final : public VLAEventBuilder<RegisterEvent, RegisterEventBuilder> {
 public:
  Setter<QString> SetChannel{this, "SetChannel"};
  Setter<QString> SetUserName{this, "SetUserName"};
};

class RewardEventBuilder;
// Shares several field names with `ActivityEvent`, but has its own members and its own table for
// them.
class RewardEvent final : public VLAEvent<RewardEventBuilder> {
 public:
  using EventBuilder = RewardEventBuilder;

  std::optional<QString> PhaseID;
  std::optional<QString> ActivityProgressID;
  std::optional<QString> ActivityType;
  std::optional<QString> RewardType;
  std::optional<QString> RewardLocation;
  std::optional<QString> RewardID;
  // Text despite its name, unlike the flags of `PurchaseEvent`.
  std::optional<QString> IsFree;
  std::optional<QString> ActivityID;
  std::optional<QString> TopLevelID;
  // The four amounts from here on are set one by one, so a reward of coins alone can leave the
  // other three out.
  std::optional<int> RewardStar;
  std::optional<int> RewardPrice;
  std::optional<int> RewardDiamond;
  std::optional<int> RewardCoin;

  [[nodiscard]] QString GetEventClass() const override { return "TrackReward"; }

 protected:
  [[nodiscard]] const std::vector<Field>& Fields() const override;
};

class RewardEventBuilder final : public VLAEventBuilder<RewardEvent, RewardEventBuilder> {
 public:
  Setter<QString> SetPhaseID{this, "SetPhaseID"};
  Setter<QString> SetActivityProgressID{this, "SetActivityProgressID"};
  Setter<QString> SetActivityType{this, "SetActivityType"};
  Setter<QString> SetRewardType{this, "SetRewardType"};
  Setter<QString> SetRewardLocation{this, "SetRewardLocation"};
  Setter<QString> SetRewardID{this, "SetRewardID"};
  Setter<QString> SetIsFree{this, "SetIsFree"};
  Setter<QString> SetActivityID{this, "SetActivityID"};
  Setter<QString> SetTopLevelID{this, "SetTopLevelID"};
  Setter<int> SetRewardStar{this, "SetRewardStar"};
  Setter<int> SetRewardPrice{this, "SetRewardPrice"};
  Setter<int> SetRewardDiamond{this, "SetRewardDiamond"};
  Setter<int> SetRewardCoin{this, "SetRewardCoin"};
};

class TutorialEventBuilder;
// Mostly text: `Times` is the one number, and `UserLevel` is text as in `LevelEvent`.
class TutorialEvent final : public VLAEvent<TutorialEventBuilder> {
 public:
  using EventBuilder = TutorialEventBuilder;

  std::optional<QString> Type;
  std::optional<QString> State;
  std::optional<QString> Channel;
  std::optional<QString> UserFrom;
  std::optional<int> Times;
  std::optional<QString> UserLevel;
  std::optional<QString> LevelID;
  std::optional<QString> ABTest;

  [[nodiscard]] QString GetEventClass() const override { return "TrackTutorial"; }

 protected:
  [[nodiscard]] const std::vector<Field>& Fields() const override;
};

class TutorialEventBuilder final : public VLAEventBuilder<TutorialEvent, TutorialEventBuilder> {
 public:
  Setter<QString> SetType{this, "SetType"};
  Setter<QString> SetState{this, "SetState"};
  Setter<QString> SetChannel{this, "SetChannel"};
  Setter<QString> SetUserFrom{this, "SetUserFrom"};
  // The only setter of this builder that takes a number; the others take text, `SetUserLevel`
  // among them.
  Setter<int> SetTimes{this, "SetTimes"};
  Setter<QString> SetUserLevel{this, "SetUserLevel"};
  Setter<QString> SetLevelID{this, "SetLevelID"};
  Setter<QString> SetABTest{this, "SetABTest"};
};

}  // namespace zg::bi
