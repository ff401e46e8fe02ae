#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "backend/http/router.h"
#include "backend/state/accounts.h"
#include "backend/state/database.h"

namespace zg::backend {

/// Where the accounts' trees of the cloud database lie.
inline constexpr std::string_view kUserTreeRoot = "Product/Users/";

/// Whom the id token that the request carries names. Throws a `Refusal` with status 401 without a valid one.
Accounts::Caller CallerOf(Database& database, const Request& request);
/// The account whose id token the request carries. Throws a `Refusal` with status 401 without a valid one.
std::string SignedInUid(Database& database, const Request& request);
/// The device for which a call acts: the one that proved itself for the caller's session. `named`, the device that
/// the message names, must be that one: else the call is refused with status 403, and without an id token with 401.
std::string ActingDevice(Database& database, const Request& request, const std::string& named);

/// Every endpoint of the backend, with the tables that they need.
Router MakeRouter(Database& database);

// One file each.
void AddLaunchEndpoints(Router& router, Database& database);
void AddPlayerEndpoints(Router& router, Database& database);
void AddResourceEndpoints(Router& router, Database& database);
void AddCloudDatabaseEndpoints(Router& router, Database& database);
void AddAnalyticsEndpoints(Router& router, Database& database);
void AddGiftEndpoints(Router& router, Database& database);
void AddAuthEndpoints(Router& router, Database& database);
void AddSocialEndpoints(Router& router, Database& database);
void AddTournamentEndpoints(Router& router, Database& database);
void AddRankListEndpoints(Router& router, Database& database);

/// The tournament that `device` entered last, which the configuration keeps listing.
std::optional<int> EnteredTournament(Database& database, const std::string& device);
/// What the login reply tells of the device's tournament: "champUserInfo", and "unClaimedReward" while one waits.
Json TournamentLoginMembers(Database& database, const std::string& device, std::int64_t now);

}  // namespace zg::backend
