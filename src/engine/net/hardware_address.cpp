#include "engine/net/hardware_address.h"

#include <QNetworkInterface>

namespace zg {

QString HardwareAddress(const QString& preferred) {
  for (const QNetworkInterface& face : QNetworkInterface::allInterfaces()) {
    const QString address = face.hardwareAddress();
    if (face.name() == preferred || !address.isEmpty()) return address;
  }
  return {};
}

}  // namespace zg
