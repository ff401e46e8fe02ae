/*
 * Builds one cell per letter, with the letter present from the start but scaled to 0, so that
 * revealing it means only scaling it up. ShowHoleState has to run first, since it fills the
 * letters and measures the frame's rest size that the other methods use. The white frame then
 * breathes in LateUpdate between that rest size and a wider one, and its offset and direction can
 * be handed from one slot to another.
 */
#include "game/level/answers/text_bg_adapter.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/tween.h"
#include "engine/scene/register.h"
#include "game/level/answers/answer_item.h"

namespace zg {
namespace {

constexpr float kBaseHole = 64;
constexpr float kLetterShare = 0.83f;
constexpr float kLargeFrameScale = 1.2f;
constexpr int kFramesPerHalfBreathUnit = 30;  ///< half the frame rate

}  // namespace

ZG_REGISTER(TextBgAdapter)

int TextBgAdapter::ShowHoleState(const QString& answer, int holeSize, float space) {
  word_ = answer;
  letters_.clear();
  answerText.SetText(answer);
  answerText.SetFontSize(kWordFontSize);
  // A tap would give the word away, so it stays off until ShowAnswer.
  if (answerItem) answerItem->EnableClick(false);

  holeContent.SetActive(true);
  holeContent.DestroyChildren();
  const auto hole = static_cast<float>(holeSize);
  for (const QChar letter : answer) {
    const Node cell = holeAsset.Clone(holeContent);
    cell.SetSize({hole, hole});
    cell.SetActive(true);
    const Label text = cell.Require("Text");
    text.SetText(letter);
    text.SetFontSize(static_cast<int>(std::floor(hole * kLetterShare)));
    text.SetScale(0);
    letters_.push_back(text);
  }

  const auto n = static_cast<float>(answer.size());
  const Vec2 size{n * hole, hole};
  holeContent.SetSize(size);
  node().SetSize(size);
  answerRoot.SetSize(size);
  const float c = hole / kBaseHole;
  // Sized for base holes and then scaled: 5 letters with holes of 48 give c = 0.75 and a size of
  // 320 by 64, which shows as 240 by 48.
  answerFull.SetSize({n * hole / c, kBaseHole});
  answerFull.SetScale(c);

  const float frameWidth = n * hole + startAmplitude * space;
  if (c < 1) {
    frameRestSize_ = {frameWidth, hole + 10};
    whiteFrame.SetScale(1);
  } else {
    // The width is divided by the scale set below, so the frame still shows at frameWidth; the
    // height does grow by it.
    frameRestSize_ = {frameWidth / kLargeFrameScale, kBaseHole};
    whiteFrame.SetScale(kLargeFrameScale);
  }
  whiteFrame.SetSize(frameRestSize_);
  frameSize_ = frameRestSize_;
  // The part of the space that the rest width leaves for the breath. With 5 holes of 48, space 24
  // and amplitude 0.5, the frame goes from 252 to 264.
  horizontalSpace_ = (1 - startAmplitude) * space;
  node().RebuildLayout();
  return static_cast<int>(n * hole);
}

void TextBgAdapter::ShowAnswer(bool isAni) {
  if (answerItem) answerItem->EnableClick(true);
  for (const Label& letter : letters_) {
    // A hint's tween that is still running would go on changing the scale set next.
    Tween::KillAll(letter);
    letter.SetScale(1);
  }
  Animator(node()).SetBool(isAni ? "Scale" : "Scalewait", true);
  answerFound_ = true;
}

void TextBgAdapter::ShakeAnswer() const { Animator(node()).SetTrigger("Shake"); }

void TextBgAdapter::ShowHint2Letter(int index) const {
  if (index < 0 || letters_.empty()) return;
  // An index past the end reveals the last letter: 9 in a word of 5 becomes 4.
  const Label& letter = letters_[std::min<std::size_t>(index, letters_.size() - 1)];
  Tween::Scale(letter, 1, kHintScaleTime);
}

void TextBgAdapter::PlaceBeeAnswer() const {
  if (letters_.empty()) return;
  letters_.front().SetScale(1);
  for (int i = 1; i < LetterCount(); ++i) {
    const Node coin = GetCoin(i);
    coin.SetActive(true);
    Animator(coin).SetBool("Idle", true);
  }
}

Node TextBgAdapter::GetHoleTrans(int index) const {
  if (index < 0 || index >= LetterCount()) return {};
  return letters_[index].Parent();
}

void TextBgAdapter::Reset() {
  answerText.SetText({});
  answerFound_ = false;
  StopWhiteFrameBreathAni();
  Animator(whiteFrameRoot).SetBool("On", false);
}

void TextBgAdapter::ShowWhiteFrame(Vec2 startSpace, bool isAdd) {
  const Animator frame(whiteFrameRoot);
  // A frame that already shows keeps its breath instead of jumping to the new offset.
  if (frame.GetBool("On")) return;
  frame.SetBool("On", true);
  StartWhiteFrameBreathAni(startSpace, isAdd);
}

void TextBgAdapter::HideWhiteFrame() {
  Animator(whiteFrameRoot).SetBool("On", false);
  StopWhiteFrameBreathAni();
}

bool TextBgAdapter::GetBreathWhiteFrameCurWidth(Vec2& startSpace, bool& isAdd) const {
  // An offset and not a size, because rest sizes differ with the word's length.
  startSpace = frameSize_ - frameRestSize_;
  isAdd = isBreathExpand_;
  return Animator(whiteFrameRoot).GetBool("On");
}

void TextBgAdapter::StartWhiteFrameBreathAni(Vec2 startSpace, bool isAdd) {
  isBreath_ = true;
  isBreathExpand_ = isAdd;
  // Frames for one way of the breath: 3.5 * 30 = 105. Width and height share the count, so from
  // rest they arrive together.
  const float frames = breathSpeed * kFramesPerHalfBreathUnit;
  breathStep_ = {horizontalSpace_ / frames, kBreathHeightDiff / frames};
  frameSize_ = frameRestSize_ + startSpace;
  whiteFrame.SetSize(frameSize_);
}

void TextBgAdapter::StopWhiteFrameBreathAni() {
  isBreath_ = false;
  isBreathExpand_ = true;
  frameSize_ = frameRestSize_;
  whiteFrame.SetSize(frameRestSize_);
}

// By steps of a frame, so that frames shown at different times keep one breath.
void TextBgAdapter::LateUpdate() {
  if (!isBreath_) return;
  const Vec2 widest = frameRestSize_ + Vec2{horizontalSpace_, kBreathHeightDiff};
  if (isBreathExpand_) {
    frameSize_ = {std::min(frameSize_.x + breathStep_.x, widest.x), std::min(frameSize_.y + breathStep_.y, widest.y)};
    // The width alone turns the breath; the clamps keep either side from overshooting.
    if (frameSize_.x >= widest.x) isBreathExpand_ = false;
  } else {
    frameSize_ = {std::max(frameSize_.x - breathStep_.x, frameRestSize_.x),
                  std::max(frameSize_.y - breathStep_.y, frameRestSize_.y)};
    if (frameSize_.x <= frameRestSize_.x) isBreathExpand_ = true;
  }
  whiteFrame.SetSize(frameSize_);
}

}  // namespace zg
