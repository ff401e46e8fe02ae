#pragma once

#include "game/achievements/ui_medal.h"

namespace zg {

/// The medal that shows the player's login days.
class UILoginMedal : public UIMedal {
  Q_OBJECT

 public:
  void SetText(const QString& text) override;
};

}  // namespace zg
