#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

#include "fuzz/fuzz_input.h"

namespace zg::fuzz {

void Fail(const char* what) {
  std::fprintf(stderr, "fuzz: %s\n", what);
  std::abort();
}

namespace {

// Malformed input is logged by the code under test, and a log line for every run would slow the fuzzer to a crawl.
const bool kQuiet = [] {
  if (!qEnvironmentVariableIsSet("ZG_FUZZ_VERBOSE")) qInstallMessageHandler([](QtMsgType, auto&, auto&) {});
  return true;
}();

}  // namespace
}  // namespace zg::fuzz
