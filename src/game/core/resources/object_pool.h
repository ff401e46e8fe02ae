#pragma once

#include <QString>
#include <limits>
#include <vector>

#include "engine/scene/node.h"

namespace zg {

/// Keeps instances of templates that have left the screen, so that the next request need not build one.
/// Misuse throws std::logic_error.
class ObjectPool {
 public:
  static constexpr int kUnlimited = std::numeric_limits<int>::max();

  /// Above `capacity` the pool destroys idle instances, the oldest first.
  explicit ObjectPool(QString name, int capacity = kUnlimited);

  /// The oldest idle instance of the template, shown again, or else a new one. The caller places it.
  Node Spawn(const QString& path);
  /// Hides the instance and parks it, with its local position, rotation and scale.
  void Unspawn(const Node& instance);

  [[nodiscard]] int Count() const { return static_cast<int>(entries_.size()); }

 private:
  struct Entry {
    QString path;
    Node instance;
    bool inUse = true;
  };

  void Trim();

  QString name_;
  int capacity_;
  Node parking_;
  std::vector<Entry> entries_;
};

}  // namespace zg
