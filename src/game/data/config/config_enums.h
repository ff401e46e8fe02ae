/*
 * Turns each table's column list into a scoped enum and a string of the same names, both from one
 * use of ZG_COLUMN_ENUM, so the two cannot drift apart. Enumerators have no explicit values and
 * count from 0, which makes the order of the list its whole meaning: a column put in the middle
 * shifts all later ones. The string joins the names with a comma and a space, even where the list
 * runs over several lines. Some tables here, such as CompensateConfig and SKAdConfig, are in none
 * of ConfigCatalogue's databases.
 */
#pragma once

#include "game/data/config/achievement_tables.h"
#include "game/data/config/ad_tables.h"
#include "game/data/config/analytics_tables.h"
#include "game/data/config/battle_pass_tables.h"
#include "game/data/config/daily_tables.h"
#include "game/data/config/endless_tables.h"
#include "game/data/config/event_tables.h"
#include "game/data/config/general_tables.h"
#include "game/data/config/level_tables.h"
#include "game/data/config/reserved_tables.h"
#include "game/data/config/shop_tables.h"
#include "game/data/config/theme_tables.h"
#include "game/data/config/tournament_tables.h"

/// The columns of each configuration table, in their order: `ChestConfigEnum::chestIcon` is 2. Nothing in the game
/// reads them; a test holds them to the row classes.
#define ZG_COLUMN_ENUM(name, ...)     \
  enum class name##Enum{__VA_ARGS__}; \
  inline constexpr const char* k##name##EnumNames = #__VA_ARGS__

namespace zg {

// Counting from `TagId` at 0, the last column, `FreePropExcludeIDs`, is 22. The order is that of
// the ZG_COLUMN lines in ADConfig, so a new column has to go to the same place in both.
ZG_COLUMN_ENUM(ADConfig, TagId, ShopVideoIsShown, ShopVideoBeginLevel, ShopVideoRewardCoin, ShopVideoWaitTime,
               VideoMaxCount, TVVideoUnlockLevel, TVVideoMaxCount, InterstitialBeginLevel, InterstitialWaitTime,
               InterstitialCompleteLevel, InterstitialMaxCount, BannerBeginLevel, FlyIconConditionPropID,
               FlyIconConditionPropCount, FlyIconConditionGoldCount, FlyIconConditionSwipeWrongCount,
               FlyIconAppearTimes, FlyIconPlayCount, FlyIconECPM, FreePropLimitLevel, FreePropLimitTimes,
               FreePropExcludeIDs);
// `ID` is all capitals here, `Id` in ATTConfig and `id` in BadgeCaseStructure. Each follows its
// row class, and C++ treats them as different names.
ZG_COLUMN_ENUM(ADTVFreeGiftConfig, ID, propID, propCount);
ZG_COLUMN_ENUM(ATTConfig, Id, Mode, Level, UserIDGroup);
ZG_COLUMN_ENUM(ATTRewardConfig, Id, RewardIds, RewardNums);
// The conditions run without a break from `loginDays` at 14 to `MasterLevel` at 30. Spellings such
// as `lenthWord` and `VisiableRule` are those of the row class, and correcting them only here
// would break the match.
ZG_COLUMN_ENUM(AchievementConfig, Id, startTime, endTime, duration, missionType, missionTitle, missionDescription,
               BadgeReward, keyReward, PropReward, BadgeAmount, ProcessScales, VisiableRule, bonusValid, loginDays,
               initialLetter, includeLetter, lenthWord, dailyInterval, reverseWord, horizonWord, bonusWord, valideWord,
               zeroFault, usedHint, tournamentRank, tournamentScore, newLevel, BonusLevel, MasterTimes, MasterLevel);
ZG_COLUMN_ENUM(AppRecommendConfig, Id, BannerIcon, Os, DownloadLink, Visiable, TagId, ProductName);
// The column `name` is also the macro's parameter name. That does no harm, since the preprocessor
// does not replace parameters inside an argument, and the enumerator stays `name`.
ZG_COLUMN_ENUM(BadgeCaseStructure, id, parent, name, badge);
ZG_COLUMN_ENUM(BadgeLevelConfig, Level, LevelName, NeedbadgeNum, LevelIcon, LevelColor);
ZG_COLUMN_ENUM(BattlePassConfig, Id, startTime, endTime, unlockLevel, leftLevel, levelCountToReward, videoCoins,
               videoCoinsNum, battleBg);
// The three replacement columns repeat the order of the ones they mirror, five places on:
// `frameId` is 3 and `frameIdReplace` 8... `themeId` is 5 and `themeIdReplace` 10 only after
// `items` at 6, so count from the list and not by a fixed step.
ZG_COLUMN_ENUM(BattlePassRewardConfig, Id, productId, condition, frameId, iconId, themeId, items, frameIdReplace,
               iconIdReplace, themeIdReplace, type);
ZG_COLUMN_ENUM(ChapterConfig, Id, ChapterId, RewardId, RewardNum, GroupId, LevelCount, StartLevelId);
ZG_COLUMN_ENUM(ChestConfig, Id, chestName, chestIcon);
ZG_COLUMN_ENUM(CompensateConfig, Id, UserID, PorpID, Count, BadgeID, BadgeNum, BadgeExtral, ThemeID, ThemeNum, LeveNum,
               TagId, ChapterID);
ZG_COLUMN_ENUM(ConstantConfig, Id, Value);
// The two themed icons follow the plain ones in the same order, two places on: `CrownIcon` is 4
// and `ThemeCrownIcon` 6.
ZG_COLUMN_ENUM(CrownConfig, Id, CrownLevel, CrownPoint, CrownCup, CrownIcon, CrownSmallIcon, ThemeCrownIcon,
               ThemeCrownSmallIcon);
ZG_COLUMN_ENUM(DPLevelConfig, Id, PropId, PropCount);
ZG_COLUMN_ENUM(DPResConfig, Id, Name, Desc, CoinNumber, SunNumber, BigPic, SmallPic);
ZG_COLUMN_ENUM(DailyGiftConfig, id, prop, number, Probability, days, Rewardtype, userType);
ZG_COLUMN_ENUM(DailyLevelRewardConfig, ID, StarCounts, RewardIDs, RewardCounts, ReplaceProp, ReplaceCount);
ZG_COLUMN_ENUM(DiscountConfig, Id, Rebate, Time);
ZG_COLUMN_ENUM(EndlessLevelDifficultyCurve, Id, Difficulty);
ZG_COLUMN_ENUM(EndlessLevelNameConfig, Id, Text);
ZG_COLUMN_ENUM(EventConfig, ID, eventType, levelMode, wordType, descriptionTextID);
ZG_COLUMN_ENUM(ExchangeConfig, Id, Type, CoinRange, ExchangeID, Count, SpendID, SpendNum, SelectNum, RepeatNum,
               LimitTime, StartLevel);
// Each item is an id and its number side by side: A at 3 and 4, B at 5 and 6.
ZG_COLUMN_ENUM(ExtraWordConfig, Id, MinWordNum, WordNum, ItemIDA, ItemNumA, ItemIDB, ItemNumB);
ZG_COLUMN_ENUM(FunctionConfig, ID, Level, InHomepage, note);
ZG_COLUMN_ENUM(HeadFrameConfig, Id, FrameID, ChipID, ChipSynthetiseNum, LevelNum, LoginDays, DailyCompleteDays,
               MedalNum, TrophyNum, TourScore, UnlockDes);
ZG_COLUMN_ENUM(HeadIconConfig, Id, ChipID, NeedChipCount, GetWayDescription);
// Up to `LimitTime_I` at 12 this agrees with LoopPackConfig but for the first two columns, which
// are swapped. From 13 on the two differ, so an index from one must not be used on the other.
ZG_COLUMN_ENUM(HolidayPackConfig, Id, ProductID, OrderID, Price, PorpID, Count, OriginalPrice, SellRepeat, Type,
               OnlyOne, GiftName, GiftIcon, LimitTime_I, StartTime, EndTime, HolidayType, StartLevel, TagId);
ZG_COLUMN_ENUM(IPLocation, ID, IPStart, IPEnd);
ZG_COLUMN_ENUM(IapConfig, id, price, porpid, number, originalPrice, sell, DescribeID, textBG);
ZG_COLUMN_ENUM(IceBreakConfig, Id, ProductID, TagId, Level, Coins);
ZG_COLUMN_ENUM(InterstitialConfig, id, purchased, startLevel, levelInterval);
// The numbered parameters close the list, with parameter n at 6 + n: `Param1` is 7 and `Param3` is
// 9.
ZG_COLUMN_ENUM(ItemConfig, Id, NameId, DescribeId, Type, Icon, OriginalId, Price, Param1, Param2, Param3);
// LevelNameConfig has the same two columns, but scoped enums are separate types, so a value of one
// does not compile where the other is expected.
ZG_COLUMN_ENUM(LanguageConfig, Id, German);
// Word n is at 7 + n and its reverse column at 29 + n, always 22 apart: `Word5` is 12 and
// `Word5Reverse` 34. `Graphic` at 28 and `MaxCols` at 29 stand between the two runs, so a column
// added there changes that distance.
ZG_COLUMN_ENUM(LevelConfig, Id, LevelId, ChapterId, AnswerNum, FreeNum, FreeReverseRate, ReverseRate, Theme, Word1,
               Word2, Word3, Word4, Word5, Word6, Word7, Word8, Word9, Word10, Word11, Word12, Word13, Word14, Word15,
               Word16, Word17, Word18, Word19, Word20, Graphic, MaxCols, Word1Reverse, Word2Reverse, Word3Reverse,
               Word4Reverse, Word5Reverse, Word6Reverse, Word7Reverse, Word8Reverse, Word9Reverse, Word10Reverse,
               Word11Reverse, Word12Reverse, Word13Reverse, Word14Reverse, Word15Reverse, Word16Reverse, Word17Reverse,
               Word18Reverse, Word19Reverse, Word20Reverse);
ZG_COLUMN_ENUM(LevelHintConfig, Id, HintUseTimes, Difficulty);
ZG_COLUMN_ENUM(LevelNameConfig, Id, German);
ZG_COLUMN_ENUM(LevelShuffleConfig, Id, ShuffleUseTimes, MapStep, ReverseMulti, AddAnswerCount);
ZG_COLUMN_ENUM(LevelWordRateConfig, Id, KeyWordRate, LowFrequencyRate, MidFrequencyRate, HightFrequencyRate);
// A list of one name is enough for the macro; the string is then just that name, without a comma.
ZG_COLUMN_ENUM(Lexicon, Word);
// `ProductID` comes first and `Id` second, so 0 is not the `Id` here as it is in
// HolidayPackConfig.
ZG_COLUMN_ENUM(LoopPackConfig, ProductID, Id, OrderID, Price, PorpID, Count, OriginalPrice, SellRepeat, Type, OnlyOne,
               GiftName, GiftIcon, LimitTime_I, IntervalTime, PurchItemShowInterval_I, StartLevel, Hierarchy, Grade,
               TagId);
// After ten general columns come thirty groups of amount, reward and icon. Group n starts at 7 +
// 3n: group 1 takes 10 to 12, group 2 takes 13 to 15, and group 30 ends the table at 97 to 99. A
// column added before the groups moves all of them.
ZG_COLUMN_ENUM(PersonalTreasureChestConfig, ID, startTime, endTime, level, window, endTimeBefore, leftLevel,
               description, missionType, missionPara, missionAmount1, propReward1, chestIcon1, missionAmount2,
               propReward2, chestIcon2, missionAmount3, propReward3, chestIcon3, missionAmount4, propReward4,
               chestIcon4, missionAmount5, propReward5, chestIcon5, missionAmount6, propReward6, chestIcon6,
               missionAmount7, propReward7, chestIcon7, missionAmount8, propReward8, chestIcon8, missionAmount9,
               propReward9, chestIcon9, missionAmount10, propReward10, chestIcon10, missionAmount11, propReward11,
               chestIcon11, missionAmount12, propReward12, chestIcon12, missionAmount13, propReward13, chestIcon13,
               missionAmount14, propReward14, chestIcon14, missionAmount15, propReward15, chestIcon15, missionAmount16,
               propReward16, chestIcon16, missionAmount17, propReward17, chestIcon17, missionAmount18, propReward18,
               chestIcon18, missionAmount19, propReward19, chestIcon19, missionAmount20, propReward20, chestIcon20,
               missionAmount21, propReward21, chestIcon21, missionAmount22, propReward22, chestIcon22, missionAmount23,
               propReward23, chestIcon23, missionAmount24, propReward24, chestIcon24, missionAmount25, propReward25,
               chestIcon25, missionAmount26, propReward26, chestIcon26, missionAmount27, propReward27, chestIcon27,
               missionAmount28, propReward28, chestIcon28, missionAmount29, propReward29, chestIcon29, missionAmount30,
               propReward30, chestIcon30);
ZG_COLUMN_ENUM(PropConsumeTaskConfig, Id, propID, propNum, rewardIDs, rewardNums, taskTime, nextTaskId, taskDesId);
ZG_COLUMN_ENUM(ReturnRewardConfig, Id, level, offlineTime, rewardIDs, rewardCounts, claimRepeat);
ZG_COLUMN_ENUM(SKAdConfig, Id, eventType, eventValue, eventRangeMin, eventRangeMax, eventValidTime, FirebaseEventName);
ZG_COLUMN_ENUM(SeasonConfig, Id, SeasonName, StartTime, EndTime, Background, BackgroundIcon, Status, CrownThemeId);
// `PurchItemShowInterval_I` at 16 comes before `IntervalTime` at 17, the reverse of their order in
// LoopPackConfig. There is no `Id` column, and `ProductID` is 0.
ZG_COLUMN_ENUM(ShopConfig, ProductID, OrderID, Price, PorpID, Count, OriginalPrice, ExtraCoin, SellRepeat, Type,
               OnlyOne, GiftType, GiftName, GiftDesc, GiftIcon, GiftBg, LimitTime_I, PurchItemShowInterval_I,
               IntervalTime);
ZG_COLUMN_ENUM(ThemeConfig, Id, ThemeType, BgTop, BgBottom, CloseBtn, CharColor, SelectCellBg, UnlockLevel, MapIcon,
               BgName, ThemeName, BtnTop, BtnBottom, WordTop, WordBottom, AnswerTop, AnswerBottom, Cell, CellSelected,
               Hint3);
ZG_COLUMN_ENUM(ThemeGeneratedLevelsConfig, ThemeID, LevelsInfo);
ZG_COLUMN_ENUM(ThemeNames, ThemeID, TextIDs);
// Theme n is at n + 1, after the two leading columns: `Theme1` is 2 and `Theme19` is 20. A further
// theme goes at the end, where it moves nothing.
ZG_COLUMN_ENUM(ThemeTextColorConfig, Id, Describeid, Theme1, Theme2, Theme3, Theme4, Theme5, Theme6, Theme7, Theme8,
               Theme9, Theme10, Theme11, Theme12, Theme13, Theme14, Theme15, Theme16, Theme17, Theme18, Theme19);
ZG_COLUMN_ENUM(TourRankConfig, Id, SelectedPlayerRatio, ScoreRiseRatio, SwellRatio, Time, LimitTime, Ntags);
// Rank n has its prop at 4 + 2n and its count right after: rank 1 is at 6 and 7, rank 10 at 24 and
// 25. `winPoint` follows at 26, so an eleventh rank would push it and `giftLimitTime` back by two.
ZG_COLUMN_ENUM(TournamentConfig, Id, startTime, endTime, level, endTimeBefore, leftLevel, rank1Prop, rank1Count,
               rank2Prop, rank2Count, rank3Prop, rank3Count, rank4Prop, rank4Count, rank5Prop, rank5Count, rank6Prop,
               rank6Count, rank7Prop, rank7Count, rank8Prop, rank8Count, rank9Prop, rank9Count, rank10Prop, rank10Count,
               winPoint, giftLimitTime);
ZG_COLUMN_ENUM(TournamentSoloRewardsConfig, Id, levelCount, rewardIDs, rewardCounts);
// The table starts with `Name` and has no `Id`. The language variants of `Path`, which is 1, stand
// at the end, at 10 and 11.
ZG_COLUMN_ENUM(UISystemConfig, Name, Path, CloseOtherPage, CanBack, Priority, openSound, mainUIButton, MaskAlpha,
               NeedCache, LevelID, Path_DE, Path_French);
ZG_COLUMN_ENUM(UserTrackConfig, Id, EventType, EventName, LimitTime, TargetValue, Property, AndPlatform, IosPlatform,
               AndUserTag, IosUserTag);
ZG_COLUMN_ENUM(UserTypeConfig, Id, Value);
// `price` at 6 and `itemPrice` at 15 are separate columns; the latter stands with the `buyItem`
// columns at 13 and 14.
ZG_COLUMN_ENUM(WheelConfig, Id, startTime, endTime, unlockLevel, freeCountEveryday, levelCountToFree, price, giftCount,
               giftItems, showItems, freePoolItems, coinPoolItems, welfarePoolItems, buyItemID, buyItemType, itemPrice,
               buyLimitTime, replaceItem, replaceGiftItems);

}  // namespace zg
