/*
 * Answers the game's questions about the phone with fixed or system values, and writes what the
 * game hands over to the Journal. Calls first pass CheckAnswering, directly or through Answer, so
 * a failing host throws before it writes or opens anything. Links and mail are noted first and
 * then go through OpenOnDesktop to an opener program, so their entries remain even when opening
 * throws. The device id comes from a file, and the advertising id is derived from it.
 */
#include "platform/host/desktop_host.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUrl>
#include <QUuid>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/base/atomic_file.h"
#include "engine/base/environment.h"
#include "platform/journal.h"

namespace zg {
namespace {

// The cast yields null for an application without a GUI, which has no clipboard to offer.
bool HasDesktop() {
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) &&
         QGuiApplication::platformName() != "offscreen" && QGuiApplication::platformName() != "minimal";
}

void OpenOnDesktop(const QUrl& url, bool withoutPrograms) {
  // A simulated lack of programs skips this return, so that the error below also occurs in a
  // headless run.
  if (!withoutPrograms && !HasDesktop()) return;
  // Qt counts a link as opened once the desktop's opener has started, also when that opener then finds no program.
  const QString opener = QStandardPaths::findExecutable("xdg-open");
  // Without xdg-open, Qt's own answer has to do.
  const bool opened =
      !withoutPrograms && (opener.isEmpty() ? QDesktopServices::openUrl(url) : DesktopHost::OpenWith(opener, url));
  if (!opened) throw std::runtime_error("The desktop has no program for " + url.scheme().toStdString() + " links");
}

// An unreadable or blank file counts as having no id. A new id is padded to 16 hex digits, so 1f
// would become 000000000000001f.
QString LoadOrMakeDeviceId(const QString& path) {
  if (QFile file(path); file.open(QIODevice::ReadOnly)) {
    QString id = QString::fromLatin1(file.readAll()).trimmed();
    if (!id.isEmpty()) return id;
  }
  // Not the game's Random: two devices must differ also when they were started with the same seed.
  QString id = QString::number(QRandomGenerator::system()->generate64(), 16).rightJustified(16, '0');
  // An id that cannot be stored is not handed out, since the next call would make a different one.
  if (const QString failure = AtomicFile::Write(path, id.toLatin1() + '\n'); !failure.isEmpty()) {
    throw std::runtime_error("Cannot store the device id: " + failure.toStdString());
  }
  return id;
}

}  // namespace

bool DesktopHost::OpenWith(const QString& opener, const QUrl& url) {
  auto process = std::make_unique<QProcess>();
  process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process->setStandardOutputFile(QProcess::nullDevice());
  // The link travels as a single argument without a shell, so its special characters are not
  // interpreted as commands.
  process->start(opener, {url.toString(QUrl::FullyEncoded)});
  // This wait and the next block the caller, for up to two seconds together.
  if (!process->waitForStarted(kOpenerWaitMs)) return false;
  // An opener that finds no program ends at once with a failure; one that hands the link on ends with 0, or goes on
  // running while the program it started runs. That one is kept until it ends, or until the game does.
  if (process->waitForFinished(kOpenerWaitMs)) {
    // The exit code means something only after a normal exit, so a crash is ruled out first.
    return process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
  }
  // Destroying a QProcess kills its program, so one still running must outlive this call. Ended
  // ones are swept out when the next is added.
  static std::vector<std::unique_ptr<QProcess>> running;
  std::erase_if(running, [](const std::unique_ptr<QProcess>& each) { return each->state() == QProcess::NotRunning; });
  running.push_back(std::move(process));
  return true;
}

void DesktopHost::CheckAnswering() const {
  if (failing_) throw std::runtime_error("The host does not answer");
}

int DesktopHost::GetDeviceHeight() { return Answer(1920); }
int DesktopHost::GetDeviceWidth() { return Answer(1080); }
QString DesktopHost::GetVersion() { return Answer(Environment::Version()); }
QString DesktopHost::GetPhoneBrand() { return Answer("Desktop"); }
QString DesktopHost::GetPhoneModel() { return Answer(QSysInfo::currentCpuArchitecture()); }
QString DesktopHost::GetCountry() { return Answer("DE"); }
QString DesktopHost::GetSystemLanguage() { return Answer("German"); }
QString DesktopHost::GetBuildVersion() { return Answer(QSysInfo::prettyProductName()); }
QString DesktopHost::GetImeiData() { return Answer(QString()); }

QString DesktopHost::GetAndroidId() {
  CheckAnswering();
  return LoadOrMakeDeviceId(Environment::DataDir() + '/' + kDeviceIdFile);
}

QString DesktopHost::GetAndroidGaid() {
  // A version 5 UUID is a hash of its name, so the same device id gives the same result each time
  // and nothing more needs storing.
  return QUuid::createUuidV5(QUuid(), GetAndroidId()).toString(QUuid::WithoutBraces);
}

void DesktopHost::SendNotification(const Notification& notification) {
  CheckAnswering();
  Journal::Write(kNotifications, {{"delaySeconds", notification.delaySeconds},
                                  {"id", notification.id},
                                  {"title", notification.title},
                                  {"content", notification.content},
                                  {"type", notification.type}});
}

void DesktopHost::LogEvent(const Event& event) {
  CheckAnswering();
  Json entry = {{"name", event.name}};
  // Absent fields are left out, so a reader can tell an event without parameters from one with an
  // empty set.
  if (event.platform) entry["platform"] = *event.platform;
  if (event.parameters) {
    Json& parameters = entry["parameters"] = Json::object();
    for (const auto& [key, value] : *event.parameters) parameters[key.toStdString()] = value;
  }
  Journal::Write(kEvents, entry);
}

void DesktopHost::LogEventFirebaseAnalytics(const QString& name, const QString& json) {
  CheckAnswering();
  Journal::Write(kFirebaseEvents, {{"name", name}, {"json", json}});
}

void DesktopHost::OpenUrl(const QString& url) {
  CheckAnswering();
  // Addresses also come from downloaded tables, and the desktop would run a program for "file:".
  const QUrl link(url);
  if (link.scheme() != "http" && link.scheme() != "https") {
    throw std::invalid_argument("Not a web address: " + url.toStdString());
  }
  Journal::Write(kLinks, {{"url", url}});
  OpenOnDesktop(link, withoutPrograms_);
}

void DesktopHost::ComposeMail(const QString& address, const QString& subject, const QString& body) {
  CheckAnswering();
  Journal::Write(kMails, {{"address", address}, {"subject", subject}, {"body", body}});
  // Each part is encoded by itself, so that a subject "a&b" becomes "a%26b" and does not start
  // another field.
  OpenOnDesktop(QUrl::fromEncoded("mailto:" + QUrl::toPercentEncoding(address, "@") + "?subject=" +
                                  QUrl::toPercentEncoding(subject) + "&body=" + QUrl::toPercentEncoding(body)),
                withoutPrograms_);
}

void DesktopHost::SetClipboard(const QString& text) {
  CheckAnswering();
  Journal::Write(kClipboard, {{"text", text}});
  if (HasDesktop()) QGuiApplication::clipboard()->setText(text);
}

}  // namespace zg
