#pragma once

#include "engine/scene/component.h"

namespace zg {

/// The picture of one medal.
class UIMedal : public Component {
  Q_OBJECT

 public:
  static UIMedal* CreateMedal(int medalId, int count, const Node& parent);
  virtual void SetText(const QString& /*text*/) {}
};

}  // namespace zg
