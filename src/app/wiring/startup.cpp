/*
 * Connects the header, the reminders and the tutorial to the entry points, and opens the settings
 * and company panels. Reminders hang on the header as well: remind() runs on its refreshed signal,
 * not on an entry point.
 */
#include "app/wiring/wiring.h"
#include "core/header/headerui.h"
#include "core/session/user.h"
#include "startup/prompts/reminders.h"
#include "startup/tutorial/tutorial.h"

void wireStartup()
{
    // The header is the receiver of these connections, so they end with it. The same holds for the
    // two objects below.
    auto* header = &processState<HeaderUI>();
    QObject::connect(&entries(), &Entries::gameSceneStarted, header, &HeaderUI::start);
    QObject::connect(&entries(), &Entries::updateHeader, header, &HeaderUI::updateHeader);
    QObject::connect(&entries(), &Entries::hidePmAlert, header, &HeaderUI::hidePmAlert);
    QObject::connect(&entries(), &Entries::hideNotifAlert, header, &HeaderUI::hideNotifAlert);

    auto* reminders = &processState<Reminders>();
    QObject::connect(&entries(), &Entries::gameSceneStarted, reminders, &Reminders::rateGame);
    QObject::connect(header, &HeaderUI::refreshed, reminders, &Reminders::remind);

    auto* tutorial = &processState<Tutorial>();
    QObject::connect(&entries(), &Entries::getTutorial, tutorial, &Tutorial::getTutorial);
    QObject::connect(&entries(), &Entries::tutorialCheck, tutorial, &Tutorial::tutorialCheck);
    QObject::connect(&entries(), &Entries::getTruckBonusWithDelay, tutorial, &Tutorial::getTruckBonusWithDelay);

    answerWithPanel(&Entries::openSettings, "Startup/SettingsWindow");
    answerWithPanel(&Entries::openCompanyPopup, "Startup/CompanyPopup");
    // Qt calls slots in the order they were connected, so this comes after the header's start and
    // rateGame.
    answer(&Entries::gameSceneStarted, [] {
        if (User::company.location.isEmpty())
            emit entries().openCompanyPopup();
    });
}
