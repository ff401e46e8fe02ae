#pragma once

#include "game/ui/page_base.h"

namespace zg {

/// The home page.
class UIHomePage : public PageBase {
  Q_OBJECT

 public:
  /// Where that tutorial should point, in world space.
  [[nodiscard]] Vec2 GetGuidePos(const QString& guidePageName) const;

  /// A tournament award raised the crown level; whoever shows the crown flight first clears it.
  static inline bool FlyCrownFlag = false;

 private:
  /// Queues the pop-ups that wait for the home page.
  void OnBeginOpen(bool isBack) override;
};

}  // namespace zg
