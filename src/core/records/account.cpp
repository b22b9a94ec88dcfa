/*
 * Builds the player's record from three replies: the login, the founding of a company and the
 * world data. The two world readers copy the login fields from User::me, so a login has to be in
 * place there before they run. The world data is an XML text inside the JSON reply; the column
 * tables say which values of an element go to which record fields, and readCompany() gathers the
 * company with its bases, staff and vehicles from the same document. All three return a new record
 * and leave User::me untouched.
 */
#include "core/records/account.h"

#include "core/requests/xml.h"
#include "core/session/user.h"

#include <QDebug>

namespace {

// A pair gives the name in the world data and then the UserDB field, so "p_visible" fills
// premium_visible; a single name serves for both. Login fields such as diamonds and email have no
// column: this table is applied after withLogin(), so a column for one would replace the login's
// value.
constexpr xml::Column userColumns[] = {{"avatar"},
                                       {"clock"},
                                       {"level"},
                                       {"current_score"},
                                       {"next_level"},
                                       {"total_score"},
                                       {"p_visible", "premium_visible"},
                                       {"p_table", "premium_table"},
                                       {"p_speed", "premium_speed"},
                                       {"p_drivers", "premium_drivers"},
                                       {"l_truck", "last_truck"},
                                       {"l_driver", "last_driver"},
                                       {"l_mechanic", "last_mechanic"},
                                       {"pt_id", "part_id"},
                                       {"tutorial"},
                                       {"rated", "rated_game"},
                                       {"pt_name", "part_name"},
                                       {"pt_perms", "part_perms"},
                                       {"daily_prize", "next_daily_prize"},
                                       {"december"}};

// The lists and bases of a Company are not here because they come from elements of their own,
// which readCompany() reads. account_bank, last_deposit and last_tax_paid have no column either,
// so the world data does not fill them.
constexpr xml::Column companyColumns[] = {
    {"id"},      {"company_name"}, {"reputation"},    {"money"},  {"total_km"},  {"city_id"},    {"trucks"},
    {"drivers"}, {"tickets"},      {"tickets_value"}, {"crimes"}, {"bank_loan"}, {"bank_daily"}, {"gas_tanks"}};

constexpr xml::Column locationColumns[] = {{"id"}, {"distance"}};

// No column names the base a building stands in, so the elements alone cannot tell readCompany()
// where to put it.
constexpr xml::Column buildingColumns[] = {{"id"},
                                           {"type", "building_type"},
                                           {"level"},
                                           {"current_p", "current_points"},
                                           {"next_p", "next_level_points"},
                                           {"working_finish"},
                                           {"working_level"}};

constexpr xml::Column blackListColumns[] = {{"id"}, {"blocked_id"}, {"blocked_user"}, {"chat"}};

// Short names differ between tables: gender is "gen" here but "gender" for a mechanic, and rating
// is "rtg" here but "rating" there. Check the name before copying a column from one table to
// another.
constexpr xml::Column driverColumns[] = {{"id"},
                                         {"photo"},
                                         {"truck"},
                                         {"name"},
                                         {"gen", "gender"},
                                         {"rtg", "rating"},
                                         {"km"},
                                         {"wage"},
                                         {"energy", "energy_left"},
                                         {"fragile", "fragile_license"},
                                         {"danger", "danger_license"},
                                         {"oversized", "oversized_license"},
                                         {"clocks"},
                                         {"bl_reason", "blocked_reason"},
                                         {"bl_finish", "blocked_finish"}};

// Three ids must be kept apart: "id" is the record's own, "tr_id" fills truck_id and "t_id" fills
// transport_id.
constexpr xml::Column truckColumns[] = {{"id"},
                                        {"company", "company_id"},
                                        {"tr_id", "truck_id"},
                                        {"name", "truck_name"},
                                        {"plate"},
                                        {"for_city"},
                                        {"d1", "driver1"},
                                        {"d2", "driver2"},
                                        {"trailer", "trailer_id"},
                                        {"size"},
                                        {"year"},
                                        {"tank"},
                                        {"fuel_left"},
                                        {"autorefill"},
                                        {"confort", "confort_rate"},
                                        {"rtg", "rating"},
                                        {"km"},
                                        {"control", "next_control"},
                                        {"revision"},
                                        {"damaged"},
                                        {"b_consum", "base_consum"},
                                        {"t_consum", "tone_consum"},
                                        {"cc"},
                                        {"power"},
                                        {"euro"},
                                        {"repairs"},
                                        {"paint"},
                                        {"bl_finish", "blocked_finish"},
                                        {"bl_reason", "blocked_reason"},
                                        {"price"},
                                        {"t_id", "transport_id"},
                                        {"t_cargo", "transport_cargo"},
                                        {"t_type", "transport_type"},
                                        {"t_cantity", "transport_cantity"},
                                        {"t_weight", "transport_weight"},
                                        {"t_revenue", "transport_revenue"},
                                        {"t_city", "transport_city"},
                                        {"t_spl_id", "transport_supplier_id"},
                                        {"t_damage", "transport_damage"},
                                        {"t_l_time", "transport_load_time"},
                                        {"t_l_dist", "transport_load_distance"},
                                        {"t_dr_time", "transport_driving_time"},
                                        {"city"},
                                        {"r_dest", "route_destination"},
                                        {"r_dist", "route_distance"},
                                        {"r_rmn", "route_remaining"},
                                        {"speed", "current_speed"},
                                        {"style", "driving_style"},
                                        {"act", "action"}};

constexpr xml::Column mechanicColumns[] = {{"id"},
                                           {"photo"},
                                           {"name"},
                                           {"gender"},
                                           {"truck"},
                                           {"rating"},
                                           {"hours"},
                                           {"clocks"},
                                           {"wage"},
                                           {"bl_reason", "blocked_reason"},
                                           {"bl_finish", "blocked_finish"},
                                           {"o_m_b", "other_mechanics_blocked"}};

// Here "truck" fills truck_id, while the driver and mechanic tables keep the name truck.
constexpr xml::Column trailerColumns[] = {{"id"},
                                          {"truck", "truck_id"},
                                          {"name", "type_name"},
                                          {"type"},
                                          {"capacity"},
                                          {"volume"},
                                          {"europal"},
                                          {"price"},
                                          {"bl_finish", "blocked_finish"},
                                          {"bl_reason", "blocked_reason"}};

/// What belongs to the account rather than to a world comes from the login.
UserDB withLogin(UserDB user)
{
    // These seven fields are overwritten even when the reply carried them, so a world's reply
    // cannot change the session's id, password, token or diamonds. A further login field has to be
    // added here, or it stays as the reply or the empty record left it.
    user.RUNNING_ID = User::me.RUNNING_ID;
    user.RUNNING_PASS = User::me.RUNNING_PASS;
    user.RUNNING_TOKEN = User::me.RUNNING_TOKEN;
    user.username = User::me.username;
    user.email = User::me.email;
    user.rank = User::me.rank;
    user.diamonds = User::me.diamonds;
    return user;
}

Company readCompany(const pugi::xml_node& document)
{
    const auto companies = xml::readAll<Company>(document, "company_t", companyColumns);
    // A missing company is only logged: the player is still readable without one, and the lists
    // below are read all the same.
    if (companies.isEmpty())
        qInfo("ERROR: Cannot receive company assets or there is not a company");

    // The last element wins: with two, index 1 is taken. With none the index is -1, for which
    // value() returns a default-constructed Company instead of failing.
    Company company = companies.value(companies.size() - 1);
    company.location = xml::readAll<Locations>(document, "location_t", locationColumns);
    // first() needs a list that is not empty, so without a base the buildings are not read. With
    // several bases, the first gets all the buildings and the others none.
    if (!company.location.isEmpty())
        company.location.first().buildings = xml::readAll<CompanyBuildings>(document, "building_t", buildingColumns);
    company.drivers_list = xml::readAll<Drivers>(document, "driver_t", driverColumns);
    company.trucks_list = xml::readAll<UserTruck>(document, "truck_t", truckColumns);
    company.mechanics_list = xml::readAll<Mechanics>(document, "mechanic_t", mechanicColumns);
    company.trailers_list = xml::readAll<UserTrailer>(document, "trailer_t", trailerColumns);
    return company;
}

} // namespace

UserDB UserDB::storeUserJson(const Json& response, const QString& password)
{
    // This only logs; the reply is still read and returned.
    if (User::loggedIn)
        qCritical("CANNOT REUSE USER STORE");
    auto user = response.record<UserDB>("data.user");
    // The id is fetched by its path because the reply calls it id and the record RUNNING_ID; the
    // password comes from the caller.
    user.RUNNING_ID = response.integer("data.user.id");
    user.RUNNING_PASS = password;
    return user;
}

UserDB UserDB::storeWorldJson(const Json& response)
{
    auto user = withLogin(response.record<UserDB>("data.user"));
    // None of these names is a login field, so reading them after withLogin() leaves the session's
    // values in place.
    response.at("data.user")
        .readInto(user,
                  {"avatar", "premium_visible", "premium_table", "premium_speed", "premium_drivers", "part_id",
                   "last_truck", "last_driver", "last_mechanic", "tutorial", "bonus_truck", "part_name", "part_perms"});
    return user;
}

UserDB UserDB::storeWorldXml(const Json& response)
{
    const auto document = xml::parse(response.text("data.xml").toUtf8());
    const auto users = xml::elements(document, "user_t");
    // Without this check, a document that lacks a player would pass as a record with little more
    // than the login filled in.
    if (users.empty())
        throw Unreadable("user_t");

    // The login goes in first, and the loop hands the record on as the base of the next reading;
    // starting each element from an empty record would lose it.
    UserDB user = withLogin({});
    for (const auto& element : users)
        user = xml::read(element, userColumns, user);
    user.company = readCompany(document);
    user.blackList = xml::readAll<BlackList>(document, "blackList_t", blackListColumns);
    return user;
}
