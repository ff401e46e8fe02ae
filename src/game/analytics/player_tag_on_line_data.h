#pragma once

#include <QString>
#include <functional>
#include <vector>

namespace zg {

/// The thresholds of the segments: built in, or from the business configuration.
struct PlayerTagOnLineData {
  /// How long a player stays in a segment.
  struct Stay {
    static constexpr int kNever = 9999;
    int levels = kNever;
    int days = kNever;
  };
  /// Spending above `lower` and up to `upper`, in whole US dollars.
  struct PayBand {
    QString name;
    int lower = 0;
    int upper = 0;
  };

  QString HighiapToCampaign = "level:70;installDays:3";
  QString CampaignToFreeCondition = "level:120;installDays:7";
  QString BusinessTags =
      "pay_low:0,15;pay_mid:15,40;pay_high:40,100;pay_superhigh:100,200;pay_huge:200,300;pay_superhuge:300,99999";

  /// The record that the game goes by: the stored one, until the server has answered.
  static const PlayerTagOnLineData& Current();
  /// Reads the stored record and asks the server for a newer one. The start-up calls it once.
  static void Refresh();

  /// The stored record, or else the built-in one.
  static PlayerTagOnLineData Load();
  /// Asks the server. Without a record in its reply, or after the reload, `callback` is not called.
  static void LoadOnLineData(std::function<void(const PlayerTagOnLineData&)> callback);

  [[nodiscard]] Stay GetCampaignToFreeConfig() const;
  [[nodiscard]] Stay GetHighiapToCampaighConfig() const;

  /// The well-formed bands of `BusinessTags`, in their order.
  [[nodiscard]] std::vector<PayBand> UserPayTags() const;
  /// The name of the band of a total in US cents. Outside every band it logs an exception and gives "pay_low".
  [[nodiscard]] QString GetVipPlayerTag(int usdCents) const;
};

}  // namespace zg
