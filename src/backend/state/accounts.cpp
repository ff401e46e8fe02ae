#include "backend/state/accounts.h"

#include "backend/refusal.h"
#include "backend/state/tokens.h"

namespace zg::backend {
namespace {

constexpr std::int64_t kCustomTokenMilliseconds = 3'600'000;
constexpr std::size_t kUidLength = 28;

}  // namespace

Accounts::Accounts(Database& database) : database_(database) {
  database.Run("CREATE TABLE IF NOT EXISTS accounts (uid TEXT PRIMARY KEY, device TEXT UNIQUE)");
  database.Run(
      "CREATE TABLE IF NOT EXISTS account_providers (provider TEXT NOT NULL, subject TEXT NOT NULL, uid TEXT NOT NULL, "
      "PRIMARY KEY (provider, subject))");
  database.Run(
      "CREATE TABLE IF NOT EXISTS account_tokens (hash TEXT PRIMARY KEY, uid TEXT NOT NULL, custom INTEGER NOT NULL, "
      "expires INTEGER)");
}

std::string Accounts::CustomToken(const std::string& device, std::int64_t now) const {
  Json uid = database_.Value("SELECT uid FROM accounts WHERE device = ?", device);
  if (uid.is_null()) {
    uid = NewToken().substr(0, kUidLength);
    database_.Run("INSERT INTO accounts VALUES (?, ?)", uid, device);
  }
  std::string token = NewToken();
  database_.Run("INSERT INTO account_tokens VALUES (?, ?, 1, ?)", TokenHash(token), uid,
                now + kCustomTokenMilliseconds);
  return token;
}

Accounts::Session Accounts::SignInWithCustomToken(const std::string& token, std::int64_t now) const {
  const std::vector<Json> rows = database_.Run(
      "DELETE FROM account_tokens WHERE hash = ? AND custom = 1 RETURNING uid, expires", TokenHash(token));
  if (rows.empty() || IntMember(rows.front(), "expires") < now) throw Refusal("the custom token is not valid", 401);
  return NewSession(TextMember(rows.front(), "uid"));
}

Accounts::Session Accounts::SignInWithProvider(const std::string& provider, const std::string& subject) const {
  Json uid = database_.Value("SELECT uid FROM account_providers WHERE provider = ? AND subject = ?", provider, subject);
  if (uid.is_null()) {
    uid = NewToken().substr(0, kUidLength);
    database_.Run("INSERT INTO accounts (uid) VALUES (?)", uid);
    database_.Run("INSERT INTO account_providers VALUES (?, ?, ?)", provider, subject, uid);
  }
  return NewSession(uid.get<std::string>());
}

std::string Accounts::UidOf(const std::string& idToken) const {
  const Json uid = database_.Value("SELECT uid FROM account_tokens WHERE hash = ? AND custom = 0", TokenHash(idToken));
  if (idToken.empty() || uid.is_null()) throw Refusal("not signed in", 401);
  return uid.get<std::string>();
}

std::vector<std::string> Accounts::Providers(const std::string& uid) const {
  std::vector<std::string> providers;
  for (const Json& row : database_.Run("SELECT provider FROM account_providers WHERE uid = ? ORDER BY provider", uid))
    providers.push_back(TextMember(row, "provider"));
  return providers;
}

void Accounts::Link(const std::string& uid, const std::string& provider, const std::string& subject) const {
  const Json owner =
      database_.Value("SELECT uid FROM account_providers WHERE provider = ? AND subject = ?", provider, subject);
  if (owner.is_null()) {
    database_.Run("DELETE FROM account_providers WHERE uid = ? AND provider = ?", uid, provider);
    database_.Run("INSERT INTO account_providers VALUES (?, ?, ?)", provider, subject, uid);
  } else if (owner.get<std::string>() != uid) {
    throw Refusal(kCredentialInUse, 409);
  }
}

void Accounts::RevokeDevice(const std::string& device) const {
  database_.Run("DELETE FROM account_tokens WHERE uid IN (SELECT uid FROM accounts WHERE device = ?)", device);
}

void Accounts::Delete(const std::string& uid) const {
  database_.Run("DELETE FROM account_tokens WHERE uid = ?", uid);
  database_.Run("DELETE FROM account_providers WHERE uid = ?", uid);
  database_.Run("DELETE FROM accounts WHERE uid = ?", uid);
}

Accounts::Session Accounts::NewSession(const std::string& uid) const {
  std::string token = NewToken();
  database_.Run("INSERT INTO account_tokens VALUES (?, ?, 0, NULL)", TokenHash(token), uid);
  return {.uid = uid, .idToken = std::move(token)};
}

}  // namespace zg::backend
