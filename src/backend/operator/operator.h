#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "backend/state/database.h"
#include "backend/state/report_rows.h"
#include "backend/state/segment_rules.h"

namespace zg::backend {

/// A compensation. Whatever is left at its default is no part of it.
struct Gift {
  struct Item {
    int id = 0;
    int count = 0;
  };
  std::vector<Item> props;
  std::vector<Item> medals;
  std::vector<int> themes;
  Item frame;  ///< A head frame and the number of its chips.
  int level = 0;
  int crownPoints = 0;
  int segment = 0;
};

/// What the operator can do to a backend's state, whether or not its server is running. Bad input throws
/// `std::runtime_error` and changes nothing.
class Operator {
 public:
  explicit Operator(const std::filesystem::path& dataDir) : database_(dataDir) {}

  // An empty text takes each of these back.
  void Announce(const std::string& text);
  void RequireVersion(const std::string& version);
  void OpenRankListsFrom(const std::string& version);
  void SetMaxLevel(int level);

  /// Offers a file to one version of the game. `resource` is a name such as "StaticDB" or "LevelMap". Returns the name
  /// under which it goes out: a digest of the content is added, because the game fetches only names that are new to it.
  std::string Publish(const std::string& resource, const std::string& gameVersion, const std::string& fileName,
                      const std::string& bytes);
  /// Puts a chapter background on the image server.
  void PublishImage(const std::string& fileName, const std::string& bytes);

  /// `player` is a device id, or the game id of a device that has been online.
  void PostGift(const std::string& player, const Gift& gift);

  /// The analytics and error rows that are still kept, oldest first. An empty `table` stands for all.
  std::vector<ReportRows::Entry> ListRows(const std::string& table = {}) { return ReportRows(database_).List(table); }
  /// Games take it up at their next start. An empty text brings the default back.
  void SetSegmentRule(const std::string& rule, const std::string& text) { SegmentRules(database_).Set(rule, text); }

  /// The rivals of rooms and rank lists follow from it; a new seed gives them new names, looks and scores.
  void SetRivalSeed(std::int64_t seed);
  /// The tournaments that the game is offered at `now`, one line of text each.
  std::vector<std::string> ListTournaments(std::int64_t now);

 private:
  void SetVersion(const std::string& member, const std::string& version);

  Database database_;
};

}  // namespace zg::backend
