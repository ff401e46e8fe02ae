/*
 * Keeps letter tiles in an array of columns and rows and works out which words can be read, which
 * tiles fall and how columns close up. Reading goes from FilledSlots through ReadFrom to Readable,
 * on which PlayOut and the search for further words build. A change takes two steps: Erase lets
 * tiles drop, then RemoveEmptyColumn shifts whole columns. The second judges a column by its
 * bottom slot alone, so it has to run after the first.
 */
#include "game/board/map/letter_grid.h"

#include <algorithm>

namespace zg {

LetterGrid::LetterGrid(const MapTiles& map) : middleX_((map.mapColumnCount - 1) / 2) {
  int id = 0;
  for (const MapCellData& cell : map.cellsData) {
    if (Slot{cell.column, cell.row}.IsWithin(kGridColumns, kGridRows)) {
      tiles_[cell.column][cell.row] = Tile{cell.letter, id};
    }
    // Counts skipped cells too, so that an id stays an index into cellsData.
    ++id;
  }
}

std::optional<LetterGrid::Tile> LetterGrid::At(Slot slot) const {
  return slot.IsWithin(kGridColumns, kGridRows) ? tiles_[slot.column][slot.row] : std::nullopt;
}

std::vector<Slot> LetterGrid::FilledSlots() const {
  std::vector<Slot> filled;
  for (int column = 0; column < kGridColumns; ++column) {
    // Ends at the first gap, so a tile above a gap is not listed.
    for (int row = 0; row < kGridRows && tiles_[column][row]; ++row) filled.push_back({column, row});
  }
  return filled;
}

bool LetterGrid::Reads(Slot start, WordOrientation orientation, const QString& word) const {
  for (int i = 0; i < word.size(); ++i) {
    const auto tile = At(StepFrom(start, orientation, i));
    if (!tile || tile->letter != word[i]) return false;
  }
  return true;
}

std::optional<WordAnswer> LetterGrid::ReadFrom(Slot start, const QStringList& words) const {
  const auto first = At(start);
  if (!first) return std::nullopt;
  using enum WordOrientation;
  // Direction counts before the order of the words: a later word that reads to the right wins over
  // an earlier one that reads up.
  for (const WordOrientation orientation : {Right, Up, Left, Down}) {
    for (const QString& word : words) {
      if (!word.isEmpty() && word.front() == first->letter && Reads(start, orientation, word)) {
        return WordAnswer{start.column, start.row, orientation, word};
      }
    }
  }
  return std::nullopt;
}

std::vector<WordAnswer> LetterGrid::Readable(const QStringList& words) const {
  std::vector<WordAnswer> answers;
  for (const Slot slot : FilledSlots()) {
    const auto answer = ReadFrom(slot, words);
    if (answer && std::ranges::none_of(answers, [&](const WordAnswer& known) { return known.Equal(*answer); })) {
      answers.push_back(*answer);
    }
  }
  return answers;
}

QSet<QString> LetterGrid::WordsAcrossAnswers(const QStringList& answers,
                                             const std::function<bool(const QString&)>& isWord) const {
  constexpr int kShortestWord = 3;
  const auto readable = Readable(answers);
  QSet<QString> found;
  using enum WordOrientation;
  for (const Slot start : FilledSlots()) {
    for (const WordOrientation orientation : {Right, Up, Left, Down}) {
      QString letters;
      bool touchesAnswer = false;
      for (Slot slot = start; const auto tile = At(slot); slot = StepFrom(slot, orientation, 1)) {
        letters += tile->letter;
        touchesAnswer |= std::ranges::any_of(readable, [&](const WordAnswer& answer) { return answer.Covers(slot); });
        // Tried at each length, so a run of five letters can give words of three, four and five.
        // The lookup comes last and runs only for letters that passed the other tests.
        if (touchesAnswer && letters.size() >= kShortestWord && !answers.contains(letters) && isWord(letters)) {
          found.insert(letters);
        }
      }
    }
  }
  return found;
}

void LetterGrid::MoveTile(Slot from, Slot to, std::vector<Move>& moves) {
  // A tile that stays where it is must not be reported as a move.
  if (from == to) return;
  const auto tile = std::exchange(tiles_[from.column][from.row], std::nullopt);
  if (!tile) return;
  tiles_[to.column][to.row] = tile;
  moves.push_back({tile->id, from, to});
}

std::vector<LetterGrid::Move> LetterGrid::Erase(const std::vector<Slot>& erased) {
  for (const Slot slot : erased) {
    if (At(slot)) tiles_[slot.column][slot.row].reset();
  }
  std::vector<Move> moves;
  for (int column = 0; column < kGridColumns; ++column) {
    // Packs the column from the ground: of tiles in rows 0, 2 and 3 the first stays and the others
    // go to 1 and 2. The target is free, since freeRow never passes row.
    int freeRow = 0;
    for (int row = 0; row < kGridRows; ++row) {
      if (tiles_[column][row]) MoveTile({column, row}, {column, freeRow++}, moves);
    }
  }
  return moves;
}

void LetterGrid::CloseHalf(int firstColumn, int outwards, std::vector<Move>& moves) {
  int freeColumn = firstColumn;
  for (int column = firstColumn; column >= 0 && column < kGridColumns; column += outwards) {
    if (!tiles_[column][0]) continue;
    for (int row = 0; row < kGridRows; ++row) MoveTile({column, row}, {freeColumn, row}, moves);
    freeColumn += outwards;
  }
}

std::vector<LetterGrid::Move> LetterGrid::RemoveEmptyColumn() {
  std::vector<Move> moves;
  // The middle column belongs to the left half: with 8 columns middleX_ is 3, so columns 3 to 0
  // close to the right and those from 4 on to the left. No tile changes halves.
  CloseHalf(middleX_, -1, moves);
  CloseHalf(middleX_ + 1, +1, moves);
  return moves;
}

bool IsPlayable(const MapTiles& map, const QStringList& answers) {
  if (map.mapColumnCount > kGridColumns || map.mapRowCount > kGridRows) return false;
  QString letters;
  for (const MapCellData& cell : map.cellsData) {
    if (!Slot{cell.column, cell.row}.IsWithin(map.mapColumnCount, map.mapRowCount)) return false;
    letters += cell.letter;
  }
  // A doubled tile takes another's slot, and the scan of a column ends below a floating one.
  if (LetterGrid(map).FilledSlots().size() != map.cellsData.size()) return false;

  // Compares the letters and how often each occurs, not where the words lie.
  QString wanted = answers.join(QString());
  std::ranges::sort(letters);
  std::ranges::sort(wanted);
  return !letters.isEmpty() && letters == wanted;
}

QStringList PlayOut(LetterGrid grid, QStringList answers, const AnswerChoice& choose) {
  for (auto readable = grid.Readable(answers); !readable.empty(); readable = grid.Readable(answers)) {
    const WordAnswer answer = choose(readable);
    grid.Erase(answer.Slots());
    grid.RemoveEmptyColumn();
    // Takes out one copy, so a word listed twice has to be read twice.
    answers.removeOne(answer.Answer);
  }
  return answers;
}

}  // namespace zg
