#pragma once

#include <QString>
#include <array>
#include <functional>
#include <utility>
#include <vector>

namespace zg {

/// The thresholds of the segments: built in, or from the business configuration.
struct PlayerTagOnLineData {
  /// Levels, then days, after which a segment is left; `kNever` where the text gives no number.
  using Stay = std::array<int, 2>;
  static constexpr int kNever = 9999;

  QString HighiapToCampaign = "level:70;installDays:3";
  QString CampaignToFreeCondition = "level:120;installDays:7";
  QString BusinessTags =
      "pay_low:0,15;pay_mid:15,40;pay_high:40,100;pay_superhigh:100,200;pay_huge:200,300;pay_superhuge:300,99999";

  /// The pay bands of the record in use, by name, with their bounds in whole US dollars [lower, upper], in the order
  /// of `BusinessTags`. The compensation gift reads them too.
  static inline std::vector<std::pair<QString, std::pair<int, int>>> userPayTags;

  /// The record that the game goes by: the stored one, until the server has answered. A record put in use builds the
  /// band table.
  static const PlayerTagOnLineData& Current();
  /// Reads the stored record and asks the server for a newer one. The start-up calls it once.
  static void Refresh();

  /// The stored record, or else the built-in one; either builds the band table.
  static PlayerTagOnLineData Load();
  /// Asks the server. Without a record in its reply, or after the reload, `callback` is not called.
  static void LoadOnLineData(std::function<void(const PlayerTagOnLineData&)> callback);

  [[nodiscard]] Stay GetCampaignToFreeConfig() const;
  [[nodiscard]] Stay GetHighiapToCampaighConfig() const;

  /// Rebuilds `userPayTags` from `BusinessTags`: malformed bands are skipped, a repeated name keeps its first bounds.
  void SubVipLevel() const;
  /// The name of the band of a total in US cents. Outside every band it logs an exception and gives "pay_low".
  static QString GetVipPlayerTag(int usdCnet);
};

}  // namespace zg
