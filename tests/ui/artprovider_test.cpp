/*
 * Checks the pictures that ArtProvider draws from a name with options and a box to fit: which
 * names it draws, how it sizes, crops, rounds, greys and paints, and that threads may share it.
 * Each test of the fixture gets a provider of its own. Most checks compare single pixels or whole
 * images with ones drawn another way.
 */
#include "core/pictures/sprites.h"
#include "ui/pictures/artprovider.h"

#include <QDirIterator>
#include <gtest/gtest.h>
#include <thread>

namespace {

class Art : public testing::Test {
protected:
    QImage picture(const QString& id, QSize box = {}) { return m_provider.picture(id, box); }

private:
    ArtProvider m_provider;
};

bool isBlank(const QImage& image)
{
    // The copy has the same size and format, so after the fill the two are equal only if no pixel
    // was drawn. A null image counts as blank too.
    QImage blank = image;
    blank.fill(Qt::transparent);
    return image == blank;
}

// Places on model 8 with a trailer, at the canvas's own size.
constexpr QPoint cabSide(330, 58);
constexpr QPoint cabWindow(377, 50);
constexpr QPoint trailerSide(60, 30);

} // namespace

TEST_F(Art, EveryDrawingAndEveryCatalogueEntryRenders)
{
    QSet<QString> names;
    // Cutting 6 characters in front and 4 behind turns ":/art/icons/coin.svg" into "icons/coin",
    // the form that picture takes.
    for (QDirIterator files(":/art", {"*.svg"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
        names.insert(files.next().mid(6).chopped(4));
    // Whatever the lookups return for ids 0 to 99 must render, and the set drops the names that
    // several ids share.
    for (int id = 0; id < 100; ++id) {
        for (const auto lookup :
             {Sprites::getTruck, Sprites::getTruckBody, Sprites::getTruckChassis, Sprites::getTruckDetails,
              Sprites::getTrailer, Sprites::getGraphicTrailer, Sprites::getManDriver, Sprites::getWomanDriver,
              Sprites::getRating, companiesSprites::companies})
            names.insert(lookup(id));
        for (const char* letter : {"m", "f"})
            names.insert(Sprites::getAvatar(letter + QString::number(id)));
    }
    for (const QString& name : names)
        EXPECT_FALSE(isBlank(picture(name, {64, 64}))) << name.toStdString();
}

TEST_F(Art, RefusesUnknownNamesAndPathsThatClimb)
{
    for (const char* name : {"", "icons/nothing", "../art/icons/coin", "icons/../icons/coin", "/icons/coin"})
        EXPECT_TRUE(picture(name).isNull()) << name;
}

TEST_F(Art, KeepsProportionsUnlessAskedToFill)
{
    EXPECT_EQ(picture("flags/it"), picture("flags/it", {90, 60}));
    // The flag is 90 by 60 by itself, so a box of 300 by 300 is filled only to 300 by 200. A side
    // of 0 is left free: 30 high gives 45 wide.
    EXPECT_EQ(picture("flags/it", {300, 300}).size(), QSize(300, 200));
    EXPECT_EQ(picture("flags/it", {0, 30}).size(), QSize(45, 30));

    // Cropping fills the box instead: at 60 high the flag is 90 wide, and the middle 20 columns,
    // 35 to 55, lie within the white band from 30 to 60.
    const QImage middle = picture("flags/it?crop=1", {20, 60});
    EXPECT_EQ(middle.size(), QSize(20, 60));
    EXPECT_EQ(middle.pixelColor(0, 30), middle.pixelColor(19, 30)) << "only the white band is left";
}

TEST_F(Art, RoundsAndGreys)
{
    const QImage flag = picture("flags/ro?radius=0.2&grey=1");
    // The first point lies in the corner that the rounding cuts away, the second near the top edge
    // but past the curve.
    EXPECT_EQ(flag.pixelColor(2, 2).alpha(), 0);
    EXPECT_EQ(flag.pixelColor(18, 1).alpha(), 255);
    EXPECT_TRUE(flag.allGray());
}

TEST_F(Art, PaintLiesOverTheFactoryColourOfTheBodyAlone)
{
    const QString rig = "rig?model=8&trailer=1&paint=";
    const QImage factory = picture(rig);
    EXPECT_EQ(factory.pixelColor(cabSide), QColor(229, 80, 60));
    // A paint of zeros, or one with a part that is no number, leaves the factory colour.
    EXPECT_EQ(picture(rig + "0|0|0|1"), factory);
    EXPECT_EQ(picture(rig + "1|0|blue|1"), factory);

    // The separator may come percent-encoded, %7C for "|", and both forms must be read alike.
    const QImage blue = picture(rig + "1.000%7C0.000%7C0.000%7C1.000");
    EXPECT_EQ(blue.pixelColor(cabSide), QColor(0, 0, 255));
    for (const QPoint place : {cabWindow, trailerSide, QPoint(0, 0)})
        EXPECT_EQ(blue.pixel(place), factory.pixel(place));
    // Half the paint takes the factory's red of 229 halfway to the paint's 0, which is 114.5,
    // hence the tolerance of 1.
    EXPECT_NEAR(picture(rig + "0.5|0|0|1").pixelColor(cabSide).red(), 114, 1);
}

TEST_F(Art, ARigIsFramedByWhatItShows)
{
    EXPECT_EQ(picture("rig?model=8&trailer=4").size(), QSize(420, 124));
    EXPECT_EQ(picture("rig?model=8&trailer=0").size(), QSize(200, 124));
    EXPECT_EQ(picture("rig?model=13&trailer=4"), picture("rig?model=13")) << "a city truck pulls nothing";
    // With a backdrop the picture takes the whole box, though the rig's own proportions differ
    // from it.
    EXPECT_EQ(picture("rig?model=8&backdrop=night", {300, 250}).size(), QSize(300, 250));
}

TEST_F(Art, DrawsTheSameDocumentsOnManyThreadsAtOnce)
{
    // Each size is drawn afresh, as the pictures kept are kept by size, while all share the parsed documents.
    const QString rig = "rig?model=8&trailer=4&backdrop=road&paint=";
    // The pictures to compare with are drawn one after another, each by a new provider.
    std::vector<QImage> alone;
    for (int width = 200; width < 216; ++width)
        alone.push_back(ArtProvider().picture(rig, {width, 0}));

    for (int round = 0; round < 3; ++round) {
        ArtProvider shared;
        std::vector<QImage> together(alone.size());
        {
            // The threads are joined at the end of this block, so all pictures are finished before
            // they are compared.
            std::vector<std::jthread> painters;
            // The index is captured by value, as the loop moves on while the thread runs. Each
            // thread writes only its own element of a vector already at full size, so they need no
            // lock.
            for (size_t i = 0; i < together.size(); ++i)
                painters.emplace_back([&, i] { together[i] = shared.picture(rig, {200 + int(i), 0}); });
        }
        for (size_t i = 0; i < alone.size(); ++i)
            ASSERT_EQ(together[i], alone[i]) << "width " << 200 + i;
    }
}
