#pragma once

#include "platform/cloud/cloud_storage.h"

namespace zg {

/// The bucket that our backend keeps. Tests make it fail through the backend's faults for "/storage/".
class BackendCloudStorage : public CloudStorage {
 public:
  void GetBytes(Owner owner, const QString& path, qint64 maxBytes, Callback done) override;
};

}  // namespace zg
