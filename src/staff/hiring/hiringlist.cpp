/*
 * Fetches the candidates of one profession, turns them into cards and hires one of them by code. A
 * successful hire and a refused one both end in a new download, so that the cards follow the
 * server's market.
 */
#include "staff/hiring/hiringlist.h"

#include "core/entries.h"
#include "core/global.h"

namespace {

/// The tutorial asks for a crew of two.
struct TutorialCrew {
    int hiredDrivers = 0;
};

} // namespace

void HiringList::downloadList()
{
    offers_.clear();
    GLOBAL::online(profession_.listOperation, ENV::URL_LOGISTICS, {}, profession_.listBlock)
        .loads(download_)
        .then(this, [this](const Reply& reply) { printList(reply); });
}

void HiringList::printList(const Reply& reply)
{
    // Generic because drivers and mechanics come as lists of different types. It appends, so
    // downloadList() has to empty the offers first.
    const auto show = [this](const auto& candidates) {
        for (const auto& candidate : candidates)
            offers_.append(employeeCard::of(candidate));
    };
    if (profession_.drives())
        show(Drivers::storeJson(reply, "data.drivers"));
    else
        show(Mechanics::storeJson(reply, "data.mechanics"));
}

void HiringList::hire(int code)
{
    GLOBAL::online(profession_.hireOperation, ENV::URL_LOGISTICS, {{profession_.noun, code}}, profession_.hireOperation)
        .busy(hire_)
        .announce()
        .then([job = &profession_](const Reply& reply) {
            job->employ(reply);
            // The count rises only for drivers, and the check fires at exactly 2, not again at 3.
            if (job->drives() && ++processState<TutorialCrew>().hiredDrivers == 2)
                emit entries().tutorialCheck("eachHireDrivers.hireDriver");
            // lastHire points to a member, so the time lands in last_driver or last_mechanic of
            // the current user.
            if (reply.text("block_more") == "1")
                User::me.*job->lastHire = GLOBAL::server_time;
        })
        .then(this, [this](const Reply&) { downloadList(); })
        .failed(this, [this](const Reply& reply) {
            if (reply.refusal())
                downloadList();
        });
}
