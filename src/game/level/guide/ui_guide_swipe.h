#pragma once

#include "game/ui/page_base.h"

namespace zg {

/// The first level's tutorial: it frames "FINGER" and then "WORT" until the player has swiped an answer other than
/// the first. Touches reach the board through it, and the board takes only swipes on its tiles.
class UIGuideSwipe : public PageBase {
  Q_OBJECT
  ZG_PART(Node, word1)
  ZG_PART(Node, word2)
  ZG_PART(Node, text1)
  ZG_PART(Node, text2)
  // Parts that only ever go off.
  ZG_OPTIONAL_PART(Node, word1B)
  ZG_OPTIONAL_PART(Node, word2B)
  ZG_OPTIONAL_PART(Node, gotItButton)
  ZG_OPTIONAL_PART(Node, shadow)
  ZG_OPTIONAL_PART(Node, text3)
  ZG_OPTIONAL_PART(Node, text1B)
  ZG_OPTIONAL_PART(Node, text2B)

 public:
  static constexpr auto WORD_1 = "FINGER";
  static constexpr auto WORD_2 = "WORT";

 private:
  void OnBeginOpen(bool isBack) override;
  void RegisterEvents() override;

  void HideAll() const;
  void ShowFirstWord();
  void ShowSecondWord();
  void OnAnswerEliminated(const QString& word);
  Task WaitForFirstWord();

  bool mWordIsFlying = false;
};

}  // namespace zg
