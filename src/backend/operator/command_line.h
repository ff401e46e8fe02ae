#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace zg::backend {

class Server;

/// The program `zeilgrund-backend`: `serve` runs the server alone, and every other command is one of the operator's
/// actions on the state in a data folder. Returns the exit status; says what went wrong on `err`.
///
/// `serve` calls `untilStopped` with the running server and stops it when that returns.
int RunCommandLine(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
                   const std::function<void(Server&)>& untilStopped);

}  // namespace zg::backend
