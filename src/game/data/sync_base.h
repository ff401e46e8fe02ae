#pragma once

#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

#include "engine/base/lifetime.h"
#include "game/data/row.h"

/// In place of ZG_TABLE in a class derived from SyncBase.
#define ZG_RECORD(name)                                                             \
  const ::zg::RowLayout& Layout() const override { return ::zg::LayoutOf<name>(); } \
  ZG_TABLE(name)

namespace zg {

/// Base of a record whose columns are set by index or watched. Any other row class needs no base.
class SyncBase {
 public:
  using PropertyChanged = std::function<void(const QVariant& oldValue, const QVariant& newValue)>;

  SyncBase() = default;
  /// Watchers stay with the object that they watch.
  SyncBase(const SyncBase&) {}
  SyncBase& operator=(const SyncBase&) { return *this; }  // NOLINT(*-self-assignment)
  virtual ~SyncBase() = default;

  [[nodiscard]] virtual const RowLayout& Layout() const = 0;

  /// Sets a column, converting `value` to its type, and tells the watchers if that changed it. A record that writes
  /// through overrides this and stores itself afterwards. Throws std::out_of_range for an index that is no column.
  virtual void OnSyncOne(int index, const QVariant& value);
  /// `OnSyncOne` for each value, by its position.
  virtual void OnSyncAll(const QVariantList& values);

  /// Watchers are called in the order of their registration, for as long as their owner lives.
  void RegisterPropertyChanged(Owner owner, const QString& column, PropertyChanged callback);
  void UnRegisterPropertyChanged(const Owner& owner, const QString& column);
  void OnPropertyChanged(const QString& column, const QVariant& oldValue, const QVariant& newValue) const;

 private:
  struct Watcher {
    Owner owner;
    QString column;
    PropertyChanged callback;
  };
  std::vector<Watcher> watchers_;
};

}  // namespace zg
