#pragma once

#include <deque>

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace zg {

/// The landscape behind the pages, also beside them in a wide window. It cross-fades to the theme in use at every
/// change, one change after the other in the order in which they came.
class ThemeChange : public Component {
  Q_OBJECT

 public:
  static constexpr float FADE_TIME = 0.5F;

  /// Queues a change; one to the theme shown costs nothing.
  void ChangeTheme(int themeId);
  [[nodiscard]] int CurrentThemeID() const { return mCurrentThemeID; }
  [[nodiscard]] bool IsChanging() const { return mIsChanging; }

 private:
  void OnStart() override;
  void OnDestroy() override;
  Task Change(int themeId);

  int mCurrentThemeID = -1;
  Node mCurrentBG;
  Node mCurrentBGEffect;
  std::deque<int> mThemeStack;
  bool mIsChanging = false;
  bool mRunning = false;
};

}  // namespace zg
