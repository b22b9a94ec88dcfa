#pragma once

#include "platform/timer.h"

#include <QObject>

struct FleetLists;
struct FleetReport;

/// The fleet update: how the game learns what the server's trucks have been doing. It never warns or re-sends, and it
/// only updates records, without adding or removing any.
class updateDispatcher : public QObject {
    Q_OBJECT

public:
    /// Starts the regular updates.
    void start();
    /// Asks now. The reply to an earlier request that is still pending will not be read.
    void startUpdate();

signals:
    /// The records have been written, and the screens are about to redraw.
    void applied();

private:
    /// `before` is the fleet as it was when the update was asked for.
    void readOnWorker(const QByteArray& document, int request, const FleetLists& before);
    void proceedUpdate2(const FleetReport& report, const FleetLists& before, const FleetLists& after);

    platform::Timer timer_;
    int newestRequest_ = 0;
    int appliedRequest_ = 0;
};
