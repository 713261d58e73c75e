#include "keyboard/hid/mutex.h"
#include "manual_lock_clock.h"
#include "peer/exchange_text.h"
#include "repository_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using korvane::KeyboardErrorType;
using korvane::Mutex;
using testlink::exchangeTexts;
using testlink::ManualLockClock;
using namespace std::chrono_literals;

// Empty when the exchanges are those of the run alone; else the first that differs.
std::string difference(const std::vector<std::string>& seen, const std::vector<std::string>& alone)
{
    const auto [s, a] = std::mismatch(seen.begin(), seen.end(), alone.begin(), alone.end());
    if (s == seen.end() && a == alone.end())
        return "";
    return "exchange " + std::to_string(s - seen.begin()) + " of " + std::to_string(seen.size()) + " (alone "
        + std::to_string(alone.size()) + "): " + (s == seen.end() ? "none" : *s) + " instead of "
        + (a == alone.end() ? "none" : *a);
}

// Another running copy of the program (tests/keyboard/peer), talked to through its stdin and stdout.
class Peer {
public:
    Peer()
    {
        int toPeer[2];
        int fromPeer[2];
        if (::pipe2(toPeer, O_CLOEXEC) != 0 || ::pipe2(fromPeer, O_CLOEXEC) != 0)
            throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, toPeer[0], 0);
        posix_spawn_file_actions_adddup2(&actions, fromPeer[1], 1);
        char program[] = KORVANE_LOCK_PEER;
        char* argv[] = {program, nullptr};
        const int spawned = posix_spawn(&pid_, program, &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(toPeer[0]);
        ::close(fromPeer[1]);
        in_ = ::fdopen(toPeer[1], "w");
        out_ = ::fdopen(fromPeer[0], "r");
        if (spawned != 0)
            throw std::runtime_error("the peer did not start");
    }
    ~Peer()
    {
        send("quit");
        std::fclose(in_);
        std::fclose(out_);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }

    void send(const std::string& line)
    {
        std::fputs((line + "\n").c_str(), in_);
        std::fflush(in_);
    }
    // Empty once the peer has ended.
    std::string line()
    {
        std::string text;
        for (int c = std::fgetc(out_); c != EOF && c != '\n'; c = std::fgetc(out_))
            text += static_cast<char>(c);
        return text;
    }
    // Its "ready" line, after what the HID service prints to the console at its creation.
    std::string ready()
    {
        auto l = line();
        while (!l.empty() && l.rfind("ready ", 0) != 0)
            l = line();
        return l;
    }
    // The upload's exchanges, up to its "done".
    std::vector<std::string> uploadExchanges()
    {
        std::vector<std::string> lines;
        for (auto l = line(); l != "done"; l = line()) {
            if (l.empty()) {
                ADD_FAILURE() << "the peer ended";
                break;
            }
            lines.push_back(l);
        }
        return lines;
    }

private:
    pid_t pid_ = 0;
    FILE* in_ = nullptr;
    FILE* out_ = nullptr;
};

// This process polls the keyboard, as the online status does every 10 s, while another running
// copy is in the middle of an Upload All. Each copy has a simulated keyboard of its own: what is
// under test is that they never hold the keyboard at the same time.
class TwoRunningCopies : public testlink::RepositoryTest {
protected:
    void TearDown() override
    {
        Mutex::process().setClock(korvane::LockClock::system());
        RepositoryTest::TearDown();
    }

    std::vector<std::string> pollAlone()
    {
        sim().reset({Model::us});
        repository.readOnlineInfo();
        return exchangeTexts(sim().exchanges());
    }
};

TEST_F(TwoRunningCopies, thePollOfOneWaitsOrFailsBusyWhileTheOtherUploads)
{
    Peer other;
    ASSERT_EQ(other.ready(), "ready " + Mutex::process().fileLockPath()) << "the copies share one lock file";
    other.send("upload 0");
    const auto uploadAlone = other.uploadExchanges();
    ASSERT_GT(uploadAlone.size(), 100u);
    const auto pollBaseline = pollAlone();
    ASSERT_FALSE(pollBaseline.empty());

    // The other copy stops in the middle of its upload, the keyboard held.
    other.send("upload 40");
    ASSERT_EQ(other.line(), "holding");
    ManualLockClock clock;
    Mutex::process().setClock(clock);
    Mutex::process().setTimeout(Mutex::defaultTimeout);

    // A poll that cannot have the keyboard within the limit fails busy and never touches it.
    sim().reset({Model::us});
    const auto busy = errorOf([&] { repository.readOnlineInfo(); });
    EXPECT_EQ(busy.type(), KeyboardErrorType::deviceBusy);
    EXPECT_EQ(clock.elapsed(), Mutex::defaultTimeout);
    EXPECT_TRUE(sim().exchanges().empty());
    EXPECT_TRUE(log->containsPrefix(Level::warning, "Can not acquire lock object"));

    // The next poll waits: the other copy goes on meanwhile, finishes and lets go, and then the
    // poll has the keyboard.
    std::vector<std::string> uploadBesidePolls;
    int talkedWhileWaiting = -1;
    clock.onPause = [&] {
        if (talkedWhileWaiting >= 0)
            return;
        talkedWhileWaiting = static_cast<int>(sim().exchanges().size());
        other.send("go");
        uploadBesidePolls = other.uploadExchanges();
    };
    sim().reset({Model::us});
    const auto pausesBefore = clock.pauses();
    repository.readOnlineInfo();
    EXPECT_GT(clock.pauses(), pausesBefore) << "the poll did not wait";
    EXPECT_EQ(talkedWhileWaiting, 0);
    EXPECT_EQ(difference(exchangeTexts(sim().exchanges()), pollBaseline), "");
    EXPECT_EQ(difference(uploadBesidePolls, uploadAlone), "");
}

} // namespace
