/*
 * Keeps accounts, their links to sign-in providers and their tokens in three tables. A device
 * trades its secret for a short-lived custom token, and that for a session of an id token and a
 * refresh token; signing in with a provider leads to the same `NewSession`. Secrets and tokens are
 * stored only as hashes, so a lookup hashes what it is given, and the plain text can be returned
 * only when it is made. No method opens a transaction, so several statements succeed or fail
 * together only inside the caller's.
 */
#include "backend/state/accounts.h"

#include "backend/refusal.h"
#include "backend/state/tokens.h"

namespace zg::backend {
namespace {

// One hour.
constexpr std::int64_t kCustomTokenMilliseconds = 3'600'000;
constexpr std::size_t kUidLength = 28;

// The kinds of token, in the column "custom".
constexpr int kIdToken = 0;
constexpr int kCustomToken = 1;
// Stored without an expiry, and left alone by the clean-up in `NewIdToken`.
constexpr int kRefreshToken = 2;

bool HasColumn(Database& database, const char* table, const std::string& column) {
  for (const Json& row : database.Run((std::string("PRAGMA table_info(") + table + ")").c_str()))
    if (TextMember(row, "name") == column) return true;
  return false;
}

}  // namespace

Accounts::Accounts(Database& database) : database_(database) {
  // SQLite lets a UNIQUE column hold many NULLs, so any number of accounts from providers can do
  // without a device.
  database.Run("CREATE TABLE IF NOT EXISTS accounts (uid TEXT PRIMARY KEY, device TEXT UNIQUE)");
  database.Run(
      "CREATE TABLE IF NOT EXISTS account_providers (provider TEXT NOT NULL, subject TEXT NOT NULL, uid TEXT NOT NULL, "
      "PRIMARY KEY (provider, subject))");
  database.Run(
      "CREATE TABLE IF NOT EXISTS account_tokens (hash TEXT PRIMARY KEY, uid TEXT NOT NULL, custom INTEGER NOT NULL, "
      "expires INTEGER)");
  // A state that an older version kept: its devices had no secret, and its id tokens never expired. Such a token now
  // serves once more to renew its session, as a refresh token, which names no device yet.
  if (!HasColumn(database, "accounts", "secret")) database.Run("ALTER TABLE accounts ADD COLUMN secret TEXT");
  // The UPDATE belongs inside this branch: it runs once, when the column is added. In a new
  // database the column is missing too, but there are no rows to change.
  if (!HasColumn(database, "account_tokens", "device")) {
    database.Run("ALTER TABLE account_tokens ADD COLUMN device TEXT");
    database.Run("UPDATE account_tokens SET custom = ? WHERE custom = ? AND expires IS NULL", kRefreshToken, kIdToken);
  }
}

// An unknown device gets an account and a secret. A known one without a secret gets one only if
// the caller is signed in to its account, and one with a secret must present it. `made.secret` is
// filled only when it is new, and the device must receive it then, since only its hash is kept.
Accounts::DeviceToken Accounts::CustomToken(const std::string& device, const std::string& secret,
                                            const std::optional<Caller>& caller, std::int64_t now) const {
  const std::vector<Json> accounts = database_.Run("SELECT uid, secret FROM accounts WHERE device = ?", device);
  DeviceToken made;
  Json uid;
  if (accounts.empty()) {
    uid = NewToken().substr(0, kUidLength);
    made.secret = NewToken();
    database_.Run("INSERT INTO accounts (uid, device, secret) VALUES (?, ?, ?)", uid, device, TokenHash(made.secret));
  } else {
    uid = accounts.front()["uid"];
    if (accounts.front()["secret"].is_null()) {
      // Without this, anyone who knows the device id could set the first secret and take the
      // account over.
      if (!caller || caller->uid != uid.get<std::string>()) throw Refusal("the device must prove itself", 401);
      made.secret = NewToken();
      database_.Run("UPDATE accounts SET secret = ? WHERE device = ?", TokenHash(made.secret), device);
    } else if (!Proves(device, secret)) {
      throw Refusal("the device must prove itself", 401);
    }
  }
  made.token = NewToken();
  database_.Run("INSERT INTO account_tokens (hash, uid, custom, expires, device) VALUES (?, ?, ?, ?, ?)",
                TokenHash(made.token), uid, kCustomToken, now + kCustomTokenMilliseconds, device);
  return made;
}

Accounts::Session Accounts::SignInWithCustomToken(const std::string& token, std::int64_t now) const {
  // Finding and deleting are one statement, so a token serves for one sign-in.
  const std::vector<Json> rows =
      database_.Run("DELETE FROM account_tokens WHERE hash = ? AND custom = ? RETURNING uid, expires, device",
                    TokenHash(token), kCustomToken);
  // The last valid moment is `expires` itself: 5000 passes at 5000 and fails at 5001.
  if (rows.empty() || IntMember(rows.front(), "expires") < now) throw Refusal("the custom token is not valid", 401);
  return NewSession(TextMember(rows.front(), "uid"), TextMember(rows.front(), "device"), now);
}

// Expects a subject that the caller has already verified. The first sign-in creates an account
// without a device; `device` goes into the session only.
Accounts::Session Accounts::SignInWithProvider(const std::string& provider, const std::string& subject,
                                               const std::string& device, std::int64_t now) const {
  Json uid = database_.Value("SELECT uid FROM account_providers WHERE provider = ? AND subject = ?", provider, subject);
  if (uid.is_null()) {
    uid = NewToken().substr(0, kUidLength);
    database_.Run("INSERT INTO accounts (uid) VALUES (?)", uid);
    database_.Run("INSERT INTO account_providers VALUES (?, ?, ?)", provider, subject, uid);
  }
  return NewSession(uid.get<std::string>(), device, now);
}

// The refresh token stays valid and is returned unchanged; only the id token is new.
Accounts::Session Accounts::Refresh(const std::string& refreshToken, const std::string& device,
                                    std::int64_t now) const {
  const std::vector<Json> rows = database_.Run("SELECT uid, device FROM account_tokens WHERE hash = ? AND custom = ?",
                                               TokenHash(refreshToken), kRefreshToken);
  if (refreshToken.empty() || rows.empty()) throw Refusal("the refresh token is not valid", 401);
  const std::string uid = TextMember(rows.front(), "uid");
  std::string sessionDevice = rows.front()["device"].is_null() ? "" : TextMember(rows.front(), "device");
  // A session that no device proved may act for its account's own device.
  if (sessionDevice.empty() && !device.empty() &&
      database_.Value("SELECT uid FROM accounts WHERE device = ?", device) == Json(uid)) {
    // Stored with the token, so that later renewals start with the device and `RevokeDevice` finds
    // the token by it. A device of another account is not refused, but the session stays without
    // one.
    sessionDevice = device;
    database_.Run("UPDATE account_tokens SET device = ? WHERE hash = ?", device, TokenHash(refreshToken));
  }
  return {.uid = uid, .idToken = NewIdToken(uid, sessionDevice, now), .refreshToken = refreshToken};
}

// False for an unknown device as well as for a wrong secret. An account whose secret is still NULL
// matches nothing here.
bool Accounts::Proves(const std::string& device, const std::string& secret) const {
  return !secret.empty() &&
         !database_.Value("SELECT uid FROM accounts WHERE device = ? AND secret = ?", device, TokenHash(secret))
              .is_null();
}

Accounts::Caller Accounts::CallerOf(const std::string& idToken, std::int64_t now) const {
  std::optional<Caller> caller = FindCaller(idToken, now);
  if (!caller) throw Refusal("not signed in", 401);
  return std::move(*caller);
}

std::optional<Accounts::Caller> Accounts::FindCaller(const std::string& idToken, std::int64_t now) const {
  const std::vector<Json> rows = database_.Run(
      "SELECT uid, device, expires FROM account_tokens WHERE hash = ? AND custom = ?", TokenHash(idToken), kIdToken);
  // An id token has ended at the very millisecond of `expires`. The test for no rows must come
  // before the look at the first one.
  if (idToken.empty() || rows.empty() || IntMember(rows.front(), "expires") <= now) return std::nullopt;
  return Caller{.uid = TextMember(rows.front(), "uid"),
                .device = rows.front()["device"].is_null() ? "" : TextMember(rows.front(), "device")};
}

std::vector<std::string> Accounts::Providers(const std::string& uid) const {
  std::vector<std::string> providers;
  for (const Json& row : database_.Run("SELECT provider FROM account_providers WHERE uid = ? ORDER BY provider", uid))
    providers.push_back(TextMember(row, "provider"));
  return providers;
}

// A free subject is linked, one that is already this account's changes nothing, and one of another
// account is refused.
void Accounts::Link(const std::string& uid, const std::string& provider, const std::string& subject) const {
  const Json owner =
      database_.Value("SELECT uid FROM account_providers WHERE provider = ? AND subject = ?", provider, subject);
  if (owner.is_null()) {
    // The primary key would allow an account several subjects of one provider, so the old link
    // goes first. This also keeps `Providers` from listing a name twice.
    database_.Run("DELETE FROM account_providers WHERE uid = ? AND provider = ?", uid, provider);
    database_.Run("INSERT INTO account_providers VALUES (?, ?, ?)", provider, subject, uid);
  } else if (owner.get<std::string>() != uid) {
    throw Refusal(kCredentialInUse, 409);
  }
}

// Signs out more than the device: all tokens of the account that owns it go too, including those
// made for other devices. The account and its secret stay.
void Accounts::RevokeDevice(const std::string& device) const {
  database_.Run("DELETE FROM account_tokens WHERE device = ?1 OR uid IN (SELECT uid FROM accounts WHERE device = ?1)",
                device);
}

// The tables have no foreign keys, so each is cleared by hand. A provider link left behind would
// still sign in to the deleted `uid`.
void Accounts::Delete(const std::string& uid) const {
  database_.Run("DELETE FROM account_tokens WHERE uid = ?", uid);
  database_.Run("DELETE FROM account_providers WHERE uid = ?", uid);
  database_.Run("DELETE FROM accounts WHERE uid = ?", uid);
}

// An empty `device` is stored as NULL, which `Refresh` reads as a session that may still take on
// its account's device.
Accounts::Session Accounts::NewSession(const std::string& uid, const std::string& device, std::int64_t now) const {
  std::string refresh = NewToken();
  database_.Run("INSERT INTO account_tokens (hash, uid, custom, expires, device) VALUES (?, ?, ?, NULL, ?)",
                TokenHash(refresh), uid, kRefreshToken, device.empty() ? Json() : Json(device));
  return {.uid = uid, .idToken = NewIdToken(uid, device, now), .refreshToken = std::move(refresh)};
}

std::string Accounts::NewIdToken(const std::string& uid, const std::string& device, std::int64_t now) const {
  // Expired ones go, so that the table does not grow with every renewal.
  database_.Run("DELETE FROM account_tokens WHERE custom IN (?, ?) AND expires < ?", kIdToken, kCustomToken, now);
  std::string token = NewToken();
  // Carries the session's device, so that `FindCaller` can name it without looking at the refresh
  // token.
  database_.Run("INSERT INTO account_tokens (hash, uid, custom, expires, device) VALUES (?, ?, ?, ?, ?)",
                TokenHash(token), uid, kIdToken, now + kIdTokenMilliseconds, device.empty() ? Json() : Json(device));
  return token;
}

}  // namespace zg::backend
