#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/widgets.h"

namespace zg {

/// The launch screen's panel for the server's announcement, or for its demand to update the game.
class UINotice : public Component {
  Q_OBJECT
  ZG_PART(Label, title)
  ZG_PART(Label, content)
  ZG_PART(Button, button)

 public:
  [[nodiscard]] bool IsOpen() const { return node().IsActive(); }

  /// This one never closes: its button leads to the store.
  void ShowUpdateAppNotice();
  void ShowAnnouncement(const QString& text);
  /// The game has no room on the disk for its tables of `bytes`. This one never closes: its button ends the game.
  void ShowCannotStart(qint64 bytes);
  void Hide() { node().SetActive(false); }

 private:
  void OnCreate() override;
  void Show(const QString& text, const QString& buttonText);
  void OnclickButton();

  bool needUpdateApp_ = false;
  bool cannotStart_ = false;
};

}  // namespace zg
