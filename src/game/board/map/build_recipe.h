#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace zg {

/// How a word gets onto the build board.
enum class LayoutMode {
  HorizontalDrop,    ///< each letter falls onto its column
  HorizontalInsert,  ///< pushed into a row; what lay there moves up
  VerticalInsert,    ///< pushed into a column
  VerticalDivide,    ///< a new column between two others
};

/// The placing of one word.
struct LevelMapBuildStep {
  int wordIndex = 0;
  bool isReverse = false;
  bool isHorizontal = false;  ///< only informs; the mode decides
  LayoutMode placedMode = LayoutMode::HorizontalDrop;
  int placedMinRow = 0;  ///< for a divide: 1 when the columns make way to the left
  int placedMinColumn = 0;

  /// Bad text is logged and gives the initial values.
  static LevelMapBuildStep Parse(const QString& text);
  [[nodiscard]] QString ToString() const;
  /// One coloured line for a developer: the word (red for `keyWord`, green when reversed), its direction, the mode,
  /// the row and the column.
  [[nodiscard]] QString GetLog(const QStringList& allWords, bool keyWord) const;
  bool operator==(const LevelMapBuildStep&) const = default;
};

/// One tile moved by hand after all words are placed.
struct LevelMapBuildManualMove {
  int originColumn = 0;
  int originRow = 0;
  int targetColumn = 0;
  int targetRow = 0;

  /// Bad text is logged and gives the initial values.
  static LevelMapBuildManualMove Parse(const QString& text);
  [[nodiscard]] QString ToString() const;
  bool operator==(const LevelMapBuildManualMove&) const = default;
};

/// The record of how a grid was built, which gives the same grid on every device.
/// As text: "2,0,1,0,0,1-0,1,0,2,0,4&4,0,5,0" is two steps and one move.
struct BuildRecipe {
  std::vector<LevelMapBuildStep> steps;
  std::vector<LevelMapBuildManualMove> moves;

  /// None, with a log line, unless the text has exactly two halves.
  static std::optional<BuildRecipe> Parse(const QString& text);
  [[nodiscard]] QString ToString() const;
};

}  // namespace zg
