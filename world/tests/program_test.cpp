/*
 * Runs the built world program as a child process and checks it from outside: over HTTP, by its
 * first line of output and its exit code, and by opening its SQLite file. A helper forks the
 * program, waits for that first line and sends requests to the address in it. Programs started one
 * after another in a test can share the scratch folder, so a later one finds what an earlier one
 * stored. The longest test kills the program repeatedly under load from three threads, records
 * what was answered, and compares that record with the tables.
 */
#include "world/core/settings.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <sys/wait.h>

#include <fstream>
#include <random>
#include <set>
#include <thread>

namespace world {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

/// The real program, with its standard streams on one socket.
class Process {
public:
    // Returns once the program has printed its first line, or with an empty firstLine if it closed
    // its streams without a word.
    explicit Process(std::vector<const char*> arguments)
    {
        std::array<int, 2> ends{};
        // With SOCK_CLOEXEC both original ends close in the child at execv, while the dup2 copies
        // stay open because they don't inherit the flag. If the child kept the parent's end, it
        // would never see its input close.
        socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data());
        arguments.insert(arguments.begin(), WORLD_PROGRAM);
        arguments.push_back(nullptr);
        m_pid = fork();
        if (m_pid == 0) {
            for (const int stream : {0, 1, 2})
                dup2(ends[1], stream);
            // execv returns only on failure, with -1, which the parent sees as exit code 255.
            // _exit keeps the forked copy from running the test program's own exit handlers.
            _exit(execv(WORLD_PROGRAM, const_cast<char**>(arguments.data())));
        }
        // While the parent held this end too, readLine() would wait forever on a program that died
        // without printing a line.
        close(ends[1]);
        m_socket = ends[0];
        firstLine = readLine();
    }
    ~Process() { end(); }

    // Expects exactly one line in reply; a second one would be taken for the answer to the next
    // call.
    Text tell(const Text& line)
    {
        dprintf(m_socket, "%s\n", line.c_str());
        return readLine();
    }

    /// Closes its input and tells its exit code.
    int end()
    {
        // The exchanged -1 lets later calls, such as the destructor's, skip the wait and repeat
        // the stored code. The socket is closed before the wait because its closing is what tells
        // the program to stop.
        if (m_socket >= 0) {
            close(std::exchange(m_socket, -1));
            waitpid(m_pid, &m_status, 0);
        }
        // A program ended by a signal has no exit code and gives -1.
        return WIFEXITED(m_status) ? WEXITSTATUS(m_status) : -1;
    }

    /// Ends it at once, whatever it is doing.
    void kill()
    {
        ::kill(m_pid, SIGKILL);
        // Waits for the killed process, so its port and its hold on the data folder are free when
        // kill() returns.
        end();
    }

    // Takes everything from "http" to the end of the line, so the address must come last. Without
    // one, find() gives npos and substr() throws.
    Text origin() const { return firstLine.substr(firstLine.find("http")); }

    // Only for a program that is up, since value() needs a response to exist. Load::run() checks
    // for a lost answer itself.
    httplib::Response post(const char* path, const Text& form) const
    {
        httplib::Client client(origin());
        return client
            .Post(path, {{"token", Settings::fromFile(WORLD_SETTINGS).text("servers/SERVER_TOKEN")}}, form,
                  "application/x-www-form-urlencoded")
            .value();
    }

    Text firstLine;

private:
    // Reads byte by byte, without a buffer, so nothing that follows the line break is taken from
    // the socket and lost. End of stream ends the line as well.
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
    // Locals of a test body are destroyed before the fixture, so their programs have ended by the
    // time the folder goes.
    ~Program() override { std::filesystem::remove_all(folder); }

    // The process id separates test programs that run side by side. Tests within one process reuse
    // the name, so each has to leave it cleared.
    const Text folder = testing::TempDir() + "dunvarel-world-" + std::to_string(getpid());
};

TEST_F(Program, KeepsItsStateAndFollowsItsInput)
{
    Process first({"--data", folder.c_str(), "--watch-input"});
    ASSERT_THAT(first.firstLine, StartsWith("listening on http://127.0.0.1:"));
    // The device field makes the form longer than 30,000 characters, and registration must still
    // succeed.
    const Text longForm = "username=anna&password=secret&confirm_password=secret&device=" + Text(30000, 'x');
    EXPECT_THAT(first.post("/ro/auth/1.0/public/fastRegister", longForm).body, HasSubstr("\"success\""));
    EXPECT_EQ(first.post("/ro/auth/1.0/public/nothing", "").status, 404);
    EXPECT_EQ(first.end(), 0);

    // Anna's login works here only if the first run stored her account. The reported time must be
    // exactly the one set by the input line, so the manual clock may not advance by itself.
    Process second({"--data", folder.c_str(), "--manual-clock", "--time", "1700000000"});
    EXPECT_EQ(second.tell("time 1700000500"), "ok");
    EXPECT_THAT(second.post("/ro/speed/logistics/makeLogin2", "username=anna&password=secret").body,
                HasSubstr("\"time\":1700000500"));
}

// A file that is not a whole database is left as it is, whatever part of it is damaged.
TEST_F(Program, RefusesADamagedDatabaseAndKeepsIt)
{
    const Text garbage = folder + "/garbage";
    const Text truncated = folder + "/truncated";
    std::filesystem::create_directories(garbage);
    std::filesystem::create_directories(truncated);
    {
        // The temporary stream is flushed and closed at the end of this statement; the database
        // closes with the block, before its file is cut.
        std::ofstream(garbage + "/world.sqlite3") << Text(5000, 'x');
        SQLite::Database file(truncated + "/world.sqlite3", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        // Writes 300 rows of 1,000 characters, at least 300,000 bytes, so the cut to 100,000
        // leaves a valid beginning with most of its pages gone. The garbage file, in contrast, is
        // wrong from its first byte.
        file.exec("CREATE TABLE filler (text TEXT); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                  "WHERE i < 300) INSERT INTO filler SELECT printf('%.1000c', 'y') FROM n");
    }
    std::filesystem::resize_file(truncated + "/world.sqlite3", 100'000);
    const auto contents = [](const Text& path) {
        std::ifstream file(path, std::ios::binary);
        return Text(std::istreambuf_iterator<char>(file), {});
    };
    for (const Text& damaged : {garbage, truncated}) {
        const Text before = contents(damaged + "/world.sqlite3");
        Process refused({"--data", damaged.c_str(), "--watch-input"});
        EXPECT_THAT(refused.firstLine, HasSubstr(damaged + "/world.sqlite3 is damaged"));
        EXPECT_THAT(refused.firstLine, HasSubstr("move it away"));
        EXPECT_EQ(refused.end(), 1);
        // Compares the bytes, so even a repair or a rewritten header would fail the test.
        EXPECT_EQ(contents(damaged + "/world.sqlite3"), before) << damaged;
    }
}

TEST_F(Program, RefusesToStartWithOneLine)
{
    Process running({"--data", folder.c_str(), "--manual-clock"});
    const Text port = running.firstLine.substr(running.firstLine.rfind(':') + 1);
    // A folder of its own gets the second case past the folder check, so that the taken port is
    // what stops it.
    const Text other = folder + "/other";
    const std::pair<std::vector<const char*>, const char*> cases[]{
        {{"--data", folder.c_str()}, "another world is using"},
        {{"--data", other.c_str(), "--port", port.c_str()}, "cannot listen"},
        {{"--settings", "/nowhere.ini"}, "cannot read the settings"},
        {{"--time", "soon"}, "--time needs a number"},
    };
    // Copies each case because the argument list is extended. The pointers in it stay valid since
    // folder, other and port outlive the loop.
    for (auto [arguments, complaint] : cases) {
        arguments.push_back("--watch-input");
        Process refused(arguments);
        EXPECT_THAT(refused.firstLine, HasSubstr(complaint));
        EXPECT_EQ(refused.end(), 1);
    }
}

/// One account's share of the load, and what the world answered it.
struct Load {
    Text name;
    Text login;
    std::set<Int> trailers;     // bought, and not sold, as far as the answers tell
    std::set<Int> soldTrailers; // sold with an answer
    std::vector<Text> lines;    // chat lines that were answered
    int answered = 0;
    int refused = 0;
    int sent = 0;

    /// Runs operations until the world stops answering. Refusals are answers too, and must change nothing.
    void run(const Text& origin, const Text& token, std::mt19937& dice)
    {
        httplib::Client client(origin);
        client.set_read_timeout(5);
        const httplib::Headers headers{{"token", token}, {"login", login}};
        // Gives nothing when no answer arrived, which is how run() learns of the kill. A refusal
        // still has HTTP status 200 and is told apart by the status in its JSON.
        const auto post = [&](const char* operation, const Text& form) -> std::optional<Json> {
            const auto response = client.Post(Text("/eu/standard/logistics/") + operation, headers, form,
                                              "application/x-www-form-urlencoded");
            if (!response)
                return std::nullopt;
            EXPECT_EQ(response->status, 200) << operation << ": " << response->body;
            Json reply = Json::parse(response->body);
            ++(reply.at("status") == "success" ? answered : refused);
            return reply;
        };
        for (;;) {
            // Buys about one time in three and otherwise sells, so the stock stays small and both
            // operations keep occurring. Trailers kept from earlier rounds are sold too, which
            // fails if a restart lost them.
            if (dice() % 3 == 0 || trailers.empty()) {
                const auto reply = post("buyTrailer", "trailer_id=3");
                if (!reply)
                    return;
                if (reply->at("status") == "success")
                    trailers.insert(reply->at("data").at("id").get<Int>());
            } else {
                const Int id = *std::next(trailers.begin(), dice() % trailers.size());
                const auto reply = post("sellTrailer", "trailer_id=" + std::to_string(id));
                // Without an answer the sale may or may not have been committed, so the id goes
                // into neither set and is not checked later.
                trailers.erase(id); // sold or not, if the answer was lost
                if (!reply)
                    return;
                EXPECT_EQ(reply->at("status"), "success") << reply->dump();
                soldTrailers.insert(id);
            }
            // The number rises before sending and is kept across rounds, so a line whose answer
            // was lost is never sent again and each text can occur at most once.
            const Text line = name + "-" + std::to_string(++sent);
            const auto reply = post("sendChat", "channel=0&message=" + line);
            if (!reply)
                return;
            EXPECT_EQ(reply->at("status"), "success") << reply->dump();
            lines.push_back(line);
        }
    }
};

// Every answer is committed before it is sent, so a world that is killed at any moment and started again on the same
// folder still holds every change that it answered, and each change whole: money and its ledger agree, and the number
// of trailers matches what the ledger says was paid for them.
TEST_F(Program, LosesNothingThatItAnsweredWhenKilled)
{
    const Text token = Settings::fromFile(WORLD_SETTINGS).text("servers/SERVER_TOKEN");
    const unsigned seed = std::random_device()();
    // The seed repeats the dice but not the timing of threads and kills.
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 dice(seed);

    std::vector<Load> loads;
    {
        Process world({"--data", folder.c_str(), "--watch-input"});
        for (const char* name : {"anna", "ben", "carla"}) {
            const Text account = Text("username=") + name + "&password=secret&confirm_password=secret";
            ASSERT_THAT(world.post("/eu/auth/1.0/public/fastRegister", account).body, HasSubstr("success"));
            const Json entered =
                Json::parse(world.post("/eu/standard/logistics/makeLogin2", account + "&version=5").body);
            // The login token from this first run is used in all later rounds, so sessions must
            // survive restarts as well.
            Load& load = loads.emplace_back(Load{.name = name, .login = entered.at("data").at("token")});
            httplib::Client client(world.origin());
            const auto founded =
                client.Post("/eu/standard/logistics/setCompany", {{"token", token}, {"login", load.login}},
                            Text("city_id=17&company_name=") + name + "+Freight", "application/x-www-form-urlencoded");
            ASSERT_THAT(founded.value().body, HasSubstr("success"));
        }
        EXPECT_EQ(world.end(), 0);
    }
    SQLite::Database file(folder + "/world.sqlite3", SQLite::OPEN_READWRITE);
    // Enough money for the whole load, booked as the world would book it.
    file.exec("INSERT INTO ledger (company_id, before_transaction, money_transaction, after_transaction, category) "
              "SELECT id, money, 100000000, money + 100000000, 'other' FROM companies WHERE money > 0");
    file.exec("UPDATE companies SET money = money + 100000000 WHERE money > 0");

    constexpr int kills = 50;
    for (int round = 0; round < kills; ++round) {
        Process world({"--data", folder.c_str(), "--watch-input"});
        // Checked before any thread exists, because leaving the test with an unjoined thread would
        // terminate the test program.
        ASSERT_THAT(world.firstLine, StartsWith("listening on")) << "round " << round;
        std::vector<std::thread> players;
        // Each thread gets its own generator, seeded here on the main thread, since a shared one
        // would be a data race.
        for (Load& load : loads)
            players.emplace_back([&, own = std::mt19937(dice())]() mutable { load.run(world.origin(), token, own); });
        // Waits between 2 and just under 82 milliseconds, so kills fall at varied points of the
        // work.
        std::this_thread::sleep_for(std::chrono::microseconds(2'000 + dice() % 80'000));
        // Must come before the joins: run() has no other way out than a lost answer.
        world.kill();
        for (std::thread& player : players)
            player.join();
    }

    Process last({"--data", folder.c_str(), "--watch-input"});
    ASSERT_THAT(last.firstLine, StartsWith("listening on"));
    EXPECT_EQ(last.end(), 0);

    int answered = 0;
    for (const Load& load : loads) {
        answered += load.answered + load.refused;
        for (const Int id : load.trailers)
            EXPECT_EQ(file.execAndGet("SELECT COUNT(*) FROM trailers WHERE id = " + std::to_string(id)).getInt(), 1)
                << load.name << "'s bought trailer " << id;
        // Relies on ids not being given out again, or a sold trailer would seem to be back.
        for (const Int id : load.soldTrailers)
            EXPECT_EQ(file.execAndGet("SELECT COUNT(*) FROM trailers WHERE id = " + std::to_string(id)).getInt(), 0)
                << load.name << "'s sold trailer " << id;
        SQLite::Statement line(file, "SELECT COUNT(*) FROM chat_lines WHERE message = ?");
        for (const Text& text : load.lines) {
            line.bind(1, text);
            ASSERT_TRUE(line.executeStep());
            EXPECT_EQ(line.getColumn(0).getInt(), 1) << text;
            line.reset();
        }
    }
    // Asks for more than 100 answers over 50 rounds, so the test can't pass by killing worlds that
    // had done nothing.
    EXPECT_GT(answered, 2 * kills);

    // Each company's ledger is one unbroken chain that ends at its money.
    SQLite::Statement broken(file,
                             "SELECT COUNT(*) FROM ledger a JOIN ledger b ON b.company_id = a.company_id AND b.id = "
                             "(SELECT MIN(id) FROM ledger WHERE company_id = a.company_id AND id > a.id) "
                             "WHERE b.before_transaction != a.after_transaction "
                             "OR a.after_transaction != a.before_transaction + a.money_transaction");
    ASSERT_TRUE(broken.executeStep());
    EXPECT_EQ(broken.getColumn(0).getInt(), 0);
    // COALESCE matters for a company without ledger rows: a NULL sum would compare as unknown and
    // hide money that was never booked.
    SQLite::Statement balances(file,
                               "SELECT COUNT(*) FROM companies c WHERE money != "
                               "(SELECT COALESCE(SUM(money_transaction), 0) FROM ledger WHERE company_id = c.id)");
    ASSERT_TRUE(balances.executeStep());
    EXPECT_EQ(balances.getColumn(0).getInt(), 0);
    // The newcomers started without trailers, so each has as many as it paid for and was not paid for.
    SQLite::Statement trailers(file, "SELECT COUNT(*) FROM companies c WHERE company_name LIKE '% Freight' AND "
                                     "(SELECT COUNT(*) FROM trailers WHERE company_id = c.id) != (SELECT "
                                     "COALESCE(SUM(CASE WHEN money_transaction < 0 THEN 1 ELSE -1 END), 0) FROM ledger "
                                     "WHERE company_id = c.id AND category = 'trailer')");
    ASSERT_TRUE(trailers.executeStep());
    EXPECT_EQ(trailers.getColumn(0).getInt(), 0);
}

} // namespace
} // namespace world
