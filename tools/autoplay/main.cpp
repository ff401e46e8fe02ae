/*
 * Turns the command line into one run of the autoplayer, and its result into an exit status.
 * Arguments that cannot be parsed end the program with the reason and the usage text on standard
 * error. Once a run has begun, its outcome goes to standard output as JSON, whether it finished or
 * threw.
 */
#include <QStringList>
#include <cstdlib>
#include <exception>
#include <iostream>

#include "autoplay/autoplay.h"

namespace {

constexpr auto kUsage =
    "Usage: zeilgrund-autoplay --data-dir DIR [--levels N] [--random-taps N] [--seed S] [--date YYYY-MM-DD]\n"
    "                          [--offline] [--server URL] [--endless N] [--from-level N] [--fault KIND[@ENDPOINT]]\n"
    "                          [--full-disk BYTES] [--report]\n\n"
    "Plays the game through pointer events until N levels (30 by default) and N endless levels are finished.\n"
    "--from-level starts a fresh folder at that level. --fault makes the embedded backend misbehave: none, slow,\n"
    "silent, server-error, empty, no-content, garbage, wrong-type, empty-object or cut-short, on every endpoint or\n"
    "on those whose path contains ENDPOINT. --report prints a JSON line at the start and whenever the finished\n"
    "levels or the coins change. --full-disk lets no file grow beyond BYTES once the game has started, as on a full\n"
    "disk. The last line is JSON.\n";

}  // namespace

int main(int argc, char** argv) {
  const QStringList arguments(argv + 1, argv + argc);
  // Looked for before parsing, so it wins over wrong or missing options wherever it stands.
  if (arguments.contains("--help")) {
    std::cout << kUsage;
    return EXIT_SUCCESS;
  }
  QString error;
  const auto options = zg::autoplay::ParseOptions(arguments, error);
  if (!options) {
    std::cerr << "zeilgrund-autoplay: " << error.toStdString() << "\n\n" << kUsage;
    return EXIT_FAILURE;
  }

  // Lives outside the try block and is filled by reference, so what was reached before an
  // exception can still be printed.
  zg::autoplay::Outcome outcome;
  int status = EXIT_SUCCESS;
  try {
    zg::autoplay::Play(*options, outcome);
  } catch (const std::exception& failure) {
    std::cerr << "zeilgrund-autoplay: " << failure.what() << '\n';
    status = EXIT_FAILURE;
  }
  std::cout << outcome.ToJson().toStdString() << '\n' << std::flush;
  return status;
}
