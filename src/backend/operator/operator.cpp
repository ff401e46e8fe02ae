/*
 * Turns the operator's actions into writes on the shared `database_`, through store objects that
 * live for one call. Versions, file names and gifts are checked first and refused with an
 * exception, so bad input leaves before the first write. `Publish` and `SetMaxLevel` each change
 * two things that must agree and therefore wrap them in one transaction.
 */
#include "backend/operator/operator.h"

#include <QCryptographicHash>
#include <QRegularExpression>

#include "backend/refusal.h"
#include "backend/state/cloud_tree.h"
#include "backend/state/file_storage.h"
#include "backend/state/gift_box.h"
#include "backend/state/launch_config.h"
#include "backend/state/players.h"
#include "backend/tournament/rank_values.h"
#include "backend/tournament/schedule.h"
#include "backend/tournament/tournaments.h"

namespace zg::backend {
namespace {

// Counted in hexadecimal digits, so a name carries the first 32 bits of the SHA-256.
constexpr int kDigestLength = 8;

// The number ends the folder name that `Publish` builds, so changing one moves that resource to
// another folder.
const std::map<std::string, int> kResourceIds = {{"StaticDB", 10},          {"LevelMap", 11},  {"LevelConfig", 13},
                                                 {"ADConfig", 15},          {"IAPConfig", 16}, {"CodeFix", 17},
                                                 {"EndlessLevelConfig", 18}};

// Anchoring makes the pattern cover the whole text; otherwise "1.2.3x" would pass because a part
// of it matches.
bool Matches(const std::string& text, const char* pattern) {
  return QRegularExpression(QRegularExpression::anchoredPattern(pattern))
      .match(QString::fromStdString(text))
      .hasMatch();
}

void CheckVersion(const std::string& version) {
  if (!Matches(version, R"(\d{1,9}(\.\d{1,9}){1,3})")) throw Refusal('"' + version + "\" is no version like 1.2.3");
}

void CheckFile(const std::string& name, const std::string& bytes) {
  // The name becomes part of a storage path. It has no slash and starts with a letter, digit or
  // underscore, so ".." is refused too.
  if (!Matches(name, R"(\w[\w.-]{0,99})")) throw Refusal("a file name may have only letters, digits and _ . -");
  if (bytes.empty() || bytes.size() > FileStorage::kMaxFileBytes)
    throw Refusal(name + " is empty or larger than 50 MiB");
}

// Only the last extension stays behind the digest: "a.b.json" becomes "a.b-", eight digits and
// ".json". The same name and content give the same result again.
std::string WithDigest(const std::filesystem::path& name, const std::string& bytes) {
  const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(kDigestLength);
  return name.stem().string() + "-" + digest.toStdString() + name.extension().string();
}

/// Every member of a gift is a text on the wire, and the lists are joined by "&".
Json ToWire(const Gift& gift) {
  Json wire = Json::object();
  // A member appears with its first number, so a gift with nothing in it stays an empty object,
  // which `PostGift` tests for. Props {3, 2} and {5, 1} give "porpID" the text "3&5" and "count"
  // the text "2&1"; entries at the same position belong together.
  const auto append = [&](const char* member, int number) {
    const std::string before = wire.value(member, "");
    wire[member] = before + (before.empty() ? "" : "&") + std::to_string(number);
  };
  for (const Gift::Item& prop : gift.props) {
    append("porpID", prop.id);
    append("count", prop.count);
  }
  for (const Gift::Item& medal : gift.medals) {
    append("badgeID", medal.id);
    append("badgeNum", medal.count);
    // One entry for each medal keeps this list as long as the other two.
    append("badgeExtral", 0);
  }
  for (const int theme : gift.themes) append("themeID", theme);
  // The id decides: a count without an id is left out.
  if (gift.frame.id != 0) {
    append("frameID", gift.frame.id);
    append("frameNum", gift.frame.count);
  }
  if (gift.level != 0) append("LeveNum", gift.level);
  if (gift.crownPoints != 0) append("themeNum", gift.crownPoints);
  if (gift.segment != 0) append("tagId", gift.segment);
  return wire;
}

}  // namespace

void Operator::Announce(const std::string& text) { LaunchConfig(database_).Set("announcement", text); }

void Operator::RequireVersion(const std::string& version) { SetVersion("minVersion", version); }

void Operator::OpenRankListsFrom(const std::string& version) { SetVersion("rankMinVersion", version); }

void Operator::SetMaxLevel(int level) {
  database_.Transaction([&] {
    LaunchConfig(database_).Set("maxLevel", level);
    RankValues(database_).Bound();  // The level lists show the levels up to the new bound.
  });
}

std::string Operator::Publish(const std::string& resource, const std::string& gameVersion, const std::string& fileName,
                              const std::string& bytes) {
  const auto id = kResourceIds.find(resource);
  if (id == kResourceIds.end()) throw Refusal("there is no resource \"" + resource + '"');
  CheckVersion(gameVersion);
  CheckFile(fileName, bytes);

  // Version "1.2.3" and "LevelMap" give "android/1.2.311", and without the dots "android/12311".
  std::string folder = "android/" + gameVersion + std::to_string(id->second);
  std::erase(folder, '.');
  std::string name = WithDigest(fileName, bytes);
  // Together, so that the tree never names a file whose storing failed.
  database_.Transaction([&] {
    FileStorage(database_).Put(folder + "/" + name, bytes);
    CloudTree(database_).Set("clientConfig/" + folder, name);
  });
  return name;
}

// Unlike `Publish`, this keeps the given name and makes no entry in the cloud tree.
void Operator::PublishImage(const std::string& fileName, const std::string& bytes) {
  CheckFile(fileName, bytes);
  FileStorage(database_).Put("ChapterBackground/" + fileName, bytes);
}

void Operator::PostGift(const std::string& player, const Gift& gift) {
  const Json wire = ToWire(gift);
  if (player.empty()) throw Refusal("the gift is for nobody");
  if (wire.empty()) throw Refusal("the gift is empty");
  // A text that `DeviceOf` finds no device for is taken as the device id itself.
  GiftBox(database_).Post(Players(database_).DeviceOf(player).value_or(player), wire);
}

void Operator::SetVersion(const std::string& member, const std::string& version) {
  // The empty text, which takes the setting back, would fail the check.
  if (!version.empty()) CheckVersion(version);
  LaunchConfig(database_).Set(member, version);
}

void Operator::SetRivalSeed(std::int64_t seed) { Tournaments(database_).SetSeed(seed); }

std::vector<std::string> Operator::ListTournaments(std::int64_t now) {
  std::vector<std::string> lines;
  for (const Json& config : Schedule::Configs(now, std::nullopt)) {
    const auto start = config["startTime"].get<std::int64_t>();
    const auto end = config["endTime"].get<std::int64_t>();
    // The start belongs to the tournament and the end does not: from 100 to 200 it is "coming" at
    // 99, "running" at 100 and "ended" at 200.
    const char* phase = now < start ? "coming" : now < end ? "running" : "ended";
    lines.push_back(std::to_string(config["chamId"].get<int>()) + ' ' +
                    (config["chamFly"] == Schedule::kBadge ? "badge" : "weekend") + ' ' + std::to_string(start) + ' ' +
                    std::to_string(end) + ' ' + phase);
  }
  return lines;
}

}  // namespace zg::backend
