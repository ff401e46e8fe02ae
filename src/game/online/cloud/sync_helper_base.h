#pragma once

#include <QString>
#include <optional>

#include "engine/base/json.h"

namespace zg {

/// One module of the cloud copy: builds its record from the owning feature's data, keeps the cloud's record after a
/// download, and restores it into the feature when the player chooses the cloud copy.
class SyncHelperBase {
 public:
  SyncHelperBase(QString module, int version);
  virtual ~SyncHelperBase() = default;

  [[nodiscard]] const QString& moudle() const { return moudle_; }
  [[nodiscard]] int ver() const { return ver_; }

  /// Given none when the tree lacks the module, which is then queued from the device.
  virtual void OnRetrievalRemoteData(const std::optional<Json>& node);
  virtual void OnComfirmUseRemoteData() = 0;
  virtual void OnComfirmUseLocalData() { InsertLocalToDB(); }
  virtual void OnFirstUploadToRemote() { InsertLocalToDB(); }
  [[nodiscard]] virtual Json GetLocalSyncData() const = 0;

  /// The cloud's record after the last download; none before one.
  [[nodiscard]] const std::optional<Json>& RemoteJson() const { return remoteJson_; }

 protected:
  void InsertLocalToDB() const;

  std::optional<Json> remoteJson_;

 private:
  QString moudle_;
  int ver_;
};

}  // namespace zg
