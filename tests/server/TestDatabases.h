#pragma once
// The two real databases every store and API test runs against: a SQLite file in a fresh
// folder, and a fresh database on a PostgreSQL cluster that the suite starts itself (initdb
// and pg_ctl in a temporary folder, a unix socket in that folder, stopped when the suite ends).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace servertest {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// A connection URI for a database of its own on the suite's PostgreSQL (started on first use).
std::string FreshPostgresDatabase();

// Ends every connection to that database, as a database restart or a network cut does.
void DropPostgresConnections(const std::string& uri);

// Parameterised by "Sqlite" or "Postgres": DbUrl() names a new, empty database for this test.
class DatabaseTest : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override;
    const std::string& DbUrl() const { return url_; }
    const TempDir& Folder() const { return folder_; }

private:
    TempDir folder_;
    std::string url_;
};

std::string BackendName(const testing::TestParamInfo<std::string>& info);

}  // namespace servertest

#define SERVER_TEST_ON_BOTH_DATABASES(Suite) \
    INSTANTIATE_TEST_SUITE_P(Databases, Suite, testing::Values("Sqlite", "Postgres"), servertest::BackendName)
