#pragma once

#include "engine/scene/component.h"

namespace zg {

/// The full reload: the game goes, and the scene "Empty", which holds this component, brings a new one.
class TestSceneChange : public Component {
  Q_OBJECT

 public:
  /// May be called from any callback: the game goes at the frame's end.
  static void LoadEmpty();

  /// The scene of the running game.
  static constexpr auto kGameScene = "Scenes/Game";

  /// Loads the scene "Game", whose start-up then runs.
  static void LoadGame();
  /// Ends the scene, the listeners and the managers now, and with them closes the databases. Never from game code.
  static void UnloadGame();

  /// The scene to come. Whatever it says, the game's is loaded.
  QString SceneName = "Game";

 private:
  void OnStart() override { LoadGame(); }
};

}  // namespace zg
