#pragma once

#include "partnership/partnership.h"

/// What the settings show but cannot change.
struct partnershipStanding {
    ROW(partnershipStanding)
    FIELD(bool, loaded)
    FIELD(bool, owned)
    FIELD(QString, emblem)
    FIELD(QString, budget)
    FIELD(QString, level)
    FIELD(double, level_percent)
};

/// The settings keep the server's own values until the player changes one, so that saving alters nothing else.
class partnership_settings : public PartnershipTab {
    Q_OBJECT
    QML_NAMED_ELEMENT(PartnershipSettings)

public:
    STATE(QString, part_name);
    STATE(QString, profile_message);
    STATE(bool, receive_requests)
    {};
    STATE(bool, deleteScreen)
    {};
    SHOWN(partnershipStanding, standing)
    {
        return standing_;
    }
    /// The index of each of the five drop-downs, in the order of their form fields.
    SHOWN(QList<int>, choices);
    SHOWN(bool, saving)
    {
        return bool(saving_);
    }

    Q_INVOKABLE static QStringList options(int dropDown);
    Q_INVOKABLE void pick(int dropDown, int index);
    Q_INVOKABLE void saveSettings();
    Q_INVOKABLE void askDeletePart();

    static int getDropdownValue(int percent, const QString& type);
    static int getDropdownPercent(int value, const QString& type);

private:
    void start() override { getPartSettings(); }
    void getPartSettings();
    void deletePart();

    partnershipStanding standing_;
    std::array<int, 5> values_{};
    Pending saving_;
};
