/*
 * Declares a paged tab of owned trailers with a shop beside it, where a single flag, read by
 * draw(), decides whether the catalogue has rows.
 */
#pragma once

#include "core/screens/pagedscreen.h"
#include "fleet/figures.h"

/// The garage's trailers tab: the company's own, and the shop.
class garage_trailers : public PagedScreen {
    Q_OBJECT
    QML_NAMED_ELEMENT(GarageTrailers)

public:
    garage_trailers() : PagedScreen(30) {}

    ROWS(recordRow, rows);
    ROWS(recordRow, catalogue);
    SHOWN(int, total);
    SHOWN(bool, buying)
    {
        return buying_;
    }

    Q_INVOKABLE void openBuyTrailerPanel() { setState(buying_, true); }
    Q_INVOKABLE void closeBuyTrailerPanel() { setState(buying_, false); }

private:
    void draw() override;
    // This empties only the company's own rows. The catalogue keeps its rows until draw() sets
    // them.
    void printList() override { rows.clear(); }

    bool buying_ = false;
};
