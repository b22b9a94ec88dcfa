/*
 * Plays the partnership building from login to leaving, by taps on its tabs, against a world whose
 * database the tests can read and change through `world.sql`. Most steps go to that world; where a
 * test needs a refusal or an odd document, it scripts the reply on `network` before opening the
 * tab or tapping. `settle()` has to follow a request sent without a tap, before its effects are
 * checked. Results are read from the screen, from `User` and from the last form posted, and two
 * tests also compare the state with a fresh login.
 */
#include "tests/support/gametest.h"

#include <QQuickItem>

namespace {

using testing::Contains;

class PartnershipGame : public GameTest {
protected:
    void openTab(int tab) { openBuilding(BuildingType::Partnership, tab); }
    // Reads the view's own `count`, not the number of items found on the screen.
    int rowsOf(const QString& view) { return item(view)->property("count").toInt(); }

    /// Takes the truck to the partnership's job, and then past the drive.
    void deliverALoad(int truck)
    {
        const QString job = world.sql(QString("SELECT id FROM jobs WHERE part_id = %1").arg(User::me.part_id));
        GLOBAL::online("loadTruck", ENV::URL_LOGISTICS, {{"trucks", truck}, {"transport_id", job}});
        settle();
        // The %1 is filled twice: first with the column transport_city, which puts the truck at
        // its destination, then with the company's city. For truck 12 the first gives "SET city =
        // transport_city, route_destination = 0 WHERE id = 12".
        const QString move = "UPDATE trucks SET city = %1, route_destination = 0 WHERE id = " + QString::number(truck);
        world.sql(move.arg("transport_city"));
        GLOBAL::online("unloadTruck", ENV::URL_LOGISTICS, {{"trucks", truck}});
        settle();
        // Brings the truck home again, so that the next round can load it from the same place.
        world.sql(move.arg(User::company.city_id));
        // A fatal assertion leaves only this helper, not the test that called it; the caller's
        // loop therefore asks `HasFailure()`.
        ASSERT_EQ(warning(), "");
    }
};

TEST_F(PartnershipGame, FromFoundingToAWildcardAndOnToAnotherPartnership)
{
    login();
    // The account starts out in a partnership, which has to go before it can found one.
    openTab(7);
    tap("deletePartButton");
    tap("askDeletePart");
    confirm();
    EXPECT_EQ(User::me.part_id, 0);
    EXPECT_FALSE(shown("tab2"));

    const qint64 money = User::company.money;
    type("partName", "Roadies");
    tap("createNewPart");
    EXPECT_EQ(User::company.money, money - 100000);
    EXPECT_EQ(text("membership/part_name"), "Roadies");
    expectAgreesWithFreshLogin();

    openTab(3);
    tap("requests_received");
    tap("acceptButton#0");
    // The same view lists requests and members. Of two requests one is accepted and one deleted,
    // so the list of members then holds the founder and the newcomer.
    EXPECT_EQ(rowsOf("members"), 1);
    tap("deleteButton#0");
    EXPECT_EQ(network.count("deletePartnershipRequest"), 1);
    EXPECT_EQ(rowsOf("members"), 0);
    tap("members_list");
    EXPECT_EQ(rowsOf("members"), 2);

    tap("tab6");
    tap("eachAuction#0/bidButton");
    confirm();
    EXPECT_TRUE(shown("eachAuction#0/lastBidder"));
    // Carries the clock past the auction's end, so that the bid wins and the contract starts with
    // its whole load still to deliver.
    jump(10min);
    tap("tab5");
    EXPECT_EQ(text("in_progress"), "In progress...\n100.00%");

    // The truck must have a driver and a type 1 trailer, carry nothing and stand in the company's
    // city, or the load could not be taken.
    const int truck = world
                          .sql(QString("SELECT t.id FROM trucks t JOIN trailers r ON r.id = t.trailer_id WHERE "
                                       "r.type = 1 AND t.driver1 AND t.transport_cargo = '' AND t.city = %1")
                                   .arg(User::company.city_id))
                          .toInt();
    // Stops as soon as the contract is done. The limit of five keeps a contract that never ends
    // from looping forever, and the missing "won" then fails the test.
    for (int load = 0; load < 5 && shown("in_progress") && !HasFailure(); ++load) {
        deliverALoad(truck);
        openTab(5);
    }
    EXPECT_TRUE(shown("won"));
    tap("logsButton");
    tap("logs_contracts");
    EXPECT_THAT(texts("eachPartLog#0"),
                Contains(testing::Truly([](const QString& line) { return line.endsWith(" EUR."); })));

    tap("tab2");
    tap("eachMilestone1/claimButton");
    EXPECT_TRUE(shown("eachMilestone1/claimedButton"));
    tap("tab4");
    EXPECT_EQ(text("yourCardsText"), "24");
    tap("wld1/addButton");
    // The first wildcard took 10 of the 24 cards, which leaves 14 to offer for the second.
    EXPECT_EQ(text("wld2/addButton"), "+14");
    tap("wld1/activeButton");
    advance(2s);
    // Six hours less the two seconds just passed.
    EXPECT_EQ(text("wld1/waitTime"), "05:59:58");

    tap("tab7");
    tap("deletePartButton");
    tap("askDeletePart");
    confirm();
    // Two invitations are waiting: the one from 5 is rejected and must disappear, the one from 6
    // is accepted.
    tap("Invitation_part_5");
    tap("rejectInvitation");
    EXPECT_TRUE(shown("requestInvitationButton"));
    tap("partnershipProfile/close");
    EXPECT_FALSE(shown("Invitation_part_5"));
    tap("Invitation_part_6");
    tap("acceptInvitation");
    EXPECT_EQ(User::me.part_name, "Coffee and Diesel");
    EXPECT_FALSE(shown("settingsCover") || shown("tab7"));
    tap("tab3");
    EXPECT_FALSE(shown("editButton"));
    tap("leave_part");
    confirm();
    EXPECT_TRUE(shown("tabOpenNew"));
}

TEST_F(PartnershipGame, TheStatusWaitsForTheBuildingAndShowsEightEntries)
{
    loginAsNewcomer();
    openTab(1);
    // At level 0 the tab shows the unbuilt building and must not ask for the status.
    EXPECT_EQ(network.count("getPartnershipStatus"), 0);
    EXPECT_TRUE(shown("lvl0"));

    User::buildingOf(BuildingType::Partnership)->level = 1;
    // Five invitations and five requests make ten entries for eight places: all the invitations
    // fit, and the first three requests.
    const QByteArray five = R"([{"part_id":1},{"part_id":2},{"part_id":3},{"part_id":4},{"part_id":5}])";
    network.succeed("getPartnershipStatus", R"({"you":"","invitations":)" + five + R"(,"requests":)" + five + "}");
    openTab(1);
    EXPECT_TRUE(shown("Request_part_3"));
    EXPECT_FALSE(shown("Request_part_4"));
    network.succeed("deleteOwnRequest");
    tap("Request_part_2/delete");
    EXPECT_EQ(network.last("deleteOwnRequest"), (Form{{"part_id", 2}}));
    EXPECT_FALSE(shown("Request_part_2"));
    // Both lists hold partnership 2, so deleting the request must not take the invitation with the
    // same id along.
    EXPECT_TRUE(shown("Invitation_part_2"));
}

TEST_F(PartnershipGame, AMemberChangesOnlyWhenTheSaveSucceeds)
{
    login();
    openTab(3);
    const QString rookie = world.sql("SELECT user_id FROM players p JOIN partnership_members m ON m.company_id = p.id "
                                     "WHERE nickname = 'Rookie'");
    const QString row = "Member_id_" + rookie;
    // Run twice, first against the refusal and then against the world. The nickname expected at
    // the start of the second run shows that the refused "Ace" was not kept.
    const auto edit = [&] {
        tap(row + "/editButton");
        EXPECT_EQ(text("edit_nickname"), "Rookie");
        type("edit_nickname", "Ace");
        tap("edit_contracts");
        tap("edit_settings");
        tap("edit_button");
        tap("back");
    };
    network.refuse("changePartnershipMemberSettings", "No");
    edit();
    EXPECT_EQ(text(row + "/nickname"), "Rookie");
    edit();
    EXPECT_EQ(network.last("changePartnershipMemberSettings"),
              (Form{{"user_id", rookie}, {"nickname", "Ace"}, {"permissions", "sc"}}));
    EXPECT_EQ(success(), "SUCCESS");
    EXPECT_EQ(text(row + "/nickname"), "Ace");
    // The player's own permissions must not change with the member's.
    EXPECT_EQ(User::me.part_perms, "smwc");

    tap(row + "/editButton");
    tap("fire");
    confirm();
    EXPECT_EQ(rowsOf("members"), 4);
}

TEST_F(PartnershipGame, SettingsSaveWhatWasLoadedAndNothingAfterAFailedLoad)
{
    login();
    network.refuse("getPartnershipSettings", "No");
    openTab(7);
    EXPECT_FALSE(item("saveButton")->isEnabled());

    // The line break, the no-break space and the accents have to come back unchanged in the form.
    // The owner is 0, not the player, so the button for deleting is missing.
    network.succeed("getPartnershipSettings",
                    R"({"partnership":{"name":"Țară","info":"a\r\nb\u00a0é","open_request":"2","r_fuel":25,)"
                    R"("r_service":40,"r_trucks":0,"r_donation":15,"quit_limit":3,"money":5,"level":1,)"
                    R"("next_level":0,"level_score":0,"owner_id":0}})");
    openTab(7);
    EXPECT_FALSE(shown("deletePartButton"));
    tap("profile_message");
    tap("trucksDiscount");
    tap("option7");
    tap("saveButton");
    // Two values differ from the loaded ones: open_request goes from 2 to 1 and r_trucks from 0 to
    // 15. The others are posted as they came.
    EXPECT_EQ(network.last("changePartnershipSettings"), (Form{{"name", "Țară"},
                                                               {"open_request", 1},
                                                               {"info", "a\r\nb\u00a0é"},
                                                               {"r_fuel", 25},
                                                               {"r_service", 40},
                                                               {"r_trucks", 15},
                                                               {"r_donation", 15},
                                                               {"quit_limit", 3}}));
}

TEST_F(PartnershipGame, AProfileThatDidNotLoadOffersNoWayIn)
{
    loginAsNewcomer();
    network.refuse("getPartnershipDetails", "No");
    // Opens the profile by signal instead of a tap, so `settle()` has to wait for the refused
    // reply.
    emit entries().openPartnershipProfile(2);
    settle();
    EXPECT_EQ(warning(), "No");
    for (const char* offer : {"requestInvitationButton", "cancelRequestButton", "acceptInvitation", "rejectInvitation"})
        EXPECT_FALSE(shown(offer)) << offer;
}

TEST_F(PartnershipGame, EveryMilestonePaysWhatTheWorldGave)
{
    login();
    // A score high enough for all fourteen milestones, with none claimed yet.
    world.sql("UPDATE partnerships SET current_score = 50000");
    world.sql("UPDATE partnership_members SET claimed = 0");
    // Despite its name this is the state expected afterwards: 130,000 more money, one more truck
    // and two more drivers.
    const auto before = std::tuple(User::company.money + 130000, User::trucks.size() + 1, User::drivers.size() + 2);
    openTab(2);
    for (int place = 1; place <= 14; ++place) {
        // Scrolls the row into view before the tap. Places count from 1 and rows from 0, so place
        // 14 is row 13.
        QMetaObject::invokeMethod(item("milestones"), "positionViewAtIndex", Q_ARG(int, place - 1), Q_ARG(int, 1));
        tap(QString("eachMilestone%1/claimButton").arg(place));
    }
    EXPECT_EQ(std::tuple(User::company.money, User::trucks.size(), User::drivers.size()), before);
    // At least, not exactly, 48 hours after the start, as the clock may have moved on before the
    // claim.
    EXPECT_GE(User::me.premium_drivers, startTime + 48 * 3600);
    expectAgreesWithFreshLogin();
}

TEST_F(PartnershipGame, ABadMilestoneSpoilsOnlyItsRow)
{
    login();
    // Row 1 has no readable score and row 3 an unknown reward. Of the sound ones, 1,500 points
    // reach row 2 at 1,000 but not row 4 at 2,000, so one button is left to claim with.
    network.succeed("getPartnershipMilestones",
                    R"({"partnership":{"current_score":1500},"member":{"claims":"00n"},"session_ending":0,)"
                    R"("milestones":{"1":"x|money","2":"1000|distance|250","3":"1|sleep|1","4":"2000|money|5"},)"
                    R"("leaderboard":[]})");
    openTab(2);
    EXPECT_EQ(count("claimButton"), 1);
    EXPECT_EQ(text("eachMilestone2/rewardAmount"), "250km");
    EXPECT_TRUE(shown("eachMilestone3/cannotClaim"));
    EXPECT_EQ(text("eachMilestone4/milestoneText"), "2,000");
}

} // namespace
