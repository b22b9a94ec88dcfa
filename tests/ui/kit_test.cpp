/*
 * Tests pieces of the QML kit by themselves, in a real window, with real clicks and keys. A test
 * hands its QML to show, which wraps it in a canvas of 1600 by 900 drawn at half scale; tap, press
 * and run then act on it, and the handlers' entries in log tell what got through. Positions are
 * given in canvas units and halved on the way to window pixels. The show call must come first, as
 * the other helpers need the canvas.
 */
#include "ui/pictures/artprovider.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Shows pieces of the kit alone, on a canvas at half scale. Their handlers write to the canvas's "log".
class Kit : public testing::Test {
protected:
    // A fatal failure in here only leaves this function, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void show(const QByteArray& pieces)
    {
        m_engine.addImportPath("qrc:/qt/qml");
        // The engine takes ownership of the provider. It must be there before the component is
        // created, as its pictures may be asked for at once.
        m_engine.addImageProvider("art", new ArtProvider);
        // A QML warning, such as a broken binding, fails the test even when all its own checks
        // hold.
        QObject::connect(&m_engine, &QQmlEngine::warnings, [](const QList<QQmlError>& warnings) {
            ADD_FAILURE() << warnings.first().toString().toStdString();
        });
        QQmlComponent component(&m_engine);
        // Animations are off, so that a check right after a tap need not wait for a movement to
        // end.
        component.setData("import QtQuick; import Dunvarel.Ui; Item { property string log; width: 1600; height: 900;"
                          "scale: 0.5; transformOrigin: Item.TopLeft; Component.onCompleted: Theme.animated = false\n" +
                              pieces + "}",
                          {});
        m_canvas.reset(qobject_cast<QQuickItem*>(component.create()));
        ASSERT_TRUE(m_canvas) << component.errorString().toStdString();
        m_canvas->setParentItem(m_window.contentItem());
        m_window.resize(800, 450);
        m_window.show();
        // Key presses reach the focused item only once the window is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
    }

    QVariant run(const QString& code)
    {
        // In the canvas's own context the code can use the ids given in the pieces, as well as log
        // and children. The value of the last statement is the result.
        return QQmlExpression(qmlContext(m_canvas.get()), m_canvas.get(), code).evaluate();
    }
    std::string log() { return run("log").toString().toStdString(); }
    void press(Qt::Key key) { QTest::keyClick(&m_window, key); }
    void tapAt(QPoint point) { QTest::mouseClick(&m_window, Qt::LeftButton, {}, point / 2); }

    // Where the item is drawn, in units of the canvas; empty if there is none.
    QRectF place(const QString& name)
    {
        // Grabbing makes the window lay out and draw first, so the position is not one from before
        // the last change.
        m_window.grabWindow();
        // The search goes level by level from the window's content, not from the canvas, so items
        // placed beside the canvas are found too. Hidden ones of the same name are passed over.
        QList<QQuickItem*> items{m_window.contentItem()};
        while (!items.isEmpty()) {
            const QQuickItem* item = items.takeFirst();
            if (item->objectName() == name && item->isVisible())
                return item->mapRectToItem(m_canvas.get(), item->boundingRect());
            items += item->childItems();
        }
        return {};
    }
    // For a name that is not found the place is empty and its centre is 0, 0, so the click lands
    // in the top left corner.
    void tap(const QString& name) { tapAt(place(name).center().toPoint()); }
    // What the window shows of the item.
    QImage picture(const QString& name)
    {
        const QRectF stretch = place(name);
        // The halved stretch is widened to whole pixels, so an item at an odd position takes in
        // part of its surroundings.
        return m_window.grabWindow().copy(QRectF(stretch.topLeft() / 2, stretch.size() / 2).toAlignedRect());
    }

    // Whether every pixel of the stretch, in units of the canvas, is within a few steps of the colour.
    bool allNear(const QRectF& stretch, QColor colour)
    {
        const QImage picture = m_window.grabWindow();
        const QRect pixels = QRectF(stretch.topLeft() / 2, stretch.size() / 2).toAlignedRect();
        // QRect's bottom and right are the last pixels inside it, hence the comparison with <=.
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            for (int x = pixels.left(); x <= pixels.right(); ++x) {
                const QColor seen = picture.pixelColor(x, y);
                // The differences of the three channels are added up, and their sum may reach 24.
                if (std::abs(seen.red() - colour.red()) + std::abs(seen.green() - colour.green()) +
                        std::abs(seen.blue() - colour.blue()) >
                    24)
                    return false;
            }
        }
        return true;
    }

private:
    QQmlEngine m_engine;
    QQuickWindow m_window;
    // Declared last and so destroyed first, while the window and the engine it depends on still
    // exist.
    std::unique_ptr<QQuickItem> m_canvas;
};

TEST_F(Kit, TouchAreaReachesBeyondASmallButtonButNotOverItsNeighbour)
{
    ASSERT_NO_FATAL_FAILURE(show(R"(
        Tappable { x: 100; y: 100; width: 40; height: 40; onClicked: log += "a" }
        Item { x: 144; y: 100; width: 40; height: 40; Tappable { anchors.fill: parent; onClicked: log += "b" } })"));

    // The first tap is inside the left button and the second 20 below it, which still counts. The
    // third, at 148, is near the left one but on its neighbour, so it is the neighbour's. The
    // fourth, 20 past the right edge at 184, counts, and the fifth, 32 past it, does not.
    for (const QPoint point : {QPoint(136, 120), {124, 160}, {148, 120}, {204, 120}, {216, 120}})
        tapAt(point);

    EXPECT_EQ(log(), "aabb");
}

TEST_F(Kit, AMapMarkerDrawnOverAnotherTakesTheTapThere)
{
    // Two discs on one spot: the chosen one is drawn over the other, so a tap on it is its own, whichever came first.
    ASSERT_NO_FATAL_FAILURE(show(R"(MapView { objectName: "map"; width: 800; height: 600; selected: 1
        markers: [{position: Qt.point(0, 0), label: "Near", scale: 1, id: 1},
                  {position: Qt.point(0, 0), label: "Far", scale: 1, id: 2}]
        onMarkerClicked: id => log += id })"));

    const QPoint centre = place("map").center().toPoint();
    tapAt(centre);
    // The map is the canvas's first child. Choosing the other marker must bring it to the top, so
    // the same tap now logs 2.
    run("children[0].selected = 2");
    tapAt(centre);

    EXPECT_EQ(log(), "12");
}

TEST_F(Kit, AMapKeepsTheFocusedMarkerWhenTheSameMarkersAreSetAgain)
{
    // A screen sets its markers again on every redraw, as after a tap on one of them.
    ASSERT_NO_FATAL_FAILURE(show(R"(MapView { id: map; width: 800; height: 600
        property var cities: [{position: Qt.point(0, 0), label: "Near", scale: 1, id: 1}]
        markers: cities.slice()
        onMarkerClicked: id => { log += id; cities = cities.slice(); } })"));

    press(Qt::Key_Tab);
    ASSERT_EQ(run("map.Window.activeFocusItem.objectName"), "marker1");
    // The first Space makes the handler replace the markers. The second is logged only if the
    // focus outlives that.
    press(Qt::Key_Space);
    press(Qt::Key_Space);

    EXPECT_EQ(log(), "11");
}

TEST_F(Kit, MutedButtonsClickButBusyAndDisabledOnesDoNot)
{
    ASSERT_NO_FATAL_FAILURE(show(R"(Row {
        GameButton { id: muted; objectName: "muted"; muted: true; onClicked: log += "m" }
        GameButton { id: busy; objectName: "busy"; busy: true; onClicked: log += "b" }
        GameButton { objectName: "disabled"; enabled: false; onClicked: log += "d" } })"));

    for (const char* name : {"muted", "busy", "disabled"})
        tap(name);
    // The keyboard must follow the same rule as the tap: the muted button gives one m for each,
    // the busy one nothing.
    for (const QString button : {"muted", "busy"}) {
        run(button + ".forceActiveFocus()");
        press(Qt::Key_Space);
    }

    EXPECT_EQ(log(), "mm");
}

TEST_F(Kit, DropDownOpensBelowItselfAtTheScaleOfTheCanvas)
{
    ASSERT_NO_FATAL_FAILURE(show(R"(DropDown { objectName: "sort"; x: 600; y: 200; options: ["a", "b", "c"]
        onPicked: index => log += index })"));

    tap("sort");
    // In canvas units the first option starts 8 right of and 74 below the drop-down's corner. A
    // list drawn at the window's own scale would miss these figures.
    EXPECT_EQ(place("option0"), QRectF(608, 274, 284, 60));
    tap("option2");
    tap("sort");
    // The tap has picked index 2; Down and Return pick index 1; Escape closes the list and picks
    // nothing, so the log ends as 21.
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    tap("sort");
    press(Qt::Key_Escape);

    EXPECT_EQ(log(), "21");
    EXPECT_TRUE(place("option0").isEmpty());
}

TEST_F(Kit, SevenLongTabsStayClearOfTheCloseButton)
{
    ASSERT_NO_FATAL_FAILURE(show(R"(WindowFrame { onTabPicked: number => log += number
        tabs: [1, 2, 3, 4, 5, 6, 9].map(number => ({ number, text: "Laufende Partnerschaften", icon: "home" })) })"));

    // The seventh tab has the number 9, so the log also shows that a tab reports its number and
    // not its position.
    EXPECT_LT(place("tab9").right(), place("close").left());
    tap("tab9");
    EXPECT_EQ(log(), "9");
}

TEST_F(Kit, ScaledDownDialogCornersLeaveNoHairlineOfInk)
{
    // At 0.64 of the canvas, as on a 1024x768 screen, the paper's rounded corners once let a line of the ink
    // frame show through where they meet its straight top edge.
    ASSERT_NO_FATAL_FAILURE(show(R"(Rectangle { width: 1600; height: 900; color: "white" }
        Item { width: 1250; height: 703; scale: 1.28; transformOrigin: Item.TopLeft
            DialogFrame { objectName: "dialog"; title: "Title"; text: "Text" } })"));

    // The dialog is enlarged 1.28 times and the canvas halved, which gives the 0.64. As place
    // answers in canvas units, lengths within the dialog have to be multiplied by the zoom.
    constexpr double zoom = 1.28;
    const QRectF dialog = place("dialog");
    // The seam is 28 dialog units in, or 35.84 on the canvas. The stretch checked reaches 3 dialog
    // units to either side of it.
    const double seam = dialog.left() + (6 + 22) * zoom;
    EXPECT_TRUE(allNear({seam - 3 * zoom, dialog.top() + 66 * zoom, 6 * zoom, 18 * zoom}, "#FBF3E1"));
}

TEST_F(Kit, BarsAreEmptyAfterADivisionByZeroAndFullOnlyWhenComplete)
{
    ASSERT_NO_FATAL_FAILURE(show(R"(Bar { id: bar; value: 0 / 0 }
        SegmentBar { id: blocks; total: 500; value: 499 })"));

    // In QML 0 / 0 is NaN, which must show as an empty bar. With 499 of 500 one segment stays
    // open, where plain rounding would fill it.
    EXPECT_EQ(run("bar.shown").toDouble(), 0);
    EXPECT_EQ(run("blocks.segments - blocks.filled").toInt(), 1);
    EXPECT_EQ(run("blocks.total = 0; blocks.filled").toInt(), 0);
}

TEST_F(Kit, EndlessMotionsTurnAndWrapAtTheirLimits)
{
    ASSERT_NO_FATAL_FAILURE(show(R"(SpeedArrow { id: arrow; speed: 100; position: 450 }
        UiRotation { id: spin; reverse: true }
        LiniarAnimation { id: slide; lim1: 0; lim2: 300 })"));

    // Each step goes on from the one before, so their order matters. The arrow may stand at 500,
    // but the next 1 takes it past that and it wraps to -500. The slide covers the given share of
    // the gap to the limit it heads for: 0.875 of 300 is 262.5, half of the remaining 37.5 leads
    // to 281.25, and on the way back half of that is left, 140.625.
    const std::pair<const char*, double> steps[] = {
        {"arrow.advanced(0.5); arrow.position", 500}, {"arrow.advanced(0.01); arrow.position", -500},
        {"spin.advanced(0.125); spin.rotation", -90}, {"slide.advanced(0.5); slide.temp", 0},
        {"slide.advanced(0.875); slide.temp", 262.5}, {"slide.advanced(0.5); slide.temp", 281.25},
        {"slide.advanced(0.5); slide.temp", 140.625},
    };
    for (const auto& [code, expected] : steps)
        EXPECT_DOUBLE_EQ(run(code).toDouble(), expected) << code;
}

TEST_F(Kit, AFittedTextEndsAtTheSizeOfOneMadeInItsBoxHoweverItGotThere)
{
    // Each path ends in the box of its twin, which was given that box from the start and is too small for the text.
    ASSERT_NO_FATAL_FAILURE(show(R"(
        Strong { id: fitted; fit: true; width: 150; height: 70; text: "Laufende Auktionen der Partnerschaft" }
        Strong { id: late; fit: true; text: fitted.text }
        Strong { id: hidden; fit: true; visible: false; width: 150; height: 70; text: fitted.text }
        function sizeOf(text) { return text.fontInfo.pixelSize; })"));

    // One text passes through a height of 0 and the other starts hidden; neither may keep a size
    // worked out in that state.
    const std::pair<const char*, const char*> paths[] = {
        {"late.width = 150; late.height = 0; late.height = 70", "late"},
        {"hidden.visible = true", "hidden"},
    };
    // Makes sure that the twin really was shrunk, as otherwise equal sizes would prove nothing.
    ASSERT_LT(run("sizeOf(fitted)").toInt(), run("fitted.size").toInt());
    for (const auto& [path, text] : paths) {
        run(path);
        // Called for its grab alone, which lets the text be laid out in its new box before its
        // size is read.
        place("");
        EXPECT_EQ(run(QString("sizeOf(%1)").arg(text)).toInt(), run("sizeOf(fitted)").toInt()) << path;
    }
}

TEST_F(Kit, AnEmblemsPictureFollowsItsNameAndSize)
{
    // The drawing is looked up anew at each call, as the item inside the emblem's last child.
    ASSERT_NO_FATAL_FAILURE(show(R"(Emblem { id: emblem; picture: "icons/coin"; size: 40 }
        function drawing() { return emblem.children[emblem.children.length - 1].item; })"));

    EXPECT_EQ(run("drawing().name + ' ' + drawing().width").toString(), "icons/coin 40");
    EXPECT_EQ(run("emblem.picture = 'icons/gem'; emblem.size = 64; drawing().name + ' ' + drawing().width").toString(),
              "icons/gem 64");
}

TEST_F(Kit, TextIsShapedWhereItsLettersNeedItAndTheGamesOwnIsNot)
{
    // Each text is drawn twice more, with the font's rules and without them, and must look like one of the two. The
    // Arabic comes from DejaVu Sans, the one font of the check's packages that has it.
    ASSERT_NO_FATAL_FAILURE(show(R"(
        Strong { objectName: "text"; id: text }
        Strong { objectName: "shaped"; y: 60; text: text.text; font.preferShaping: true }
        Strong { objectName: "plain"; y: 120; text: text.text; font.preferShaping: false })"));

    // The flag says whether the text must look shaped. The last one writes its accents as separate
    // combining marks, which have to be set over the letter before them.
    const std::pair<QString, bool> texts[] = {
        {"Laufende Aufträge: WAVE, Łódź, Ελλάδα, Привет", false},
        {"مرحبا بكم في الشركة", true},
        {"Zoe\u0301 Ame\u0301lie", true},
    };
    for (const auto& [written, shaped] : texts) {
        run("text.text = '" + written + "'");
        // The copies lie 60 and 120 lower, whole pixels even at half scale, so equal glyphs give
        // equal images.
        const QImage drawn = picture("text");
        // If both ways of drawing looked the same, a match with either would tell nothing.
        ASSERT_TRUE(picture("shaped") != picture("plain")) << written.toStdString();
        EXPECT_TRUE(drawn == picture(shaped ? "shaped" : "plain")) << written.toStdString();
    }
}

} // namespace
