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
};

}  // namespace zg
