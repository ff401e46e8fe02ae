/*
 * Drives the task and trigger managers through the same dispatcher events the game sends, then
 * checks scores, saved records, callback counts and log lines. A started task listens through a
 * trigger keyed by config row and parameter, and writes its progress as text into DataManager,
 * from which a restart loads it again. Managers and dispatcher are shared, process-wide state, so
 * a test creates its GameDriver first and compares listener counts with a value read beforehand.
 * LogLines must likewise exist before the step whose messages are wanted.
 */
#include <gmock/gmock.h>

#include "engine/base/engine_log.h"
#include "game/board/play_events.h"
#include "game/core/event_dispatcher.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"
#include "game/events/tasks/event_trigger_base.h"
#include "game/events/tasks/event_trigger_manager.h"
#include "game/events/tasks/task_description_tool.h"
#include "game/events/tasks/task_manager.h"
#include "game/events/tasks/trigger_callback.h"
#include "support/game_driver.h"

namespace zg::test {
using namespace zg::events;  // NOLINT(google-build-using-namespace)
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Rows of the events' EventConfig.
constexpr int kAnswersInMainLevels = 1;
constexpr int kAllWordsAnywhere = 2;
constexpr int kLevelsWithBonus = 4;
constexpr int kWordsStartingWith = 9;
constexpr int kWordsOfLength = 11;
constexpr int kUsedProps = 12;
constexpr int kReplayedLevels = 14;

// The event carries just the word and its type. Whether it belongs to a new or a replayed level
// follows from the player data at the moment of sending.
void FindWord(const QString& word, WordType type = WordType::Answer) {
  EventDispatcher::TriggerEvent(EventKey::FindWord, FindWordParam{.word = word, .wordType = type});
}

void FinishLevel(int extraWords = 0) {
  EventDispatcher::TriggerEvent(EventKey::FinishLevel, FinishLevelParam{.findBounsCount = extraWords});
}

/// The error lines logged while it lives.
struct LogLines : Mortal {
  // Subscribes with itself as the owner. The level argument is ignored, and lines logged before
  // construction are missed.
  LogLines() {
    EngineLog::Listen(this, [this](LogLevel, const QString& line) { lines << line; });
  }
  // Matches a part of a line, so a test can leave out whatever surrounds the message.
  [[nodiscard]] bool Has(const QString& part) const {
    return std::ranges::any_of(lines, [&](const QString& line) { return line.contains(part); });
  }
  QStringList lines;
};

// Parses a stage text and returns its leading thresholds, at most six. The cap matters for endless
// texts: "5;;3" has no last stage, and the loop ends after 20.
std::vector<int> Thresholds(const QString& stages) {
  const TaskParams params(EventParams(kAnswersInMainLevels, {}), stages);
  std::vector<int> maxima;
  for (int stage = 0; stage < std::min(params.StagesCount(), 6); ++stage) maxima.push_back(params.GetStageMax(stage));
  return maxima;
}

TEST(StagedTasks, ReadTheStageTextsOfEveryForm) {
  GameDriver game;
  // The largest 32-bit int. It stands as the single threshold when a text yields no usable stage,
  // so the stage list is not empty and the task practically cannot complete.
  constexpr int kNever = 2147483647;
  EXPECT_THAT(Thresholds("5,15,30"), ElementsAre(5, 15, 30));
  // Three parts read as first, end and step. The end is a limit rather than a stage: from 10 by 20
  // up to 55 gives 10, 30, 50, because 70 would pass it.
  EXPECT_THAT(Thresholds("10;50;10"), ElementsAre(10, 20, 30, 40, 50));
  EXPECT_THAT(Thresholds("10;55;20"), ElementsAre(10, 30, 50));
  // An empty end makes the range endless, adding the step on and on.
  EXPECT_THAT(Thresholds("5;;3"), ElementsAre(5, 8, 11, 14, 17, 20));
  // A zero threshold is dropped, while a negative one further down is kept. Two parts, as in
  // "3;7", form no range and fall back to kNever.
  EXPECT_THAT(Thresholds("0,3"), ElementsAre(3));
  EXPECT_THAT(Thresholds("3;7"), ElementsAre(kNever));
  EXPECT_THAT(Thresholds("20,10"), ElementsAre(20, 10));
  EXPECT_THAT(Thresholds("-5,10"), ElementsAre(-5, 10));
  EXPECT_THAT(Thresholds(""), ElementsAre(kNever));
  EXPECT_THAT(Thresholds("5,,x,8"), ElementsAre(5, 8));

  // A range whose step could never reach its end yields nothing, and is logged.
  LogLines log;
  // Commas separate the items before semicolons split a range, so the bad range is lost but the 60
  // beside it survives.
  EXPECT_THAT(Thresholds("10;50;0,60"), ElementsAre(60));
  EXPECT_THAT(Thresholds("10;50;-2"), ElementsAre(kNever));
  EXPECT_TRUE(log.Has("step invalid"));

  // The zero start is dropped and the fallback takes its place, yet the endless step is still
  // recorded.
  const TaskParams tail(EventParams(kAnswersInMainLevels, {}), "0;;5");
  EXPECT_THAT(tail.mTaskStages, ElementsAre(kNever));
  EXPECT_EQ(tail.mEndlessStep, 5);

  const TaskParams unordered(EventParams(kAnswersInMainLevels, {}), "20,10");
  // Thresholds are not sorted: 15 is past the 10, but the 20 in front of it is not reached, so the
  // stage stays 0.
  EXPECT_EQ(unordered.GetStage(15), 0);
  const TaskParams negative(EventParams(kAnswersInMainLevels, {}), "-5,10");
  // A score of 0 already lies past -5, so one stage counts as done from the start.
  EXPECT_EQ(negative.GetStage(0), 1);
  const TaskParams endless(EventParams(kAnswersInMainLevels, {}), "5;;3");
  // Reaching a threshold exactly is enough: 8 completes both 5 and 8.
  EXPECT_EQ(endless.GetStage(8), 2);
  EXPECT_EQ(endless.GetStage(-1), 0);
}

TEST(StagedTasks, CountUpStageByStageAndStopWhenCompleted) {
  GameDriver game;
  TaskManager& tasks = TaskManager::Instance();
  const int id = tasks.StartTask(kAnswersInMainLevels, {}, "2,5", 0, 0);
  EXPECT_EQ(id, 1);
  TaskBase* task = tasks.GetTask(id);
  FindWord("HAUS");
  FindWord("MAUS", WordType::Bonus);  // not an answer
  FindWord("BAUM");
  EXPECT_EQ(task->Score(), 2);
  EXPECT_EQ(task->CurrentStage(), 1);
  // Four words would make 6, but the third reaches the last threshold, 5. The task then stops
  // listening, so the fourth changes nothing.
  for (int i = 0; i < 4; ++i) FindWord("LAUB");
  EXPECT_EQ(task->Score(), 5);
  EXPECT_TRUE(task->IsTaskCompleted());
  EXPECT_FALSE(task->IsRegistered());
  // The fields are the score, the second number given to StartTask, the trigger key (row, dash,
  // parameter) and the stage text, joined by "&".
  EXPECT_EQ(DataManager::Instance().GetString("TaskData1"), "5&0&1-&2,5");
  EXPECT_EQ(DataManager::Instance().GetString("AllTasksID"), "1&");

  // Started already complete, it never listens.
  const int done = tasks.StartTask(kAnswersInMainLevels, {}, "2,5", 5, 0);
  EXPECT_FALSE(tasks.GetTask(done)->IsRegistered());
  EXPECT_EQ(DataManager::Instance().GetString("TaskData2"), "5&0&1-&2,5");

  // The snapshot for a page marks the gain as seen.
  const int open = tasks.StartTask(kAnswersInMainLevels, {}, "5;;3", 0, 0);
  for (int i = 0; i < 8; ++i) FindWord("HAUS");
  TaskBase* endless = tasks.GetTask(open);
  EXPECT_EQ(endless->CurrentStage(), 2);
  EXPECT_FALSE(endless->IsTaskCompleted());
  // Gains are measured against what was last seen, here score 0 and stage 0. Passing true moves
  // that mark, so an extra call before these checks would turn the 8 and 2 into 0.
  const TaskData first = endless->GetTaskData(true);
  EXPECT_EQ(first.increasedSocre(), 8);
  EXPECT_EQ(first.increasedStage(), 2);
  // The current stage runs from the threshold last reached, 8, to the next one, 8 + 3 = 11.
  EXPECT_EQ(first.currentStageMin, 8);
  EXPECT_EQ(first.currentStageMax, 11);
  EXPECT_EQ(endless->GetTaskData(true).increasedSocre(), 0);
}

TEST(StagedTasks, SurviveARestartAndSkipUnreadableRecords) {
  GameDriver game;
  TaskManager::Instance().StartTask(kAnswersInMainLevels, {}, "5;;3", 0, 0);
  const int removed = TaskManager::Instance().StartTask(kAnswersInMainLevels, {}, "9", 0, 0);
  for (int i = 0; i < 8; ++i) FindWord("HAUS");
  TaskManager::Instance().RemoveTask(removed);
  // The list is written by hand to mix good and bad IDs: x is no number, 3 gets a record with
  // three fields instead of four, and 7 gets a complete one.
  DataManager::Instance().SetString("AllTasksID", "1&&x&3&7&");
  DataManager::Instance().SetString("TaskData3", "3&1&7-");
  DataManager::Instance().SetString("TaskData7", "4&4&4-2&10,20");

  // Listening starts before the restart because the bad records are reported while loading.
  LogLines log;
  game.Restart();
  TaskManager& tasks = TaskManager::Instance();
  ASSERT_NE(tasks.GetTask(1), nullptr);
  EXPECT_EQ(tasks.GetTask(1)->Score(), 8);
  EXPECT_EQ(tasks.GetTask(1)->CurrentStage(), 2);
  EXPECT_TRUE(tasks.GetTask(1)->IsRegistered());
  EXPECT_NE(tasks.GetTask(7), nullptr);
  EXPECT_TRUE(log.Has("TryParseInt failed! string: x"));
  EXPECT_TRUE(log.Has("saved task data IsNullOrEmpty -- ID -- 0"));
  EXPECT_TRUE(log.Has("saved task data invalid : 3&1&7-"));
  // The next ID is one above the highest loaded, 7, and does not fill the gaps below it.
  EXPECT_EQ(tasks.StartTask(kAnswersInMainLevels, {}, "1", 0, 0), 8);

  // The loaded task counts from the start on, and the removed one's record stays.
  FindWord("MAUS");
  EXPECT_EQ(tasks.GetTask(1)->Score(), 9);
  // The removed task had counted the eight words before it was removed, hence 8 of 9. Its ID is
  // gone from the list, so the record is not loaded.
  EXPECT_EQ(DataManager::Instance().GetString("TaskData2"), "8&0&1-&9");
  EXPECT_EQ(DataManager::Instance().GetString("AllTasksID"), "1&7&8&");
}

TEST(EventTriggers, ListenersOfOneKeyShareOneSubscriptionInTheirOrder) {
  GameDriver game;
  EventTriggerManager& triggers = EventTriggerManager::Instance();
  QStringList calls;
  Mortal a;
  Mortal b;
  const auto first = TriggerCallback::Named(&a, "count", [&] { calls << "a"; });
  const auto second = TriggerCallback::Named(&b, "count", [&] { calls << "b"; });
  // The game may have listeners of its own on this key, so the test looks at differences, not
  // totals.
  const int before = EventDispatcher::ListenerCount(EventKey::FindWord.value);
  triggers.AddListener(kWordsStartingWith, "A,B", first);
  triggers.AddListener(kWordsStartingWith, "A,B", second);
  triggers.AddListener(kWordsStartingWith, "C", first);
  // Three listeners but two keys, "9-A,B" and "9-C", hence two subscriptions.
  EXPECT_EQ(EventDispatcher::ListenerCount(EventKey::FindWord.value), before + 2);
  EventTriggerBase* shared = triggers.FindTrigger("9-A,B");

  FindWord("BAUM");
  FindWord("ABER");
  FindWord("SOBA");  // only contains B
  FindWord("CAFE");
  FindWord("BROT", WordType::Bonus);
  // BAUM and ABER each call a and then b, in the order they were added. CAFE calls a through the
  // "C" trigger, and SOBA and the bonus word BROT call nobody.
  EXPECT_THAT(calls, ElementsAre("a", "b", "a", "b", "a"));

  // The last listener's leaving unsubscribes; a new one subscribes the same trigger again.
  const int subscribed = EventDispatcher::ListenerCount(EventKey::FindWord.value);
  // A callback is recognised by its owner and name, not by its function, so a fresh one with an
  // empty body removes the original.
  triggers.RemoveListener(kWordsStartingWith, "A,B", TriggerCallback::Named(&a, "count", [] {}));
  triggers.RemoveListener(kWordsStartingWith, "A,B", TriggerCallback::Named(&b, "count", [] {}));
  EXPECT_FALSE(shared->Started());
  EXPECT_TRUE(triggers.FindTrigger("9-C")->Started());
  EXPECT_EQ(EventDispatcher::ListenerCount(EventKey::FindWord.value), subscribed - 1);
  triggers.AddListener(kWordsStartingWith, "A,B", second);
  // The stopped trigger stays in the manager, which is why the pointer taken earlier is still the
  // same object here.
  EXPECT_EQ(triggers.FindTrigger("9-A,B"), shared);
  EXPECT_TRUE(shared->Started());

  LogLines log;
  triggers.RemoveListener(kWordsStartingWith, "Z", first);
  EXPECT_TRUE(log.Has("RemoveListener: not contains eventType ——9-Z"));
}

TEST(EventTriggers, EveryKindListensOnlyWhileItHasAListener) {
  GameDriver game(PlayerAtLevel(5));
  EventTriggerManager& triggers = EventTriggerManager::Instance();
  struct Case {
    int row;
    QString parameter;
    // The dispatcher key on which this row's trigger must appear and disappear.
    int busKey;
  };
  // Unused parameter texts give keys of their own, apart from the triggers the game already runs.
  const Case cases[] = {
      {13, "t", EventKey::UnlockEndlessLevel.value},
      {3, "t", EventKey::FinishLevel.value},
      {4, "2", EventKey::FinishLevel.value},
      {5, "t", EventKey::FinishLevel.value},
      {1, "t", EventKey::FindWord.value},
      {6, "t", EventKey::FindWord.value},
      {7, "t", EventKey::FindWord.value},
      {8, "A", EventKey::FindWord.value},
      {9, "A", EventKey::FindWord.value},
      {10, "A", EventKey::FindWord.value},
      {kWordsOfLength, "4", EventKey::FindWord.value},
      {kUsedProps, "10002", EventKey::E_UseProp.value},
  };
  int calls = 0;
  Mortal owner;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    const auto callback = TriggerCallback::Named(&owner, "count", [&calls] { ++calls; });
    // Read anew for every case, since several rows share one key.
    const int before = EventDispatcher::ListenerCount(c.busKey);
    triggers.AddListener(c.row, c.parameter, callback);
    EXPECT_EQ(EventDispatcher::ListenerCount(c.busKey), before + 1);
    triggers.RemoveListener(c.row, c.parameter, callback);
    EXPECT_EQ(EventDispatcher::ListenerCount(c.busKey), before);
  }

  // Nothing counts for the listeners that have left.
  EventDispatcher::TriggerEvent(EventKey::UnlockEndlessLevel);
  FinishLevel(3);
  FindWord("AHNE");
  EventDispatcher::TriggerEvent(EventKey::E_UseProp, 10002, 0);
  EXPECT_EQ(calls, 0);
}

TEST(EventTriggers, EachKindCountsWhatItsRowAndParameterSay) {
  GameDriver game(PlayerAtLevel(5));
  EventTriggerManager& triggers = EventTriggerManager::Instance();
  std::map<QString, int> counts;
  Mortal owner;
  // Uses the serialized key, such as "4-2", both as the counter's name and as the callback's. With
  // one owner for all, the name is what tells the callbacks apart. The lambda copies the key
  // because the local is gone when the event comes.
  auto add = [&](int row, const QString& parameter) {
    const QString key = EventParams(row, parameter).Serialize();
    triggers.AddListener(row, parameter,
                         TriggerCallback::Named(&owner, key.toUtf8(), [&counts, key] { ++counts[key]; }));
  };
  add(kAnswersInMainLevels, {});
  add(kAllWordsAnywhere, {});
  add(kLevelsWithBonus, "2");
  add(kLevelsWithBonus, {});  // unreadable: never counts
  add(kWordsOfLength, "4");
  add(kUsedProps, "10002,10003");
  add(kReplayedLevels, {});

  // HAUS feeds row 1, the bonus word BAUMS does not. Of the two finished levels, the one with 2
  // extra words meets "4-2", and of the two props, 10003 is in the list of row 12.
  FindWord("HAUS");
  FindWord("BAUMS", WordType::Bonus);
  FinishLevel(1);
  FinishLevel(2);
  EventDispatcher::TriggerEvent(EventKey::E_UseProp, 10003, 40);
  EventDispatcher::TriggerEvent(EventKey::E_UseProp, 10011, 0);

  // An earlier level played again is MainOld, not Main.
  DataManager::Player().PlayLevel = DataManager::Player().CurrentLevel - 2;
  // These events must follow the change of PlayLevel: now they count as a replay, which raises
  // "14-" and leaves "1-" and "4-2" at 1.
  FindWord("HAUS");
  FinishLevel(5);

  EXPECT_EQ(counts["1-"], 1);
  EXPECT_EQ(counts["2-"], 2);
  EXPECT_EQ(counts["4-2"], 1);
  EXPECT_EQ(counts["4-"], 0);
  EXPECT_EQ(counts["11-4"], 1);
  EXPECT_EQ(counts["12-10002,10003"], 1);
  EXPECT_EQ(counts["14-"], 1);
}

TEST(EventTriggers, ABadFlagCellIsLoggedAndCountsNothing) {
  GameDriver game;
  LogLines log;
  // Names are trimmed and their bits combined. A plain number is taken as it is, and an empty cell
  // means 0 without a log line.
  EXPECT_EQ(EventParams::ParseLevelModeFlags(" Main , Daily"), 3);
  EXPECT_EQ(EventParams::ParseLevelModeFlags("12"), 12);
  EXPECT_EQ(EventParams::ParseLevelModeFlags(""), 0);
  // Must stand before the bad cells below, because the collected lines are not cleared.
  EXPECT_FALSE(log.Has("levelMode"));
  // Names are case-sensitive, and one unknown name voids the whole cell: the valid Main is not
  // kept.
  EXPECT_EQ(EventParams::ParseLevelModeFlags("Main, main"), 0);
  EXPECT_EQ(EventParams::ParseWordTypeFlags("Answers"), 0);
  EXPECT_TRUE(log.Has("invalid levelMode cell: Main, main"));
  EXPECT_TRUE(log.Has("invalid wordType cell: Answers"));

  const EventParams missing(999, "7");
  // With an unknown row the parameter "7" is dropped too, leaving row 0 and an empty parameter.
  EXPECT_EQ(missing.Serialize(), "0-");
  EXPECT_TRUE(log.Has("EventConfig not contains ID 999"));
}

TEST(EventTriggers, DescriptionsNameTheTargetTheLevelsAndTheParameters) {
  GameDriver game;
  EXPECT_EQ(TaskDescriptionTool::ConnectStrings({"a", "b", "c"}), "a, b und c");
  EXPECT_EQ(TaskDescriptionTool::ConnectStrings({"a"}), "a");
  EXPECT_EQ(TaskDescriptionTool::ConnectStrings({}), "");
  // Three bits give two names, so flags and names do not match one to one. The bit 8 alone gives
  // an empty text.
  EXPECT_EQ(TaskDescriptionTool::GetLevelModeString(1 | 2 | 4), "Hauptlevels und Tagesrätseln");
  EXPECT_EQ(TaskDescriptionTool::GetLevelModeString(8), "");

  const int words = TaskManager::Instance().StartTask(kWordsStartingWith, "A,B", "5,10", 0, 0);
  // The number is the threshold of the current stage: 5 of "5,10" at score 0.
  EXPECT_EQ(TaskManager::Instance().GetTask(words)->GetDescription(),
            "Finde 5 Lösungswörter, die mit A und B beginnen");
  const int props = TaskManager::Instance().StartTask(kUsedProps, "10002,10003", "3", 0, 0);
  const QString description = TaskManager::Instance().GetTask(props)->GetDescription();
  // Checks just the start and the joining word, so the test does not depend on what the props are
  // called.
  EXPECT_TRUE(description.startsWith("Benutze 3-mal ") && description.contains(" und ")) << description.toStdString();
}

}  // namespace
}  // namespace zg::test
