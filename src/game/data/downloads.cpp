/*
 * Hands download requests to the one registered function and remembers, for each resource, the
 * file name of its last copy in UPlayerPrefs.
 */
#include "game/data/downloads.h"

#include <map>

#include "engine/base/environment.h"
#include "game/core/log.h"
#include "game/data/u_player_prefs.h"

namespace zg {
namespace {

// NameOf throws for an id that is not listed here, so a new ResourceID needs an entry. The names
// are part of the preference keys, so changing one loses the stored file name.
const std::map<ResourceID, QString> kResourceNames = {
    {ResourceID::StaticDB, "StaticDB"},
    {ResourceID::LevelMap, "LevelMap"},
    {ResourceID::LevelMapBritish, "LevelMapBritish"},
    {ResourceID::LevelConfig, "LevelConfig"},
    {ResourceID::LevelConfigBritish, "LevelConfigBritish"},
    {ResourceID::ADConfig, "ADConfig"},
    {ResourceID::IAPConfig, "IAPConfig"},
    {ResourceID::CodeFix, "CodeFix"},
    {ResourceID::EndlessLevelConfig, "EndlessLevelConfig"},
};

// The version is part of the key, so after a game update LocalName finds no name from the previous
// version.
QString PreferenceKey(ResourceID id) { return "LocalResourceName" + Environment::Version() + Downloads::NameOf(id); }

// Created on first use, so it is ready however early SetFetch is called.
Downloads::Fetch& Registered() {
  static Downloads::Fetch fetch;
  return fetch;
}

}  // namespace

void Downloads::SetFetch(Fetch fetch) { Registered() = std::move(fetch); }

void Downloads::Request(ResourceID id, const QString& folder, PathCallback onSuccess, Callback onFaulted) {
  if (const Fetch& fetch = Registered()) return fetch(id, folder, std::move(onSuccess), std::move(onFaulted));
  Log::Error("Nothing fetches downloads yet, so " + NameOf(id) + " stays as it is.");
  if (onFaulted) onFaulted();
}

QString Downloads::NameOf(ResourceID id) { return kResourceNames.at(id); }

QString Downloads::LocalName(ResourceID id) { return UPlayerPrefs::GetString(PreferenceKey(id)); }

void Downloads::SetLocalName(ResourceID id, const QString& name) { UPlayerPrefs::SetString(PreferenceKey(id), name); }

}  // namespace zg
