#include "backend/http/listener.h"

#include <httplib.h>

#include <QByteArray>
#include <future>
#include <list>
#include <set>
#include <thread>

namespace zg::backend {
namespace {

/// With a fixed pool, a few held requests would starve all others.
class ThreadPerConnection : public httplib::TaskQueue {
 public:
  void enqueue(std::function<void()> serve) override {
    threads_.remove_if(
        [](const auto& thread) { return thread.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    if (threads_.size() >= kMaxThreads) threads_.pop_front();  // Waits for it.
    threads_.push_back(std::async(std::launch::async, std::move(serve)));
  }
  void shutdown() override { threads_.clear(); }

 private:
  static constexpr std::size_t kMaxThreads = 512;
  std::list<std::future<void>> threads_;
};

Request ToRequest(const httplib::Request& wire, std::string body, bool secure) {
  Request request{.method = wire.method, .path = wire.path, .body = std::move(body), .secure = secure};
  for (const auto& [name, value] : wire.headers) {
    request.headers[QByteArray::fromStdString(name).toLower().toStdString()] = value;
  }
  httplib::Params fields = wire.params;
  if (wire.get_header_value("Content-Type").starts_with("application/x-www-form-urlencoded")) {
    httplib::detail::parse_query_text(request.body, fields);
  }
  request.fields.insert(fields.begin(), fields.end());
  return request;
}

void Write(const WireReply& reply, httplib::Response& response) {
  response.status = reply.status;
  if (!reply.cutShort) return response.set_content(reply.body, reply.contentType);
  response.set_content_provider(reply.body.size(), reply.contentType,
                                [body = reply.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                  sink.write(body.data(), body.size() / 2);
                                  return false;
                                });
}

/// A server that runs on a thread of its own until it is stopped.
class Serving {
 public:
  virtual ~Serving() = default;
  virtual void Stop() = 0;
};

/// The routes and limits of either kind of server, over the library's plain or TLS server.
template <class Base>
class Routes : public Serving, public Base {
 public:
  template <class... BaseArguments>
  Routes(Listener::Answer answer, Listener::Refuse refuse, bool secure, BaseArguments&&... arguments)
      : Base(std::forward<BaseArguments>(arguments)...),
        answer_(std::move(answer)),
        refuse_(std::move(refuse)),
        secure_(secure) {
    this->new_task_queue = [] { return new ThreadPerConnection; };  // The library takes it over.
    this->set_tcp_nodelay(true);
    this->set_payload_max_length(Listener::kMaxBodyBytes);
    // The library's default would let two servers share one port.
    this->set_socket_options([](socket_t socket) {
      const int yes = 1;
      setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });

    this->Get(".*", [this](const auto& request, auto& response) {
      Write(answer_(ToRequest(request, {}, secure_)), response);
    });
    const httplib::Server::HandlerWithContentReader withBody = std::bind_front(&Routes::AnswerWithBody, this);
    this->Post(".*", withBody).Put(".*", withBody).Patch(".*", withBody).Delete(".*", withBody);
    this->set_error_handler(
        httplib::Server::Handler([this](const httplib::Request& /*request*/, httplib::Response& response) {
          if (!response.has_header("Content-Type")) Write(refuse_(response.status), response);
        }));
  }

  /// Returns the port.
  int Start(const std::string& host, int port) {
    const int bound = port == 0 ? this->bind_to_any_port(host) : (this->bind_to_port(host, port) ? port : -1);
    if (bound < 0) throw std::runtime_error("cannot listen on " + host + ":" + std::to_string(port));
    ::listen(this->svr_sock_, SOMAXCONN);  // The library's backlog of five would delay a burst of requests by a second.
    Serve();
    return bound;
  }

  void Serve() {
    thread_ = std::thread([this] { this->listen_after_bind(); });
    while (!this->is_running()) std::this_thread::yield();  // Until then, stop() would be ignored.
  }

  void Stop() override {
    this->stop();
    Join();
  }

 protected:
  void Join() { thread_.join(); }

 private:
  // The library's own limit covers neither chunked nor compressed bodies.
  void AnswerWithBody(const httplib::Request& request, httplib::Response& response,
                      const httplib::ContentReader& read) const {
    if (request.is_multipart_form_data()) return Write(refuse_(415), response);
    std::string body;
    const bool complete = read(
        [&](const char* data, std::size_t size) { return body.append(data, size).size() <= Listener::kMaxBodyBytes; });
    if (complete) return Write(answer_(ToRequest(request, std::move(body), secure_)), response);
    Write(refuse_(body.size() > Listener::kMaxBodyBytes || response.status == 413 ? 413 : 400), response);
  }

  Listener::Answer answer_;
  Listener::Refuse refuse_;
  bool secure_;
  std::thread thread_;
};

/// Plain HTTP, also on a socket that another made.
class PlainServer final : public Routes<httplib::Server> {
 public:
  PlainServer(Listener::Answer answer, Listener::Refuse refuse)
      : Routes(std::move(answer), std::move(refuse), /*secure=*/false) {}

  /// Returns the port.
  int Adopt(int listeningSocket) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    if (::getsockname(listeningSocket, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
      throw std::runtime_error("not a socket to serve on");
    }
    svr_sock_ = listeningSocket;
    Serve();
    return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
  }

  void Stop() override {
    stop();
    {
      const std::scoped_lock lock(mutex_);
      for (const socket_t socket : connections_) ::shutdown(socket, SHUT_RDWR);
    }
    Join();
  }

 private:
  // Replaces the library's keep-alive loop, which would make stopping wait for every idle client.
  bool process_and_close_socket(socket_t socket) override {
    const auto serve = [this](httplib::Stream& stream) {
      bool closed = false;
      return process_request(stream, /*close_connection=*/true, closed, [](httplib::Request& request) {
        request.headers.erase("Accept-Encoding");
        request.ranges.clear();
      });
    };
    std::unique_lock lock(mutex_);
    if (svr_sock_ != INVALID_SOCKET) {
      connections_.insert(socket);
      lock.unlock();
      httplib::detail::process_client_socket(socket, read_timeout_sec_, 0, write_timeout_sec_, 0, serve);
      lock.lock();
      connections_.erase(socket);
    }
    return ::close(socket) == 0;
  }

  std::mutex mutex_;
  std::set<socket_t> connections_;
};

/// HTTPS through the library's OpenSSL support. Its handshake and its reading of a request are bounded by the read
/// time-out, and a connection carries one request, so a stop waits at most that long for an idle client.
class SecureServer final : public Routes<httplib::SSLServer> {
 public:
  SecureServer(Listener::Answer answer, Listener::Refuse refuse, const Tls& tls)
      : Routes(std::move(answer), std::move(refuse), /*secure=*/true, tls.certificate.c_str(), tls.key.c_str()) {
    if (!is_valid()) {
      throw std::runtime_error("cannot use the certificate " + tls.certificate.string() + " with the key " +
                               tls.key.string());
    }
    set_keep_alive_max_count(1);
  }
};

}  // namespace

class Listener::Impl {
 public:
  std::unique_ptr<Serving> serving;
};

Listener::Listener(const std::string& host, int port, Answer answer, Refuse refuse, const std::optional<Tls>& tls)
    : impl_(std::make_unique<Impl>()) {
  if (tls) {
    auto server = std::make_unique<SecureServer>(std::move(answer), std::move(refuse), *tls);
    port_ = server->Start(host, port);
    impl_->serving = std::move(server);
  } else {
    auto server = std::make_unique<PlainServer>(std::move(answer), std::move(refuse));
    port_ = server->Start(host, port);
    impl_->serving = std::move(server);
  }
}

Listener::Listener(int listeningSocket, Answer answer, Refuse refuse) : impl_(std::make_unique<Impl>()) {
  auto server = std::make_unique<PlainServer>(std::move(answer), std::move(refuse));
  port_ = server->Adopt(listeningSocket);
  impl_->serving = std::move(server);
}

Listener::~Listener() { impl_->serving->Stop(); }

}  // namespace zg::backend
