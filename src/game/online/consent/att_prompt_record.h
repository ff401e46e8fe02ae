#pragma once

#include "game/data/row_json.h"

namespace zg {

/// The moments of play at which the game may ask for consent to tracking.
enum class ATTCheckPos { EnterHome = 1001, EnterNormalLevel = 1002, FinishLevel = 1003 };

/// When the game last asked at one of those moments.
struct ATTPromptRecord {
  ZG_TABLE(ATTPromptRecord);
  ZG_COLUMN(int, pos);    ///< An `ATTCheckPos`.
  ZG_COLUMN(int, level);  ///< The player's current level when the prompt was queued.

  [[nodiscard]] Json ToJson() const { return RowToJson(*this); }
  static ATTPromptRecord FromJson(const Json& json) { return RowFromJson<ATTPromptRecord>(json); }
};

}  // namespace zg
