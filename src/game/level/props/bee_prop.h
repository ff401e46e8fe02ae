#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "engine/base/task.h"
#include "game/data/map/word_answer.h"

namespace zg {

class UiGameMenu;

/// The bees: at level start they uncover the first letter of some answers and lay coins on the rest, which pay when
/// the answer is found. A reward of free bees that comes before the bee tutorial waits here until it has closed.
class BeeProp {
 public:
  explicit BeeProp(UiGameMenu& page) : page_(page) {}

  /// The level-start bees from the wallet, when the level is fresh and the tutorial seen.
  Task UseAtLevelStart();
  void UseFree(int targetNum, std::vector<WordAnswer> answers, bool isFromExtra);
  /// Runs the waiting reward, or else the level-start bees.
  void OnTutorialClosed();
  /// The answer has been found: its coins fly to the counter and are credited.
  void CollectCoins(const QString& word);
  /// A bee of a restored level.
  void Place(const QString& word) const;

 private:
  [[nodiscard]] bool CanUse() const;
  void FlyToAnswers(const std::vector<WordAnswer>& answers, bool isFromExtra);
  Task CreditCoins(QString word, double delay);

  UiGameMenu& page_;
  int extarWordRewardBeeNum_ = -1;
  std::optional<std::vector<WordAnswer>> extarWoradWordAnswers_;
};

}  // namespace zg
