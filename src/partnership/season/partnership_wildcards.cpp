/*
 * Shows the three wildcards, adds cards to them and activates them. The server's values are kept
 * in wildcards_, and draw() derives each row from them and the current time. Adding cards and
 * activating both write to the same field, invested, whose size tells whether it is a number of
 * cards or an end time.
 */
#include "partnership/season/partnership_wildcards.h"

#include "core/text/format.h"

eachWildcard eachWildcard::updateUI(const Wildcard& wildcard, int yourCards)
{
    const bool isTime = wildcard.invested >= 1000;
    // An end time is no number of cards, so an active wildcard counts as having none, and so does
    // one whose time has run out.
    const qint64 cards = isTime ? 0 : wildcard.invested;
    eachWildcard row{.wildcard = wildcard.id,
                     .gainText = QString("%1% - %2H").arg(wildcard.xp).arg(wildcard.duration / 3600),
                     .cardsText = QString("%1 / %2").arg(cards).arg(wildcard.price),
                     .fill = format::share(double(cards), wildcard.price)};
    // The cases exclude each other. An end time still ahead gives a countdown. With 30 of 50 cards
    // put in and 12 owned, priceText is 12, the smaller of the 20 needed and the 12 at hand. Once
    // the price is reached, activating depends on the player's right. A time that has passed falls
    // through to the second case with 0 cards.
    if (isTime && wildcard.invested >= GLOBAL::server_time)
        row.timeWaitingText = format::countdown(wildcard.invested);
    else if (cards < wildcard.price)
        row.priceText = QString::number(std::min<qint64>(wildcard.price - cards, yourCards));
    else
        row.canActivate = rights::held(rights::wildcards);
    return row;
}

void partnership_wildcards::start()
{
    redrawEverySecond();
    getWildcards();
}

void partnership_wildcards::draw()
{
    rows.show(wildcards_, [this](const Wildcard& wildcard) { return eachWildcard::updateUI(wildcard, yourCards); });
}

void partnership_wildcards::getWildcards()
{
    partnership::post("getWildcards", "getWildcardsWait").loads(response).then(this, [this](const Reply& reply) {
        QList<Wildcard> read;
        // The ids are read in this order so that wildcard n is at index n - 1, which addCards()
        // and activateWildcard() rely on.
        for (const int id : {1, 2, 3}) {
            const Json terms = reply.at(QString("data.wildcards.%1").arg(id));
            read.append({id, reply.whole(QString("data.partnership.wld%1").arg(id)), terms.integer("reward"),
                         terms.integer("time"), terms.integer("cards")});
        }
        yourCards = reply.integer("data.member.cards");
        wildcards_ = read;
    });
}

void partnership_wildcards::addCards(int wildcard)
{
    partnership::post("addCards", "addCardsWait", {{"wildcard", wildcard}})
        .modal()
        .then(this, [this, wildcard](const Reply& reply) {
            // Both values are read before either is stored.
            const qint64 cards = reply.whole("data.cards");
            yourCards = reply.integer("data.owncards");
            wildcards_[wildcard - 1].invested = cards;
        });
}

void partnership_wildcards::activateWildcard(int wildcard)
{
    // The end time from the reply takes the place of the card count, so the next draw shows the
    // countdown.
    partnership::post("activeWildcard", "activateWildcardWait", {{"wildcard", wildcard}})
        .once()
        .modal()
        .then(this,
              [this, wildcard](const Reply& reply) { wildcards_[wildcard - 1].invested = reply.whole("data.time"); });
}
