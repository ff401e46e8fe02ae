/*
 * Shows one letter tile and plays its highlights, marks, dimming and moves. Tiles are pooled, so
 * Init has to undo what the previous use left behind, while OnDisable leaves the theme registry
 * and ends the running tweens. Moves change only the node's position and SetSlot only the stored
 * slot, so the caller has to keep the two in step.
 */
#include "game/board/view/cell.h"

#include "engine/scene/register.h"
#include "game/core/common_method.h"
#include "game/core/resources/resources_manager.h"
#include "game/data/config/theme_tables.h"
#include "game/ui/theme_registry.h"

namespace zg {
namespace {

constexpr auto kPromptEffect = "Effect/SelectWord";
constexpr auto DAILY_PROMPT_EFFECT = "Effect/effect_heidian_xishou_Daily_Delay";
constexpr float DAILY_FADE_PERCENT = 0.7F;
constexpr float DAILY_FADE_TIME = 0.2F;

Color Dimmed(Color color, float brightness) {
  return {color.r * brightness, color.g * brightness, color.b * brightness, color.a};
}

/// A colour that does not parse leaves the one that the part has.
void Paint(const Node& part, const QString& colorText) {
  if (const auto color = Color::Parse(colorText)) part.SetColor(*color);
}

Node CreateEffect(const char* path, const Node& parent) {
  Node effect = ResourcesManager::Instantiate(path, parent);
  effect.SetLocalPosition({});
  return effect;
}

}  // namespace

ZG_REGISTER(Cell)

void Cell::Init(const MapCellData& data) {
  data_ = data;
  ++incarnation_;
  charText.SetText(data.letter);
  charTextHover.SetText(data.letter);
  // Undoes Erase, after which the tile takes no touches.
  node().SetTakesTouches(true);

  ThemeRegistry& themes = ThemeRegistry::Instance();
  // The tile may still be registered from an earlier Init, so it leaves before it joins again.
  themes.UnRegister(this);
  themes.Register(this);
  UpdateTheme(themes.Current());

  DestroyMarkEffects();
  // The burst of its last going, when the board went before it.
  if (const Node burst = node().Find("Sparks")) burst.DestroyImmediate();
  SetHoverState(false, false);
  if (data.hintFind) SetPromptActive(true);
  // Reads data_, not data: if the tile came with both marks, SetPromptActive has just cleared the
  // daily flag there.
  if (data_.dailyHintFind) SetDailyPromtActive(true);
}

void Cell::OnDisable() {
  if (ThemeRegistry* themes = ThemeRegistry::Existing()) themes->UnRegister(this);
  StopMoving();
  // Completing, unlike killing, brings the face back to full brightness.
  darkening_.Complete();
}

void Cell::ResetAni() const {
  node().SetLocalPosition({2000, 2000});
  const Animator anim = node();
  for (const char* flag : {"Shake", "Shake2", "Shake3", "Hover", "Ease", "HoverFadeOut"}) anim.SetBool(flag, false);
}

void Cell::UpdateTheme(const ThemeConfig& theme) {
  // Ended before painting, or its next step would put the old theme's colours back.
  darkening_.Complete();
  Paint(charText, theme.CharColor);
  Paint(charTextHover, theme.SelectCellBg);
  Paint(cellImg, theme.Cell);
  Paint(cellHoverImg, theme.CellSelected);
}

void Cell::PlayAnim(CellAnim animation) {
  const Animator anim = node();
  switch (animation) {
    case CellAnim::ShakeHorizontal:
      anim.SetTrigger("Shake");
      break;
    case CellAnim::ShakeVertical:
      anim.SetTrigger("Shake2");
      break;
    case CellAnim::ShakeExtraWord:
      anim.SetTrigger("Shake3");
      break;
    case CellAnim::Erase:
      DestroyMarkEffects();
      node().SetTakesTouches(false);
      anim.SetBool("Ease", true);
      break;
    case CellAnim::Hover:
    case CellAnim::Hover2Normal:
    case CellAnim::Normal:
      // Both flags are written each time, so that Hover and the fade-out exclude one another.
      anim.SetBool("HoverFadeOut", animation == CellAnim::Hover2Normal);
      anim.SetBool("Hover", animation == CellAnim::Hover);
      break;
  }
}

void Cell::SetHoverState(bool isHover, bool needFadeToNormal, float delay) {
  isHover_ = isHover;
  needFadeToNormal_ = needFadeToNormal;
  // Reads the fields when it runs, not when it is scheduled, so an older delayed call cannot bring
  // back an outdated state.
  const auto show = [this] {
    const CellAnim resting = needFadeToNormal_ ? CellAnim::Hover2Normal : CellAnim::Normal;
    PlayAnim(isHover_ ? CellAnim::Hover : resting);
  };
  CommonMethod::DoAfterTime(delay, show, this);
}

void Cell::SetPromptActive(bool active) {
  data_.hintFind = active;
  if (active) {
    SetDailyPromtActive(false);
    if (!promptEffect_) promptEffect_ = CreateEffect(kPromptEffect, node());
  } else {
    promptEffect_.DestroyImmediate();
  }
  SetHoverState(active, false);
}

void Cell::SetDailyPromtActive(bool active) {
  // The spyglass flag wins: asking for a daily mark on a hinted tile removes it instead.
  // SetPromptActive therefore sets its own flag before it calls this.
  data_.dailyHintFind = active && !data_.hintFind;
  if (!data_.dailyHintFind) {
    dailyPromptEffect_.DestroyImmediate();
  } else if (!dailyPromptEffect_) {
    dailyPromptEffect_ = CreateEffect(DAILY_PROMPT_EFFECT, root);
    dailyPromptEffect_.SetAsFirstSibling();
    const Node mark = dailyPromptEffect_.Require("Image");
    mark.SetActive(false);
    CommonMethod::DoAfterTime(DAILY_PROMPT_EFFECT_TIME, [mark] { mark.SetActive(true); }, mark);
  }
}

void Cell::DestroyMarkEffects() {
  promptEffect_.DestroyImmediate();
  dailyPromptEffect_.DestroyImmediate();
}

void Cell::PlayDailyDarkAnim(float duration) {
  // While a darkening runs the face is already dimmed, and taking its colours then would make the
  // dimmed shade the new full one.
  if (!darkening_.IsActive()) {
    charColor_ = charText.GetColor();
    cellColor_ = cellImg.GetColor();
  }
  darkening_.Kill();
  const auto tint = std::bind_front(&Cell::TintFace, this);
  // Starts from the present brightness, so a restart does not jump. With a duration of 0.9 the
  // face is dark after 0.2 seconds, begins to brighten at 0.9 and is full again at 1.1.
  darkening_ = Tween::Sequence(this)
                   .Append(Tween::Value(this, brightness_, DAILY_FADE_PERCENT, DAILY_FADE_TIME, tint))
                   .Insert(duration, Tween::Value(this, DAILY_FADE_PERCENT, 1, DAILY_FADE_TIME, tint));
}

void Cell::TintFace(float brightness) {
  brightness_ = brightness;
  charText.SetColor(Dimmed(charColor_, brightness));
  cellImg.SetColor(Dimmed(cellColor_, brightness));
}

void Cell::SetSlot(Slot slot) {
  data_.column = slot.column;
  data_.row = slot.row;
}

Tween Cell::MoveDown(float toY, float seconds) {
  // Fall and slide are separate tweens, so a tile can do both at once, but a new fall replaces the
  // last.
  fall_.Kill();
  return fall_ = Tween::LocalMoveY(node(), toY, seconds);
}

Tween Cell::MoveSideways(float toX, float seconds) {
  slide_.Kill();
  return slide_ = Tween::LocalMoveX(node(), toX, seconds);
}

void Cell::StopMoving() const {
  fall_.Kill();
  slide_.Kill();
}

QString LettersOf(const CellList& cells) {
  QString letters;
  for (const auto& cell : cells) letters += cell->Character();
  return letters;
}

}  // namespace zg
