#pragma once

namespace zg {

/// Its number is a place in a stored text, so new points go at the end.
enum class FirstReport { zq_offer_first };

/// Events that are reported once per installation.
class FirstReportUtility {
 public:
  /// False when the point has been reported before.
  static bool FirstReportPoint(FirstReport point);
};

}  // namespace zg
