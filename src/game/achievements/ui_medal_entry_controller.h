#pragma once

#include "engine/scene/component.h"

namespace zg {

class UIAchivimentEntry;

/// Refreshes an achievement entry whenever the achievement system starts or stops.
class UIMedalEntryController : public Component {
  Q_OBJECT

 public:
  void SetEntry(UIAchivimentEntry* entry);
  void SetAchievementState();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<UIAchivimentEntry> entry_;
  std::unique_ptr<Mortal> listening_;
};

}  // namespace zg
