#pragma once

#include <deque>
#include <memory>

#include "engine/base/lifetime.h"
#include "platform/cloud/cloud_database.h"

namespace zg {

struct HttpRequest;

/// The cloud database that our backend keeps. Tests make it fail through the backend's faults for "/db/".
///
/// Calls go one at a time, in order, each with the signed-in user's id token; one that the backend refuses for its
/// token is sent once more with a renewed one. A listener reads its node again every `kListenSeconds` of real time, and
/// hears only of a value other than the last one it heard.
class BackendCloudDatabase : public CloudDatabase, public Mortal {
 public:
  static constexpr double kListenSeconds = 1;

  void GetValue(Owner owner, const QString& path, Callback done) override;
  void SetValue(Owner owner, const QString& path, const Json& value, Callback done) override;
  void UpdateChildren(Owner owner, const QString& path, const Json& changes, Callback done) override;
  [[nodiscard]] ScopeGuard Listen(Owner owner, const QString& path, Callback changed) override;

 private:
  struct Call;

  void Enqueue(Owner owner, HttpRequest request, Callback done);
  void SendNext();
  void Send(const std::shared_ptr<Call>& call, const QString& idToken, bool retried);

  std::deque<std::shared_ptr<Call>> calls_;
  bool sending_ = false;
};

}  // namespace zg
