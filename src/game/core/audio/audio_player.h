#pragma once

#include "engine/scene/component.h"
#include "game/core/audio/audio_name.h"

namespace zg {

/// Gives the button that it stands in a sound of its own: `AudioPlayer { soundName: "bubble_click" }`. Make that
/// button `silent`, or it clicks as well.
class AudioPlayer : public Component {
  Q_OBJECT
  ZG_SETTING(zg::audio::AudioName, soundName, AudioName::btn_click)

 protected:
  void OnCreate() override;
};

}  // namespace zg
