/*
 * Runs the whole application in a window and plays it as a user would, with clicks and keys sent
 * to items found by their object names. Lookups and input settle first, so they meet a finished
 * screen, and input settles again afterwards. restart() replaces the application but keeps the
 * world, the folder and the keychain, while login() skips the start screens. advance() moves the
 * world's clock together with the game's timers; jump() moves the clocks alone.
 */
#include "tests/support/gametest.h"

#include "app/application.h"
#include "app/options.h"
#include "core/screens/panels.h"
#include "startup/login/loginlogic.h"

#include <QDeadlineTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QThread>

namespace {

// Goes depth first through what lies below the parent, without the parent itself. A hidden or
// leaving item is skipped with everything in it.
void walk(QQuickItem* parent, const std::function<void(QQuickItem*)>& visit)
{
    for (auto* child : parent->childItems()) {
        if (child->isVisible() && !child->property("leaving").toBool()) {
            visit(child);
            walk(child, visit);
        }
    }
}

/// How high the layer or panel lies that holds this item.
std::pair<double, qsizetype> elevation(QQuickItem* item)
{
    std::pair<double, qsizetype> height{0, -1};
    // The climb stops below the stage, the child of the window's content item, so the z that
    // remains is that of the layer. The index is that of the outermost panel among its siblings,
    // or -1 outside any panel.
    for (; item->parentItem() && item->parentItem()->parentItem(); item = item->parentItem()) {
        height.first = item->z();
        if (item->property("layoutName").isValid())
            height.second = item->parentItem()->childItems().indexOf(item);
    }
    return height;
}

/// A view's rows as they are laid out rather than as they were made, and those of the topmost panel first.
void sortAsSeen(QList<QQuickItem*>& items)
{
    // Negated heights put the topmost first, then rows go from top to bottom and from left to
    // right. Whole pixels keep fractions from splitting a row, and equal places keep their order.
    std::ranges::stable_sort(items, {}, [](QQuickItem* item) {
        const auto [layer, panel] = elevation(item);
        const QPoint at = item->mapToScene({}).toPoint();
        return std::tuple(-layer, -panel, at.y(), at.x());
    });
}

auto balances()
{
    return std::tuple(User::company.money, User::me.diamonds, User::me.clock, User::trucks.size(),
                      User::trailers.size(), User::drivers.size(), User::mechanics.size());
}

} // namespace

GameTest::GameTest() : world(folder.filePath("world"), startTime)
{
    launch();
}

GameTest::~GameTest() = default;

void GameTest::launch()
{
    game_ = std::make_unique<Application>();
    if (!window())
        throw std::runtime_error("the window could not be made");
    // Animations are switched off before the game starts, so that settled screens are not caught
    // halfway. The object exists just for this and is deleted at once.
    QQmlComponent stillness(&game_->engine());
    stillness.setData("import QtQml; import Dunvarel.Ui; QtObject { Component.onCompleted: Theme.animated = false }",
                      {});
    delete stillness.create();
    window()->resize(size_);
    window()->requestActivate();
    game_->start(Options::read({"dunvarel"}).settingsFor(world.address()));
    settle();
}

void GameTest::restart()
{
    // The order matters: pending work ends, the old application goes completely, and only then
    // does a new one start on a fresh device.
    settle();
    game_.reset();
    plugIn();
    launch();
}

void GameTest::login(const Login& who)
{
    lastLogin_ = who;
    // Sets by hand what the screens for region and language would have set; "eu" reads the setting
    // servers/EU_LINK, for example.
    ENV::URL_AUTH = ENV::setting("servers/" + who.region.toUpper() + "_LINK");
    ENV::metric = who.region != "us";
    labels::selected = language;

    auto& chain = processState<loginLogic>();
    chain.loginProcess = true; // No toast greets an automatic login.
    chain.startLogin(who.user, who.password);
    settle();
    // Worlds are told apart by a "speed" entry in their links, and only the wanted kind is
    // entered.
    for (const auto& offered : chain.worlds()) {
        if (offered.links.contains("speed") == who.speedWorld)
            chain.makeLoginToOtherWorld(offered.id);
    }
    settle();
    if (Panels::scene() != "Game")
        throw std::runtime_error("the login failed: " + warning().toStdString());
}

void GameTest::loginAsNewcomer(const QString& user)
{
    const Login who{user, "secret1", "eu", true};
    const Form account{{"username", user}, {"password", who.password}, {"confirm_password", who.password}};
    GLOBAL::online("fastRegister", ENV::EU_LINK, account);
    settle();
    login(who);
    GLOBAL::online("setCompany", ENV::URL_LOGISTICS,
                   {{"company_name", user + " Haulage"}, {"city_id", ENV::cities.first().id}});
    settle();
    // These changes bypass the game, which learns of them through the login at the end.
    world.sql("UPDATE players SET tutorial = 1");
    // With an address, the e-mail prompt stays out of the test's way.
    world.sql("UPDATE accounts SET email = username || '@dunvarel.example' WHERE email = ''");
    relogin();
}

void GameTest::relogin()
{
    restart();
    // login() takes a reference and assigns it to lastLogin_, so it is given a copy rather than
    // that very object.
    login(Login(lastLogin_));
}

void GameTest::expectAgreesWithFreshLogin()
{
    settle();
    // Taken before the new login overwrites it: what the game worked out along the way must equal
    // what the world reports afresh.
    const auto shownBefore = balances();
    relogin();
    EXPECT_EQ(shownBefore, balances()) << "money, KRZ, clock points, trucks, trailers, drivers, mechanics";
}

void GameTest::settle()
{
    const QDeadlineTimer patience(60s);
    for (;;) {
        // Layouts and views do their work as a frame is prepared, and may post or queue more as they do.
        for (int round = 0; round < 2; ++round) {
            CoreTest::settle();
            QEvent prepareFrame(QEvent::UpdateRequest);
            QCoreApplication::sendEvent(window(), &prepareFrame);
        }
        CoreTest::settle();
        if (!drawingPictures())
            return;
        ASSERT_FALSE(patience.hasExpired()) << "a picture was never drawn";
        QThread::usleep(200);
    }
}

bool GameTest::drawingPictures() const
{
    constexpr int loading = 2; // Image.Loading
    // Unlike walk(), this looks at hidden items too, so a picture that is loading out of sight is
    // also waited for.
    QList<QQuickItem*> items{window()->contentItem()};
    while (!items.isEmpty()) {
        auto* item = items.takeLast();
        if (item->inherits("QQuickImageBase") && item->property("status").toInt() == loading)
            return true;
        items += item->childItems();
    }
    return false;
}

void GameTest::advance(platform::Duration span)
{
    settle();
    const auto seconds = [](platform::Duration time) { return time / 1s; };
    // The world counts whole seconds, so the rest is carried over. An advance of 2200 ms moves it
    // by 2 s and keeps 200 ms; the fifth in a row finds 800 ms left over and moves it by 3 s. The
    // world goes first, so requests sent by the timers meet the new time.
    world.setTime(world.time() + seconds(unticked_ + span));
    unticked_ = (unticked_ + span) % 1s;
    CoreTest::advance(span);
}

void GameTest::jump(std::chrono::seconds span)
{
    settle();
    world.setTime(world.time() + span.count());
    // The clock is set one second short and runClock() is called once for the rest: an hour adds
    // 3599 here, without 3600 ticks. The game's timers do not move.
    GLOBAL::server_time += span.count() - 1;
    GLOBAL::runClock();
    User::changed();
    settle();
}

void GameTest::openBuilding(int type, int tab)
{
    emit entries().openBuilding(type, tab);
    settle();
}

QList<QQuickItem*> GameTest::find(const QString& path) const
{
    // Each step searches at any depth below the items found so far, and an empty path gives the
    // content item. Nested matches can reach the same child twice, hence the check for duplicates.
    QList<QQuickItem*> found{window()->contentItem()};
    for (const auto& step : path.split('/', Qt::SkipEmptyParts)) {
        const QString name = step.section('#', 0, 0);
        QList<QQuickItem*> below;
        for (auto* parent : found) {
            walk(parent, [&](QQuickItem* child) {
                if (child->objectName() == name && !below.contains(child))
                    below.append(child);
            });
        }
        sortAsSeen(below);
        // The number counts from 0 over all matches together, in the order seen, not per parent.
        // One beyond the end leaves nothing, so the steps after it find nothing either.
        found = step.contains('#') ? below.mid(step.section('#', 1).toInt(), 1) : below;
    }
    return found;
}

QQuickItem* GameTest::item(const QString& path)
{
    settle();
    const auto found = find(path);
    // Throwing ends the test with the texts on screen as a hint, so callers can use the result
    // without a check for null.
    if (found.isEmpty())
        throw std::runtime_error(
            ("nothing shown is named " + path + "; the window says: " + texts().join(" | ")).toStdString());
    return found.first();
}

int GameTest::count(const QString& path)
{
    settle();
    return int(find(path).size());
}

QString GameTest::text(const QString& path)
{
    return item(path)->property("text").toString();
}

QStringList GameTest::texts(const QString& path)
{
    QStringList all;
    const auto collect = [&](QQuickItem* shown) {
        const QString text = shown->property("text").toString();
        // The icon font is left out, since its texts are names of symbols and not words that a
        // player reads.
        if (shown->inherits("QQuickText") && !text.isEmpty() &&
            shown->property("font").value<QFont>().family() != "Material Icons")
            all.append(text);
    };
    auto* root = item(path);
    collect(root);
    walk(root, collect);
    return all;
}

// Lists what a player could operate now, as paths that tap() and type() understand. Candidates are
// gathered layer by layer, then reduced to those that no dialog or higher panel blocks, and
// finally numbered where a name occurs more than once.
QStringList GameTest::controls()
{
    settle();
    struct Control {
        QQuickItem* item;
        QQuickItem* panel = nullptr; ///< The panel that holds it, if one does.
        QQuickItem* layer = nullptr; ///< What holds it directly below the stage.
    };
    QHash<QString, QList<QQuickItem*>> named;
    QList<Control> found;
    auto* stage = window()->contentItem()->childItems().value(0);
    if (!stage)
        return {};
    for (auto* layer : stage->childItems()) {
        if (!layer->isVisible())
            continue;
        walk(layer, [&](QQuickItem* child) {
            if (child->objectName().isEmpty())
                return;
            // Items that cannot be operated are noted too, because find() counts them: if the
            // first of two twins is disabled, the second must still be called #1.
            named[child->objectName()].append(child);
            const bool typed = child->inherits("QQuickTextInput") || child->inherits("QQuickTextEdit");
            if (!child->isEnabled() || child->width() <= 0 || child->height() <= 0 || child->opacity() <= 0 ||
                !(typed || child->activeFocusOnTab()) || child->property("interactive") == false)
                return;
            // A view scrolls its rows into sight, but what lies beyond another edge cannot be tapped. A tap lands on
            // the pixel nearest the middle, and one on the far edge already lies outside.
            const auto inside = [](QSizeF area, QPointF point) {
                return point.x() >= 0 && point.y() >= 0 && point.x() < area.width() && point.y() < area.height();
            };
            const QPointF middle = child->mapToScene(QRectF({}, child->size()).center()).toPoint();
            if (!inside(window()->size(), middle))
                return;
            Control control{child, nullptr, layer};
            for (auto* above = child; above != layer; above = above->parentItem()) {
                if (above->property("layoutName").isValid())
                    control.panel = above;
                const auto* view = above->parentItem();
                if (above->clip() && !above->inherits("QQuickFlickable") &&
                    !(view && view->inherits("QQuickFlickable")) && !inside(above->size(), above->mapFromScene(middle)))
                    return;
            }
            found.append(control);
        });
    }

    const bool dialog = processState<messages>().dialog().open;
    QQuickItem* top = nullptr;
    for (const auto& control : found) {
        // Panels are siblings, and a later one lies above an earlier one.
        if (control.panel && (!top || control.panel->parentItem()->childItems().indexOf(control.panel) >
                                          top->parentItem()->childItems().indexOf(top)))
            top = control.panel;
    }
    const auto reachable = [&](const Control& control) {
        // A QML type's class name can carry a generated ending, so only its beginning is compared.
        // An open dialog leaves the message layer alone reachable; without one that layer is left
        // out and the topmost panel, if there is one, takes all input.
        const bool messageLayer = QString(control.layer->metaObject()->className()).startsWith("MessageLayer");
        if (dialog || messageLayer)
            return dialog && messageLayer;
        if (top)
            return control.panel == top;
        return true;
    };
    QStringList paths;
    for (const auto& control : found) {
        if (!reachable(control))
            continue;
        auto& twins = named[control.item->objectName()];
        if (twins.size() == 1) {
            paths.append(control.item->objectName());
            continue;
        }
        sortAsSeen(twins);
        paths.append(control.item->objectName() + "#" + QString::number(twins.indexOf(control.item)));
    }
    return paths;
}

void GameTest::scrollTo(QQuickItem* target)
{
    // Inner views are scrolled before outer ones, and the middle is measured anew for each.
    for (auto* view = target->parentItem(); view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable"))
            continue;
        const QPointF middle = target->mapToItem(view, QRectF({}, target->size()).center());
        const auto bringIn = [view](const char* offset, double at, double extent) {
            // Scrolls only if the middle is out of sight, and then centres it. In a view 400 high,
            // a middle at 700 with contentY 0 gives 0 + 700 - 200 = 500, which brings it to 200.
            if (at < 0 || at > extent)
                view->setProperty(offset, view->property(offset).toDouble() + at - extent / 2);
        };
        bringIn("contentX", middle.x(), view->width());
        bringIn("contentY", middle.y(), view->height());
    }
}

void GameTest::tap(const QString& path)
{
    auto* target = item(path);
    scrollTo(target);
    // The place is worked out after scrolling. The click goes to the window, so whatever lies on
    // top there receives it, as with a real player.
    QTest::mouseClick(window(), Qt::LeftButton, {}, target->mapToScene(QRectF({}, target->size()).center()).toPoint());
    settle();
}

void GameTest::type(const QString& path, const QString& text)
{
    tap(path);
    // Empties the field first, so the text replaces what was there and an empty text clears it.
    QTest::keyClick(window(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window(), Qt::Key_Backspace);
    for (const QChar letter : text)
        QTest::sendKeyEvent(QTest::Click, window(), Qt::Key_unknown, QString(letter), {});
    settle();
}

void GameTest::press(Qt::Key key)
{
    settle();
    QTest::keyClick(window(), key);
    settle();
}

QQuickWindow* GameTest::window() const
{
    return game_->window();
}

void GameTest::resize(int width, int height)
{
    // Kept for launch(), so that a restart has the same size.
    size_ = {width, height};
    window()->resize(size_);
    settle();
}

Gallery::Gallery()
{
    language = qEnvironmentVariable("GALLERY_LANG", "en");
    emit entries().applyLanguage(language);
    const auto size = qEnvironmentVariable("GALLERY_SIZE", "1600x900").split('x');
    resize(size.value(0).toInt(), size.value(1).toInt());
}

void Gallery::login()
{
    login({.region = qEnvironmentVariable("GALLERY_REGION", "eu")});
}

void Gallery::shot(const QString& name)
{
    settle();
    // The window is drawn even if GALLERY_DIR names no folder; only the saving is left out then.
    const QImage picture = window()->grabWindow();
    if (const auto folder = qEnvironmentVariable("GALLERY_DIR"); !folder.isEmpty()) {
        EXPECT_TRUE(picture.save(folder + "/" + name + ".png", nullptr, 80));
    }
}
