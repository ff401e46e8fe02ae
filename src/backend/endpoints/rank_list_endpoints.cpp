// The leaderboards: what players show of themselves, and the level, badge and friends lists made from it.
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <functional>

#include "backend/endpoints/endpoints.h"
#include "backend/refusal.h"
#include "backend/state/launch_config.h"
#include "backend/tournament/public_face.h"
#include "backend/tournament/rank_values.h"
#include "backend/tournament/rival_picture.h"
#include "backend/tournament/rivals.h"
#include "backend/tournament/tournaments.h"

namespace zg::backend {
namespace {

constexpr int kListRivals = 40;   // In every list, worldwide and in every region.
constexpr int kListLength = 100;  // Rows sent; the own rank counts all.
constexpr std::size_t kMaxFriends = 200;
constexpr std::size_t kMaxIdBytes = 128;
constexpr std::size_t kMaxRegionBytes = 16;
constexpr int kPictureEvery = 3;  // One rival in so many has a photo; the others show a built-in avatar.
constexpr auto kPicturePath = "/ranks/rivals/";
constexpr int kPictureSize = 120;

struct ListEntry {
  std::string device;  ///< Empty for a rival.
  std::string uuid;    ///< As the viewer sees it.
  std::string name;
  std::string picUrl;
  int defaultIcon = 0;
  std::string region;
  std::int64_t value = 0;
  std::int64_t masterLevel = 0;
};

Json BaseMembers(const ListEntry& entry) {
  return {{"uuid", entry.uuid}, {"name", entry.name},    {"picUrl", entry.picUrl}, {"defaultIcon", entry.defaultIcon},
          {"guildName", ""},    {"region", entry.region}};
}

ListEntry PlayerEntry(const std::string& viewer, const std::string& device, const RankValues::Values& values) {
  return {.device = device,
          .uuid = IdShownTo(viewer, device),
          .name = NameShownTo(viewer, device, RankValues::Text(values, UploadRankID::UserName)),
          .picUrl = RankValues::Text(values, UploadRankID::HeadIconURL),
          .defaultIcon = static_cast<int>(RankValues::Number(values, UploadRankID::DefaultHeadIcon)),
          .region = RankValues::Text(values, UploadRankID::Region),
          .masterLevel = RankValues::Number(values, UploadRankID::MasterLevel)};
}

/// This server as the request reached it, so that the game can fetch the rivals' photos; empty when the request
/// names no plain host.
std::string OwnAddress(const Request& request) {
  const auto host = request.headers.find("host");
  if (host == request.headers.end() || host->second.empty() || host->second.size() > 255) return {};
  const bool plain = std::ranges::all_of(host->second, [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '.' || c == '-' || c == ':' || c == '[' || c == ']';
  });
  return plain ? (request.secure ? "https://" : "http://") + host->second : std::string();
}

/// The photo's name: a number made from the rival's id, which may hold a region that the player typed.
std::string PictureKey(const std::string& uuid) {
  std::array<char, 17> key{};
  std::snprintf(key.data(), key.size(), "%016zx", std::hash<std::string>{}(uuid));
  return key.data();
}

std::string RegionMember(const Json& message) {
  std::string region = TextMember(message, "region");
  if (region.empty() || region.size() > kMaxRegionBytes) throw Refusal("region is empty or too long");
  return region;
}

/// The level list ("level") or the badge-point list ("badge") of a region, "-1" for the world.
Json PersonalList(Database& database, const std::string& viewer, const std::string& list, const std::string& region,
                  std::int64_t now, const std::string& ownAddress) {
  const bool levels = list == "level";
  const UploadRankID key = levels ? UploadRankID::MaxLevel : UploadRankID::BadgePointCount;
  std::vector<ListEntry> entries;
  for (const auto& [device, values] : RankValues(database).All()) {
    if (!values.contains(static_cast<int>(key))) continue;
    ListEntry entry = PlayerEntry(viewer, device, values);
    if (region != "-1" && entry.region != region) continue;
    entry.value = RankValues::Number(values, key);
    entries.push_back(std::move(entry));
  }
  const std::int64_t maxLevel = LaunchConfig(database).Get().value("maxLevel", std::int64_t{0});
  const Rivals rivals(Tournaments(database).Seed());
  for (int place = 0; place < kListRivals; ++place) {
    const Rivals::Rival rival = rivals.InList(list, region, place);
    const std::int64_t value = rivals.ListValue(list, region, place, now);
    ListEntry entry{.uuid = rival.uuid, .name = rival.name, .defaultIcon = rival.defaultIcon, .region = rival.region};
    if (!ownAddress.empty() && place % kPictureEvery == 1)
      entry.picUrl = ownAddress + kPicturePath + PictureKey(rival.uuid);
    // Past the last main level a rival plays on in endless mode, as players do.
    entry.value = levels && maxLevel > 0 ? std::min(value, maxLevel) : value;
    entry.masterLevel = levels && maxLevel > 0 ? std::max<std::int64_t>(0, value - maxLevel) : 0;
    entries.push_back(std::move(entry));
  }
  std::ranges::sort(entries, [](const ListEntry& a, const ListEntry& b) {
    if (a.value != b.value) return a.value > b.value;
    if (a.masterLevel != b.masterLevel) return a.masterLevel > b.masterLevel;
    return a.uuid > b.uuid;
  });

  Json rows = Json::array();
  Json reply = {{"resultCode", 0}, {"rank", entries.size() + 1}, {"maxValue", 0}, {"masterLevel", 0}};
  for (std::size_t index = 0; index < entries.size(); ++index) {
    const ListEntry& entry = entries[index];
    const auto rank = static_cast<std::int64_t>(index) + 1;
    if (!entry.device.empty() && entry.device == viewer) {
      reply["rank"] = rank;
      reply["maxValue"] = entry.value;
      reply["masterLevel"] = entry.masterLevel;
    }
    if (std::ssize(rows) == kListLength) continue;
    Json row = BaseMembers(entry);
    row["rank"] = rank;
    row["maxValue"] = entry.value;
    row["masterLevel"] = entry.masterLevel;
    rows.push_back(std::move(row));
  }
  reply["list"] = std::move(rows);
  return reply;
}

}  // namespace

void AddRankListEndpoints(Router& router, Database& database) {
  const RankValues values(database);

  router.AddGameCall("uploadDataByType", [values, &database](const Request& request) {
    const Json message = request.JsonBody();
    const std::string device = ActingDevice(database, request, SenderOf(message));
    const auto typeValue = message.find("typeValue");
    if (typeValue == message.end() || !typeValue->is_object()) throw Refusal("typeValue must be an object");
    RankValues::Values sent;
    for (const auto& [key, value] : typeValue->items()) {
      if (key.size() != 1 || key[0] < '0' || key[0] > '9') throw Refusal("there is no rank value " + key);
      if (!value.is_string()) throw Refusal("a rank value must be a text");
      sent[key[0] - '0'] = value.get<std::string>();
    }
    values.Update(device, sent);
    return Json{{"resultCode", 0}};
  });

  const auto personalList = [&database](const std::string& list) {
    return [&database, list](const Request& request) {
      const Json message = request.JsonBody();
      const std::string device = ActingDevice(database, request, SenderOf(message));
      return PersonalList(database, device, list, RegionMember(message), request.now, OwnAddress(request));
    };
  };
  router.AddGameCall("getLevelAndMasterLevel", personalList("level"));
  router.AddGameCall("getMedalPersonalMedal", personalList("badge"));

  // The game asks for a photo at the address of the list's row followed by "/picture".
  router.Add("GET", kPicturePath, [](const Request& request) {
    const std::string name = request.path.substr(std::string(kPicturePath).size());
    const std::size_t slash = name.find('/');
    const std::string key = name.substr(0, slash);
    if (key.size() != 16 ||
        !std::ranges::all_of(key, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }) ||
        slash == std::string::npos || name.substr(slash) != "/picture") {
      throw Refusal("there is no such picture", 404);
    }
    return Reply::File(RivalPicture(key, kPictureSize), "image/png");
  });

  router.AddGameCall("getFriendData", [values, &database](const Request& request) {
    const Json message = request.JsonBody();
    const std::string viewer = ActingDevice(database, request, SenderOf(message));
    const auto fbId = message.find("fbId");
    if (fbId == message.end() || !fbId->is_array() || fbId->size() > kMaxFriends) {
      throw Refusal("fbId must be a list of at most 200 ids");
    }
    std::vector<std::string> ids;
    for (const Json& id : *fbId) {
      if (!id.is_string() || id.get<std::string>().size() > kMaxIdBytes) throw Refusal("an id must be a short text");
      ids.push_back(id.get<std::string>());
    }
    Json list = Json::array();
    for (const auto& [device, friendValues] : values.WithFacebookIds(ids)) {
      Json row = BaseMembers(PlayerEntry(viewer, device, friendValues));
      row["maxLevel"] = RankValues::Number(friendValues, UploadRankID::MaxLevel);
      row["maxMedal"] = RankValues::Number(friendValues, UploadRankID::BadgePointCount);
      row["maxTrophy"] = RankValues::Number(friendValues, UploadRankID::CUPCount);
      row["masterLevel"] = RankValues::Number(friendValues, UploadRankID::MasterLevel);
      list.push_back(std::move(row));
    }
    return Json{{"resultCode", 0}, {"list", std::move(list)}};
  });
}

}  // namespace zg::backend
