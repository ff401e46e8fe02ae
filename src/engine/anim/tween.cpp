/*
 * Runs animations of values on one list that AdvanceAll moves on with the seconds it is given.
 * Start puts a state on the list, which owns it, while handles only watch it. Seek does the
 * playing: it takes a time since the tween's start, reads the start value on its first run, then
 * applies the eased progress and calls the callbacks. A sequence is a state with steps: once
 * inserted, a step leaves the list and gets its time from the sequence. The setters and inserts
 * belong in the frame that makes the tween, before its first Seek.
 */
#include "engine/anim/tween.h"

#include <map>

#include "engine/base/clock.h"
#include "engine/base/engine_log.h"
#include "engine/base/frame_demand.h"

namespace zg {

// Start fills target, duration and begin by position, so these three must stay first and in this
// order.
struct TweenState {
  struct Step {
    float at;
    std::shared_ptr<TweenState> tween;
  };

  Owner target;
  float duration = 0;
  std::function<std::function<void(float)>()> begin;
  std::function<void(float)> apply;
  std::function<void()> onStart;
  std::function<void()> onUpdate;
  std::function<void()> onComplete;
  Ease ease = Ease::OutQuad;
  float delay = 0;
  int loops = 1;
  Tween::Loop loop = Tween::Loop::Restart;
  std::vector<Step> steps;  // Of a sequence, by their time.
  float lastStepAt = 0;

  // AdvanceAll skips a tween in this frame, which leaves the caller time to set it up or put it in
  // a sequence.
  std::int64_t bornInFrame = Time::Frame();
  double elapsed = 0;
  int round = 0;
  bool inSequence = false;
  bool started = false;
  bool ended = false;

  // The delay counts once, not per round, and an endless tween counts as one round.
  [[nodiscard]] float Length() const { return delay + duration * static_cast<float>(std::max(loops, 1)); }
  [[nodiscard]] bool IsActive() const { return !ended && target.IsAlive(); }
  void Seek(double time);
  void SeekSteps(double time);
  void Rewind();
};

namespace {

// Summed frame times miss a round number by a little; within this many seconds a start or an end
// counts as reached.
constexpr double kTolerance = 1e-4;

std::vector<std::shared_ptr<TweenState>> running;

// Gives `from` at t 0 and `to` at t 1; the outer two points only bend the line between them.
Vec2 CatmullRom(Vec2 before, Vec2 from, Vec2 to, Vec2 after, float t) {
  return (from * 2 + (to - before) * t + (before * 2 - from * 5 + to * 4 - after) * (t * t) +
          (from * 3 - before - to * 3 + after) * (t * t * t)) *
         0.5f;
}

/// A line through points, walked at an even pace.
class Route {
 public:
  Route(const std::vector<Vec2>& points, Tween::Curve curve) : points_{points.front()} {
    const int pieces = curve == Tween::Curve::Straight ? 1 : 16;
    // The ends have no neighbour beyond them, so the index is clamped and the end point stands in
    // for it.
    const auto point = [&](std::ptrdiff_t i) {
      return points[std::clamp<std::ptrdiff_t>(i, 0, std::ssize(points) - 1)];
    };
    for (std::ptrdiff_t i = 1; i < std::ssize(points); ++i) {
      for (int piece = 1; piece < pieces; ++piece) {
        Add(CatmullRom(point(i - 2), point(i - 1), point(i), point(i + 1), static_cast<float>(piece) / pieces));
      }
      Add(point(i));
    }
  }

  // With points (0,0), (3,0), (3,1) the distances are 0, 3, 4; share 0.5 is distance 2, two thirds
  // along the first piece, so (2,0). Shares outside 0 to 1, as overshooting eases give, stay at
  // the ends.
  [[nodiscard]] Vec2 At(float share) const {
    const float distance = std::max(share, 0.f) * distances_.back();
    // The first distance strictly greater than ours: `next` is at least 1, and the piece before it
    // has a length, so equal points never cause a division by zero.
    const auto next = std::ranges::upper_bound(distances_, distance) - distances_.begin();
    if (next == std::ssize(distances_)) return points_.back();
    const float from = distances_[next - 1];
    return Lerp(points_[next - 1], points_[next], (distance - from) / (distances_[next] - from));
  }

 private:
  void Add(Vec2 point) {
    distances_.push_back(distances_.back() + (point - points_.back()).Length());
    points_.push_back(point);
  }

  std::vector<Vec2> points_;
  std::vector<float> distances_ = {0};
};

auto WalkRoute(const Node& node, Vec2 (Node::*read)() const, void (Node::*write)(Vec2) const, std::vector<Vec2> points,
               Tween::Curve curve) {
  // The node is read only when this runs, at the first Seek past the delay, so the route starts
  // where the node is then.
  return [=]() -> std::function<void(float)> {
    std::vector<Vec2> all = {(node.*read)()};
    all.insert(all.end(), points.begin(), points.end());
    return [node, write, route = Route(all, curve)](float t) { (node.*write)(route.At(t)); };
  };
}

}  // namespace

void TweenState::Seek(double time) {
  time -= delay;
  if (!IsActive() || time < -kTolerance) return;
  // Rewind leaves `started` set, so later rounds of a sequence reuse the first start value and do
  // not call onStart again.
  if (!std::exchange(started, true)) {
    if (onStart) onStart();
    if (begin) apply = begin();
  }

  // With duration 0.5 and 3 loops, time 1.2 is round 2 at 0.2, a share of 0.4. From 1.5 on it is
  // done, which pins it to the end of round 2. The duration test comes first and keeps a zero
  // duration out of the division.
  const bool done = duration <= 0 || (loops != Tween::kForever && time >= Length() - delay - kTolerance);
  const int nowRound = done ? std::max(loops, 1) - 1 : static_cast<int>(time / duration);
  const double inRound = done ? duration : time - static_cast<double>(nowRound) * duration;
  // A long frame can pass whole rounds. Each is played to its end before the rewind, so that the
  // callbacks of its steps are not skipped.
  for (; round < nowRound; ++round) {
    SeekSteps(duration);
    for (const Step& step : steps) step.tween->Rewind();
  }
  SeekSteps(inRound);
  // Any callback or step may have killed the tween or its target, hence the check before each
  // further stage.
  if (apply && IsActive()) {
    const float share = done ? 1 : static_cast<float>(inRound / duration);
    // Odd rounds of a yoyo run backwards: with 2 loops it ends on share 0, back at its start
    // value.
    apply(Eased(ease, loop == Tween::Loop::Yoyo && round % 2 == 1 ? 1 - share : share));
  }
  if (onUpdate && IsActive()) onUpdate();
  if (!done || !IsActive()) return;
  // Set before the callback, so that the tween is already inactive there and a Complete from
  // inside does nothing.
  ended = true;
  if (onComplete) onComplete();
}

void TweenState::SeekSteps(double time) {
  // A step not yet due gets a negative time and returns at once; one that has ended ignores the
  // call.
  for (std::size_t i = 0; i < steps.size() && IsActive(); ++i) steps[i].tween->Seek(time - steps[i].at);
}

void TweenState::Rewind() {
  ended = false;
  round = 0;
  for (const Step& step : steps) step.tween->Rewind();
}

float Eased(Ease ease, float t) {
  static std::map<Ease, QEasingCurve> curves;
  // The end is exactly 1 whatever the curve gives there, so a tween lands on its target value.
  return t >= 1 ? 1 : static_cast<float>(curves.try_emplace(ease, ease).first->second.valueForProgress(t));
}

Tween Tween::Start(Owner target, float seconds, std::function<std::function<void(float)>()> begin) {
  FrameDemand::Ask();
  // Steps of a future sequence pass through the list too. A null `begin` makes a tween that only
  // takes time and calls callbacks.
  return Tween(running.emplace_back(std::make_shared<TweenState>(std::move(target), seconds, std::move(begin))));
}

template <class Read, class Write, class T>
Tween Tween::Animate(const Node& node, Read read, Write write, T to, float seconds) {
  return Start(node, seconds, [=]() -> std::function<void(float)> {
    return [=, from = std::invoke(read, node)](float t) { std::invoke(write, node, Lerp(from, to, t)); };
  });
}

template <class Change>
Tween Tween::With(Change change) const {
  // A handle whose tween is gone changes nothing, and calls can still be chained on it.
  if (const std::shared_ptr<TweenState> state = state_.lock()) change(*state);
  return *this;
}

Tween Tween::Value(Owner target, float from, float to, float seconds, std::function<void(float)> set) {
  return Start(std::move(target), seconds,
               [=]() -> std::function<void(float)> { return [=](float t) { set(Lerp(from, to, t)); }; });
}

Tween Tween::Move(const Node& node, Vec2 world, float seconds) {
  return Animate(node, &Node::Position, &Node::SetPosition, world, seconds);
}

Tween Tween::LocalMove(const Node& node, Vec2 local, float seconds) {
  return Animate(node, &Node::LocalPosition, &Node::SetLocalPosition, local, seconds);
}

Tween Tween::LocalMoveX(const Node& node, float x, float seconds) {
  const auto read = [](const Node& moved) { return moved.LocalPosition().x; };
  // The other coordinate is read afresh at each write, so an X and a Y tween can run on one node
  // together.
  const auto write = [](const Node& moved, float value) { moved.SetLocalPosition({value, moved.LocalPosition().y}); };
  return Animate(node, read, write, x, seconds);
}

Tween Tween::LocalMoveY(const Node& node, float y, float seconds) {
  const auto read = [](const Node& moved) { return moved.LocalPosition().y; };
  const auto write = [](const Node& moved, float value) { moved.SetLocalPosition({moved.LocalPosition().x, value}); };
  return Animate(node, read, write, y, seconds);
}

Tween Tween::Path(const Node& node, std::vector<Vec2> worldPoints, float seconds, Curve curve) {
  return Start(node, seconds, WalkRoute(node, &Node::Position, &Node::SetPosition, std::move(worldPoints), curve));
}

Tween Tween::LocalPath(const Node& node, std::vector<Vec2> points, float seconds, Curve curve) {
  return Start(node, seconds, WalkRoute(node, &Node::LocalPosition, &Node::SetLocalPosition, std::move(points), curve));
}

Tween Tween::Scale(const Node& node, float scale, float seconds) { return Scale(node, Vec2{scale, scale}, seconds); }

Tween Tween::Scale(const Node& node, Vec2 scale, float seconds) {
  return Animate(node, &Node::Scale, [](const Node& scaled, Vec2 value) { scaled.SetScale(value); }, scale, seconds);
}

Tween Tween::Rotate(const Node& node, float degrees, float seconds) {
  return Animate(node, &Node::Rotation, &Node::SetRotation, degrees, seconds);
}

Tween Tween::Resize(const Node& node, Vec2 size, float seconds) {
  return Animate(node, &Node::Size, &Node::SetSize, size, seconds);
}

Tween Tween::Fade(const Node& node, float alpha, float seconds) {
  return Animate(node, &Node::Alpha, &Node::SetAlpha, alpha, seconds);
}

Tween Tween::Tint(const Node& node, Color color, float seconds) {
  return Animate(
      node, &Node::GetColor, [](const Node& tinted, Color value) { tinted.SetColor(value); }, color, seconds);
}

Tween Tween::Sequence(Owner target) { return Start(std::move(target), 0, nullptr); }

Tween Tween::Append(const Tween& tween) const {
  // The old duration is noted before Insert extends it. Append 0.3 s, append 0.5 s, then join 1 s:
  // they start at 0, 0.3 and 0.3, and the duration becomes 1.3.
  return With([&](TweenState& sequence) { Insert(sequence.lastStepAt = sequence.duration, tween); });
}

Tween Tween::Join(const Tween& tween) const {
  return With([&](const TweenState& sequence) { Insert(sequence.lastStepAt, tween); });
}

Tween Tween::Insert(float atSeconds, const Tween& tween) const {
  return With([&](TweenState& sequence) {
    const std::shared_ptr<TweenState> step = tween.state_.lock();
    if (!step) return;
    step->inSequence = true;
    // The length is read only here, so a step needs its delay and loops set before it is inserted.
    sequence.duration = std::max(sequence.duration, atSeconds + step->Length());
    // Steps at the same time keep the order in which they were inserted.
    sequence.steps.insert(std::ranges::upper_bound(sequence.steps, atSeconds, {}, &TweenState::Step::at),
                          {atSeconds, step});
  });
}

Tween Tween::AppendInterval(float seconds) const {
  return With([&](TweenState& sequence) { Append(Start(sequence.target, seconds, nullptr)); });
}

Tween Tween::AppendCallback(std::function<void()> callback) const {
  return With(
      [&](TweenState& sequence) { Append(Start(sequence.target, 0, nullptr).OnComplete(std::move(callback))); });
}

Tween Tween::SetEase(Ease ease) const {
  return With([=](TweenState& state) { state.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
  return With([=](TweenState& state) { state.delay = seconds; });
}

Tween Tween::SetLoops(int count, Loop loop) const {
  return With([=](TweenState& state) {
    state.loops = count;
    state.loop = loop;
  });
}

Tween Tween::OnStart(std::function<void()> callback) const {
  return With([&](TweenState& state) { state.onStart = std::move(callback); });
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
  return With([&](TweenState& state) { state.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  return With([&](TweenState& state) { state.onComplete = std::move(callback); });
}

bool Tween::IsActive() const {
  const std::shared_ptr<TweenState> state = state_.lock();
  return state && state->IsActive();
}

void Tween::Kill() const {
  With([](TweenState& state) { state.ended = true; });
}

void Tween::Complete() const {
  With([](TweenState& state) {
    // An endless tween has no end to jump to, so the round it is in becomes its last.
    if (state.loops == kForever) state.loops = state.round + 1;
    state.Seek(state.Length());
  });
}

void Tween::KillAll(const Owner& target) {
  for (const std::shared_ptr<TweenState>& state : running) {
    // Only marked here; AdvanceAll takes it off the list, so a callback may call this while tweens
    // advance.
    if (state->target == target) state->ended = true;
  }
}

void Tween::SetTweensCapacity(int tweens, int sequences) {
  running.reserve(static_cast<std::size_t>(std::max(0, tweens)) + static_cast<std::size_t>(std::max(0, sequences)));
}

void Tween::AdvanceAll(float seconds) {
  // A copy, because callbacks can start tweens and so change the list.
  for (const std::shared_ptr<TweenState>& state : std::vector(running)) {
    if (state->inSequence || state->bornInFrame == Time::Frame()) continue;
    state->elapsed += seconds;
    if (!Guarded([&] { state->Seek(state->elapsed); })) state->ended = true;
  }
  // Destroying a callback can start another tween, so the ended ones leave the list first.
  for (std::shared_ptr<TweenState>& state : std::exchange(running, {})) {
    if (!state->inSequence && state->IsActive()) running.push_back(std::move(state));
  }
}

// An ended tween still counts until the next AdvanceAll drops it.
bool Tween::AnyRunning() { return !running.empty(); }

}  // namespace zg
