// Tables that have a layout but no reader, and are in no shipped database.
#pragma once

#include "game/data/row.h"

namespace zg {

/// A tournament's times and awards. The server's configuration takes its place.
struct TournamentConfig {
  ZG_CONFIG_TABLE(TournamentConfig);
  ZG_COLUMN(int, Id);
  ZG_COLUMN(QString, startTime);
  ZG_COLUMN(QString, endTime);
  ZG_COLUMN(int, level);
  ZG_COLUMN(int, endTimeBefore);
  ZG_COLUMN(int, leftLevel);
  ZG_COLUMN(int, rank1Prop);
  ZG_COLUMN(int, rank1Count);
  ZG_COLUMN(int, rank2Prop);
  ZG_COLUMN(int, rank2Count);
  ZG_COLUMN(int, rank3Prop);
  ZG_COLUMN(int, rank3Count);
  ZG_COLUMN(int, rank4Prop);
  ZG_COLUMN(int, rank4Count);
  ZG_COLUMN(int, rank5Prop);
  ZG_COLUMN(int, rank5Count);
  ZG_COLUMN(int, rank6Prop);
  ZG_COLUMN(int, rank6Count);
  ZG_COLUMN(int, rank7Prop);
  ZG_COLUMN(int, rank7Count);
  ZG_COLUMN(int, rank8Prop);
  ZG_COLUMN(int, rank8Count);
  ZG_COLUMN(int, rank9Prop);
  ZG_COLUMN(int, rank9Count);
  ZG_COLUMN(int, rank10Prop);
  ZG_COLUMN(int, rank10Count);
  ZG_COLUMN(QString, winPoint);
  ZG_COLUMN(float, giftLimitTime);
};

/// Parameters of a tournament's rank list.
struct TourRankConfig {
  ZG_CONFIG_TABLE(TourRankConfig);
  ZG_COLUMN(int, Id);
  ZG_COLUMN(float, SelectedPlayerRatio);
  ZG_COLUMN(float, ScoreRiseRatio);
  ZG_COLUMN(float, SwellRatio);
  ZG_COLUMN(int, Time);
  ZG_COLUMN(int, LimitTime);
  ZG_COLUMN(QString, Ntags);
};

/// The shares of common and rare words in a level.
struct LevelWordRateConfig {
  ZG_CONFIG_TABLE(LevelWordRateConfig);
  ZG_COLUMN(int, Id);
  ZG_COLUMN(int, KeyWordRate);
  ZG_COLUMN(int, LowFrequencyRate);
  ZG_COLUMN(int, MidFrequencyRate);
  ZG_COLUMN(int, HightFrequencyRate);
};

/// A store product. ShopConfig takes its place.
struct IapConfig {
  ZG_CONFIG_TABLE(IapConfig);
  ZG_COLUMN(int, id);
  ZG_COLUMN(float, price);
  ZG_COLUMN(QString, porpid);
  ZG_COLUMN(QString, number);
  ZG_COLUMN(float, originalPrice);
  ZG_COLUMN(int, sell);
  ZG_COLUMN(int, DescribeID);
  ZG_COLUMN(int, textBG);
};

/// A discount.
struct DiscountConfig {
  ZG_CONFIG_TABLE(DiscountConfig);
  ZG_COLUMN(int, Id);
  ZG_COLUMN(int, Rebate);
  ZG_COLUMN(int, Time);
};

/// When interstitials show. ADConfig takes its place.
struct InterstitialConfig {
  ZG_CONFIG_TABLE(InterstitialConfig);
  ZG_COLUMN(int, id);
  ZG_COLUMN(int, purchased);
  ZG_COLUMN(int, startLevel);
  ZG_COLUMN(int, levelInterval);
};

/// An event for advertising attribution.
struct SKAdConfig {
  ZG_CONFIG_TABLE(SKAdConfig);
  ZG_COLUMN(int, Id);
  ZG_COLUMN(int, eventType);
  ZG_COLUMN(int, eventValue);
  ZG_COLUMN(float, eventRangeMin);
  ZG_COLUMN(float, eventRangeMax);
  ZG_COLUMN(float, eventValidTime);
  ZG_COLUMN(QString, FirebaseEventName);
};

/// A threshold of a player segment.
struct UserTypeConfig {
  ZG_CONFIG_TABLE(UserTypeConfig);
  ZG_COLUMN(int, Id);
  ZG_COLUMN(float, Value);
};

/// A range of network addresses.
struct IPLocation {
  ZG_CONFIG_TABLE(IPLocation);
  ZG_COLUMN(int, ID);
  ZG_COLUMN(QString, IPStart);
  ZG_COLUMN(QString, IPEnd);
};

/// The props for a daily puzzle.
struct DPLevelConfig {
  ZG_CONFIG_TABLE(DPLevelConfig);
  ZG_COLUMN(int, Id);
  ZG_COLUMN(QString, PropId);
  ZG_COLUMN(QString, PropCount);
};

/// A picture to collect with daily puzzles.
struct DPResConfig {
  ZG_CONFIG_TABLE(DPResConfig);
  ZG_COLUMN(int, Id);
  ZG_COLUMN(QString, Name);
  ZG_COLUMN(QString, Desc);
  ZG_COLUMN(int, CoinNumber);
  ZG_COLUMN(int, SunNumber);
  ZG_COLUMN(QString, BigPic);
  ZG_COLUMN(QString, SmallPic);
};

/// A compensation for one player. The server sends these instead.
struct CompensateConfig {
  ZG_CONFIG_TABLE(CompensateConfig);
  ZG_COLUMN(int, Id);
  ZG_COLUMN(QString, UserID);
  ZG_COLUMN(QString, PorpID);
  ZG_COLUMN(QString, Count);
  ZG_COLUMN(QString, BadgeID);
  ZG_COLUMN(QString, BadgeNum);
  ZG_COLUMN(QString, BadgeExtral);
  ZG_COLUMN(QString, ThemeID);
  ZG_COLUMN(QString, ThemeNum);
  ZG_COLUMN(int, LeveNum);
  ZG_COLUMN(int, TagId);
  ZG_COLUMN(int, ChapterID);
};

}  // namespace zg
