#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/widgets.h"
#include "game/ui/widgets/ui_count_down.h"

namespace zg {

/// The tournament's entry button on the home page: shown while the tournament runs and may show, and after its end
/// until its delay is over while its award waits or was claimed; with the time left and, once in a room, the rank.
///
/// From its first refresh on it refreshes itself when a tournament becomes active and when the achievements start or
/// pay a stage, since the badge tournament shows only once its badge mission is done.
class UIChampionshipEntry : public Component {
  Q_OBJECT
  ZG_OPTIONAL_PART(Node, champButton)  ///< The button; the widget's own node when the template names none.
  ZG_PART(Label, champid)              ///< The active tournament's id.
  ZG_PART(Ref<UICountDown>, countDownText)
  ZG_PART(Label, rankText)
  ZG_OPTIONAL_PART(Node, bg)        ///< Behind the countdown.
  ZG_OPTIONAL_PART(Label, endText)  ///< Hidden by every refresh.

 public:
  void Refresh();

  static bool IsShown();
  /// A player in a room sees the rank page; one not yet in is invited to play.
  static void OnClickEntry();

 private:
  void ShowButton() const;
  void ShowCountDown() const;

  bool isInit_ = false;  ///< The listeners are in place.
};

}  // namespace zg
