/*
 * Logs the player in against the backend's graph address and keeps the resulting token in memory
 * and in a file. A login comes either from the preset account or from a sheet, and both ways run
 * through `SendLogin` and then `Accept`, which sets the token and has `Keep` store it. The
 * constructor reads that file back, so a login carries over to the next run. Graph requests send
 * the token held at that moment, and the picture is drawn locally from the reply to one of them.
 */
#include "platform/social/backend_social_login.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

#include "engine/base/atomic_file.h"
#include "engine/base/task.h"
#include "engine/net/http.h"
#include "engine/scene/scene.h"
#include "engine/widgets/widgets.h"
#include "platform/settings.h"

namespace zg {
namespace {

/// Runs `then` in a later frame, as the network's own client would.
Task Later(std::function<void()> then) {
  // Waiting a frame means that a caller never gets its callback while still inside its own call.
  co_await NextFrame();
  then();
}

// Drops one leading slash because the derived `graphUrl` ends in one: "/me" and "me" both give
// "graph/me" after the server's address.
QString GraphUrl(QString path) {
  if (path.startsWith('/')) path.remove(0, 1);
  return Settings::Current().graphUrl + path;
}

}  // namespace

// A missing file, unreadable JSON or an empty token leaves the player logged out. The expiry is
// restored without being compared with the clock.
BackendSocialLogin::BackendSocialLogin(QString folder) : path_(folder + "/" + kLoginFile) {
  QFile file(path_);
  if (!file.open(QIODevice::ReadOnly)) return;
  const std::optional<Json> saved = ParseJson(QString::fromUtf8(file.readAll()));
  if (!saved || JsonText(*saved, "tokenString").isEmpty()) return;
  token_ = SocialAccessToken{
      .userId = JsonText(*saved, "userId"),
      .tokenString = JsonText(*saved, "tokenString"),
      .expirationTime = QDateTime::fromMSecsSinceEpoch(JsonMember(*saved, "expires").get<qint64>(), Qt::UTC),
      .lastRefresh = QDateTime::fromMSecsSinceEpoch(JsonMember(*saved, "refreshed").get<qint64>(), Qt::UTC)};
}

// `failingInit_` is read in the later frame, so a switch set right after this call still counts.
// `done` runs on failure too; the caller learns the outcome from `IsInitialized`.
void BackendSocialLogin::Init(Owner owner, std::function<void()> done, std::function<void(bool)> /*shown*/) {
  StartTask(owner, Later([this, done = std::move(done)] {
              initialized_ = !failingInit_;
              if (done) done();
            }));
}

void BackendSocialLogin::LogInWithReadPermissions(Owner owner, const QStringList& /*permissions*/, LoginCallback done) {
  if (cancelling_ || !initialized_) {
    StartTask(owner, Later([done = std::move(done)] { done(std::nullopt); }));
  } else if (!account_.isEmpty()) {
    // Made at the first login; after that the name is taken, and the account is logged in to.
    SendLogin(owner, "accounts", account_, password_, [this, owner, done](const HttpResponse& response) {
      // Only a taken name leads to the second request; every other reply, good or bad, is settled
      // here. On a first login "accounts" succeeds; on a later one it answers 409 and "login"
      // follows.
      if (response.status != kTaken) return done(Accept(response));
      SendLogin(owner, "login", account_, password_, [this, done](const HttpResponse& again) { done(Accept(again)); });
    });
  } else {
    ShowSheet(std::move(owner), std::move(done));
  }
}

// The sheet itself owns the button handlers and the login request, so they are tied to its life
// and not to the caller's.
void BackendSocialLogin::ShowSheet(Owner /*owner*/, LoginCallback done) {
  const Node sheet = Scene::Instantiate(kSheet, Scene::Root());
  // The flags are shared because the handlers hold copies of these lambdas, and all copies must
  // see the same answer and the same pending request.
  auto answered = std::make_shared<bool>(false);
  auto waiting = std::make_shared<bool>(false);
  // The sheet answers once, and goes with its answer. A refused login leaves it open, saying why.
  const auto answer = [sheet, done, answered](const std::optional<SocialAccessToken>& token) {
    // The exchange lets only the first answer through. The sheet is destroyed before `done` runs,
    // so the callback finds it already dismissed.
    if (std::exchange(*answered, true)) return;
    sheet.Destroy();
    done(token);
  };
  const auto submit = [this, sheet, answer, waiting](const QString& path) {
    const QString name = InputField(sheet.Require("Panel/Name")).Text().trimmed();
    const InputField passwordField(sheet.Require("Panel/Password"));
    const QString password = passwordField.Text();
    const auto say = [sheet](const QString& text) { Label(sheet.Require("Panel/Error")).SetText(text); };
    // A press while a request is under way is ignored, so a double press cannot send two logins or
    // create an account twice.
    if (*waiting) return;
    if (name.isEmpty() || password.isEmpty()) return say("Gib einen Namen und ein Passwort ein.");
    // Counts UTF-8 bytes, not letters: "abcdefg" has 7 and is refused, "äöüß" has 8 and passes. An
    // existing account's password is left for the backend to judge.
    if (path == "accounts" && password.toUtf8().size() < static_cast<qsizetype>(kMinPasswordBytes))
      return say("Das Passwort braucht mindestens 8 Zeichen.");
    *waiting = true;
    say({});
    SendLogin(sheet, path, name, password, [this, answer, waiting, say, passwordField](const HttpResponse& response) {
      *waiting = false;
      if (std::optional<SocialAccessToken> token = Accept(response)) return answer(token);
      // Reached only when the login was refused: the password is cleared and the name stays for
      // another try.
      passwordField.SetText({});
      if (response.status == kWrongPassword) return say("Name oder Passwort stimmt nicht.");
      if (response.status == kTaken) return say("Diesen Namen gibt es schon.");
      say("Das hat nicht geklappt. Versuch es später noch einmal.");
    });
  };
  Button(sheet.Require("Panel/Cancel")).OnClick(sheet, [answer] { answer(std::nullopt); });
  Button(sheet.Require("Panel/LogIn")).OnClick(sheet, [submit] { submit("login"); });
  Button(sheet.Require("Panel/Create")).OnClick(sheet, [submit] { submit("accounts"); });
}

void BackendSocialLogin::SendLogin(Owner owner, const QString& path, const QString& name, const QString& password,
                                   ReplyCallback done) {
  Http::Send(std::move(owner), HttpRequest::PostForm(GraphUrl(path), {{"name", name}, {"password", password}}),
             std::move(done));
}

// A reply without a usable token returns none and leaves an earlier login as it was. The reply
// calls the token "accessToken", while the file calls it "tokenString".
std::optional<SocialAccessToken> BackendSocialLogin::Accept(const HttpResponse& response) {
  const std::optional<Json> reply = ParseJson(response.Text());
  if (!response.Ok() || !reply || JsonText(*reply, "accessToken").isEmpty()) return std::nullopt;
  token_ = SocialAccessToken{
      .userId = JsonText(*reply, "userId"),
      .tokenString = JsonText(*reply, "accessToken"),
      .expirationTime = QDateTime::fromMSecsSinceEpoch(JsonMember(*reply, "expires").get<qint64>(), Qt::UTC),
      .lastRefresh = QDateTime::currentDateTimeUtc()};
  Keep();
  return token_;
}

// With the token gone, `Keep` deletes the file, so the next run starts logged out. The backend is
// not told.
void BackendSocialLogin::LogOut() {
  token_.reset();
  Keep();
}

void BackendSocialLogin::GraphGet(Owner owner, const QString& path, GraphCallback done) {
  Graph(std::move(owner), path, "GET", std::move(done));
}

void BackendSocialLogin::GraphDelete(Owner owner, const QString& path, GraphCallback done) {
  Graph(std::move(owner), path, "DELETE", std::move(done));
}

// The query is cut off before sending: "/me?fields=id,name" requests just "me". Without a login
// the request goes out with no Authorization header.
void BackendSocialLogin::Graph(Owner owner, const QString& path, const QByteArray& method, GraphCallback done) {
  HttpRequest request{.url = GraphUrl(path.section('?', 0, 0)), .method = method};
  if (token_) request.headers.emplace_back("Authorization", "Bearer " + token_->tokenString);
  Http::Send(std::move(owner), request, [done = std::move(done)](const HttpResponse& response) {
    const std::optional<Json> reply = ParseJson(response.Text());
    GraphResult result{.rawResult = response.Text()};
    // A successful status is not enough: a reply that is no JSON object, such as an array, counts
    // as an error. `rawResult` holds the text either way.
    if (!response.Ok() || !reply || !reply->is_object()) {
      result.error = response.Ok() ? "The graph's reply is unreadable" : response.error;
    } else {
      result.result = *reply;
    }
    done(result);
  });
}

void BackendSocialLogin::GetPicture(Owner owner, int width, int height,
                                    std::function<void(const std::optional<QByteArray>&)> done) {
  // The test accounts have no photos: the picture is the first letter of the name on a colour of the id.
  GraphGet(std::move(owner), "/me", [width, height, done = std::move(done)](const GraphResult& result) {
    if (!result.Ok()) return done(std::nullopt);
    const QString name = JsonText(result.result, "name");
    // At least one pixel each way, since an image of no size is null and cannot be painted on.
    QImage picture(std::max(width, 1), std::max(height, 1), QImage::Format_ARGB32);
    // The remainder is a hue from 0 to 359, so a hash of 725 gives 5. It is taken before the cast
    // because the hash may not fit an int.
    picture.fill(QColor::fromHsv(static_cast<int>(qHash(JsonText(result.result, "id")) % 360), 110, 200));
    QPainter painter(&picture);
    QFont font = painter.font();
    // Half the height, so 100 gives 50. A height of 1 would give 0, which is no valid font size.
    font.setPixelSize(std::max(height / 2, 1));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(picture.rect(), Qt::AlignCenter, name.left(1).toUpper());
    // Painting must be finished before the image is encoded.
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    done(png);
  });
}

// Brings the file in line with `token_`: written when there is one, removed when there is none.
void BackendSocialLogin::Keep() {
  QDir().mkpath(QFileInfo(path_).path());
  if (!token_) {
    QFile::remove(path_);
    return;
  }
  // The constructor reads these same names, and takes both times as milliseconds since the epoch
  // in UTC, so the two places must change together.
  const Json saved{{"userId", token_->userId.toStdString()},
                   {"tokenString", token_->tokenString.toStdString()},
                   {"expires", token_->expirationTime.toMSecsSinceEpoch()},
                   {"refreshed", token_->lastRefresh.toMSecsSinceEpoch()}};
  AtomicFile::Write(path_, DumpJson(saved).toUtf8());  // A failure is logged; the login lasts for this run.
}

}  // namespace zg
