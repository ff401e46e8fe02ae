#pragma once

#include <QString>
#include <functional>

#include "engine/scene/node.h"

namespace zg {

/// The scene that is on the stage. Its canvas is 1080 design pixels wide, and 1920 high or, in a tall window, more.
///
/// Templates are named by their path below assets/, without ".qml" ("UI/Game/Cell"); the prefix "Assets/Bundles/"
/// may stand before it. Nothing outside the packaged assets can be named.
class Scene {
 public:
  static constexpr Vec2 kDesignSize = {1080, 1920};

  static Node Root();
  /// Behind the root and as wide as the window: a wide window shows what it holds beside the scene. Its middle lies
  /// behind the root.
  static Node Backdrop();
  static Vec2 Size() { return Root().Size(); }

  static bool HasTemplate(const QString& path);
  /// A new instance, named after its file unless the template names it, whose components have been created. A
  /// missing or broken template is logged as a defect and gives none.
  static Node Instantiate(const QString& path, const Node& parent = {});

  /// At the frame's end, replaces everything in the scene by an instance of the template.
  static void Load(const QString& path);
  /// Destroys everything in the scene now, and ends what `Owner::Scene` owns.
  static void Unload();

  /// Runs `action` once when this frame's hooks and tasks are done, and no game code is on the stack.
  static void AtFrameEnd(std::function<void()> action);

  /// The touch area that a press at this world position would meet first.
  static Node TopmostAt(Vec2 world);
  /// Whether the player holds a press down: a tap or a swipe on its way.
  static bool IsPointerHeld();
  /// Real seconds since a press last began or ended.
  static double SecondsSincePointer();
  /// How many fingers touch the screen now; a mouse counts as one.
  static int TouchCount();

  /// Tells templates how to turn a `textId` into its text.
  static void SetTextLookup(std::function<QString(int)> lookup);

  /// Closes the window after this frame.
  static void Quit();
};

}  // namespace zg
