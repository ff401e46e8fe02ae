#pragma once

namespace zg {

/// What went wrong with the player's files in this run, so that the player can be told: a damaged file that the start
/// found, and writes that failed, which on a phone mostly means a full disk.
class StorageHealth {
 public:
  /// What the player has not been told yet.
  struct News {
    bool damagedDatabase = false;
    bool damagedPreferences = false;
    bool failedWrites = false;
  };

  /// The player's database could not be read and was set aside.
  static void NoteDamagedFile();
  static void NoteFailedWrite();

  /// Each trouble once: a damaged database or preference file, and the first failed writes of a run.
  [[nodiscard]] static News TakeNews();

  /// Forgets the database's troubles, for a new start of the game.
  static void Reset();
};

}  // namespace zg
