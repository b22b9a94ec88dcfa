/*
 * Declares the storage screen and the rows it shows. The screen keeps records and ids, and the
 * shown values are computed from them, so handlers change the private state and leave the texts
 * alone. An open demand marks a delivery under way; the strips hold the trucks and drivers to
 * choose from for it.
 */
#pragma once

#include "core/records/cargo.h"
#include "core/requests/request.h"
#include "core/screens/screen.h"
#include "warehouse/views.h"

/// A consignment in the warehouse.
struct eachWarehouseStorage {
    ROW(eachWarehouseStorage)
    FIELD(int, company_id)
    FIELD(int, cargo_id)
    FIELD(int, distance)
    FIELD(QString, logo)
    FIELD(QString, company)
    FIELD(QString, cargo)
    FIELD(QString, loadPicture)
    FIELD(QString, weight)
    FIELD(QString, supply)

    static eachWarehouseStorage of(const Warehouse& demand);
};

// A driver to choose for the delivery. Whether the driver works depends on the selected truck, so
// the tiles have to be built anew when that changes.
struct eachDriverForCityTruck {
    ROW(eachDriverForCityTruck)
    FIELD(int, id)
    FIELD(QString, name)
    FIELD(QString, portrait)
    FIELD(int, rating)
    FIELD(double, energy)
    FIELD(bool, works) ///< Good and rested enough for the selected truck.
    FIELD(bool, selected)
};

/// The warehouse's consignments, and delivering one of them in the city.
class warehouse_storage : public Screen {
    Q_OBJECT
    QML_NAMED_ELEMENT(WarehouseStorage)

public:
    ROWS(eachWarehouseStorage, cargos);
    ROWS(truckTile, trucks);
    ROWS(eachDriverForCityTruck, drivers);

    // False until the first reply, so that loading isn't mistaken for an empty storage.
    SHOWN(bool, noStorage)
    {
        return loaded_ && stored_.isEmpty();
    }
    SHOWN(bool, delivering)
    {
        return demand_.has_value();
    }
    /// The consignment being delivered.
    SHOWN(eachWarehouseStorage, consignment);
    SHOWN(orderView, order);
    SHOWN(QString, cantity);
    SHOWN(QString, eta);

    Q_INVOKABLE void getCompanyDemand(int company_id, int cargo_id, int distance);
    Q_INVOKABLE void selectTruck(int truck_id) { setState(trucks_.selected, truck_id); }
    Q_INVOKABLE void selectDriver(int driver_id) { setState(drivers_.selected, driver_id); }
    Q_INVOKABLE void loadTruck();
    Q_INVOKABLE void closeCloseDemandDetails();

private:
    // The demand being served, with the ids it was asked for. Company and cargo together identify
    // the consignment it is served from.
    struct Demand {
        bool wants(const Warehouse& cargo) const { return cargo.company_id == companyId && cargo.cargo_id == cargoId; }

        int companyId = 0;
        int cargoId = 0;
        CompanyDemand cargo;
        double max = 0;
        /// For one unit of a truck's capacity.
        float price = 0;
        /// One way, in kilometres.
        int distance = 0;
    };

    void start() override { getWarehouseStorage(); }
    void draw() override;

    void getWarehouseStorage();
    void clearAll();
    void getAvailableTrucks();
    void getAvailableDrivers();
    void updateCantity(const Demand& delivered, const Json& transport);

    /// The selected truck's index in the city-truck tables; -1 for none.
    int sizeClass() const;
    // In the unit of the demand's load type; nothing without a truck of known size, a demand or a
    // known type.
    std::optional<float> capacity() const;

    QList<Warehouse> stored_;
    bool loaded_ = false;
    // Empty while no delivery is open; check it, or a sizeClass() of 0 or more, before reading it.
    std::optional<Demand> demand_;
    Strip trucks_, drivers_;
    // Ids sent off since clearAll() last ran, kept out of the strips when another delivery is
    // opened.
    QList<int> trucks_used, drivers_used;
    Pending loading_, asking_;
};
