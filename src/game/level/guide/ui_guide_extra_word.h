#pragma once

#include "game/ui/page_base.h"

namespace zg {

/// Points at the extra-word button after the first extra word. It lets touches through, hides while the player's
/// extra-word page is open, and ends when that page closes.
class UIGuideExtraWord : public PageBase {
  Q_OBJECT
  ZG_OPTIONAL_PART(Node, pointer)  ///< Moved onto the level screen's extra-word button.

 private:
  void OnBeginOpen(bool isBack) override;
  void OnOpened(bool isBack) override;
  void RegisterEvents() override;
  void OnClosed() override { node().SetActive(true); }

  /// The extra-word page of the player's test group.
  [[nodiscard]] static QString GroupPage();
};

}  // namespace zg
