/*
 * Translates build recipes between text and structs: "&" parts the steps from the moves, "-" the
 * items of a half, and "," the numbers of an item. Only a wrong number of halves makes the whole
 * recipe fail. A malformed item is logged and read as zeros, so whether the recipe suits a level
 * shows only when it is replayed.
 */
#include "game/board/map/build_recipe.h"

#include "game/core/common_method.h"
#include "game/core/log.h"

namespace zg {
namespace {

constexpr QChar kHalfSeparator = u'&';
// Because the dash parts items, the numbers inside them have to be 0 or more: "4,-1" would be cut
// into "4," and "1".
constexpr QChar LIST_SERIALIZE_SEPARATOR = u'-';
constexpr QChar SERIALIZE_SEPARATOR = u',';

/// The `count` numbers of an item, or as many zeros when it has another shape.
std::vector<int> ParseNumbers(const QString& text, int count, const char* whenEmpty, const char* whenMalformed) {
  // The zeros are there from the start, so callers can index all `count` numbers without a check.
  std::vector<int> numbers(count);
  const QStringList pieces = text.split(SERIALIZE_SEPARATOR);
  // Qt splits an empty text into one empty piece, not into none. Testing the text itself keeps the
  // two messages apart.
  if (text.isEmpty()) {
    Log::Error(whenEmpty);
  } else if (pieces.size() != count) {
    Log::Error(whenMalformed + text);
  } else {
    for (int i = 0; i < count; ++i) numbers[i] = CommonMethod::TryParseInt(pieces[i]);
  }
  return numbers;
}

QString JoinNumbers(std::initializer_list<int> numbers) {
  QStringList pieces;
  for (const int number : numbers) pieces << QString::number(number);
  return pieces.join(SERIALIZE_SEPARATOR);
}

template <class Item>
std::vector<Item> StringToList(const QString& text, Qt::SplitBehavior emptyPieces) {
  std::vector<Item> items;
  for (const QString& piece : text.split(LIST_SERIALIZE_SEPARATOR, emptyPieces)) items.push_back(Item::Parse(piece));
  return items;
}

QString ListToString(const auto& items) {
  QStringList pieces;
  for (const auto& item : items) pieces << item.ToString();
  return pieces.join(LIST_SERIALIZE_SEPARATOR);
}

}  // namespace

LevelMapBuildStep LevelMapBuildStep::Parse(const QString& text) {
  const auto numbers =
      ParseNumbers(text, 6, "new BuildStep: param is null!", "new BuildStep: invalid buildstep string: ");
  // A flag is true for 1 alone. Six zeros give the initial values, as `HorizontalDrop` is 0.
  return {numbers[0], numbers[1] == 1, numbers[2] == 1, static_cast<LayoutMode>(numbers[3]), numbers[4], numbers[5]};
}

QString LevelMapBuildStep::ToString() const {
  return JoinNumbers({wordIndex, isReverse, isHorizontal, static_cast<int>(placedMode), placedMinRow, placedMinColumn});
}

QString LevelMapBuildStep::GetLog(const QStringList& allWords, bool keyWord) const {
  // The names stand in the order of `LayoutMode`, whose value is the index.
  static constexpr const char* kModeNames[] = {"HorizontalDrop", "HorizontalInsert", "VerticalInsert",
                                               "VerticalDivide"};
  const QString colour = keyWord ? "red" : isReverse ? "green" : "white";
  const QString word = wordIndex >= 0 && wordIndex < allWords.size() ? allWords[wordIndex] : QString();
  // The arrow follows the mode, as the replay does, and not `isHorizontal`.
  const bool lying = placedMode == LayoutMode::HorizontalDrop || placedMode == LayoutMode::HorizontalInsert;
  const QString arrow = QChar(lying ? (isReverse ? 0x2190 : 0x2192) : (isReverse ? 0x2191 : 0x2193));
  return QString("<color=%1>%2</color> %3 %4 row %5 column %6")
      .arg(colour, word, arrow, kModeNames[static_cast<int>(placedMode)])
      .arg(placedMinRow)
      .arg(placedMinColumn);
}

LevelMapBuildManualMove LevelMapBuildManualMove::Parse(const QString& text) {
  const auto numbers = ParseNumbers(text, 4, "new LevelMapBuildManualMove: param is null!",
                                    "new LevelMapBuildManualMove: invalid string: ");
  return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

QString LevelMapBuildManualMove::ToString() const {
  return JoinNumbers({originColumn, originRow, targetColumn, targetRow});
}

std::optional<BuildRecipe> BuildRecipe::Parse(const QString& text) {
  const QStringList halves = text.split(kHalfSeparator);
  if (halves.size() != 2) {
    Log::Error("MapData: Invalid param: " + text);
    return std::nullopt;
  }
  // Empty parts are kept among the steps, so an empty first half gives one logged step of zeros.
  // Among the moves they are skipped, since a recipe without moves is normal: "2,0,1,0,0,1&" is
  // one step and no move.
  return BuildRecipe{StringToList<LevelMapBuildStep>(halves[0], Qt::KeepEmptyParts),
                     StringToList<LevelMapBuildManualMove>(halves[1], Qt::SkipEmptyParts)};
}

QString BuildRecipe::ToString() const { return ListToString(steps) + kHalfSeparator + ListToString(moves); }

}  // namespace zg
