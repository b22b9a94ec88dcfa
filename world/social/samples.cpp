/*
 * Gives a new world its chat lines, a newly founded company its first friends and greeting, and
 * the demo player a social past. Sample players are picked by their place in the world's list, so
 * that list must hold at least 30 and keep its order. The demo gets the same welcome as a founded
 * company, along with older messages, friendships it asked for itself and notifications that match
 * them.
 */
#include "world/social/people.h"
#include "world/store/embedded.h"

// The sample players see to it that nobody arrives in an empty world.

namespace world {
namespace {

struct SampleLine {
    RECORD("sample_chat")
    FIELD(Int, channel)
    /// A place among the samples, from 0.
    FIELD(Int, writer)
    FIELD(Int, minutes_ago)
    FIELD(Text, message)
};

void seedChat(World& world)
{
    const auto samples = world.samples();
    for (const SampleLine& line : catalogue<SampleLine>()) {
        const Player& writer = samples.at(static_cast<size_t>(line.writer));
        const Int date = world.now - line.minutes_ago * minute;
        world.db.insert(ChatLine{.world_id = world.id,
                                 .channel = line.channel,
                                 .user_id = writer.userId,
                                 .message = line.message,
                                 .date = date});
        // Each line overwrites `seen_at`, so a writer with several lines keeps the date of the one
        // that comes last in the catalogue.
        world.db.run("UPDATE players SET seen_at = ? WHERE id = ?", date, writer.id);
    }
}

// The order of the players matters: `sender` is stored as the one who asked. With `accepted`
// false, the row is a request still open for `asked`.
void befriend(const Player& sender, const Player& asked, bool accepted)
{
    sender.db.insert(Friendship{.world_id = sender.world.id,
                                .friend1 = sender.userId,
                                .friend2 = asked.userId,
                                .accepted = accepted,
                                .asked_at = sender.now});
}

/// Two friends, who visit as soon as there is a coffee house, a request and a message.
void welcome(Player& player)
{
    const auto samples = player.world.samples();
    befriend(samples.at(2), player, true);
    befriend(samples.at(29), player, true);
    befriend(samples.at(4), player, false);

    PrivateMessage greeting = letter(samples.at(2), player, Message("sample_welcome").stored());
    // The text is a stored Message and not typed words, so it has to be marked as one to be read
    // that way.
    greeting.translated = 1;
    player.db.insert(greeting);
}

void seedDemo(Player& demo)
{
    const auto samples = demo.world.samples();
    const auto wrote = [&](const Player& sender, const Player& receiver, Int minutesAgo, const char* text) {
        PrivateMessage message = letter(sender, receiver, text);
        // `letter` stamps the present, so the age is taken off afterwards.
        message.time -= minutesAgo * minute;
        message.readed = 1;
        demo.db.insert(message);
    };
    wrote(samples.at(5), demo, 3100, "Thanks for the tip about the tank trailers.");
    // The ages must fall from line to line for the talk to read in order: 420, 400, 380, then 375
    // minutes ago.
    wrote(samples.at(0), demo, 420, "I saw your trucks on the motorway. A fine fleet for a young company!");
    wrote(demo, samples.at(0), 400, "Thank you! What should I build next?");
    wrote(samples.at(0), demo, 380, "The warehouse. City deliveries keep the small trucks busy all day.");
    wrote(demo, samples.at(0), 375, "I will start on it today.");
    welcome(demo);

    // Here the demo is the one who asked, which fits the "friend_accepted" notifications from
    // samples 5 and 0 below.
    befriend(demo, samples.at(0), true);
    befriend(demo, samples.at(5), true);

    const auto heard = [&](const char* key, size_t sample, Int hoursAgo) {
        demo.add(Notification{.notification = Message(key, {{"name", samples.at(sample).account().username}}).stored(),
                              .last_update = demo.now - hoursAgo * hour,
                              .read = 1});
    };
    heard("friend_accepted", 5, 60);
    heard("friend_accepted", 0, 52);
    heard("visit_received", 5, 31);
    // Visitors should be accepted friends: samples 2 and 29 are befriended in `welcome`, whereas
    // sample 4 has only asked.
    heard("visit_received", 2, 29);
    heard("visit_received", 29, 26);
    heard("friend_asked", 4, 3);
    // A total of 212 routes stands at level 5 of its achievement, whose goals run 5, 15, 45, 135,
    // 405.
    demo.count("total_routes", 212);
    demo.count("coffees", 145);
}

const Feature feature("social/samples", [](Module& module) {
    module.seedWorld(seedChat);
    module.seedDemo(seedDemo);
    module.on<CompanyFounded>([](Player& player, CompanyFounded&) { welcome(player); });
});

} // namespace
} // namespace world
