#pragma once

#include "game/data/row.h"

namespace zg {

/// The advertising rules for one player tag. Times are seconds, and counts are per day.
struct ADConfig {
  ZG_CONFIG_TABLE(ADConfig);
  ZG_COLUMN(int, TagId);
  ZG_COLUMN(bool, ShopVideoIsShown);
  ZG_COLUMN(int, ShopVideoBeginLevel);
  ZG_COLUMN(int, ShopVideoRewardCoin);
  ZG_COLUMN(int, ShopVideoWaitTime);
  ZG_COLUMN(int, VideoMaxCount);
  ZG_COLUMN(int, TVVideoUnlockLevel);
  ZG_COLUMN(int, TVVideoMaxCount);
  ZG_COLUMN(int, InterstitialBeginLevel);
  ZG_COLUMN(int, InterstitialWaitTime);
  ZG_COLUMN(int, InterstitialCompleteLevel);
  ZG_COLUMN(int, InterstitialMaxCount);
  ZG_COLUMN(int, BannerBeginLevel);
  ZG_COLUMN(int, FlyIconConditionPropID);
  ZG_COLUMN(int, FlyIconConditionPropCount);
  ZG_COLUMN(int, FlyIconConditionGoldCount);
  ZG_COLUMN(int, FlyIconConditionSwipeWrongCount);
  ZG_COLUMN(int, FlyIconAppearTimes);
  ZG_COLUMN(int, FlyIconPlayCount);
  ZG_COLUMN(int, FlyIconECPM);
  ZG_COLUMN(int, FreePropLimitLevel);
  ZG_COLUMN(int, FreePropLimitTimes);
  ZG_COLUMN(QString, FreePropExcludeIDs);
};

/// One gift of the free-gift video's cycle, numbered from 1 without gaps.
struct ADTVFreeGiftConfig {
  ZG_CONFIG_TABLE(ADTVFreeGiftConfig);
  ZG_COLUMN(int, ID);
  ZG_COLUMN(int, propID);
  ZG_COLUMN(int, propCount);
};

/// An app on the page of recommended games.
struct AppRecommendConfig {
  ZG_CONFIG_TABLE(AppRecommendConfig);
  ZG_COLUMN(int, Id);
  ZG_COLUMN(QString, BannerIcon);
  ZG_COLUMN(int, Os);  ///< 0 for Android.
  ZG_COLUMN(QString, DownloadLink);
  ZG_COLUMN(int, Visiable);  ///< 1: listed.
  ZG_COLUMN(QString, TagId);
  ZG_COLUMN(QString, ProductName);
};

/// When one place in the game asks for consent to tracking.
struct ATTConfig {
  ZG_CONFIG_TABLE(ATTConfig);
  ZG_COLUMN(int, Id);
  ZG_COLUMN(int, Mode);
  ZG_COLUMN(QString, Level);
  ZG_COLUMN(QString, UserIDGroup);
};

/// The reward for consenting to tracking.
struct ATTRewardConfig {
  ZG_CONFIG_TABLE(ATTRewardConfig);
  ZG_COLUMN(int, Id);
  ZG_COLUMN(QString, RewardIds);
  ZG_COLUMN(QString, RewardNums);
};

}  // namespace zg
