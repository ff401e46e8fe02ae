#pragma once

#include "engine/anim/animator.h"
#include "engine/scene/component.h"
#include "engine/widgets/widgets.h"
#include "game/data/config/level_tables.h"

namespace zg {

class UiGameMenu;
struct FindWordParam;

/// The extra-word button of the prop bar: a bar toward the next reward, the level's count of extra words, and the
/// reward when the bar fills: bees for group A, coins for group B.
class ExtraWordButton : public Component {
  Q_OBJECT
  ZG_PART(Image, slider)
  ZG_PART(Label, countText)
  ZG_PART(Node, sliderRoot)
  ZG_PART(Button, button)

 public:
  static constexpr double kAddDelay = 0.5;
  static constexpr double kFullSeconds = 2.67;

  /// The band in progress; a neutral one outside new main and endless levels.
  static ExtraWordConfig GetExtraWordConfig();

  void Init(UiGameMenu& page);
  void Uninit();
  void SetSlider(int current, int total);
  void ShowExtraRepeatAnim() const { Animator(node()).SetTrigger("repeat"); }
  void SetCanvasHigh() const;
  void SetCanvasNormal() const { node().ClearSortingOverride(); }
  void OnExtraBtnClicked() const;
  [[nodiscard]] const ExtraWordConfig& Config() const { return mConfig; }

 protected:
  void OnCreate() override;

 private:
  void HandleExchangeConfig();
  void OnExtraWordFound(const FindWordParam& param);
  Task OnExtraWordFoundTask(QString word);
  Task ExtraFoundAnim();
  Task ExtraFullAnim();

  int mTotalFoundCount = 0;
  ExtraWordConfig mConfig;
  Ref<UiGameMenu> uiGameMenu;
  bool mIsPlayingFullAnimation = false;
  std::unique_ptr<Mortal> listening_;
};

}  // namespace zg
