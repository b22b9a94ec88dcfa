#pragma once

#include "core/requests/request.h"
#include "core/screens/rows.h"

/// What the workers of one clicker share.
struct ClickerTill {
    bool doubled() const;

    double money = 0;
    qint64 videoViewsUntil = 0; ///< Earnings are doubled before this time.
    bool dispatcher = false;    ///< The dispatchers are on offer.
};

/// A worker as the server describes it.
struct ClickerProduct {
    static ClickerProduct fromStatus(const Json& product);
    /// Reads what changes with the level.
    void readLevel(const Json& product);

    int level = 0; ///< 0 while not bought.
    double money = 0;
    double totalTime = 0;
    double lastGroup = 0;
    double nextGroup = 0;
    double upgradePrice = 0;
    double autoPrice = 0;
    qint64 lastUpdate = 0;
    bool automated = false;
};

struct workerView {
    ROW(workerView)
    FIELD(QString, name)
    FIELD(QString, picture)
    FIELD(bool, active)
    FIELD(bool, automated)
    FIELD(bool, idle) ///< Waits for a tap.
    FIELD(bool, tapArrow)
    FIELD(bool, speedArrow)
    FIELD(QString, currentLevel)
    FIELD(double, levelProgress)
    FIELD(QString, currentEarning)
    FIELD(QString, timer)
    FIELD(QString, price)
    FIELD(bool, affordable)
    FIELD(bool, dispatcher)
    FIELD(QString, autoPriceText)
    FIELD(bool, autoAffordable)
};

/// One worker: it times its jobs and pays them into the till.
class eachClicker : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(EachClicker)
    QML_UNCREATABLE("The clicker makes its workers")
    Q_PROPERTY(workerView view READ view NOTIFY changed)
    Q_PROPERTY(double moveArrow READ moveArrow NOTIFY moved)

public:
    eachClicker(int productId, ClickerTill& till, QObject* parent);

    workerView view() const { return view_; }
    /// How far the job has come, 0 to 1.
    double moveArrow() const;

    void load(const ClickerProduct& product);
    /// Lets time pass; true when that has earned money.
    bool work(double seconds);
    void draw();

    Q_INVOKABLE void run();
    Q_INVOKABLE void buy();
    Q_INVOKABLE void buyAuto();

signals:
    void changed();
    void moved();

private:
    double earning() const;
    QString checkTime() const;

    const int productId;
    ClickerTill& till_;
    ClickerProduct product_;
    double timeLeft = 0;
    bool running = false;
    Pending starting_;
    workerView view_;
};
