// The desktop's sound device. It is a module of its own, loaded with the first sound, because the sound libraries
// that it brings take a part of the start that the first frame would otherwise wait for.
#include <QAudioDevice>
#include <QGuiApplication>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <map>

#include "engine/audio/audio_output.h"

namespace zg {
namespace {

constexpr auto kInUse = "inUse";

class DeviceVoice final : public Voice {
 public:
  explicit DeviceVoice(QSoundEffect& effect) : effect_(&effect) {
    effect.setProperty(kInUse, true);
    effect.play();  // Waits for the file, if that is still loading.
  }
  ~DeviceVoice() override {
    if (!effect_) return;
    effect_->stop();
    effect_->setProperty(kInUse, false);
  }

 private:
  QPointer<QSoundEffect> effect_;
};

/// A QSoundEffect loads anew whenever its source changes, so each clip keeps the effects that have played it.
class DeviceOutput final : public AudioOutput {
 public:
  std::unique_ptr<Voice> Start(const AudioClip& clip, float volume, bool loop) override {
    if (!HasDevice()) return nullptr;
    QSoundEffect& effect = IdleEffect(clip.file);
    effect.setVolume(volume);
    effect.setMuted(muted_);
    effect.setLoopCount(loop ? QSoundEffect::Infinite : 1);
    return std::make_unique<DeviceVoice>(effect);
  }

  void Mute(bool muted) override {
    muted_ = muted;
    for (const auto& [file, effect] : effects_) {
      if (effect) effect->setMuted(muted);
    }
  }

 private:
  static bool HasDevice() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
    return QGuiApplication::platformName() != "offscreen" && !QMediaDevices::defaultAudioOutput().isNull();
  }

  QSoundEffect& IdleEffect(const QString& file) {
    for (auto [entry, end] = effects_.equal_range(file); entry != end; ++entry) {
      if (entry->second && !entry->second->property(kInUse).toBool()) return *entry->second;
    }
    // The application owns it, because an effect must not outlive Qt.
    QSoundEffect& effect = *effects_.emplace(file, new QSoundEffect(QCoreApplication::instance()))->second;
    effect.setSource(QUrl::fromLocalFile(file));
    return effect;
  }

  std::multimap<QString, QPointer<QSoundEffect>> effects_;
  bool muted_ = false;
};

}  // namespace
}  // namespace zg

extern "C" [[gnu::visibility("default")]] zg::AudioOutput* ZgMakeSoundDevice() { return new zg::DeviceOutput; }
