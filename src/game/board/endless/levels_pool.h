#pragma once

#include <QString>
#include <functional>
#include <utility>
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

/// Theme ids, each with the endless index of its last pick, in the order in which they came to rest.
class PickedThemes {
 public:
  /// Adds the theme at the end when it is missing.
  int& operator[](int theme);
  [[nodiscard]] const std::pair<int, int>* find(int theme) const;
  [[nodiscard]] bool contains(int theme) const { return find(theme) != nullptr; }
  void erase(int theme);
  void clear() { entries_.clear(); }
  [[nodiscard]] bool empty() const { return entries_.empty(); }
  [[nodiscard]] auto begin() const { return entries_.begin(); }
  [[nodiscard]] auto end() const { return entries_.end(); }
  bool operator==(const PickedThemes&) const = default;

 private:
  std::vector<std::pair<int, int>> entries_;
};

/// What endless mode has handed out so far.
struct EndlessHistory {
  static EndlessHistory Parse(const QString& themesText, const QString& levelsText);
  [[nodiscard]] QString ThemesText() const;
  [[nodiscard]] QString LevelsText() const;
  bool operator==(const EndlessHistory&) const = default;

  PickedThemes pickedThemes;  ///< the resting themes
  std::vector<int> pickedLevels;
};

/// The endless levels of one difficulty, and the rules for drawing one.
struct LevelsPool {
  /// For how many endless levels a theme rests, and after how many it may come early when nothing else is left.
  static constexpr int THEME_PICK_CD = 200;
  static constexpr int kShortestRest = 170;

  /// Told to store the themes, and with true the levels after them.
  using Save = std::function<void(const EndlessHistory& history, bool withLevels)>;

  /// A level's id, or 0. Takes what has rested enough out of `history`, and all of this pool once it has run dry;
  /// each of these changes is saved at once.
  int Pick(EndlessHistory& history, int endlessIndex, const Save& save = {}) const;

  std::vector<LevelsWithSameThemeDifficulty> themes;
};

}  // namespace zg
