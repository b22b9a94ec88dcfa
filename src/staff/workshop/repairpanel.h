#pragma once

#include "core/screens/screen.h"
#include "staff/employeecard.h"
#include "staff/workshop/workshoprules.h"

/// One way to deal with a part, or the revision. Its figures are blank when the catalogue has none.
struct workshopOffer {
    ROW(workshopOffer)
    FIELD(int, work)
    FIELD(bool, impossible) ///< The repair of a part that can only be replaced.
    FIELD(bool, priced)
    FIELD(QString, price)
    FIELD(QString, time)
    FIELD(QString, mechanics) ///< Chosen and needed.
    FIELD(bool, staffed)
};

/// The offers for one part of a truck or for its revision, and the choice of the mechanics who do the work.
class RepairPanel : public Screen {
    Q_OBJECT
    QML_ELEMENT

public:
    ROWS(workshopOffer, offers);
    ROWS(employeeCard, mechanics);
    SHOWN(bool, open)
    {
        return truck_ != 0;
    }
    SHOWN(QString, partName)
    {
        return workshop::partName(part_).toUpper();
    }
    SHOWN(QString, picture)
    {
        return revision_ ? "workshop/revision" : workshop::partPicture(part_);
    }
    /// The chosen mechanics, in the order of their choice.
    SHOWN(QVariant, crew)
    {
        return QVariant::fromValue(crew_);
    }

    Q_INVOKABLE void openRepairPanel(int truckId, const QString& part, bool revision = false);
    Q_INVOKABLE void openRevisionPanel(int truckId) { openRepairPanel(truckId, {}, true); }
    Q_INVOKABLE void closeRepairPanel() { openRepairPanel(0, {}); }
    Q_INVOKABLE void toggleMechanic(int id);
    /// Starts the work of an offer, if exactly the mechanics that it needs are chosen.
    Q_INVOKABLE void order(int work);

private:
    void draw() override;
    workshopOffer describe(const UserTruck& truck, workshop::Work work) const;
    void repairPart();
    void replacePart(int quality);
    void startRevision();
    QString crewField() const;

    int truck_ = 0;
    QString part_;
    bool revision_ = false;
    QList<int> crew_;
};
