/*
 * Connects a click on its own node to `AudioManager::PlaySound`, reading `soundName` anew at each
 * click.
 */
#include "game/core/audio/audio_player.h"

#include "engine/scene/register.h"
#include "engine/widgets/widgets.h"
#include "game/core/audio/audio_manager.h"

namespace zg {

ZG_REGISTER(AudioPlayer)

void AudioPlayer::OnCreate() {
  Button(node()).OnClick(this, [this] { AudioManager::Instance().PlaySound(soundName); });
}

}  // namespace zg
