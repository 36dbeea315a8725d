// Seeding the demo players.
#include "testservice/Seed.h"

namespace kq::service {

void SeedDemoPlayers(Database& db, const Content& content) {
    Transaction tx(db);
    // Only demo rows count, so real users do not prevent seeding. Check and inserts share one
    // transaction: a half-filled set would pass this check at the next start and never be
    // completed.
    if (db.QueryOne("SELECT count(*) FROM users WHERE demo = 1")->Int(0) == 0) {
        for (const auto& p : content.Players()) {
            db.Run(
                "INSERT INTO users (name, country_code, points, avatar_index, demo) VALUES (?1, "
                "?2, ?3, ?4, 1)",
                {p.value("name", std::string()), p.value("country_code", std::string("UAE")),
                 p.value("points", 0.0), std::int64_t(p.value("avatar_index", 0))});
        }
    }
    tx.Commit();
}

}  // namespace kq::service
