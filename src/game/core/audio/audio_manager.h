#pragma once

#include <array>
#include <map>
#include <optional>

#include "engine/audio/audio_source.h"
#include "game/core/audio/audio_name.h"
#include "game/core/scene_singleton.h"

namespace zg {

/// Plays the sound effects and the music, and keeps the player's two switches. Silent before `Init`.
class AudioManager : public SceneSingleton<AudioManager> {
  Q_OBJECT

 public:
  /// Reads the switches and starts the home track. From now on every button that is not `silent` clicks.
  void Init();

  /// Up to nine sounds overlap; the tenth cuts the first off.
  void PlaySound(AudioName name);
  void StopAudio();

  /// A track that is playing goes on.
  void PlayMusic(MusicName name);
  void StopMusic() { musicAudioSource_.Stop(); }
  void BackToMusic() { PlayMusic(currentMusicClip_); }

  [[nodiscard]] bool MusicSwitch() const { return musicSwitch_; }
  void SetMusicSwitch(bool on);
  [[nodiscard]] bool SoundSwitch() const { return soundSwitch_; }
  void SetSoundSwitch(bool on);

 private:
  static constexpr std::size_t kSoundSources = 9;
  static constexpr float kMusicVolume = 0.5F;

  const std::optional<AudioClip>& LoadAudioClip(const QString& name);

  std::map<QString, std::optional<AudioClip>> clips_;
  bool musicSwitch_ = false;
  bool soundSwitch_ = false;
  std::array<AudioSource, kSoundSources> soundSources_;
  std::size_t lastSoundSource_ = 0;
  AudioSource musicAudioSource_{kMusicVolume, /*loop=*/true};
  MusicName currentMusicClip_ = MusicName::main_bgm;
};

}  // namespace zg
