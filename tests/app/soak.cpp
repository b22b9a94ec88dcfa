// A random player, who taps and types through the real screens with time moving. tools/soak runs it long, under the
// sanitizers; the ordinary suite runs one short seed each way. SOAK_SEED, SOAK_TAPS and SOAK_TRAIL (a file that gets
// every step as it is taken, for a crash to leave behind) choose the run.

#include "core/screens/panels.h"
#include "platform/log.h"
#include "tests/support/gametest.h"

#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <random>

namespace {

int setting(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

/// What a player might type, and what a careless or hostile one might.
const QStringList typings = {
    "Ana",
    "Transporturi Vest",
    "42",
    "1000",
    "B 12 XYZ",
    "ana@dunvarel.example",
    "Meet me in Cluj at noon",
    "<b>bold</b> <img src=x> <a href='y'>link</a>",
    "<font color=red>red</font> &amp; &lt;",
    "%1 %s %n {currency} \\n",
    QString(400, 'W'),
    QString("word ").repeated(250),
    "",
    " ",
    "-1",
    "0",
    "99999999999999999999",
    "2147483648",
    "-9223372036854775809",
    "1e309",
    "NaN",
    "12.5",
    "١٢٣",
    "Ţară Şoseaua 🚚",
    "שלום עולם",
    "a\u200Db\u200Bc",
    "'; DROP TABLE accounts; --",
    "a|b|c",
};

/// The operations that the protocol lists, each by the end of its address.
QStringList protocolOperations()
{
    QFile protocol(":/docs/protocol.md");
    if (!protocol.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression name("`([A-Za-z0-9_./]+)`");
    QStringList operations;
    for (const auto& line : QString::fromUtf8(protocol.readAll()).split('\n')) {
        if (!line.startsWith("| `"))
            continue;
        const QString firstCell = line.section('|', 1, 1);
        for (const auto& match : name.globalMatch(firstCell))
            operations.append(match.captured(1));
    }
    operations.removeDuplicates();
    return operations;
}

bool reaches(const QString& url, const QString& operation)
{
    const qsizetype at = url.indexOf("/" + operation);
    if (at < 0)
        return false;
    // Some addresses go on with an id, as notif/user12.
    const qsizetype end = at + 1 + operation.size();
    return end == url.size() || url[end] == '/' || url[end].isDigit() || operation.endsWith('/');
}

/// The spinners that are turning: those of the waiting popup, of a list or of a button.
QStringList spinners(QQuickItem* parent, const QString& where = {})
{
    QStringList found;
    for (auto* child : parent->childItems()) {
        if (!child->isVisible() || child->opacity() <= 0 || child->property("leaving").toBool())
            continue;
        const QString here = child->objectName().isEmpty() ? where : where + "/" + child->objectName();
        if (QString(child->metaObject()->className()).startsWith("Spinner_QMLTYPE"))
            found.append(here.isEmpty() ? "a spinner" : here);
        else
            found += spinners(child, here);
    }
    return found;
}

} // namespace

class Soak : public GameTest {
protected:
    void play(bool faults);

private:
    void step();
    void tapSomething();
    void enter();
    void note(const QString& what);
    /// Whatever went wrong in the last step, or nothing.
    QString trouble();
    void agreeWithFreshLogin();
    void reportUnreached();

    std::mt19937 dice_;
    int roll(int below) { return std::uniform_int_distribution(0, below - 1)(dice_); }

    bool faults_ = false;
    int step_ = 0;
    int logins_ = 0;
    int stepsOnLogin_ = 0;
    /// Whom enter() logged in, and where; the player may have gone to another account or world since.
    QString account_;
    QString world_;
    QStringList trail_;
    std::optional<QFile> trailFile_;
    QHash<QString, int> tapped_;
    QSet<QString> urls_;
    QStringList problems_;
    QObject listener_;
};

void Soak::play(bool faults)
{
    faults_ = faults;
    const int seed = setting("SOAK_SEED", 1);
    const int taps = setting("SOAK_TAPS", 300);
    dice_.seed(quint32(seed) * 2 + faults);
    if (const auto path = qEnvironmentVariable("SOAK_TRAIL"); !path.isEmpty()) {
        trailFile_.emplace(path);
        trailFile_->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
    }
    network.keepOrder();
    // Under faults a reply may be unreadable, which the readers log as an error; a layout's warning is never right.
    const QStringList unreadable = faults ? QStringList{"Unreadable", "Skipped an element", "not int"} : QStringList();
    for (const auto& text : unreadable)
        tolerateLog(text);
    platform::onLog(&listener_, [this, unreadable](QtMsgType type, const QString& text, const QString& origin) {
        const bool expected =
            std::ranges::any_of(unreadable, [&](const QString& known) { return text.contains(known); });
        if ((type == QtWarningMsg || type == QtCriticalMsg) && !expected)
            problems_.append(text + (origin.isEmpty() ? "" : " at " + origin));
    });

    const auto fail = [&](const QString& what) {
        ADD_FAILURE() << "The soak of seed " << seed << (faults ? " with faults" : "") << " failed at step " << step_
                      << ": " << what.toStdString() << "\nIts last steps:\n"
                      << trail_.join('\n').toStdString();
    };
    for (step_ = 0; step_ < taps; ++step_) {
        try {
            step();
        } catch (const std::exception& failure) {
            problems_.append(failure.what());
        }
        if (const QString wrong = trouble(); !wrong.isEmpty())
            return fail(wrong);
        if (!faults && step_ % 500 == 499)
            agreeWithFreshLogin();
        if (HasFailure())
            return fail("see above");
    }
    if (!faults)
        agreeWithFreshLogin();
    if (HasFailure())
        return fail("see above");
    reportUnreached();
}

void Soak::note(const QString& what)
{
    const QString line = QString("%1 %2").arg(step_).arg(what.left(120));
    trail_.append(line);
    if (trail_.size() > 30)
        trail_.removeFirst();
    if (trailFile_) {
        trailFile_->write(line.toUtf8() + '\n');
        trailFile_->flush();
    }
}

void Soak::step()
{
    for (const auto& post : network.takePosts())
        urls_.insert(post.url);
    if (step_ == 0 || roll(400) == 0 || stepsOnLogin_ > 40)
        return enter();
    stepsOnLogin_ = Panels::scene() == "Game" ? 0 : stepsOnLogin_ + 1;

    const int choice = roll(100);
    if (choice < 4 || (faults_ && choice < 8 && network.hasLate())) {
        // Late replies come before time moves, as they would before the client lost patience.
        network.deliverLate();
        const int seconds = 1 + roll(choice == 0 ? 20 : 4);
        note(QString("advance %1s").arg(seconds));
        advance(std::chrono::seconds(seconds));
    } else if (choice < 5 && roll(3) == 0) {
        network.deliverLate();
        const int minutes = 5 + roll(240);
        note(QString("jump %1min").arg(minutes));
        jump(std::chrono::minutes(minutes));
    } else if (choice < 7) {
        note("press Escape");
        press(Qt::Key_Escape);
    } else {
        tapSomething();
    }
}

void Soak::tapSomething()
{
    const QStringList shown = controls();
    if (shown.isEmpty()) {
        note("nothing to tap: advance 1s");
        return advance(1s);
    }
    // Controls not yet tapped are likelier, so that the player gets around.
    std::vector<double> weights;
    for (const auto& path : shown)
        weights.push_back(1.0 / (1 + tapped_.value(path.section('#', 0, 0))));
    // A window whose every control is old news gets closed sooner.
    const double novelty = *std::ranges::max_element(weights);
    if (!item("panelLayer")->property("panels").toList().isEmpty() && roll(100) < 30 * (1 - novelty)) {
        note("press Escape, having seen it all");
        return press(Qt::Key_Escape);
    }
    const QString path = shown[std::discrete_distribution<int>(weights.begin(), weights.end())(dice_)];
    ++tapped_[path.section('#', 0, 0)];

    try {
        auto* target = item(path);
        if (target->inherits("QQuickTextInput") || target->inherits("QQuickTextEdit")) {
            const QString text = typings[roll(int(typings.size()))];
            note("type " + path + " \"" + text + "\"");
            type(path, text);
            if (roll(2) == 0) {
                note("press Enter");
                press(Qt::Key_Return);
            }
        } else {
            note("tap " + path);
            tap(path);
        }
    } catch (const std::runtime_error& failure) {
        // What was there a moment ago may have gone as the last events came in.
        if (!QString(failure.what()).startsWith("nothing shown is named"))
            throw;
        note(path + " has gone");
    }
}

void Soak::enter()
{
    network.deliverLate();
    network.disturb(0, 0);
    stepsOnLogin_ = 0;
    ++logins_;
    restart();
    // Other words and other shapes of window lay the screens out anew.
    language = QStringList{"en", "en", "ro", "de", "es", "it", "pl"}[roll(7)];
    const QSize shape =
        std::array{QSize(1600, 900), QSize(1280, 720), QSize(2560, 1080), QSize(1024, 768), QSize(640, 360)}[roll(5)];
    resize(shape.width(), shape.height());
    const QString how = QString(" in %1, %2x%3").arg(language).arg(shape.width()).arg(shape.height());

    const int who = roll(6);
    account_.clear();
    if (who == 0) {
        note("stay at the login" + how);
    } else if (who == 1) {
        account_ = QString("s%1n%2").arg(setting("SOAK_SEED", 1)).arg(logins_);
        note("log in as the newcomer " + account_ + how);
        loginAsNewcomer(account_);
    } else {
        const QString region = QStringList{"eu", "eu", "ro", "us"}[roll(4)];
        account_ = "demo";
        note("log in as demo to " + region + how);
        login({.region = region});
    }
    world_ = ENV::URL_LOGISTICS;
    if (faults_)
        network.disturb(std::array{0.1, 0.2, 0.4}[roll(3)], quint32(dice_()));
}

QString Soak::trouble()
{
    settle();
    // Some waits are on the clock rather than on a request, as a button that rests for a second: give them time.
    for (int second = 0; !network.hasLate() && problems_.isEmpty(); ++second) {
        const QStringList turning = spinners(window()->contentItem());
        if (!waiting() && turning.isEmpty())
            break;
        if (second == 6) {
            return waiting() ? "the waiting popup stays after its request has ended"
                             : "a spinner turns after its request has ended: " + turning.join(", ");
        }
        note("advance 1s, for a wait to end");
        advance(1s);
    }
    return problems_.join("\n");
}

void Soak::agreeWithFreshLogin()
{
    if (Panels::scene() != "Game" || User::me.username != account_ || ENV::URL_LOGISTICS != world_)
        return;
    note("fleet update, then a fresh login");
    emit entries().startUpdate();
    expectAgreesWithFreshLogin();
}

void Soak::reportUnreached()
{
    for (const auto& post : network.takePosts())
        urls_.insert(post.url);
    const QStringList all = protocolOperations();
    QStringList unreached;
    for (const auto& operation : all) {
        if (std::ranges::none_of(urls_, [&](const QString& url) { return reaches(url, operation); }))
            unreached.append(operation);
    }
    std::printf("soak: %d steps; %lld of %lld operations never reached: %s\n", step_,
                static_cast<long long>(unreached.size()), static_cast<long long>(all.size()),
                qUtf8Printable(unreached.join(' ')));
}

TEST_F(Soak, PlaysAtRandom)
{
    play(false);
}

TEST_F(Soak, PlaysAtRandomThroughFaults)
{
    play(true);
}
