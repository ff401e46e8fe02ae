/*
 * Parses the command line into plain values, then lays them over the settings file. Parsing checks
 * only the form of the arguments; `LoadSettings` looks at what the certificate file and the server
 * address hold. Either one reports a bad value by throwing through `Refuse`.
 */
#include "app/options.h"

#include <QCommandLineParser>
#include <QFile>
#include <QStandardPaths>
#include <QUrl>
#include <stdexcept>

#include "engine/base/text.h"

namespace zg {
namespace {

[[noreturn]] void Refuse(const QString& reason) { throw std::runtime_error(reason.toStdString()); }

bool IsWebAddress(const QString& text) {
  // The host is checked too, since "localhost:8080" parses with "localhost" as its scheme and no
  // host, and is refused.
  const QUrl url(text, QUrl::StrictMode);
  return url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
}

// Asked before Qt's TLS library may be loaded, so only the text is looked at; the network layer reads the certificate.
bool HoldsCertificate(const QString& path) {
  // A file that cannot be opened counts as one without a certificate, so both get the same
  // message.
  QFile file(path);
  return file.open(QIODevice::ReadOnly) && file.readAll().contains("-----BEGIN CERTIFICATE-----");
}

}  // namespace

Options Options::Parse(const QStringList& arguments) {
  QCommandLineParser parser;
  // Reads "-offline" like "--offline" and not as a row of one-letter options.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  // The third string names a value, which makes these options take one; those of the next loop
  // take none.
  for (const char* name : {"data-dir", "settings", "server", "ca"}) parser.addOption({name, "", "value"});
  for (const char* name : {"offline", "help", "version"}) parser.addOption(QCommandLineOption(name));
  // `parse` only reports an error, where `process` would print it and exit by itself.
  if (!parser.parse(arguments)) Refuse(parser.errorText() + " Try --help.");
  if (!parser.positionalArguments().isEmpty()) {
    Refuse(Format("Unexpected argument '{0}'. Try --help.", parser.positionalArguments().front()));
  }

  const auto value = [&](const QString& name, const QString& fallback = {}) {
    if (!parser.isSet(name)) return fallback;
    const QString text = parser.value(name);
    // The parser takes the next argument as the value whatever it is: "--server --offline" gives
    // the server "--offline", which is caught here. So is the empty value of "--server=".
    if (text.isEmpty() || text.startsWith("--")) Refuse(Format("Missing value after '--{0}'. Try --help.", name));
    return text;
  };
  return {
      .dataDir =
          value("data-dir", QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/zeilgrund"),
      .settingsFile = value("settings"),
      .serverUrl = value("server"),
      .caFile = value("ca"),
      .offline = parser.isSet("offline"),
      .help = parser.isSet("help"),
      .version = parser.isSet("version"),
  };
}

QString Options::HelpText() {
  return R"(Usage: zeilgrund [options]

Zeil Grund, a German word puzzle.

  --data-dir DIR    Keep the progress and the log in DIR (default: $XDG_DATA_HOME/zeilgrund).
  --settings FILE   Read the deployment's addresses from the JSON file FILE.
  --server URL      Play against the backend at URL, not the one built into the game.
  --ca FILE         Trust the certificate authority in the PEM file FILE for an https server.
  --offline         Play as a device without a network.
  --help            Show this help.
  --version         Show the version.)";
}

Settings Options::LoadSettings() const {
  Settings settings = settingsFile.isEmpty() ? Settings() : Settings::Load(settingsFile);
  // The command line is laid over the file before the checks, so a bad value in the file does no
  // harm once an option replaces it.
  if (!serverUrl.isEmpty()) settings.serverUrl = serverUrl;
  if (!caFile.isEmpty()) settings.caFile = caFile;
  if (!settings.caFile.isEmpty() && !HoldsCertificate(settings.caFile)) {
    Refuse(Format("The file '{0}' holds no certificate.", settings.caFile));
  }
  // An empty address passes, as it asks for the embedded backend.
  if (!settings.serverUrl.isEmpty() && !IsWebAddress(settings.serverUrl)) {
    Refuse(Format("The server '{0}' is not an http or https address.", settings.serverUrl));
  }
  return settings;
}

}  // namespace zg
