#include "word_picker.h"

#include <algorithm>
#include <functional>
#include <map>

#include "engine/base/random.h"

namespace zg {
namespace {

/// Small levels keep to the head of a topic's list, where its most typical words stand.
constexpr int kChoicePerAnswer = 3;
/// A topic that comes back looks further down its list until its choice holds half as many again new words as the
/// level needs.
constexpr int kFreshPerTwoAnswers = 3;
/// What is left of the tiles must allow this many for each word still to pick.
constexpr int kTilesPerOpenWord = 4;

/// With TEE and EISTEE in one level, a right swipe could take the wrong tiles.
bool Overlap(const QString& one, const QString& other) {
  const QString backwards = Backwards(other);
  return one.contains(other) || other.contains(one) || one.contains(backwards) || backwards.contains(one);
}

}  // namespace

std::optional<QStringList> WordPicker::Pick(const Topic& topic, const Grade& grade, const QSet<QString>& resting,
                                            bool reachForNewWords, double mostKnown) const {
  const auto uses = uses_.value(topic.title);
  const auto suits = [&](const QString& word) { return word.size() <= grade.longestWord && !resting.contains(word); };
  QStringList choice = topic.words;
  choice.removeIf(std::not_fn(suits));
  qsizetype window = std::min(choice.size(), qsizetype{grade.wordCount} * kChoicePerAnswer);
  if (reachForNewWords && !uses.isEmpty()) {
    for (const QString& word : topic.returningWords) {
      if (suits(word)) choice += word;
    }
    const auto isFresh = [&](const QString& word) { return !uses.contains(word); };
    auto fresh = std::count_if(choice.begin(), choice.begin() + window, isFresh);
    for (; window < choice.size() && 2 * fresh < grade.wordCount * kFreshPerTwoAnswers; ++window)
      fresh += isFresh(choice[window]);
  }
  choice = choice.mid(0, window);
  Random::Shuffle(choice);
  std::multimap<int, QString> byUses;
  for (const QString& word : choice) byUses.emplace(uses.value(word), word);

  QStringList words;
  qsizetype tiles = 0;
  for (const auto& [useCount, word] : byUses) {
    const qsizetype open = grade.wordCount - words.size() - 1;
    if (tiles + word.size() + open * kTilesPerOpenWord > grade.maxTiles) continue;
    if (std::ranges::any_of(words, [&](const QString& picked) { return Overlap(picked, word); })) continue;
    words += word;
    tiles += word.size();
    if (open == 0) {
      const auto known = std::ranges::count_if(words, [&](const QString& answer) { return uses.contains(answer); });
      if (static_cast<double>(known) > mostKnown * static_cast<double>(words.size())) return std::nullopt;
      // The spyglass takes the list to run from easy to hard.
      std::ranges::sort(words, {}, [](const QString& answer) { return std::pair(answer.size(), answer); });
      return words;
    }
  }
  return std::nullopt;
}

void WordPicker::MarkUsed(const QString& title, const QStringList& words) {
  for (const QString& word : words) ++uses_[title][word];
}

}  // namespace zg
