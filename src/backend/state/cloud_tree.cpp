/*
 * Maps a JSON tree onto one table with a row per leaf, keyed by the full path. Reads, deletions
 * and sizes all work on the same range of keys, from a node's stored path up to the end of its
 * subtree. Every path passes through the same normalisation first, so the range matches what was
 * inserted.
 */
#include "backend/state/cloud_tree.h"

#include <algorithm>
#include <sstream>

#include "backend/refusal.h"

namespace zg::backend {
namespace {

constexpr std::size_t kMaxDepth = 32;

// Empty keys are dropped, so "/a//b/" gives "a" and "b".
std::vector<std::string> KeysOf(const std::string& path) {
  std::vector<std::string> keys;
  std::istringstream stream(path);
  for (std::string key; std::getline(stream, key, '/');) {
    if (!key.empty()) keys.push_back(key);
  }
  return keys;
}

/// The stored form of a path has a slash after every key, so a node's path is a prefix of exactly its subtree's.
std::string ChildPath(const std::string& parent, const std::string& key) {
  // Unsigned, because the bytes of non-ASCII UTF-8 letters could be negative as plain char and
  // would then count as control characters.
  const auto isForbidden = [](unsigned char letter) { return letter == '/' || letter < ' '; };
  if (key.empty() || std::ranges::any_of(key, isForbidden))
    throw Refusal("a key is empty or has a forbidden character");
  // A parent with 32 slashes already has 32 keys, so a 33rd is refused; keys nested inside a
  // written value count too.
  if (std::cmp_greater_equal(std::ranges::count(parent, '/'), kMaxDepth)) throw Refusal("the path is too deep");
  return parent + key + '/';
}

std::string StoredPath(const std::string& path) {
  std::string stored;
  for (const std::string& key : KeysOf(path)) stored = ChildPath(stored, key);
  if (stored.empty()) throw Refusal("the path is empty");
  return stored;
}

/// The first path that sorts after the whole subtree.
std::string EndOfSubtree(std::string stored) {
  // The last character is a slash, and '0' follows it in ASCII: "a/b/" ends before "a/b0", which
  // leaves out a sibling such as "a/bc/".
  ++stored.back();
  return stored;
}

void InsertLeaves(Database& database, const std::string& stored, const Json& value) {
  if (value.is_object()) {
    for (const auto& [key, child] : value.items()) InsertLeaves(database, ChildPath(stored, key), child);
  } else if (!value.is_null()) {
    database.Run("INSERT INTO cloud_leaves VALUES (?, ?)", stored, Dump(value));
  }
}

}  // namespace

CloudTree::CloudTree(Database& database) : database_(database) {
  database.Run("CREATE TABLE IF NOT EXISTS cloud_leaves (path TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID");
}

Json CloudTree::Get(const std::string& path) const {
  const std::string stored = StoredPath(path);
  Json tree;
  for (const Json& leaf : database_.Run("SELECT * FROM cloud_leaves WHERE path >= ? AND path < ? ORDER BY path", stored,
                                        EndOfSubtree(stored))) {
    Json* node = &tree;
    // Below "a/", the leaf "a/b/c/" leaves "b/c/" and so descends through "b" and "c", making
    // objects on the way. When the node itself is a leaf nothing is left, and its value becomes
    // the whole result.
    for (const std::string& key : KeysOf(TextMember(leaf, "path").substr(stored.size()))) node = &(*node)[key];
    *node = Parse(TextMember(leaf, "value"));
  }
  return tree;
}

void CloudTree::Set(const std::string& path, const Json& value) const {
  const std::string stored = StoredPath(path);
  database_.Run("DELETE FROM cloud_leaves WHERE path >= ? AND path < ?", stored, EndOfSubtree(stored));
  if (value.is_null()) return;

  std::string ancestor;  // A leaf on the way down gives way to the new branch.
  for (const std::string& key : KeysOf(path)) {
    ancestor = ChildPath(ancestor, key);
    database_.Run("DELETE FROM cloud_leaves WHERE path = ?", ancestor);
  }
  InsertLeaves(database_, stored, value);
}

std::int64_t CloudTree::Bytes(const std::string& path) const {
  const std::string stored = StoredPath(path);
  // LENGTH counts characters in text but bytes in a blob, hence the casts. SUM over no rows is
  // null, which becomes 0.
  return database_
      .Value(
          "SELECT COALESCE(SUM(LENGTH(CAST(path AS BLOB)) + LENGTH(CAST(value AS BLOB))), 0) FROM cloud_leaves "
          "WHERE path >= ? AND path < ?",
          stored, EndOfSubtree(stored))
      .get<std::int64_t>();
}

}  // namespace zg::backend
