#pragma once

#include "core/records/cargo.h"
#include "core/requests/request.h"
#include "core/screens/screen.h"
#include "warehouse/views.h"

struct eachCompanySupplier {
    ROW(eachCompanySupplier)
    FIELD(int, company_id)
    FIELD(QString, logo)
    FIELD(QString, name)
};

/// A local company's demand for one cargo.
struct eachCompanyDepositTransport {
    ROW(eachCompanyDepositTransport)
    FIELD(QString, logo)
    FIELD(QString, cargo)
    FIELD(QString, loadPicture)
    FIELD(QString, supply)
    FIELD(double, progress)
    FIELD(bool, fragile)
    FIELD(bool, danger)
    FIELD(bool, needed)
    FIELD(QString, price)

    static eachCompanyDepositTransport of(const CompanyDemand& demand);
};

/// The closest supplier of a cargo, and what a truck would earn by fetching it.
struct Supply {
    /// Tonnes, cubic metres or pallets: a full trailer, or as much as the truck can pull.
    float quantity(const UserTruck& truck, const UserTrailer& trailer) const;
    int legFrom(int city) const;

    QString id;
    CompanyDemand supplier;
    std::optional<qint64> stock;
    /// What the home city's company asked for.
    CompanyDemand demand;
    /// From the home city, in kilometres.
    float distance = 0;
    QList<Distance> distances;
    bool lastTruckSent = false;
};

/// The home city's companies, then the demands of one, then the supplier for one demand and the trucks to send there.
class warehouse_supplier : public Screen {
    Q_OBJECT
    QML_NAMED_ELEMENT(WarehouseSupplier)

public:
    enum Step { Companies, Demands, SupplyDetails };
    Q_ENUM(Step)

    ROWS(eachCompanySupplier, companies);
    ROWS(eachCompanyDepositTransport, demands);
    ROWS(truckTile, trucks);

    SHOWN(Step, step)
    {
        return supply_ ? SupplyDetails : company_.company_id ? Demands : Companies;
    }
    SHOWN(bool, loading)
    {
        return bool(loading_);
    }
    SHOWN(eachCompanySupplier, company)
    {
        return company_;
    }
    SHOWN(orderView, order);
    SHOWN(QString, trailers)
    {
        return supply_ ? supply_->supplier.trailers.left(3) : QString();
    }
    SHOWN(truckTile, selectedTruck);
    SHOWN(QString, truckCity);
    STATE(bool, informing)
    {};

    Q_INVOKABLE void getDemands(int company_id);
    /// For the demand in this row.
    Q_INVOKABLE void getClosestSupply(int row);
    Q_INVOKABLE void selectTruck(int truck_id) { setState(trucks_.selected, truck_id); }
    Q_INVOKABLE void loadTruck();
    Q_INVOKABLE void toggleInfo() { set_informing(!informing); }
    Q_INVOKABLE void closeDemands() { setState(company_, {}); }
    Q_INVOKABLE void closeCloseSupplier();

private:
    void start() override { getCompanies(); }
    void draw() override { trucks.show(views::tiles(trucks_)); }

    void getCompanies();
    void getAvailableTrucks();

    eachCompanySupplier company_;
    QList<CompanyDemand> demands_;
    std::optional<Supply> supply_;
    Strip trucks_;
    Pending loading_, asking_;
};
