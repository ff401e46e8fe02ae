#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <functional>
#include <utility>
#include <vector>

#include "engine/base/lifetime.h"

namespace zg {

using HttpFields = std::vector<std::pair<QString, QString>>;

struct HttpRequest {
  QString url;  ///< http or https.
  QByteArray method = "GET";
  HttpFields headers;
  QByteArray body;
  double timeoutSeconds = 30;  ///< Real time, for the whole transfer.
  qint64 maxReplyBytes = 64 << 20;
  bool longPoll = false;  ///< It is meant to stay open, so the drivers do not wait for it.

  static HttpRequest Get(const QString& url) { return {.url = url}; }
  static HttpRequest PostJson(const QString& url, const QString& json);
  static HttpRequest PostForm(const QString& url, const HttpFields& fields);
};

struct HttpResponse {
  int status = 0;  ///< 0 when no complete reply came.
  QByteArray body;
  QString error;  ///< Empty for a complete reply with a status below 400.

  [[nodiscard]] bool Ok() const { return error.isEmpty(); }
  [[nodiscard]] QString Text() const { return QString::fromUtf8(body); }
};

/// The HTTP client. Nothing blocks.
class Http {
 public:
  /// `done` runs once, in a later frame, unless `owner` has gone by then; that also aborts the request. Requests that
  /// have ended by the same frame complete in the order in which they were sent.
  static void Send(Owner owner, const HttpRequest& request, std::function<void(const HttpResponse&)> done = {});

  /// Trusts, besides the system's authorities, those of a PEM file for https, until `Shutdown`: for a server with a
  /// certificate of its own making. Throws `std::runtime_error` when the file holds no certificate.
  static void TrustAuthorities(const QString& pemFile);

  /// Offline, every request fails without touching the network.
  static bool IsReachable();
  static void SetReachable(bool reachable);

  /// For the frame loop and the drivers.
  static void Deliver();
  static bool IsWaitingForReply(const std::function<bool(const QUrl&)>& ignore);
  static void Shutdown();
};

}  // namespace zg
