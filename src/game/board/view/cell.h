#pragma once

#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/scene/component.h"
#include "engine/widgets/widgets.h"
#include "game/data/map/map_cell_data.h"
#include "game/ui/i_theme.h"

namespace zg {

enum class CellAnim { ShakeHorizontal, ShakeVertical, ShakeExtraWord, Erase, Hover, Hover2Normal, Normal };

/// One letter tile of the board.
class Cell : public Component, public ITheme {
  Q_OBJECT
  ZG_PART(Node, root)
  ZG_PART(Label, charText)
  ZG_PART(Label, charTextHover)
  ZG_PART(Node, cellImg)
  ZG_PART(Node, cellHoverImg)

 public:
  static constexpr float DAILY_PROMPT_EFFECT_TIME = 0.6F;

  void Init(const MapCellData& data);
  void UpdateTheme(const ThemeConfig& theme) override;

  [[nodiscard]] const MapCellData& Data() const { return data_; }
  [[nodiscard]] QChar Character() const { return data_.letter; }
  [[nodiscard]] int PosX() const { return data_.column; }
  [[nodiscard]] int PosY() const { return data_.row; }
  [[nodiscard]] Slot GetSlot() const { return {data_.column, data_.row}; }
  [[nodiscard]] int AnswerIndex() const { return data_.belongWordIndex; }
  [[nodiscard]] bool HintFind() const { return data_.hintFind; }
  [[nodiscard]] bool DailyHintFind() const { return data_.dailyHintFind; }
  [[nodiscard]] const Node& RectTrans() const { return node(); }
  /// Grows with every `Init`: a pooled tile set up again stands for another letter.
  [[nodiscard]] int Incarnation() const { return incarnation_; }
  /// The same slot and letter.
  [[nodiscard]] bool Equals(const Cell& other) const {
    return PosX() == other.PosX() && PosY() == other.PosY() && Character() == other.Character();
  }

  void PlayAnim(CellAnim animation);
  /// Of several requests that are pending, each shows what the latest asked for.
  void SetHoverState(bool isHover, bool needFadeToNormal, float delay = 0);
  void CancelSelect() { PlayAnim(CellAnim::Normal); }
  /// Puts the tile far out of sight with every animation off.
  void ResetAni() const;

  /// The spyglass mark, which wins over the daily one.
  void SetPromptActive(bool active);
  void SetDailyPromtActive(bool active);
  void ShowPromptEffect(bool show) const { promptEffect_.SetActive(show); }
  void PlayDailyDarkAnim(float duration);

  // Moves name the place where they end, so that one which interrupts another still lands in its slot.
  void SetSlot(Slot slot);
  Tween MoveDown(float toY, float seconds);
  Tween MoveSideways(float toX, float seconds);
  void StopMoving() const;

 protected:
  void OnDisable() override;

 private:
  void DestroyMarkEffects();
  void TintFace(float brightness);

  MapCellData data_;
  int incarnation_ = 0;
  Node promptEffect_;
  Node dailyPromptEffect_;
  Color charColor_;
  Color cellColor_;
  bool isHover_ = false;
  bool needFadeToNormal_ = false;
  float brightness_ = 1;
  Tween fall_;
  Tween slide_;
  Tween darkening_;
};

/// Tiles in the order in which they were swiped or revealed.
using CellList = std::vector<Ref<Cell>>;

QString LettersOf(const CellList& cells);

}  // namespace zg
