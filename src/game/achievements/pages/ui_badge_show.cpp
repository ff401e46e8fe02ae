/*
 * Shows the details of one medal, handed over as a UIBadeDetailData parameter, and lets the player
 * make it the favourite. OnBeginOpen copies the parameter into tData_ and fills the page; OnOpened
 * then sets the favourite state and starts the particles. A click on the favourite button reports
 * the change, stores the new id and tells listening pages to refresh.
 */
#include "game/achievements/pages/ui_badge_show.h"

#include <QLocale>

#include "engine/scene/register.h"
#include "game/achievements/achiviment_manager.h"
#include "game/achievements/model/achiviment_time.h"
#include "game/achievements/ui_medal.h"
#include "game/analytics/bq_analy_report.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/event_dispatcher.h"
#include "game/core/local_language.h"
#include "game/data/data_manager.h"

namespace zg {
namespace {

// Gives an empty string for an id without an item config.
QString ItemName(int id) {
  const ItemConfig* item = DataManager::Instance().GetItemConfig(id);
  return item ? LocalLanguage::Item(item->NameId) : QString();
}

}  // namespace

ZG_REGISTER(UIBadgeShow)

void UIBadgeShow::OnAwake() {
  favourText.SetText(LocalLanguage::Item(kNoSelectedTextId));
  favourFlagGO.SetActive(false);
  extralCount.SetText({});
  OnClick(detailOKBtn, [this] { Close(); });
  OnClick(favoriteBtn, &UIBadgeShow::OnFavoriteBtnClicked);
}

void UIBadgeShow::OnBeginOpen(bool /*isBack*/) {
  AudioManager::Instance().PlaySound(AudioName::get_prop);
  const auto* data = Param<UIBadeDetailData>();
  // Without a parameter the page keeps its earlier content; OnOpened makes the same check, so
  // stale data starts nothing.
  if (!data) return;
  tData_ = *data;
  machiveId_ = tData_.achiveId;
  const QDateTime date =
      tData_.pickTime.isEmpty() ? AchivimentTime::Now() : AchivimentTime::ParseRecordTime(tData_.pickTime.front());
  detailName.SetText(ItemName(machiveId_));
  // The page object is reused, so the medal of the last opening has to go first.
  detailIcon.DestroyChildren();
  if (UIMedal* medal = UIMedal::CreateMedal(machiveId_, tData_.count, detailIcon)) {
    medal->SetText(tData_.extral);
    const Color glow = medal->GetBgEffectColor();
    for (const Node& point : effectPoints.Children()) point.SetColor(glow);
  }
  const QLocale english(QLocale::English, QLocale::UnitedStates);
  // The month is English in every game language and cut to three letters, as in "Sep 05 2024".
  detailTime.SetText(english.toString(date.date(), "MMMM").left(3) + " " + date.toString("dd") + " " +
                     date.toString("yyyy"));
  const ItemConfig* item = DataManager::Instance().GetItemConfig(machiveId_);
  detailDes.SetText(item ? LocalLanguage::Item(item->DescribeId) : QString());
  gemstone.SetActive(tData_.count > 1);
  gemstoneText.SetText(QString::number(tData_.count));
}

// The button is off while the medal is the favourite, so it can't be chosen twice in a row.
void UIBadgeShow::ShowFavourite(bool favourite) const {
  favoriteBtn.SetInteractable(!favourite);
  favourFlagGO.SetActive(favourite);
  favourText.SetText(LocalLanguage::Item(favourite ? kSelectedTextId : kNoSelectedTextId));
}

void UIBadgeShow::OnOpened(bool /*isBack*/) {
  if (!Param<UIBadeDetailData>()) return;
  ShowFavourite(tData_.achiveId == DataManager::Instance().GetInt(kFavourAchiveId, 0));
  particleSystema.Play();
}

void UIBadgeShow::OnFavoriteBtnClicked() {
  ShowFavourite(true);
  // Read before SetInt below overwrites it, since the report needs the former favourite. With none
  // stored both the id and the name go out as -1.
  const int from = DataManager::Instance().GetInt(kFavourAchiveId, -1);
  const QString fromName = DataManager::Instance().GetItemConfig(from) ? ItemName(from) : QString("-1");
  BQAnalyReport::PutBadgeFavorite(tData_.isAuto ? 1 : 2, from, fromName, machiveId_, ItemName(machiveId_),
                                  static_cast<int>(AchivimentManager::Instance().GetOwnMedals().size()));
  DataManager::Instance().SetInt(kFavourAchiveId, machiveId_);
  // Triggered after the store is written, because listeners read the favourite from there.
  EventDispatcher::TriggerEvent(EventKey::E_RefreshInfoList);
}

}  // namespace zg
