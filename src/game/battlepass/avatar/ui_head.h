#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/widgets.h"

namespace zg {

/// The player's avatar where a page shows it: the head icon, or the Facebook picture when the profile prefers it,
/// and the small crown of the season's crown level. It draws no frame.
class UIHead : public Component {
  Q_OBJECT
  ZG_OPTIONAL_PART(Image, crownRoot)
  ZG_OPTIONAL_PART(Image, icon)

 public:
  void Refresh() const;

 private:
  void OnCreate() override;
  void LoadCrown() const;
  void LoadHeadIcon() const;
};

}  // namespace zg
