/*
 * Plays music and sounds through the one shared audio manager while a GameDriver runs the game
 * around it. The assertions read two lists of clip names: Played for what has been started since
 * the last Clear, Sounding for what still runs. Music shows up in both lists, so a test about
 * sounds stops the music first or filters by name.
 */
#include "game/core/audio/audio_manager.h"

#include <gmock/gmock.h>

#include "support/game_driver.h"

namespace zg::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

AudioManager& Audio() { return AudioManager::Instance(); }

TEST(AudioManager, MusicGoesOnUnbrokenAndComesBackWithItsSwitch) {
  GameDriver game;
  EXPECT_THAT(game.Sounds().Played(), testing::Contains("main_bgm"));
  Audio().StopAudio();
  Audio().PlayMusic(MusicName::main_bgm);
  game.Sounds().Clear();

  // The second request for the running track starts nothing, so one entry is recorded for two
  // calls.
  Audio().PlayMusic(MusicName::game_bgm);
  Audio().PlayMusic(MusicName::game_bgm);
  EXPECT_THAT(game.Sounds().Played(), ElementsAre("game_bgm"));

  Audio().SetMusicSwitch(false);
  // A track asked for while the switch is off does not replace the old one: game_bgm comes back.
  Audio().PlayMusic(MusicName::main_bgm);
  EXPECT_THAT(game.Sounds().Sounding(), IsEmpty());
  Audio().SetMusicSwitch(true);
  EXPECT_THAT(game.Sounds().Sounding(), ElementsAre("game_bgm"));
}

TEST(AudioManager, TheTenthSoundCutsTheFirstOff) {
  GameDriver game;
  Audio().StopMusic();
  Audio().PlaySound(AudioName::ding);
  // One ding and eight ticks make nine running sounds; the next tick pushes out the ding, the
  // oldest.
  for (int i = 0; i < 8; ++i) Audio().PlaySound(AudioName::tick);
  EXPECT_EQ(game.Sounds().Sounding().front(), "ding");
  Audio().PlaySound(AudioName::tick);
  EXPECT_EQ(game.Sounds().Sounding(), QStringList(9, "tick"));
}

TEST(AudioManager, SwitchedOffStaysOff) {
  GameDriver game;
  Audio().PlaySound(AudioName::reward);
  Audio().SetSoundSwitch(false);
  Audio().SetMusicSwitch(false);
  EXPECT_THAT(game.Sounds().Sounding(), IsEmpty());

  game.Sounds().Clear();
  game.Restart();
  // The setting outlives the restart, so this starts no clip.
  Audio().PlaySound(AudioName::reward);
  EXPECT_THAT(game.Sounds().Played(), IsEmpty());
}

TEST(AudioManager, AReloadLeavesOneTrackPlaying) {
  GameDriver game;
  game.Pause(600);
  EXPECT_EQ(game.Sounds().Sounding().filter("_bgm").size(), 1);
}

TEST(AudioManager, AMissingClipIsADefectOnceAndAnErrorEveryTime) {
  GameDriver game;
  Audio().PlaySound(AudioName::Max);
  Audio().PlaySound(AudioName::Max);
  EXPECT_EQ(game.TakeFaults().size(), 1);
  EXPECT_EQ(game.Errors().count("Audio/Max Not Found!"), 1);
  EXPECT_EQ(game.Errors().count("The sound file named Max was not found!"), 2);
}

}  // namespace
}  // namespace zg::test
