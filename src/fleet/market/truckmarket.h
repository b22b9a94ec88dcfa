#pragma once

#include "core/requests/request.h"
#include "core/screens/screen.h"
#include "fleet/market/offers.h"

/// A market of used trucks, of new ones, or of new ones for KRZ. Each has a selection of its own, so that it buys what
/// it shows even while another is open over it.
class TruckMarket : public Screen {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class Type { BuyUsedTrucks, BuyNewTrucks, BuyTrucksDirectly };
    Q_ENUM(Type)

    STATE(Type, type)
    {};
    /// 1 for city trucks, 0 for long-haul ones.
    STATE(int, for_city)
    {};

    ROWS(eachTruck, trucks);
    ROWS(eachEngine, engines);
    SHOWN(offerView, offer)
    {
        return shown_;
    }
    SHOWN(QString, title);
    SHOWN(QString, buyText)
    {
        return buyText_;
    }
    SHOWN(bool, canBuy)
    {
        return canBuy_;
    }
    SHOWN(bool, loading)
    {
        return bool(loading_);
    }
    /// The server's list has arrived, though it may be empty.
    SHOWN(bool, listed)
    {
        return listed_;
    }
    /// The time until the server has other offers.
    SHOWN(QString, nextOffers);

    Q_INVOKABLE void getTrucksList(int city);
    Q_INVOKABLE void selectThisTruck(int index);
    Q_INVOKABLE void selectThisEngine(int engineID) { setState(selectedEngine, engineID); }
    Q_INVOKABLE void buyTruckNow();

private:
    void start() override;
    void draw() override;
    void listCatalogue();
    void showTruck();
    void listEngines(const Truck& model);
    Form purchaseForm() const;

    QList<TruckOffer> offers_;
    int selectedTruck = 0; ///< An index into the offers.
    int selectedEngine = 0;
    offerView shown_;
    QString buyText_;
    bool canBuy_ = false;
    bool listed_ = false;
    Pending loading_;
};
