#pragma once

#include "game/data/row.h"

namespace zg {

/// One text that the player sees.
struct LanguageConfig {
  ZG_CONFIG_TABLE(LanguageConfig);
  ZG_COLUMN(int, Id);
  ZG_COLUMN(QString, German);
};

/// One page of the page system.
struct UISystemConfig {
  ZG_CONFIG_TABLE(UISystemConfig);
  ZG_COLUMN(QString, Name);
  ZG_COLUMN(QString, Path);
  ZG_COLUMN(bool, CloseOtherPage);  ///< A full page, not a pop-up.
  ZG_COLUMN(bool, CanBack);
  ZG_COLUMN(int, Priority);
  ZG_COLUMN(int, openSound);
  ZG_COLUMN(QString, mainUIButton);  ///< Top bar: settings&back&shop&map&info&cup. Empty leaves it as it is.
  ZG_COLUMN(float, MaskAlpha);       ///< Negative: no mask.
  ZG_COLUMN(bool, NeedCache);
  ZG_COLUMN(int, LevelID);
  ZG_COLUMN(QString, Path_DE);  ///< Replaces Path when it is set.
  ZG_COLUMN(QString, Path_French);
};

/// The level at which a feature unlocks.
struct FunctionConfig {
  ZG_CONFIG_TABLE(FunctionConfig);
  ZG_COLUMN(int, ID);     ///< An E_FunctionConfig.
  ZG_COLUMN(int, Level);  ///< A level id, not a level number.
  ZG_COLUMN(int, InHomepage);
  ZG_COLUMN(QString, note);
};

/// A prop, a medal or anything else that can be a reward.
struct ItemConfig {
  ZG_CONFIG_TABLE(ItemConfig);
  ZG_COLUMN(int, Id);
  ZG_COLUMN(int, NameId);
  ZG_COLUMN(int, DescribeId);
  ZG_COLUMN(int, Type);  ///< An ItemType.
  ZG_COLUMN(QString, Icon);
  ZG_COLUMN(int, OriginalId);
  ZG_COLUMN(int, Price);       ///< In coins.
  ZG_COLUMN(QString, Param1);  ///< Bee and hint: how many answers. Medal: its points.
  ZG_COLUMN(QString, Param2);  ///< Bee: coins per letter. Hint: letters per answer. Medal: its group.
  ZG_COLUMN(QString, Param3);  ///< Bee: the coins paid when it finds no answer.
};

/// A chest that stands for an achievement's reward.
struct ChestConfig {
  ZG_CONFIG_TABLE(ChestConfig);
  ZG_COLUMN(int, Id);
  ZG_COLUMN(int, chestName);
  ZG_COLUMN(QString, chestIcon);
};

/// One numbered constant.
struct ConstantConfig {
  ZG_CONFIG_TABLE(ConstantConfig);
  ZG_COLUMN(int, Id);  ///< A ConstantID.
  ZG_COLUMN(QString, Value);
};

}  // namespace zg
