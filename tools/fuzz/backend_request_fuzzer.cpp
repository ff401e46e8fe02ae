// Requests to the backend, which any device on the network can send: every route, any body.
#include <QTemporaryDir>
#include <iostream>

#include "backend/endpoints/endpoints.h"
#include "backend/refusal.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const zg::fuzz::Input input(data, size);
  const QStringList parts = input.Parts(5);
  static const QTemporaryDir folder;
  static zg::backend::Database database(folder.path().toStdString());
  static const zg::backend::Router router = zg::backend::MakeRouter(database);

  zg::backend::Request request;
  request.method = parts[0].toStdString();
  request.path = parts[1].toStdString();
  request.body = parts[2].toStdString();
  for (const QString& field : parts[3].split('&', Qt::SkipEmptyParts)) {
    request.fields[field.section('=', 0, 0).toStdString()] = field.section('=', 1).toStdString();
  }
  if (!parts[4].isEmpty()) request.headers["authorization"] = parts[4].toStdString();
  request.now = 1'780'000'000'000;
  try {
    database.Transaction([&] { (void)router.Answer(request, database); });
  } catch (const zg::backend::Refusal&) {
    return 0;  // answered as the sender's fault
  } catch (const std::exception& exception) {
    // The server would answer 500 and go on, but only a fault of ours gets there.
    std::cerr << "backend_request_fuzzer: " << exception.what() << '\n';
    zg::fuzz::Fail("a request made an endpoint fail");
  }
  return 0;
}
