#pragma once

#include "core/records/social.h"
#include "core/requests/request.h"
#include "core/screens/screen.h"

struct eachFriend {
    ROW(eachFriend)
    FIELD(int, other_user)
    FIELD(QString, name)
    FIELD(QString, avatar)
    FIELD(bool, accept)
    FIELD(bool, reject)
    FIELD(bool, visit)
    FIELD(QString, cannot_visit_text) ///< How long until the next visit; empty unless visited.

    static eachFriend updateUI(const Friend& friendship);
    void visited(const QString& text);
};

struct eachSeat {
    ROW(eachSeat)
    FIELD(int, level_need)
    FIELD(bool, locked)
    FIELD(bool, used)
    FIELD(QString, name)
    FIELD(QString, avatar)
    FIELD(int, coins)
    FIELD(bool, open) ///< Drawn back from the table.
    FIELD(bool, paid) ///< Its visitor has left, and the coins fade.

    void updateSeat(const Seat& seat, int coinsWaiting);
    void emptySeat();
};

/// The coffee house's table with its visitors, and the strip of friends.
class coffee_shop_table : public Screen {
    Q_OBJECT
    QML_NAMED_ELEMENT(CoffeeShopTable)

public:
    ROWS(eachFriend, friends);
    ROWS(eachSeat, seats);
    SHOWN(bool, loading)
    {
        return bool(loading_);
    }
    SHOWN(bool, collecting)
    {
        return bool(collecting_);
    }
    SHOWN(bool, friendsCollapsed)
    {
        return friends_collapsed_down;
    }
    /// How many friends wait for an answer or can be visited.
    SHOWN(QString, friendsBadge);
    SHOWN(QString, allCoffees)
    {
        return allCoffees_;
    }
    SHOWN(int, currentCoffees)
    {
        return waiting_;
    }
    SHOWN(int, currentCoffeesVideo)
    {
        return (waiting_ * 115 + 99) / 100;
    }

    Q_INVOKABLE void toggleFriends();
    Q_INVOKABLE void collectCoffees();
    Q_INVOKABLE void watchVideo();
    Q_INVOKABLE void openProfile(int other_user) const;
    Q_INVOKABLE void acceptFriend(int other_user);
    Q_INVOKABLE void rejectFriend(int other_user);
    Q_INVOKABLE void visitFriend(int other_user);

private:
    void start() override;
    void draw() override;
    void getFriends();
    void fill(const QList<Friend>& friendships, const QList<Seat>& taken);
    void collectCoffees(const QString& place, const QString& provider);
    void openAllSeats(int seatNr);
    void openSeat(int seatNr);
    void closeSeat(int seatNr);
    void markVisited(int other_user, const QString& text);

    QList<eachFriend> friends_;
    QList<eachSeat> seats_;
    QString allCoffees_;
    int waiting_ = 0;
    bool friends_collapsed_down = true;
    /// Of a watched video, until a collection has carried it.
    Form proof_;
    Pending loading_, collecting_;
};
