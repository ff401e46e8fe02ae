#pragma once

#include <QStringList>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace zg {

struct TopWordHintInfo;

/// The letters that one use of the hint reveals: for each word, in the order first visited, its positions.
using HintPicks = std::vector<std::pair<QString, std::vector<int>>>;

/// Picks up to `letters` hidden letters spread over up to `words` answers at a time: the swipeable ones first, the
/// longest first, then the unfound rest in the level's order. The first three words of the first round give their
/// first hidden letter; every other pick is a free letter at random, drawn by `random(count)`.
HintPicks PickHintLetters(const QStringList& swipeable, const QStringList& allAnswers, const QStringList& found,
                          const std::map<QString, TopWordHintInfo>& records, int words, int letters,
                          const std::function<int(int count)>& random);

/// Whether some unfound answer has a letter left to reveal.
bool HasHiddenLetter(const QStringList& allAnswers, const QStringList& found,
                     const std::map<QString, TopWordHintInfo>& records);

}  // namespace zg
