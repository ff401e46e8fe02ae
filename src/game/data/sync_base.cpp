/*
 * Writes a record's columns by index through its row layout and calls the watchers of a column
 * whose stored value changed. Setting all values goes through the virtual single setter, so an
 * override there sees each one.
 */
#include "game/data/sync_base.h"

#include <stdexcept>
#include <utility>

#include "engine/base/text.h"

namespace zg {

void SyncBase::OnSyncOne(int index, const QVariant& value) {
  const auto& columns = Layout().columns;
  if (index < 0 || index >= std::ssize(columns)) {
    throw std::out_of_range(Format("{0}< 0 || {0} >= {1}", index, columns.size()).toStdString());
  }
  if (!value.isValid()) return;

  const Column& column = columns[index];
  // The column accessors take an untyped row pointer. This cast gives the start of the most
  // derived object, which can differ from the address of this base.
  void* row = dynamic_cast<void*>(this);
  const QVariant oldValue = column.Get(row);
  column.Set(row, value);
  // Compares the converted value, so writing the text "5" to an int column that holds 5 tells
  // nobody.
  if (const QVariant newValue = column.Get(row); newValue != oldValue)
    OnPropertyChanged(column.name, oldValue, newValue);
}

void SyncBase::OnSyncAll(const QVariantList& values) {
  // More values than columns throw, after the earlier ones are already set.
  for (int i = 0; i < values.size(); ++i) OnSyncOne(i, values[i]);
}

void SyncBase::RegisterPropertyChanged(Owner owner, const QString& column, PropertyChanged callback) {
  std::erase_if(watchers_, [](const Watcher& watcher) { return !watcher.owner.IsAlive(); });
  watchers_.push_back({std::move(owner), column, std::move(callback)});
}

void SyncBase::UnRegisterPropertyChanged(const Owner& owner, const QString& column) {
  std::erase_if(watchers_, [&](const Watcher& watcher) { return watcher.owner == owner && watcher.column == column; });
}

void SyncBase::OnPropertyChanged(const QString& column, const QVariant& oldValue, const QVariant& newValue) const {
  for (const Watcher& watcher : std::vector(watchers_)) {  // A callback may register or unregister.
    if (watcher.column == column && watcher.owner.IsAlive()) watcher.callback(oldValue, newValue);
  }
}

}  // namespace zg
