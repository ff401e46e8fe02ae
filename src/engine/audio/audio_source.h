#pragma once

#include <memory>
#include <optional>

#include "engine/audio/audio_output.h"

namespace zg {

/// Finds a packaged clip by its path without extension ("Audio/tick"). It is read when it is first played. A missing
/// clip is logged as a defect.
std::optional<AudioClip> FindAudioClip(const QString& path);

/// Plays one clip at a time, until it is stopped or destroyed.
class AudioSource {
 public:
  AudioSource() = default;
  AudioSource(float volume, bool loop) : volume_(volume), loop_(loop) {}

  /// From the start, cutting off the clip before.
  void Play(const AudioClip& clip);
  void Stop();

  /// Whether `clip` was the last one played and has not been stopped.
  [[nodiscard]] bool Holds(const AudioClip& clip) const { return clip_ == clip; }

 private:
  float volume_ = 1;
  bool loop_ = false;
  std::optional<AudioClip> clip_;
  std::unique_ptr<Voice> voice_;
};

}  // namespace zg
