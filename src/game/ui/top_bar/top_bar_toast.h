#pragma once

#include <QStringList>
#include <functional>

#include "engine/anim/animator.h"
#include "game/core/timer.h"
#include "game/ui/messages/toast_type2.h"

namespace zg {

struct ProgressEvent;

/// The toast under the top bar: a plain line, or news of a mission. A new one replaces the one that shows.
class TopBarToast : public Component {
  Q_OBJECT
  ZG_PART(Node, toastText)
  ZG_PART(Node, plainStyle)  ///< The line with its backdrop.
  ZG_PART(Ref<ToastType2>, toastType2)

 public:
  /// What the toast makes of the missions' news, which it hears on the bus; set by the feature that owns the missions
  /// in its `Init`. Without it the news shows nothing.
  struct MissionNews {
    std::function<void(TopBarToast& toast, const ProgressEvent& progress)> progress;
    std::function<void(TopBarToast& toast, int taskId, const QString& titleId)> complete;
  };
  static void SetMissionNews(MissionNews news);

  /// The ids are ThemeTextColorConfig rows.
  void ShowToast(int id, const QString& param);
  void ShowToast2(int id, int titleId, const QString& titleParam, const Node& icon, const QStringList& params);

 private:
  enum class Style { Plain, WithIcon };

  void OnCreate() override;
  void RefreshToastState(Style style);
  void OnAchivimentProgress(const ProgressEvent& progress);
  void OnAchivimentComplete(int taskId, const QString& titleId);

  TimerHandle toastTimer_;
};

}  // namespace zg
