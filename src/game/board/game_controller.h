#pragma once

#include <QDateTime>
#include <QStringList>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "game/board/level_data/level_data.h"
#include "game/board/level_data/normal_archive_cache.h"
#include "game/board/play/play_records.h"
#include "game/board/play/reminder.h"
#include "game/board/play/swipe_selection.h"
#include "game/board/view/tile_grid.h"

namespace zg {

class UiGameMenu;
struct LetterFlight;

/// The board: it plays one level's rules on the tiles, and tells the level page and the event bus what happens.
///
/// It lasts as long as the scene, and holds the last level until the next is set up. Its duties are spread over the
/// files in game_controller/; docs/board.md has the overview.
class GameController : public Component {
  Q_OBJECT
  ZG_PART(Ref<TileGrid>, tiles)
  ZG_PART(Ref<SwipeSelection>, selection)

 public:
  /// Key-value key: the first pause in a level has been reported.
  static constexpr auto kFirstPauseReportedKey = "BQOnlyOne";
  using AnswerEliminated = std::function<void(const QString& word, const CellList& cells, int combo)>;

  GameController();

  // Set-up

  /// For the level run's current level, to whose map `save` has been applied.
  void Init(UiGameMenu& uiGame, const std::optional<NormalArchiveCache>& save);
  /// Drops the tiles in, starts the level's clocks and switches the input on.
  Task PlayStartAnim();
  void SetGameAnimSuccess(bool success) const { Animator(node()).SetBool("Success", success); }
  /// Null before the first level.
  [[nodiscard]] LevelData* GameLevelData() const { return level_.get(); }

  // Notifications

  /// Reminds a player who leaves a level of its next answer: in two hours, or in the evening when that falls in the
  /// working day. Seconds from `now`.
  [[nodiscard]] static qint64 AnswerNotificationDelay(const QDateTime& now);
  /// In three days, or in the evening of the third day after a pause in the working day.
  [[nodiscard]] static qint64 RecallNotificationDelay(const QDateTime& now);
  /// Asks the host to call the player back in three days with the next answer. This host cannot; the game never asks.
  void NotifyReCall() const;

  // Tiles. A slot is named by its column from the left and its row from the bottom.

  [[nodiscard]] const TileGrid& Tiles() const { return *tiles; }
  [[nodiscard]] const zg::MapSizeConfig& MapSizeConfig() const { return tiles->Layout(); }
  /// Null for an empty slot.
  [[nodiscard]] Cell* GetCell(int x, int y) const { return tiles->GetCell({x, y}); }
  /// In world space; zero for an empty slot.
  [[nodiscard]] Vec2 GetCellPosition(int x, int y) const;
  [[nodiscard]] bool HasCellHintActive(int x, int y) const;
  Cell* SetPromptActive(int x, int y, bool active) const;  // NOLINT(*-nodiscard)
  [[nodiscard]] bool IsMouseDown() const { return selection->IsMouseDown(); }
  /// Until the next set-up.
  void EnableStrictArea(bool strict) const { selection->EnableStrictArea(strict); }

  // Answers

  /// Takes the word as found, and finishes the level when it was the last.
  void HandleAnswer(bool isHorizontal, bool isReverse, CellList cells, QString answer);
  /// The hidden test button: wins the level at once.
  void Button_Success();
  /// The remaining answer that reads from the tile in that slot, or none.
  [[nodiscard]] std::optional<WordAnswer> GetNextAnswer(int x, int y) const;
  /// The remaining answers that can be read now, once each, in the order of the scan. Each scan adds the reversed
  /// among them to `ReverseAnswerKnowCount`.
  [[nodiscard]] std::vector<WordAnswer> FindAllAnswer() const;
  [[nodiscard]] std::vector<WordAnswer> FindAllAnswerNew() const { return FindAllAnswer(); }
  /// Counts afresh: how many remaining answers can be read.
  [[nodiscard]] int AnswerKnowCount() const;
  /// How many of them read reversed; read it right after `AnswerKnowCount`.
  [[nodiscard]] int ReverseAnswerKnowCount() const { return reverseAnswerKnowCount_; }
  /// The one that the spyglass reveals. None while a shuffle runs.
  [[nodiscard]] const std::optional<WordAnswer>& NextAnswer() const { return nextAnswer_; }
  [[nodiscard]] static bool IsCellInCurrentAnswers(const Cell& cell, const std::vector<WordAnswer>& answers);
  [[nodiscard]] bool InNotFoundAnswer(const QString& word) const;
  /// In the order of finding. Emptied after `FinishLevel`.
  [[nodiscard]] const QStringList& FoundAnswerList() const { return foundAnswerList_; }
  /// During `FindWord`: whether an earlier visit to this new main or endless level has found the word.
  [[nodiscard]] bool IsAlreadyFoundWordInMaxNormalLevel(const QString& word) const {
    return records_.IsAlreadyFound(word);
  }

  /// Blocks input while it runs. Count a player's use with the analytics first.
  Task Shuffle(bool isAuto);
  /// Does nothing once the level is won.
  void SaveCurrentMapData();

  // Props

  /// As if the prop's button had been pressed.
  void UseProp(int propId, bool isFree, bool isAdFlyIcon) const;
  /// Shows a toast when no letter is left to reveal.
  [[nodiscard]] bool CanUseHint2() const;
  /// Puts bees on up to that many readable answers, and gives those that had none.
  std::vector<WordAnswer> GetBeeAnswers(int targetNum);
  static constexpr int kBeesAtLevelStart = -1;  ///< starts afresh, with as many as the player may use
  [[nodiscard]] bool IsBeeCoinAnswer(const QString& word) const { return beeAnswerList_.contains(word); }
  [[nodiscard]] const QStringList& BeeAnswerList() const { return beeAnswerList_; }
  void PlayWordFlyAnim(const CellList& cells, const LetterFlight& flight) const;
  void PlaceFindAnswer(const QString& word, const LetterFlight& flight) const;

  /// The level page fills these two, and the save keeps them.
  std::map<QString, TopWordHintInfo> topWordHintInfoDic;
  int isHint3UsedInThisLevel = 0;

  // Listeners. They end with their owner.

  /// After an answer's tiles have been erased.
  void RegisterAnswerEliminatedAction(Owner owner, AnswerEliminated listener) {
    onAnswerEliminated_.Connect(std::move(owner), std::move(listener));
  }
  void UnRegisterAnswerEliminatedAction(const Owner& owner) { onAnswerEliminated_.Disconnect(owner); }
  /// At set-up, for each found answer of the save.
  void RegisterPlaceAnswerEliminatedAction(Owner owner, std::function<void(QString word, int levelId)> listener) {
    placeAnswerEliminated_.Connect(std::move(owner), std::move(listener));
  }
  void UnRegisterPlaceAnswerEliminatedAction(const Owner& owner) { placeAnswerEliminated_.Disconnect(owner); }
  /// At set-up, for each bee answer of the save.
  void RegisterPlaceBeeAnswer(Owner owner, std::function<void(QString word)> listener) {
    placeBeeAnswer_.Connect(std::move(owner), std::move(listener));
  }
  void UnRegisterPlaceBeeAnswer(const Owner& owner) { placeBeeAnswer_.Disconnect(owner); }
  /// With a word and the index of one of its letters. The board itself never calls it.
  void RegisterPlaceHint2LettersEliminatedAction(Owner owner, std::function<void(QString word, int letter)> listener) {
    placeHint2LettersEliminated_.Connect(std::move(owner), std::move(listener));
  }
  void UnRegisterPlaceHint2LettersEliminatedAction(const Owner& owner) {
    placeHint2LettersEliminated_.Disconnect(owner);
  }

  // Counters since the level was set up

  [[nodiscard]] int AnswerThisTime() const { return run_.answerThisTime; }
  /// Swipes of three letters or more.
  [[nodiscard]] int EliminateTime() const { return run_.eliminateTime; }
  [[nodiscard]] int ExtraWordCount() const { return run_.extraWordCount; }
  [[nodiscard]] int MaxContinueTime() const { return run_.maxContinueTime; }
  [[nodiscard]] int ContinueWrongTimes() const { return run_.continueWrongTimes; }
  [[nodiscard]] int WrongTimesTotal() const { return run_.wrongTimesTotal; }
  [[nodiscard]] int UsePropTimesTotal() const { return run_.usePropTimesTotal; }
  /// Automatic shuffles.
  [[nodiscard]] int ShuffleTimes() const { return run_.shuffleTimes; }
  /// The sum of the find times, in seconds.
  [[nodiscard]] int PassLevelTimes() const { return findAnswerTimes_.Sum(); }
  /// Takes the longest find time out of the record: the answer's index and the seconds, or (-1, 0).
  std::pair<int, int> GetMaxTime();

  // What other pages note for the analytics

  int clickShopNum = 0;
  int continuousLevelNum = 0;  ///< levels won in a row
  int Guideanswer = 0;         ///< 1 when the spyglass button has been shaken since the last answer
  int BlackSpotPage = 1;       ///< 1 the level page, 2 the extra-word page, 3 the level-complete panel

 protected:
  void OnCreate() override;
  void OnPause(bool paused) override;

 private:
  struct RunCounters {
    int continueTime = 0;  ///< the combo
    int maxContinueTime = 0;
    int continueWrongTimes = 0;
    int wrongTimesTotal = 0;
    int usePropTimesTotal = 0;
    int eliminateTime = 0;
    int extraWordCount = 0;
    int answerThisTime = 0;
    int shuffleTimes = 0;
    bool bonusTip = false;  ///< the toast about a repeated extra word has been shown
  };

  void Reset();
  /// Builds the grid, and chooses the next answer or starts the shuffle.
  void InitMap(const zg::MapData& map);
  void Restore(const LevelProgress& progress);
  void OnLevelPageShown(bool shown) const;
  [[nodiscard]] double SecondsOnThisAnswer() const;
  void StopAnswerClockForTheHomePage();

  void OnSwipe(const Swipe& swipe);
  /// Whether the tiles, in the order of the swipe, spell one of `words`: the first such is given in `word`, and taken
  /// out of the list with `remove`.
  static bool CheckStrContainInList(const CellList& cells, QStringList* words, QString& word, bool remove);
  /// Whether the letters were taken.
  bool Judge(const Swipe& swipe, const QString& letters);
  void OnSlideRepeatedExtraWord(const Swipe& swipe, const QString& word);
  void OnSlideExtraWord(const Swipe& swipe, const QString& word);
  void OnSlideWrongWord(const Swipe& swipe);

  [[nodiscard]] bool IsTakenOutForHandling(const QString& answer) const;
  double RecordFindTime(const QString& answer);
  void GameSucceed();
  [[nodiscard]] std::optional<WordAnswer> FindNextBestAnswer() const;
  /// Gives the shuffle that it starts when nothing can be read.
  TaskHandle FindNextAnswer();

  void StartDailySpyglass(const CellList& cells);
  void StopDailySpyglasses();

  void ReportWordSwipe() const;
  /// Once per installation.
  void ReportFirstPause();
  void NotifyAnswer() const;

  std::shared_ptr<LevelData> level_;
  Ref<UiGameMenu> uiGame_;
  std::optional<WordAnswer> nextAnswer_;
  QStringList foundAnswerList_;
  QStringList beeAnswerList_;
  std::vector<Hint2FindWord> hint2FindWordsList_;
  FindTimes findAnswerTimes_;
  PlayRecords records_;
  RunCounters run_;
  int determineNum_ = 0;  ///< swipes judged since the board was made
  int correctNum_ = 0;    ///< and those of them that were words

  QDateTime findAnswerBeginTime_;  ///< invalid until a level has started, and while it is left for the home page
  double findAnswerUsedTim_ = 0;   ///< seconds spent on this answer before the level was left for the home page
  int findAnswerUsedLevel_ = 0;    ///< the level in which they were spent
  QDateTime pauseTime_;
  Reminder spyglassReminder_;
  Reminder giftReminder_;
  std::vector<TaskHandle> dailySpyglassTasks_;
  bool tilesLanded_ = false;                ///< the start animation has ended
  TaskHandle setUpShuffle_;                 ///< started by the set-up, for the start animation to wait for
  mutable int answerKnowCount_ = 0;         ///< of the last scan
  mutable int reverseAnswerKnowCount_ = 0;  ///< added up over the scans since `AnswerKnowCount`

  Signal<QString, CellList, int> onAnswerEliminated_;
  Signal<QString, int> placeAnswerEliminated_;
  Signal<QString> placeBeeAnswer_;
  Signal<QString, int> placeHint2LettersEliminated_;
};

}  // namespace zg
