/*
 * Declares a screen that fills a chart it does not create.
 */
#pragma once

#include "core/requests/request.h"
#include "finance/chart/chart.h"

/// What the company has spent, by category, as a ring.
class accountancy_statistics : public Screen {
    Q_OBJECT
    QML_NAMED_ELEMENT(AccountancyStatistics)
    Q_PROPERTY(Tavrillo::Chart* chart MEMBER chart REQUIRED)

public:
    SHOWN(bool, loading)
    {
        return bool(loading_);
    }
    SHOWN(bool, charted)
    {
        return charted_;
    }

private:
    void start() override;
    void getStatistics();

    // Set by QML through the required property, and needed before start() runs.
    Tavrillo::Chart* chart = nullptr;
    // Turns true with the first reply and stays so.
    bool charted_ = false;
    Pending loading_;
};
