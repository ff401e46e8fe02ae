/*
 * Turns SQLite result codes, column types and constraint flags into text, for messages and for the
 * column definitions of statements. The functions keep no state and do not call one another, so
 * they can be used in any order. The two constraint functions test the same bits but differ in
 * spelling, order and spacing, so one cannot stand in for the other.
 */
#include "game/data/sql/sqlite3_types.h"

#include <array>
#include <utility>

namespace zg {

QString ToName(SQLite3Result result) {
  // Indexed by the code itself, so the order must follow the enum's values from 0 to 28: code 5
  // gives "Busy". An entry added or moved in the middle would misname every code after it.
  static constexpr std::array<const char*, 29> kNames = {"OK",
                                                         "Error",
                                                         "Internal",
                                                         "Perm",
                                                         "Abort",
                                                         "Busy",
                                                         "Locked",
                                                         "NoMem",
                                                         "ReadOnly",
                                                         "Interrupt",
                                                         "IOError",
                                                         "Corrupt",
                                                         "NotFound",
                                                         "Full",
                                                         "CannotOpen",
                                                         "LockErr",
                                                         "Empty",
                                                         "SchemaChngd",
                                                         "TooBig",
                                                         "Constraint",
                                                         "Mismatch",
                                                         "Misuse",
                                                         "NotImplementedLFS",
                                                         "AccessDenied",
                                                         "Format",
                                                         "Range",
                                                         "NonDBFile",
                                                         "Notice",
                                                         "Warning"};
  const int code = static_cast<int>(result);
  if (code >= 0 && std::cmp_less(code, kNames.size())) return kNames.at(static_cast<std::size_t>(code));
  // Row is 100 and Done is 101, far past the end of the table, so they are matched separately.
  if (result == SQLite3Result::Row) return "Row";
  if (result == SQLite3Result::Done) return "Done";
  // An extended SQLite code such as 261, which is Busy with a higher bit set, ends here and gives
  // "261".
  return QString::number(code);
}

QString ToName(SQLite3DataType type) {
  switch (type) {
    case SQLite3DataType::Integer:
      return "Integer";
    case SQLite3DataType::Real:
      return "Real";
    case SQLite3DataType::Text:
      return "Text";
    case SQLite3DataType::Blob:
      return "Blob";
    case SQLite3DataType::Null:
      // Leaves the switch for the shared return, which also answers for a value outside the enum.
      break;
  }
  return "Null";
}

QString SQLite3ConstraintAttribute::Text() const {
  QString text;
  if (flags & static_cast<int>(SQLite3Constraint::PrimaryKey)) text += "PRIMARY KEY ";
  // SQLite's grammar takes AUTOINCREMENT only after PRIMARY KEY, so this test must stay second.
  // Flags 11 (1 + 2 + 8) give "PRIMARY KEY AUTOINCREMENT NOT NULL ", with the last space kept.
  if (flags & static_cast<int>(SQLite3Constraint::AutoIncrement)) text += "AUTOINCREMENT ";
  if (flags & static_cast<int>(SQLite3Constraint::Unique)) text += "UNIQUE ";
  if (flags & static_cast<int>(SQLite3Constraint::NotNull)) text += "NOT NULL ";
  return text;
}

QString SQLite3Utility::ConvertSQLite3ConstraintToStr(SQLite3Constraint constraint) {
  const int flags = static_cast<int>(constraint);
  QString text;
  if (flags & static_cast<int>(SQLite3Constraint::PrimaryKey)) text += " PrimaryKey ";
  if (flags & static_cast<int>(SQLite3Constraint::Unique)) text += " Unique ";
  if (flags & static_cast<int>(SQLite3Constraint::AutoIncrement)) text += " AutoIncrement ";
  if (flags & static_cast<int>(SQLite3Constraint::NotNull)) text += " NotNull ";
  // Only the final space goes. The leading one stays and parts the text from what precedes it, and
  // neighbours keep two spaces between them: flags 9 (1 + 8) give " PrimaryKey  NotNull".
  if (!text.isEmpty()) text.chop(1);
  return text;
}

}  // namespace zg
