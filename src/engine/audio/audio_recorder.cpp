/*
 * Records started clips by name. Each voice owns its name and the recorder only watches it, so
 * destroying the voice is what takes the clip out of Sounding.
 */
#include "engine/audio/audio_recorder.h"

namespace zg {
namespace {

struct SilentVoice final : Voice {
  std::shared_ptr<QString> name;
};

}  // namespace

QStringList AudioRecorder::Sounding() const {
  QStringList names;
  for (const auto& voice : voices_) {
    if (const auto name = voice.lock()) names += *name;
  }
  return names;
}

std::unique_ptr<Voice> AudioRecorder::Start(const AudioClip& clip, float /*volume*/, bool /*loop*/) {
  auto voice = std::make_unique<SilentVoice>();
  voice->name = std::make_shared<QString>(clip.name);
  // Drops cut-off voices, so the list does not grow with every clip.
  std::erase_if(voices_, [](const auto& earlier) { return earlier.expired(); });
  voices_.push_back(voice->name);
  played_ += clip.name;
  return voice;
}

}  // namespace zg
