#include "app/application.h"

#include "app/wiring/wiring.h"
#include "core/apppaused.h"
#include "core/errorhandler.h"
#include "core/global.h"
#include "localisation/languagepack.h"
#include "platform/device.h"
#include "ui/map/maptiles.h"
#include "ui/pictures/artprovider.h"

#include <QLoggingCategory>
#include <QQuickWindow>
#include <chrono>

namespace {

Q_LOGGING_CATEGORY(frames, "dunvarel.frames", QtWarningMsg)

/// With QT_LOGGING_RULES="dunvarel.frames.info=true", logs when each frame was shown, in nanoseconds of Unix time, and
/// how long it took to draw, for measuring the game from outside.
void reportFrames(QQuickWindow* window)
{
    if (!window || !frames().isInfoEnabled())
        return;
    const auto began = std::make_shared<std::chrono::steady_clock::time_point>();
    QObject::connect(
        window, &QQuickWindow::beforeFrameBegin, window, [began] { *began = std::chrono::steady_clock::now(); },
        Qt::DirectConnection);
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [began] {
            const auto shown = std::chrono::steady_clock::now();
            const auto at = std::chrono::system_clock::now().time_since_epoch();
            qCInfo(frames, "frame at %lld ns took %.3f ms", qlonglong(std::chrono::nanoseconds(at).count()),
                   std::chrono::duration<double, std::milli>(shown - *began).count());
        },
        Qt::DirectConnection);
}

} // namespace

Application::Application() : engine_(std::make_unique<QQmlApplicationEngine>())
{
    platform::shareFreedMemory();
    const auto applyLanguage = [](const QString& code) { LanguagePack(code).applyLabels(); };
    answer(&Entries::applyLanguage, applyLanguage);
    // The region choice needs words before a language is chosen.
    applyLanguage("en");

    wireStartup();
    wireBuildings();
    wireRewards();
    wireStaff();
    wirePartnership();
    wireWarehouse();
    wireFinance();
    wireFleet();
    wireDispatch();
    wireSocial();

    engine_->addImportPath("qrc:/qt/qml");
    engine_->addImageProvider("art", new ArtProvider);
    engine_->load(Panels::source("App/Main"));
    reportFrames(window());
    MapTiles::readAhead();
}

Application::~Application()
{
    // Replies must not arrive, and layouts must not look, while the state is taken away.
    platform::device().http.reset();
    engine_.reset();
    resetState();
}

QQuickWindow* Application::window() const
{
    return qobject_cast<QQuickWindow*>(engine_->rootObjects().value(0));
}

void Application::start(const ENV::Settings& settings)
{
    ENV::start(settings);
    GLOBAL::start();
    processState<ErrorHandler>();
    processState<AppPaused>();
    Panels::loadScene("Login");
}
