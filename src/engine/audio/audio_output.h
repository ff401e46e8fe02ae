#pragma once

#include <QString>
#include <memory>

namespace zg {

/// A packaged sound file.
struct AudioClip {
  QString name;  ///< The file's name without folder and extension.
  QString file;

  bool operator==(const AudioClip&) const = default;
};

/// One clip while it sounds. Destroying it cuts the sound off.
class Voice {
 public:
  virtual ~Voice() = default;
};

/// Where sounds go: the desktop's sound device, or an AudioRecorder.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  /// May give null when nothing can be heard.
  virtual std::unique_ptr<Voice> Start(const AudioClip& clip, float volume, bool loop) = 0;
  virtual void Mute(bool /*muted*/) {}

  static AudioOutput& Current();

  /// The device is silent while the game is paused.
  static void SetMuted(bool muted);

 protected:
  /// Null gives the device back.
  static void Replace(AudioOutput* output);
};

}  // namespace zg
