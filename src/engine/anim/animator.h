#pragma once

#include <QStringList>
#include <optional>

#include "engine/scene/node.h"

namespace zg {

/// A weak handle to the `Animator` that a template declares in an item. Code sets its bools and triggers; the
/// template says what they look like:
///
///     Animator {
///         id: animator                                       // bindings can read animator.bools.On
///         Clip { name: "On"; when: "On"; length: 0.3         // plays when the bool becomes true
///             Track { property: "scale"; values: [0.8, 1]; easing: Easing.OutBack }
///         }
///         Clip { name: "Off"; when: "!On"; length: 0.2       // "A !B" asks for both
///             Track { target: glow; property: "opacity"; to: 0 }         // from where it is
///         }
///         Clip { trigger: "Shake"; length: 0.4; onFinished: ...
///             Track { property: "rotation"; values: [0, 8, -8, 0]; times: [0, 0.2, 0.7, 1] }
///         }
///         Clip { name: "Idle"; autoplay: true; loop: true; ... }         // also: next: "Idle"
///     }
///
/// A clip takes its properties over from clips that still run. When its node is deactivated, as in a pool, an
/// animator resets: bools false, clips stopped, and every animated property as the template has it. With
/// `onDemand: true` the clips are made only when a bool or trigger first starts one, for items that come in numbers
/// and mostly stand still, such as the board's tiles; none of them may then autoplay.
class Animator {
 public:
  Animator() = default;
  Animator(Node node) : node_(std::move(node)) {}  // NOLINT(*-explicit-*)
  explicit Animator(QObject* object) : node_(object) {}

  /// Whether the node has an animator. Without one, everything below does nothing.
  explicit operator bool() const;
  [[nodiscard]] const Node& node() const { return node_; }
  [[nodiscard]] QObject* Object() const { return node_.Object(); }

  [[nodiscard]] bool GetBool(const QString& name) const;
  void SetBool(const QString& name, bool value) const;
  void SetTrigger(const QString& name) const;

  /// Plays a clip from `normalizedTime`; 1 jumps to its end. At `speed` 0 the clip holds that moment, so that a look
  /// can follow a value, such as a cell's place in a list.
  void Play(const QString& clip, float normalizedTime = 0, float speed = 1) const;
  [[nodiscard]] bool IsPlaying(const QString& clip) const;
  [[nodiscard]] QStringList ClipNames() const;
  /// In seconds.
  [[nodiscard]] std::optional<float> ClipLength(const QString& clip) const;

  void Reset() const;

 private:
  Node node_;
};

}  // namespace zg
