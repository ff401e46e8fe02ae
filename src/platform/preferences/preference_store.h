#pragma once

#include <QString>
#include <optional>
#include <variant>

namespace zg {

/// The platform's small key-value store. Changes are read back at once, but last only from the next `Save` on.
class PreferenceStore {
 public:
  using Value = std::variant<int, QString>;

  virtual ~PreferenceStore() = default;

  [[nodiscard]] virtual std::optional<Value> Get(const QString& key) const = 0;
  virtual void Set(const QString& key, Value value) = 0;
  virtual void Delete(const QString& key) = 0;
  virtual void DeleteAll() = 0;
  virtual void Save() = 0;

  /// Trouble with what holds the store, for a notice to the player: unreadable parts found at the start, and
  /// whether the latest save failed (the disk is full, mostly).
  [[nodiscard]] virtual bool WasDamaged() const { return false; }
  [[nodiscard]] virtual bool IsFailingToSave() const { return false; }
};

}  // namespace zg
