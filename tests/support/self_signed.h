#pragma once

#include <QString>
#include <QTemporaryDir>

namespace zg::test {

/// A certificate for 127.0.0.1 that signs itself, with its key, made for the test by the openssl command; PEM files
/// in a temporary folder, which go with it.
struct SelfSigned {
  SelfSigned();

  QTemporaryDir folder;
  QString certificate;
  QString key;
};

}  // namespace zg::test
