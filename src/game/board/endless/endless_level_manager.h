#pragma once

#include <map>
#include <optional>

#include "game/board/endless/levels_pool.h"
#include "game/core/singleton.h"
#include "game/data/config/level_tables.h"

namespace zg {

/// Chooses the levels that follow the last main level, along a curve of difficulty that repeats for ever.
class EndlessLevelManager : public Singleton<EndlessLevelManager> {
 public:
  /// The endless level to play: the unfinished one, or else a new pick. None when the tables give none.
  std::optional<LevelConfig> GetLevel();
  void EndlessLevelFinish();

  /// The level that has been handed out and not yet finished, or 0.
  [[nodiscard]] int CurrentPlayLevel() const;
  void SetCurrentPlayLevel(int id);
  /// The `EndlessLevelNameConfig` row that names that level.
  [[nodiscard]] int CurrentThemeTextID() const;
  void SetCurrentThemeTextID(int id);
  /// Whether the introduction is still due.
  [[nodiscard]] bool NeedShowBeginPage() const;
  void SetNeedShowBeginPage(bool due);

 private:
  void Init();
  std::optional<LevelConfig> PickLevel();

  std::map<int, LevelsPool> allLevelsPool_;  ///< by difficulty
  EndlessHistory history_;
  bool inited_ = false;
};

}  // namespace zg
