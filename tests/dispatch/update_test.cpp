/*
 * Feeds hand-written XML replies to the fleet updater and checks which values reach the shared
 * User and GLOBAL state. The fixture fills that state with three trucks and a driver, and its
 * helper scripts a reply, starts a request and lets it settle. Timing tests hold the reply back,
 * or start the updater's own timer and move the clock.
 */
#include "dispatch/updatedispatcher.h"
#include "tests/dispatch/dispatchtest.h"

namespace {

QByteArray trk(int id, const QByteArray& speed = "70", const QByteArray& more = {})
{
    return "<trk><id>" + QByteArray::number(id) +
           "</id><km>10.5</km><d1>1</d1><d2>0</d2><dmg/><nxc>9</nxc><city>3</city><fuel>80</fuel><dest>4</dest>"
           "<dist>200</dist><rmn>12.5</rmn><spd>" +
           speed + "</spd><syl>2</syl><crg>Beer</crg><tdmg>0</tdmg><ltm>5</ltm><dtm>6</dtm><ldit>7</ldit><act/>" +
           more + "</trk>";
}

class FleetUpdate : public CoreTest {
protected:
    FleetUpdate()
    {
        // These values appear in no reply below, so a kept field can be told from an overwritten
        // one.
        for (const int id : {1, 2, 3})
            User::trucks.append({.id = id, .plate = "kept", .blocked_finish = 77, .blocked_reason = "Paint"});
        User::drivers = {{.id = 1}};
    }

    void update(const QByteArray& body)
    {
        network.script("getUpdate2", body);
        updater.startUpdate();
        settle();
    }

    updateDispatcher updater;
};

TEST_F(FleetUpdate, SkipsOnlyWhatItCannotUse)
{
    expectLog("current_speed");
    // Truck 99 is unknown, and truck 1 has a speed that is no number. Its km of 10.5 comes before
    // the bad speed and must still not be applied, so an element counts whole or not at all.
    update("<a><settings><time>5000</time></settings><b>" + trk(99) + trk(1, "fast") + trk(2) +
           trk(3, "70", "<blf>88</blf>") + "</b><drv><id>1</id><km>4</km><t>2</t><e>55.5</e></drv></a>");

    ASSERT_EQ(User::trucks.size(), 3);
    EXPECT_EQ(User::trucks[0].km, 0) << "nothing of an element with a bad value";
    EXPECT_EQ(User::trucks[1].route_remaining, 12.5);
    EXPECT_EQ(User::trucks[1].plate, "kept");
    EXPECT_EQ(User::trucks[1].blocked_finish, 77);
    EXPECT_EQ(User::trucks[2].blocked_finish, 88);
    EXPECT_EQ(User::trucks[2].blocked_reason, "Paint");
    EXPECT_EQ(User::drivers[0].energy_left, 55.5);
    EXPECT_EQ(GLOBAL::server_time, 5000);
}

TEST_F(FleetUpdate, FailsInSilenceAndIsNotSentAgain)
{
    // The root is left open, so even the complete truck inside it must not be applied.
    update("<a>" + trk(1));
    network.fail("getUpdate2");
    updater.startUpdate();
    advance(2s);
    EXPECT_EQ(User::trucks[0].km, 0);
    EXPECT_EQ(network.count("getUpdate2"), 2);
    EXPECT_EQ(warning(), "");
}

TEST_F(FleetUpdate, ReadsOnlyTheNewestReply)
{
    network.hold("getUpdate2");
    // Both replies are pending at once, and the older one must be dropped on arrival.
    update(trk(1));
    update(trk(2));
    network.release();
    settle();
    EXPECT_EQ(User::trucks[0].km, 0);
    EXPECT_EQ(User::trucks[1].km, 10.5);
}

TEST_F(FleetUpdate, KeepsWhatChangedWhileItWasAway)
{
    network.hold("getUpdate2");
    // Truck 4 joins the list after the request has left, so ids have to be looked up when the
    // reply arrives.
    update(trk(1) + trk(4));
    User::trucks[0].plate = "changed";
    User::trucks.append(UserTruck{.id = 4});
    network.release();
    settle();

    ASSERT_EQ(User::trucks.size(), 4);
    EXPECT_EQ(User::trucks[0].plate, "changed");
    EXPECT_EQ(User::trucks[0].km, 10.5);
    EXPECT_EQ(User::trucks[3].km, 10.5);
}

TEST_F(FleetUpdate, RunsAfter160SecondsAndThenEvery150)
{
    network.fail("getUpdate2", "offline", 2);
    updater.start();
    // The waits add up to 159, 160, 309 and 310 seconds. Both posts fail, which must not stop the
    // timer.
    for (const auto& [wait, posts] : {std::pair{159s, 0}, {1s, 1}, {149s, 1}, {1s, 2}}) {
        advance(wait);
        EXPECT_EQ(network.count("getUpdate2"), posts);
    }
}

} // namespace
