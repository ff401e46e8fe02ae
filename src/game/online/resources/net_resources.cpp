/*
 * Fetches a newer copy of a shipped file in steps: permission from the backend, the current name
 * from the cloud database, the bytes from the cloud storage, then the write to the player's
 * folder. Each step runs in the callback of the one before, and a step that cannot go on ends in
 * Fail. The recorded local name serves as the version: a file counts as new when its name differs.
 */
#include "game/online/resources/net_resources.h"

#include <QFileInfo>

#include "engine/base/environment.h"
#include "game/core/files/file_utils.h"
#include "game/core/files/path_utils.h"
#include "game/core/log.h"
#include "game/data/config_data.h"
#include "game/online/net/net_api.h"
#include "platform/cloud/cloud_database.h"
#include "platform/cloud/cloud_storage.h"
#include "platform/service.h"

namespace zg {
namespace {

constexpr int kStatusOk = 200;

/// Such as "12317" for resource 17 of version 1.2.3.
QString PermissionKey(ResourceID id) { return Environment::Version().remove('.') + ToText(id); }

// Serves both as the storage folder and as the end of the database key: resource 17 of version
// 1.2.3 has its files in "android/12317" and its name under "clientConfig/android/12317".
QString CloudFolder(ResourceID id) { return "android/" + PermissionKey(id); }

// The name comes from the cloud and becomes part of a local path, so a separator or ".." could
// lead out of the folder.
bool IsPlainFileName(const QString& name) {
  const auto isUnsafe = [](QChar letter) { return letter == '/' || letter == '\\' || !letter.isPrint(); };
  return !name.isEmpty() && name != "." && name != ".." && std::ranges::none_of(name, isUnsafe);
}

/// Whether a download of that name could take the place of a file that is not its own.
bool IsTaken(ResourceID id, const QString& folder, const QString& name) {
  if (folder.isEmpty()) {
    // Only databases come here. Ours are the player's and the copies of the shipped ones.
    return !name.endsWith(".db") || name.compare("Dynamic.db", Qt::CaseInsensitive) == 0 ||
           QFileInfo::exists(PathUtils::GetSpecialPath(name, SpecialPathType::StreamingAssets));
  }
  if (id == ResourceID::CodeFix) {
    // An archive must not replace a patch unpacked from it. Testing the prefix also covers names
    // that add an ending to a patch's name.
    return name.startsWith(ConfigData::CodePatchName) || name.startsWith(ConfigData::CodePatchPluginName);
  }
  // The two level databases share a folder.
  if (id == ResourceID::LevelConfig) return name == Downloads::LocalName(ResourceID::EndlessLevelConfig);
  return id == ResourceID::EndlessLevelConfig && name == Downloads::LocalName(ResourceID::LevelConfig);
}

// Ok covers statuses below 400, so a 204 passes the first test and is turned down by the second.
// Only a 200 with a JSON object whose state is not 0 permits the download.
bool IsPermitted(const HttpResponse& response) {
  if (!response.Ok()) {
    Log::Error("CheckCanDownloadResource: " + response.error);
  } else if (response.status != kStatusOk) {
    Log::Error("CheckCanDownloadResource Code: " + ToText(response.status));
  } else if (const std::optional<Json> reply = ParseJson(response.Text()); reply && reply->is_object()) {
    return JsonInt(*reply, "state") != 0;
  } else {
    Log::Error("CheckCanDownloadResource JsonConvert fail: " + response.Text());
  }
  return false;
}

/// One download. Each step hands a copy of it to the next.
struct Download {
  ResourceID id;
  QString folder;
  NetResources::PathCallback onSuccess;
  NetResources::Callback onFaulted;

  void CheckCanDownloadResource() const {
    const HttpRequest request =
        HttpRequest::PostForm(ConfigData::FunctionURL("common-download"),
                              NetAPI::DeviceForm(NetAPI::PARAM_NAME_RESOURCE_ID, PermissionKey(id)));
    // The callback holds a copy, because the Download that DownloadResource creates is a temporary
    // and does not outlive that call.
    StartTask(Owner::Scene(), NetAPI::RequestTask(request, [*this](const HttpResponse& response) {
                IsPermitted(response) ? GetNetResourceName() : Fail();
              }));
  }

  void GetNetResourceName() const {
    Service<CloudDatabase>::Get().GetValue(Owner::Scene(), "clientConfig/" + CloudFolder(id),
                                           [*this](const CloudResult& result) {
                                             if (!result.Ok()) Log::Error("GetResourceName faulted!");
                                             // A value that is not text becomes an empty name,
                                             // which Fetch turns into Fail.
                                             Fetch(AsText(result.value).value_or(QString()));
                                           });
  }

  void Fetch(const QString& name) const {
    // Having nothing new is an ordinary outcome, so it skips the log entry that FailWith makes.
    if (name.isEmpty() || name == Downloads::LocalName(id)) return Fail();
    if (!IsPlainFileName(name) || IsTaken(id, folder, name)) return FailWith(name);
    Service<CloudStorage>::Get().GetBytes(Owner::Scene(), CloudFolder(id) + '/' + name,
                                          NetResources::MAX_RESOURCE_BYTE_SIZE,
                                          std::bind_front(&Download::Store, *this, name));
  }

  void Store(const QString& name, const std::optional<QByteArray>& bytes) const {
    // The two parts are joined as they are: a folder that is not empty must bring its own
    // separator.
    const QString path = PathUtils::GetSpecialPath(folder + name, SpecialPathType::Persistent);
    // Another download may have taken the name meanwhile.
    if (!bytes || IsTaken(id, folder, name) || !FileUtils::CreateFile(path, *bytes)) return FailWith(name);
    // Recorded only once the file is written, so after a failure the name still counts as new and
    // a later call tries again. It must also come before `onSuccess`: the patch manager loads
    // nothing while the name is empty.
    Downloads::SetLocalName(id, name);
    if (onSuccess) onSuccess(path);
  }

  void FailWith(const QString& name) const {
    Log::Error(Format("DownloadResource faulted! ID: {0} Name: {1}", Downloads::NameOf(id), name));
    Fail();
  }

  void Fail() const {
    if (onFaulted) onFaulted();
  }
};

}  // namespace

void NetResources::DownloadResource(ResourceID id, const QString& folder, PathCallback onSuccess, Callback onFaulted) {
  Download{id, folder, std::move(onSuccess), std::move(onFaulted)}.CheckCanDownloadResource();
}

}  // namespace zg
