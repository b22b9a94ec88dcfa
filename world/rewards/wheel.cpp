#include "world/core/module.h"
#include "world/core/rewards.h"
#include "world/core/secrets.h"
#include "world/store/text.h"

namespace world {
namespace {

struct Prize {
    std::string_view reward;
    Int value;
};

/// As the game labels the segments.
constexpr std::array<Prize, 12> prizes{{{"drivers", 6 * hour},
                                        {"money", 2000},
                                        {"money", 500},
                                        {"speed", 6 * hour},
                                        {"table", 6 * hour},
                                        {"money", 1000},
                                        {"reputation", 2},
                                        {"energy", 75},
                                        {"money", 500},
                                        {"money", 2000},
                                        {"reputation", 2},
                                        {"money", 500}}};

Text mapped(const Settings& settings, const Text& proof, Int number)
{
    return std::to_string(number * settings.integer("proofs/wheel_" + proof + "_multiplier") +
                          settings.integer("proofs/wheel_" + proof + "_addend"));
}

void requireToken(const Settings& settings, const Text& token)
{
    const Text& separator = settings.text("proofs/wheel_separator");
    const size_t at = token.find(separator);
    require(at != Text::npos, "bad_proof");
    const Int drawn = parseInteger(fromBase64(token.substr(at + separator.size())).value_or("")).value_or(0);
    require(drawn >= 10'000 && drawn < 1'000'000'000 &&
                token.substr(0, at) == toBase64(mapped(settings, "token", drawn)),
            "bad_proof");
}

const Prize& verifiedPrize(const Settings& settings, const Text& verify)
{
    for (Int segment = 0; segment < std::ssize(prizes); ++segment)
        if (verify == toBase64(mapped(settings, "verify", segment) + settings.text("proofs/wheel_word")))
            return prizes[static_cast<size_t>(segment)];
    throw Refusal{"bad_proof"};
}

void requireDue(const Player& player)
{
    require(player.now >= player.user().next_daily_prize, "prize_not_due");
}

void give(Player& player, const Prize& prize)
{
    if (prize.reward == "money")
        player.earn(prize.value, Category::Other, "wheel_prize");
    else if (prize.reward == "reputation")
        player.addReputation(prize.value);
    else if (prize.reward == "energy")
        rewards::restDrivers(player, static_cast<double>(prize.value));
    else if (prize.reward == "table")
        player.extendPremium(Premium::Table, prize.value);
    else
        player.extendPremium(prize.reward == "speed" ? Premium::Speed : Premium::Drivers, prize.value);
}

Reply startDailySpin(Player& player, const Form&)
{
    requireDue(player);
    return success();
}

Reply giveDailyPrize(Player& player, const Form& form)
{
    requireToken(player.world.settings, form.text("token"));
    const Prize& prize = verifiedPrize(player.world.settings, form.text("verify"));
    requireDue(player);
    give(player, prize);
    User me = player.user();
    me.next_daily_prize = player.now + day;
    player.db.save(me);
    return success({{"reward", prize.reward}, {"value", prize.value}, {"next_daily_prize", me.next_daily_prize}});
}

const Feature feature("rewards/wheel", [](Module& module) {
    module.serve(Server::Logistics, "startDailySpin", startDailySpin);
    module.serve(Server::Logistics, "giveDailyPrize", giveDailyPrize);
});

} // namespace
} // namespace world
