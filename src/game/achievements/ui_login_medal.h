#pragma once

#include "game/achievements/ui_medal.h"

namespace zg {

/// The medal that stands for login days; it shows the number of days that it was won for.
class UILoginMedal : public UIMedal {
  Q_OBJECT
  ZG_PART(Label, text)

 public:
  void SetText(const QString& shown) override { text.SetText(shown); }

 protected:
  void OnCreate() override;
};

}  // namespace zg
