/*
 * Joins base addresses from the deployment's Settings with fixed paths. The settings are read anew
 * on every call, so no address is kept here. Parts are concatenated as they are: a setting that is
 * followed by a path beginning with "/" has to come without a trailing slash.
 */
#include "game/data/config_data.h"

#include "platform/settings.h"

namespace zg {

// No separator is added, so functionsUrl has to bring its own, unlike the bases below: one ending
// in "/" gives "/common-serverTime" for ServerTimeURL. The same holds for gameServerUrl.
QString ConfigData::FunctionURL(const QString& functionName) { return Settings::Current().functionsUrl + functionName; }

QString ConfigData::NewFunctionURL(const QString& functionName) {
  return Settings::Current().gameServerUrl + functionName;
}

QString ConfigData::ServerTimeURL() { return FunctionURL("common-serverTime"); }

QString ConfigData::ConfigURL() { return Settings::Current().businessUrl + "/api/quillRally/initConfig"; }

QString ConfigData::DictionaryURL() { return Settings::Current().dictionaryUrl + "/api/dictionary/searchvs"; }

QString ConfigData::DictionaryURLDe() { return Settings::Current().wiktionaryUrl + "/wiki/"; }

QString ConfigData::DictionaryURLFr() { return Settings::Current().wiktionaryFrUrl + "/wiki/"; }

QString ConfigData::WikiPediaURLFr() { return Settings::Current().wikipediaFrUrl + "/wiki/"; }

QString ConfigData::GoogleStoreURL() {
  return Settings::Current().storeUrl + "/store/apps/details?id=" + Settings::Current().applicationId;
}

QString ConfigData::AndroidMail() { return Settings::Current().supportMail; }

QString ConfigData::AndroidMailTo() { return "mailto:" + AndroidMail(); }

QString ConfigData::PRIVACY_POLICY_URL_S() { return Settings::Current().publisherUrl + "/privacy"; }

QString ConfigData::TERMS_OF_SERVICE_URL_S() { return Settings::Current().publisherUrl + "/terms"; }

QString ConfigData::FAQ_URL_S() { return Settings::Current().publisherUrl + "/faq"; }

QString ConfigData::FB_FUNPAGE_URL_S() { return Settings::Current().publisherUrl + "/community"; }

}  // namespace zg
