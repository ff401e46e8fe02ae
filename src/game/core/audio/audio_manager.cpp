/*
 * Plays sounds and music by enumerator name, subject to two stored switches. Both kinds of
 * playback find their clip through one cache, `LoadAudioClip`. Sounds take turns on a ring of
 * sources, while music has a single looping one. `Init` must come first, because both switches are
 * off until it has read them.
 */
#include "game/core/audio/audio_manager.h"

#include <QMetaEnum>

#include "engine/scene/register.h"
#include "engine/widgets/widgets.h"
#include "game/core/log.h"
#include "game/data/data_manager.h"

namespace zg {
namespace {

constexpr auto kAudioPath = "Audio/";
constexpr auto kMusicSwitchKey = "MusicSwitchKey";
constexpr auto kSoundSwitchKey = "SoundSwitchKey";

template <class Name>
QString ClipName(Name name) {
  return QMetaEnum::fromType<Name>().valueToKey(static_cast<int>(name));
}

}  // namespace

ZG_REGISTER(AudioManager)

void AudioManager::Init() {
  // A switch that was never stored counts as on. Both are read before `PlayMusic`, which would
  // otherwise return at once.
  musicSwitch_ = DataManager::Instance().GetInt(kMusicSwitchKey, 1) == 1;
  soundSwitch_ = DataManager::Instance().GetInt(kSoundSwitchKey, 1) == 1;
  Button::AnyClick().Connect(this, [this] { PlaySound(AudioName::btn_click); });
  PlayMusic(MusicName::main_bgm);
}

void AudioManager::PlaySound(AudioName name) {
  if (!soundSwitch_) return;
  const auto& clip = LoadAudioClip(ClipName(name));
  if (!clip) {
    Log::Error("The sound file named " + ClipName(name) + " was not found!");
    return;
  }
  // The ring wraps from source 8 to 0, so a new sound replaces the one that was started longest
  // ago.
  lastSoundSource_ = (lastSoundSource_ + 1) % kSoundSources;
  soundSources_[lastSoundSource_].Play(*clip);
}

void AudioManager::StopAudio() {
  for (AudioSource& source : soundSources_) source.Stop();
}

void AudioManager::PlayMusic(MusicName name) {
  if (!musicSwitch_) return;
  const auto& clip = LoadAudioClip(ClipName(name));
  if (!clip) {
    Log::Error("The music file named " + ClipName(name) + " not found!");
    return;
  }
  currentMusicClip_ = name;
  if (!musicAudioSource_.Holds(*clip)) musicAudioSource_.Play(*clip);
}

void AudioManager::SetMusicSwitch(bool on) {
  // Set before `BackToMusic`, since `PlayMusic` does nothing while the switch is off.
  musicSwitch_ = on;
  if (on) {
    BackToMusic();
  } else {
    StopMusic();
  }
  DataManager::Instance().SetInt(kMusicSwitchKey, on ? 1 : 0);
}

void AudioManager::SetSoundSwitch(bool on) {
  soundSwitch_ = on;
  if (!on) StopAudio();
  DataManager::Instance().SetInt(kSoundSwitchKey, on ? 1 : 0);
}

const std::optional<AudioClip>& AudioManager::LoadAudioClip(const QString& name) {
  // A missing clip is cached as an empty entry, so the search and its log message happen once per
  // name. Entries of a `std::map` stay in place, so the returned reference outlives later
  // insertions.
  const auto [entry, isNew] = clips_.try_emplace(name);
  if (isNew) {
    entry->second = FindAudioClip(kAudioPath + name);
    if (!entry->second) Log::Error(kAudioPath + name + " Not Found!");
  }
  return entry->second;
}

}  // namespace zg
