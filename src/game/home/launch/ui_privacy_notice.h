#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/widgets.h"

namespace zg {

/// The launch screen's panel with the terms and the privacy policy, which the player accepts once.
class UIPrivacyNotice : public Component {
  Q_OBJECT
  ZG_PART(Button, enterButton)
  ZG_PART(Button, termsButton)
  ZG_PART(Button, privacyButton)

 public:
  [[nodiscard]] static bool IsAccepted();

  [[nodiscard]] bool IsOpen() const { return node().IsActive(); }
  void Show() { node().SetActive(true); }
  void Hide() { node().SetActive(false); }

 private:
  void OnCreate() override;
};

}  // namespace zg
