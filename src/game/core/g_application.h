#pragma once

#include "game/core/scene_singleton.h"

namespace zg {

class LaunchScreen;
class UIAppAdTrace2;
class UINotice;
class UIPrivacyNotice;

/// The root of the running game: it takes the player through the launch screen and starts every manager.
class GApplication : public SceneSingleton<GApplication> {
  Q_OBJECT

 public:
  /// Whether the last start-up step has run. False too while there is no game, as during the reload.
  [[nodiscard]] static bool Initialized() { return Existing() && Existing()->initialized_; }

 private:
  bool initialized_ = false;
};

}  // namespace zg
