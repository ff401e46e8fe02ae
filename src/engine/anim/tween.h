#pragma once

#include <QEasingCurve>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/task.h"
#include "engine/scene/node.h"

namespace zg {

using Ease = QEasingCurve::Type;

struct TweenState;

/// A weak handle to a running animation of values, on game time. It begins on the next frame, reads its start value
/// when its delay is over, and is killed with its target. `co_await` it to wait until it has ended, however it ends.
///
///     Tween::Scale(star, 1.2f, 0.3f).SetEase(Ease::OutBack).OnComplete([star] { star.Destroy(); });
///
/// Callbacks live as long as the target. Wrap one in `WhileAlive` if it uses an object that may go sooner.
class Tween {
 public:
  enum class Loop { Restart, Yoyo };
  enum class Curve { Straight, CatmullRom };
  static constexpr int kForever = -1;

  Tween() = default;

  static Tween Value(Owner target, float from, float to, float seconds, std::function<void(float)> set);

  static Tween Move(const Node& node, Vec2 world, float seconds);
  static Tween LocalMove(const Node& node, Vec2 local, float seconds);
  static Tween LocalMoveX(const Node& node, float x, float seconds);
  static Tween LocalMoveY(const Node& node, float y, float seconds);
  /// From where the node is through `points`, at an even pace before the ease.
  static Tween Path(const Node& node, std::vector<Vec2> worldPoints, float seconds, Curve curve = Curve::Straight);
  static Tween LocalPath(const Node& node, std::vector<Vec2> points, float seconds, Curve curve = Curve::Straight);
  static Tween Scale(const Node& node, float scale, float seconds);
  static Tween Scale(const Node& node, Vec2 scale, float seconds);
  static Tween Rotate(const Node& node, float degrees, float seconds);
  static Tween Resize(const Node& node, Vec2 size, float seconds);
  static Tween Fade(const Node& node, float alpha, float seconds);
  static Tween Tint(const Node& node, Color color, float seconds);

  /// A timeline, filled by the functions below in the frame that makes it. It then plays its tweens itself.
  static Tween Sequence(Owner target);
  Tween Append(const Tween& tween) const;
  /// Starts together with the tween appended last.
  Tween Join(const Tween& tween) const;
  Tween Insert(float atSeconds, const Tween& tween) const;
  Tween AppendInterval(float seconds) const;
  Tween AppendCallback(std::function<void()> callback) const;

  /// Out-quad unless set. A sequence has no ease of its own.
  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  /// A sequence can only restart.
  Tween SetLoops(int count, Loop loop = Loop::Restart) const;
  Tween OnStart(std::function<void()> callback) const;
  Tween OnUpdate(std::function<void()> callback) const;
  Tween OnComplete(std::function<void()> callback) const;

  [[nodiscard]] bool IsActive() const;
  /// Stops it where it is, without its completion.
  void Kill() const;
  /// Jumps to its end and runs its completion.
  void Complete() const;
  static void KillAll(const Owner& target);
  /// Sets room aside for this many tweens and sequences running at once; more still run.
  static void SetTweensCapacity(int tweens, int sequences);

  Waiting operator co_await() const {
    return WaitWhile([tween = *this] { return tween.IsActive(); });
  }

  /// For the frame loop.
  static void AdvanceAll(float seconds);
  [[nodiscard]] static bool AnyRunning();

 private:
  explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}
  /// `begin` reads the start value and answers the function that sets the value for a progress.
  static Tween Start(Owner target, float seconds, std::function<std::function<void(float)>()> begin);
  template <class Read, class Write, class T>
  static Tween Animate(const Node& node, Read read, Write write, T to, float seconds);
  template <class Change>
  Tween With(Change change) const;

  std::weak_ptr<TweenState> state_;
};

/// The value of an ease at `t` from 0 to 1.
float Eased(Ease ease, float t);

}  // namespace zg
