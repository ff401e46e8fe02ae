#pragma once

#include <QStringList>

#include "engine/base/geometry.h"
#include "engine/base/task.h"
#include "engine/widgets/widgets.h"
#include "game/core/scene_singleton.h"
#include "game/core/util/circular_queue.h"

namespace zg {

/// One picture to fetch into the cache.
struct NetImgInfo {
  QString RemotePath;  ///< A web address, or a file shipped with the game.
  QString LocalPath;
};

/// Keeps the chapter backgrounds in a cache in the player's folder, filled from the shipped files or the image server.
/// A cached name is never fetched again. Everything runs on the main thread.
class NetImage : public SceneSingleton<NetImage> {
  Q_OBJECT

 public:
  static constexpr auto defaultSpriteName = "bg1.jpg";
  static constexpr auto defaultIconName = "icon1.png";

  /// Queue the names whose cache file is missing, and start fetching them in the order given.
  void DownloadFromStreamingAssets(const QStringList& names);
  void DownloadFromNet(const QStringList& names);

  /// Shows the cached picture at once; else the default one, and the downloaded picture when it has arrived.
  void LoadLocalImg(const Image& image, const QString& name, Vec2 scale, bool isIcon);

  [[nodiscard]] const QString& LocalImgPath() const { return localImgPath_; }
  [[nodiscard]] int PendingCount() const { return netImgInfos_.Count(); }

 protected:
  void OnCreate() override;

 private:
  void Queue(const QString& source, const QStringList& names);
  Task DownLoadImage();
  /// Fetches one picture from the image server into the cache, and shows it if the widget is still there.
  Task SyncLoadLocalImg(Image image, QString name);

  QString localImgPath_;
  QString netImgPath_;
  QString streamingAssetsPath_;
  CircularQueue<NetImgInfo> netImgInfos_{10};
};

}  // namespace zg
