#pragma once

#include "core/records/cargo.h"
#include "core/screens/rows.h"

#include <QColor>

/// A contract, at auction or as one of the partnership's own.
struct eachAuction {
    ROW(eachAuction)
    FIELD(int, id)
    FIELD(QString, cities)
    FIELD(QString, cargo)
    FIELD(QString, distance)
    FIELD(QString, quantity)
    FIELD(QString, loadPicture)
    FIELD(QString, sizePicture)
    FIELD(QString, trailers)
    FIELD(bool, fragile)
    FIELD(bool, danger)
    FIELD(QString, win)
    FIELD(QString, penalty)
    // At auction
    FIELD(QColor, headerColor)
    FIELD(QString, level)
    FIELD(QString, open_in)
    FIELD(QString, duration)
    FIELD(bool, lastBidder)
    FIELD(bool, bidding)
    // Owned
    FIELD(bool, won)
    FIELD(bool, lost)
    FIELD(QString, in_progress_text)
    FIELD(double, shareLeft)
    FIELD(QString, duration_time)

    /// Only a start that was at most two minutes away at `loadedAt` is counted down.
    static eachAuction updateUI(const PartContract& contract, qint64 loadedAt);
    static eachAuction ownUpdateUI(const PartContract& contract);
};
