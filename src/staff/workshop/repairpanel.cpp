/*
 * Shows what can be done with one part of a truck, or its revision, and orders it with a chosen
 * crew. openRepairPanel() sets the truck, part and mode, and draw() builds the offers and the free
 * mechanics from session data. order() quotes the work anew and sends one of three requests; on
 * success the truck and crew are booked, repairs and replacements are charged, and the panel
 * closes.
 */
#include "staff/workshop/repairpanel.h"

#include "core/global.h"
#include "core/screens/messages.h"
#include "core/session/env.h"
#include "core/session/ui.h"
#include "core/session/user.h"
#include "core/text/format.h"
#include "core/text/labels.h"

using namespace workshop;

namespace {

QString durationText(int minutes, Work work)
{
    // Only a replacement pads its minutes.
    const bool padded = work != Repair && work != Revision;
    // For 65 minutes a repair gives 1:5:00 and a replacement 1:05:00.
    return QString("%1:%2:00").arg(minutes / 60).arg(minutes % 60, padded ? 2 : 1, 10, QChar('0'));
}

} // namespace

void RepairPanel::openRepairPanel(int truckId, const QString& part, bool revision)
{
    // A truck id of 0 closes the panel, as open is derived from it. The crew is dropped too, since
    // it was chosen for the previous work.
    truck_ = truckId;
    part_ = part;
    revision_ = revision;
    crew_.clear();
    offers.clear();
    mechanics.clear();
    refresh();
}

void RepairPanel::draw()
{
    const UserTruck* truck = User::truck(truck_);
    if (!truck)
        return;
    offers.show(revision_ ? QList{Revision} : QList{Repair, Standard, Superior, Premium},
                [&](Work work) { return describe(*truck, work); });

    QList<employeeCard> available;
    // A mechanic needs at least the truck's rating and a block that has already run out.
    for (const Mechanics& mechanic : std::as_const(User::mechanics))
        if (mechanic.rating >= truck->rating && mechanic.blocked_finish < GLOBAL::server_time)
            available.append(employeeCard::of(mechanic));
    // A chosen mechanic who has become busy or left the company is no longer listed and could not
    // be deselected, so the choice goes as well.
    crew_.removeIf([&](int id) { return !findById(available, id); });
    mechanics.show(std::move(available));
}

workshopOffer RepairPanel::describe(const UserTruck& truck, Work work) const
{
    workshopOffer offer;
    offer.work = work;
    offer.impossible = work == Repair && !isReparable(truck, part_);
    // A repair that is impossible gets no quote either, so its figures stay blank.
    if (const auto terms = quote(truck, part_, work)) {
        offer.priced = true;
        offer.price =
            format::fixed(terms->price, 0) + " " + (work == Premium ? labels::diamonds.toUpper() : labels::currency);
        offer.time = durationText(terms->minutes, work);
        offer.mechanics = QString("%1/%2").arg(crew_.size()).arg(terms->mechanics);
        offer.staffed = crew_.size() == terms->mechanics;
    }
    return offer;
}

void RepairPanel::toggleMechanic(int id)
{
    // removeOne() returns false for a mechanic not yet chosen, who then joins at the end; this
    // keeps the order of choice.
    if (!crew_.removeOne(id))
        crew_.append(id);
    refresh();
}

void RepairPanel::order(int work)
{
    const UserTruck* truck = User::truck(truck_);
    // A truck that is gone yields a default offer, which is not priced, so nothing is sent and the
    // request methods can rely on the truck's existence.
    const workshopOffer offer = truck ? describe(*truck, Work(work)) : workshopOffer();
    if (!offer.priced)
        return;
    if (!offer.staffed)
        messages::printError(labels::incorect_mechanics_number);
    else if (work == Repair)
        repairPart();
    else if (work == Revision)
        startRevision();
    else
        replacePart(work);
}

QString RepairPanel::crewField() const
{
    QStringList ids;
    for (const int id : crew_)
        ids.append(QString::number(id));
    return ids.join(',');
}

void RepairPanel::repairPart()
{
    const Form form{{"truck_id", truck_}, {"part", part_}, {"mechanics", crewField()}};
    GLOBAL::online("repairTruck", ENV::URL_LOGISTICS, form, "repairPart")
        .modal()
        .announce()
        .then([id = truck_, crew = crew_](const Reply& reply) { book(reply, id, crew); })
        .then(pay)
        .then(this, [this](const Reply&) { closeRepairPanel(); });
}

// The three qualities read the same catalogue figures, so once order() has found one of them
// priced, the premium quote exists too.
void RepairPanel::replacePart(int quality)
{
    // The premium price is shown rounded, but costs only its whole part.
    const qint64 krz = format::toWhole(quote(*User::truck(truck_), part_, Premium)->price);
    const Form form{{"truck_id", truck_}, {"part", part_}, {"quality", quality}, {"mechanics", crewField()}};
    GLOBAL::online("replacePartTruck", ENV::URL_LOGISTICS, form, "replacePart")
        .modal()
        .announce()
        .then([id = truck_, crew = crew_](const Reply& reply) { book(reply, id, crew); })
        .then([krz](const Reply& reply) {
            // The quality in the reply decides the currency: 1 and 2 cost money, 3 costs diamonds.
            // A missing or unreadable quality becomes 0 and charges nothing.
            const int fitted = reply.text("data.quality").toInt();
            if (fitted == Standard || fitted == Superior) {
                pay(reply);
            } else if (fitted == Premium) {
                User::me.diamonds -= krz;
                UI::updateHeader();
            }
        })
        .then(this, [this](const Reply&) { closeRepairPanel(); });
}

// A revision is quoted at a price of 0, so no payment follows. The booking also takes over
// next_control, the time of the next revision.
void RepairPanel::startRevision()
{
    GLOBAL::online("startRevision", ENV::URL_LOGISTICS, {{"truck_id", truck_}, {"mechanic", crewField()}},
                   "startRevision")
        .modal()
        .then([id = truck_, crew = crew_](const Reply& reply) { book(reply, id, crew, {"next_control"}); })
        .then(this, [this](const Reply&) { closeRepairPanel(); });
}
