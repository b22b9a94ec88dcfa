/*
 * Drives the garage's truck list and the panels for one chosen truck. view_ decides what is shown
 * and truck_selected which truck the actions concern. Actions send requests whose replies change
 * the shared fleet records by id, and draw() rebuilds the rows, the details and the pickers from
 * those records. Selling, skipping a wait and unregistering go in two steps: one method asks the
 * player, and its counterpart sends the request.
 */
#pragma once

#include "core/requests/request.h"
#include "core/screens/pagedscreen.h"
#include "fleet/garage/truckviews.h"

/// The garage's trucks tab: the list, and the details of one truck with all that can be done to it.
class garage_trucks : public PagedScreen {
    Q_OBJECT
    QML_NAMED_ELEMENT(GarageTrucks)

public:
    // All but List need a selected truck; draw() falls back to List when that truck is gone.
    enum class View { List, Details, Painting, DriverPicker, TrailerPicker };
    Q_ENUM(View)

    garage_trucks() : PagedScreen(20) {}

    SHOWN(View, view)
    {
        return view_;
    }

    // The list
    ROWS(eachOwnTruck, rows);
    // Counts the whole fleet, not just the page in rows.
    SHOWN(int, total);
    Q_INVOKABLE void openTrucksTab();
    Q_INVOKABLE void clickDetails(int id);

    // The details
    SHOWN(truckDetails, details)
    {
        return details_;
    }
    // The index in this list is what refillOption returns and updateAutoRefill takes.
    SHOWN(QStringList, refillOptions);
    SHOWN(int, refillOption)
    {
        return refillOption_;
    }
    SHOWN(bool, working)
    {
        return bool(working_);
    }
    // truck_selected stays as it is, so opening the same truck again keeps its pending work.
    Q_INVOKABLE void closeDetails() { show(View::List); }
    Q_INVOKABLE void sellAsk();
    Q_INVOKABLE void skipTimeAsk();
    Q_INVOKABLE void updateAutoRefill(int option);

    // Crew and trailer
    ROWS(recordRow, availableDrivers);
    ROWS(recordRow, availableTrailers);
    // Reads the seat from the current record at the moment of the click, not from the details as
    // last drawn.
    Q_INVOKABLE void clickOnDriver1() { clickOnSeat(selected().driver1); }
    Q_INVOKABLE void clickOnDriver2() { clickOnSeat(selected().driver2); }
    Q_INVOKABLE void closeDriversPanel() { show(View::Details); }
    Q_INVOKABLE void openDriverProfile(int driver);
    Q_INVOKABLE void clickOnTrailer();
    Q_INVOKABLE void closeTrailersPanel() { show(View::Details); }

    // Paint
    STATE(double, alphaSlider)
    {};
    STATE(double, redSlider)
    {};
    STATE(double, greenSlider)
    {};
    STATE(double, blueSlider)
    {};
    /// The sliders' colour as a paint text.
    SHOWN(QString, previewPainting);
    SHOWN(bool, paintWithKRZ);
    Q_INVOKABLE void openPaniting();
    Q_INVOKABLE void closePainting() { show(View::Details); }
    Q_INVOKABLE void updatePaint();

    // Plates
    Q_INVOKABLE void askWhichRegister();
    Q_INVOKABLE void registerCustomPlate(const QString& plate);
    Q_INVOKABLE void getRandomPlate();
    Q_INVOKABLE void unregisterAsk();

private:
    // Since draw() repeats every second, it must not reset what the player is setting, such as the
    // sliders or the refill option.
    void start() override { redrawEverySecond(); }
    void draw() override;
    // Only empties the rows; draw() fills them from User::trucks.
    void printList() override { rows.clear(); }
    void show(View view);
    /// An empty record when the truck is gone.
    UserTruck selected() const;

    void printTruckDetails(const UserTruck& truck);
    void sellProceed();
    void skipTimeProceed();

    void clickOnSeat(int driverId);
    void openDriversPanel();
    void openTrailersPanel() { show(View::TrailerPicker); }
    void drawPickers();
    void removeDriver(int remove_driver_id);
    void detachTrailer();

    void askForPlate();
    void registerTruck(Form form);
    void unregisterProceed();

    View view_ = View::List;
    // An id and not a pointer, because the fleet list can be sorted or lose trucks while the
    // details are open. It is 0 until a truck is opened.
    int truck_selected = 0;
    // Rebuilt on each draw, and left empty in the list view.
    truckDetails details_;
    // An index into the refill levels, not a percentage.
    int refillOption_ = 0;
    /// A sale, a skip or an unregistration.
    Pending working_;
};
