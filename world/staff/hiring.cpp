// The job market, direct hires, dismissals and wages.

#include "world/staff/professions.h"
#include "world/store/text.h"

#include <set>

namespace world::staff {
namespace {

constexpr Int roundLength = 6 * hour;
// A round's first slots hold its experienced candidates. Beginners fill the others, and move up as they are hired.
constexpr Int slotsPerRound = 64;
// Slots 0 and 1 are the experienced ones; from slot 2 on, the rating is 1.
constexpr Int experiencedSlots = 2;
constexpr Int beginnersShown = 4;
constexpr Int longestName = 40;

struct TakenOffer {
    RECORD("taken_staff_offers")
    FIELD(Int, company_id)
    FIELD(Text, profession)
    FIELD(Int, code)
};

Int roundAt(const Player& player, Int time)
{
    // Whole division numbers the rounds, so two times lie in the same round exactly when their
    // results are equal.
    return time / player.world.paced(roundLength);
}

/// The candidates on offer now, by code. A company may take one experienced candidate in a round.
template <class Person>
std::map<Int, Person> offers(const Player& player)
{
    using Job = Profession<Person>;
    const Int round = roundAt(player, player.now);
    // Only an experienced hire sets `lastHire`, so taking beginners doesn't use up the round's
    // experienced candidate.
    const bool experiencedLeft = roundAt(player, player.user().*Job::lastHire) != round;

    std::map<Int, Person> found;
    // Nobody is on offer twice in a round, nor again once hired: a name that came up before passes its slot on.
    std::set<Text> names;
    Int beginners = 0;
    for (Int slot = 0; slot < slotsPerRound && beginners < beginnersShown; ++slot) {
        // Rounds never share a code: round 10 covers 640 to 703. This lets a taken offer be
        // recorded by its code alone, and old ones be found by comparing codes.
        const Int code = round * slotsPerRound + slot;
        // Player, profession and code fix the rolls, so the candidates needn't be stored: listing
        // and hiring arrive at the same people on their own. The profession's seed keeps drivers
        // and mechanics from sharing rolls.
        Dice dice{player.id, Job::seed, code};
        const Int rating = slot == 0 ? dice.between(3, 4) : slot < experiencedSlots ? 2 : 1;
        Person person = Job::make(dice, rating);
        // The name must be inserted before the other tests. A candidate who is hired or held back
        // still claims the name, so a later slot can't bring it up again in this round.
        if (!names.insert(person.name).second || (rating > 1 && !experiencedLeft) ||
            player.db.first<TakenOffer>("company_id = ? AND profession = ? AND code = ?", player.id, Text(Job::noun),
                                        code))
            continue;
        // Counts only beginners who are really shown. When one is hired, the loop runs one slot
        // further to fill the place, until the 64 slots run out.
        beginners += rating == 1;
        found.emplace(code, std::move(person));
    }
    return found;
}

// The map is ordered by code, so candidates are listed in slot order, experienced ones first.
template <class Person>
Reply listOffers(Player& player, const Form&)
{
    Json list = Json::array();
    for (const auto& [code, person] : offers<Person>(player)) {
        list.push_back(person);
        list.back()["code"] = code;
    }
    return success({{Text(Profession<Person>::noun) + 's', list}});
}

template <class Person>
Reply employ(Player& player, const Person& person)
{
    Profession<Person>::requireRoom(player);
    return success(player.add(person), {"staff_hired", {{"name", person.name}}});
}

template <class Person>
Reply hireOffer(Player& player, const Form& form)
{
    using Job = Profession<Person>;
    // The offers are worked out afresh, so a code from an earlier round, one already taken or an
    // experienced one after this round's hire isn't found and is refused.
    const auto open = offers<Person>(player);
    const auto offer = open.find(form.integer(Job::noun));
    require(offer != open.end(), "staff_offer_gone");

    // Codes below the current round's first can't come up again, so their records are dropped. In
    // round 10 that is everything under 640, for both professions.
    player.db.run("DELETE FROM taken_staff_offers WHERE company_id = ? AND code < ?", player.id,
                  roundAt(player, player.now) * slotsPerRound);
    player.add(TakenOffer{.profession = Job::noun, .code = offer->first});

    const bool experienced = offer->second.rating > 1;
    if (experienced) {
        User user = player.user();
        user.*Job::lastHire = player.now;
        player.db.save(user);
    }
    Reply reply = employ(player, offer->second);
    // Tells that this hire has closed the experienced offers for the rest of the round.
    reply.extra["block_more"] = experienced ? "1" : "0";
    return reply;
}

template <class Person>
Reply hireForKrz(Player& player, const Form& form)
{
    using Job = Profession<Person>;
    const Int rating = form.integer("rating", 2, bestRating);
    const Text& gender = form.text("gender");
    // Must come before the rolling below, which would never end for a gender that no candidate
    // has.
    require(gender == "male" || gender == "female", "bad_field", {{"field", "gender"}});
    const Text name = trimmed(form.text("name"));
    // An empty name is allowed and keeps the rolled one.
    require(isPlainLine(name) && hasLength(name, 0, longestName), "staff_bad_name", {{"most", longestName}});

    Dice dice;
    Person person;
    while (person.gender != gender)
        person = Job::make(dice, rating);
    if (!name.empty())
        person.name = name;
    // The prices start at rating 2, so ratings 2 to 5 become places 1 to 4: a driver of rating 3
    // costs 40, a mechanic 60.
    player.spendKrz(tables::at(Job::krzFromRating2, rating - 1));
    return employ(player, person);
}

template <class Person>
Reply fire(Player& player, const Form& form)
{
    // For a driver, the seat in the truck is emptied before the row goes, so that no truck names
    // somebody who no longer exists. The other seat keeps its driver.
    const auto person = chosen<Person>(player, form);
    requireAvailable(player, person);
    if constexpr (std::is_same_v<Person, Driver>)
        player.db.run(
            "UPDATE trucks SET driver1 = IIF(driver1 = ?1, 0, driver1), driver2 = IIF(driver2 = ?1, 0, driver2) "
            "WHERE company_id = ?2",
            person.id, player.id);
    player.db.remove(person);
    return success(Json::object(), {"staff_fired", {{"name", person.name}}});
}

/// Wages fall due at midnight, UTC.
void payWages(Player& player, TimePassed& passed)
{
    // Starts at the first midnight strictly after `since` and includes one that falls exactly on
    // `now`. A span from 15:00 on day 10 to 09:00 on day 12 pays twice, and a span that starts at
    // midnight doesn't pay that midnight again.
    for (Int midnight = (passed.since / day + 1) * day; midnight <= player.now; midnight += day) {
        // UNION ALL keeps equal wages apart, where UNION would count two people on the same wage
        // once. COALESCE turns the sum of an empty staff into 0.
        const Int wages =
            player.db.integer("SELECT COALESCE(SUM(wage), 0) FROM (SELECT wage FROM drivers WHERE "
                              "company_id = ?1 UNION ALL SELECT wage FROM mechanics WHERE company_id = ?1)",
                              player.id);
        player.charge(wages, Category::Wages, "staff_wages", midnight);
    }
}

const Feature feature("staff/hiring", [](Module& module) {
    module.ownedTable<TakenOffer>();
    module.serve(Server::Logistics, "getDriversList", listOffers<Driver>);
    module.serve(Server::Logistics, "getMechanicsList", listOffers<Mechanic>);
    module.serve(Server::Logistics, "hireDriver", hireOffer<Driver>);
    module.serve(Server::Logistics, "hireMechanic", hireOffer<Mechanic>);
    module.serve(Server::Logistics, "hireDriverKRZ", hireForKrz<Driver>);
    module.serve(Server::Logistics, "hireMechanicKRZ", hireForKrz<Mechanic>);
    module.serve(Server::Logistics, "fireDriver", fire<Driver>);
    module.serve(Server::Logistics, "fireMechanic", fire<Mechanic>);
    module.on<TimePassed>(payWages);
});

} // namespace
} // namespace world::staff
