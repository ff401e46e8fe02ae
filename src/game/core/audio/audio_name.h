#pragma once

#include <QObject>

// A namespace of its own, so that templates can name a sound and a member's name is its clip's file name.
namespace zg::audio {
Q_NAMESPACE

// NOLINTBEGIN(readability-identifier-naming)
enum class AudioName {
  btn_click,
  eliminate,
  reward,
  word_hover_0,
  word_hover_1,
  word_hover_2,
  word_hover_3,
  word_hover_4,
  word_hover_5,
  word_hover_6,
  word_hover_7,
  word_hover_8,
  level_begin,
  error_word,
  correct_word,
  open_ui1,
  open_ui2,
  reward_box_shake,
  get_prop,
  game_succeed,
  shuffle,
  hint,
  repeated_extra_word,
  progress_appear,
  progress_increase,
  progress_full,
  word_down,
  gold_fly,
  Max,  ///< No sound, and not the end of the list.
  hint_thunder,
  sfx_dailyreward_gift,
  mission_removed,
  ding,
  tick,
  coronate,
  power_up,
  victory_point,
  gift_box_open,
  mission_progress,
  bubble_click,
  percentage_up,
  wheel_spin,
  wheel_spin_finish,
};
Q_ENUM_NS(AudioName)

enum class MusicName { main_bgm, game_bgm, Max };
Q_ENUM_NS(MusicName)
// NOLINTEND(readability-identifier-naming)

}  // namespace zg::audio

namespace zg {
using audio::AudioName;
using audio::MusicName;
}  // namespace zg
