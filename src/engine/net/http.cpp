#include "engine/net/http.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <list>

#include "engine/base/clock.h"
#include "engine/base/engine_log.h"
#include "engine/base/environment.h"
#include "engine/base/frame_demand.h"

namespace zg {
namespace {

struct Transfer {
  Owner owner;
  std::function<void(const HttpResponse&)> done;
  double deadline = 0;
  qint64 maxBytes = 0;
  bool longPoll = false;
  std::unique_ptr<QNetworkReply> reply;
  QString refusal;  // Why there is no reply.

  /// None while it is under way.
  [[nodiscard]] std::optional<HttpResponse> Outcome() const {
    if (!reply) return HttpResponse{.error = refusal};
    if (reply->bytesAvailable() > maxBytes) return HttpResponse{.error = "Reply too large"};
    if (!reply->isFinished()) {
      return Time::Real() < deadline ? std::nullopt : std::optional(HttpResponse{.error = "Request timeout"});
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 400) return HttpResponse{status, reply->readAll(), QString("HTTP/1.1 %1").arg(status)};
    if (reply->error() != QNetworkReply::NoError) return HttpResponse{.error = reply->errorString()};
    return HttpResponse{status, reply->readAll()};
  }
};

bool reachable = true;
QList<QSslCertificate> authorities;
std::unique_ptr<QNetworkAccessManager> network;
std::list<Transfer> transfers;

std::unique_ptr<QNetworkReply> Start(const QUrl& url, const HttpRequest& request) {
  if (!network) network = std::make_unique<QNetworkAccessManager>();
  QNetworkRequest wire(url);
  wire.setRawHeader("User-Agent", "ZeilGrund/" + Environment::Version().toUtf8());
  // Requests are few, and Qt would send one again by itself when a kept connection turns out to be closed.
  wire.setRawHeader("Connection", "close");
  wire.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
  for (const auto& [name, value] : request.headers) wire.setRawHeader(name.toUtf8(), value.toUtf8());
  if (!authorities.isEmpty() && url.scheme() == "https") {
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.addCaCertificates(authorities);
    wire.setSslConfiguration(tls);
  }
  return std::unique_ptr<QNetworkReply>(
      request.method == "GET" ? network->get(wire) : network->sendCustomRequest(wire, request.method, request.body));
}

}  // namespace

HttpRequest HttpRequest::PostJson(const QString& url, const QString& json) {
  return {url, "POST", {{"Content-Type", "application/json"}}, json.toUtf8()};
}

HttpRequest HttpRequest::PostForm(const QString& url, const HttpFields& fields) {
  QByteArrayList pairs;
  for (const auto& [name, value] : fields)
    pairs += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
  return {url, "POST", {{"Content-Type", "application/x-www-form-urlencoded"}}, pairs.join('&')};
}

void Http::Send(Owner owner, const HttpRequest& request, std::function<void(const HttpResponse&)> done) {
  Transfer& transfer = transfers.emplace_back(std::move(owner), std::move(done), Time::Real() + request.timeoutSeconds,
                                              request.maxReplyBytes, request.longPoll);
  const QUrl url(request.url);
  if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https")) {
    transfer.refusal = "Not an http or https address";
  } else if (!reachable) {
    transfer.refusal = "Cannot connect to destination host";
  } else {
    transfer.reply = Start(url, request);
    QObject::connect(transfer.reply.get(), &QNetworkReply::finished, [] { FrameDemand::Ask(); });
  }
}

void Http::TrustAuthorities(const QString& pemFile) {
  const QList<QSslCertificate> found =
      QSslCertificate::fromPath(pemFile, QSsl::Pem, QSslCertificate::PatternSyntax::FixedString);
  if (found.isEmpty() || std::ranges::any_of(found, &QSslCertificate::isNull)) {
    throw std::runtime_error(("The file '" + pemFile + "' holds no certificate.").toStdString());
  }
  authorities += found;
}

bool Http::IsReachable() { return reachable; }

void Http::SetReachable(bool isReachable) { reachable = isReachable; }

void Http::Deliver() {
  std::vector<std::function<void()>> completions;  // They run afterwards, because they send requests.
  std::erase_if(transfers, [&](const Transfer& transfer) {
    if (!transfer.owner.IsAlive()) return true;
    const std::optional<HttpResponse> response = transfer.Outcome();
    if (response && transfer.done)
      completions.emplace_back(WhileAlive(transfer.owner, std::bind(transfer.done, *response)));
    return response.has_value();
  });
  for (const auto& completion : completions) Guarded(completion);
}

bool Http::IsWaitingForReply(const std::function<bool(const QUrl&)>& ignore) {
  return std::ranges::any_of(transfers, [&](const Transfer& transfer) {
    return transfer.owner.IsAlive() && !transfer.longPoll && transfer.reply && !transfer.reply->isFinished() &&
           !ignore(transfer.reply->url());
  });
}

void Http::Shutdown() {
  transfers.clear();
  authorities.clear();
  network.reset();
}

}  // namespace zg
