#pragma once

#include <QString>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/scene/component.h"
#include "engine/widgets/widgets.h"

namespace zg {

class AnswerItem;

/// One answer's slot on the answer board: a hole for each letter, which fills when the word is found, shows the
/// letters that props reveal, and can breathe a white frame around itself.
class TextBgAdapter : public Component {
  Q_OBJECT
  ZG_PART(Node, holeContent)
  ZG_PART(Node, holeAsset)  ///< a prototype, copied once per letter
  ZG_PART(Node, answerRoot)
  ZG_PART(Node, answerFull)
  ZG_PART(Node, whiteFrame)
  ZG_PART(Node, whiteFrameRoot)  ///< carries the frame's animator
  ZG_PART(Label, answerText)
  ZG_PART(Ref<zg::AnswerItem>, answerItem)
  ZG_SETTING(float, startAmplitude, 0.5f)
  ZG_SETTING(float, breathSpeed, 3.5f)

 public:
  static constexpr int kWordFontSize = 48;
  static constexpr float kHintScaleTime = 0.15f;

  /// Sets the slot up for a word, with holes of that size; gives the slot's width.
  int ShowHoleState(const QString& answer, int holeSize, float space);
  void ShowAnswer(bool isAni);
  void ShakeAnswer() const;
  /// -1 reveals nothing.
  void ShowHint2Letter(int index) const;
  /// The first letter, and a coin on each other hole.
  void PlaceBeeAnswer() const;
  /// None past the last letter.
  [[nodiscard]] Node GetHoleTrans(int index) const;
  [[nodiscard]] Node GetCoin(int index) const { return GetHoleTrans(index).Find("HD_Bee_Bee_Coin"); }
  [[nodiscard]] int GetFontSize() const { return answerText.FontSize(); }
  [[nodiscard]] int LetterCount() const { return static_cast<int>(letters_.size()); }
  [[nodiscard]] const QString& Word() const { return word_; }
  [[nodiscard]] bool AnswerFound() const { return answerFound_; }
  void Reset();

  // The white frame. `startSpace` is how far it is out of its rest size, to join others in their breath.
  void ShowWhiteFrame(Vec2 startSpace, bool isAdd);
  void HideWhiteFrame();
  /// Whether the frame shows.
  bool GetBreathWhiteFrameCurWidth(Vec2& startSpace, bool& isAdd) const;

 protected:
  void LateUpdate() override;

 private:
  void StartWhiteFrameBreathAni(Vec2 startSpace, bool isAdd);
  void StopWhiteFrameBreathAni();

  QString word_;
  std::vector<Label> letters_;
  bool answerFound_ = false;
  bool isBreath_ = false;
  bool isBreathExpand_ = true;
  float horizontalSpace_ = 0;
  static constexpr float kBreathHeightDiff = 4;
  Vec2 breathStep_;
  Vec2 frameSize_;
  Vec2 frameRestSize_;
};

}  // namespace zg
