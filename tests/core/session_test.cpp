/*
 * Checks the world data read at login, the sorting of the shared truck list, and the toasts and
 * questions of the popup layer. The first two work on User data without a window, while the popup
 * tests use the screen and move the clock to see what closes when.
 */
#include "core/screens/sorting.h"
#include "tests/support/gametest.h"

using testing::ElementsAre;

using Session = CoreTest;
using Popups = GameTest;

TEST_F(Session, worldDataSkipsOnlyTheElementThatIsBad)
{
    expectLog("Skipped an element trailer_t");
    // Builds one XML element from a short list of children, where a name without a value gets 0.
    // "id=1 distance" gives an id of 1 and a distance of 0. The closing tags use an escaped slash
    // because the text is placed inside a JSON string.
    const auto element = [](const QString& tag, const QString& children) {
        QString text;
        for (const auto& child : children.split(' '))
            text += QString("<%1>%2<\\/%1>")
                        .arg(child.section('=', 0, 0), child.contains('=') ? child.section('=', 1) : "0");
        return QString("<%1>%2<\\/%1>").arg(tag, text);
    };
    // The leading space matters: "id=" followed by this text gives the first trailer an empty id,
    // which makes it the bad element, while "id=8" gives a good one.
    const QString trailer = " truck name type capacity volume europal price bl_finish bl_reason";
    const QString document =
        element("user_t",
                "avatar=f3 clock=4 level current_score next_level total_score p_visible p_table=99 p_speed "
                "p_drivers l_truck l_driver l_mechanic pt_id tutorial rated pt_name pt_perms daily_prize december") +
        element("company_t", "id=5 company_name=A&amp;B reputation money=5000000000 total_km city_id trucks drivers "
                             "tickets tickets_value crimes bank_loan bank_daily gas_tanks") +
        element("location_t", "id=1 distance") + element("location_t", "id=2 distance") +
        element("building_t", "id type=2 level=3 current_p next_p working_finish working_level") +
        element("trailer_t", "id=" + trailer) + element("trailer_t", "id=8" + trailer);

    // The id and the diamonds are not in the document, so they must be carried over from the user
    // already known.
    User::me = {.RUNNING_ID = 12, .diamonds = 40};
    const auto user = UserDB::storeWorldXml(Json::parse(R"({"data":{"xml":"<world>)" + document + R"(</world>"}})"));
    EXPECT_EQ(std::tuple(user.RUNNING_ID, user.diamonds, user.avatar, user.premium_table),
              std::tuple(12, 40, "f3", 99));
    EXPECT_EQ(std::tuple(user.company.company_name, user.company.money), std::tuple("A&B", 5000000000));
    // The building is attached to the first of the two locations, and the second stays empty.
    EXPECT_THAT(user.company.location, ElementsAre(Locations{1, 0, {{.building_type = 2, .level = 3}}}, Locations{2}));
    ASSERT_EQ(user.company.trailers_list.size(), 1);
    EXPECT_EQ(user.company.trailers_list[0].id, 8);

    // A bad trailer can be skipped, but broken XML or a missing or empty user has to fail as a
    // whole.
    for (const QByteArray broken : {"<world><user_t>", "<world><user_t/></world>", "<world/>"})
        EXPECT_THROW(UserDB::storeWorldXml(Json::parse(R"({"data":{"xml":")" + broken + R"("}})")), Unreadable);
}

TEST_F(Session, sortSelectorsReorderTheSharedLists)
{
    User::trailers = {{.id = 1, .type = 7}, {.id = 2, .type = 3}};
    User::trucks = {{.id = 1, .trailer_id = 1, .transport_cargo = "Wine", .route_remaining = 5},
                    {.id = 2, .transport_cargo = "Beer", .route_remaining = 9.5},
                    {.id = 3, .trailer_id = 2, .transport_cargo = "Milk", .route_remaining = 9}};
    using enum dispatcher_sorting::Category;
    // The rows build on each other, because the truck list is not reset between them. Contracts 5
    // orders by cargo, Beer, Milk, Wine, which gives 231; Contracts 9 by remaining distance, 5, 9,
    // 9.5, which gives 132. Trucks 6 puts the truck without a trailer first, then trailer types 3
    // and 7.
    const std::tuple<dispatcher_sorting::Category, int, QString> cases[] = {
        {Contracts, 5, "231"}, {Contracts, 9, "132"}, {Trucks, 6, "231"}, {Trucks, 9, "231"}, {Trucks, 1, "321"}};
    for (const auto& [category, type, expected] : cases) {
        dispatcher_sorting selector;
        selector.cat = category;
        selector.sort(type);
        QString order;
        for (const auto& truck : User::trucks)
            order += QString::number(truck.id);
        EXPECT_EQ(order, expected) << type;
    }
}

TEST_F(Popups, aSecondToastKeepsTheFirstOnesClosingTime)
{
    messages::printSuccess("One");
    advance(1s);
    // The new text replaces the old one but not its closing time. Unlike an error, a success keeps
    // its markup and the part after the bar.
    messages::printSuccess("<b>Two</b>|2");
    messages::printError("No|3");
    EXPECT_EQ(text("successToast"), "<b>Two</b>|2");
    // Three seconds after the first success its toast is gone, while the error, now two seconds
    // old, is still open.
    advance(2s);
    EXPECT_FALSE(shown("successToast"));
    EXPECT_EQ(text("warningToast"), "No");
}

TEST_F(Popups, aQuestionIsAnsweredOnceOrNotAtAll)
{
    int paid = 0;
    const auto ask = [&] { messages::printDialogPopup([&] { ++paid; }, "Hurry?", "10 KRZ"); };
    ask();
    press(Qt::Key_Escape);
    EXPECT_FALSE(shown("dialog"));
    // Asking twice before one answer must leave a single question, so confirming pays once and
    // closes it.
    ask();
    ask();
    confirm();
    EXPECT_FALSE(shown("dialog"));
    EXPECT_EQ(paid, 1);

    messages::printMultipleDialogPopup(
        {}, [&] { paid += 10; }, "Plate", "Which?", "Custom", "Random");
    // Waiting is counted: after two starts and one stop the popup still covers the dialog, and the
    // tap does not reach the button. The second stop uncovers it.
    messages::startWaiting();
    messages::startWaiting();
    messages::stopWaiting();
    tap("GeneralDialogPopupBtn2");
    EXPECT_EQ(paid, 1) << "the waiting popup covers everything";
    messages::stopWaiting();
    tap("GeneralDialogPopupBtn2");
    // The second answer adds ten to the one paid before, so 11 shows that it ran exactly once.
    EXPECT_EQ(paid, 11);
}
