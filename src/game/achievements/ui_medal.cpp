/*
 * Creates a medal from the template that its item row names, and derives the background picture
 * and effect colour from the level its count reaches.
 */
#include "game/achievements/ui_medal.h"

#include "engine/scene/register.h"
#include "game/achievements/achiviment_manager.h"
#include "game/core/resources/resources_manager.h"
#include "game/data/data_manager.h"

namespace zg {

ZG_REGISTER(UIMedal)

UIMedal* UIMedal::CreateMedal(int medalId, int count, const Node& parent) {
  const ItemConfig* item = DataManager::Instance().GetItemConfig(medalId);
  if (!item) return nullptr;
  const Node made = ResourcesManager::Instantiate("UI/Medal/" + item->Icon, parent);
  if (!made) return nullptr;
  // A medal component that the template already carries is kept; one is added only where there is
  // none.
  auto* medal = made.Get<UIMedal>();
  if (!medal) medal = made.Add<UIMedal>();
  medal->Init(medalId, count);
  return medal;
}

void UIMedal::Init(int /*medalId*/, int count) {
  count_ = count;
  LoadBackground();
}

void UIMedal::Refresh(int count) {
  // Spares loading the sprite again when the level cannot have changed.
  if (count == count_) return;
  count_ = count;
  LoadBackground();
}

void UIMedal::LoadBackground() const {
  const BadgeLevelConfig* level = AchivimentManager::Instance().GetMedalLevelConfig(count_);
  const Image background = BgImg();
  // Without a level for the count or a "Bg" image, the template's own picture stays.
  if (!level || !background) return;
  background.SetSprite(Sprite::Load("UI/Medal/HD_Badge_Bg/" + level->LevelIcon));
}

Color UIMedal::GetBgEffectColor() const {
  const BadgeLevelConfig* level = AchivimentManager::Instance().GetMedalLevelConfig(count_);
  // A missing level and an unreadable colour text both give the default colour.
  return level ? Color::Parse(level->LevelColor).value_or(Color{}) : Color{};
}

}  // namespace zg
