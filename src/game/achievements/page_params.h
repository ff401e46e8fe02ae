#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace zg {

/// Whether the achievement pages were entered from inside a level or from outside one.
enum class UIAchivementEnterForm { InGame, OutGame };

/// The parameter of the achievement pages.
struct AchivimentOpenParams {
  AchivimentOpenParams() = default;
  AchivimentOpenParams(bool previousShowNewTask, bool trigerByGuide, UIAchivementEnterForm from, bool autoClose,
                       std::function<void(bool)> afterRefresh)
      : isPreviousShowNewTask(previousShowNewTask),
        isTrigerByGuide(trigerByGuide),
        entryFrom(from),
        needAutoClose(autoClose),
        autoCloseEventAfterRefresh(std::move(afterRefresh)) {}

  bool isPreviousShowNewTask = false;
  bool isTrigerByGuide = false;  ///< opened by the tutorial, which also opens the missions that are due
  UIAchivementEnterForm entryFrom = UIAchivementEnterForm::OutGame;  ///< OutGame claims reached stages by itself
  bool needAutoClose = false;
  std::function<void(bool)> autoCloseEventAfterRefresh;
};

/// The parameter of the medal's detail page "UIBadgeShow".
struct UIBadeDetailData {
  int achiveId = 0;
  QStringList pickTime;  ///< newest first
  QString extral;
  int count = 0;
  bool isAuto = false;  ///< shown after a claim, not at the player's request
};

}  // namespace zg
