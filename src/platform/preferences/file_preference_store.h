#pragma once

#include <map>
#include <set>

#include "platform/preferences/preference_store.h"

namespace zg {

/// Keeps the preferences in a file that a kill cannot corrupt.
///
/// The game saves several times a swipe, so a save only appends one line: a JSON object of the changed keys, with null
/// for a deleted one. A line that was cut short is ignored whole. Now and then the file is replaced by one line of all
/// keys. A line may hold at most 4 MiB, so a text value is kept only up to half a million letters.
class FilePreferenceStore final : public PreferenceStore {
 public:
  /// Loads "preferences.jsonl" of `folder`. Of a damaged file it uses what is readable and keeps a copy.
  explicit FilePreferenceStore(const QString& folder);

  [[nodiscard]] std::optional<Value> Get(const QString& key) const override;
  void Set(const QString& key, Value value) override;
  void Delete(const QString& key) override;
  void DeleteAll() override;
  /// Changes that could not be written are tried again with the next save.
  void Save() override;
  [[nodiscard]] bool WasDamaged() const override { return damaged_; }
  [[nodiscard]] bool IsFailingToSave() const override { return failing_; }

 private:
  void Load();
  bool ApplyLine(const QByteArray& line);
  /// One line, or several when they would be too long for one.
  [[nodiscard]] QByteArray MakeLines(const std::set<QString>& keys) const;
  bool AppendChanges();
  bool Rewrite();

  QString path_;
  std::map<QString, Value> values_;
  std::set<QString> unsaved_;
  qint64 fileBytes_ = 0;
  bool mustRewrite_ = false;  ///< The file may end in half a line.
  bool unreadable_ = false;   ///< The file exists but did not open, so it must not be replaced.
  bool damaged_ = false;      ///< It had lines that could not be read, or could not be read at all.
  bool failing_ = false;      ///< The latest save failed.
};

}  // namespace zg
