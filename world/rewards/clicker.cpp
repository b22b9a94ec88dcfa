#include "world/rewards/clicker.h"

#include "world/core/secrets.h"

#include <cmath>

namespace world {
namespace {

constexpr Int levelsPerGroup = 10;
constexpr Int lastLevel = 1000;
constexpr double priceGrowth = 1.13;
constexpr Int doubledFor = 2 * hour;
constexpr Int bonusWorth = 30 * minute;
constexpr Int bonusEvery = 2 * hour;

/// A worker's figures at level 1.
struct Trade {
    RECORD("clicker_trades")
    FIELD(double, price)
    FIELD(double, earning)
    FIELD(double, seconds)
    FIELD(double, dispatcher_price)
};

struct Worker {
    RECORD("clicker_workers")
    FIELD(Int, company_id)
    FIELD(Int, product)
    FIELD(Int, level)
    FIELD(Int, automated)
    /// When the unpaid job began, or 0. Jobs can be shorter than the clock's second.
    FIELD(double, started)

    const Trade& trade() const { return required(findInCatalogue<Trade>(product)); }
    Int group() const { return level / levelsPerGroup; }
    double earning() const { return trade().earning * static_cast<double>(level); }
    double time() const
    {
        return std::max(0.2, std::round(10 * trade().seconds / static_cast<double>(group() + 1)) / 10);
    }
    double upgrade() const { return std::round(100 * trade().price * std::pow(priceGrowth, level)) / 100; }

    Json shown() const
    {
        return {{"level", level},
                {"earning", earning()},
                {"time", time()},
                {"last_group", group() * levelsPerGroup},
                {"next_group", (group() + 1) * levelsPerGroup},
                {"upgrade", upgrade()},
                {"last_update", static_cast<Int>(started)},
                {"auto", automated},
                {"auto_price", trade().dispatcher_price}};
    }
};

/// Pays the jobs that have ended by `until`, and moves the worker past them so that none is paid again.
void payJobs(Clicker& clicker, Worker& worker, double until)
{
    if (worker.started <= 0)
        return;
    const auto endedBy = [&](double time) {
        constexpr double roundingSlack = 1e-4;
        const double jobs = std::max(0.0, std::floor((time - worker.started + roundingSlack) / worker.time()));
        return worker.automated ? jobs : std::min(jobs, 1.0);
    };
    const double jobs = endedBy(until);
    if (jobs == 0)
        return;
    const double doubled = endedBy(std::min(until, static_cast<double>(clicker.double_video) - 0.01));
    clicker.money += (jobs + doubled) * worker.earning();
    worker.started = worker.automated ? worker.started + jobs * worker.time() : 0;
}

Worker chosenWorker(const Player& player, const Form& form)
{
    return required(player.db.first<Worker>("company_id = ? AND product = ?", player.id, form.integer("product")));
}

std::optional<Clicker> findClicker(const Player& player)
{
    return player.db.first<Clicker>("company_id = ?", player.id);
}

/// The game knows this answer by its text, in every language.
Reply noClicker()
{
    return {.body = Json{{"status", "info"}, {"message", "no-clicker"}, {"data", Json::object()}}.dump()};
}

Reply joinClicker(Player& player, const Form&)
{
    Clicker clicker = findClicker(player) ? *findClicker(player) : player.add(Clicker{});
    clicker.money = 0;
    clicker.planes_bought = 0;
    player.db.save(clicker);
    player.db.removeWhere(Worker::table, "company_id", player.id);
    for (const Trade& trade : catalogue<Trade>())
        player.add(Worker{.product = trade.id, .level = trade.id == 1});
    return success();
}

Reply getStatus(Player& player, const Form&)
{
    if (!findClicker(player))
        return noClicker();
    const Clicker clicker = settledClicker(player);
    Json products;
    for (const Worker& worker : player.all<Worker>())
        products[std::to_string(worker.product)] = worker.shown();
    Text quoted = products.dump();
    std::ranges::replace(quoted, '"', '\'');
    return success({{"time", player.now},
                    {"clicker",
                     {{"money", clicker.money},
                      {"planes", std::to_string(clicker.planes) + '.' + std::to_string(clicker.planes_bought)},
                      {"double_video", clicker.double_video},
                      {"bonus_time_video", clicker.bonus_time_video},
                      {"products", quoted}}},
                    {"redeem", redeemPrices()}});
}

Reply runProduct(Player& player, const Form& form)
{
    Clicker clicker = settledClicker(player);
    Worker worker = chosenWorker(player, form);
    require(worker.level > 0, "worker_not_hired");

    // The game times jobs more finely than this clock, so one that ends within the current second counts as done.
    const auto now = static_cast<double>(player.now);
    const double start = worker.started > 0 ? worker.started + worker.time() : now;
    require(!worker.automated && start < now + 1, "worker_busy");
    payJobs(clicker, worker, start);
    worker.started = start;
    player.db.save(worker);
    player.db.save(clicker);
    return success({{"money", clicker.money}});
}

Reply upgradeProduct(Player& player, const Form& form)
{
    Clicker clicker = settledClicker(player);
    Worker worker = chosenWorker(player, form);
    require(worker.level < lastLevel, "worker_last_level");
    pay(player, clicker, worker.upgrade());
    ++worker.level;
    player.db.save(worker);
    return success({{"money", clicker.money}, {"product", worker.shown()}});
}

Reply powerUpProduct(Player& player, const Form& form)
{
    require(form.text("upgrade") == "auto", "bad_field", {{"field", "upgrade"}});
    Clicker clicker = settledClicker(player);
    Worker worker = chosenWorker(player, form);
    require(worker.level > 0, "worker_not_hired");
    require(!worker.automated, "worker_automated");
    pay(player, clicker, worker.trade().dispatcher_price);
    worker.automated = 1;
    if (worker.started <= 0)
        worker.started = static_cast<double>(player.now);
    player.db.save(worker);
    return success({{"money", clicker.money}});
}

Reply vlogTrace(Player& player, const Form& form)
{
    requireVideo(player.world.settings, form, "doubleClicker");
    if (!findClicker(player))
        return noClicker();
    Clicker clicker = settledClicker(player);
    clicker.double_video = std::max(clicker.double_video, player.now) + doubledFor;
    player.db.save(clicker);
    return success();
}

Reply get30minBonus(Player& player, const Form& form)
{
    requireVideo(player.world.settings, form, "bonus30min");
    Clicker clicker = settledClicker(player);
    require(player.now >= clicker.bonus_time_video, "bonus_not_due");
    double added = 0;
    for (const Worker& worker : player.db.all<Worker>("company_id = ? AND automated", player.id))
        added += worker.earning() * bonusWorth / worker.time();
    require(added > 0, "bonus_needs_dispatcher");
    clicker.money += added;
    clicker.bonus_time_video = player.now + bonusEvery;
    player.db.save(clicker);
    return success({{"clicker", {{"money", clicker.money}, {"bonus_time_video", clicker.bonus_time_video}}},
                    {"added_money", added}});
}

void seedDemo(Player& player)
{
    player.add(Clicker{.money = 1'250'000, .planes = 3});
    constexpr std::array<Int, 10> levels{34, 22, 13, 6, 2};
    for (const Trade& trade : catalogue<Trade>()) {
        const bool automated = trade.id <= 2;
        player.add(Worker{.product = trade.id,
                          .level = tables::at(levels, trade.id),
                          .automated = automated,
                          .started = automated ? static_cast<double>(player.now) : 0});
    }
}

const Feature feature("rewards/clicker", [](Module& module) {
    module.ownedTable<Clicker>();
    module.ownedTable<Worker>();
    module.serve(Server::Logistics, "joinClicker", joinClicker);
    module.serve(Server::Logistics, "clicker/getStatus.php", getStatus);
    module.serve(Server::Logistics, "clicker/runProduct.php", runProduct);
    module.serve(Server::Logistics, "clicker/upgradeProduct.php", upgradeProduct);
    module.serve(Server::Logistics, "clicker/powerUpProduct.php", powerUpProduct);
    module.serve(Server::Logistics, "vlogTrace", vlogTrace);
    module.serve(Server::Logistics, "clicker/get30minBonus.php", get30minBonus);
    module.seedDemo(seedDemo);
});

} // namespace

Clicker settledClicker(Player& player)
{
    Clicker clicker = required(findClicker(player));
    for (Worker& worker : player.all<Worker>()) {
        payJobs(clicker, worker, static_cast<double>(player.now));
        player.db.save(worker);
    }
    player.db.save(clicker);
    return clicker;
}

void pay(Player& player, Clicker& clicker, double price)
{
    require(clicker.money >= price, "not_enough_money");
    clicker.money -= price;
    player.db.save(clicker);
}

} // namespace world
