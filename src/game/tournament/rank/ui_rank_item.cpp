#include "game/tournament/rank/ui_rank_item.h"

#include <QUrl>
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/scene/register.h"
#include "game/core/common_method.h"
#include "game/online/net/net_api.h"
#include "game/online/server_config_manager.h"
#include "game/tournament/rank/rank_list_manager.h"
#include "game/tournament/rank/ui_rank_type_item.h"
#include "platform/settings.h"

namespace zg {

UIRankItemData::UIRankItemData(RankType type, const PersonalRankItemData& item)
    : userId(item.uuid),
      rank(item.rank),
      defaultHeadIcon(item.defaultIcon),
      headIconURL(item.picUrl),
      userName(item.name),
      rankType(type),
      score(item.maxValue),
      masterLevel(type == RankType::Level && item.maxValue >= ServerConfigManager::mainLevelMax() ? item.masterLevel
                                                                                                  : 0) {}

ZG_REGISTER(UIRankItem)
ZG_REGISTER(UIRankTypeItem)

void UIRankItem::Show(const UIRankItemData& data) {
  mItemData = data;
  node().SetActive(true);
  const bool self = data.userId == RankListManager::USER_ID();
  backgroundSelf.SetActive(self);
  backgroundOthers.SetActive(!self);

  rank1.SetActive(data.rank == 1);
  rank2.SetActive(data.rank == 2);
  rank3.SetActive(data.rank == 3);
  rankCommonText.SetActive(data.rank > 3);
  if (data.rank > 3) rankCommonText.SetText(QString::number(data.rank));

  headIcon.SetSprite(CommonMethod::LoadHeadIcon(data.defaultHeadIcon));
  LoadPicture(data.headIconURL);

  // Names come from other players: shown letter for letter, never as markup.
  nameText.SetText(data.userName == RankListManager::USER_ID() ? QStringLiteral("YOU") : data.userName);

  masterLevelRoot.SetActive(data.masterLevel > 0);
  if (data.masterLevel > 0) masterLevelScore.SetText(QString::number(data.masterLevel));
  levelIcon.SetActive(data.rankType == RankType::Level);
  badgeIcon.SetActive(data.rankType == RankType::BadgePointCount);
  cupIcon.SetActive(data.rankType == RankType::CupCount);
  scoreText.SetText(QString::number(data.score));
}

void UIRankItem::Hide() {
  picture_.reset();
  mItemData.reset();
  node().SetActive(false);
}

namespace {

int PortOf(const QUrl& url) { return url.port(url.scheme().toLower() == "https" ? 443 : 80); }

/// Whether `url` lies on the server of the game's own backend or of its social network: another player's address
/// could name any server, which would then learn who views the list and when.
bool IsOwnServer(const QUrl& url) {
  const Settings& settings = Settings::Current();
  return std::ranges::any_of(std::array{settings.serverUrl, settings.graphUrl}, [&](const QString& address) {
    const QUrl own(address, QUrl::StrictMode);
    return own.isValid() && !own.host().isEmpty() && own.scheme().toLower() == url.scheme().toLower() &&
           own.host().toLower() == url.host().toLower() && PortOf(own) == PortOf(url);
  });
}

}  // namespace

QString UIRankItem::PictureAddress(const QString& headIconURL) {
  if (headIconURL.isEmpty()) return {};
  const QUrl url(headIconURL + "/picture?g&width=120&height=120", QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  // Anything else than a picture from the web (a file, a custom scheme) is not fetched, nor one from a stranger.
  if (!url.isValid() || (scheme != "http" && scheme != "https") || url.host().isEmpty()) return {};
  if (!url.userInfo().isEmpty() || !IsOwnServer(url)) return {};
  return url.toString();
}

void UIRankItem::LoadPicture(const QString& headIconURL) {
  // A new owner drops the reply of the filling before.
  picture_ = std::make_unique<Mortal>();
  const QString address = PictureAddress(headIconURL);
  if (address.isEmpty()) return;
  const Image icon = headIcon;
  NetAPI::DownLoadFile(picture_.get(), address, [icon](bool success, const QByteArray& bytes) {
    if (!success) return;
    const Sprite picture = Sprite::FromBytes(bytes);
    if (!picture || !icon) return;
    icon.SetSprite(picture);
  });
}

void UIRankTypeItem::Update() {
  const float x = std::abs(node().Position().x);
  const float scale = x < minScalePosition ? 1 - x / minScalePosition * (1 - minScale) : minScale;
  node().SetScale({scale, scale});
}

}  // namespace zg
