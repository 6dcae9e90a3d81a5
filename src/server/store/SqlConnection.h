#pragma once
// What the board queries need of a database connection: a parameterised statement in, rows
// of text out. Every value reaches the database as a bound parameter, never inside the SQL.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace srv {

using SqlValue = std::variant<int64_t, std::string>;
using SqlRow = std::vector<std::string>;

class SqlConnection {
public:
    virtual ~SqlConnection() = default;
    // Runs one statement; throws StoreUnavailable on any database error.
    virtual std::vector<SqlRow> Query(const char* sql, const std::vector<SqlValue>& params) = 0;
    // The first column of every row as integers, without a row of text each: for long results.
    virtual std::vector<int64_t> QueryIntegers(const char* sql, const std::vector<SqlValue>& params) = 0;
};

}  // namespace srv
