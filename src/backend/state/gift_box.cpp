/*
 * Queues gifts as JSON text in one table, and hands them out per device by ascending id.
 */
#include "backend/state/gift_box.h"

namespace zg::backend {

GiftBox::GiftBox(Database& database) : database_(database) {
  database.Run("CREATE TABLE IF NOT EXISTS gifts (id INTEGER PRIMARY KEY, device TEXT NOT NULL, gift TEXT NOT NULL)");
}

void GiftBox::Post(const std::string& device, const Json& gift) const {
  database_.Run("INSERT INTO gifts (device, gift) VALUES (?, ?)", device, gift);
}

std::optional<Json> GiftBox::Take(const std::string& device) const {
  // Choosing and deleting happen in one statement, so two connections cannot both take the same
  // row.
  const Json gift = database_.Value(
      "DELETE FROM gifts WHERE id = (SELECT min(id) FROM gifts WHERE device = ?) RETURNING gift", device);
  if (gift.is_null()) return std::nullopt;
  return Parse(gift.get<std::string>());
}

}  // namespace zg::backend
