#pragma once

#include <QString>
#include <optional>

namespace zg {

/// What the game reads of the attribution library's answer. A member that the answer lacks keeps its initial value:
/// none for the install time, the transaction id, the first-launch flag and the message, else empty.
struct AFConversionEntity {
  /// None for text that is no JSON object.
  static std::optional<AFConversionEntity> Parse(const QString& text);

  std::optional<QString> install_time;
  QString media_source;
  QString af_status;  ///< "Organic" or "Non-organic".
  std::optional<QString> af_tranid;
  QString campaign;
  QString campaign_id;
  QString af_c_id;
  std::optional<QString> is_first_launch;
  std::optional<QString> af_message;
  QString af_channel;
  QString ad_id;
  QString af_ad_id;
  QString orig_cost;
};

}  // namespace zg
