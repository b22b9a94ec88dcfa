/*
 * A job market screen whose two kinds differ only in the Profession they hand to the base. start()
 * triggers the first download, and QML reads the offers and calls hire().
 */
#pragma once

#include "core/requests/request.h"
#include "core/screens/screen.h"
#include "staff/employeecard.h"
#include "staff/profession.h"

/// The candidates of the job market.
class HiringList : public Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("HireDrivers and HireMechanics are its two kinds")

public:
    SHOWN(QList<employeeCard>, offers)
    {
        return offers_;
    }
    SHOWN(bool, loading)
    {
        // True while either the list or a hire awaits its reply.
        return download_ || hire_;
    }

    Q_INVOKABLE void hire(int code);

protected:
    explicit HiringList(const Profession& profession) : profession_(profession) {}

private:
    void start() override { downloadList(); }
    void downloadList();
    void printList(const Reply& reply);

    // A reference, because Profession::drives() compares addresses: a copy of the driver record
    // would pass for a mechanic.
    const Profession& profession_;
    QList<employeeCard> offers_;
    Pending download_, hire_;
};

class HireDrivers : public HiringList {
    Q_OBJECT
    QML_ELEMENT

public:
    HireDrivers() : HiringList(Profession::driver) {}
};

class HireMechanics : public HiringList {
    Q_OBJECT
    QML_ELEMENT

public:
    HireMechanics() : HiringList(Profession::mechanic) {}
};
