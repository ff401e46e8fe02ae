/*
 * Finds packaged clips and plays one at a time per source, which owns the voice.
 */
#include "engine/audio/audio_source.h"

#include <QFile>

#include "engine/base/engine_log.h"
#include "engine/base/environment.h"

namespace zg {

std::optional<AudioClip> FindAudioClip(const QString& path) {
  const QString file = Environment::ShareDir() + '/' + path + ".wav";
  // For path "ui/click" the name is "click".
  if (QFile::exists(file)) return AudioClip{.name = path.section('/', -1), .file = file};
  EngineLog::Defect("Missing clip: " + path);
  return std::nullopt;
}

void AudioSource::Play(const AudioClip& clip) {
  // The old sound is cut off before the new one starts.
  Stop();
  clip_ = clip;
  voice_ = AudioOutput::Current().Start(clip, volume_, loop_);
}

void AudioSource::Stop() {
  voice_.reset();
  clip_.reset();
}

}  // namespace zg
