#pragma once

#include <QString>
#include <deque>
#include <optional>

#include "engine/anim/animator.h"
#include "engine/widgets/widgets.h"
#include "game/core/scene_singleton.h"

namespace zg {

/// Shows short messages above all pages, one after the other.
class Toast : public SceneSingleton<Toast> {
  Q_OBJECT
  ZG_PART(Label, messageText)
  ZG_PART(Node, background)
  ZG_PART(Animator, animator)
  ZG_SETTING(bool, aboveLaunchScreen, false)  ///< It belongs to a panel of the launch screen, which covers the pages.

 public:
  /// Ignored when the same text is showing or is the next to show.
  void ShowMessage(const QString& message, float duration = 2.5F);
  void HideToast();

 private:
  struct ToastInfo {
    QString message;
    float duration = 0;
  };

  void OnCreate() override;
  Task ShowToastTask();

  std::optional<ToastInfo> showing_;
  std::deque<ToastInfo> queue_;
};

}  // namespace zg
