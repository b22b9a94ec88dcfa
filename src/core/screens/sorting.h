#pragma once

#include "core/screens/screen.h"

/// The sort selector above a list of trucks or drivers. All selectors share one choice, and they sort the session's
/// own lists, so every screen sees the new order.
class dispatcher_sorting : public Screen {
    Q_OBJECT
    QML_NAMED_ELEMENT(DispatcherSorting)

public:
    enum class Category { Contracts, Drivers, Trucks };
    Q_ENUM(Category)

    STATE(Category, cat)
    {};
    /// Only a list with more records than this is offered a selector.
    STATE(int, threshold)
    = 10;
    SHOWN(bool, offered);
    SHOWN(QStringList, options);
    SHOWN(int, current);

    Q_INVOKABLE void sort(int type);

    /// Copies each truck's trailer type from its trailer.
    static void saveTrailerType();

signals:
    /// The list is in a new order, and should be shown from its first page.
    void sorted();

private:
    void start() override { syncDropdown(); }
    void syncDropdown();
    void doSortingContracts();
    void doSortingTrucks();
    void doSortingDrivers();
};
