/*
 * Turns a player into the two forms that the game reads: userJson nests the records in one object,
 * userXml lists them as flat elements. Both start from profileJson and locationJson, so a change
 * there shows in both. The JSON carries the owned records whole, while the XML carries just the
 * fields named in the children lists. Without a company userXml stops after the user; userJson
 * goes straight on to the company and expects one.
 */
#include "world/startup/world_data.h"

#include "world/http/xml.h"

namespace world {
namespace {

// A plain name stands for itself, and "p_speed=premium_speed" writes the field premium_speed as
// p_speed. The pieces are joined into one string, so each line but the last must end in a space.
constexpr std::string_view userChildren =
    "avatar clock level current_score next_level total_score p_visible=premium_visible p_table=premium_table "
    "p_speed=premium_speed p_drivers=premium_drivers l_truck=last_truck l_driver=last_driver l_mechanic=last_mechanic "
    "pt_id=part_id tutorial rated=rated_game pt_name=part_name pt_perms=part_perms daily_prize=next_daily_prize "
    "december";
constexpr std::string_view companyChildren = "id company_name reputation money total_km city_id trucks drivers tickets "
                                             "tickets_value crimes bank_loan bank_daily gas_tanks";
constexpr std::string_view buildingChildren =
    "id type=building_type level current_p=current_points next_p=next_level_points working_finish working_level";
constexpr std::string_view driverChildren =
    "id photo truck name gen=gender rtg=rating km wage energy=energy_left fragile=fragile_license "
    "danger=danger_license oversized=oversized_license clocks bl_reason=blocked_reason bl_finish=blocked_finish";
// Here id is the truck's own row and tr_id its model in the catalogue.
constexpr std::string_view truckChildren =
    "id company=company_id tr_id=truck_id name=truck_name plate for_city d1=driver1 d2=driver2 trailer=trailer_id size "
    "year tank fuel_left autorefill confort=confort_rate rtg=rating km control=next_control revision damaged "
    "b_consum=base_consum t_consum=tone_consum cc power euro repairs paint bl_finish=blocked_finish "
    "bl_reason=blocked_reason price t_id=transport_id t_cargo=transport_cargo t_type=transport_type "
    "t_cantity=transport_cantity t_weight=transport_weight t_revenue=transport_revenue t_city=transport_city "
    "t_spl_id=transport_supplier_id t_damage=transport_damage t_l_time=transport_load_time "
    "t_l_dist=transport_load_distance t_dr_time=transport_driving_time city r_dest=route_destination "
    "r_dist=route_distance r_rmn=route_remaining speed=current_speed style=driving_style act=action";
// Writes rating and gender in full where driverChildren shortens them, so the two lists cannot be
// shared. o_m_b carries the crew size that a workshop job stored.
constexpr std::string_view mechanicChildren = "id photo name gender truck rating hours clocks wage "
                                              "bl_reason=blocked_reason bl_finish=blocked_finish "
                                              "o_m_b=other_mechanics_blocked";
constexpr std::string_view trailerChildren = "id truck=truck_id name=type_name type capacity volume europal price "
                                             "bl_finish=blocked_finish bl_reason=blocked_reason";

Json profileJson(const Player& player)
{
    Json user = player.user();
    user.erase("push_token");
    // Overwrites the keys that both hold, so id ends up as the account's. It also brings in
    // rated_game, which userChildren asks for.
    user.update(accountJson(player.account()));
    return user;
}

Json locationJson(const Player& player)
{
    return {{"id", player.id}, {"distance", tables::kmFromCityCentre}};
}

template <Record R>
void addAll(Xml& xml, const char* element, const Player& player, std::string_view children)
{
    // A player without such records gets no element at all, not an empty one.
    for (const R& record : player.all<R>())
        xml.add(element, record, children);
}

} // namespace

// Names its fields one by one, so password_hash stays out and a new column reaches the game only
// once it is added here.
Json accountJson(const Account& account)
{
    return {{"id", account.id},     {"username", account.username}, {"email", account.email},
            {"rank", account.rank}, {"diamonds", account.diamonds}, {"rated_game", account.rated_game}};
}

Json userJson(const Player& player)
{
    // Built from the inside out, since each object is copied or moved into the one around it: a
    // later change to location would not reach company.
    Json location = locationJson(player);
    location["buildings"] = player.all<Building>();

    Json company = player.company();
    // An explicit array, so that the single location arrives as a list of one.
    company["location"] = Json::array({location});
    company["drivers_list"] = player.all<Driver>();
    company["mechanics_list"] = player.all<Mechanic>();
    company["trucks_list"] = player.all<Truck>();
    company["trailers_list"] = player.all<Trailer>();

    Json user = profileJson(player);
    user["company"] = std::move(company);
    user["blackList"] = player.all<BlackListEntry>();
    return user;
}

Text userXml(const Player& player)
{
    Xml xml;
    xml.add("user_t", profileJson(player), userChildren);
    if (!player.hasCompany())
        return xml.text();
    xml.add("company_t", player.company(), companyChildren);
    xml.add("location_t", locationJson(player), "id distance");
    addAll<Building>(xml, "building_t", player, buildingChildren);
    addAll<BlackListEntry>(xml, "blackList_t", player, "id blocked_id blocked_user chat");
    addAll<Driver>(xml, "driver_t", player, driverChildren);
    addAll<Truck>(xml, "truck_t", player, truckChildren);
    addAll<Mechanic>(xml, "mechanic_t", player, mechanicChildren);
    addAll<Trailer>(xml, "trailer_t", player, trailerChildren);
    return xml.text();
}

} // namespace world
