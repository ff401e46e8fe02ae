#pragma once

#include <QColor>
#include <QQuickItem>
#include <random>
#include <vector>

#include "engine/base/lifetime.h"

namespace zg {

class Picture;

/// Throws small pictures from random points of its rectangle: `burst` at once, then `rate` a second.
class Emitter : public QQuickItem, public Mortal {
  Q_OBJECT
  Q_PROPERTY(QStringList sources MEMBER sources_)
  Q_PROPERTY(QVariantList colors MEMBER colors_)  ///< Tints to choose from, in place of `color`.
  Q_PROPERTY(QColor color MEMBER color_)
  Q_PROPERTY(bool autoplay MEMBER autoplay_)
  Q_PROPERTY(bool prewarm MEMBER prewarm_)  ///< Starts as if it had run for a while.
  Q_PROPERTY(bool trail MEMBER trail_)      ///< Particles stay behind when the emitter moves.
  Q_PROPERTY(int burst MEMBER burst_)
  Q_PROPERTY(qreal rate MEMBER rate_)
  Q_PROPERTY(qreal duration MEMBER duration_)  ///< Of the `rate`, in seconds; 0 is for ever.
  Q_PROPERTY(qreal life MEMBER life_)
  Q_PROPERTY(qreal fadeIn MEMBER fadeIn_)  ///< A share of the life.
  Q_PROPERTY(qreal particleSize MEMBER particleSize_)
  Q_PROPERTY(qreal endScale MEMBER endScale_)
  Q_PROPERTY(qreal speed MEMBER speed_)
  Q_PROPERTY(qreal direction MEMBER direction_)  ///< Degrees counter-clockwise; 90 is up.
  Q_PROPERTY(qreal spread MEMBER spread_)
  Q_PROPERTY(qreal gravity MEMBER gravity_)
  Q_PROPERTY(qreal drag MEMBER drag_)
  Q_PROPERTY(qreal spin MEMBER spin_)
  Q_PROPERTY(qreal variation MEMBER variation_)  ///< Of life, size and speed, as a share.

 public:
  Emitter();

  Q_INVOKABLE void play();
  Q_INVOKABLE void stop() { playing_ = false; }
  Q_INVOKABLE void clear();

 private:
  struct Particle {
    Picture* picture;
    QPointF position;
    QPointF velocity;
    qreal life;
    qreal scale;
    qreal spin;
    qreal age = 0;
  };

  void Tick(qreal seconds);
  void Simulate(qreal seconds);
  void Spawn();
  qreal Between(qreal low, qreal high);

  QStringList sources_ = {"kit/art/sparkle"};
  QVariantList colors_;
  QColor color_ = Qt::white;
  bool autoplay_ = true;
  bool prewarm_ = false;
  bool trail_ = false;
  int burst_ = 0;
  qreal rate_ = 0;
  qreal duration_ = 0;
  qreal life_ = 0.7;
  qreal fadeIn_ = 0;
  qreal particleSize_ = 36;
  qreal endScale_ = 0.3;
  qreal speed_ = 300;
  qreal direction_ = 90;
  qreal spread_ = 360;
  qreal gravity_ = 0;
  qreal drag_ = 0;
  qreal spin_ = 0;
  qreal variation_ = 0.4;

  std::minstd_rand chance_;  // Its own, so that a change of looks leaves the game's draws alone.
  std::vector<Particle> particles_;
  std::vector<Picture*> spare_;
  bool shown_ = false;
  bool playing_ = false;
  qreal playedFor_ = 0;
  qreal owed_ = 0;
};

}  // namespace zg
