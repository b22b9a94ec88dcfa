/*
 * Declares the screen where coffees are exchanged for boosts. Once started, it requests its data
 * through `getCoffeeShopRedeem`. Three row lists carry the offers, while the balance and the texts
 * of the running boosts are exposed as properties read from private fields.
 */
#pragma once

#include "core/requests/request.h"
#include "core/screens/screen.h"

struct boostOffer {
    ROW(boostOffer)
    FIELD(QString, type) ///< Kind and package, joined by "_".
    FIELD(QString, title)
    FIELD(QString, picture)
    FIELD(QString, duration)
    FIELD(int, price)
    FIELD(bool, affordable)
};

/// The boosts that coffees buy.
class coffee_shop_redeem : public Screen {
    Q_OBJECT
    QML_NAMED_ELEMENT(CoffeeShopRedeem)

public:
    ROWS(boostOffer, speedups);
    ROWS(boostOffer, energyDrinks);
    ROWS(boostOffer, premiums);
    SHOWN(bool, loading)
    {
        return bool(loading_);
    }
    SHOWN(QString, coffees)
    {
        // The balance is optional so that an unknown amount shows as an empty text, whereas a
        // known balance of zero shows as "0".
        return coffees_value ? QString::number(*coffees_value) : QString();
    }
    /// Of the running boosts; empty while their offers are shown.
    SHOWN(QString, speedupText)
    {
        return speedup_text;
    }
    SHOWN(QString, energyText)
    {
        return energy_text;
    }

    Q_INVOKABLE void askForPowerUp(const QString& type);

private:
    struct Boost {
        int value = 0;
        qint64 finish = 0;

        QString text() const;
    };

    void start() override { getCoffeeShopRedeem(); }
    void draw() override;
    void getCoffeeShopRedeem();
    void getPowerUp(const QString& kind, const QString& package);
    void updateUI();

    Boost speedup_, energy_;
    QString speedup_text, energy_text;
    // Holds no value until a balance is stored, which `coffees` relies on to tell "not known" from
    // zero.
    std::optional<qint64> coffees_value;
    Pending loading_;
};
