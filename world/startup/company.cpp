#include "world/core/founding.h"
#include "world/core/module.h"
#include "world/core/secrets.h"
#include "world/startup/world_data.h"
#include "world/store/text.h"

namespace world {
namespace {

constexpr Int startingCapital = 80'000;
constexpr Int moveKrz = 250;
constexpr Int krzPerClockPoint = 10;

Text freeCompanyName(const Player& player, const Form& form)
{
    Text name = trimmed(form.text("company_name"));
    require(hasLength(name, 3, 30) && isPlainLine(name), "bad_company_name");
    require(!player.db.integer("SELECT 1 FROM companies WHERE world_id = ? AND id != ? AND company_name = ? COLLATE "
                               "NOCASE",
                               player.world.id, player.id, name),
            "company_name_taken");
    return name;
}

Reply checkCompanyName(Player& player, const Form& form)
{
    freeCompanyName(player, form);
    return success();
}

Reply founded(const Player& player)
{
    return success({{"krz", "0"}, {"user", userJson(player)}});
}

Reply found(Player& player, const Text& name, Int cityId)
{
    foundCompany(player, name, cityId, startingCapital,
                 [](Int type) { return required(findInCatalogue<BuildingKind>(type)).mandatory; });
    player.raise(CompanyFounded{});
    return founded(player);
}

Reply move(Player& player, const Text& name, Int cityId)
{
    Company company = player.company();
    // This also keeps a request that was sent twice from being paid twice.
    if (company.company_name == name && company.city_id == cityId) {
        // A newcomer sends the founding again when its reply was lost, and has no company to go back to without it.
        if (!player.user().tutorial)
            return founded(player);
        throw Refusal{"company_unchanged", "close"};
    }
    if (player.account().diamonds < moveKrz)
        throw Refusal{"not_enough_krz", "close"};

    player.spendKrz(moveKrz);
    player.db.run("UPDATE trucks SET city = ? WHERE company_id = ? AND city = ? AND transport_id = 0 "
                  "AND route_destination = 0",
                  cityId, player.id, company.city_id);
    company.company_name = name;
    const bool moved = std::exchange(company.city_id, cityId) != cityId;
    player.db.save(company);
    if (moved)
        player.raise(CompanyMoved{});
    return success({{"krz", std::to_string(moveKrz)}, {"city_id", cityId}, {"company_name", name}});
}

Reply setCompany(Player& player, const Form& form)
{
    const Text name = freeCompanyName(player, form);
    const Int cityId = player.world.city(form.integer("city_id")).id;
    return player.hasCompany() ? move(player, name, cityId) : found(player, name, cityId);
}

Reply resetAccount(Player& player, const Form& form)
{
    require(passwordMatches(player.account().password_hash, md5(form.text("reset_pass"))), "wrong_password");
    player.raise(CompanyClosing{});
    modules().removeOwnedRows(player);
    player.db.remove(player.company());

    // What was paid for with KRZ stays, and so does the record of the rewards that are given once a day.
    const User old = player.user();
    User fresh = newUser(player.world, player.userId);
    for (Int User::*kept : {&User::id, &User::premium_visible, &User::premium_table, &User::premium_speed,
                            &User::premium_drivers, &User::next_daily_prize})
        fresh.*kept = old.*kept;
    fresh.avatar = old.avatar;
    fresh.december = old.december;
    player.db.remove(old);
    player.db.insert(fresh);
    return success();
}

Reply buyClockPoints(Player& player, const Form& form)
{
    // The full hour may have brought a point since the game counted, so only those that fit are sold.
    const Int clocks = player.addClocks(form.integer("clocks", 1, tables::mostClockPoints));
    require(clocks > 0, "clocks_full");
    player.spendKrz(clocks * krzPerClockPoint);
    return success({{"clocks", clocks}, {"diamonds_used", clocks * krzPerClockPoint}});
}

const Feature feature("startup/company", [](Module& module) {
    module.serveAnyPlayer(Server::Logistics, "checkCompanyName", checkCompanyName);
    module.serveAnyPlayer(Server::Logistics, "setCompany", setCompany);
    module.serve(Server::Logistics, "resetAccount", resetAccount);
    module.serve(Server::Logistics, "buyClockPoints", buyClockPoints);
});

} // namespace
} // namespace world
