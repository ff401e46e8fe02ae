#pragma once

#include <QString>

namespace zg {

/// The flags of an open, with SQLite's own values.
enum class SQLite3OpenFlags {
  ReadOnly = 1,
  ReadWrite = 2,
  Create = 4,
  ReadWriteCreate = ReadWrite | Create,  ///< What a database that the game writes is opened with.
  NoMutex = 32768,
  FullMutex = 65536,
  SharedCache = 131072,
  PrivateCache = 262144,
  ProtectionComplete = 1048576,
  ProtectionCompleteUnlessOpen = 2097152,
  ProtectionCompleteUntilFirstUserAuthentication = 3145728,
  ProtectionNone = 4194304,
};

constexpr SQLite3OpenFlags operator|(SQLite3OpenFlags a, SQLite3OpenFlags b) {
  return static_cast<SQLite3OpenFlags>(static_cast<int>(a) | static_cast<int>(b));
}

/// SQLite's primary result codes.
enum class SQLite3Result {
  OK = 0,
  Error = 1,
  Internal = 2,
  Perm = 3,
  Abort = 4,
  Busy = 5,
  Locked = 6,
  NoMem = 7,
  ReadOnly = 8,
  Interrupt = 9,
  IOError = 10,
  Corrupt = 11,
  NotFound = 12,
  Full = 13,
  CannotOpen = 14,
  LockErr = 15,
  Empty = 16,
  SchemaChngd = 17,
  TooBig = 18,
  Constraint = 19,
  Mismatch = 20,
  Misuse = 21,
  NotImplementedLFS = 22,
  AccessDenied = 23,
  Format = 24,
  Range = 25,
  NonDBFile = 26,
  Notice = 27,
  Warning = 28,
  Row = 100,
  Done = 101,
};

/// The member's name, such as "Busy"; the number for a code that has no member.
QString ToName(SQLite3Result result);

/// A column type as a migration names it: "Integer", "Text" and so on.
enum class SQLite3DataType { Integer = 1, Real = 2, Text = 3, Blob = 4, Null = 5 };

QString ToName(SQLite3DataType type);

/// Bit flags of a column constraint.
enum class SQLite3Constraint { PrimaryKey = 1, AutoIncrement = 2, Unique = 4, NotNull = 8, Default = 16 };

constexpr SQLite3Constraint operator|(SQLite3Constraint a, SQLite3Constraint b) {
  return static_cast<SQLite3Constraint>(static_cast<int>(a) | static_cast<int>(b));
}

/// Declared for completeness; the game opens every connection in SQLite's default mode.
enum class SQLite3ConfigOption { SingleThread = 1, MultiThread = 2, Serialized = 3 };

/// The separators of an array kept as text: 1|2&3|4@5|6&7|8.
struct SQLite3Config {
  static constexpr QChar FIRST_ARRAY_SPLIT_C = u'|';
  static constexpr QChar SECOND_ARRAY_SPLIT_C = u'&';
  static constexpr QChar THIRD_ARRAY_SPLIT_C = u'@';
};

/// The constraint of a column as a table's creation writes it after the column's type: "PRIMARY KEY ",
/// "AUTOINCREMENT ", "UNIQUE " and "NOT NULL ", in that order, for the flags set.
struct SQLite3ConstraintAttribute {
  constexpr explicit SQLite3ConstraintAttribute(int flags = 0) : flags(flags) {}
  [[nodiscard]] QString Text() const;
  int flags;
};

struct SQLite3Utility {
  /// The constraint as a migration appends it: " PrimaryKey ", " Unique ", " AutoIncrement " and " NotNull ", in
  /// that order, with the last character dropped; empty for `Default` and for no flag.
  static QString ConvertSQLite3ConstraintToStr(SQLite3Constraint constraint);
};

}  // namespace zg
