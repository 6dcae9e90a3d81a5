/*
 * Gives each test a database of its own: a SQLite path in the test's temporary folder or a new
 * database on a PostgreSQL cluster shared by the whole run. The cluster is built by the first test
 * that asks for it, under a mutex, and torn down by a gtest environment after the last test. Its
 * programs run through RunToEnd, while databases are created and connections cut through libpq.
 * Setup failures are thrown as exceptions carrying the tool's or the server's own message where
 * there is one.
 */
#include "TestDatabases.h"

#include <libpq-fe.h>
#include <pwd.h>
#include <unistd.h>

#include <atomic>
#include <mutex>

#include "ChildProcess.h"

namespace servertest {
namespace fs = std::filesystem;
using namespace std::chrono_literals;

TempDir::TempDir() {
    std::string pattern = (fs::temp_directory_path() / "minigames-services-XXXXXX").string();
    // mkdtemp writes the final name over the X's, so it needs a writable buffer, and path_ is
    // taken from it only afterwards. The folder is open to its owner alone.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    // The error_code overload does not report failures by throwing, which a destructor must not
    // do; what cannot be removed is left behind.
    fs::remove_all(path_, ignored);
}

namespace {

// A folder named by the environment variable is used as it is. Otherwise the greatest path that
// holds an initdb wins, so 16 is taken over 15.
fs::path PostgresBin() {
    if (const char* dir = std::getenv("MINIGAMES_PG_BIN")) return dir;
    fs::path best;
    for (const auto& e : fs::directory_iterator("/usr/lib/postgresql"))
        if (fs::exists(e.path() / "bin/initdb") && e.path() > best) best = e.path();
    if (best.empty()) throw std::runtime_error("no PostgreSQL server under /usr/lib/postgresql");
    return best / "bin";
}

// PostgreSQL refuses to run as root; as root the cluster belongs to "nobody".
class PostgresCluster {
public:
    PostgresCluster() {
        const fs::path bin = PostgresBin();
        if (geteuid() == 0) {
            const passwd* nobody = getpwnam("nobody");
            if (!nobody) throw std::runtime_error("no user 'nobody' to run PostgreSQL as");
            // The folder was created for its owner only, so it has to change hands before initdb
            // runs as "nobody". asUser_ then goes in front of each command and stays empty when
            // the tests do not run as root.
            if (chown(dir_.Path().c_str(), nobody->pw_uid, nobody->pw_gid) != 0)
                throw std::runtime_error("cannot hand the cluster folder to 'nobody'");
            asUser_ = {"runuser", "-u", "nobody", "--"};
        }
        data_ = (dir_.Path() / "data").string();
        Run({(bin / "initdb").string(), "-D", data_, "-U", "minigames", "--auth=trust", "-E", "UTF8", "--no-sync",
             "--no-instructions"});
        // Only a unix socket in the folder: no port to clash with anyone. fsync is off because
        // the tests kill our server, never the database.
        const std::string options = "-k " + dir_.Path().string() + " -c listen_addresses='' -c fsync=off";
        // -w makes pg_ctl wait, for up to 60 seconds, until the server accepts connections, so
        // NewDatabase can connect as soon as the constructor is done.
        Run({(bin / "pg_ctl").string(), "-D", data_, "-l", (dir_.Path() / "log").string(), "-w", "-t", "60", "-o",
             options, "start"});
        pgCtl_ = (bin / "pg_ctl").string();
    }
    // The body runs before the members are destroyed, so the server is stopped while its folder
    // still exists, and dir_ removes the folder afterwards. Immediate mode skips the orderly
    // shutdown, which is no loss for data about to be deleted.
    ~PostgresCluster() {
        std::string ignored;
        std::vector<std::string> stop = asUser_;
        for (const std::string& a : {pgCtl_, std::string("-D"), data_, std::string("-m"), std::string("immediate"),
                                     std::string("-w"), std::string("stop")})
            stop.push_back(a);
        RunToEnd(stop, dir_.Path().string(), 60s, &ignored);
    }

    std::string Uri(const std::string& db) const {
        return "postgresql:///" + db + "?host=" + dir_.Path().string() + "&user=minigames";
    }

    std::string NewDatabase() {
        const std::string name = "t" + std::to_string(next_++);
        // CREATE DATABASE has to be sent from a connection to some existing database, and
        // "postgres" is there from initdb on.
        PGconn* c = PQconnectdb(Uri("postgres").c_str());
        PGresult* r = PQexec(c, ("CREATE DATABASE " + name).c_str());
        const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
        // The message belongs to the connection, so it is copied before PQfinish frees it.
        std::string why = PQerrorMessage(c);
        PQclear(r);
        PQfinish(c);
        if (!ok) throw std::runtime_error("CREATE DATABASE failed: " + why);
        return Uri(name);
    }

private:
    // Runs in the cluster's folder because that is a directory the chosen user can enter, whatever
    // the current one is.
    void Run(const std::vector<std::string>& command) {
        std::vector<std::string> argv = asUser_;
        argv.insert(argv.end(), command.begin(), command.end());
        std::string output;
        if (RunToEnd(argv, dir_.Path().string(), 120s, &output) != 0)
            throw std::runtime_error(command[0] + " failed: " + output);
    }

    TempDir dir_;
    std::vector<std::string> asUser_;
    std::string data_, pgCtl_;
    std::atomic<int> next_ = 0;
};

// Guards the creation, use and removal of the cluster. A run that never asks for PostgreSQL leaves
// the pointer empty and does not need it installed.
std::mutex clusterMutex;
std::unique_ptr<PostgresCluster> cluster;

// Stops the cluster when the suite ends, whatever the tests did.
class ClusterEnvironment : public testing::Environment {
public:
    void TearDown() override {
        std::lock_guard lock(clusterMutex);
        cluster.reset();
    }
};
// Registered during static initialisation, before the tests run; gtest takes ownership of the
// object, so nothing here deletes it.
[[maybe_unused]] testing::Environment* const kEnvironment = testing::AddGlobalTestEnvironment(new ClusterEnvironment);

}  // namespace

std::string FreshPostgresDatabase() {
    std::lock_guard lock(clusterMutex);
    if (!cluster) cluster = std::make_unique<PostgresCluster>();
    return cluster->NewDatabase();
}

void DropPostgresConnections(const std::string& uri) {
    PGconn* c = PQconnectdb(uri.c_str());
    // Only this database's sessions are ended, and the one running the query is left out, as it
    // would otherwise cut itself off before answering. count() folds the calls into a single row.
    PGresult* r = PQexec(c,
                         "SELECT count(pg_terminate_backend(pid)) FROM pg_stat_activity"
                         " WHERE datname = current_database() AND pid <> pg_backend_pid()");
    const bool ok = PQresultStatus(r) == PGRES_TUPLES_OK;
    std::string why = PQerrorMessage(c);
    PQclear(r);
    PQfinish(c);
    if (!ok) throw std::runtime_error("pg_terminate_backend failed: " + why);
}

void DatabaseTest::SetUp() {
    // The folder belongs to the test object, so each test gets its own SQLite path. Any parameter
    // other than "Sqlite" means PostgreSQL.
    url_ = GetParam() == "Sqlite" ? "sqlite:" + (folder_.Path() / "services.db").string() : FreshPostgresDatabase();
}

// The parameter becomes the end of the test's name, so it may hold only letters, digits and
// underscores.
std::string BackendName(const testing::TestParamInfo<std::string>& info) { return info.param; }

}  // namespace servertest
