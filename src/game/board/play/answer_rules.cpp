/*
 * Classifies a swiped word, picks the answer that a spyglass reveals, and orders answers for the
 * bees. The functions keep no state: the caller passes in the word lists and the config rows.
 */
#include "game/board/play/answer_rules.h"

#include <algorithm>

namespace zg {

SwipeOutcome JudgeSwipe(const QString& letters, const QStringList& remainAnswers, const QStringList& foundAnswers,
                        const QStringList& extraWords, const std::function<bool(const QString&)>& isInLexicon) {
  if (remainAnswers.contains(letters)) return SwipeOutcome::Answer;
  if (foundAnswers.contains(letters)) return SwipeOutcome::FoundBefore;
  if (extraWords.contains(letters)) return SwipeOutcome::RepeatedExtraWord;
  return isInLexicon(letters) ? SwipeOutcome::ExtraWord : SwipeOutcome::Wrong;
}

int HintDifficulty(const std::vector<LevelHintConfig>& rows, int spyglassUses) {
  if (rows.empty()) return 0;
  // Uses beyond the last row stay on it: if that row is for use 3, the sixth use still looks up 3.
  // The rows must ascend for this.
  const int use = std::min(spyglassUses + 1, rows.back().HintUseTimes);
  const auto row = std::ranges::find(rows, use, &LevelHintConfig::HintUseTimes);
  return row == rows.end() ? 0 : row->Difficulty;
}

std::optional<WordAnswer> ChooseNextAnswer(const std::vector<WordAnswer>& readable, const QStringList& allAnswers,
                                           int difficulty) {
  if (readable.empty()) return std::nullopt;
  // With 9 answers third is 2 and lastMiddle is 5, so indexes 1 to 3 match difficulty 0, 4 and 5
  // match 1, and 6 to 8 match 2.
  const auto third = (allAnswers.size() - 1) / 3;
  const auto lastMiddle = 2 * third + 1 + allAnswers.size() % 3;
  const auto preferred = std::ranges::find_if(readable, [&](const WordAnswer& answer) {
    const auto index = allAnswers.indexOf(answer.Answer);
    if (index < 1) return false;  // The level's first word is never given away by choice.
    if (index <= third + 1) return difficulty == 0;
    return difficulty == (index <= lastMiddle ? 1 : 2);
  });
  return preferred != readable.end() ? *preferred : readable.front();
}

std::vector<WordAnswer> SortForBees(std::vector<WordAnswer> answers) {
  // The rank is 0 for 4 or 5 letters, 1 for 6 or fewer than 4, and 2 for longer words; equal ranks
  // keep their order.
  std::ranges::stable_sort(answers, {}, [](const WordAnswer& answer) {
    const auto length = answer.Answer.size();
    if (length == 4 || length == 5) return 0;
    return length <= 6 ? 1 : 2;
  });
  return answers;
}

}  // namespace zg
