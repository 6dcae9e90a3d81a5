// The services account beside the save: what it keeps, how a damaged file is set aside, and
// the best-of rule of the posts waiting for the server.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "platform/gameservices/ServicesAccount.h"
#include "platform/gameservices/ServicesApi.h"
#include "support/TempFolder.h"

using platform::AccountFile;
using platform::ServicesAccount;

namespace {

// Has one post waiting and one acknowledged, so a round trip through the file has to preserve both
// kinds of record as well as the identity fields.
ServicesAccount Sample() {
    ServicesAccount account;
    account.server = "http://127.0.0.1:8080";
    account.id = "4821";
    account.token = "4821.secret";
    account.name = "하늘 Runner";
    account.KeepPending("leaderboard_top_score", 3400);
    account.Acknowledge("leaderboard_top_stage", 12, 12);
    return account;
}

TEST(ServicesAccountTest, AStoredAccountReadsBackWholeAndOnlyItsOwnerCanReadIt) {
    testsupport::TempFolder folder;
    const auto path = folder.path() / "Account.json";
    AccountFile::Save(path, Sample());
    platform::AccountLoad loaded = AccountFile::Load(path);
    EXPECT_EQ(loaded.account, Sample());
    EXPECT_TRUE(loaded.writable);
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The mask drops the file type bits and leaves the permissions: read and write for the owner,
    // nothing for group or others. The file holds the account's token.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(ServicesAccountTest, ADamagedFileIsSetAsideAndANewAccountIsMade) {
    const std::vector<std::string> damaged = {
        "not json at all",
        R"({"version": 2, "server": "s", "id": "1", "token": "t", "name": "n"})",  // a later version
        R"({"version": 1, "server": "s", "id": 1, "token": "t", "name": "n"})",    // an id of the wrong kind
        R"({"version": 1, "server": "s", "id": "1", "token": "t", "name": "n", "pending": {"b": -5}})",
        R"({"version": 1, "server": "s", "id": "1", "name": "n"})",  // no token
    };
    // Each text gets a new folder, so a copy set aside for one case cannot be taken for the next
    // one's.
    for (const std::string& text : damaged) {
        testsupport::TempFolder folder;
        const auto path = folder.path() / "Account.json";
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before Load reads it.
        std::ofstream(path) << text;
        platform::AccountLoad loaded = AccountFile::Load(path);
        EXPECT_FALSE(loaded.account.signedUp()) << text;
        EXPECT_TRUE(loaded.writable) << text;
        std::ifstream kept(path.string() + AccountFile::kUnreadableSuffix);
        std::string copy((std::istreambuf_iterator<char>(kept)), {});
        EXPECT_EQ(copy, text) << "the damaged file is kept as it was";
    }
}

TEST(ServicesAccountTest, NoFileIsANewPlayerAndNothingIsSetAside) {
    testsupport::TempFolder folder;
    platform::AccountLoad loaded = AccountFile::Load(folder.path() / "Account.json");
    EXPECT_EQ(loaded.account, ServicesAccount{});
    // Loading alone must not create the account file either.
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST(ServicesAccountTest, WaitingPostsKeepTheBestAndAnAcknowledgementClearsOnlyWhatItCovers) {
    ServicesAccount account;
    account.KeepPending("score", 300);
    // The lower 200 arrives later but does not replace the waiting 300.
    account.KeepPending("score", 200);
    EXPECT_EQ(account.pending.at("score"), 300);
    // The second argument is the value that was posted, the third the best the server now holds. A
    // post of 250 does not cover the waiting 300; the one of 300 below does and clears it.
    account.Acknowledge("score", 250, 250);  // an older, lower post answered
    EXPECT_EQ(account.pending.at("score"), 300) << "the higher post still waits";
    account.Acknowledge("score", 300, 300);
    EXPECT_FALSE(account.pending.contains("score"));
    EXPECT_EQ(account.Known("score"), 300);
    // Known follows the server's best and not the value posted, so it stays at 300 after a post of
    // 100.
    account.Acknowledge("score", 100, 300);  // the server kept the higher best
    EXPECT_EQ(account.Known("score"), 300);
    // A board without an acknowledgement gives no value, which is distinct from a best of 0.
    EXPECT_EQ(account.Known("stage"), std::nullopt);
}

TEST(ServicesApiTest, AnswersAreReadStrictlyAndRowsKnowThePlayer) {
    namespace api = platform::services_api;
    // Characters with a meaning in a URL are escaped, so a board's name stays a single path
    // segment: "@" becomes %40 and "/" becomes %2F.
    EXPECT_EQ(api::PathSegment("leaderboard_top_score@2027-01-05"), "leaderboard_top_score%402027-01-05");
    EXPECT_EQ(api::PathSegment("a/b c"), "a%2Fb%20c");

    auto account = api::ReadSignUp(R"({"player_id": 4821, "token": "4821.abc", "name": "Brave Zubo 4821"})");
    ASSERT_TRUE(account);
    // The server sends the id as a number and the account keeps it as text. The same id sent as
    // text is refused below.
    EXPECT_EQ(account->id, "4821");
    EXPECT_FALSE(api::ReadSignUp(R"({"player_id": "4821", "token": "x", "name": "n"})")) << "an id as text";
    EXPECT_FALSE(api::ReadSignUp(R"({"player_id": 1, "token": "", "name": "n"})")) << "no token";

    // The last argument is the player's own id as text. It is matched against each row's numeric
    // player_id, so "7" marks the second row as own and leaves the row of player 9 unmarked.
    auto list = api::ReadBoardList(
        R"({"players": 3, "me": {"rank": 2, "player_id": 7, "name": "Me", "value": 50},
            "entries": [{"rank": 1, "player_id": 9, "name": "A", "value": 90},
                        {"rank": 2, "player_id": 7, "name": "Me", "value": 50}]})",
        "7");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->players, 3);
    ASSERT_EQ(list->entries.size(), 2u);
    EXPECT_FALSE(list->entries[0].own);
    EXPECT_TRUE(list->entries[1].own);
    ASSERT_TRUE(list->me);
    EXPECT_EQ(list->me->rank, 2);
    EXPECT_FALSE(api::ReadBoardList(R"({"players": 1, "entries": [{"rank": 1}]})", "7")) << "a row without its fields";
    // A null "me" is a valid answer for a player without a rank: the list is read and only its own
    // row is empty.
    EXPECT_FALSE(api::ReadBoardList(R"({"players": 0, "entries": [], "me": null})", "7")->me);

    EXPECT_EQ(api::ReadErrorCode(R"({"error": "name_invalid", "message": "…"})"), "name_invalid");
    // A body that is not JSON, such as an HTML error page, still yields a usable code.
    EXPECT_EQ(api::ReadErrorCode("<html>"), "internal");
}

}  // namespace
