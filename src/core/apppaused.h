#pragma once

#include <QObject>

/// Brings the game up to date when the player comes back to it from another application.
class AppPaused : public QObject {
public:
    AppPaused();

private:
    void updateTrucks();

    /// The focus that the game gets as it starts is no return.
    bool wasAway_ = false;
};
