#pragma once

#include <QString>
#include <optional>

namespace zg {

/// What the game reads of the attribution library's answer. A member that the answer lacks is empty.
struct AFConversionEntity {
  /// None for text that is no JSON object.
  static std::optional<AFConversionEntity> Parse(const QString& text);

  QString media_source;
  QString af_status;  ///< "Organic" or "Non-organic".
  QString campaign;
  QString campaign_id;
  QString af_c_id;
  QString af_channel;
  QString ad_id;
  QString af_ad_id;
};

}  // namespace zg
