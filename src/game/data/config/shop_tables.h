#pragma once

#include "game/data/row.h"

namespace zg {

/// One product of the store.
struct ShopConfig {
  ZG_CONFIG_TABLE(ShopConfig);
  ZG_COLUMN(QString, ProductID);
  ZG_COLUMN(int, OrderID);
  ZG_COLUMN(float, Price);     ///< US dollars. Not sold unless above 0.
  ZG_COLUMN(QString, PorpID);  ///< Joined by ",", like Count.
  ZG_COLUMN(QString, Count);
  ZG_COLUMN(float, OriginalPrice);
  ZG_COLUMN(int, ExtraCoin);
  ZG_COLUMN(int, SellRepeat);
  ZG_COLUMN(int, Type);     ///< A ShopItemType.
  ZG_COLUMN(int, OnlyOne);  ///< 1: bought once and kept.
  ZG_COLUMN(int, GiftType);
  ZG_COLUMN(int, GiftName);
  ZG_COLUMN(int, GiftDesc);
  ZG_COLUMN(QString, GiftIcon);
  ZG_COLUMN(QString, GiftBg);
  ZG_COLUMN(int, LimitTime_I);  ///< Seconds, like IntervalTime.
  ZG_COLUMN(int, PurchItemShowInterval_I);
  ZG_COLUMN(int, IntervalTime);
};

/// The window in which a product is offered as a holiday gift. Its price and contents are the product's.
struct HolidayPackConfig {
  ZG_CONFIG_TABLE(HolidayPackConfig);
  ZG_COLUMN(int, Id);
  ZG_COLUMN(QString, ProductID);
  ZG_COLUMN(int, OrderID);
  ZG_COLUMN(float, Price);
  ZG_COLUMN(QString, PorpID);
  ZG_COLUMN(QString, Count);
  ZG_COLUMN(float, OriginalPrice);
  ZG_COLUMN(int, SellRepeat);
  ZG_COLUMN(int, Type);
  ZG_COLUMN(int, OnlyOne);
  ZG_COLUMN(int, GiftName);
  ZG_COLUMN(QString, GiftIcon);
  ZG_COLUMN(int, LimitTime_I);
  ZG_COLUMN(QString, StartTime);
  ZG_COLUMN(QString, EndTime);
  ZG_COLUMN(int, HolidayType);  ///< Each is offered to a player once.
  ZG_COLUMN(int, StartLevel);
  ZG_COLUMN(QString, TagId);  ///< Player tags, joined by ",".
};

/// One step of the ladder of recurring offers. Its price and contents are the product's.
struct LoopPackConfig {
  ZG_CONFIG_TABLE(LoopPackConfig);
  ZG_COLUMN(QString, ProductID);
  ZG_COLUMN(int, Id);
  ZG_COLUMN(int, OrderID);
  ZG_COLUMN(float, Price);
  ZG_COLUMN(QString, PorpID);
  ZG_COLUMN(QString, Count);
  ZG_COLUMN(float, OriginalPrice);
  ZG_COLUMN(int, SellRepeat);
  ZG_COLUMN(int, Type);
  ZG_COLUMN(int, OnlyOne);
  ZG_COLUMN(int, GiftName);
  ZG_COLUMN(QString, GiftIcon);
  ZG_COLUMN(int, LimitTime_I);
  ZG_COLUMN(int, IntervalTime);
  ZG_COLUMN(int, PurchItemShowInterval_I);
  ZG_COLUMN(int, StartLevel);
  ZG_COLUMN(int, Hierarchy);  ///< The tier, from 0.
  ZG_COLUMN(int, Grade);      ///< The step within the tier, from 0.
  ZG_COLUMN(QString, TagId);
};

/// A first-purchase offer, made at one level.
struct IceBreakConfig {
  ZG_CONFIG_TABLE(IceBreakConfig);
  ZG_COLUMN(int, Id);
  ZG_COLUMN(QString, ProductID);
  ZG_COLUMN(QString, TagId);
  ZG_COLUMN(int, Level);
  ZG_COLUMN(int, Coins);  ///< Offered only to a player who has fewer.
};

}  // namespace zg
