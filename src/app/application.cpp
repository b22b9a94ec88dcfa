#include "app/application.h"

#include "app/wiring/wiring.h"
#include "core/apppaused.h"
#include "core/errorhandler.h"
#include "core/global.h"
#include "localisation/languagepack.h"
#include "platform/device.h"
#include "ui/pictures/artprovider.h"

#include <QQuickWindow>

Application::Application() : engine_(std::make_unique<QQmlApplicationEngine>())
{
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
