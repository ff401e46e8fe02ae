/*
 * Plays the showing of a season crown as one coroutine: the slot is filled but hidden, a clone
 * grows and pauses, then flies off while it shrinks. The slot appears only in the landing
 * callback, which outlives the task's own steps.
 */
#include "game/tournament/season/crown_flight.h"

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "game/core/audio/audio_manager.h"
#include "game/tournament/tournament_season_manager.h"
#include "game/ui/effects/ui_fly_object.h"

namespace zg {
namespace {

constexpr auto kBurst = "effect_wangguan_baodian";

}  // namespace

Task PlayCrownFlight(CrownFlight flight) {
  TournamentSeasonManager& seasons = TournamentSeasonManager::Instance();
  const int season = seasons.CurSeasonId();
  const int crownLevel = seasons.GetCurSeasonCrownLevel();
  flight.slot.SetSprite(seasons.GetSmallCrownIcon(season, crownLevel));
  flight.slot.SetActive(false);

  const Node copy = flight.prototype.Clone();
  copy.SetActive(true);
  auto* crown = copy.GetInChildren<UIFlyObject>();
  // The crown is in the copy from the start, so that the player sees it grow.
  if (crown) crown->SetSprite(seasons.GetCrownSprite(season, crownLevel));
  co_await Tween::Scale(copy, Vec2{flight.enlargeScale, flight.enlargeScale}, flight.enlargeTime);
  co_await Wait(flight.showTimeAfterEnlarge);

  if (crown) {
    // Slot and burst root are captured by value, because the task and its `flight` may be gone
    // when the crown lands.
    crown->DoFly(flight.slot, [slot = flight.slot, root = flight.burstRoot] {
      const Node burst = root.Find(kBurst);
      burst.SetActive(true);
      Animator(burst).SetTrigger("On");
      slot.SetActive(true);
    });
  }
  // Not awaited, so the sound does not wait for the shrinking to end.
  Tween::Scale(copy, Vec2{flight.shrinkScale, flight.shrinkScale}, flight.shrinkTime);
  AudioManager::Instance().PlaySound(AudioName::coronate);
}

}  // namespace zg
