#pragma once

#include <QObject>
#include <cstdint>

#include "engine/base/lifetime.h"

namespace zg {

/// The one beat on which the things that move all the time take their steps: a theme's decorations, the coins'
/// sparkle, a butterfly's flight. They move only `kRate` times a second of game time, all in the same frame, so that
/// a still page draws only on the beat and the frame loop sleeps between beats.
///
///     Item {
///         Beat { id: beat }
///         x: 100 * Math.cos(beat.time)  // moves on the beat
///     }
///
/// A beat in a template strikes only while its item is shown; it keeps the time all the same.
class Beat : public QObject {
  Q_OBJECT
  Q_PROPERTY(double time READ time NOTIFY struck)  ///< Seconds of game time since it was made, in whole beats.

 public:
  static constexpr int kRate = 24;

  explicit Beat(QObject* parent = nullptr);
  ~Beat() override;

  [[nodiscard]] double time() const;

  /// For code that moves on the beat: called with the game seconds since the beat before.
  static Signal<float>& Struck();

  /// For the frame: moves the beat on by seconds of game time, and strikes once if a beat has come; says whether.
  static bool Advance(double seconds);
  /// Game seconds until the next beat comes.
  [[nodiscard]] static double SecondsToNext();
  /// The beats since the start.
  [[nodiscard]] static std::int64_t Count();

 Q_SIGNALS:
  void struck();

 private:
  std::int64_t born_;
};

}  // namespace zg
