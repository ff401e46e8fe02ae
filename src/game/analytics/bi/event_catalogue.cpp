#include "game/analytics/bi/event_catalogue.h"

namespace zg::bi {

using enum VLEventClass::Type;

const VLEventClass ActivityEvent("TrackActivity",
                                 {{Text, "ActivityProgressID ActivityType RewardID ActivityID TopLevelID"},
                                  {Long, "StartTime EndTime"},
                                  {Int, "UserLevel"},
                                  {Bool, "IsFirstActivity"}});

const VLEventClass AdEvent("TrackAd",
                           {{Text, "EntryID PositionID AdPlatform AdType LevelID UserLevel Type TopLevelID AdID"},
                            {Int, "CoinNum StarNum DiamondNum"}});

const VLEventClass CCPAEvent("TrackCCPA", {{Flag, "IsAgree"}});

const VLEventClass CustomEvent("CustomEvent", {{Text, "EventID=id EventName=name"}});

const VLEventClass LevelEvent("TrackLevel",
                              {{Int, "CoinNum DiamondNum StarNum UsePropCount PlayTimes"},
                               {Text, "Source Type Result LevelType UserLevel LevelID ActivityID TopLevelID ABTest"}});

const VLEventClass LoadingEvent("TrackLoading", {{Int, "StepID"},
                                                 {Text, "SessionID"},
                                                 {Long, "LoadingTime"},
                                                 {Bool, "IsSuccess"},
                                                 {Int, "UpdateTimes UpdateSize"},
                                                 {Text, "IsReturn Network"}});

const VLEventClass LoginEvent("TrackLogin", {{Long, "InTime OutTime"},
                                             {Text, "UserName=name Channel Type"},
                                             {Int, "StarNum CoinNum DiamondNum"},
                                             {Text, "UserLevel TopLevelID"}});

const VLEventClass ProductEvent("TrackProduct",
                                {{Text, "InLevel UserLevel Source PropLevel PropName UniqueID ItemID ChangeEvent"},
                                 {Text, "TopLevelID PropID Type LevelID PropSource PropType ABTest Scene"},
                                 {Int, "PropNum PropNewNum"},
                                 {Long, "PropStartTime PropEndTime"}});

const VLEventClass PurchaseEvent("TrackRevenue", {{Text, "Channel ItemName ItemID"},
                                                  {Int, "Price"},
                                                  {Text, "Currency"},
                                                  {Int, "USDPrice"},  // In cents.
                                                  {Bool, "IsTrial IsTest IsScalp"}});

const VLEventClass RegisterEvent("TrackRegist", {{Text, "Channel UserName=name"}});

const VLEventClass RewardEvent("TrackReward",
                               {{Text, "PhaseID ActivityProgressID ActivityType RewardType RewardLocation"},
                                {Text, "RewardID IsFree ActivityID TopLevelID"},
                                {Int, "RewardStar RewardPrice RewardDiamond RewardCoin"}});

const VLEventClass TutorialEvent("TrackTutorial", {{Text, "Type State Channel UserFrom"},
                                                   {Int, "Times"},
                                                   {Text, "UserLevel LevelID ABTest"}});

}  // namespace zg::bi
