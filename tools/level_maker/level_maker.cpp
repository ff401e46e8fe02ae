/*
 * Makes the main, daily and endless levels and numbers each kind. FromTopic draws words and seeks
 * a board for them; for main and daily levels FromNextTopic decides which topic gets its turn, by
 * how long it has rested and how many of its answers are known. Finish records every level's words
 * and title, and these records last across all three kinds, so the order of the Make calls changes
 * the result. Random has to be seeded before the first call if a run is to be repeatable.
 */
#include "level_maker.h"

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>

#include "engine/base/random.h"

namespace zg {
namespace {

// A topic stays out while one of the latest 100 levels of the same kind carries its name.
constexpr int kTopicRest = 100;  // levels
// The same for single answers, whichever topic they came from.
constexpr int kAnswerRest = 50;
constexpr int kDrawsPerTopic = 12;
/// A main level that brings back a topic may repeat at most this share of the topic's earlier answers. A topic with
/// few new words waits while others have more, which keeps the average low.
constexpr std::array kMainKnownShares{0.15, 0.5};
constexpr std::array kAnyKnownShare{1.0};

// The level number keys recipes and saves, so each kind has a range of its own.
constexpr int kFirstDailyId = 100001;
// Main levels count from 1 and the 400 daily puzzles fill 10001 to 10400, so the kinds stay apart
// as long as there are at most 10000 main levels.
constexpr int kFirstDailyNumber = 10001;
constexpr int kFirstEndlessId = 9000001;
constexpr int kFirstEndlessNumber = 20001;

constexpr int kDailyCount = 400;
constexpr int kDailySetSize = 50;
constexpr int kDailyExtraWords = 4;

constexpr int kMaxDifficulty = 8;
constexpr int kEndlessBaseWordCount = 6;

// The tutorials point at cells of these two boards, so they are laid by hand.
constexpr int kTutorialColumns = 6;
constexpr auto kSwipeTutorialRecipe = "0,0,1,0,0,0-1,0,1,0,0,1&";
constexpr auto kDailyTutorialTitle = "Urlaub";
constexpr auto kDailyTutorialWords = "STRAND REISE SONNE MEER HOTEL ZELT";
constexpr auto kDailyTutorialRecipe = "0,0,1,0,0,0-1,0,1,0,0,0-2,0,1,0,0,0-3,0,1,0,0,1-4,0,0,2,1,5-5,0,0,2,2,0&";

// Grades the words like those of any other level, then sets the width to that of the boards laid
// by hand.
MapPlan TutorialPlan(const QStringList& words) {
  MapPlan plan = Grade::ForWordCount(static_cast<int>(words.size())).Plan(words);
  plan.maxCols = kTutorialColumns;
  return plan;
}

QSet<QString> WordsOf(const std::vector<Topic>& topics) {
  QSet<QString> words;
  for (const Topic& topic : topics) {
    words.unite({topic.words.begin(), topic.words.end()});
    words.unite({topic.returningWords.begin(), topic.returningWords.end()});
  }
  return words;
}

// Early on there are fewer levels than asked for, and last() must not be given more than the span
// holds: 50 of 30 levels yields all 30.
std::span<const Level> Latest(std::span<const Level> levels, std::size_t count) {
  return levels.last(std::min(count, levels.size()));
}

void Number(std::vector<Level>& levels, int firstId, int firstNumber) {
  for (int i = 0; i < std::ssize(levels); ++i) {
    levels[i].id = firstId + i;
    levels[i].plan.levelNumber = firstNumber + i;
  }
}

}  // namespace

// judge_ reads the member topics_, since the parameter has been moved from by then. That works
// because topics_ is declared before judge_, and members are initialised in the order of
// declaration.
LevelMaker::LevelMaker(std::vector<Topic> topics, QStringList unwantedWords)
    : topics_(std::move(topics)), judge_(WordsOf(topics_), std::move(unwantedWords)) {
  for (const Topic& topic : topics_) titles_ += topic.title;
  // Name ids and the picker's record of used words both go by title, so two topics with one title
  // would be mixed up in both.
  if (titles_.removeDuplicates() > 0) throw std::runtime_error("Two topics have the same title");
}

std::vector<Level> LevelMaker::MakeMainLevels(const std::vector<Topic>& opening) {
  const Topic& tutorial = opening.at(0);
  std::vector levels{Finish(tutorial.title, TutorialPlan(tutorial.words), *BuildRecipe::Parse(kSwipeTutorialRecipe))};
  // The opening levels are not held to the rest rules, but Finish marks their words as used, so
  // the topics drawn below take account of them.
  for (const Topic& topic : std::span(opening).subspan(1)) levels.push_back(FromWords(topic));

  auto round = ShuffledTopics();
  for (int number = static_cast<int>(levels.size()) + 1; number <= kChapterCount * kChapterLength; ++number) {
    levels.push_back(FromNextTopic(round, levels, Grade::ForMainLevel(number), 0, kMainKnownShares));
  }
  Number(levels, kFirstMainId, 1);
  // The chapter is derived from the id, so Number() has to run first.
  for (Level& level : levels) level.chapterId = kFirstChapterId + (level.id - kFirstMainId) / kChapterLength;
  return levels;
}

std::vector<Level> LevelMaker::MakeDailyPuzzles() {
  const QStringList tutorialWords = QString(kDailyTutorialWords).split(' ');
  std::vector levels{
      Finish(kDailyTutorialTitle, TutorialPlan(tutorialWords), *BuildRecipe::Parse(kDailyTutorialRecipe))};

  auto round = ShuffledTopics();
  // Index 0 is the tutorial. Integer division raises the word count within set 0: 6 words for the
  // indexes 1 to 16, 7 for 17 to 33 and 8 for 34 to 49.
  for (int index = 1; index < kDailyCount; ++index) {
    // Set 0 is played first and in order, by players who may be only a dozen levels in.
    const int wordCount = index < kDailySetSize ? 6 + 3 * index / kDailySetSize : Random::Range(8, 12);
    // levels holds daily puzzles only, so topics and answers rest within this kind, while the
    // picker still remembers words used by main levels made earlier.
    levels.push_back(FromNextTopic(round, levels, Grade::ForWordCount(wordCount), kDailyExtraWords, kAnyKnownShare));
    // For daily puzzles the chapter is the set: index 49 belongs to set 0, index 50 to set 1, and
    // the last set is 7.
    levels.back().chapterId = index / kDailySetSize;
  }
  Number(levels, kFirstDailyId, kFirstDailyNumber);
  return levels;
}

std::vector<Level> LevelMaker::MakeEndlessLevels() {
  std::vector<Level> levels;
  // Topic 0 gets the difficulties 1, 3, 5 and 7, topic 1 gets 2, 4, 6 and 8, which makes levels of
  // 7 to 14 words.
  for (int index = 0; index < std::ssize(topics_); ++index) {
    // Half of the topics serve the odd difficulties, half the even ones.
    for (int difficulty = 1 + index % 2; difficulty <= kMaxDifficulty; difficulty += 2) {
      auto level = FromTopic(topics_[index], Grade::ForWordCount(kEndlessBaseWordCount + difficulty), {}, 0);
      // A difficulty for which the topic yields no level is left out. The ids still have no gaps,
      // as they are given at the end.
      if (!level) continue;
      level->difficulty = difficulty;
      levels.push_back(std::move(*level));
    }
  }
  Number(levels, kFirstEndlessId, kFirstEndlessNumber);
  return levels;
}

LevelMaker::TopicRound LevelMaker::ShuffledTopics() const {
  // The round holds copies, so FromNextTopic can move topics about without touching topics_.
  TopicRound round{.waiting = {topics_.begin(), topics_.end()}};
  Random::Shuffle(round.waiting);
  return round;
}

// A title that no topic has, as an opening level may bring, is appended. Titles are never
// reordered here, so ids already given stay valid.
int LevelMaker::NameId(const QString& title) {
  if (!titles_.contains(title)) titles_ += title;
  return static_cast<int>(titles_.indexOf(title)) + 1;
}

Level LevelMaker::Finish(const QString& title, MapPlan plan, BuildRecipe recipe) {
  // Has to read the words before the plan is moved into the level. Draws that were rejected never
  // get here and do not count as uses.
  picker_.MarkUsed(title, plan.allWords);
  return {.nameId = NameId(title), .plan = std::move(plan), .recipe = std::move(recipe)};
}

Level LevelMaker::FromWords(const Topic& topic) {
  const MapPlan plan = judge_.Guarded(Grade::ForWordCount(static_cast<int>(topic.words.size())).Plan(topic.words));
  const auto recipe = judge_.BestBoard(plan, 0);
  // The words are given, so there is no other draw to try, and the whole run ends.
  if (!recipe) throw std::runtime_error("No good board for " + topic.title.toStdString());
  return Finish(topic.title, plan, *recipe);
}

std::optional<Level> LevelMaker::FromTopic(const Topic& topic, const Grade& grade, const QSet<QString>& resting,
                                           int extraWords, bool reachForNewWords, double mostKnown) {
  for (int draw = 0; draw < kDrawsPerTopic; ++draw) {
    const auto words = picker_.Pick(topic, grade, resting, reachForNewWords, mostKnown);
    // Pick shuffles its choice on each call, so a draw that fails says nothing final about the
    // next one.
    if (!words) continue;
    const MapPlan plan = judge_.Guarded(grade.Plan(*words));
    if (const auto recipe = judge_.BestBoard(plan, extraWords)) return Finish(topic.title, plan, *recipe);
  }
  return std::nullopt;
}

/// Takes the first waiting topic that has rested and yields a level, asking first for the freshest answers. When none
/// is left, the topics come round again in a new order.
Level LevelMaker::FromNextTopic(TopicRound& round, const std::vector<Level>& earlier, const Grade& grade,
                                int extraWords, std::span<const double> knownShares) {
  QSet<int> restingNames;
  for (const Level& level : Latest(earlier, kTopicRest)) restingNames.insert(level.nameId);
  QSet<QString> restingWords;
  for (const Level& level : Latest(earlier, kAnswerRest)) {
    restingWords.unite({level.plan.allWords.begin(), level.plan.allWords.end()});
  }

  for (;;) {
    // All waiting topics are tried at the strict share before any is tried at the looser one. A
    // main level thus prefers a topic with 10 % known answers at the end of the queue to one with
    // 40 % at its front.
    for (const double mostKnown : knownShares) {
      for (auto topic = round.waiting.begin(); topic != round.waiting.end(); ++topic) {
        if (restingNames.contains(NameId(topic->title))) continue;
        if (auto level = FromTopic(*topic, grade, restingWords, extraWords, true, mostKnown)) {
          round.done.push_back(std::move(*topic));
          // Erasing invalidates the deque's iterators, which is harmless only because the method
          // returns right after it.
          round.waiting.erase(topic);
          return std::move(*level);
        }
      }
    }
    // With no finished topics to bring back, the search gives up. Otherwise they join the waiting
    // ones at the back, and as done is then empty, the outer loop runs at most twice.
    if (round.done.empty()) break;
    Random::Shuffle(round.done);
    std::ranges::move(round.done, std::back_inserter(round.waiting));
    round.done.clear();
  }
  throw std::runtime_error("The topics have run out after " + std::to_string(earlier.size()) + " levels");
}

}  // namespace zg
