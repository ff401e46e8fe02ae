#include "engine/quick/clip_player.h"

#include <QQmlEngine>

#include "engine/base/clock.h"
#include "engine/scene/register.h"

namespace zg {

ZG_REGISTER_AS(ClipPlayer, "Animator")

const QList<Clip*>& ClipPlayer::Clips() {
  MakeClips();
  return clips_;
}

void ClipPlayer::MakeClips() {
  if (!std::exchange(made_, true)) qmlExecuteDeferred(this);
}

Clip* ClipPlayer::Find(const QString& name) {
  const auto clip = std::ranges::find(Clips(), name, &Clip::name);
  return name.isEmpty() || clip == clips_.end() ? nullptr : *clip;
}

void ClipPlayer::setBool(const QString& name, bool value) {
  if (GetBool(name) == value) return;
  MakeClips();
  const QVariantMap before = bools_;
  bools_[name] = value;
  Q_EMIT boolsChanged();
  for (Clip* clip : clips_) {
    if (clip->Holds(before) && !clip->Holds(bools_) && clip->loop) {
      clip->playing = false;
      for (Track* track : clip->tracks) track->Apply(0);
    }
  }
  for (Clip* clip : clips_) {
    if (!clip->Holds(before) && clip->Holds(bools_)) Begin(*clip, 0);
  }
}

void ClipPlayer::setTrigger(const QString& name) {
  for (Clip* clip : Clips()) {
    if (clip->trigger == name) Begin(*clip, 0);
  }
}

void ClipPlayer::play(const QString& name, float normalizedTime, float speed) {
  if (Clip* clip = Find(name)) Begin(*clip, normalizedTime, speed);
}

void ClipPlayer::Reset() {
  for (Clip* clip : clips_) {
    clip->playing = false;
    for (Track* track : clip->tracks) track->Restore();
  }
  if (!std::exchange(bools_, {}).isEmpty()) Q_EMIT boolsChanged();
}

void ClipPlayer::OnEnable() {
  if (onDemand_ && !made_) return;
  for (Clip* clip : Clips()) {
    if (clip->autoplay) Begin(*clip, 0);
  }
}

void ClipPlayer::Update() {
  QList<Clip*> playing = clips_;  // A clip that another starts has its first step in the next frame.
  playing.removeIf([](const Clip* clip) { return !clip->playing; });
  for (Clip* clip : playing) {
    if (!clip->playing) continue;
    clip->time += Time::Delta() * clip->speed;
    Show(*clip);
  }
}

void ClipPlayer::Begin(Clip& clip, float normalizedTime, float speed) {
  if (!std::exchange(bound_, true)) {
    for (const Clip* each : clips_) {
      for (Track* track : each->tracks) track->Bind(parent());
    }
  }
  for (const Clip* other : clips_) {
    for (Track* theirs : other->tracks) {
      for (const Track* ours : clip.tracks) theirs->YieldTo(*ours);
    }
  }
  for (Track* track : clip.tracks) track->Begin();
  clip.playing = true;
  clip.speed = speed;
  clip.time = normalizedTime * clip.length;
  Q_EMIT clip.started();
  Show(clip);
}

void ClipPlayer::Show(Clip& clip) {
  constexpr float kTolerance = 1e-4f;
  const bool loops = clip.loop && clip.length > 0;
  if (loops) clip.time = std::fmod(clip.time, clip.length);
  const bool ends = !loops && clip.time >= clip.length - kTolerance;
  for (Track* track : clip.tracks) track->Apply(ends ? 1 : clip.time / clip.length);
  if (!ends) return;
  clip.playing = false;
  if (clip.when.isEmpty() || clip.Holds(bools_)) play(clip.next);
  Q_EMIT clip.finished();
}

}  // namespace zg
