#pragma once

#include <QString>
#include <vector>

#include "game/ui/page_base.h"

namespace zg {

class Cell;
class GameController;
class LevelData;
class UiPropItem;

/// The page on which levels are played: all that surrounds the board, which lies behind it. It never drives the
/// play; the level run and the board call it.
class UiGameMenu : public PageBase {
  Q_OBJECT
  ZG_PART(Label, topThemeText)
  ZG_PART(Label, selectText)

 public:
  // The level run's sequences, in their order

  /// After a save has been applied to the level, and before the board is set up.
  void InitLevel(GameController& controller, LevelData& levelData);
  Task PlayStartThemeAnim();
  void PlaceHintAnswer();
  void PlayAnswerAni();
  void PlayShowPropAnim();
  Task UseBeeProp();
  Task TryUseTimeLimitProp();
  /// Hands over to the level-complete panel. The caller holds one input lock.
  Task GameSucceed(bool isNewMainLevel);

  // The board's calls

  void PlaceHintLetter();
  void ShowTheme();
  void OnSelectChar(const QString& letters, bool isMouseUp, bool isAnswer);
  void ShakeAnswer(const QString& word);
  void ShowExtraRepeatAnim();
  void PlayExtralWordFlyAnim(const std::vector<Ref<Cell>>& cells, bool isHorizontal, const QString& word);
  void ShowInterjection(int combo, double findTime);
  /// With the answer just found, or with the empty text after any swipe.
  void SetPromptState(const QString& word);
  void OnShuffle();
  void ShakeProp();
  [[nodiscard]] bool CanUseHint3() const;
  [[nodiscard]] bool Hint2AfterEffect() const;
  /// Null for a prop without a button.
  [[nodiscard]] UiPropItem* GetPropItem(int propId);

 private:
  void OnAnswerFind(const QString& answer);

  Ref<GameController> gameController_;
};

}  // namespace zg
