#pragma once

#include <QJSEngine>
#include <QObject>
#include <memory>

namespace detail {
void keepUntilReset(std::shared_ptr<void> state);
}

/// The one T of this run of the game, made on first use. Whatever must outlive a screen lives here, so that
/// resetState() can take all of it away.
template <class T>
T& processState()
{
    static std::weak_ptr<T> known;
    auto state = known.lock();
    if (!state) {
        // QML makes a singleton of its own from a default constructor, so the shared objects take a parent instead.
        if constexpr (std::is_default_constructible_v<T>)
            state = std::make_shared<T>();
        else
            state = std::make_shared<T>(nullptr);
        known = state;
        detail::keepUntilReset(state);
    }
    return *state;
}

/// For the create() of a QML singleton that is the process's own T.
template <class T>
T* sharedWithQml()
{
    QJSEngine::setObjectOwnership(&processState<T>(), QJSEngine::CppOwnership);
    return &processState<T>();
}

/// Forgets everything that this run has learnt: session, configuration, clock, labels and every processState().
void resetState();
