// What the local service stored, read and written straight in its database and its request log,
// for checks and fixtures the app's own requests cannot give: a training plan for today, a count
// of results, the requests it answered on a path.
//
//   ASSERT_TRUE(kq::testing::PlanTraining(*service, email, "12"));
//   EXPECT_EQ(kq::testing::ServiceInt(*service, "SELECT count(*) FROM results"), 1);
//
// Link the target kq_service_data.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tests/support/LocalService.h"

namespace kq::testing {

// Runs one statement, `params` bound to ?1, ?2...: the first column of its first row as a
// number; 0 for a statement that changes data and returns no row; -1 for a query that finds
// nothing or a statement that cannot run (the test then fails with the database's message).
int ServiceInt(const LocalService& service, const std::string& sql,
               const std::vector<std::string>& params = {});
// The same as text; nothing for no row, a null, or a statement that cannot run.
std::optional<std::string> ServiceText(const LocalService& service, const std::string& sql,
                                       const std::vector<std::string>& params = {});
// Runs statements (separated by ';'); false, with a failed check, when one cannot run.
bool ServiceSql(const LocalService& service, const std::string& sql);
// The lines of the service's request log that contain `text` (a request line names its method
// and path: "/api/auth/login " counts the sign-ins).
int ServiceLogLines(const LocalService& service, const std::string& text);
// The row id of the user with that address, as a sub-query for the statements above.
std::string UserRow(const std::string& email);
// Today on this machine's clock, as the service keeps its days: "YYYY-MM-DD".
std::string Today();
// Today's training plan of a user on the service: the easy list's games (ids joined by commas),
// the other lists empty, the run at position `easyIndex` of the easy list.
bool PlanTraining(const LocalService& service, const std::string& email, const std::string& easyIds,
                  int easyIndex = 0);

}  // namespace kq::testing
