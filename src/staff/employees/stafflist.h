/*
 * Declares the screen shared by drivers and mechanics, with a small subclass for each that QML can
 * create. The subclass does no more than pass its Profession to the base, which takes the page
 * size and the server operations from it.
 */
#pragma once

#include "core/requests/request.h"
#include "core/screens/pagedscreen.h"
#include "staff/employeecard.h"
#include "staff/profession.h"

/// The company's drivers or mechanics, and the details of one of them.
class StaffList : public PagedScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("HeadquarterDrivers and ServiceMechanics are its two kinds")

public:
    ROWS(employeeCard, rows);
    /// Whose details are shown; 0 for the list.
    STATE(int, selected)
    {};
    SHOWN(employeeCard, details);
    SHOWN(bool, drivers)
    {
        return profession_.drives();
    }
    SHOWN(bool, firing)
    {
        return bool(firing_);
    }
    SHOWN(bool, skipping)
    {
        return bool(skipping_);
    }

    Q_INVOKABLE void openTab();
    Q_INVOKABLE void printDetails(int id) { set_selected(id); }
    Q_INVOKABLE void closeDetails();
    Q_INVOKABLE void fireAsk();
    Q_INVOKABLE void skipTimeAsk();

signals:
    // Sent on every closeDetails(), so also when a tab is opened or somebody has been fired.
    void detailsClosed();

protected:
    explicit StaffList(const Profession& profession) : PagedScreen(profession.pageSize), profession_(profession) {}

private:
    // The cards carry their countdowns as text, so they must be built again for the time to move.
    void start() override { redrawEverySecond(); }
    void draw() override;
    void printList() override { rows.clear(); }
    void fireProceed(int id);
    void skipTimeProceed(int id);

    // A reference, not a copy: reply handlers use its address even after the screen has gone, so
    // the Profession must outlive both.
    const Profession& profession_;
    Pending firing_, skipping_;
};

class headquarter_drivers : public StaffList {
    Q_OBJECT
    QML_NAMED_ELEMENT(HeadquarterDrivers)

public:
    headquarter_drivers() : StaffList(Profession::driver) {}
};

class service_mechanics : public StaffList {
    Q_OBJECT
    QML_NAMED_ELEMENT(ServiceMechanics)

public:
    service_mechanics() : StaffList(Profession::mechanic) {}
};
