#pragma once

// The keys of the label table that have a field of their own.
// clang-format off
#define LABEL_KEYS(X) \
    X(dUnit) X(sUnit) X(lUnit) X(tUnit) X(vUnit) X(ok) X(consUnit) X(login) X(username) X(password) \
    X(password_confirm) X(create_new) X(forgot_password) X(new_account) X(email) X(already_registered) \
    X(select_city_headqarter) X(select) X(name_your_company) X(company_name) X(currency) X(day) X(days) X(months) \
    X(hours) X(hour) X(minutes) X(min) X(now) X(gas_station) X(accountancy) X(warehouse) X(garage) X(partnership) \
    X(headquarter) X(dispatcher) X(service) X(coffe_house) X(training) X(level) X(notifications) \
    X(history_transactions) X(before) X(after) X(clock) X(clocks) X(clock_points) X(next_clock_point_afer) \
    X(full_of_clock_points) X(hp) X(used_truck) X(new_truck) X(buy_used_truck) X(buy_new_truck) X(odometer) \
    X(consumption) X(engine) X(capacity) X(pollution) X(tank) X(confort) X(mechanical) X(mechanics) X(year_prod) \
    X(buy) X(location) X(next_control) X(eta) X(upgrade) X(upgrade_cost) X(details) X(drivers) X(drivers_on_duty) \
    X(free_drivers) X(contracts) X(free_trucks) X(upgrade_building_mandatory) X(working_time) X(finish_now) \
    X(finished) X(are_you_hurry) X(pay_diamonds_speed_up_ask) X(driver_blocked_for) X(mechanic_blocked_for) \
    X(truck_blocked_for) X(name) X(total_distance) X(wage) X(licenses) X(fire_driver) X(fire_driver_title) \
    X(fire_driver_ask) X(fire_mechanic_title) X(fire_mechanic_ask) X(unregister_truck_title) X(sell_truck_title) \
    X(sell_trailer_title) X(unregister_truck_ask) X(sell_truck_ask) X(sell_trailer_ask) X(jobs) X(hire) \
    X(active_trucks) X(trucks) X(truck) X(trailers) X(care) X(waiting_time) X(remove_waiting_time) X(trucks_list) \
    X(register_plate_title) X(register_plate) X(unregister_plate) X(used_trucks) X(new_trucks) \
    X(ask_for_random_plate) X(custom_plate) X(random_plate) X(get_random_plate) X(select_driver) \
    X(get_off_driver_title) X(get_off_driver_ask) X(hurry_up) X(sell) X(buy_new_trailer) X(available_trailers) \
    X(attached) X(detach_trailer) X(detach_trailer_ask) X(premium_table) X(map) X(load) X(unload) X(route) \
    X(routing) X(switch_drivers) X(energy) X(time) X(send) X(no_transports_here) X(ask_for_loading) X(driving_time) \
    X(total_time) X(average_speed) X(money_received) X(experience_share) X(damage_cargo) X(service_needed) \
    X(revision_after_days) X(revision_after_hours) X(revision_expired) X(start_revision) X(repairs) X(repair) \
    X(price) X(mechanics_needed) X(replace) X(replace_part) X(not_reparable) X(assign) X(unassign) X(diamonds) \
    X(incorect_mechanics_number) X(fuel_tanks) X(available_trucks) X(fuel_tank) X(fuel_left) X(fuel) X(refill) \
    X(infos) X(lvl0_warning) X(lvl0_gas_station) X(lvl0_service) X(lvl0_warehouse) X(lvl0_partnership) \
    X(lvl0_coffeehouse) X(no_trucks_in_headquarter) X(no_trucks_in_gas_station) X(no_registered_trucks_with_driver) \
    X(no_trucks) X(no_drivers) X(no_drivers_same_rating) X(no_mechanics) X(no_free_mechanics) X(no_trailers) \
    X(wrong_trailer) X(trailer_needed) X(expire_in_hours) X(expired) X(cargos) X(transports) X(suppliers) \
    X(close_supplier) X(find_supplier) X(transport_to_city) X(not_needed) X(no_trucks_available) \
    X(no_trucks_available_supplier_info) X(supplier_info) X(beneficiary) X(no_city_trucks_available) \
    X(no_city_drivers_available) X(demand_info) X(no_warehouse_storage_title) X(no_warehouse_storage_info) \
    X(worked_hours) X(incompatible_distribution) X(no_long_trucks_with_driver_in_route) X(emergency_service) \
    X(emergency_service_title) X(emergency_service_info) X(drivers_no_upgrades) X(mechanics_no_upgrades) X(fragile) \
    X(danger) X(oversized) X(ago_time) X(one_minute) X(one_hour) X(one_day) X(private_messages) X(write_message) \
    X(send_message) X(no_messages) X(old) X(city) X(country) X(money) X(levels) X(reputation) X(page) X(forward) \
    X(backward) X(partnerships) X(current_season) X(seasons) X(you) X(ask_return_route_title) \
    X(ask_return_route_info) X(closest_supplier) X(truck_location) X(claim) X(claimed) X(too_early_member) \
    X(invitations) X(requests) X(part_name) X(receive_requests) X(profile_message) X(save_settings) X(open_new_part) \
    X(no_invitations_received) X(no_requests_sent) X(no_invitations_sent) X(no_requests_received) X(administrator) \
    X(wildcards) X(members) X(members_list) X(invitations_sent) X(requests_received) X(invite_member) X(settings) \
    X(season) X(leave_partnership) X(leave_partnership_info) X(delete_part_warning) X(delete_part_button) \
    X(i_want_to_delete_part) X(nickname) X(manage_members) X(activate_wildcards) X(edit_settings) X(fire_member) \
    X(fire_member_warning) X(tax_duty) X(next_tax) X(pay) X(postpone) X(postpone_tax) X(postpone_warning) \
    X(statistics) X(bank) X(add_friend) X(reject_friend) X(accept_friend) X(delete_friend) X(table) X(friends) \
    X(collect) X(benefits) X(selected_trucks_different_cities) X(selected_trucks_has_cargo) \
    X(selected_trucks_city_trucks) X(selected_trucks_in_route) X(selected_trucks_needs_unload) \
    X(selected_trucks_blocked) X(selected_trucks_no_service) X(selected_trucks_no_trailer) \
    X(selected_trucks_no_loaded) X(selected_trucks_to_demand_city) X(selected_trucks_no_demand_city) \
    X(selected_trucks_no_route) X(selected_trucks_no_second_driver) X(selected_trucks_blocked_driver) \
    X(selected_trucks_unloaded) X(change_headquarter) X(exchange_money) X(increase_legal_speed) \
    X(auto_switch_drivers) X(fast_sleep_driver) X(direct_hire) X(buy_trucks) X(exchange) X(change_headquarter_info) \
    X(sounds) X(music) X(chat) X(current_password) X(new_password) X(confirm_password) X(save) X(reset_account) \
    X(new_passwords_are_different) X(new_passwords_too_short) X(keep_account) X(reset_account_title) \
    X(reset_account_info) X(wrong_password) X(reseted_account) X(exit_game) X(buy_premium_table) \
    X(extend_premium_table) X(buy_premium_drivers) X(extend_premium_drivers) X(buy_premium_speed) \
    X(extend_premium_speed) X(no_table_actived) X(activate) X(fast_sleep_info) X(hire_directly) X(gender_neselected) \
    X(job_type_neselected) X(rating_neselected) X(male) X(female) X(driver) X(mechanic) X(job_surname) X(job_name) \
    X(random_name_info) X(long_haul) X(level_limit) X(drivers_on_trucks) X(next_level) X(last_advenced_hired_driver) \
    X(trucks_in_route) X(trucks_in_city) X(last_advenced_truck_bought) X(long_haul_trucks) X(city_trucks) \
    X(in_route) X(stopped_trucks) X(in_city) X(loaded_trucks) X(actual_level_execution_time) \
    X(next_level_execution_time) X(hired_mechanics) X(busy_mechanics) X(trucks_in_garage) \
    X(last_advenced_mechanic_bought) X(current_level_fuel) X(next_level_fuel) X(needed_fuel) X(members_limit) \
    X(members_joined) X(next_level_members) X(position) X(experience) X(activated_wildcards) X(deposit_aprox_limit) \
    X(deposited) X(next_level_limit) X(to_supplier) X(to_deposit) X(tax_current_level) X(tax_next_level) \
    X(all_paid_taxes) X(current_level_seats) X(current_level_friends) X(next_level_seats) X(next_level_friends) \
    X(sold_coffees) X(last_15_mins) X(last_24_hours) X(no_fragile_license) X(no_danger_license) \
    X(no_oversized_license) X(unit) X(contact_us) X(contact_us_text) X(leaderboard) X(load_power) X(auto_refill) \
    X(level_limit_routed) X(next_level_limit_routed) X(too_old_version) X(you_must_upgrade) X(you_should_upgrade) \
    X(more_available_after) X(easyStep1) X(easyStep2) X(easyStep3) X(yes_i_have_acc) X(no_i_dont_have) X(next) \
    X(cancel) X(remind_me) X(expired_revision_title) X(expired_revision_info) X(expired_revision_multiple_alert) \
    X(males) X(females) X(specials) X(premium) X(no_special_avatars) X(avatars) X(achievements) X(total_spent) \
    X(hire_using_krz) X(buy_using_krz) X(ask_for_email) X(no_money_for_gas) X(no_coffee_house) X(start_truck) \
    X(driving_style1_info) X(driving_style3_info) X(driving_style4_info) X(no_service_trucks) \
    X(last_revision_raport) X(unknown_error) X(spent_wages) X(spent_krz) X(seasson_end_in) X(exchange_money_text) \
    X(rate_game_text) X(rate_game_message) X(bank_info) X(bank_daily_rate) X(finished_routes) X(crashes) X(tickets) \
    X(enter_amount) X(get_loan) X(total_loan) X(daily_rate) X(pay_one_rate) X(pay_all_rates) X(we_start_in) \
    X(seconds) X(back) X(active_after_release) X(premium_drivers) X(premium_speed) X(next_drivers_energy_full) \
    X(select_city_for_transports) X(estimation_weight) X(pallets) X(buy_trailer_info) X(not_enough_krz) X(redeem) \
    X(speed_for_coffee) X(energy_for_coffee) X(premium_speed_for_coffee) X(premium_drivers_for_coffee) \
    X(premium_table_for_coffee) X(speed_for_coffee_title) X(energy_for_coffee_title) X(premium_for_coffee_title) \
    X(speed) X(fatigue) X(ask_part_request) X(cancel_part_request) X(accept_part_invitation) \
    X(cancel_part_invitation) X(you_have_no_friends) X(invite_friends_by_profile) X(your_active_worlds) \
    X(other_worlds) X(sort) X(default_sort) X(destination) X(remaining_distance) X(start_city) X(transport) \
    X(return_to_home_title) X(return_to_home_info) X(full_repair_title) X(full_repair) X(public_chat) X(upgrade_ask) \
    X(not_active_special_server) X(available_in) X(auctions) X(win) X(penalty) X(open_in) X(duration) X(bid) \
    X(last_bidder) X(won) X(lost) X(in_progress) X(won_contracts) X(budget) X(donation) X(discounts) X(history) \
    X(cities) X(log) X(no_contracts) X(no_auctions) X(all) X(loads) X(unloads) X(bid_contracts) X(discount_fuel) \
    X(discount_service) X(discount_trucks) X(members_donations) X(remaining_time) X(auction_popup) \
    X(claim_current_day) X(buying) X(filters) X(home) X(away) X(revision) X(limit_part_quit) X(black_list) \
    X(remove_black_list_chat_msg) X(remove_black_list_pm_msg) X(add_black_list_chat_msg) X(add_black_list_pm_msg) \
    X(hidden_message) X(no_blocked_players) X(paint) X(transparence) X(red) X(green) X(blue) X(paint_warning) \
    X(clicker_dispatcher_text) X(watch_video_for_2x) X(redeem_warning) X(redeem_info) X(redeem_restart_warning) \
    X(sleep_all) X(repair_random_25) X(stars_driver) X(stars_truck) X(video_not_ready) X(video_for_30min) \
    X(video_for_30min_info) X(video_for_30min_already) X(you_received_money) X(LOGIN_BUTTON) X(JOIN_BUTTON) \
    X(ABOUT_BUTTON)
// clang-format on
