/*
 * Works out what the one button of a trailer's row means and carries it out. The label, the info
 * text and the click all ask action(), which looks the trailer up again by id, so they follow the
 * current state. Buying, selling and skipping time go through a question first, while attaching is
 * sent at once. The session's trailers, trucks and balances change only in the handlers of the
 * replies.
 */
#include "fleet/trailers/eachtrailer.h"

#include "core/entries.h"
#include "core/screens/messages.h"
#include "core/session/busy.h"
#include "core/session/env.h"
#include "core/session/ui.h"
#include "core/session/user.h"
#include "core/text/format.h"
#include "core/text/labels.h"
#include "fleet/replies.h"

const UserTrailer* eachTrailer::record() const
{
    // In the shop trailerId names a catalogue entry, elsewhere a trailer of the company. The
    // result is null when nothing has that id.
    return reason == "buy" ? findById(ENV::trailers, trailerId) : User::trailer(trailerId);
}

eachTrailer::Action eachTrailer::action() const
{
    const auto* shown = record();
    if (shown && reason == "buy")
        return Action::Buy;
    // The order of the tests matters: a trailer on a truck has no action even while busy, and a
    // busy one must be free before it can be selected or sold.
    if (!shown || shown->truck_id != 0)
        return Action::None;
    if (busy::is(*shown))
        return Action::HurryUp;
    return reason == "select" ? Action::Select : Action::Sell;
}

QString eachTrailer::textButton() const
{
    // The texts follow the order of Action, with an empty one for None.
    const QStringList byAction{{}, labels::buy, labels::sell, labels::select, labels::hurry_up};
    return byAction[int(action())].toUpper();
}

QString eachTrailer::info() const
{
    const auto* shown = record();
    // Action::Buy is returned only for a record that exists, so it can be read without a check.
    if (action() == Action::Buy)
        return format::money(shown->price);
    return shown && busy::is(*shown) ? format::countdown(shown->blocked_finish) : QString();
}

bool eachTrailer::attached() const
{
    // None also stands for a missing record, so that is tested first. A trailer on a truck does
    // not count as attached while it is busy.
    return record() && action() == Action::None && !busy::is(*record());
}

void eachTrailer::clickButton()
{
    // The dialogs' callbacks get copies of the id and the price, so they act on the trailer that
    // was asked about even if the row changes meanwhile.
    const int id = trailerId;
    switch (action()) {
    case Action::Buy:
        emit entries().tutorialCheck("eachTrailer.clickButton");
        messages::printDialogPopup(
            [id, price = record()->price] { buyTrailer(id, price); }, labels::buy_new_trailer,
            QString(labels::buy_trailer_info).replace("%trailer%", trailer().name).replace("%money%", info()),
            labels::ok);
        break;
    case Action::Sell:
        messages::printDialogPopup(
            [id] { sellProceed(id); }, labels::sell_trailer_title,
            QString(labels::sell_trailer_ask)
                .replace("%money%", figures::saleOffer(ENV::TRAILER_SALE_PERCENT, record()->price)),
            labels::ok);
        break;
    case Action::Select:
        attachTrailer();
        break;
    case Action::HurryUp:
        // The price of skipping is worked out from the finish time at the moment of the click.
        busy::askToSkip(busy::skipPrice(record()->blocked_finish), [id] { skipTimeProceed(id); });
        break;
    case Action::None:
        break;
    }
}

void eachTrailer::buyTrailer(int kind, qint64 price)
{
    GLOBAL::online("buyTrailer", ENV::URL_LOGISTICS, {{"trailer_id", kind}}, "buyTrailerWait")
        .modal()
        .then([](const Reply& reply) { User::trailers.append(UserTrailer::storeTrailer(reply, "data")); })
        .then([price](const Reply&) {
            // The amount is the price handed over when the dialog opened, not one from the reply.
            User::company.money -= price;
            emit entries().tutorialCheck("eachTrailer.buyTrailerWait");
            UI::updateHeader();
        });
}

void eachTrailer::sellProceed(int id)
{
    // The trailer is removed by id, not by position, as the list may have changed before the
    // reply.
    GLOBAL::online("sellTrailer", ENV::URL_LOGISTICS, {{"trailer_id", id}}, replies::saleBlock)
        .then([id](const Reply&) { User::trailers.removeIf([id](const UserTrailer& own) { return own.id == id; }); })
        .then(replies::receiveMoney);
}

void eachTrailer::attachTrailer()
{
    GLOBAL::online("attachTrailer", ENV::URL_LOGISTICS, {{"trailer_id", trailerId}, {"truck_id", selectedTruck}},
                   "attachTrailerWait")
        .modal()
        .then([id = trailerId, truckId = selectedTruck](const Reply&) {
            // The link is stored on both sides, and both must change together. The ids are those
            // at sending, so a later selection does not matter.
            if (auto* truck = User::truck(truckId))
                truck->trailer_id = id;
            if (auto* own = User::trailer(id))
                own->truck_id = truckId;
        })
        .then(this, [this](const Reply&) { emit hitched(); })
        .then([](const Reply&) { emit entries().tutorialCheck("eachTrailer.attachTrailerWait"); });
}

void eachTrailer::skipTimeProceed(int id)
{
    GLOBAL::online("skipTrailerTime", ENV::URL_LOGISTICS, {{"trailer_id", id}}, busy::skipBlock)
        .then([id](const Reply&) {
            // A finish time of 0 ends the wait. The trailer is looked up again because it may be
            // gone by now.
            if (auto* own = User::trailer(id))
                own->blocked_finish = 0;
        })
        .then(replies::spendKrz);
}
