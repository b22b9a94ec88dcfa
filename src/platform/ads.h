#pragma once

#include "platform/timer.h"

#include <optional>

namespace platform {

/// Stands in for a rewarded-video service, which a desktop lacks. It keeps the clip's time and tells how it ended;
/// the game draws it.
class Ads : public QObject {
    Q_OBJECT

public:
    enum class Result { Failed, Skipped, Finished };

    static constexpr Duration clipLength = 5s;
    /// After a clip, the next is not ready for this long, unless in test mode.
    static constexpr Duration loadingTime = 1s;

    Ads();

    /// Without an app id of seven digits no clip is ever ready.
    void initialize(const QString& appId, bool testMode);
    bool isReady(const QString& placement) const;
    /// The clip fails if the game loses the focus while it plays.
    void show(const QString& placement);
    /// Ends the clip that is playing, if any.
    void end(Result result);

    Duration played() const;

signals:
    void started();
    void finished(platform::Ads::Result result);

private:
    bool known_ = false;
    bool testMode_ = false;
    std::optional<Duration> startedAt_;
    Timer timer_;
};

} // namespace platform
