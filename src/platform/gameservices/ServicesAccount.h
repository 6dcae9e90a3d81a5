#pragma once
// The player's account on a game-services server, kept in "/Account.json" beside the save:
// which server it belongs to, the account's id, its secret token and its name, and the posts
// the server has not yet acknowledged (a best per board, sent again at the next sign-in).
// Written whole and atomically like the save and readable by its owner only; in the browser
// the data folder lives in IndexedDB, as the save does. A file that cannot be read is kept
// aside and a new account is made at the next sign-in.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct ServicesAccount {
    std::string server;  // the server's address: an account of another server is not used
    std::string id;
    std::string token;
    std::string name;
    std::map<std::string, int64_t, std::less<>> pending;  // board id → best not yet acknowledged
    std::map<std::string, int64_t, std::less<>> bests;    // board id → best the server acknowledged

    bool signedUp() const { return !id.empty() && !token.empty(); }
    // Keeps the higher of the value waiting for the board and this one.
    void KeepPending(std::string_view board, int64_t value);
    // The server acknowledged `value` on the board and holds `best` there: what waited is
    // done unless it was higher.
    void Acknowledge(std::string_view board, int64_t value, int64_t best);
    // The highest value of the board this device knows of, acknowledged or waiting.
    std::optional<int64_t> Known(std::string_view board) const;
    bool operator==(const ServicesAccount&) const = default;
};

struct AccountLoad {
    ServicesAccount account;
    // False when an unreadable file could not be kept aside: it is then never overwritten.
    bool writable = true;
};

class AccountFile {
public:
    static constexpr const char* kFileName = "/Account.json";
    static constexpr const char* kUnreadableSuffix = ".unreadable";
    static constexpr int kVersion = 1;
    // An account is a few hundred bytes; a larger file is not one and is refused unread.
    static constexpr std::size_t kMaxFileBytes = 16 * 1024;

    // The file in the data folder; an empty path when there is no usable data folder.
    static std::filesystem::path DefaultPath();

    // The stored account, or an empty one when there is none or it cannot be read (the file
    // is then copied aside, logged, and left to be replaced).
    static AccountLoad Load(const std::filesystem::path& path);
    // Writes the account as the save is written (off the frame while the program's background
    // writer runs); a failure is logged.
    static void Save(const std::filesystem::path& path, const ServicesAccount& account);

    static std::string Encode(const ServicesAccount& account);
    // False when the text is not an account file of this version (nothing is taken then).
    static bool Decode(std::string_view text, ServicesAccount& out);
};

}  // namespace platform
