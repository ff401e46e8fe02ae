/*
 * Chooses which hidden letters one use of the hint uncovers, and leaves the records it reads
 * unchanged. The candidates are ordered once, then visited in rounds that take one letter per word
 * until enough are picked. Since the records do not know of picks made in the same call, those are
 * subtracted from the hidden slots at each visit.
 */
#include "game/level/props/hint_picker.h"

#include <algorithm>

#include "game/board/level_data/hint_records.h"
#include "game/core/log.h"

namespace zg {
namespace {

constexpr int kMostPasses = 199;
constexpr int kFirstLetterWords = 3;

// A word without a record has had no hint yet, so its letters are still hidden.
bool HasHidden(const QString& word, const std::map<QString, TopWordHintInfo>& records) {
  const auto record = records.find(word);
  return record == records.end() || !record->second.IsAllHint();
}

}  // namespace

bool HasHiddenLetter(const QStringList& allAnswers, const QStringList& found,
                     const std::map<QString, TopWordHintInfo>& records) {
  return std::ranges::any_of(allAnswers,
                             [&](const QString& word) { return !found.contains(word) && HasHidden(word, records); });
}

HintPicks PickHintLetters(const QStringList& swipeable, const QStringList& allAnswers, const QStringList& found,
                          const std::map<QString, TopWordHintInfo>& records, int words, int letters,
                          const std::function<int(int count)>& random) {
  HintPicks picks;
  if (swipeable.isEmpty()) return picks;
  QStringList candidates;
  for (const QString& word : swipeable) {
    if (HasHidden(word, records)) candidates << word;
  }
  std::ranges::stable_sort(candidates, std::ranges::greater{}, &QString::size);
  for (const QString& word : allAnswers) {
    if (!swipeable.contains(word) && !found.contains(word) && HasHidden(word, records)) candidates << word;
  }

  int picked = 0;
  for (int pass = 0; pass < kMostPasses && !candidates.isEmpty(); ++pass) {
    // The rounds visit the same leading candidates. With 3 words, 5 letters and long words A to D,
    // the first round takes a letter each from A, B and C, the second from A and B, and D gets
    // none.
    const int count = std::min(words, static_cast<int>(candidates.size()));
    for (int j = 0; j < count; ++j) {
      const QString& word = candidates[j];
      auto entry = std::ranges::find(picks, word, &HintPicks::value_type::first);
      if (entry == picks.end()) entry = picks.insert(picks.end(), {word, {}});
      std::vector<int> free;
      const auto record = records.find(word);
      if (record != records.end()) {
        free = record->second.GetHiddenSlots();
      } else {
        for (int i = 0; i < word.size(); ++i) free.push_back(i);
      }
      std::erase_if(free,
                    [&](int position) { return std::ranges::find(entry->second, position) != entry->second.end(); });
      if (free.empty()) {
        if (j == count - 1) {
          Log::Error("PickHint3Words: Last word has no left Slots");
          return picks;
        }
        continue;
      }
      // The first hidden letter need not be the word's first: with slots 2 and 4 hidden it is 2.
      const bool firstLetter = pass == 0 && j < kFirstLetterWords;
      entry->second.push_back(firstLetter ? free.front() : free[random(static_cast<int>(free.size()))]);
      if (++picked >= letters) return picks;
    }
    if (count == 0) break;
  }
  return picks;
}

}  // namespace zg
