/*
 * Decides whether an offer may come and whom it suits, and keeps the lists of offers already
 * shown. ReadShownList and AppendShown share one format, numbers joined by commas, so they must
 * change together.
 */
#include "game/shop/offers/offer_rules.h"

#include "game/analytics/user_type_manager.h"
#include "game/core/common_method.h"
#include "game/data/data_manager.h"
#include "game/shop/shop_manager.h"

namespace zg::offers {
namespace {

QString TagText() { return QString::number(static_cast<int>(UserTypeManager::Instance().GetUserTag())); }

}  // namespace

bool GateOpen() {
  const std::vector<ShopGiftData>& gifts = ShopManager::Instance().GiftDatas();
  if (gifts.empty()) return true;
  if (gifts.size() != 1) return false;
  const std::optional<ShopConfig> config = gifts.front().Config();
  // A single gift without a config keeps the gate closed.
  return config && config->Type == static_cast<int>(ShopItemType::e_Holiday);
}

bool TagListed(const QString& tagIds) { return tagIds.split(',', Qt::SkipEmptyParts).contains(TagText()); }

// Compares text, not pieces: tag 2 matches "12,30" here but not in TagListed.
bool TagContained(const QString& tagIds) { return tagIds.contains(TagText()); }

std::vector<int> ReadShownList(const QString& key) {
  std::vector<int> shown;
  for (const QString& piece : DataManager::Instance().GetString(key).split(',', Qt::SkipEmptyParts)) {
    shown.push_back(CommonMethod::TryParseInt(piece));
  }
  return shown;
}

void AppendShown(const QString& key, std::vector<int>& shown, int value) {
  shown.push_back(value);
  // The whole list is written anew: 3 and 7 with 9 added become "3,7,9".
  QStringList pieces;
  for (const int each : shown) pieces << QString::number(each);
  DataManager::Instance().SetString(key, pieces.join(','));
}

}  // namespace zg::offers
