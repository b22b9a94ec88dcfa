/*
 * Declares the tab that shows either open auctions or past ones, with the record and row types of
 * the history. Open auctions are held as records and turned into rows on drawing; a past auction
 * becomes a row once, when its reply arrives.
 */
#pragma once

#include "partnership/contracts/eachauction.h"
#include "partnership/partnership.h"

/// A past auction.
struct PartHistoryAuction {
    RECORD(PartHistoryAuction)
    FIELD(int, id)
    FIELD(int, part_id)
    FIELD(QString, part_name)
    FIELD(QString, cargo)
    FIELD(QString, cities)
    FIELD(qint64, time)

    static QList<PartHistoryAuction> storeJson(const Json& reply)
    {
        return reply.list<PartHistoryAuction>("data.auctions");
    }
};

// A past auction as shown: the emblem is worked out from part_id, and cargo holds the display name
// instead of the record's own text.
struct eachHistoryAuction {
    ROW(eachHistoryAuction)
    FIELD(int, part_id)
    FIELD(QString, emblem)
    FIELD(QString, part)
    FIELD(QString, cargo)
    FIELD(QString, cities)
};

/// The open auctions, and who won the past ones.
class partnership_auctions : public PartnershipTab {
    Q_OBJECT
    QML_NAMED_ELEMENT(PartnershipAuctions)

public:
    SHOWN(bool, showsHistory)
    {
        return showsHistory_;
    }
    ROWS(eachAuction, auctions);
    ROWS(eachHistoryAuction, history);

    Q_INVOKABLE void getPartnershipAuctions();
    Q_INVOKABLE void getPartnershipAuctionsHistory();
    Q_INVOKABLE void askBidAuction(int id);

private:
    void start() override;
    void draw() override;
    void clearAuctions(bool forHistory);
    void bidAuction(int id);

    bool showsHistory_ = false;
    // The source of the auctions rows; clearAuctions() empties it before either list is requested.
    QList<PartContract> contracts_;
    // Server time when contracts_ was filled, which updateUI() needs for its countdown rule.
    qint64 loadedAt_ = 0;
    // By contract id; bidAuction() adds the entries and draw() reads them.
    QHash<int, Pending> bids_;
};
