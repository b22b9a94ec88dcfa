#pragma once

#include "core/records/fleet.h"
#include "core/screens/rows.h"

/// A row that draws itself, and needs to be told only which record it shows.
struct recordRow {
    ROW(recordRow)
    FIELD(int, id)
};

/// A trailer's picture and what it holds. A capacity that it lacks is an empty text.
struct trailerView {
    ROW(trailerView)
    FIELD(int, type)
    FIELD(QString, name)
    FIELD(QString, photo)
    FIELD(QString, weight)
    FIELD(QString, volume)
    FIELD(QString, europal)
};

/// A driver, or with no photo an empty seat.
struct crewView {
    ROW(crewView)
    FIELD(QString, name)
    FIELD(QString, photo)
    FIELD(int, rating)
};

/// The texts that the garage, the markets and the gas station have in common, in the player's units.
namespace figures {

/// Without grouping; halves go to the even neighbour.
QString whole(float number);
QString distance(float km);
QString engine(float cc, int power);
QString loadPower(float cc, int power, int comfort, int rating);
/// What a sale should bring. The server has the last word.
QString saleOffer(float share, qint64 price);

/// Empty views for null.
trailerView trailer(const UserTrailer* trailer);
crewView crew(const Drivers* driver);

} // namespace figures
