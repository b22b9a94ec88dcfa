#include "world/core/settings.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <sys/wait.h>

namespace world {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

/// The real program, with its standard streams on one socket.
class Process {
public:
    explicit Process(std::vector<const char*> arguments)
    {
        std::array<int, 2> ends{};
        socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data());
        arguments.insert(arguments.begin(), WORLD_PROGRAM);
        arguments.push_back(nullptr);
        m_pid = fork();
        if (m_pid == 0) {
            for (const int stream : {0, 1, 2})
                dup2(ends[1], stream);
            _exit(execv(WORLD_PROGRAM, const_cast<char**>(arguments.data())));
        }
        close(ends[1]);
        m_socket = ends[0];
        firstLine = readLine();
    }
    ~Process() { end(); }

    Text tell(const Text& line)
    {
        dprintf(m_socket, "%s\n", line.c_str());
        return readLine();
    }

    /// Closes its input and tells its exit code.
    int end()
    {
        if (m_socket >= 0) {
            close(std::exchange(m_socket, -1));
            waitpid(m_pid, &m_status, 0);
        }
        return WIFEXITED(m_status) ? WEXITSTATUS(m_status) : -1;
    }

    httplib::Response post(const char* path, const Text& form) const
    {
        httplib::Client client(firstLine.substr(firstLine.find("http")));
        return client
            .Post(path, {{"token", Settings::fromFile(WORLD_SETTINGS).text("servers/SERVER_TOKEN")}}, form,
                  "application/x-www-form-urlencoded")
            .value();
    }

    Text firstLine;

private:
    Text readLine()
    {
        Text line;
        for (char next = 0; read(m_socket, &next, 1) == 1 && next != '\n';)
            line += next;
        return line;
    }

    pid_t m_pid = 0;
    int m_socket = -1;
    int m_status = 0;
};

class Program : public testing::Test {
protected:
    ~Program() override { std::filesystem::remove_all(folder); }

    const Text folder = testing::TempDir() + "dunvarel-world-" + std::to_string(getpid());
};

TEST_F(Program, KeepsItsStateAndFollowsItsInput)
{
    Process first({"--data", folder.c_str(), "--watch-input"});
    ASSERT_THAT(first.firstLine, StartsWith("listening on http://127.0.0.1:"));
    const Text longForm = "username=anna&password=secret&confirm_password=secret&device=" + Text(30000, 'x');
    EXPECT_THAT(first.post("/ro/auth/1.0/public/fastRegister", longForm).body, HasSubstr("\"success\""));
    EXPECT_EQ(first.post("/ro/auth/1.0/public/nothing", "").status, 404);
    EXPECT_EQ(first.end(), 0);

    Process second({"--data", folder.c_str(), "--manual-clock", "--time", "1700000000"});
    EXPECT_EQ(second.tell("time 1700000500"), "ok");
    EXPECT_THAT(second.post("/ro/speed/logistics/makeLogin2", "username=anna&password=secret").body,
                HasSubstr("\"time\":1700000500"));
}

TEST_F(Program, RefusesToStartWithOneLine)
{
    Process running({"--data", folder.c_str(), "--manual-clock"});
    const Text port = running.firstLine.substr(running.firstLine.rfind(':') + 1);
    const Text other = folder + "/other";
    const std::pair<std::vector<const char*>, const char*> cases[]{
        {{"--data", folder.c_str()}, "another world is using"},
        {{"--data", other.c_str(), "--port", port.c_str()}, "cannot listen"},
        {{"--settings", "/nowhere.ini"}, "cannot read the settings"},
        {{"--time", "soon"}, "--time needs a number"},
    };
    for (auto [arguments, complaint] : cases) {
        arguments.push_back("--watch-input");
        Process refused(arguments);
        EXPECT_THAT(refused.firstLine, HasSubstr(complaint));
        EXPECT_EQ(refused.end(), 1);
    }
}

} // namespace
} // namespace world
