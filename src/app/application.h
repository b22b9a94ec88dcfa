#pragma once

#include "core/session/env.h"

#include <QQmlApplicationEngine>

class QQuickWindow;

/// One run of the game: its window, and its features connected to each other.
class Application {
public:
    /// Opens the window, still empty.
    Application();
    ~Application();

    /// Null when the window could not be made.
    QQuickWindow* window() const;
    QQmlEngine& engine() const { return *engine_; }

    /// Shows the start scene. The settings must name the servers by now.
    void start(const ENV::Settings& settings);

private:
    std::unique_ptr<QQmlApplicationEngine> engine_;
};
