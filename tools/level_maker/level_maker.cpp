#include "level_maker.h"

#include <algorithm>
#include <span>
#include <stdexcept>

#include "engine/base/random.h"

namespace zg {
namespace {

constexpr int kTopicRest = 100;  // levels
constexpr int kAnswerRest = 50;
constexpr int kDrawsPerTopic = 12;

// The level number keys recipes and saves, so each kind has a range of its own.
constexpr int kFirstDailyId = 100001;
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

MapPlan TutorialPlan(const QStringList& words) {
  MapPlan plan = Grade::ForWordCount(static_cast<int>(words.size())).Plan(words);
  plan.maxCols = kTutorialColumns;
  return plan;
}

QSet<QString> WordsOf(const std::vector<Topic>& topics) {
  QSet<QString> words;
  for (const Topic& topic : topics) words.unite({topic.words.begin(), topic.words.end()});
  return words;
}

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

LevelMaker::LevelMaker(std::vector<Topic> topics, QStringList unwantedWords)
    : topics_(std::move(topics)), judge_(WordsOf(topics_), std::move(unwantedWords)) {
  for (const Topic& topic : topics_) titles_ += topic.title;
  if (titles_.removeDuplicates() > 0) throw std::runtime_error("Two topics have the same title");
}

std::vector<Level> LevelMaker::MakeMainLevels(const std::vector<Topic>& opening) {
  const Topic& tutorial = opening.at(0);
  std::vector levels{Finish(tutorial.title, TutorialPlan(tutorial.words), *BuildRecipe::Parse(kSwipeTutorialRecipe))};
  for (const Topic& topic : std::span(opening).subspan(1)) levels.push_back(FromWords(topic));

  auto queue = ShuffledTopics();
  for (int number = static_cast<int>(levels.size()) + 1; number <= kChapterCount * kChapterLength; ++number) {
    levels.push_back(FromNextTopic(queue, levels, Grade::ForMainLevel(number), 0));
  }
  Number(levels, kFirstMainId, 1);
  for (Level& level : levels) level.chapterId = kFirstChapterId + (level.id - kFirstMainId) / kChapterLength;
  return levels;
}

std::vector<Level> LevelMaker::MakeDailyPuzzles() {
  const QStringList tutorialWords = QString(kDailyTutorialWords).split(' ');
  std::vector levels{
      Finish(kDailyTutorialTitle, TutorialPlan(tutorialWords), *BuildRecipe::Parse(kDailyTutorialRecipe))};

  auto queue = ShuffledTopics();
  for (int index = 1; index < kDailyCount; ++index) {
    // Set 0 is played first and in order, by players who may be only a dozen levels in.
    const int wordCount = index < kDailySetSize ? 6 + 3 * index / kDailySetSize : Random::Range(8, 12);
    levels.push_back(FromNextTopic(queue, levels, Grade::ForWordCount(wordCount), kDailyExtraWords));
    levels.back().chapterId = index / kDailySetSize;
  }
  Number(levels, kFirstDailyId, kFirstDailyNumber);
  return levels;
}

std::vector<Level> LevelMaker::MakeEndlessLevels() {
  std::vector<Level> levels;
  for (int index = 0; index < std::ssize(topics_); ++index) {
    // Half of the topics serve the odd difficulties, half the even ones.
    for (int difficulty = 1 + index % 2; difficulty <= kMaxDifficulty; difficulty += 2) {
      auto level = FromTopic(topics_[index], Grade::ForWordCount(kEndlessBaseWordCount + difficulty), {}, 0);
      if (!level) continue;
      level->difficulty = difficulty;
      levels.push_back(std::move(*level));
    }
  }
  Number(levels, kFirstEndlessId, kFirstEndlessNumber);
  return levels;
}

std::deque<Topic> LevelMaker::ShuffledTopics() const {
  std::deque<Topic> queue(topics_.begin(), topics_.end());
  Random::Shuffle(queue);
  return queue;
}

int LevelMaker::NameId(const QString& title) {
  if (!titles_.contains(title)) titles_ += title;
  return static_cast<int>(titles_.indexOf(title)) + 1;
}

Level LevelMaker::Finish(const QString& title, MapPlan plan, BuildRecipe recipe) {
  picker_.MarkUsed(title, plan.allWords);
  return {.nameId = NameId(title), .plan = std::move(plan), .recipe = std::move(recipe)};
}

Level LevelMaker::FromWords(const Topic& topic) {
  const MapPlan plan = judge_.Guarded(Grade::ForWordCount(static_cast<int>(topic.words.size())).Plan(topic.words));
  const auto recipe = judge_.BestBoard(plan, 0);
  if (!recipe) throw std::runtime_error("No good board for " + topic.title.toStdString());
  return Finish(topic.title, plan, *recipe);
}

std::optional<Level> LevelMaker::FromTopic(const Topic& topic, const Grade& grade, const QSet<QString>& resting,
                                           int extraWords) {
  for (int draw = 0; draw < kDrawsPerTopic; ++draw) {
    const auto words = picker_.Pick(topic, grade, resting);
    if (!words) continue;
    const MapPlan plan = judge_.Guarded(grade.Plan(*words));
    if (const auto recipe = judge_.BestBoard(plan, extraWords)) return Finish(topic.title, plan, *recipe);
  }
  return std::nullopt;
}

/// Takes the first topic of the queue that has rested and yields a level, and sends it to the back.
Level LevelMaker::FromNextTopic(std::deque<Topic>& queue, const std::vector<Level>& earlier, const Grade& grade,
                                int extraWords) {
  QSet<int> restingNames;
  for (const Level& level : Latest(earlier, kTopicRest)) restingNames.insert(level.nameId);
  QSet<QString> restingWords;
  for (const Level& level : Latest(earlier, kAnswerRest)) {
    restingWords.unite({level.plan.allWords.begin(), level.plan.allWords.end()});
  }

  for (auto topic = queue.begin(); topic != queue.end(); ++topic) {
    if (restingNames.contains(NameId(topic->title))) continue;
    if (auto level = FromTopic(*topic, grade, restingWords, extraWords)) {
      std::rotate(topic, topic + 1, queue.end());
      return std::move(*level);
    }
  }
  throw std::runtime_error("The topics have run out after " + std::to_string(earlier.size()) + " levels");
}

}  // namespace zg
