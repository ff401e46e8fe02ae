#pragma once

#include "platform/cloud/cloud_database.h"

namespace zg {

/// The cloud database that our backend keeps. Tests make it fail through the backend's faults for "/db/".
class BackendCloudDatabase : public CloudDatabase {
 public:
  void GetValue(Owner owner, const QString& path, Callback done) override;
};

}  // namespace zg
