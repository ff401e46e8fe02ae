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
#include "backend/tournament/rank_rows.h"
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

/// Member by member: a list has a hundred rows, which an initializer list would copy twice.
Json BaseMembers(const ListEntry& entry) {
  Json row = Json::object();
  row.get_ref<Json::object_t&>().reserve(10);
  row["uuid"] = entry.uuid;
  row["name"] = entry.name;
  row["picUrl"] = entry.picUrl;
  row["defaultIcon"] = entry.defaultIcon;
  row["guildName"] = "";
  row["region"] = entry.region;
  return row;
}

ListEntry PlayerEntry(const std::string& viewer, const RankRows::Row& row) {
  return {.device = row.device,
          .uuid = viewer == row.device ? row.device : row.publicId,
          .name = NameShownTo(viewer, row.device, row.name),
          .picUrl = row.picture,
          .defaultIcon = row.icon,
          .region = row.region,
          .masterLevel = row.master};
}

ListEntry PlayerEntry(const std::string& viewer, const RankRows::Row& row, RankRows::List list) {
  ListEntry entry = PlayerEntry(viewer, row);
  entry.value = row.Value(list).value_or(0);
  return entry;
}

/// The order of every list: by value, then endless level, then the id that the viewer sees, highest first.
bool Before(const ListEntry& a, const ListEntry& b) {
  if (a.value != b.value) return a.value > b.value;
  if (a.masterLevel != b.masterLevel) return a.masterLevel > b.masterLevel;
  return a.uuid > b.uuid;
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

/// The level list ("level") or the badge-point list ("badge") of a region, "-1" for the world: the first rows of the
/// players and the rivals, and the viewer's own place among all of them.
Json PersonalList(Database& snapshot, const std::string& viewer, const std::string& list, const std::string& region,
                  std::int64_t now, const std::string& ownAddress) {
  const bool levels = list == "level";
  const RankRows::List kind = levels ? RankRows::List::Level : RankRows::List::Badge;
  const RankRows rows(snapshot);
  const std::optional<RankRows::Row> own = rows.Of(viewer);
  const bool listed = own && own->Value(kind) && (region == RankRows::kWorld || own->region == region);

  // The viewer's own row sorts by its device id, which the others' order in the rows does not know.
  std::vector<ListEntry> entries;
  for (const RankRows::Row& row : rows.First(kind, region, kListLength + 1)) {
    if (row.device != viewer) entries.push_back(PlayerEntry(viewer, row, kind));
  }
  if (listed) entries.push_back(PlayerEntry(viewer, *own, kind));
  std::vector<ListEntry> rivalEntries;
  const std::int64_t maxLevel = LaunchConfig(snapshot).Get().value("maxLevel", std::int64_t{0});
  const Rivals rivals(Tournaments(snapshot).Seed());
  for (int place = 0; place < kListRivals; ++place) {
    const Rivals::Rival rival = rivals.InList(list, region, place);
    const std::int64_t value = rivals.ListValue(list, region, place, now);
    ListEntry entry{.uuid = rival.uuid, .name = rival.name, .defaultIcon = rival.defaultIcon, .region = rival.region};
    if (!ownAddress.empty() && place % kPictureEvery == 1)
      entry.picUrl = ownAddress + kPicturePath + PictureKey(rival.uuid);
    // Past the last main level a rival plays on in endless mode, as players do.
    entry.value = levels && maxLevel > 0 ? std::min(value, maxLevel) : value;
    entry.masterLevel = levels && maxLevel > 0 ? std::max<std::int64_t>(0, value - maxLevel) : 0;
    rivalEntries.push_back(entry);
    entries.push_back(std::move(entry));
  }
  std::ranges::sort(entries, Before);

  Json reply = {
      {"resultCode", 0}, {"rank", rows.Count(kind, region) + kListRivals + 1}, {"maxValue", 0}, {"masterLevel", 0}};
  if (listed) {
    const ListEntry self = PlayerEntry(viewer, *own, kind);
    reply["rank"] = 1 + rows.Ahead(kind, region, *own) +
                    std::ranges::count_if(rivalEntries, [&](const ListEntry& rival) { return Before(rival, self); });
    reply["maxValue"] = self.value;
    reply["masterLevel"] = self.masterLevel;
  }
  Json listRows = Json::array();
  for (std::size_t index = 0; index < entries.size() && std::ssize(listRows) < kListLength; ++index) {
    Json row = BaseMembers(entries[index]);
    row["rank"] = index + 1;
    row["maxValue"] = entries[index].value;
    row["masterLevel"] = entries[index].masterLevel;
    listRows.push_back(std::move(row));
  }
  reply["list"] = std::move(listRows);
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

  const auto personalList = [](const std::string& list) {
    return [list](const Request& request, Database& snapshot) {
      const Json message = request.JsonBody();
      const std::string device = ActingDevice(snapshot, request, SenderOf(message));
      return PersonalList(snapshot, device, list, RegionMember(message), request.now, OwnAddress(request));
    };
  };
  router.AddGameRead("getLevelAndMasterLevel", personalList("level"));
  router.AddGameRead("getMedalPersonalMedal", personalList("badge"));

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

  router.AddGameRead("getFriendData", [](const Request& request, Database& snapshot) {
    const Json message = request.JsonBody();
    const std::string viewer = ActingDevice(snapshot, request, SenderOf(message));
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
    for (const RankRows::Row& friendRow : RankRows(snapshot).WithFacebookIds(ids)) {
      Json row = BaseMembers(PlayerEntry(viewer, friendRow));
      row["maxLevel"] = friendRow.level.value_or(0);
      row["maxMedal"] = friendRow.badges.value_or(0);
      row["maxTrophy"] = friendRow.cups;
      row["masterLevel"] = friendRow.master;
      list.push_back(std::move(row));
    }
    return Json{{"resultCode", 0}, {"list", std::move(list)}};
  });
}

}  // namespace zg::backend
