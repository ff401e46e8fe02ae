/*
 * Turns a JSON settings file into a `Settings` object and works out the addresses that depend on
 * the server. `Load` checks the file's members against one table and throws at the first it cannot
 * use. It leaves the shared object behind `Current` alone, so its result has to be assigned there
 * to take effect. `UseServer` belongs after that, because it fills only the addresses that are
 * still empty.
 */
#include "platform/settings.h"

#include <QFile>
#include <map>
#include <stdexcept>
#include <string_view>

#include "engine/base/json.h"
#include "engine/base/text.h"

namespace zg {
namespace {

// Maps a member's name to the field it fills, so `Load` needs no branch for each setting. A field
// without a line here cannot be set from a file.
const std::map<std::string_view, QString Settings::*> kFields = {
    {"serverUrl", &Settings::serverUrl},
    {"caFile", &Settings::caFile},
    {"functionsUrl", &Settings::functionsUrl},
    {"gameServerUrl", &Settings::gameServerUrl},
    {"businessUrl", &Settings::businessUrl},
    {"wiktionaryUrl", &Settings::wiktionaryUrl},
    {"wiktionaryFrUrl", &Settings::wiktionaryFrUrl},
    {"wikipediaFrUrl", &Settings::wikipediaFrUrl},
    {"dictionaryUrl", &Settings::dictionaryUrl},
    {"storeUrl", &Settings::storeUrl},
    {"publisherUrl", &Settings::publisherUrl},
    {"supportMail", &Settings::supportMail},
    {"applicationId", &Settings::applicationId},
    {"cloudDatabaseUrl", &Settings::cloudDatabaseUrl},
    {"authUrl", &Settings::authUrl},
    {"storageUrl", &Settings::storageUrl},
    {"imageServerUrl", &Settings::imageServerUrl},
    {"graphUrl", &Settings::graphUrl},
    {"patchPublicKey", &Settings::patchPublicKey},
    {"errorLogUrl", &Settings::errorLogUrl},
    {"errorLogTable", &Settings::errorLogTable},
    {"installCampaign", &Settings::installCampaign},
    {"biAppId", &Settings::biAppId},
    {"biAppKey", &Settings::biAppKey},
    {"biSignWay", &Settings::biSignWay},
    {"attributionDevKey", &Settings::attributionDevKey},
};

// Never returns, so `Load` can go on to use the JSON and the table entry after its checks.
[[noreturn]] void Refuse(const QString& path, const QString& reason) {
  throw std::runtime_error(Format("Cannot use the settings file {0}: {1}.", path, reason).toStdString());
}

}  // namespace

Settings& Settings::Current() {
  static Settings settings;
  return settings;
}

Settings Settings::Load(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) Refuse(path, file.errorString());
  const std::optional<Json> json = ParseJson(QString::fromUtf8(file.readAll()));
  if (!json || !json->is_object()) Refuse(path, "it is not a JSON object");

  // Starts from the struct's defaults, which hold for members that the file leaves out.
  Settings settings;
  for (const auto& [name, value] : json->items()) {
    const auto field = kFields.find(name);
    if (field == kFields.end()) Refuse(path, Format("there is no setting \"{0}\"", name.c_str()));
    if (!value.is_string()) Refuse(path, Format("\"{0}\" must be a text", name.c_str()));
    settings.*field->second = value.get<QString>();
  }
  return settings;
}

// Closing slashes go first, since the suffixes bring their own: "host//" becomes "host", and
// `functionsUrl` "host/functions/".
void Settings::UseServer(QString url) {
  while (url.endsWith('/')) url.chop(1);
  serverUrl = url;
  if (functionsUrl.isEmpty()) functionsUrl = url + "/functions/";
  if (gameServerUrl.isEmpty()) gameServerUrl = url + "/game/";
  if (businessUrl.isEmpty()) businessUrl = url;
  if (errorLogUrl.isEmpty()) errorLogUrl = url + "/errors";
  if (cloudDatabaseUrl.isEmpty()) cloudDatabaseUrl = url + "/db/";
  if (authUrl.isEmpty()) authUrl = url + "/auth/";
  if (storageUrl.isEmpty()) storageUrl = url + "/storage/";
  // Must follow the `storageUrl` line, as it builds on the result: a `storageUrl` of "files/" from
  // the settings file gives "files/ChapterBackground/".
  if (imageServerUrl.isEmpty()) imageServerUrl = storageUrl + "ChapterBackground/";
  if (graphUrl.isEmpty()) graphUrl = url + "/graph/";
}

}  // namespace zg
