#pragma once

#include <QStringList>
#include <vector>

#include "engine/audio/audio_output.h"

namespace zg {

/// While it lives, it takes the place of the sound device and notes the names of the clips. For the drivers; one at a
/// time.
class AudioRecorder final : public AudioOutput {
 public:
  AudioRecorder() { Replace(this); }
  AudioRecorder(const AudioRecorder&) = delete;
  AudioRecorder& operator=(const AudioRecorder&) = delete;
  ~AudioRecorder() override { Replace(nullptr); }

  /// Every clip started since the last `Clear`, in order.
  [[nodiscard]] const QStringList& Played() const { return played_; }
  void Clear() { played_.clear(); }

  /// The clips that nobody has cut off, oldest first. Here a clip never ends by itself.
  [[nodiscard]] QStringList Sounding() const;

  std::unique_ptr<Voice> Start(const AudioClip& clip, float volume, bool loop) override;

 private:
  QStringList played_;
  std::vector<std::weak_ptr<QString>> voices_;
};

}  // namespace zg
