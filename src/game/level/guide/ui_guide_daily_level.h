#pragma once

#include "game/ui/page_base.h"

namespace zg {

/// Leads through the first daily puzzle in five steps: swipe an extra word, see what its spyglass marked, find that
/// answer, and see the spyglass mark a letter once more. The step is stored, so the tutorial goes on where it was.
class UIGuideDailyLevel : public PageBase {
  Q_OBJECT
  ZG_PART(Node, word1)
  ZG_PART(Node, word2)
  ZG_PART(Node, word2Arrow)
  ZG_PART(Node, word2Hand)
  ZG_PART(Node, tips1)
  ZG_PART(Node, tips2)
  ZG_PART(Node, tips3)
  ZG_PART(Node, tips4)
  ZG_PART(Node, tips5)
  ZG_PART(Button, step3Button)  ///< On the panel of step 2.
  ZG_PART(Button, step4Button)  ///< On the panel of step 4.
  ZG_OPTIONAL_PART(Button, step5Button)

 public:
  Q_INVOKABLE void ShowStep3();
  Q_INVOKABLE void CloseStep4();

 private:
  void OnAwake() override;
  void OnBeginOpen(bool isBack) override;
  void RegisterEvents() override;

  void HideAll() const;
  void ShowStep1() const;
  void ShowStep2() const;
  void ShowStep4() const;
  void ShowStep5() const;
  Task WaitForDailySpyglass();
  Task WaitForAnswerFlight();

  int mCurrentStep = 1;
  bool mIsShowDailySpyglass = false;
  bool mWordIsFlying = false;
};

}  // namespace zg
