// Clock points invested in drivers and mechanics, and the ratings and licences that they pay for.

#include "world/staff/professions.h"

namespace world::staff {
namespace {

// What a course takes: clock points saved up by the person, money from the company, and hours of
// absence before the world's pace is applied.
struct Course {
    Int clocks;
    Int price;
    Int hours;
};

/// By the rating that is left behind.
constexpr std::array<Course, 4> ratingCourses{{{10, 1000, 1}, {20, 2500, 2}, {30, 5000, 3}, {40, 10000, 4}}};

// `held` points at the driver's own field for this licence, so one table serves the search, the
// check and the granting.
struct Licence {
    std::string_view name;
    Int Driver::*held;
    Course course;
};

// A new row here is enough for a licence to be offered and to count towards the points worth
// saving, provided `Driver` has a field for it.
constexpr std::array<Licence, 3> licences{{{"fragile", &Driver::fragile_license, {20, 5000, 2}},
                                           {"danger", &Driver::danger_license, {30, 15000, 3}},
                                           {"oversized", &Driver::oversized_license, {40, 30000, 4}}}};

/// The points of the longest course that is still open to somebody.
template <class Person>
Int mostUsefulPoints(const Person& person)
{
    // Courses draw on one pool of points, so the dearest open course sets the limit and not their
    // sum. A driver of rating 5 who lacks the danger and oversized licences can use 40; a mechanic
    // of rating 5 can use none.
    Int points = person.rating < bestRating ? tables::at(ratingCourses, person.rating).clocks : 0;
    if constexpr (std::is_same_v<Person, Driver>)
        for (const Licence& licence : licences)
            if (!(person.*licence.held))
                points = std::max(points, licence.course.clocks);
    return points;
}

template <class Person>
Reply addClockPoints(Player& player, const Form& form)
{
    auto person = chosen<Person>(player, form);
    // Cuts the request down to what is still useful: with 35 points and a limit of 40, asking for
    // 20 invests 5. The reply carries the reduced number, and a limit already reached is refused
    // before any clocks are used.
    const Int clocks =
        std::min(form.integer("clocks", 1, tables::mostClockPoints), mostUsefulPoints(person) - person.clocks);
    require(clocks > 0, "staff_points_complete");
    player.useClocks(clocks);
    person.clocks += clocks;
    player.db.save(person);
    return success({{"clocks", clocks}});
}

/// Pays for the course and saves the one who takes it. Returns the reply's keys that tell how long it lasts.
template <class Person>
Json attend(Player& player, Person& person, const Course& course, const Message& reason)
{
    // Both refusals come before the money is spent. The one save at the end also stores what the
    // caller changed beforehand, such as a new rating or licence.
    requireAvailable(player, person);
    require(person.clocks >= course.clocks, "staff_points_missing", {{"points", course.clocks - person.clocks}});
    player.spend(course.price, Category::Other, {"staff_course_paid", {{"name", person.name}}});
    person.clocks -= course.clocks;
    makeBusy(player, person, player.world.paced(course.hours * hour), reason);
    player.db.save(person);
    return {{"blocked_finish", person.blocked_finish}, {"blocked_reason", person.blocked_reason}};
}

template <class Person>
Reply upgrade(Player& player, const Form& form)
{
    auto person = chosen<Person>(player, form);
    require(person.rating < bestRating, "staff_course_done");
    // Read before the rating goes up, because courses are listed by the old rating: going from 2
    // to 3 costs 20 points and 2500 and takes 2 hours.
    const Course course = tables::at(ratingCourses, person.rating);
    // Rating and wage change on the local copy, and `attend` saves them. If it refuses, the copy
    // is dropped and the stored person stays as before. The higher wage applies from the start of
    // the course.
    person.wage = Profession<Person>::wage(++person.rating);
    // Skipping the course must not touch the truck of a job that is long over.
    if constexpr (std::is_same_v<Person, Mechanic>)
        person.truck = person.other_mechanics_blocked = 0;

    Json data = attend(player, person, course, {"staff_in_training", {{"rating", person.rating}}});
    data[Text(Profession<Person>::noun) + "-clocks"] = person.clocks;
    data["wage"] = person.wage;
    return success(data);
}

Reply getDriverLicense(Player& player, const Form& form)
{
    auto driver = chosen<Driver>(player, form);
    const auto licence = std::ranges::find(licences, form.text("license"), &Licence::name);
    require(licence != licences.end(), "bad_field", {{"field", "license"}});
    // Marks the licence as held and tests the old value in one step. As with a rating, it reaches
    // the database only through the save in `attend`.
    require(!std::exchange(driver.*licence->held, 1), "staff_course_done");

    Json data = attend(player, driver, licence->course, "staff_in_licence_course");
    data["used-clocks"] = licence->course.clocks;
    data["license"] = licence->name;
    return success(data);
}

void giveExperience(Player& demo)
{
    // 12 points cover the first rating course, which takes 10, but not the second, which takes 20.
    demo.db.run("UPDATE drivers SET clocks = 12 WHERE company_id = ? AND truck = 0", demo.id);
    // Hours follow the rating, so rating 3 gets 255. Mechanics of rating 5 get no points, since no
    // course is left to spend them on.
    demo.db.run("UPDATE mechanics SET hours = 85 * rating, clocks = IIF(rating < 5, 6, 0) WHERE company_id = ?",
                demo.id);
}

const Feature feature("staff/training", [](Module& module) {
    module.serve(Server::Logistics, "addDriverClockPoints", addClockPoints<Driver>);
    module.serve(Server::Logistics, "addMechanicClockPoints", addClockPoints<Mechanic>);
    module.serve(Server::Logistics, "upgradeDriver", upgrade<Driver>);
    module.serve(Server::Logistics, "upgradeMechanic", upgrade<Mechanic>);
    module.serve(Server::Logistics, "getDriverLicense", getDriverLicense);
    module.seedDemo(giveExperience);
});

} // namespace
} // namespace world::staff
