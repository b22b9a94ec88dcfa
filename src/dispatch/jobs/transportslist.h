#pragma once

#include "core/requests/request.h"
#include "core/screens/screen.h"
#include "dispatch/jobs/jobview.h"

/// The job board of a city, for the selected trucks; or a preview of another city's, in which nothing can be loaded.
class transports_list : public Screen {
    Q_OBJECT
    QML_NAMED_ELEMENT(TransportsList)

public:
    /// Selects trucks that stand in one city, and opens its board. The first one's trailer stands for all.
    static void printTransports(const TruckIds& trucks);

    /// The city of a preview; 0 on the board itself.
    STATE(int, selectedDemoCityID)
    {};
    ROWS(jobView, rows);
    SHOWN(QString, cityTitle);
    /// The name of a preview's city.
    SHOWN(QString, available_in);
    SHOWN(bool, loading)
    {
        return bool(loading_);
    }
    SHOWN(bool, listed)
    {
        return listed_;
    }
    SHOWN(bool, byEarnings)
    {
        return byEarnings_;
    }

    Q_INVOKABLE void sortAndPrintByDistance();
    Q_INVOKABLE void sortAndPrintByEarnings();
    Q_INVOKABLE void askForLoading(int job);
    Q_INVOKABLE void closeTransportsList();

private:
    void start() override;
    void draw() override;
    int city() const { return selectedDemoCityID > 0 ? selectedDemoCityID : chosen_.selectedCityID; }
    void downloadTransportsList(int cityID);
    void printList(bool byEarnings);

    Selection chosen_;
    QList<Transport> transports_;
    Pending loading_;
    bool listed_ = false;
    bool byEarnings_ = false;
};
