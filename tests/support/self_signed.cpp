/*
 * Runs the openssl command once to write a key and a certificate into the temporary folder, and
 * throws if that fails.
 */
#include "support/self_signed.h"

#include <QProcess>
#include <stdexcept>

namespace zg::test {

SelfSigned::SelfSigned() : certificate(folder.filePath("certificate.pem")), key(folder.filePath("key.pem")) {
  QProcess openssl;
  openssl.start("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                            "-days", "2", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout",
                            key, "-out", certificate});
  // Also false when the command could not be started, so a missing openssl throws here too.
  if (!openssl.waitForFinished(30'000) || openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0) {
    throw std::runtime_error("openssl made no certificate: " + openssl.readAllStandardError().toStdString());
  }
}

}  // namespace zg::test
