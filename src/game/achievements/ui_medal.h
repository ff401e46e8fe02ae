#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/component.h"
#include "engine/widgets/widgets.h"

namespace zg {

/// The picture of one medal. Its background shows the medal level that its count reaches.
class UIMedal : public Component {
  Q_OBJECT

 public:
  /// The medal's template "UI/Medal/" + its icon under `parent`; null without an item row or a template.
  static UIMedal* CreateMedal(int medalId, int count, const Node& parent);
  void Init(int medalId, int count);
  /// Reloads the background when the count has changed.
  void Refresh(int count);
  [[nodiscard]] int Count() const { return count_; }
  [[nodiscard]] Image BgImg() const { return Image(node().Find("Bg")); }
  /// The colour of the medal level of its count.
  [[nodiscard]] Color GetBgEffectColor() const;
  /// Only the login medal shows a text.
  virtual void SetText(const QString& /*text*/) {}

 private:
  void LoadBackground() const;

  int count_ = 0;
};

}  // namespace zg
