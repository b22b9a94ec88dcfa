/*
 * Tests the parts that the game's operations share: messages, form parsing, record saving,
 * experience, modifiers, premium time, encoded claims and the embedded data. Most tests work on
 * the fixture's database, clock and language, act through a player's client and then read the
 * records again. The message and form tests need no world and run without the fixture. The last
 * test limits the database's size to see that a failed operation leaves no trace.
 */
#include "world/core/secrets.h"
#include "world/store/text.h"
#include "world/tests/world_test.h"

#include <algorithm>
#include <set>

namespace world {
namespace {

using Core = WorldTest;

// Collects the names between percent signs. "Level %level%." splits into "Level ", "level" and
// ".", and gives "level"; the first and last pieces are left out because no pair of signs encloses
// them. Pieces with spaces or digits are plain text, as in "5% or 10% off".
std::set<Text> placeholders(const Text& pattern)
{
    std::set<Text> names;
    const auto pieces = split(pattern, '%');
    for (size_t i = 1; i + 1 < pieces.size(); ++i)
        if (!pieces[i].empty() && pieces[i].find_first_not_of("abcdefghijklmnopqrstuvwxyz_") == Text::npos)
            names.insert(pieces[i]);
    return names;
}

TEST(Messages, EveryRowIsCompleteAndHasItsOwnKey)
{
    // The set outlives the loop over the files, so a key may not appear twice even in different
    // files.
    std::set<Text> keys;
    for (const auto& file : embeddedFiles()) {
        if (!file.first.starts_with("messages/"))
            continue;
        const auto rows = readCells(file.first);
        EXPECT_EQ(join(rows.front(), " "), "key en ro de es it pl") << file.first;
        for (size_t i = 1; i < rows.size(); ++i) {
            SCOPED_TRACE(rows[i].front());
            EXPECT_TRUE(keys.insert(rows[i].front()).second);
            // This has to stop the test, because the loop below reads seven cells.
            ASSERT_EQ(rows[i].size(), 7u);
            for (size_t column = 1; column < 7; ++column) {
                EXPECT_TRUE(!rows[i][column].empty() && isPlainLine(rows[i][column]));
                // Column 1 is English, and each translation must use the same set of placeholders,
                // in whatever order.
                EXPECT_EQ(placeholders(rows[i][column]), placeholders(rows[i][1]));
            }
            // Romanian is written without diacritics, as the game's own Romanian texts are.
            EXPECT_TRUE(std::ranges::all_of(rows[i][2], [](unsigned char c) { return c < 0x80; })) << rows[i][2];
        }
    }
    // This also fails if no message file was found, in which case the loop would have checked
    // nothing.
    EXPECT_TRUE(keys.contains("done"));
}

TEST_F(Core, MessagesFollowTheLanguageOfTheRequest)
{
    // The level's value looks like a placeholder itself. It must come out unchanged, which shows
    // that inserted values are not searched for placeholders again. The building's name is
    // translated along with the message.
    const Text stored = Message("building_needed", {{"building", buildingName(6)}, {"level", "%building%"}}).stored();
    EXPECT_EQ(Message::translate(stored, "de"), "Du brauchst zuerst: Tankstelle, Stufe %building%.");
    lang = "ro";
    const Client player = demo();
    EXPECT_EQ(player.post("resetAccount", {{"reset_pass", "x"}}).message, "Parola gresita.");
    EXPECT_EQ(player.text("done"), "Gata!");
    // Without a language the reply is in English.
    lang = "";
    EXPECT_EQ(player.post("resetAccount", {{"reset_pass", "x"}}).message, "Wrong password.");
}

TEST(Forms, TakeTheFirstOfARepeatedNameAndRefuseBadValues)
{
    // The first value holds a plus for a space, an encoded plus and a lone percent sign, which
    // stays as it is. The number 1e3 is no integer, and a list may not repeat an id.
    const Form form("username=a+b%2B%&n=1e3&ids=4,5&twice=4,4&username=other");
    EXPECT_EQ(form.text("username"), "a b+%");
    EXPECT_EQ(form.ids("ids"), (std::vector<Int>{4, 5}));
    EXPECT_THROW(form.integer("n"), Refusal);
    EXPECT_THROW(form.ids("twice"), Refusal);
    EXPECT_THROW(form.text("absent"), Refusal);
}

TEST_F(Core, SavingAStaleRecordKeepsOtherChanges)
{
    Client anna = newcomer("anna");
    // This copy is taken before the spending and still holds the old money. Saving it must write
    // the tickets alone, or the 500 would come back.
    Company stale = anna.company();
    anna.spend(500, Category::Wages, "done");
    stale.tickets = 1;
    db.save(stale);

    EXPECT_EQ(anna.company().money, 79500);
    EXPECT_EQ(anna.company().tickets, 1);
    // The ledger adds up to the same 79500 as the company's money, so the starting sum is booked
    // there as well.
    EXPECT_EQ(db.integer("SELECT SUM(money_transaction) FROM ledger WHERE company_id = ?", anna.id), 79500);
    EXPECT_EQ(anna.counter("total_wages"), 500);
}

TEST_F(Core, OlderTablesGainNewFields)
{
    // Dropping the column imitates a table made before the field existed.
    db.run("ALTER TABLE mechanics DROP COLUMN clocks");
    db.createTable<Mechanic>();
    EXPECT_EQ(db.get<Mechanic>(db.insert(Mechanic{.clocks = 3}).id).clocks, 3);
}

TEST_F(Core, ExperienceCarriesOverLevelsAndRestsDrivers)
{
    Client anna = newcomer("anna");
    const Int driver = anna.add(Driver{.energy_left = 20}).id;
    anna.addExperience(99);
    EXPECT_EQ(db.get<Driver>(driver).energy_left, 20);
    // Together 99 + 306 = 405 points are added; 400 are used up by the levels and 5 remain. The
    // driver's energy stays at 20 until a level is gained.
    anna.addExperience(306);
    EXPECT_EQ(anna.user().level, 3);
    EXPECT_EQ(anna.user().current_score, 5);
    EXPECT_EQ(db.get<Driver>(driver).energy_left, 100);
}

TEST_F(Core, ModifiersMultiplyWhileTheyLast)
{
    Client anna = newcomer("anna");
    anna.setModifier(Effect::Speed, "coffee", 6, now + 100);
    // The second coffee replaces the first, while the wildcard multiplies: 3 * 2 = 6, where
    // keeping both coffees would give 36.
    anna.setModifier(Effect::Speed, "coffee", 3, now + 100);
    anna.setModifier(Effect::Speed, "wildcard", 2, now + 50);
    EXPECT_EQ(anna.factor(Effect::Speed, now - 1), 1);
    EXPECT_EQ(anna.factor(Effect::Speed), 6);
    // A modifier no longer counts at its very end, so the wildcard drops out and 3 remains.
    EXPECT_EQ(anna.factor(Effect::Speed, now + 50), 3);
    EXPECT_EQ(anna.factor(Effect::Fatigue), 1);
}

TEST_F(Core, SkippingARepairFreesTheTruckAndItsMechanics)
{
    Client anna = newcomer("anna");
    anna.earnKrz(100);
    // The same repair is skipped once through its truck and once through one of its mechanics.
    for (const bool byTruck : {true, false}) {
        Truck truck = makeTruck(anna, 1);
        makeBusy(anna, truck, hour + 1, "done", 2);
        // The truck must be stored first, since the mechanics refer to it by the id it gets here.
        truck = anna.add(truck);
        const Mechanic atWork{.truck = truck.id, .blocked_finish = truck.blocked_finish, .other_mechanics_blocked = 2};
        const Int first = anna.add(atWork).id;
        const Int second = anna.add(atWork).id;
        const Posted ids{{"truck_id", truck.id}, {"mechanic_id", first}};

        EXPECT_TRUE(demo().post("skipTruckTime", ids).refused("not_yours"));
        const Json data = anna.ask(byTruck ? "skipTruckTime" : "skipMechanicTime", ids);
        EXPECT_EQ(data["diamonds_used"], 40);
        // The reply for a truck lists both mechanics, separated by "|"; the reply for a mechanic
        // has no such member, and value() gives the empty default.
        EXPECT_EQ(data.value("other_mechanics", ""),
                  byTruck ? std::to_string(first) + '|' + std::to_string(second) : "");
        // The second mechanic is freed too, though the request names the first.
        EXPECT_EQ(db.get<Mechanic>(second).truck, 0);
        EXPECT_TRUE(anna.post("skipTruckTime", ids).refused("nothing_to_skip"));
    }
    // Two skips at 40 take 80, and the refused requests take nothing.
    EXPECT_EQ(anna.account().diamonds, 70);
}

TEST_F(Core, PremiumFeaturesAddToWhatIsLeft)
{
    const Client player = demo();
    db.run("UPDATE players SET premium_speed = 0");
    EXPECT_EQ(player.ask("extendPremium", {{"feature", "speed"}})["time"], now + 30 * day);
    // The second purchase counts from the end of the first, not from now, and so reaches 60 days.
    // The two cost 160 together, and the refused feature adds nothing.
    EXPECT_EQ(player.ask("extendPremium", {{"feature", "speed"}})["time"], now + 60 * day);
    EXPECT_TRUE(player.post("extendPremium", {{"feature", "wings"}}).refused("bad_field"));
    EXPECT_EQ(player.account().diamonds, 2000 - 160);
}

TEST_F(Core, VideoProofsMustMatchTheSettings)
{
    const auto claims = [&](const Text& check, const char* place) {
        // All three fields travel in Base64 and are then URL-encoded, since Base64 can contain "+"
        // and "=".
        const Form form(urlEncoded({{"trucksCheck", toBase64(check)},
                                    {"product", toBase64(place)},
                                    {"provider", toBase64(service.settings().text("ads/provider"))}}));
        return claimsVideo(service.settings(), form, "unloadBonus", "trucksCheck", "proofs/unload_check");
    };
    const Text right = service.settings().text("proofs/unload_check");
    EXPECT_TRUE(claims(right, "unloadBonus"));
    EXPECT_THROW(claims("1", "unloadBonus"), Refusal);
    // A correct proof is still refused when it names another place than the one expected.
    EXPECT_THROW(claims(right, "coffeeBonus"), Refusal);
    EXPECT_EQ(toBase64("ab"), "YWI=");
    EXPECT_EQ(fromBase64("YWI="), "ab");
}

TEST_F(Core, DistancesFollowFromCoordinates)
{
    const Client player = demo();
    ASSERT_EQ(player.world.city(berlin).name, "Berlin");
    EXPECT_NEAR(player.world.distance(1, berlin), 1295 * 1.2, 10); // from Bucharest
    // The city itself is not among its neighbours, or Berlin would come first at distance 0.
    EXPECT_EQ(player.world.citiesNear(berlin, 3).front().name, "Szczecin");
    EXPECT_EQ(catalogue<Cargo>().size(), 117u);
}

// A disk that fills up in the middle of an operation keeps none of it, and the player is told why.
TEST_F(Core, AFullDiskRefusesTheOperationWhole)
{
    const Client anna = newcomer("anna");
    const Int money = anna.company().money;
    const Int booked = db.integer("SELECT COUNT(*) FROM ledger");
    db.run("PRAGMA max_page_count = 1"); // no smaller than it is: not one more page
    Int bought = 0;
    Answer answer;
    // Purchases go through while the existing pages have room. The bound of 500 ends the loop if
    // no refusal comes, and the check for disk_full then fails.
    while (bought < 500 && (answer = anna.post("buyTrailer", {{"trailer_id", 3}})).ok())
        ++bought;
    EXPECT_EQ(answer.httpStatus, 200);
    EXPECT_TRUE(answer.refused("disk_full")) << answer.body;
    // Money, ledger and trailers must all agree with the number of successful purchases, so a part
    // of the failed one left in any of them would show.
    EXPECT_EQ(anna.company().money, money - 8000 * bought);
    EXPECT_EQ(db.integer("SELECT COUNT(*) FROM ledger"), booked + bought);
    EXPECT_EQ(db.integer("SELECT COUNT(*) FROM trailers WHERE company_id = ?", anna.id), bought);
}

} // namespace
} // namespace world
