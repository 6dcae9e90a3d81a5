// Sign-in, who-am-I and renaming, against both databases.
#include <regex>

#include "ApiHarness.h"

namespace servertest {
namespace {

using AccountsTest = ApiTest;

TEST_P(AccountsTest, FirstSignInCreatesAnAccountWithATokenAndAGeneratedName) {
    Answer a = Call("POST", "/v1/players");
    ASSERT_EQ(a.status, 201);
    const int64_t id = a.body.at("player_id");
    const std::string token = a.body.at("token");
    // regex_match has to cover the whole text, so extra characters before the id or after the
    // secret would fail.
    EXPECT_TRUE(std::regex_match(token, std::regex(std::to_string(id) + "\\.[A-Za-z0-9_-]{43}"))) << token;
    EXPECT_TRUE(std::regex_match(a.body.at("name").get<std::string>(), std::regex("[A-Z][a-z]+ [A-Z][a-z]+ [0-9]{4}")));

    // The request carries no id; the account is found from the token alone.
    Answer me = Call("GET", "/v1/players/me", "", token);
    ASSERT_EQ(me.status, 200);
    EXPECT_EQ(me.body.at("player_id"), id);
    EXPECT_EQ(me.body.at("name"), a.body.at("name"));

    // The database keeps a hash, never the token or its secret.
    std::optional<srv::PlayerRecord> stored = store_->FindPlayer(id);
    ASSERT_TRUE(stored);
    // The secret is part of the token, so if it were stored as it is, this search would find it.
    EXPECT_EQ(token.find(stored->tokenHash), std::string::npos);
    EXPECT_EQ(stored->tokenHash.size(), 64u);

    EXPECT_NE(SignUp().token, token);
}

TEST_P(AccountsTest, EveryCallButSignInNeedsTheAccountsOwnToken) {
    const Account a = SignUp();
    const Account b = SignUp();
    // Everything after the first dot is the secret; the part before it is the account id.
    const std::string secretOfB = b.token.substr(b.token.find('.') + 1);
    // Swaps the last character for a different one, so length and alphabet stay valid and only the
    // comparison of the secret can refuse it.
    const std::string flipped = a.token.substr(0, a.token.size() - 1) + (a.token.back() == 'A' ? 'B' : 'A');
    // In order: no token at all, a's id with b's secret, the altered secret, another id with b's
    // secret, a malformed token, and a good token with one character too many.
    for (const std::string& bad : {std::string(), std::to_string(a.id) + "." + secretOfB, flipped,
                                   std::string("999999.") + secretOfB, std::string("x.y"), a.token + "x"}) {
        for (const char* path : {"/v1/players/me", "/v1/boards/leaderboard_top_score/me"}) {
            Answer r = Call("GET", path, "", bad);
            EXPECT_EQ(r.status, 401) << bad << " " << path;
            EXPECT_EQ(r.body.at("error"), "unauthorized");
            // The index operator gives an empty text for an absent header, so a missing one fails
            // the check instead of throwing.
            EXPECT_EQ(r.headers["WWW-Authenticate"], "Bearer");
        }
    }
    // The token argument stays empty because Call would otherwise replace this header with a
    // Bearer one.
    Answer basic = Call("GET", "/v1/players/me", "", "", {{"authorization", "Basic " + a.token}});
    EXPECT_EQ(basic.status, 401);
}

TEST_P(AccountsTest, RenameKeepsAGoodNameAndRefusesABadOneWithItsReason) {
    const Account a = SignUp();
    struct Case {
        std::string name, stored;
    };
    // Only the second row is stored differently from what was sent: the outer spaces go and the
    // "!" stays. The last row has 16 letters, the longest name tried that is accepted.
    for (const Case& c : std::vector<Case>{{"하늘 Runner", "하늘 Runner"},
                                           {"  Zoë_99!  ", "Zoë_99!"},
                                           {"שמש", "שמש"},
                                           {"Пётр-1", "Пётр-1"},
                                           {"ゆうき.", "ゆうき."},
                                           {"देव शर्मा", "देव शर्मा"},
                                           {"สมชาย", "สมชาย"},
                                           {"Nguyễn Văn", "Nguyễn Văn"},
                                           {"Abcdefghijklmnop", "Abcdefghijklmnop"}}) {
        Answer r = Call("PATCH", "/v1/players/me", nlohmann::json{{"name", c.name}}.dump(), a.token);
        ASSERT_EQ(r.status, 200) << c.name << r.body.dump();
        EXPECT_EQ(r.body.at("name"), c.stored);
        EXPECT_EQ(Call("GET", "/v1/players/me", "", a.token).body.at("name"), c.stored);
    }
    // Must equal the last row above, since that is the name the account holds while the bad ones
    // are tried.
    const std::string kept = "Abcdefghijklmnop";
    // Covers blank names, 17 letters, control and invisible characters, a double space, refused
    // punctuation, and combining marks with no fitting letter before them. Latin with Hebrew is
    // refused, although Latin with Hangul passed above.
    for (std::string bad :
         {"", "   ", "Abcdefghijklmnopq", "a\tb", "a\nb", "zero\u200bwidth", "rlo\u202eevil", "bom\ufeff",
          "two  spaces", "abc \u05e9\u05de\u05e9", "semi;colon", "<b>", "\u0301accent first", "a \u093e"}) {
        Answer r = Call("PATCH", "/v1/players/me", nlohmann::json{{"name", bad}}.dump(), a.token);
        EXPECT_EQ(r.status, 422) << bad;
        EXPECT_EQ(r.body.at("error"), "name_invalid");
        EXPECT_EQ(r.body.at("message").get<std::string>().find('\n'), std::string::npos);
        // A refusal must leave the stored name untouched.
        EXPECT_EQ(Call("GET", "/v1/players/me", "", a.token).body.at("name"), kept);
    }
    // Bytes that are not UTF-8 are not JSON either.
    EXPECT_EQ(Call("PATCH", "/v1/players/me", "{\"name\":\"\xc0\xaf\"}", a.token).status, 400);
    // A wrong type or a missing field is a malformed request, 400; a text that breaks the naming
    // rules gets 422.
    EXPECT_EQ(Call("PATCH", "/v1/players/me", R"({"name": 7})", a.token).status, 400);
    EXPECT_EQ(Call("PATCH", "/v1/players/me", R"({})", a.token).status, 400);
}

SERVER_TEST_ON_BOTH_DATABASES(AccountsTest);

}  // namespace
}  // namespace servertest
