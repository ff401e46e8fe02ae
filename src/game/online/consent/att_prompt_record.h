#pragma once

#include "engine/base/json.h"

namespace zg {

/// The moments of play at which the game may ask for consent to tracking.
enum class ATTCheckPos { EnterHome = 1001, EnterNormalLevel = 1002, FinishLevel = 1003 };

/// When the game last asked at one of those moments.
struct ATTPromptRecord {
  int pos = 0;
  int level = 0;  ///< The player's current level when the prompt was queued.

  [[nodiscard]] Json ToJson() const { return Json{{"pos", pos}, {"level", level}}; }
  static ATTPromptRecord FromJson(const Json& json) { return {JsonInt(json, "pos"), JsonInt(json, "level")}; }
};

}  // namespace zg
