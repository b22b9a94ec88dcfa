/*
 * Loads either the open auctions or the past ones, and places bids. The open auctions are kept as
 * records in contracts_, and draw() makes the rows from them, so countdowns and bids under way can
 * change on the screen without a new request. The history goes from the reply straight into its
 * rows. Both loaders call clearAuctions() first, which also switches the view.
 */
#include "partnership/contracts/partnership_auctions.h"

#include "core/screens/messages.h"
#include "core/session/user.h"
#include "core/text/labels.h"

void partnership_auctions::start()
{
    redrawEverySecond();
    getPartnershipAuctions();
}

void partnership_auctions::draw()
{
    auctions.show(contracts_, [this](const PartContract& contract) {
        eachAuction row = eachAuction::updateUI(contract, loadedAt_);
        // The bid state is kept apart from the records and merged in at each draw. value() returns
        // a default for a contract without a bid and adds no entry.
        row.bidding = bool(bids_.value(contract.id));
        return row;
    });
}

void partnership_auctions::clearAuctions(bool forHistory)
{
    showsHistory_ = forHistory;
    // The records have to go along with the rows, or the next draw() would put the old auctions
    // back while the history is shown.
    contracts_.clear();
    auctions.clear();
    history.clear();
}

void partnership_auctions::getPartnershipAuctions()
{
    clearAuctions(false);
    partnership::post("getPartnershipContracts/", "getPartnershipAuctionsWait")
        .loads(response)
        .then(this, [this](const Reply& reply) {
            // The clock is set from the reply before loadedAt_ is read from it.
            GLOBAL::setTime(reply.text("data.time"));
            loadedAt_ = GLOBAL::server_time;
            contracts_ = PartContract::storeJson(reply);
        });
}

void partnership_auctions::getPartnershipAuctionsHistory()
{
    clearAuctions(true);
    partnership::post("getPartnershipContractsHistory/", "getPartnershipAuctionsHistoryWait")
        .loads(response)
        .then(this, [this](const Reply& reply) {
            history.show(PartHistoryAuction::storeJson(reply), [](const PartHistoryAuction& auction) {
                return eachHistoryAuction{auction.part_id, partnership::emblem(auction.part_id), auction.part_name,
                                          labels::cargoName(auction.cargo), auction.cities};
            });
        });
}

void partnership_auctions::askBidAuction(int id)
{
    messages::printDialogPopup(whileAlive(this, [this, id] { bidAuction(id); }), labels::bid_contracts,
                               labels::auction_popup, labels::bid);
}

void partnership_auctions::bidAuction(int id)
{
    // bids_[id] creates the entry on the first bid, so each contract has a pending state of its
    // own.
    partnership::post("bidAuction", "bidAuction", {{"contract", id}})
        .busy(bids_[id])
        .then(this, [this, id](const Reply&) {
            // The list may have been cleared or loaded anew since the bid was sent, so the
            // contract is looked up again by its id and may be gone.
            if (PartContract* contract = findById(contracts_, id))
                contract->last_bidder = User::me.part_id;
        });
}
