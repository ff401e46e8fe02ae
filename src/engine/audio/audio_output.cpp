/*
 * Picks where sounds go: a replacement if one is set, else the device, which is loaded from its
 * module on first use and kept.
 */
#include "engine/audio/audio_output.h"

#include <QLibrary>

#include "engine/base/engine_log.h"
#include "engine/base/environment.h"

namespace zg {
namespace {

/// Where nothing can be heard.
class Silence final : public AudioOutput {
 public:
  std::unique_ptr<Voice> Start(const AudioClip&, float, bool) override { return nullptr; }
};

bool muted = false;
AudioOutput* replacement = nullptr;

/// The sound device, from its module; silence when the module cannot be loaded.
AudioOutput& Device() {
  static AudioOutput* const device = [] {
    QLibrary module(Environment::ModuleDir() + "/libzg_sound_device.so");
    using Make = AudioOutput* (*)();
    // The cast is unchecked: the module's function must have exactly this signature. A null result
    // covers both a missing module and a missing symbol.
    if (const auto make = reinterpret_cast<Make>(module.resolve("ZgMakeSoundDevice"))) return make();
    EngineLog::Write(LogLevel::Error, "There is no sound: " + module.errorString());
    return static_cast<AudioOutput*>(new Silence);
  }();
  return *device;
}

}  // namespace

AudioOutput& AudioOutput::Current() {
  if (replacement) return *replacement;
  AudioOutput& device = Device();
  // Passes on a mute that was set while a replacement stood in, when SetMuted leaves the device
  // alone.
  device.Mute(muted);
  return device;
}

void AudioOutput::SetMuted(bool mute) {
  muted = mute;
  if (!replacement) Device().Mute(mute);
}

void AudioOutput::Replace(AudioOutput* output) { replacement = output; }

}  // namespace zg
