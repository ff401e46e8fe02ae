#pragma once

#include <QString>

namespace zg {

/// What differs from one deployment to the next. A settings file is a JSON object with any of these members.
///
/// To add a setting, give it a field here and a line in the table of settings.cpp.
struct Settings {
  /// Where the backend is, without a slash at the end. Left empty, it becomes the address of the embedded one.
  QString serverUrl;

  // Left empty, these follow `serverUrl`.
  QString functionsUrl;      ///< The cloud functions: serverUrl + "/functions/".
  QString gameServerUrl;     ///< The game server: serverUrl + "/game/".
  QString businessUrl;       ///< The business configuration: serverUrl.
  QString cloudDatabaseUrl;  ///< serverUrl + "/db/".
  QString authUrl;           ///< The cloud sign-in: serverUrl + "/auth/".
  QString storageUrl;        ///< The root of the storage bucket: serverUrl + "/storage/".
  QString imageServerUrl;    ///< The chapter backgrounds: storageUrl + "ChapterBackground/".
  QString graphUrl;          ///< The social graph: serverUrl + "/graph/".
  QString errorLogUrl;       ///< Takes the error rows: serverUrl + "/errors".

  /// A PEM file with the authority that signed the server's certificate, trusted for https besides the system's: for
  /// a backend with a certificate of its own making.
  QString caFile;

  /// The publisher's Ed25519 key, in hexadecimal. Without one every hot-fix patch is refused.
  QString patchPublicKey;

  QString wiktionaryUrl = "https://de.wiktionary.org";
  QString wiktionaryFrUrl = "https://fr.wiktionary.org";
  QString wikipediaFrUrl = "https://fr.wikipedia.org";
  QString dictionaryUrl = "https://dictionary.zeilgrund.example";  ///< The dictionary service, which has "/api/...".
  QString storeUrl = "https://play.google.com";
  QString publisherUrl = "https://zeilgrund.example";  ///< Has the pages "/terms" and "/privacy".
  QString supportMail = "hilfe@zeilgrund.example";
  QString applicationId = "example.zeilgrund";

  QString errorLogTable = "ErrorLog";
  /// The advertising campaign that the attribution stand-in names for this install. Empty for none.
  QString installCampaign;

  // For the data SDK and the attribution library. Never log these. The defaults are placeholders for the stand-ins.
  QString biAppId = "123456";
  QString biAppKey = "0123456789abcdef0123456789abcdef";
  QString biSignWay = "avst";
  QString attributionDevKey = "PlaceholderDevKey00000";

  /// The settings in force. The application sets them before the game starts.
  static Settings& Current();

  /// Throws `std::runtime_error`, with a line for the user, when the file cannot be read or holds something unknown.
  static Settings Load(const QString& path);

  /// Sets `serverUrl`, and the addresses that follow it.
  void UseServer(QString url);
};

}  // namespace zg
