// The remote game services when the server cannot serve: nobody listening on the port, or a
// server that takes the connection and never answers. Part of the game's rules hold as with
// the local stand-in: the start-up sign-in logs its failure, the game plays on, and a
// leaderboard tap only retries the sign-in, posting nothing and opening no screen.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "online/OnlineTest.h"
#include "online/RankedBoardScreen.h"
#include "platform/gameservices/ServicesAccount.h"

namespace {

// A loopback socket on a port of the system's choosing; listening or closed at once.
class LoopbackPort {
public:
    explicit LoopbackPort(bool listen) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            ADD_FAILURE() << "no loopback port";
        }
        port_ = ntohs(address.sin_port);
        if (listen) {
            ::listen(fd_, 8);  // connections complete in the backlog and are never answered
        } else {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~LoopbackPort() {
        if (fd_ >= 0) ::close(fd_);
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    int fd_ = -1;
    int port_ = 0;
};

class RemoteGameServicesTest : public onlinetest::OnlineTest {
protected:
    ~RemoteGameServicesTest() override { UseServicesServer({}); }
    void StartOn(const std::string& url) {
        UseServicesServer(url);
        Start();
    }
    // Frames until the log holds `count` lines of the text, with a deadline of wall-clock time
    // (the answers come from a socket, not from the game's clock); the frames it took.
    int FramesUntilLogged(const std::string& line, int count, std::chrono::seconds deadline) {
        const auto until = std::chrono::steady_clock::now() + deadline;
        int frames = 0;
        while (log().CountExact(line) < count && std::chrono::steady_clock::now() < until) {
            Frames(1);
            ++frames;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return frames;
    }
};

TEST_F(RemoteGameServicesTest, NobodyListeningTheSignInFailsAndATapPostsNothing) {
    LoopbackPort closed(false);
    StartOn(closed.url());
    FramesUntilLogged("실패", 1, std::chrono::seconds(10));
    ASSERT_EQ(log().CountExact("실패"), 1);
    EXPECT_FALSE(log().Contains("로그인됨"));
    ScenesMgr::Instance()->SceneChange("Main");
    Seconds(2);
    EXPECT_EQ(ActiveScene(), "Main") << "the game plays on";

    GameServiceMgr::Instance()->ReportScore(12, 3400);
    FramesUntilLogged("RemoteGameServices: sign-in failed", 2, std::chrono::seconds(10));
    EXPECT_EQ(log().CountExact("RemoteGameServices: sign-in failed"), 2) << "the tap retried the sign-in";
    Seconds(0.5f);
    EXPECT_FALSE(Shown(RankedBoardScreen::kScreenName));
    EXPECT_EQ(log().CountExact("실패"), 1) << "the retry fails silently";
    const platform::AccountLoad stored = platform::AccountFile::Load(dataFolder().path() / "Account.json");
    EXPECT_TRUE(stored.account.pending.empty()) << "nothing is posted without a sign-in";
}

TEST_F(RemoteGameServicesTest, AServerThatNeverAnswersIsGivenUpOnAndTheFramesNeverWait) {
    LoopbackPort silent(true);
    StartOn(silent.url());
    const int frames = FramesUntilLogged("실패", 1, std::chrono::seconds(15));
    ASSERT_EQ(log().CountExact("실패"), 1) << "the request timed out";
    // Frames of 2 ms and more went on through the whole timeout.
    EXPECT_GT(frames, 100);
}

}  // namespace
