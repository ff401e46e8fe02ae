/*
 * Loads the patches that are on the device, then asks for a newer archive and puts it in their
 * place when it arrives. Init starts this without waiting; WattingInit holds the start-up until
 * the download flag drops or the limit passes. Signatures are tested at two points: on the archive
 * before it is unpacked, and on each patch before the runtime gets it.
 */
#include "game/online/resources/hot_patch_manager.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <array>

#include "engine/base/clock.h"
#include "game/core/files/file_utils.h"
#include "game/core/files/path_utils.h"
#include "game/core/files/zip_util.h"
#include "game/core/log.h"
#include "game/data/config_data.h"
#include "game/online/resources/net_resources.h"
#include "game/online/resources/patch_signature.h"
#include "platform/hot_patch/hot_patch_runtime.h"
#include "platform/service.h"

namespace zg {
namespace {

constexpr double kMaxWaitSeconds = 5;

QString PatchFolder() { return PathUtils::GetSpecialPath(ConfigData::CodePatchDirName, SpecialPathType::Persistent); }

// The order is also the load order: the plugin comes second.
std::array<QString, 2> PatchPaths() {
  const QDir folder(PatchFolder());
  return {folder.filePath(ConfigData::CodePatchName), folder.filePath(ConfigData::CodePatchPluginName)};
}

void LoadPatch(const QString& path) {
  if (!IsSignedPatch(path)) return Log::Error("Patch refused, its signature does not verify: " + path);
  try {
    QElapsedTimer stopwatch;
    stopwatch.start();
    Service<HotPatchRuntime>::Get().Load(path);
    Log::Error(Format("Patch loaded in {0} ms: {1}", stopwatch.elapsed(), path));
  } catch (const std::exception& exception) {
    // The exception stops here, so one bad patch keeps neither the next one nor the start-up from
    // going on.
    Log::Error(Format("Patch failed to load: {0}", exception.what()));
  }
}

}  // namespace

void HotPatchManager::Init() {
  // The first step of the start-up that is the resources feature's: the data layer, which comes next, fetches its
  // newer files through it.
  Downloads::SetFetch(&NetResources::DownloadResource);
  LoadFixPatch();
  DownloadFixPatch();
}

Task HotPatchManager::WattingInit() {
  const double deadline = Time::Game() + kMaxWaitSeconds;
  co_await WaitWhile([this, deadline] { return isDownloadingHotPatch_ && Time::Game() < deadline; });
}

void HotPatchManager::LoadFixPatch() {
  // Without a recorded archive name, files that lie in the folder are not loaded.
  if (Downloads::LocalName(ResourceID::CodeFix).isEmpty()) return;
  for (const QString& path : PatchPaths()) {
    if (QFileInfo::exists(path)) LoadPatch(path);
  }
}

void HotPatchManager::DownloadFixPatch() {
  // Raised before the request, so that `finish` has the last word however early it runs.
  isDownloadingHotPatch_ = true;
  const auto finish = WhileAlive(this, [this] { isDownloadingHotPatch_ = false; });
  const auto install = [finish](const QString& archivePath) {
    // Installs before the flag drops, so WattingInit does not let the start-up go on between the
    // download and the loading.
    Install(archivePath);
    finish();
  };
  // `finish` also serves as the failure callback: having nothing new must end the wait too.
  NetResources::DownloadResource(ResourceID::CodeFix, ConfigData::CodePatchDirName, install, finish);
}

void HotPatchManager::Install(const QString& archivePath) {
  if (!IsSignedArchive(archivePath)) {
    Log::Error("Patch archive refused, its signature does not verify: " + archivePath);
    FileUtils::DeleteFile(archivePath);
    return;
  }
  for (const QString& path : PatchPaths()) {  // The new archive may lack one of them.
    FileUtils::DeleteFile(path);
    FileUtils::DeleteFile(SignaturePathOf(path));
  }
  if (ZipUtil::Unzip(archivePath, PatchFolder())) LoadFixPatch();
}

}  // namespace zg
