// The backend alone, for several devices, and the operator's actions on its state.
#include <csignal>
#include <iostream>

#include "backend/operator/command_line.h"

namespace {

/// Until the terminal or the service manager asks it to stop.
void WaitForStop(zg::backend::Server& /*server*/) {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  int signal = 0;
  sigwait(&signals, &signal);
}

}  // namespace

int main(int count, char** values) {
  // Blocked before the server's threads start, so that they inherit it and only `sigwait` takes the signals.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  return zg::backend::RunCommandLine(std::vector<std::string>(values + 1, values + count), std::cout, std::cerr,
                                     WaitForStop);
}
