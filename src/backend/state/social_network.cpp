/*
 * Manages accounts and their access tokens in two tables. `Create` and `LogIn` check the
 * credentials and both end in `NewLogin`, which issues a token and stores its hash with an expiry.
 * `UserOf` later turns a presented token back into a user id, until it expires or `Revoke` deletes
 * it. User ids are integers in the tables and decimal text everywhere outside, and the caller
 * supplies the current time in milliseconds.
 */
#include "backend/state/social_network.h"

#include "backend/refusal.h"
#include "backend/state/passwords.h"
#include "backend/state/tokens.h"

namespace zg::backend {
namespace {

// 60 days are 5,184,000,000 milliseconds, more than 32 bits hold, hence the LL.
constexpr std::int64_t kTokenMilliseconds = 60LL * 24 * 3'600'000;
constexpr std::int64_t kFirstUserId = 100'000'000'000'000;

}  // namespace

SocialNetwork::SocialNetwork(Database& database) : database_(database) {
  database.Run(
      "CREATE TABLE IF NOT EXISTS social_users (id INTEGER PRIMARY KEY, name TEXT UNIQUE NOT NULL, password TEXT)");
  // The accounts of an older backend keep their ids, and stay without a password.
  if (database.Value("SELECT COUNT(*) FROM pragma_table_info('social_users') WHERE name = 'password'") == 0)
    database.Run("ALTER TABLE social_users ADD COLUMN password TEXT");
  database.Run(
      "CREATE TABLE IF NOT EXISTS social_tokens (hash TEXT PRIMARY KEY, user INTEGER NOT NULL, expires INTEGER NOT "
      "NULL)");
}

SocialNetwork::Login SocialNetwork::Create(const std::string& name, const std::string& password,
                                           std::int64_t now) const {
  // Checked first, so that a password of a refused length costs neither a query nor the slow hash.
  if (password.size() < kMinPasswordBytes || password.size() > kMaxPasswordBytes)
    throw Refusal("the password must have 8 to 128 bytes");
  if (!database_.Value("SELECT id FROM social_users WHERE name = ?", name).is_null())
    throw Refusal("the name is taken", 409);
  // In an empty table MAX(id) is NULL, and so is NULL + 1, so COALESCE gives `kFirstUserId`; the
  // next account gets 100000000000001.
  const Json id = database_.Value(
      "INSERT INTO social_users VALUES ((SELECT COALESCE(MAX(id) + 1, ?) FROM social_users), ?, ?) RETURNING id",
      kFirstUserId, name, PasswordHash(password));
  return NewLogin(id, now);
}

SocialNetwork::Login SocialNetwork::LogIn(const std::string& name, const std::string& password,
                                          std::int64_t now) const {
  const std::vector<Json> rows = database_.Run("SELECT id, password FROM social_users WHERE name = ?", name);
  // The order matters: there must be a row before `front`, and a text before `get`, as an account
  // without a password holds null. Every failure ends in the same refusal.
  const bool matches = !rows.empty() && rows.front()["password"].is_string() &&
                       PasswordMatches(rows.front()["password"].get<std::string>(), password);
  if (!matches) throw Refusal("the name or the password is wrong", 401);
  return NewLogin(rows.front()["id"], now);
}

SocialNetwork::Login SocialNetwork::NewLogin(const Json& id, std::int64_t now) const {
  Login login{
      .userId = std::to_string(id.get<std::int64_t>()), .accessToken = NewToken(), .expires = now + kTokenMilliseconds};
  // Each login adds a row, so earlier tokens of the same user stay valid. The plain token exists
  // only in the returned `Login`.
  database_.Run("INSERT INTO social_tokens VALUES (?, ?, ?)", TokenHash(login.accessToken), id, login.expires);
  return login;
}

std::optional<std::string> SocialNetwork::UserOf(const std::string& accessToken, std::int64_t now) const {
  // The token is hashed again to find its row. It still counts in the very millisecond it expires;
  // after that its row is passed over, not deleted.
  const Json user =
      database_.Value("SELECT user FROM social_tokens WHERE hash = ? AND expires >= ?", TokenHash(accessToken), now);
  if (user.is_null()) return std::nullopt;
  return std::to_string(user.get<std::int64_t>());
}

Json SocialNetwork::Profile(const std::string& userId) const {
  // Compared as text, so an id that is no number finds no row; an unknown id comes back with an
  // empty name.
  const Json name = database_.Value("SELECT name FROM social_users WHERE CAST(id AS TEXT) = ?", userId);
  return Json{{"id", userId}, {"name", name.is_null() ? "" : name.get<std::string>()}};
}

Json SocialNetwork::Others(const std::string& userId) const {
  // Starts as an array so that "data" is [] and not null when there is no other account.
  Json data = Json::array();
  for (const Json& row : database_.Run(
           "SELECT CAST(id AS TEXT) AS id, name FROM social_users WHERE CAST(id AS TEXT) != ? ORDER BY id", userId))
    data.push_back(row);
  return Json{{"data", data}};
}

void SocialNetwork::Revoke(const std::string& userId) const {
  // Only the tokens go; the account stays and can log in again.
  database_.Run("DELETE FROM social_tokens WHERE CAST(user AS TEXT) = ?", userId);
}

}  // namespace zg::backend
