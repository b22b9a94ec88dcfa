// What tools/bench measures: the game played offscreen as in the tests, but with its timers on the real clock, and
// with the frame and fleet-update times that the game itself logs when asked to. Each figure is printed as
// "raw NAME VALUE..." for the script to take medians of.
//
//   dunvarel-bench --empty       an empty Controls window of the game's size: when its first frame was shown, and
//                                the memory that it holds
//   dunvarel-bench               the game on the largest company: login, every tab, scrolling, a fleet update, idling
#include "app/application.h"
#include "buildings/buildingkinds.h"
#include "core/records/catalogue.h"
#include "core/screens/panels.h"
#include "core/session/env.h"
#include "core/session/user.h"
#include "dispatch/trucks/truckstate.h"
#include "platform/log.h"
#include "tests/support/gametest.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <pugixml.hpp>
#include <sys/resource.h>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void print(const QString& name, const QList<double>& values)
{
    QStringList texts;
    for (const double value : values)
        texts.append(QString::number(value, 'f', 3));
    std::printf("raw %s %s\n", qPrintable(name), qPrintable(texts.join(' ')));
    std::fflush(stdout);
}

/// The most memory that this process has held, in megabytes.
double peakMemory()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:"))
            return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// Every tab that a building's window has, as app/wiring places them.
const std::vector<std::pair<int, int>>& everyTab()
{
    using namespace BuildingType;
    static const std::vector<std::pair<int, int>> tabs{
        {Headquarter, 1}, {Headquarter, 2}, {Headquarter, 3}, {Garage, 1},      {Garage, 2},      {Garage, 3},
        {Garage, 4},      {Dispatcher, 1},  {Dispatcher, 2},  {Dispatcher, 3},  {Dispatcher, 5},  {Service, 1},
        {Service, 2},     {Service, 3},     {Service, 4},     {FuelStation, 1}, {FuelStation, 2}, {FuelStation, 3},
        {Partnership, 1}, {Partnership, 2}, {Partnership, 3}, {Partnership, 4}, {Partnership, 5}, {Partnership, 6},
        {Partnership, 7}, {Warehouse, 1},   {Warehouse, 2},   {Warehouse, 3},   {Accountancy, 1}, {Accountancy, 2},
        {Accountancy, 3}, {Accountancy, 4}, {Accountancy, 5}, {CoffeHouse, 1},  {CoffeHouse, 2},  {CoffeHouse, 3}};
    return tabs;
}

QQuickItem* flickableIn(QQuickItem* item)
{
    if (item->inherits("QQuickFlickable"))
        return item;
    for (auto* child : item->childItems()) {
        if (auto* found = flickableIn(child))
            return found;
    }
    return nullptr;
}

/// The first object below `item` of the given class.
QObject* findPart(QObject* item, const char* className)
{
    for (auto* child : item->findChildren<QObject*>()) {
        if (child->inherits(className))
            return child;
    }
    return nullptr;
}

} // namespace

class Bench : public GameTest {
protected:
    Bench()
    {
        platform::onLog(&listener_, [this](QtMsgType, const QString& text, const QString&) {
            if (text.startsWith("frame at"))
                frames_.append(text.section(' ', 5, 5).toDouble());
            else if (text.startsWith("Fleet update on the main thread"))
                updates_.append(text.section(' ', -2, -2).toDouble());
        });
    }

    /// As the tests settle, but counting the time that passes while a request is out and nothing else happens.
    void settle() override
    {
        for (int round = 0; round < 2; ++round) {
            waitQuietly();
            QEvent prepareFrame(QEvent::UpdateRequest);
            QCoreApplication::sendEvent(window(), &prepareFrame);
        }
        waitQuietly();
        waitForPictures();
    }

    /// Milliseconds that `action` takes, less what the server took meanwhile.
    template <class Action>
    double clientTime(Action action)
    {
        const double waitedBefore = serverTime();
        const auto start = Clock::now();
        action();
        return msSince(start) - (serverTime() - waitedBefore);
    }

    /// Milliseconds from a tap that opens something to the end of the first frame that shows it with its replies
    /// applied and its pictures drawn, less the time that the server took meanwhile.
    template <class Action>
    double openTime(Action tap)
    {
        const double waitedBefore = serverTime();
        const auto start = Clock::now();
        tap();
        waitQuietly(2);
        waitForPictures();
        QEvent prepareFrame(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(window(), &prepareFrame);
        const double time = msSince(start) - (serverTime() - waitedBefore);
        settle();
        return time;
    }

    /// Gives the demo company this many trucks and drivers, copying its own, and starts the game again.
    void arrangeFleet(int trucks, int drivers)
    {
        resize("trucks", trucks, "driver1 = 0, driver2 = 0");
        resize("drivers", drivers, "truck = 0");
        restart();
    }

    void closeWindows()
    {
        while (shown("close"))
            tap("close");
    }

    /// Frame times while something is moved on step by step, one frame a step, as a finger would drag it: `move`
    /// takes it one step on, forward for the first half and back for the second.
    QList<double> drag(const std::function<void(double)>& move, double step, int steps)
    {
        QList<double> times;
        for (int i = 0; i < steps; ++i) {
            move(i < steps / 2 ? step : -step);
            const auto start = Clock::now();
            QEvent prepareFrame(QEvent::UpdateRequest);
            QCoreApplication::sendEvent(window(), &prepareFrame);
            times.append(msSince(start));
            QCoreApplication::processEvents();
        }
        return times;
    }

    /// Opening the garage's and the dispatcher's truck lists, the median of five after a first visit that loads
    /// their layouts; so the figure grows with the trucks rather than with what the first visit does once.
    double truckLists()
    {
        const auto openBoth = [this] {
            double time = 0;
            for (const int type : {BuildingType::Garage, BuildingType::Dispatcher}) {
                closeWindows();
                time += clientTime([&] { openBuilding(type, 2); });
            }
            return time;
        };
        openBoth();
        std::vector<double> times;
        for (int i = 0; i < 5; ++i)
            times.push_back(openBoth());
        std::ranges::sort(times);
        return times[2];
    }

    /// A popup as a player opens it: `arrive` gets to the control that opens it and is not timed; the tap on
    /// `control`, or else `open`, is.
    struct Popup {
        QString name;
        std::function<void()> arrive;
        QString control;
        std::function<void()> open;
    };

    /// Opens a panel as the button that opens it does.
    static std::function<void()> panel(const QString& layout, const QVariantMap& properties = {})
    {
        return [=] { Panels::open(layout, properties); };
    }

    /// Those of the start scene, which its buttons open as they are.
    std::vector<Popup> startPopups()
    {
        return {
            {"Startup/AboutPopup", {}, {}, panel("Startup/AboutPopup")},
            {"Startup/RegisterPopup", {}, {}, panel("Startup/RegisterPopup")},
            {"Startup/FastRegisterPopup", {}, {}, panel("Startup/FastRegisterPopup")},
            {"Startup/WorldInfo",
             {},
             {},
             panel("Startup/WorldInfo", {{"title", "Speed"}, {"text", "Ten times faster."}})},
            {"Startup/WizardWelcome", {}, {}, panel("Startup/WizardWelcome")},
            {"Startup/WizardName", {}, {}, panel("Startup/WizardName")},
            {"Startup/WizardPassword", {}, {}, panel("Startup/WizardPassword", {{"new_user", "newcomer"}})},
        };
    }

    /// Every popup of the game scene, and the garage's truck details.
    std::vector<Popup> everyPopup()
    {
        const auto building = [this](int type, int tab) { return [=, this] { openBuilding(type, tab); }; };
        const auto entry = [](void (Entries::*signal)()) { return [=] { emit(entries().*signal)(); }; };
        const auto taps = [this](const QStringList& paths) {
            return [=, this] {
                for (const auto& path : paths)
                    tap(path);
            };
        };
        const auto plateless = [this] {
            openBuilding(BuildingType::Garage, 2);
            User::trucks[0].plate.clear();
            User::changed();
            settle();
            tap(QString("EachTruck-%1/detailsButton").arg(User::trucks[0].id));
            tap("details_button_register");
        };
        // The first truck of the premium table, sent on its way, and ticked.
        const auto premiumTruck = [this] {
            User::me.premium_table = GLOBAL::server_time + 3600;
            openBuilding(BuildingType::Dispatcher, 3);
            for (auto& truck : User::trucks) {
                const QString box = QString("ActiveTruck%1/PremiumCheckbox").arg(truck.id);
                if (!truckstate::cityTruck(truck) && shown(box)) {
                    truck.route_destination = ENV::cities.first().id;
                    User::changed();
                    return tap(box);
                }
            }
        };
        return {
            {"Startup/CompanyPopup", {}, {}, entry(&Entries::openCompanyPopup)},
            {"Startup/SettingsWindow", {}, {}, entry(&Entries::openSettings)},
            {"Startup/RatingPrompt", {}, {}, panel("Startup/RatingPrompt")},
            {"Startup/EmailPrompt", {}, {}, panel("Startup/EmailPrompt")},
            {"Startup/ExtensionAnnouncement", taps({"toggleSideBar"}), "announce_train", {}},
            {"Startup/ReleasePopup", taps({"toggleSideBar"}), "openRelease", {}},
            {"Social/MessagesWindow", {}, {}, entry(&Entries::openPrivateMessages)},
            {"Social/NewMessagePanel", entry(&Entries::openPrivateMessages), "newMessage", {}},
            {"Social/NotificationsWindow", {}, {}, entry(&Entries::openNotifications)},
            {"Social/OnlineWindow", {}, {}, entry(&Entries::openOnlinePlayers)},
            {"Social/LeaderboardWindow", {}, {}, entry(&Entries::openLeaderboard)},
            {"Social/AvatarsWindow", {}, {}, entry(&Entries::openAvatars)},
            {"Social/AchievementsWindow", {}, {}, entry(&Entries::openAchievements)},
            {"Social/ProfilePanel", {}, {}, [] { emit entries().openProfile(User::me.RUNNING_ID); }},
            {"Social/ChatWindow", {}, "MiniChatFrame", {}},
            {"Social/BlockListPanel", taps({"MiniChatFrame"}), "openBlackList", {}},
            {"Partnership/PartnershipPanel", {}, {}, [] { emit entries().openPartnershipProfile(User::me.part_id); }},
            {"Rewards/WheelPanel", {}, "dailyReward", {}},
            {"Rewards/ClickerPanel", {}, "RigvolkSideBar", {}},
            {"Rewards/VideoPanel", taps({"RigvolkSideBar"}), "double/watch", {}},
            {"Rewards/PremiumPanel", {}, {}, entry(&Entries::openPremium)},
            {"Rewards/ClockPointsPopup", {}, {}, entry(&Entries::openClockPoints)},
            {"Rewards/LevelUpPanel", {}, {}, entry(&Entries::openLevelUp)},
            {"Rewards/CalendarPanel", {}, {}, entry(&Entries::openCalendar)},
            {"Staff/DirectHirePanel", {}, {}, entry(&Entries::openDirectHire)},
            {"Staff/DriverPanel", {}, {}, [] { emit entries().showDriver(User::drivers[0].id); }},
            {"Dispatch/FleetMap", {}, {}, entry(&Entries::openDispatcherMap)},
            {"Dispatch/JobBoard", building(BuildingType::Dispatcher, 2), "loadBtn", {}},
            {"Dispatch/JobPreview",
             [=, this] {
                 building(BuildingType::Dispatcher, 2)();
                 tap("loadBtn");
             },
             "nextTransports",
             {}},
            {"Dispatch/RouteMap", building(BuildingType::Dispatcher, 2), "routeBtn", {}},
            {"Dispatch/UnloadPanel", building(BuildingType::Dispatcher, 2), "unloadBtn", {}},
            {"Dispatch/StylePanel", premiumTruck, "table_style", {}},
            {"Fleet/truck details", building(BuildingType::Garage, 2), "detailsButton", {}},
            {"Fleet/PlatePanel", plateless, "GeneralDialogPopupBtn1", {}},
            {"Fleet/MarketPanel", building(BuildingType::Garage, 4), "buy_new_long_truck", {}},
            {"Fleet/PremiumMarketPanel", {}, {}, [] { emit entries().openTrucksForKrz(0); }},
        };
    }

    /// Milliseconds from the tap that opens the popup to its first frame, from the base with nothing open.
    double popupTime(const Popup& popup)
    {
        closeWindows();
        if (popup.arrive)
            popup.arrive();
        settle();
        if (popup.open)
            return openTime(popup.open);
        auto* control = item(popup.control);
        const QPoint middle = control->mapToScene(QRectF({}, control->size()).center()).toPoint();
        return openTime([&] { QTest::mouseClick(window(), Qt::LeftButton, {}, middle); });
    }

    QByteArray fleetDocument()
    {
        QByteArray body;
        GLOBAL::online("getUpdate2", ENV::URL_LOGISTICS).bare().silent().then([&](const Reply& reply) {
            body = reply.body;
        });
        settle();
        return body;
    }

    /// Scrolls a list by its offset.
    static std::function<void(double)> scrolling(QQuickItem* view)
    {
        EXPECT_TRUE(view) << "no list to scroll";
        return [view](double step) {
            if (view)
                view->setProperty("contentY", view->property("contentY").toDouble() + step);
        };
    }

    /// Pans the base, or a map, as its drag handler does; `pan` names the method that takes the distance.
    static std::function<void(double)> panning(QObject* view, const char* pan, bool byPoint)
    {
        EXPECT_TRUE(view) << "nothing to pan";
        return [=](double step) {
            if (!view)
                return;
            if (byPoint)
                QMetaObject::invokeMethod(view, pan, Q_ARG(QPointF, QPointF(step, step / 2)));
            else
                QMetaObject::invokeMethod(view, pan, Q_ARG(qreal, step), Q_ARG(qreal, step / 2));
        };
    }

    QList<double> frames_;
    QList<double> updates_;

private:
    void waitForPictures()
    {
        const QDeadlineTimer patience(60s);
        while (drawingPictures()) {
            ASSERT_FALSE(patience.hasExpired()) << "a picture was never drawn";
            QCoreApplication::processEvents();
        }
    }

    void resize(const QString& table, int wanted, const QString& unlink)
    {
        const QString company = QString::number(User::company.id);
        world.sql("DROP TABLE IF EXISTS bench_rows");
        world.sql(QString("CREATE TABLE bench_rows AS SELECT * FROM %1 WHERE company_id = %2").arg(table, company));
        world.sql("UPDATE bench_rows SET " + unlink);
        const int own = world.sql("SELECT count(*) FROM bench_rows").toInt();
        for (int count = own; count < wanted; count += own) {
            world.sql("UPDATE bench_rows SET id = id + 1000000");
            world.sql(QString("INSERT INTO %1 SELECT * FROM bench_rows LIMIT %2").arg(table).arg(wanted - count));
        }
        world.sql(QString("DELETE FROM %1 WHERE company_id = %2 AND id NOT IN "
                          "(SELECT id FROM %1 WHERE company_id = %2 ORDER BY id LIMIT %3)")
                      .arg(table, company)
                      .arg(wanted));
        world.sql("DROP TABLE bench_rows");
    }

    QObject listener_;
};

TEST_F(Bench, game)
{
    QList<double> popups;
    QString slowestPopup;
    double slowestPopupTime = 0;
    const auto timePopups = [&](const std::vector<Popup>& list) {
        for (const auto& popup : list) {
            const double time = popupTime(popup);
            popups.append(time);
            if (time > slowestPopupTime) {
                slowestPopupTime = time;
                slowestPopup = popup.name;
            }
            if (!popup.name.contains(' ')) {
                EXPECT_TRUE(Panels::isOpen(popup.name)) << qPrintable(popup.name) << " did not open";
                Panels::close(popup.name);
            }
        }
    };
    settle();
    timePopups(startPopups());

    login();
    arrangeFleet(600, 1200);
    // From the tap to the drawn base, the world's time included.
    const auto loginStart = Clock::now();
    login();
    print("login_ms", {msSince(loginStart)});
    const double with600 = truckLists();

    // Each tab from a closed window, as a player opens it from the base; the first visit of each is the one that
    // counts, since later ones find the layouts compiled.
    QList<double> tabs;
    QString slowest;
    double slowestTime = 0;
    for (const auto& [type, tab] : everyTab()) {
        closeWindows();
        const double time = openTime([&] { emit entries().openBuilding(type, tab); });
        tabs.append(time);
        if (time > slowestTime) {
            slowestTime = time;
            slowest = QString("%1/%2").arg(type).arg(tab);
        }
    }
    print("tab_open_ms", tabs);
    std::printf("slowest_tab %s\n", qPrintable(slowest));

    timePopups(everyPopup());
    print("popup_open_ms", popups);
    std::printf("slowest_popup %s\n", qPrintable(slowestPopup));

    QList<double> frames;
    closeWindows();
    frames += drag(panning(findPart(item("base"), "PanAndZoom"), "moveMap", true), 5, 60);
    openBuilding(BuildingType::Garage, 2);
    frames += drag(scrolling(flickableIn(item("trucks"))), 40, 60);
    closeWindows();
    openBuilding(BuildingType::Headquarter, 2);
    frames += drag(scrolling(flickableIn(item("staffList"))), 40, 60);
    closeWindows();
    emit entries().openDispatcherMap();
    settle();
    frames += drag(panning(findPart(item("worldMap"), "MapTiles"), "panBy", false), 24, 60);
    print("scroll_frame_ms", frames);

    closeWindows();
    const QByteArray document = fleetDocument();
    QList<double> parses;
    for (int i = 0; i < 20; ++i) {
        const auto start = Clock::now();
        pugi::xml_document parsed;
        parsed.load_buffer(document.constData(), size_t(document.size()));
        parses.append(msSince(start));
    }
    print("pugixml_parse_ms", parses);
    updates_.clear();
    for (int i = 0; i < 5; ++i) {
        emit entries().startUpdate();
        settle();
    }
    print("update_main_thread_ms", updates_);
    std::printf("update_document_bytes %lld\n", qlonglong(document.size()));

    print("memory_mb", {peakMemory()});

    closeWindows();
    const double cpuBefore = cpuSeconds();
    const auto idleStart = Clock::now();
    QTest::qWait(60'000);
    print("idle_cpu_percent", {100 * (cpuSeconds() - cpuBefore) / (msSince(idleStart) / 1000)});

    arrangeFleet(30, 60);
    login();
    print("truck_lists_ms", {with600, truckLists()});
    print("frame_log_ms", frames_);
}

namespace {

/// An empty Controls window of the game's size, and when its first frame was shown, in nanoseconds of Unix time.
int emptyWindow(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick.Controls\nApplicationWindow { width: 1600; height: 900; visible: true }");
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!window)
        return 1;
    QObject::connect(window, &QQuickWindow::frameSwapped, &application, [] {
        static bool first = true;
        if (!std::exchange(first, false))
            return;
        const auto at = std::chrono::system_clock::now().time_since_epoch();
        std::printf("first_frame_at %lld\n", qlonglong(std::chrono::nanoseconds(at).count()));
        // What it holds once it has settled.
        QTimer::singleShot(500, [] {
            std::printf("memory_mb %.3f\n", peakMemory());
            QCoreApplication::quit();
        });
    });
    return QGuiApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("TZ", "UTC");
    if (argc > 1 && qstrcmp(argv[1], "--empty") == 0)
        return emptyWindow(argc, argv);

    const QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    QLoggingCategory::setFilterRules("dunvarel.frames.info=true\ndunvarel.timing.debug=true");
    testing::InitGoogleTest(&argc, argv);
    const QGuiApplication application(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    return RUN_ALL_TESTS();
}
