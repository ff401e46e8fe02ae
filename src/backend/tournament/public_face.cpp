/*
 * Replaces a device's id and missing name by values derived from a hash of the id, unless the
 * viewer is that device.
 */
#include "backend/tournament/public_face.h"

#include <QCryptographicHash>

namespace zg::backend {
namespace {

constexpr int kIdLength = 16;
constexpr int kNameSuffixLength = 4;

}  // namespace

std::string PublicId(const std::string& device) {
  // `RankRows::Keep` stores this id when it first inserts a row and leaves it alone on updates, so
  // changing the prefix or the length would make stored and fresh ids differ.
  const QByteArray digest =
      QCryptographicHash::hash(QByteArray::fromStdString("zeilgrund-player:" + device), QCryptographicHash::Sha256);
  return "p-" + digest.toHex().left(kIdLength).toStdString();
}

std::string IdShownTo(const std::string& viewer, const std::string& device) {
  return viewer == device ? device : PublicId(device);
}

std::string NameShownTo(const std::string& viewer, const std::string& device, const std::string& name) {
  if (viewer == device || (!name.empty() && name != device)) return name;
  // Skips the "p-": "p-3fa9..." gives "Spieler 3FA9". Four digits may coincide between players, so
  // the name identifies nobody.
  return "Spieler " + QByteArray::fromStdString(PublicId(device).substr(2, kNameSuffixLength)).toUpper().toStdString();
}

}  // namespace zg::backend
