#pragma once

#include <QString>

#include "engine/base/lifetime.h"

namespace zg {

struct CSUpdateRoleinfo;

/// Which avatar is shown.
enum class PreferIcon { CustomIcon, FBIcon };

/// The player as others see them: name, avatar and frame. Every change is stored and sent to the game server.
class UserProfile : public Mortal {
 public:
  /// The built-in head icons have the ids from 1 to this.
  static constexpr int MaxHeadIconNum = 11;

  /// Needs the player's database.
  UserProfile();

  /// The chosen name, else the Facebook name, else the device's id.
  [[nodiscard]] const QString& LocalName() const { return localName_; }
  [[nodiscard]] int CustomHeadIconId() const { return customHeadIconId_; }
  [[nodiscard]] PreferIcon PreferHeadIconType() const { return preferHeadIconType_; }
  /// These two are as they were at start-up.
  [[nodiscard]] const QString& GameId() const { return gameId_; }
  [[nodiscard]] int FrameId() const { return frameId_; }

  /// Empty unless the player is logged in to Facebook.
  [[nodiscard]] static QString FbPicUrl();
  /// Empty while the avatar is a head icon.
  [[nodiscard]] QString UrlOfShowingHeadIcon() const;

  /// An empty name takes the choice back.
  void SetPreferName(const QString& name);
  /// An id that is neither built in nor in HeadIconConfig gives a random built-in icon.
  void SetPreferCustomHeadIcon(int iconId);
  void SetPreferFbHeadIcon();

  void RequireUploadRoleInfo() const;
  /// Fills what "updateRoleinfo" and "login" have in common.
  void Describe(CSUpdateRoleinfo& message) const;

 private:
  static int RandomCustomHeadIcon();
  void UpdateName();
  void LoadHeadIcon();
  void ShowHeadIcon(PreferIcon type);
  void OnFbLogout();

  QString gameId_;
  QString localName_;
  int customHeadIconId_ = 0;
  int frameId_ = 0;
  PreferIcon preferHeadIconType_ = PreferIcon::CustomIcon;
};

}  // namespace zg
