#pragma once

#include "world/core/assets.h"
#include "world/core/service.h"

#include <gmock/gmock.h>

namespace world {

using Posted = std::vector<std::pair<Text, Value>>;

Text urlEncoded(const Posted& fields);

/// A world in memory whose clock stands still, asked in-process the way the game would ask over HTTP.
class WorldTest : public testing::Test {
protected:
    /// A reply. `body` is all that a reply without an envelope has.
    struct Answer {
        int httpStatus;
        Text body;
        Text status;
        Text message;
        Text code;
        Json data;

        bool ok() const { return status == "success"; }
        /// Whether it is an error with the English message of that key, whatever fills its placeholders.
        testing::AssertionResult refused(const char* key) const;
    };

    /// One logged-in player. The Player half arranges and inspects state without going through an operation.
    struct Client : Player {
        /// `server` is "logistics", "assets", "map" or "messages".
        Answer post(const Text& operation, const Posted& fields = {}, const Text& server = "logistics") const;
        Answer postAuth(const Text& operation, const Posted& fields = {}) const;
        /// The data of a reply that has to be a success.
        Json ask(const Text& operation, const Posted& fields = {}, const Text& server = "logistics") const;

        WorldTest& test;
        Text token;
        Text xml;
    };

    WorldTest();

    Client logIn(const Text& username, const Text& password, World::Number number = World::Ordinary);
    Client demo(World::Number number = World::Ordinary) { return logIn("demo", "demo", number); }
    /// Registers an account with the password "secret" and founds its company in Berlin.
    Client newcomer(const Text& username, World::Number number = World::Ordinary);

    /// To any path, with the application token.
    Answer post(const Text& path, const Posted& fields = {}, const Text& login = {});
    Answer postAuth(const Text& operation, const Posted& fields = {}, const Text& login = {});

    static constexpr Int berlin = 17;
    /// 2024-03-04 10:20:00 UTC, a Monday.
    static constexpr Int start = 1'709'547'600;

    /// Move it to let time pass. The `now` of a Client stays at the time of its login.
    Int now = start;
    Text regionName = "eu";
    Text lang = "en";
    Service service;
    Database& db;

private:
    Request m_request;
    std::vector<std::unique_ptr<Region>> m_regions;
    std::vector<std::unique_ptr<World>> m_worlds;
};

} // namespace world
