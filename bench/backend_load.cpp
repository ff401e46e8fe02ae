/*
 * Puts a real backend process under load and turns its answer times into figures, for a printed
 * table or for the speed goals. LoadedBackend stores players in a temporary folder, starts the
 * server over it and signs in the clients, in that order, as each step needs the one before. Phase
 * then gives each participating client a thread and merges the times into one EndpointFigures per
 * endpoint. Phases on one LoadedBackend share its server, clients and folder, so a later phase
 * runs after the uploads of the earlier ones.
 */
#include "backend_load.h"

#include <httplib.h>
#include <sys/prctl.h>

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <functional>
#include <iostream>
#include <memory>
#include <mutex>
#include <numeric>
#include <optional>
#include <random>
#include <stdexcept>
#include <thread>
#include <vector>

#include "backend/json.h"
#include "backend/state/database.h"
#include "engine/base/text.h"
#include "probe.h"

namespace zg::bench {
namespace {

using backend::Json;

constexpr int kMostClients = 32;
constexpr double kPhaseSeconds = 2;
// A client gets here before the two seconds are over only if its calls average under 2 s / 5,000 =
// 0.4 ms.
constexpr int kMostRequestsPerClient = 5'000;  // In a phase, whatever the time.
constexpr int kTimeoutSeconds = 15;            // For one request; a late one counts as failed.
constexpr int kFriendIds = 50;                 // Asked for in one friends list.
// StorePlayers and Client both use this: the ids that a client asks for exist only while both
// count in the same steps.
constexpr int kFriendEvery = 10;               // One stored player in so many has a Facebook id.

// The order is that of the calls in a mixed phase and of the printed rows. A new name needs its
// own branch in Client::Call, which sends the friends list for any name it does not test for.
const std::vector<std::string> kEndpoints = {"login", "uploadDataByType", "getLevelAndMasterLevel",
                                             "getMedalPersonalMedal", "getFriendData"};

// Follows the link to the running binary, so the server is found beside it whatever the working
// directory.
QString ProgramDir() { return QFileInfo("/proc/self/exe").canonicalPath(); }

/// Stored players as the backend keeps their rank values: more at the low levels, a few at the last with an endless
/// level, badge points for most, four regions, a Facebook id for one in ten. Written before any server opens the
/// folder, as a backend of an older version would have left them.
void StorePlayers(const QString& folder, int players) {
  backend::Database database(folder.toStdString());
  database.Transaction([&] {
    database.Run(
        "CREATE TABLE rank_values (device TEXT NOT NULL, key INTEGER NOT NULL, value TEXT NOT NULL, "
        "PRIMARY KEY (device, key))");
    // No random generator, so each run stores the same players: the multiplication modulo 2^32
    // scatters the number i into h. The level grows with the square of r = h % 1000, in integer
    // division: player 1 has h = 2654435761, r = 761 and 579121 / 990 = 584, so level 585. At r =
    // 500 it is only 253, and from r = 995 on MIN holds it at 1000; only those players get key 9.
    database.Run(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?1), "
        "p AS (SELECT i, 'player-' || i AS device, (i * 2654435761) % 4294967296 AS h FROM n), "
        "q AS (SELECT *, MIN(1000, 1 + (h % 1000) * (h % 1000) / 990) AS level FROM p) "
        "INSERT INTO rank_values (device, key, value) "
        "SELECT device, 0, 'Spieler ' || i FROM q WHERE i % 7 != 0 "
        "UNION ALL SELECT device, 1, CAST(h % 8 + 1 AS TEXT) FROM q "
        "UNION ALL SELECT device, 2, 'fb-' || i FROM q WHERE i % ?2 = 0 "
        "UNION ALL SELECT device, 4, CAST(level AS TEXT) FROM q "
        "UNION ALL SELECT device, 5, CAST((h >> 10) % 20000 AS TEXT) FROM q WHERE i % 5 != 0 "
        "UNION ALL SELECT device, 6, CAST((h >> 4) % 500 AS TEXT) FROM q "
        "UNION ALL SELECT device, 7, CASE i % 4 WHEN 0 THEN 'DE' WHEN 1 THEN 'AT' WHEN 2 THEN 'CH' ELSE '' END FROM q "
        "UNION ALL SELECT device, 9, CAST((h >> 12) % 300 AS TEXT) FROM q WHERE level = 1000",
        players, kFriendEvery);
  });
}

/// `zeilgrund-backend serve` on a free loopback port, until destroyed.
class ServerProcess {
 public:
  ServerProcess(const QString& program, const QString& folder) {
    // Standard output stays readable here, since the address comes on it; the server's errors go
    // straight to the bench's own error stream.
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // It goes with the bench, also when the bench is killed.
    process_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    const double start = probe::MonotonicMs();
    process_.start(program, {"serve", "--data-dir", folder, "--host", "127.0.0.1"});
    // Output may arrive in pieces, so this waits until a whole line is there. It also ends when
    // the process exits or stays silent for two minutes; the line read next is then empty or cut
    // short, and the check of the address decides.
    while (!process_.canReadLine() && process_.waitForReadyRead(120'000)) {
    }
    url_ = QString::fromUtf8(process_.readLine()).trimmed().toStdString();
    if (!url_.starts_with("http://127.0.0.1:")) throw std::runtime_error("the backend did not start: " + url_);
    startMs_ = probe::MonotonicMs() - start;
  }
  ~ServerProcess() {
    // Asks for an orderly end first and kills only after ten seconds. The last wait lets the
    // process be gone before the destructor returns, as its data folder may be removed right
    // after.
    process_.terminate();
    if (!process_.waitForFinished(10'000)) process_.kill();
    process_.waitForFinished();
  }
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  [[nodiscard]] const std::string& Url() const { return url_; }
  /// From the start of the process to its address: it opens, and if need be orders, the stored players.
  [[nodiscard]] double StartMs() const { return startMs_; }

 private:
  QProcess process_;
  std::string url_;
  double startMs_ = 0;
};

/// One signed-in device, with a connection of its own.
class Client {
 public:
  // Signs in with two requests: the device id gives a custom token, and that gives the id token
  // which each later call carries. The generator is seeded with the client's number, so levels and
  // friends repeat from run to run. Throws if a step fails, so a phase never starts with a client
  // that is not signed in.
  Client(const std::string& url, int number, int players)
      : http_(url), device_("bench-" + std::to_string(number)), random_(number) {
    http_.set_tcp_nodelay(true);  // As the game's own client: a request's head and body go out at once.
    http_.set_connection_timeout(kTimeoutSeconds);
    http_.set_read_timeout(kTimeoutSeconds);
    http_.set_write_timeout(kTimeoutSeconds);
    const httplib::Result token = http_.Post("/functions/common-getToken", httplib::Params{{"deviceId", device_}});
    if (!token || token->status != 200) throw std::runtime_error("no custom token for " + device_);
    const httplib::Result session =
        http_.Post("/auth/signInWithCustomToken", backend::Dump({{"token", Json::parse(token->body)["token"]}}),
                   "application/json");
    if (!session || session->status != 200) throw std::runtime_error("no sign-in for " + device_);
    bearer_ = {{"Authorization", "Bearer " + Json::parse(session->body)["idToken"].get<std::string>()}};
    level_ = static_cast<int>(random_() % 900) + 1;
    for (int index = 0; index < kFriendIds; ++index) {
      // Hits only stored ids, though one may come twice: with 1,000 players the remainder is 0 to
      // 99, which gives fb-10 to fb-1000 in steps of ten. Needs at least kFriendEvery players, or
      // the remainder would divide by zero.
      friends_.push_back("fb-" + std::to_string((random_() % (players / kFriendEvery) + 1) * kFriendEvery));
    }
    const Json shown = {{"0", device_}, {"4", std::to_string(level_)}, {"5", "400"}, {"7", "DE"}, {"2", "fb-bench"}};
    // Goes through the private overload, which sends bearer_, so it must come after the sign-in.
    if (!Call("uploadDataByType", {{"typeValue", shown}})) throw std::runtime_error("no upload for " + device_);
  }

  /// Whether the call was answered with success.
  bool Call(const std::string& endpoint) {
    if (endpoint == "login") return Call(endpoint, {{"name", device_}, {"picUrl", ""}, {"defaultIcon", 1}});
    if (endpoint == "uploadDataByType") {  // A level finished.
      // Each upload carries a new value: 999 becomes 1000, and 1000 starts again at 1.
      level_ = level_ % 1000 + 1;
      return Call(endpoint, {{"typeValue", {{"4", std::to_string(level_)}}}});
    }
    if (endpoint == "getLevelAndMasterLevel") return Call(endpoint, {{"region", "-1"}});
    if (endpoint == "getMedalPersonalMedal") return Call(endpoint, {{"region", "DE"}});
    return Call(endpoint, {{"fbId", friends_}});
  }

 private:
  bool Call(const std::string& endpoint, Json members) {
    members.update({{"uuid", device_}, {"version", "1.0.0"}, {"os", 0}, {"platform", 1}, {"clientTime", 1}});
    const httplib::Result result = http_.Post("/game/" + endpoint, bearer_, backend::Dump(members), "application/json");
    // Without an answer `result` is empty, so it is tested first. A status of 200 is not enough,
    // as the body has a result code of its own; it is searched as text, which relies on there
    // being no space after the colon.
    return result && result->status == 200 && result->body.find("\"resultCode\":0") != std::string::npos;
  }

  httplib::Client http_;
  std::string device_;
  std::mt19937 random_;
  httplib::Headers bearer_;
  int level_ = 1;
  std::vector<std::string> friends_;
};

using Figures = std::map<std::string, EndpointFigures>;

/// The first `count` clients call `endpoints` in turn, each as fast as it is answered, for a phase.
Figures Phase(std::vector<std::unique_ptr<Client>>& clients, int count, const std::vector<std::string>& endpoints) {
  // Guards `times` and `failures`, which the threads touch only once, after their last call, so
  // that no client waits for the lock while it is measured. `count` must not exceed the number of
  // clients.
  std::mutex mutex;
  std::map<std::string, std::vector<double>> times;
  std::map<std::string, int> failures;
  const auto start = std::chrono::steady_clock::now();
  const auto end = start + std::chrono::duration<double>(kPhaseSeconds);
  std::vector<std::thread> threads;
  for (int number = 0; number < count; ++number) {
    threads.emplace_back([&, number] {
      std::map<std::string, std::vector<double>> own;
      std::map<std::string, int> failed;
      for (int call = 0; call < kMostRequestsPerClient && std::chrono::steady_clock::now() < end; ++call) {
        // Clients start at different endpoints, so that they do not all call the same one at once:
        // of five, client 0 begins with the first and client 1 with the second.
        const std::string& endpoint = endpoints[(call + number) % endpoints.size()];
        const double before = probe::MonotonicMs();
        if (!clients[number]->Call(endpoint)) ++failed[endpoint];
        // A failed call counts here too, with the time it took to fail.
        own[endpoint].push_back(probe::MonotonicMs() - before);
      }
      const std::scoped_lock lock(mutex);
      for (auto& [endpoint, list] : own) times[endpoint].insert(times[endpoint].end(), list.begin(), list.end());
      for (const auto& [endpoint, failedCalls] : failed) failures[endpoint] += failedCalls;
    });
  }
  for (std::thread& thread : threads) thread.join();
  // Taken after the join, since a call begun just before the end still runs to its answer, and a
  // phase that reaches the request limit ends early. The rate therefore uses the real length.
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  Figures figures;
  for (auto& [endpoint, list] : times) {
    std::ranges::sort(list);
    // An endpoint is in `times` only with at least one call, so the divisions and the index hold.
    // The 99th percentile of 1,000 sorted times is the one at index 990; with up to 100 calls it
    // is the slowest.
    figures[endpoint] = {.requests = static_cast<int>(list.size()),
                         .failures = failures[endpoint],
                         .perSecond = static_cast<double>(list.size()) / seconds,
                         .meanMs = std::accumulate(list.begin(), list.end(), 0.0) / static_cast<double>(list.size()),
                         .p99Ms = list[list.size() * 99 / 100]};
  }
  return figures;
}

/// A fresh folder of stored players, its server, and signed-in clients.
struct LoadedBackend {
  LoadedBackend(const QString& program, int players, int clientCount) {
    StorePlayers(folder.path(), players);
    server.emplace(program, folder.path());
    for (int number = 0; number < clientCount; ++number) {
      clients.push_back(std::make_unique<Client>(server->Url(), number, players));
    }
  }

  // The order of the members matters: they are destroyed from the last to the first, so the
  // clients go before the server, and the server has ended before its folder is deleted.
  QTemporaryDir folder;
  std::optional<ServerProcess> server;
  std::vector<std::unique_ptr<Client>> clients;
};

// Fewer decimals as the value grows: 3.14159 gives 3.14, 42.37 gives 42.4 and 1234.6 gives 1235.
QString Figure(double value) { return QString::number(value, 'f', value < 10 ? 2 : value < 1000 ? 1 : 0); }

}  // namespace

LoadGoals MeasureLoadGoals() {
  LoadedBackend backend(ProgramDir() + "/zeilgrund-backend", 100'000, kMostClients);
  // One client alone, so that the two means show the cost of a call without others waiting beside
  // it.
  const Figures login = Phase(backend.clients, 1, {"login"});
  const Figures list = Phase(backend.clients, 1, {"getLevelAndMasterLevel"});
  LoadGoals goals{.rankListMs = list.at("getLevelAndMasterLevel").meanMs, .loginMs = login.at("login").meanMs};
  for (const auto& [endpoint, figures] : Phase(backend.clients, kMostClients, kEndpoints)) {
    // A single failure sets the endpoint to the full timeout, 15,000 ms, so that quick errors
    // cannot pass for quick answers.
    const double p99 = figures.failures > 0 ? kTimeoutSeconds * 1000.0 : figures.p99Ms;
    if (p99 > goals.worstP99Ms) goals = {goals.rankListMs, goals.loginMs, p99, endpoint};
  }
  return goals;
}

int RunLoad(const QString& program) {
  const QString server = program.isEmpty() ? ProgramDir() + "/zeilgrund-backend" : program;
  std::cout << "Backend load: " << server.toStdString() << " serve on 127.0.0.1, signed-in clients, " << kPhaseSeconds
            << " s a phase (at most " << kMostRequestsPerClient << " calls a client)\n"
            << "Alone: every client calls that endpoint; mixed: every client calls all in turn.\n\n";
  const QString header = Format(
      "{0} {1}  {2}  {3} {4}  {5} {6}  {7}", QString("players").rightJustified(7), QString("clients").rightJustified(7),
      QString("endpoint").leftJustified(22), QString("alone/s").rightJustified(8), QString("p99 ms").rightJustified(8),
      QString("mixed/s").rightJustified(8), QString("p99 ms").rightJustified(8), QString("failed"));
  std::cout << header.toStdString() << '\n';
  for (const int players : {1'000, 5'000, 100'000}) {
    LoadedBackend backend(server, players, kMostClients);
    std::cout << Format("{0} players: the server started in {1} ms", ToText(players), Figure(backend.server->StartMs()))
                     .toStdString()
              << std::endl;
    // For each number of players this makes 3 x (5 + 1) = 18 phases, about 36 seconds at two
    // seconds each, on the same server.
    for (const int clients : {1, 8, kMostClients}) {
      Figures alone;
      for (const std::string& endpoint : kEndpoints)
        alone[endpoint] = Phase(backend.clients, clients, {endpoint})[endpoint];
      Figures mixed = Phase(backend.clients, clients, kEndpoints);
      for (const std::string& endpoint : kEndpoints) {
        // An endpoint that got no call in its phase is missing from the map; the lookup then adds
        // it with zeros, and its row is still printed.
        const EndpointFigures& a = alone[endpoint];
        const EndpointFigures& m = mixed[endpoint];
        std::cout << Format("{0} {1}  {2}  {3} {4}  {5} {6}  {7}", ToText(players).rightJustified(7),
                            ToText(clients).rightJustified(7), QString::fromStdString(endpoint).leftJustified(22),
                            Figure(a.perSecond).rightJustified(8), Figure(a.p99Ms).rightJustified(8),
                            Figure(m.perSecond).rightJustified(8), Figure(m.p99Ms).rightJustified(8),
                            ToText(a.failures + m.failures))
                         .toStdString()
                  << std::endl;
      }
    }
  }
  // Failed calls show in the last column and leave the exit code at 0; a server or client that
  // cannot be set up throws instead.
  return 0;
}

}  // namespace zg::bench
