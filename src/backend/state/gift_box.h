#pragma once

#include <optional>
#include <string>

#include "backend/state/database.h"

namespace zg::backend {

/// The compensation gifts that wait for their devices.
class GiftBox {
 public:
  explicit GiftBox(Database& database);

  void Post(const std::string& device, const Json& gift) const;
  /// Removes the device's oldest gift. The game pays every gift that it is sent, so none may go out twice.
  [[nodiscard]] std::optional<Json> Take(const std::string& device) const;

 private:
  Database& database_;
};

}  // namespace zg::backend
