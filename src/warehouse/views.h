#pragma once

#include "core/records/fleet.h"
#include "core/screens/rows.h"

/// A percentage, green when it is high and red when it is low.
struct ratioView {
    ROW(ratioView)
    FIELD(QString, text)
    FIELD(bool, high)
    FIELD(bool, low)
};

/// The local company that a truck is about to be sent to, and what the selected truck would do there.
struct orderView {
    ROW(orderView)
    FIELD(QString, logo)
    FIELD(QString, city)
    FIELD(QString, cargo)
    FIELD(QString, loadPicture)
    FIELD(ratioView, ratio)
    FIELD(QString, distance)
    FIELD(QString, reward)
    FIELD(bool, sendable)
};

struct truckTile {
    ROW(truckTile)
    FIELD(int, id)
    FIELD(int, model)
    FIELD(QString, paint)
    FIELD(int, trailerType)
    FIELD(QString, plate)
    FIELD(int, rating)
    FIELD(bool, selected)
};

/// The ids of a strip, of which one is selected while there are any.
struct Strip {
    /// Selects the first.
    void fill(const QList<int>& listed)
    {
        ids = listed;
        selected = ids.value(0);
    }
    /// Selects the last of those that remain.
    void remove(int id)
    {
        ids.removeAll(id);
        selected = ids.value(ids.size() - 1);
    }

    QList<int> ids;
    int selected = 0;
};

// What the storage and the supplier tab show alike.
namespace views {

inline const QString noAmount = " - - - ";

/// How full a stock is, in whole percent; nothing for a stock without a capacity.
std::optional<qint64> percentFull(double available, double max);
ratioView ratio(std::optional<qint64> percent);
/// Empty for a load type that the warehouse does not handle.
QString loadPicture(const QString& load_type);
/// "Lyon (France)"
QString place(int city);
/// Whole miles, or the kilometres as they are, with the unit.
QString distance(float kilometres);
QString reward(float money);
/// Prices are per 100 km, and only whole hundreds count.
float hundreds(float kilometres);
/// "~1h 3m": the started minutes of a trip at an average speed, with hours only past the first.
QString tripTime(qint64 kilometres, float speed);

QList<truckTile> tiles(const Strip& trucks);
/// It stands in a city without a load.
bool isIdle(const UserTruck& truck);
/// Puts the session's truck on the leg that a reply's `data.truck` describes; `more` are further fields to take.
void sendOff(int truckId, const Json& reply, const Fields& more = {});

} // namespace views
