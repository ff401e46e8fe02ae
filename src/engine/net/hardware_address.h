#pragma once

#include <QString>

namespace zg {

/// The hardware address of the network interface named `preferred`, or else the first one that has an address; empty
/// when none has.
QString HardwareAddress(const QString& preferred);

}  // namespace zg
