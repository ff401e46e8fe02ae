/*
 * Answers the requests that the listener hands over on its threads. `Answer` stamps the time,
 * records the request if asked to, and lets a configured fault replace the reply; otherwise
 * `RunEndpoint` runs the routed endpoint. Reading endpoints get a lent connection, while writing
 * ones take turns on `database_` under `writeMutex_`. `ToWire` adds the server's time to replies
 * that are JSON objects.
 */
#include "backend/server.h"

#include <unistd.h>

#include <chrono>
#include <iostream>

#include "backend/endpoints/endpoints.h"
#include "backend/refusal.h"

namespace zg::backend {

// The socket -1 tells the private constructor to let the listener open its own on `host` and
// `port`.
Server::Server(const std::filesystem::path& dataDir, std::string host, int port, const std::optional<Tls>& tls)
    : Server(dataDir, std::move(host), port, -1, tls) {}

// The handler of a constructor's try block rethrows at its end, so the caller still gets the
// exception once the socket is closed.
Server::Server(const std::filesystem::path& dataDir, int listeningSocket) try
    : Server(dataDir, "127.0.0.1", 0, listeningSocket, std::nullopt) {
} catch (...) {
  ::close(listeningSocket);
}

Server::Server(const std::filesystem::path& dataDir, std::string host, int port, int listeningSocket,
               const std::optional<Tls>& tls)
    : dataDir_(dataDir),
      host_(std::move(host)),
      secure_(tls.has_value()),
      database_(dataDir),
      readers_(dataDir),
      checkpoints_(dataDir),
      router_([&] {
        // Runs while the members are being initialised, after `database_` and `checkpoints_`,
        // which it needs, and before the listener can bring a request.
        database_.LeaveCheckpoints([this](int pages) { checkpoints_.Written(pages); });
        return MakeRouter(database_);
      }()),
      listener_(listeningSocket < 0 ? Listener(host_, port, std::bind_front(&Server::Answer, this), Refuser(), tls)
                                    : Listener(listeningSocket, std::bind_front(&Server::Answer, this), Refuser())) {}

Listener::Refuse Server::Refuser() const {
  return [this](int status) {
    if (status == 413) std::cerr << "backend: refused a request larger than 1 MiB\n";
    return ToWire(Reply::Error(status, "the request is malformed or too large"));
  };
}

// This body runs before the members are destroyed, so held requests can finish before `listener_`
// ends its threads.
Server::~Server() { faults_.Clear(); }  // Lets go of the held requests.

std::string Server::Url() const {
  return (secure_ ? "https://" : "http://") + host_ + ":" + std::to_string(listener_.Port());
}

std::int64_t Server::Time() const {
  // Read once, so that a `SetTime` in between cannot make the tested and the returned value
  // differ.
  if (const std::int64_t time = setTime_; time != kSystemTime) return time;
  return std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
}

void Server::RecordRequests() {
  const std::scoped_lock lock(recordMutex_);
  // Calling it again drops what was recorded so far.
  recorded_.emplace();
}

std::vector<Request> Server::Requests(const std::string& endpoint) const {
  const std::scoped_lock lock(recordMutex_);
  std::vector<Request> requests = recorded_.value_or(std::vector<Request>());
  // An empty `endpoint` is found in every path, so the default keeps all requests.
  std::erase_if(requests, [&](const Request& request) { return request.path.find(endpoint) == std::string::npos; });
  return requests;
}

WireReply Server::Answer(Request request) {
  request.now = Time();
  // The lock ends with this statement, so it is not held while a fault or an endpoint runs.
  if (const std::scoped_lock lock(recordMutex_); recorded_) recorded_->push_back(request);

  // Faults that return from the switch never reach the endpoint, so the state stays as it was.
  // With `CutShort` the endpoint does run, and its changes stay although the reply is marked to be
  // cut.
  const Fault fault = faults_.Suffer(request.path);
  switch (fault) {
    case Fault::Silent:
    case Fault::ServerError:
      return ToWire(Reply::Error(500, "the server is out of order"));
    case Fault::Empty:
      return {};
    case Fault::NoContent:
      return {.status = 204};
    case Fault::Garbage:
      return {.contentType = "text/html", .body = "<html><body>Willkommen im WLAN!</body></html>"};
    case Fault::WrongType:
      return {.body = "[1,2,3]"};
    case Fault::EmptyObject:
      return {.body = "{}"};
    case Fault::None:
    case Fault::Slow:
    case Fault::CutShort:
      break;
  }
  WireReply reply = ToWire(RunEndpoint(request));
  reply.cutShort = fault == Fault::CutShort;
  return reply;
}

Reply Server::RunEndpoint(const Request& request) {
  try {
    const Router::Endpoint& endpoint = router_.Find(request);
    Reply reply = Json();
    if (endpoint.read) {
      readers_.Lend([&](Database& snapshot) { reply = endpoint.read(request, snapshot); });
    } else {
      // Taken before the transaction begins and released after it has ended.
      const std::scoped_lock lock(writeMutex_);
      database_.Transaction([&] { reply = endpoint.write(request); });
    }
    return reply;
  } catch (const Refusal& refusal) {
    // `Refusal` is itself a `std::exception`, so this handler must come first to keep its status
    // and reason.
    return Reply::Error(refusal.Status(), refusal.what());
  } catch (const std::exception& exception) {
    // The details go to the log only; the client gets a general text.
    std::cerr << "backend: " << exception.what() << '\n';
    return Reply::Error(500, "the server could not do this");
  }
}

WireReply Server::ToWire(Reply reply) const {
  if (reply.json.is_object()) {
    reply.json["serverTime"] = Time();
    reply.bytes = Dump(reply.json);
  }
  return {.status = reply.status, .contentType = std::move(reply.contentType), .body = std::move(reply.bytes)};
}

}  // namespace zg::backend
