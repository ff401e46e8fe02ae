#pragma once

#include <functional>
#include <memory>

#include "game/core/scene_singleton.h"

namespace zg {

class GameController;
class LevelData;
class UiGameMenu;
struct LevelConfig;

/// Runs one level at a time, from its start sequence to the level-complete panel.
class GameSceneController : public SceneSingleton<GameSceneController> {
  Q_OBJECT
  ZG_PART(Ref<zg::GameController>, board)

 public:
  /// Starts a level of the level database, in place of whatever runs. Set `PlayerData::PlayLevel` to its id first.
  /// An id without a row starts the first level.
  void InitLevel(int levelId, bool needOpenMenu, bool needShowInter);
  void InitLevel(const LevelConfig& row, bool needOpenMenu, bool needShowInter);

  /// For the board, when the last answer has been found.
  void Succeed();
  /// Ends the success sequence's wait for the answers to be shown.
  void AnswerShowIsFinished() { waitForAnswerShow_ = false; }

  /// Shows the level-pass interstitial, and ends when the game has the focus again.
  Task ShowInter();
  /// True when that comes before the level-complete panel, false when the panel shows it.
  [[nodiscard]] static bool GetInterstitialAdTiming();

  /// Null until the start-up has built the scene.
  [[nodiscard]] zg::GameController* GameController() const;
  /// Null before the first level.
  [[nodiscard]] const std::shared_ptr<LevelData>& CurrentLevelData() const { return currentLevelData_; }

  /// The course of a shuffle's turn of the tiles: from 0 at the start to 1 at the end.
  std::function<float(float)> CellShuffleAnimCurve = [](float t) { return t * t * (3 - 2 * t); };

  bool GamePause = false;        ///< the level page has been left
  bool isOnSucceed = false;      ///< the success sequence runs; the level-complete panel clears it
  bool IsInGameSucceed = false;  ///< that panel shows; it sets this itself

 protected:
  void OnCreate() override;
  void OnFocus(bool focused) override { focus_ = focused; }

 private:
  Task StartSequence(bool needShowInter, bool useTimeLimitProp);
  Task SuccessSequence();
  void OnUIClosed(const QString& pageName);

  std::shared_ptr<LevelData> currentLevelData_;
  Ref<UiGameMenu> uiGamePage_;
  bool focus_ = true;
  bool waitForAnswerShow_ = false;
  int offerChecksDue_ = 0;  ///< levels passed since a reward page last closed
};

}  // namespace zg
