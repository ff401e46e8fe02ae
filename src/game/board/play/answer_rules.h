#pragma once

#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "game/data/config/level_tables.h"
#include "game/data/map/word_answer.h"

namespace zg {

enum class SwipeOutcome { Answer, FoundBefore, RepeatedExtraWord, Wrong, ExtraWord };

/// What the letters are, taken in the order in which they were swiped. The lexicon is asked last.
SwipeOutcome JudgeSwipe(const QString& letters, const QStringList& remainAnswers, const QStringList& foundAnswers,
                        const QStringList& extraWords, const std::function<bool(const QString&)>& isInLexicon);

/// From which third of the level's answers the next use of the spyglass should reveal one.
int HintDifficulty(const std::vector<LevelHintConfig>& rows, int spyglassUses);

/// The first readable answer from that third, or else the first of all.
std::optional<WordAnswer> ChooseNextAnswer(const std::vector<WordAnswer>& readable, const QStringList& allAnswers,
                                           int difficulty);

/// Bees like words of 4 or 5 letters best, and long ones least.
std::vector<WordAnswer> SortForBees(std::vector<WordAnswer> answers);

}  // namespace zg
