/*
 * Runs a particle effect on pooled Picture items, driven by the lifecycle's frame signal. A tick
 * first spawns what the rate owes while a run lasts, then ages, moves and fades the live
 * particles. When a particle ends, its picture goes at opacity 0 to the spare list, from which the
 * next spawn takes it. Hiding the emitter ends the run and clears it; showing it again starts a
 * new run if `autoplay` is set.
 */
#include "engine/quick/emitter.h"

#include <QtMath>

#include "engine/quick/canvas.h"
#include "engine/quick/lifecycle.h"
#include "engine/quick/picture.h"
#include "engine/scene/register.h"

namespace zg {

ZG_REGISTER(Emitter)

Emitter::Emitter() {
  Lifecycle::Ticked().Connect(this, [this](float seconds) { Tick(seconds); });
  connect(this, &QQuickItem::visibleChanged, this, [this] {
    if (isVisible()) return;
    shown_ = playing_ = false;
    clear();
  });
}

void Emitter::play() {
  shown_ = playing_ = true;
  playedFor_ = owed_ = 0;
  // Emitters in different places differ, and a run repeats.
  const QPoint place = mapToItem(Canvas::Get().Item(), {}).toPoint();
  chance_.seed(chance_() + static_cast<unsigned>(place.x() * 7919 + place.y()));
  for (int i = 0; i < burst_; ++i) Spawn();
  constexpr int kWarmUpSteps = 40;
  // The 40 steps add up to one life: with a life of 0.7 each advances 0.0175 seconds. They count
  // towards `duration_` too.
  for (int i = 0; prewarm_ && i < kWarmUpSteps; ++i) Simulate(life_ / kWarmUpSteps);
  // Zero seconds age nothing, but they give the burst its position, scale and opacity now, which
  // Spawn does not set on the picture.
  Simulate(0);
}

void Emitter::clear() {
  for (const Particle& particle : std::exchange(particles_, {})) {
    particle.picture->setOpacity(0);
    spare_.push_back(particle.picture);
  }
}

void Emitter::Tick(qreal seconds) {
  if (!isVisible()) return;
  // `play` sets `shown_` as well, so a run that code starts before the first visible tick is not
  // started again here.
  if (!std::exchange(shown_, true) && autoplay_) play();
  Simulate(seconds);
}

void Emitter::Simulate(qreal seconds) {
  playedFor_ += seconds;
  if (playing_ && (duration_ <= 0 || playedFor_ <= duration_)) {
    // The fraction carries over: at a rate of 20 and ticks of 0.016 s, 0.32 is added each time, so
    // the fourth tick spawns one and leaves 0.28.
    for (owed_ += rate_ * seconds; owed_ >= 1; owed_ -= 1) Spawn();
  }
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity = particle.velocity * std::exp(-drag_ * seconds) + QPointF(0, gravity_ * seconds);
    particle.position += particle.velocity * seconds;

    const qreal share = std::min(particle.age / particle.life, 1.0);
    // With `trail_`, positions are in the canvas's coordinates, so they are mapped back at each
    // step to cancel the emitter's own movement.
    const QPointF middle = trail_ ? mapFromItem(Canvas::Get().Item(), particle.position) : particle.position;
    Picture& picture = *particle.picture;
    picture.setPosition(middle - picture.boundingRect().center());
    picture.setScale(particle.scale * std::lerp(1.0, endScale_, share));
    picture.setRotation(particle.spin * particle.age);
    // The fade-out takes the last third of the life: opacity is 0.6 at a share of 0.8 and 0 at 1,
    // so a picture is already invisible when it becomes spare.
    picture.setOpacity(std::min(share < fadeIn_ ? share / fadeIn_ : 1, (1 - share) * 3));
    if (particle.age >= particle.life) spare_.push_back(&picture);
  }
  // This condition must match the one that fills `spare_` above, or a picture could be live and
  // spare at once, or in neither list.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void Emitter::Spawn() {
  if (sources_.isEmpty()) return;
  if (spare_.empty()) {
    spare_.push_back(new Picture);
    spare_.back()->setParent(this);
    spare_.back()->setParentItem(this);
  }
  Picture* picture = spare_.back();
  spare_.pop_back();
  picture->SetSource(sources_[chance_() % sources_.size()]);
  picture->setProperty("color", colors_.isEmpty() ? color_ : colors_[chance_() % colors_.size()].value<QColor>());
  picture->setSize({particleSize_, particleSize_});

  // Variation only takes away: 0.4 gives between 60% and 100% of the set value.
  const auto varied = [this](qreal value) { return value * Between(1 - variation_, 1); };
  const QPointF start(Between(0, width()), Between(0, height()));
  // `spread_` is the full angle: 60 around a direction of 90 gives 60 to 120 degrees.
  const qreal angle = qDegreesToRadians(direction_ + Between(-spread_, spread_) / 2);
  particles_.push_back({.picture = picture,
                        .position = trail_ ? mapToItem(Canvas::Get().Item(), start) : start,
                        .velocity = QPointF(std::cos(angle), -std::sin(angle)) * varied(speed_),
                        .life = std::max(varied(life_), 0.01),
                        .scale = varied(1),
                        .spin = Between(-spin_, spin_)});
}

qreal Emitter::Between(qreal low, qreal high) {
  return std::lerp(low, high, static_cast<qreal>(chance_()) / std::minstd_rand::max());
}

}  // namespace zg
