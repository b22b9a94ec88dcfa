/*
 * Creates and changes accounts, pays their KRZ rewards into diamonds and keeps the error reports
 * of the game. The handlers first run the shared checks for name, address and password, which
 * refuse by throwing, so nothing is stored for a bad form. Both ways to register end in
 * createAccount. Passwords are hashed from their md5 digest, the form in which the login compares
 * them. Two columns keep rewards from being paid twice: email_rewarded for the address and
 * rated_game for the rating.
 */
#include "world/core/module.h"
#include "world/core/secrets.h"
#include "world/store/text.h"

namespace world {
namespace {

constexpr Int welcomeKrz = 50;
constexpr Int emailKrz = 10;
constexpr Int ratingKrz = 25;
constexpr Int rated = 1;

struct ErrorReport {
    RECORD("error_reports")
    FIELD(Int, date)
    FIELD(Text, type)
    FIELD(Text, output)
    FIELD(Text, stack)
};

Text freeUsername(const Region& region, const Form& form)
{
    const Text& name = form.text("username");
    // Takes an unsigned char because isalnum is undefined for negative values, which a plain char
    // can hold.
    const auto allowed = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == '.'; };
    require(hasLength(name, 3, 20) && std::ranges::all_of(name, allowed), "bad_username");
    require(!region.findAccount(name), "username_taken");
    return name;
}

Text validEmail(const Text& typed)
{
    Text email = trimmed(typed);
    const auto halves = split(email, '@');
    require(halves.size() == 2 && !halves[0].empty() && halves[1].find('.', 1) != Text::npos && !email.ends_with('.') &&
                email.find(' ') == Text::npos && isPlainLine(email) && hasLength(email, 5, 254),
            "bad_email");
    return email;
}

Text newPassword(const Form& form, const Text& field, const Text& confirmation)
{
    // A missing field reads as empty, so a password without its confirmation is refused as
    // differing.
    Text password = form.textOr(field, "");
    require(password == form.textOr(confirmation, ""), "passwords_differ");
    require(hasLength(password, 5, 200), "bad_password");
    return password;
}

Reply createAccount(Region& region, const Text& username, const Text& password, const Text& email)
{
    // With an address the account opens with 50 + 10 = 60 KRZ. Without one it has 50, and
    // changeSettings can pay the 10 later.
    region.db.insert(Account{.region = region.name,
                             .username = username,
                             .password_hash = hashPassword(region.settings, md5(password)),
                             .email = email,
                             .diamonds = welcomeKrz + (email.empty() ? 0 : emailKrz),
                             .email_rewarded = !email.empty()});
    return success({}, "registered");
}

// Reserves nothing, which is why registration runs the same check again.
Reply checkUsername(Region& region, const Form& form)
{
    freeUsername(region, form);
    return success();
}

Reply registerAccount(Region& region, const Form& form)
{
    const Text username = freeUsername(region, form);
    const Text email = validEmail(form.text("email"));
    return createAccount(region, username, newPassword(form, "password", "confirm_password"), email);
}

Reply fastRegister(Region& region, const Form& form)
{
    const Text username = freeUsername(region, form);
    const Text password = form.has("password") ? newPassword(form, "password", "confirm_password")
                                               : region.settings.text("servers/quick_password");
    return createAccount(region, username, password, "");
}

Reply forgotPassword(Region&, const Form&)
{
    throw Refusal{"no_mail"};
}

Reply changeSettings(Region& region, const Form& form)
{
    const Session session = region.session();
    auto account = region.db.get<Account>(session.user_id);
    // One of the three fields is enough, so a new password is not accepted without asking for the
    // current one.
    const bool changesPassword = form.has("current_pass") || form.has("new_pass") || form.has("new_pass2");
    if (changesPassword) {
        require(passwordMatches(account.password_hash, md5(form.textOr("current_pass", ""))), "wrong_password");
        account.password_hash = hashPassword(region.settings, md5(newPassword(form, "new_pass", "new_pass2")));
        // Ends the account's other sessions; the one that asks stays.
        region.db.run("DELETE FROM sessions WHERE user_id = ? AND id != ?", account.id, session.id);
    }

    // An account without an address can change its password and leave the field empty.
    if (!changesPassword || form.text("email") != account.email) {
        account.email = validEmail(form.text("email"));
        account.diamonds += account.email_rewarded ? 0 : emailKrz;
        account.email_rewarded = 1;
    }
    region.db.save(account);
    return success();
}

Reply addRatingKRZ(Region& region, const Form&)
{
    // The condition sits in the UPDATE itself: a second request changes no row, and the count of 0
    // becomes the refusal.
    require(
        region.db.run("UPDATE accounts SET rated_game = ?, diamonds = diamonds + ? WHERE id = ? AND rated_game <= 0",
                      rated, ratingKrz, region.session().user_id),
        "already_rated");
    return success({{"krz", ratingKrz}});
}

// Steps from 0 to -1, -2 and -3 and then stays there. As the value does not rise above 0, the
// reward remains open for a later rating.
Reply postponeRatingKRZ(Region& region, const Form&)
{
    // The game asks again at -1 and at -2, each time from a higher level on, and then no more.
    region.db.run("UPDATE accounts SET rated_game = MAX(rated_game - 1, -3) WHERE id = ? AND rated_game <= 0",
                  region.session().user_id);
    return success({{"krz", 0}});
}

Reply errorReport(Region& region, const Form& form)
{
    constexpr Int kept = 200;
    const auto field = [&](const char* name) { return shortened(form.textOr(name, ""), 4000); };
    const auto report = region.db.insert(
        ErrorReport{.date = region.now, .type = field("type"), .output = field("output"), .stack = field("stack")});
    // Ids grow with each report, so report 250 removes 50 and below and the newest 200 remain; the
    // first 200 reports remove nothing.
    region.db.run("DELETE FROM error_reports WHERE id <= ?", report.id - kept);
    return success();
}

const Feature feature("startup/accounts", [](Module& module) {
    module.table<ErrorReport>();
    module.serveAuth("checkUsername", checkUsername);
    module.serveAuth("register", registerAccount);
    module.serveAuth("fastRegister", fastRegister);
    module.serveAuth("forgotPassword", forgotPassword);
    module.serveAuth("changeSettings", changeSettings);
    module.serveAuth("addRatingKRZ", addRatingKRZ);
    module.serveAuth("postponeRatingKRZ", postponeRatingKRZ);
    module.serveAuth("errorReport", errorReport);
});

} // namespace
} // namespace world
