#include "world/core/module.h"
#include "world/core/secrets.h"

namespace world {
namespace {

constexpr Int moneyPerKrz = 250;

Reply convertKRZtoMoney(Player& player, const Form& form)
{
    const Int krz = form.integer("krz");
    require(krz > 0, "nothing_to_exchange");
    player.spendKrz(krz);
    player.earn(krz * moneyPerKrz, Category::Other, {"krz_exchanged", {{"krz", krz}}});
    return success({{"cash", krz * moneyPerKrz}});
}

Reply getDiamonds(Region& region, const Form& form)
{
    const auto account = region.db.get<Account>(region.session().user_id);
    require(passwordMatches(account.password_hash, md5(form.text("password"))), "wrong_password");
    return success({{"krz", account.diamonds}});
}

const Feature feature("rewards/exchange", [](Module& module) {
    module.serve(Server::Logistics, "convertKRZtoMoney", convertKRZtoMoney);
    module.serveAuth("getDiamonds", getDiamonds);
});

} // namespace
} // namespace world
