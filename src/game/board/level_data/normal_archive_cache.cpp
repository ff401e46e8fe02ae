/*
 * Turns a mid-level save into JSON text and back, and decides whether a save can be played on.
 * `Of` gathers map and progress, and `ToString` writes them. `Parse` checks only size and shape
 * and fills gaps with defaults, so its result must still pass `IsValidFor` against the level's own
 * map before the tiles are used.
 */
#include "game/board/level_data/normal_archive_cache.h"

#include <algorithm>

#include "engine/base/json.h"
#include "game/board/level_data/map_data.h"
#include "game/board/map/letter_grid.h"

namespace zg {
namespace {

// A board holds at most this many tiles, and so a level at most as many answers, hints and times. A save of more is
// damaged, and refused before the checks that compare its lists.
constexpr std::size_t kMaxEntries = kGridColumns * kGridRows;
// The longest save of a full board is about 30,000 letters.
constexpr qsizetype kMaxSaveLetters = 256 << 10;

Json WordsToJson(const QStringList& words) {
  Json list = Json::array();
  for (const QString& word : words) list.push_back(word);
  return list;
}

// An item that is not text becomes an empty word instead of being dropped. No level's row yields
// an empty answer, so such an item in the answer lists makes `IsValidFor` refuse the save.
QStringList ReadWords(const Json& save, const char* key) {
  QStringList words;
  for (const Json& word : JsonArray(save, key)) words << AsText(word).value_or(QString());
  return words;
}

Json CellToJson(const MapCellData& cell) {
  return {{"column", cell.column},          {"row", cell.row},
          {"letter", QString(cell.letter)}, {"belongWordIndex", cell.belongWordIndex},
          {"hintFind", cell.hintFind},      {"dailyHintFind", cell.dailyHintFind}};
}

/// A tile without a place or a letter gets one that no valid save has.
MapCellData ReadCell(const Json& cell) {
  const QString letter = JsonText(cell, "letter");
  return {.column = JsonInt(cell, "column", -1),
          .row = JsonInt(cell, "row", -1),
          .letter = letter.size() == 1 ? letter.front() : QChar(),
          .belongWordIndex = JsonInt(cell, "belongWordIndex"),
          .hintFind = JsonBool(cell, "hintFind"),
          .dailyHintFind = JsonBool(cell, "dailyHintFind")};
}

/// A collection that nothing is added to stays null.
void WriteProgress(const LevelProgress& progress, Json& save) {
  save["foundAnswer"] = WordsToJson(progress.foundAnswer);
  // Asking for the missing key creates a null member. The first entry turns it into an object, or
  // into an array where `push_back` is used.
  Json& times = save["FindAnswerTimes"];
  for (const auto& [answerIndex, seconds] : progress.FindAnswerTimes.Entries()) {
    times[std::to_string(answerIndex)] = seconds;
  }
  Json& reveals = save["hint2FindWordsList"];
  for (const auto& [word, index] : progress.hint2FindWordsList) {
    reveals.push_back({{"wordStr", word}, {"showLetterIndex", index}});
  }
  Json& hints = save["topWordHintInfoList"];
  for (const auto& [word, info] : progress.topWordHintInfoList) {
    hints[word.toStdString()] = {{"word", info.word}, {"hintFlags", info.hintFlags}};
  }
  save["IsHint3UsedInLevel"] = progress.IsHint3UsedInLevel;
  // `WordsToJson` would give an empty array here; null keeps this list in line with the
  // collections above.
  save["beeAnswers"] = progress.beeAnswers.isEmpty() ? Json() : WordsToJson(progress.beeAnswers);
}

LevelProgress ReadProgress(const Json& save) {
  LevelProgress progress{.foundAnswer = ReadWords(save, "foundAnswer"),
                         .IsHint3UsedInLevel = JsonInt(save, "IsHint3UsedInLevel"),
                         .beeAnswers = ReadWords(save, "beeAnswers")};
  for (const auto& time : JsonMember(save, "FindAnswerTimes").items()) {
    // `Store` applies its limits again on reading: an unreadable time counts as 0 and becomes 1
    // second, and one above 10000 becomes 3.
    progress.FindAnswerTimes.Store(QString::fromStdString(time.key()).toInt(), AsInt(time.value()).value_or(0));
  }
  for (const Json& reveal : JsonArray(save, "hint2FindWordsList")) {
    progress.hint2FindWordsList.push_back({JsonText(reveal, "wordStr"), JsonInt(reveal, "showLetterIndex")});
  }
  for (const auto& hint : JsonMember(save, "topWordHintInfoList").items()) {
    // The key gives the word, and all its letters start hidden. `SetHintFlag` ignores positions
    // past the end, so there is one flag for each letter whatever the save says: "0110" for a
    // three-letter word is read as "011".
    TopWordHintInfo info(QString::fromStdString(hint.key()));
    const QString flags = JsonText(hint.value(), "hintFlags");
    for (int i = 0; i < flags.size(); ++i) {
      if (flags[i] == TopWordHintInfo::kExposed) info.SetHintFlag(i);
    }
    progress.topWordHintInfoList[info.word] = info;
  }
  return progress;
}

}  // namespace

// The cast copies only the tiles and their size out of the map. The row itself is not saved; its
// `LevelId` and words are, so that `IsValidFor` can recognise the level.
NormalArchiveCache NormalArchiveCache::Of(const MapData& map, LevelProgress progress) {
  return {map.Config().LevelId, static_cast<const MapTiles&>(map), map.AllAnswers(), map.remainAnswers,
          std::move(progress)};
}

std::optional<NormalArchiveCache> NormalArchiveCache::Parse(const QString& text) {
  // The length is tested first, so that an oversized text is never parsed.
  if (text.size() > kMaxSaveLetters) return std::nullopt;
  const auto json = ParseJson(text);
  if (!json) return std::nullopt;
  // `ToString` writes these four as arrays even when they are empty, whereas the other collections
  // may be null.
  for (const char* list : {"cellsData", "allAnswers", "remainAnswers", "foundAnswer"}) {
    if (!JsonMember(*json, list).is_array()) return std::nullopt;
  }
  // `size` counts the members of an object as well as the items of an array, and is 0 for null, so
  // one loop serves all the collections.
  for (const char* list : {"cellsData", "allAnswers", "remainAnswers", "foundAnswer", "FindAnswerTimes",
                           "hint2FindWordsList", "topWordHintInfoList", "beeAnswers"}) {
    if (JsonMember(*json, list).size() > kMaxEntries) return std::nullopt;
  }
  NormalArchiveCache save{.levelNumber = JsonInt(*json, "levelNumber"),
                          .tiles = {JsonInt(*json, "mapColumnCount"), JsonInt(*json, "mapRowCount")},
                          .allAnswers = ReadWords(*json, "allAnswers"),
                          .remainAnswers = ReadWords(*json, "remainAnswers"),
                          .progress = ReadProgress(*json)};
  for (const Json& cell : JsonArray(*json, "cellsData")) save.tiles.cellsData.push_back(ReadCell(cell));
  return save;
}

QString NormalArchiveCache::ToString() const {
  Json save = {{"levelNumber", levelNumber},
               {"mapRowCount", tiles.mapRowCount},
               {"mapColumnCount", tiles.mapColumnCount},
               {"cellsData", Json::array()},
               {"allAnswers", WordsToJson(allAnswers)},
               {"remainAnswers", WordsToJson(remainAnswers)}};
  Json& cells = save["cellsData"];
  for (const MapCellData& cell : tiles.cellsData) cells.push_back(CellToJson(cell));
  WriteProgress(progress, save);
  return DumpJson(save);
}

// `map` is the level as it starts now. A save of 9 rows against a map of 8 fails if the map was
// replayed from a recipe, but not if it was generated; the columns must agree in both cases.
bool NormalArchiveCache::IsValidFor(const MapData& map) const {
  // The height of a generated map differs from start to start.
  const bool sameSize =
      tiles.mapColumnCount == map.mapColumnCount && (tiles.mapRowCount == map.mapRowCount || !map.HasFixedSize());
  // Answers are found in any order, so the lists are compared without regard to order but with
  // regard to number. For the answers A, B, C, a save with C remaining and B, A found fits; with B
  // found twice it does not. The tiles are examined last, once the answers are known to be the
  // level's own.
  return levelNumber == map.Config().LevelId && sameSize && std::ranges::is_permutation(allAnswers, map.AllAnswers()) &&
         std::ranges::is_permutation(remainAnswers + progress.foundAnswer, allAnswers) &&
         IsPlayable(tiles, remainAnswers);
}

// Times, `beeAnswers`, `IsHint3UsedInLevel` and `dailyHintFind` are not looked at, so a save with
// nothing but these still counts as fresh.
bool NormalArchiveCache::IsFreshLevel() const {
  return progress.foundAnswer.isEmpty() && progress.hint2FindWordsList.empty() &&
         progress.topWordHintInfoList.empty() && std::ranges::none_of(tiles.cellsData, &MapCellData::hintFind);
}

}  // namespace zg
