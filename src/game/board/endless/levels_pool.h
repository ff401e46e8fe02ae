#pragma once

#include <QString>
#include <map>
#include <vector>

namespace zg {

/// The endless levels of one theme at one difficulty.
struct LevelsWithSameThemeDifficulty {
  /// From "difficulty|id,id|weight". Bad text is logged and gives an entry without levels.
  static LevelsWithSameThemeDifficulty Parse(int themeId, const QString& text);

  int ThemeID = 0;
  int Difficulty = 0;
  std::vector<int> Levels;
  int AppearWordsCount = 0;  ///< its weight in the draw
};

/// What endless mode has handed out so far.
struct EndlessHistory {
  static EndlessHistory Parse(const QString& themesText, const QString& levelsText);
  [[nodiscard]] QString ThemesText() const;
  [[nodiscard]] QString LevelsText() const;
  bool operator==(const EndlessHistory&) const = default;

  std::map<int, int> pickedThemes;  ///< the resting themes, each with the endless index of its last pick
  std::vector<int> pickedLevels;
};

/// The endless levels of one difficulty, and the rules for drawing one.
struct LevelsPool {
  /// For how many endless levels a theme rests, and after how many it may come early when nothing else is left.
  static constexpr int THEME_PICK_CD = 200;
  static constexpr int kShortestRest = 170;

  /// A level's id, or 0. Takes what has rested enough out of `history`, and all of this pool once it has run dry.
  int Pick(EndlessHistory& history, int endlessIndex) const;

  std::vector<LevelsWithSameThemeDifficulty> themes;
};

}  // namespace zg
