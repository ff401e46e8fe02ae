#pragma once

#include <QString>
#include <map>
#include <string>

/// The backend under load: signed-in clients against a real `zeilgrund-backend serve` on a loopback port, over a
/// data folder of many stored players. Every run is bounded in time and in requests, and stops by itself.
namespace zg::bench {

/// One endpoint's figures over a phase of calls.
struct EndpointFigures {
  int requests = 0;
  int failures = 0;  ///< Answered with an error, or not in time.
  double perSecond = 0;
  double meanMs = 0;
  double p99Ms = 0;
};

/// What the speed goals take from the backend: at 100,000 players, what a rank list and a login cost with one client
/// (the mean time of a call), and the highest 99th percentile of any endpoint while 32 clients call all of them.
struct LoadGoals {
  double rankListMs = 0;
  double loginMs = 0;
  double worstP99Ms = 0;
  std::string worstEndpoint;
};

LoadGoals MeasureLoadGoals();

/// Prints, for 1,000, 5,000 and 100,000 players and 1, 8 and 32 clients, each endpoint's requests a second and 99th
/// percentile: called alone by every client, and in a mix of all. `program` is the server to start (another build's,
/// to compare); empty for the one beside the bench. Returns the exit code.
int RunLoad(const QString& program);

}  // namespace zg::bench
