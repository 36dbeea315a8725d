// Demo players that give a fresh leaderboard some company.
#pragma once

#include "testservice/Content.h"
#include "testservice/Database.h"

namespace kq::service {

// Adds the players of the content once; they have no password and cannot sign in.
void SeedDemoPlayers(Database& db, const Content& content);

}  // namespace kq::service
