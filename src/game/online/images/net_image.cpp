/*
 * Fills a folder of pictures from two sources and shows pictures out of it. The two download
 * methods queue missing names, and `DownLoadImage` works through the queue one picture at a time.
 * `LoadLocalImg` bypasses the queue and fetches a missing picture by itself. Both ways end in
 * `Fetch`, which writes the cache file, and the existence of that file is what later calls go by.
 */
#include "game/online/images/net_image.h"

#include <QDir>
#include <QFile>

#include "engine/scene/register.h"
#include "engine/scene/sprite.h"
#include "game/core/files/file_utils.h"
#include "game/core/files/path_utils.h"
#include "game/core/log.h"
#include "game/online/net/net_api.h"
#include "platform/settings.h"

namespace zg {
namespace {

// Adds the slash only where it is missing, so "a/" and "a" both join with "b" to "a/b".
QString Join(const QString& left, const QString& right) {
  return left.endsWith('/') ? left + right : left + '/' + right;
}

bool IsWebAddress(const QString& path) { return path.startsWith("http://") || path.startsWith("https://"); }

/// Writes the picture into the cache and hands its bytes on, or logs why it could not be had.
using Fetched = std::function<void(const QByteArray& bytes)>;

/// From an address, or from a shipped file.
Task Fetch(QString source, QString local, Fetched done) {
  const auto keep = [source, local, done = std::move(done)](const std::optional<QByteArray>& bytes,
                                                            const QString& error) {
    // A failure is logged and leaves no cache file, so a later request for the name tries again.
    if (!bytes) return Log::Error(Format("Download image error.\nUrl = {0}\nError = {1}", source, error));
    // Written before `done` runs, so the picture is cached even if its widget has gone in the
    // meantime.
    FileUtils::CreateFile(local, *bytes);
    if (done) done(*bytes);
  };
  if (!IsWebAddress(source)) {
    keep(FileUtils::LoadByteFileByPath(source), "there is no such file");
    co_return;
  }
  co_await NetAPI::RequestTask(HttpRequest::Get(source), [keep](const HttpResponse& response) {
    keep(response.Ok() ? std::optional(response.body) : std::nullopt, response.error);
  });
}

/// At its native size, from its lower-left corner.
void Show(const Image& image, const QByteArray& bytes) {
  image.SetSprite(Sprite::FromBytes(bytes));
  image.SetNativeSize();
}

}  // namespace

ZG_REGISTER(NetImage)

void NetImage::OnCreate() {
  SceneSingleton::OnCreate();
  localImgPath_ = PathUtils::GetSpecialPath("ChapterBackground/", SpecialPathType::Persistent);
  netImgPath_ = Settings::Current().imageServerUrl;
  streamingAssetsPath_ = PathUtils::GetSpecialPath({}, SpecialPathType::StreamingAssets);
  QDir().mkpath(localImgPath_);
}

void NetImage::DownloadFromStreamingAssets(const QStringList& names) { Queue(streamingAssetsPath_, names); }

void NetImage::DownloadFromNet(const QStringList& names) { Queue(netImgPath_, names); }

void NetImage::Queue(const QString& source, const QStringList& names) {
  for (const QString& name : names) {
    const QString local = Join(localImgPath_, name);
    if (!QFile::exists(local)) netImgInfos_.Enqueue({.RemotePath = Join(source, name), .LocalPath = local});
  }
  if (netImgInfos_.Count() > 0) StartTask(DownLoadImage());
}

// A batch that comes while this runs starts a second task; both take from the one queue until it is empty.
Task NetImage::DownLoadImage() {
  // Lets the current frame finish before the first fetch.
  co_await EndOfFrame();
  while (netImgInfos_.Count() > 0) {
    // Taken out before the wait, so a second task running meanwhile can't pick the same entry.
    const NetImgInfo info = netImgInfos_.Dequeue();
    co_await Fetch(info.RemotePath, info.LocalPath, {});
  }
}

void NetImage::LoadLocalImg(const Image& image, const QString& name, Vec2 scale, bool isIcon) {
  if (const auto cached = FileUtils::LoadByteFileByPath(Join(localImgPath_, name))) {
    Show(image, *cached);
    image.SetScale(scale);
    return;
  }
  // The default picture is read from the same cache folder. If it isn't there, the widget keeps
  // what it had until the download arrives.
  const QString fallback = Join(localImgPath_, isIcon ? defaultIconName : defaultSpriteName);
  if (const auto bytes = FileUtils::LoadByteFileByPath(fallback)) Show(image, *bytes);
  // Set now, because the `Show` that follows the download doesn't apply the caller's scale.
  image.SetScale(scale);
  StartTask(SyncLoadLocalImg(image, name));
}

// Widget and name are taken by value, since the task can outlive the call that started it.
Task NetImage::SyncLoadLocalImg(Image image, QString name) {
  co_await Fetch(Join(netImgPath_, name), Join(localImgPath_, name), [image](const QByteArray& bytes) {
    if (image) Show(image, bytes);
  });
}

}  // namespace zg
