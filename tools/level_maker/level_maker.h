#pragma once

#include <QSet>
#include <deque>
#include <optional>
#include <span>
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
  /// The topics that are still to come in this round through them, and those that have had their turn in it.
  struct TopicRound {
    std::deque<Topic> waiting;
    std::vector<Topic> done;
  };

  [[nodiscard]] TopicRound ShuffledTopics() const;
  int NameId(const QString& title);
  Level Finish(const QString& title, MapPlan plan, BuildRecipe recipe);
  Level FromWords(const Topic& topic);
  /// Endless levels stay with the head of a topic's list; the other kinds reach for the words it has not brought yet.
  std::optional<Level> FromTopic(const Topic& topic, const Grade& grade, const QSet<QString>& resting, int extraWords,
                                 bool reachForNewWords = false, double mostKnown = 1);
  Level FromNextTopic(TopicRound& round, const std::vector<Level>& earlier, const Grade& grade, int extraWords,
                      std::span<const double> knownShares);

  std::vector<Topic> topics_;
  QStringList titles_;
  BoardJudge judge_;
  WordPicker picker_;
};

}  // namespace zg
