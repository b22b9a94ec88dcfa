#pragma once

#include "partnership/partnership.h"

struct Wildcard {
    int id;
    /// The cards put in or, from 1000 on, the time until which it is active.
    qint64 invested;
    int xp;
    int duration;
    int price;
};

struct eachWildcard {
    ROW(eachWildcard)
    FIELD(int, wildcard)
    FIELD(QString, gainText)
    FIELD(QString, cardsText)
    FIELD(double, fill)
    FIELD(bool, canActivate)
    /// These two are empty unless cards can be added, and unless it is active.
    FIELD(QString, priceText)
    FIELD(QString, timeWaitingText)

    static eachWildcard updateUI(const Wildcard& wildcard, int yourCards);
};

class partnership_wildcards : public PartnershipTab {
    Q_OBJECT
    QML_NAMED_ELEMENT(PartnershipWildcards)

public:
    SHOWN(QString, yourCardsText)
    {
        return QString::number(yourCards);
    }
    ROWS(eachWildcard, rows);

    Q_INVOKABLE void addCards(int wildcard);
    Q_INVOKABLE void activateWildcard(int wildcard);

private:
    void start() override;
    void draw() override;
    void getWildcards();

    int yourCards = 0;
    QList<Wildcard> wildcards_;
};
