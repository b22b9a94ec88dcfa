/*
 * Declares the mini-game's screen, which joins the workers, the till they share and the plane
 * shop. Its properties are computed from private state that status replies load and that local
 * steps, purchases and rewards change in between. A worker is reached through product(), and the
 * three timers drive the frames, the redraws and the retries.
 */
#pragma once

#include "core/screens/screen.h"
#include "rewards/clicker/eachclicker.h"

struct planeOffer {
    ROW(planeOffer)
    FIELD(QString, name) ///< The server's code for it.
    FIELD(QString, caption)
    FIELD(QString, picture)
    FIELD(int, stars)
    FIELD(QString, price)
    FIELD(bool, affordable)
};

/// The mini-game, and in planeshop.cpp its shop.
class Clicker : public Screen {
    Q_OBJECT
    QML_ELEMENT

public:
    // Product ids run from 1 to this number, while list positions start at 0.
    static constexpr int productCount = 10;
    static constexpr char panel[] = "Rewards/ClickerPanel";

    Clicker();
    ~Clicker() override;

    STATE(bool, redeem)
    {};
    SHOWN(bool, loaded)
    {
        return loaded_;
    }
    SHOWN(bool, loading)
    {
        return waiting_;
    }
    SHOWN(bool, dispatcher)
    {
        return till_.dispatcher;
    }
    SHOWN(bool, doubled)
    {
        return till_.doubled();
    }
    SHOWN(QString, moneyText);
    SHOWN(QString, timer);
    SHOWN(QString, bonusTimer);

    /// By its place in the list, from 0.
    Q_INVOKABLE eachClicker* product(int index) const { return products.value(index); }
    Q_INVOKABLE void toggleDispatchers();
    Q_INVOKABLE void openDoubleBonusVideo();
    Q_INVOKABLE void askFor30MinBonus();

    ROWS(planeOffer, offers);
    // True when the last status carried "later" in place of the prices.
    SHOWN(bool, warningRedeem)
    {
        return shopClosed_;
    }
    SHOWN(QString, ownPlanesText)
    {
        return QString::number(ownPlanes);
    }
    SHOWN(QString, planePriceText);
    SHOWN(bool, planeAffordable);
    SHOWN(QString, timeToRedeem);

    Q_INVOKABLE void openRedeem() { set_redeem(true); }
    Q_INVOKABLE void buyPlane();
    // Takes the name of a planeOffer, not its caption.
    Q_INVOKABLE void redeemReward(const QString& offer);
    Q_INVOKABLE void askResetProgress();

private:
    void start() override;
    void draw() override;
    void activate();
    void setWaiting(bool waiting);
    void step();

    void getClickerStatus();
    void readStatus(const Reply& reply);
    void statusFailed(const Reply& reply);
    void createClicker();

    void open30minBonusVideo();
    void checkVideo(const Form& video);
    void get30MinBonus(const Form& video);

    void readShop(const Json& prices);
    void drawOffers();
    double planePrice() const;
    void resetProgress();

    // Each worker keeps a reference to this, so it is changed in place and never swapped for
    // another object.
    ClickerTill till_;
    // Children of this object, made once in the constructor; a new status reloads them instead of
    // replacing them.
    QList<eachClicker*> products;
    // Server time until which no further bonus video is offered.
    qint64 bonus30Min = 0;
    // Falls when planes are redeemed.
    int ownPlanes = 0;
    // Counts purchases and sets the next plane's price, so redeeming does not lower it.
    int totalPlanes = 0;
    // Has the same order as shopOffers(), which is how a price finds its offer.
    QStringList redeemPrices;
    bool shopClosed_ = false;

    bool loaded_ = false;
    bool waiting_ = false;
    int creations_ = 0;
    Pending status_;
    platform::Duration steppedAt_{};
    // retry_ serves both the wait before a creation and the wait before the next status, so
    // starting one cancels the other.
    platform::Timer frames_, redraws_, retry_;
};
