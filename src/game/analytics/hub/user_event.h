#pragma once

#include <QString>

#include "engine/base/json.h"

namespace zg {

enum class UserEventType {
  EnterHomePage = 1,
  EnterLevel = 2,
  FinishLevel = 3,
  EnterBackground = 4,
  EnterForeground = 5,
  OpenShop = 6,
  Daily = 7,
  UseProp = 8,
  WatchAd = 9,
};

/// The device's local clock, in whole seconds since 0001-01-01.
qint64 LocalTick();

/// Adds to a counter that has a preference of its own, and gives the sum.
int AddToStoredCount(const QString& key, int amount);

/// A family of the hub's counters, stored as one JSON record in the preferences. The fields of each type are listed in
/// user_event.cpp; naming any other throws.
class UserEvent {
 public:
  /// With zero counts.
  explicit UserEvent(UserEventType type);
  /// The stored record, or else a fresh one.
  static UserEvent Read(UserEventType type);

  [[nodiscard]] bool WasStored() const { return wasStored_; }
  [[nodiscard]] int Int(const char* field) const { return fields_.at(field).get<int>(); }
  [[nodiscard]] QString Text(const char* field) const { return fields_.at(field).get<QString>(); }

  UserEvent& Set(const char* field, const Json& value);
  UserEvent& Add(const char* field, int amount = 1) { return Set(field, Int(field) + amount); }
  /// Stamps the record with the time.
  void Save() const;

 private:
  UserEventType type_;
  Json fields_;
  bool wasStored_ = false;
};

}  // namespace zg
