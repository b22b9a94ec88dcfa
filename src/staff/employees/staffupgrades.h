#pragma once

#include "core/requests/request.h"
#include "core/screens/screen.h"
#include "staff/profession.h"

/// A licence or the next rating.
struct trainingCourse {
    ROW(trainingCourse)
    FIELD(QString, license) ///< Empty for the rating.
    FIELD(QString, title)
    FIELD(int, stars)
    FIELD(int, needed)
    FIELD(QString, clocks)
    FIELD(double, progress)
    FIELD(QString, price)
};

/// The courses that are open to a driver or a mechanic, and the clock points invested towards them.
class StaffUpgrades : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("HeadquarterDriversUpgrades and ServiceMechanicsUpgrades are its two kinds")

public:
    ROWS(trainingCourse, courses);
    SHOWN(bool, open)
    {
        return person_ != 0;
    }
    SHOWN(int, invested)
    {
        return invested_;
    }
    /// The points of the longest course.
    SHOWN(int, needed)
    {
        return needed_;
    }
    SHOWN(bool, canAdd);
    /// What the button for several points invests; 0 while there is no such button.
    SHOWN(int, several);

    Q_INVOKABLE void openUpgrades(int id);
    Q_INVOKABLE void closeUpgrades() { openUpgrades(0); }
    Q_INVOKABLE void openBuyClockpoints();
    Q_INVOKABLE void addClocks(int clocks);
    Q_INVOKABLE void upgrade();
    Q_INVOKABLE void licenseDriver(const QString& license);

protected:
    explicit StaffUpgrades(const Profession& profession) : profession_(profession) {}

private:
    void draw() override;
    void post(const QString& operation, const Form& fields, const QString& block, Request::Handler apply);

    const Profession& profession_;
    int person_ = 0;
    int invested_ = 0;
    int needed_ = 0;
    Pending block_;
};

class headquarter_drivers_upgrades : public StaffUpgrades {
    Q_OBJECT
    QML_NAMED_ELEMENT(HeadquarterDriversUpgrades)

public:
    headquarter_drivers_upgrades() : StaffUpgrades(Profession::driver) {}
};

class service_mechanics_upgrades : public StaffUpgrades {
    Q_OBJECT
    QML_NAMED_ELEMENT(ServiceMechanicsUpgrades)

public:
    service_mechanics_upgrades() : StaffUpgrades(Profession::mechanic) {}
};
