/*
 * Shows the training open to one driver or mechanic and sends the requests that add points, raise
 * the rating or gain a licence. draw() works out the courses anew from the person's record, and
 * the requests go through post(), which lets one run at a time. Their handlers keep the person's
 * id rather than the screen, so a result reaches the right record even if another person has been
 * opened meanwhile.
 */
#include "staff/employees/staffupgrades.h"

#include "core/entries.h"
#include "core/global.h"
#include "core/session/ui.h"
#include "core/text/format.h"
#include "core/text/labels.h"

namespace {

// Ties a name to the field that records the licence, so one table serves both to list the open
// courses and to mark one as held.
struct Licence {
    const char* name;
    int Drivers::*held;
};

/// In the order of ENV's licence tables. Each name is also the key of its label.
constexpr std::array<Licence, 3> licences{{{"fragile", &Drivers::fragile_license},
                                           {"danger", &Drivers::danger_license},
                                           {"oversized", &Drivers::oversized_license}}};

// The need is cut to a whole number for the text, while the share uses the exact one.
trainingCourse course(const QString& title, int invested, float needed, int price)
{
    trainingCourse row;
    row.title = title;
    row.needed = int(needed);
    row.clocks = QString("%1/%2").arg(invested).arg(row.needed);
    row.progress = format::share(invested, needed);
    row.price = format::money(price);
    return row;
}

QList<trainingCourse> licenceCourses(const Drivers& driver)
{
    QList<trainingCourse> open;
    int index = 0;
    for (const auto& [name, held] : licences) {
        if (!(driver.*held)) {
            open << course(labels::text(name), driver.clocks, ENV::licenses_clocks[index], ENV::licenses_price[index]);
            open.last().license = name;
        }
        // Held licences are counted too, which keeps the index in step with ENV's tables: with
        // "fragile" held, "danger" still reads entry 1.
        ++index;
    }
    return open;
}

// Lets draw() treat both kinds alike, though only drivers have licences.
QList<trainingCourse> licenceCourses(const Mechanics&)
{
    return {};
}

} // namespace

void StaffUpgrades::draw()
{
    QList<trainingCourse> open;
    // Cleared first, so that an id that matches nobody leaves nothing to add.
    invested_ = needed_ = 0;
    profession_.withPerson(person_, [&](const auto& person) {
        invested_ = person.clocks;
        open = licenceCourses(person);
        // The tables start with the step from one star to two: a rating of 3 reads entry 2 and
        // offers 4 stars. Where they have no entry, no rating course is offered.
        if (const qint64 step = qint64(person.rating) - 1; ENV::rating_clocks.has(step)) {
            open << course(labels::text("staff_rating"), invested_, ENV::rating_clocks[step], ENV::rating_price[step]);
            open.last().stars = person.rating + 1;
        }
    });
    // The most demanding course sets the limit: with needs of 5 and 8 and 6 points invested, 2
    // more can be added.
    for (const trainingCourse& row : std::as_const(open))
        needed_ = std::max(needed_, row.needed);
    courses.show(std::move(open));
}

bool StaffUpgrades::canAdd() const
{
    // A driver's last point is on offer even to a player who has none.
    const int missing = needed_ - invested_;
    return missing > 0 && (User::me.clock > 0 || (missing == 1 && profession_.drives()));
}

int StaffUpgrades::several() const
{
    // With 10 points owned and 4 missing this gives 4, unless mostClocks is lower. A result of 1
    // or less becomes 0, since it would not be several.
    const int most = std::min({User::me.clock, UI::mostClocks, needed_ - invested_});
    return most > 1 ? most : 0;
}

void StaffUpgrades::openUpgrades(int id)
{
    person_ = id;
    // The last person's courses must not stay in view under the new id.
    courses.clear();
    refresh();
}

void StaffUpgrades::openBuyClockpoints()
{
    emit entries().openClockPoints();
}

void StaffUpgrades::post(const QString& operation, const Form& fields, const QString& block, Request::Handler apply)
{
    // A second click while a request is pending would otherwise spend twice.
    if (block_)
        return;
    GLOBAL::online(operation, ENV::URL_LOGISTICS, Form{profession_.idField(person_)} + fields, block)
        .busy(block_)
        .then(std::move(apply))
        .failed(this, [this](const Reply& reply) {
            // The server took the payment but its reply was unreadable: the same course must not stay on offer.
            if (reply.status() == "success")
                closeUpgrades();
        });
}

void StaffUpgrades::addClocks(int clocks)
{
    if (clocks < 1)
        return;
    post(profession_.clocksOperation, {{"clocks", clocks}}, "addClocksWait",
         [job = &profession_, id = person_](const Reply& reply) {
             // The server tells how many points it took, and the player's stock and the person's
             // record both go by that number.
             const int added = reply.integer("data.clocks");
             UI::useClocks(added);
             job->withPerson(id, [added](auto& person) { person.clocks += added; });
         });
}

void StaffUpgrades::upgrade()
{
    const QString& operation = profession_.upgradeOperation;
    post(operation, {}, operation, [job = &profession_, id = person_](const Reply& reply) {
        // The key depends on the kind, and its value is the number of points left, so it replaces
        // the old count. licenseDriver() gets the points used instead and subtracts them.
        const int clocks = reply.integer("data." + job->noun + "-clocks");
        job->withPerson(id, [&]<class Person>(Person& person) {
            reply.at("data").readInto(person, {"wage", "blocked_finish", "blocked_reason"});
            person.clocks = clocks;
            ++person.rating;
            // Skipping the course must neither cost for the crew of the last job nor free its truck.
            if constexpr (std::is_same_v<Person, Mechanics>)
                person.truck = person.other_mechanics_blocked = 0;
        });
        UI::updateHeader();
    });
}

void StaffUpgrades::licenseDriver(const QString& license)
{
    post("getDriverLicense", {{"license", license}}, "licenseDriverWait", [id = person_](const Reply& reply) {
        const int used = reply.integer("data.used-clocks");
        // Looked up again by id, as the list may have changed while the request ran; a driver no
        // longer in it is passed over.
        if (Drivers* driver = User::driver(id)) {
            reply.at("data").readInto(*driver, {"blocked_finish", "blocked_reason"});
            driver->clocks -= used;
            for (const auto& [name, held] : licences)
                if (reply.text("data.license") == name)
                    driver->*held = 1;
        }
        UI::updateHeader();
    });
}
