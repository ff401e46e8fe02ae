/*
 * Reads props out of texts and answers questions about a prop id. ParsePropListString splits a
 * text into items and hands each to the single-item ParsePropString, while the other
 * ParsePropString pairs two parallel lists. Malformed shapes are logged and give no prop, but a
 * bad number inside a well-formed item becomes 0 through TryParseInt.
 */
#include "game/core/common_method.h"
#include "game/core/log.h"
#include "game/data/config_data.h"
#include "game/data/constant_data.h"
#include "game/data/data_manager.h"
#include "game/data/player/player_data.h"

namespace zg {

std::vector<PropLocalData> CommonMethod::ParsePropString(const QString& ids, const QString& counts, QChar separator) {
  const QStringList idTexts = TryParseListString(ids, separator);
  const QStringList countTexts = TryParseListString(counts, separator);
  // Ids and counts pair by position, so "1,2" with "5,6" gives 1 with 5 and 2 with 6; unequal
  // lengths drop the whole list.
  if (idTexts.size() != countTexts.size()) {
    Log::Error("ParsePropString: Lenght not match!");
    return {};
  }
  std::vector<PropLocalData> props;
  props.reserve(idTexts.size());
  for (qsizetype i = 0; i < idTexts.size(); ++i)
    props.emplace_back(TryParseInt(idTexts[i]), TryParseInt(countTexts[i]));
  return props;
}

std::optional<PropLocalData> CommonMethod::ParsePropString(const QString& item, QChar separator) {
  const QStringList pieces = item.split(separator);
  // Pieces after the second are ignored, and an empty item splits into one empty piece and so
  // reaches the error.
  if (pieces.size() >= 2) return PropLocalData(TryParseInt(pieces[0]), TryParseInt(pieces[1]));
  Log::Error("ParsePropString: Prop format wrong!");
  return std::nullopt;
}

std::vector<PropLocalData> CommonMethod::ParsePropListString(const QString& text, QChar idCountSeparator,
                                                             QChar itemSeparator) {
  std::vector<PropLocalData> props;
  for (const QString& item : TryParseListString(text, itemSeparator)) {
    // A malformed item is skipped alone: with ':' and ';' as separators, "1:5;7;2:6" keeps the
    // first and last.
    if (const auto prop = ParsePropString(item, idCountSeparator)) props.push_back(*prop);
  }
  return props;
}

bool CommonMethod::IsTimeLimitProp(int id) { return id >= ConfigData::TIME_LIMIT_PROP_ID_START; }

bool CommonMethod::HaveRemoveAdsProp() { return DataManager::Player().GetPropCount(kRemoveAdsId) > 0; }

bool CommonMethod::IsPropUnlocked(int propId) {
  static const std::map<int, E_FunctionConfig> kFeatures = {
      {ConfigData::HINT_ID1, E_FunctionConfig::E_Spyglass_Level},
      {ConfigData::SHUFFLE_ID, E_FunctionConfig::E_Shuffle_Level},
      {ConfigData::HINT_ID2, E_FunctionConfig::E_Hint_Level},
  };
  const auto feature = kFeatures.find(propId);
  // A prop outside the table has no level gate and counts as unlocked.
  return feature == kFeatures.end() ||
         DataManager::Player().CurrentLevel >= ConstantData::Instance().GetFunctionUnlockLevel(feature->second);
}

ItemType CommonMethod::GetItemType(int itemId) {
  if (const ItemConfig* item = DataManager::Instance().GetItemConfig(itemId)) return static_cast<ItemType>(item->Type);
  Log::Error(Format("NO CONFIG, itemConfig,{0}", itemId));
  return {};
}

}  // namespace zg
