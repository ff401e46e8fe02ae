/*
 * Supplies the segment thresholds and finds the pay band of a spent total. Current() loads the
 * stored record on first use; Refresh() loads it again and replaces it once a usable server reply
 * arrives. On both paths SubVipLevel() rebuilds the static band table before the record is put in
 * use, so that record and table agree. As the table is shared, loading any record changes the
 * bands for every reader.
 */
#include "game/analytics/player_tag_on_line_data.h"

#include <QStringList>
#include <algorithm>
#include <optional>
#include <stdexcept>

#include "engine/base/json.h"
#include "game/analytics/player_tag.h"
#include "game/core/log.h"
#include "game/data/config_data.h"
#include "game/data/u_player_prefs.h"
#include "game/online/net/net_api.h"
#include "game/online/www_form_utils.h"

namespace zg {
namespace {

std::optional<int> ToInt(const QString& text) {
  bool isNumber = false;
  const int number = text.toInt(&isNumber);
  return isNumber ? std::optional(number) : std::nullopt;
}

/// From such as "level:70;installDays:3". The order decides, not the names.
PlayerTagOnLineData::Stay ParseStay(const QString& text) {
  PlayerTagOnLineData::Stay stay{PlayerTagOnLineData::kNever, PlayerTagOnLineData::kNever};
  const QStringList parts = text.split(';');
  for (std::size_t i = 0; i < stay.size() && std::cmp_less(i, parts.size()); ++i) {
    const QString& part = parts[static_cast<qsizetype>(i)];
    const qsizetype colon = part.indexOf(':');
    // "level:x;installDays:3" gives {9999, 3}: a part that is missing, has no colon or holds no
    // whole number leaves kNever in its place.
    if (colon >= 0) stay.at(i) = ToInt(part.mid(colon + 1)).value_or(PlayerTagOnLineData::kNever);
  }
  return stay;
}

/// What `json` lacks keeps its built-in value.
PlayerTagOnLineData ReadRecord(const Json& json) {
  const PlayerTagOnLineData builtIn;
  return {.HighiapToCampaign = JsonText(json, "HighiapToCampaign", builtIn.HighiapToCampaign),
          .CampaignToFreeCondition = JsonText(json, "CampaignToFreeCondition", builtIn.CampaignToFreeCondition),
          .BusinessTags = JsonText(json, "BusinessTags", builtIn.BusinessTags)};
}

/// The server may send the record itself, or its JSON as a text.
std::optional<PlayerTagOnLineData> ReadReply(const QString& reply) {
  Json data = JsonMember(ParseJson(reply).value_or(Json()), "data");
  if (data.is_string()) data = ParseJson(data.get<QString>()).value_or(Json());
  // An empty object counts as no record; otherwise ReadRecord() would fill it with built-in values
  // and these would replace the stored ones.
  if (!data.is_object() || data.empty()) return std::nullopt;
  return ReadRecord(data);
}

/// The record of this run of the game.
std::optional<PlayerTagOnLineData>& Kept() {
  static std::optional<PlayerTagOnLineData> kept;
  return kept;
}

}  // namespace

const PlayerTagOnLineData& PlayerTagOnLineData::Current() {
  if (!Kept()) Kept() = Load();
  // The reference is to the shared record, whose contents change when Refresh() or a reply
  // replaces it. Copy what has to stay the same.
  return *Kept();
}

void PlayerTagOnLineData::Refresh() {
  Kept() = Load();
  // Until the reply comes, callers get the stored record loaded above; without a usable reply it
  // stays in use.
  LoadOnLineData([](const PlayerTagOnLineData& record) { Kept() = record; });
}

PlayerTagOnLineData PlayerTagOnLineData::Load() {
  const PlayerTagOnLineData record = ReadRecord(UPlayerPrefs::GetObject("PlayerTagOnLineData"));
  record.SubVipLevel();
  return record;
}

void PlayerTagOnLineData::LoadOnLineData(std::function<void(const PlayerTagOnLineData&)> callback) {
  NetAPI::PostForm(Owner::Scene(), ConfigData::ConfigURL(), WWWFormUtils::GetBusinessForm(),
                   [callback = std::move(callback)](const QString& reply) {
                     const std::optional<PlayerTagOnLineData> record = ReadReply(reply);
                     if (!record) return;
                     record->SubVipLevel();
                     callback(*record);
                   });
}

PlayerTagOnLineData::Stay PlayerTagOnLineData::GetCampaignToFreeConfig() const {
  return ParseStay(CampaignToFreeCondition);
}

PlayerTagOnLineData::Stay PlayerTagOnLineData::GetHighiapToCampaighConfig() const {
  return ParseStay(HighiapToCampaign);
}

void PlayerTagOnLineData::SubVipLevel() const {
  userPayTags.clear();
  for (const QString& entry : BusinessTags.split(';', Qt::SkipEmptyParts)) {
    const QStringList nameAndBounds = entry.split(':');
    // "pay_mid:15,40" splits into the name and "15,40", then into 15 and 40. A band with an extra
    // colon or comma is dropped alone and the others are kept.
    if (nameAndBounds.size() != 2) continue;
    const QStringList bounds = nameAndBounds[1].split(',');
    if (bounds.size() != 2) continue;

    const std::optional<int> lower = ToInt(bounds[0]);
    const std::optional<int> upper = ToInt(bounds[1]);
    const QString& name = nameAndBounds[0];
    const bool repeated = std::ranges::any_of(userPayTags, [&](const auto& band) { return band.first == name; });
    if (lower && upper && !repeated) userPayTags.emplace_back(name, std::pair(*lower, *upper));
  }
}

QString PlayerTagOnLineData::GetVipPlayerTag(int usdCnet) {
  constexpr qint64 kCentsPerDollar = 100;
  Current();  // so that a record has built the table
  for (const auto& [name, bounds] : userPayTags) {
    // The lower bound lies outside the band and the upper one inside: with the built-in bands 1500
    // cents is "pay_low" and 1501 is "pay_mid". The 64-bit factor keeps large configured bounds
    // from overflowing.
    if (bounds.first * kCentsPerDollar < usdCnet && usdCnet <= bounds.second * kCentsPerDollar) return name;
  }
  // With the built-in bands a total of 0 ends here too, since the first band needs more than 0.
  Log::Exception(std::out_of_range("Unknown VIPPlayer Level"));
  return PlayerTagName(PlayerTag::pay_low);
}

}  // namespace zg
