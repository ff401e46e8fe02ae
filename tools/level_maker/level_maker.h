#pragma once

#include <QSet>
#include <deque>
#include <optional>
#include <vector>

#include "board_judge.h"
#include "level.h"
#include "topic.h"
#include "word_picker.h"

namespace zg {

/// Makes the three kinds of level from the topics. Its only source of chance is `Random`.
class LevelMaker {
 public:
  LevelMaker(std::vector<Topic> topics, QStringList unwantedWords);

  /// `opening` holds the hand-picked answers of the first levels, beginning with the swipe tutorial's.
  std::vector<Level> MakeMainLevels(const std::vector<Topic>& opening);
  std::vector<Level> MakeDailyPuzzles();
  std::vector<Level> MakeEndlessLevels();

  /// The title of name id n is at n - 1.
  [[nodiscard]] const QStringList& Titles() const { return titles_; }

 private:
  [[nodiscard]] std::deque<Topic> ShuffledTopics() const;
  int NameId(const QString& title);
  Level Finish(const QString& title, MapPlan plan, BuildRecipe recipe);
  Level FromWords(const Topic& topic);
  std::optional<Level> FromTopic(const Topic& topic, const Grade& grade, const QSet<QString>& resting, int extraWords);
  Level FromNextTopic(std::deque<Topic>& queue, const std::vector<Level>& earlier, const Grade& grade, int extraWords);

  std::vector<Topic> topics_;
  QStringList titles_;
  BoardJudge judge_;
  WordPicker picker_;
};

}  // namespace zg
