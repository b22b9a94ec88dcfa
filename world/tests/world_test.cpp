/*
 * Plays the game's side of a conversation without a network: fields become a form body, the
 * service handles the request in-process, and the reply is unpacked into an Answer. logIn turns
 * such a reply into a Client, which carries its token through further calls and also reaches the
 * same database directly. newcomer registers an account first and founds a company before handing
 * the client out.
 */
#include "world/tests/world_test.h"

#include "world/store/text.h"

namespace world {
namespace {

Settings testSettings()
{
    Settings settings = Settings::fromFile(WORLD_SETTINGS);
    settings.forTests = true;
    return settings;
}

Text written(const Value& value)
{
    const Json json = std::visit([](const auto& held) { return Json(held); }, value.held);
    return json.is_string() ? json.get<Text>() : json.dump();
}

} // namespace

// Values are escaped byte by byte, letters and digits included, but names go out as they are. A
// field clocks of 1 gives clocks=%31&version=5, and no fields at all leave version=5.
Text urlEncoded(const Posted& fields)
{
    constexpr std::string_view digits = "0123456789ABCDEF";
    Text body;
    for (const auto& [name, value] : fields) {
        body += name + '=';
        for (const unsigned char byte : written(value))
            body += {'%', digits[byte >> 4], digits[byte & 15]};
        body += '&';
    }
    return body + "version=5";
}

// The service asks the lambda for the time, so a test moves its clock by changing `now`. `db`
// refers to the service's own database and therefore has to be declared after it.
WorldTest::WorldTest() : service(":memory:", testSettings(), [this] { return now; }), db(service.database()) {}

WorldTest::Answer WorldTest::post(const Text& path, const Posted& fields, const Text& login)
{
    const Response response = service.handle(
        {path, urlEncoded(fields), service.settings().text("servers/SERVER_TOKEN"), lang, login, "http://127.0.0.1:1"});
    EXPECT_NE(response.status, 500) << path;
    // Does not throw on a body that is not JSON; such a body, like a bare 0, comes back with the
    // HTTP status alone. In an object `code` may be missing, but the other three fields may not.
    const Json json = Json::parse(response.body, nullptr, false);
    if (!json.is_object())
        return {response.status, response.body};
    return {response.status,    response.body,          json.at("status"),
            json.at("message"), json.value("code", ""), json.at("data")};
}

WorldTest::Answer WorldTest::postAuth(const Text& operation, const Posted& fields, const Text& login)
{
    return post('/' + regionName + "/auth/1.0/public/" + operation, fields, login);
}

WorldTest::Client WorldTest::logIn(const Text& username, const Text& password, World::Number number)
{
    const Answer answer = post(join({"", regionName, Text(World::path(number)), "logistics/makeLogin2"}, "/"),
                               {{"username", username}, {"password", password}});
    if (!answer.ok())
        throw std::runtime_error("cannot log in: " + answer.message);
    // The client refers to these objects, so the test owns them until it ends. Held by pointer,
    // they keep their addresses when the vectors grow.
    Region& region = *m_regions.emplace_back(new Region{db, service.settings(), m_request, now, regionName});
    World& world = *m_worlds.emplace_back(new World(region, number));
    return {world.enter(region.findAccount(username).value()), *this, answer.data.at("token"), answer.data.at("xml")};
}

WorldTest::Client WorldTest::newcomer(const Text& username, World::Number number)
{
    postAuth("fastRegister", {{"username", username}, {"password", "secret"}, {"confirm_password", "secret"}});
    Client client = logIn(username, "secret", number);
    client.ask("setCompany", {{"company_name", username + " Freight"}, {"city_id", berlin}});
    return client;
}

WorldTest::Answer WorldTest::Client::post(const Text& operation, const Posted& fields, const Text& server) const
{
    return test.post(join({"", world.region.name, Text(World::path(world.number)), server, operation}, "/"), fields,
                     token);
}

WorldTest::Answer WorldTest::Client::postAuth(const Text& operation, const Posted& fields) const
{
    return test.postAuth(operation, fields, token);
}

Json WorldTest::Client::ask(const Text& operation, const Posted& fields, const Text& server) const
{
    const Answer answer = post(operation, fields, server);
    EXPECT_TRUE(answer.ok()) << operation << ": " << answer.httpStatus << ' ' << answer.message;
    return answer.data;
}

testing::AssertionResult WorldTest::Answer::refused(const char* key) const
{
    // Splitting at the percent signs puts fixed text at even places and placeholder names at odd
    // ones: "Pay %sum% now" gives "Pay ", "sum" and " now". The even pieces have to occur in the
    // reply, in whatever order.
    const auto pieces = split(Message(key).in("en"), '%');
    bool matches = status == "error";
    for (size_t i = 0; i < pieces.size(); i += 2)
        matches = matches && message.find(pieces[i]) != Text::npos;
    return matches ? testing::AssertionSuccess()
                   : testing::AssertionFailure() << "the reply is " << body.substr(0, 300);
}

} // namespace world
