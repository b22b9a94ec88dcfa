/*
 * Checks the numbers behind the charts without comparing pictures: the value scale, the frame with
 * its labels and tooltip, and the geometry of bars, lines and pie slices. A test sets the shared
 * options first and then builds a chart of fixed size, whose item lists it reads. Heights inside
 * the chart area count upwards from the bottom of the scale. Expected positions are therefore
 * fractions of the chart area's width or height.
 */
#include "finance/chart/barchart.h"
#include "finance/chart/linechart.h"
#include "finance/chart/piechart.h"
#include "tests/support/coretest.h"

namespace Tavrillo {
namespace {

Series series(const QString& name, const QList<float>& values, bool show = true)
{
    Series made{name, {}, show};
    for (const float value : values)
        made.data.append(Data{.value = value});
    return made;
}

class ChartGeometry : public CoreTest {
protected:
    // The legend would take room from the chart area, so it is off until a test assigns new legend
    // options.
    ChartGeometry() { options.legend.enable = false; }

    template <class Kind>
    Kind build(const SeriesData& data, QSizeF size = {400, 300})
    {
        // Options are passed as they stand at this moment, so a change made after build() does not
        // reach the chart.
        Kind chart(options, data, size);
        chart.UpdateChart();
        return chart;
    }

    Options options;
};

TEST_F(ChartGeometry, TheScaleAlwaysHasARangeAndAStep)
{
    // The range divided by the steps gives the step: 1234.5 leads to 0 to 1800 in 6 steps of 300,
    // and 3.84 to steps of 0.9, which need one decimal. A maximum of 6000 gets a further step
    // above it, up to 7000. Equal or missing values still have to give a range above zero, since
    // positions are found by dividing by it.
    const struct {
        bool zeroBased;
        float min, max, minRange, maxRange;
        int steps, decimals;
        float zeroLine;
    } cases[]{{true, 0, 1234.5F, 0, 1800, 6, 0, 0},
              {true, 0, 0, 0, 1, 1, 0, 0},
              {true, -500, 0, -500, 100, 6, 0, 0},
              {false, -500, -250, -540, -180, 6, 0, -240},
              {true, 0, 3.84F, 0, 5.4F, 6, 1, 0},
              {true, 0, 6000, 0, 7000, 7, 0, 0},
              {true, 0, 6004, 0, 10000, 5, 0, 0},
              {false, 300, 700, 300, 800, 5, 0, 300},
              {false, 40, 40, 0, 50, 5, 0, 0},
              {true, Helper::FindMinValue({}), Helper::FindMaxValue({}), 0, 1, 1, 0, 0}};
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.min << " to " << each.max);
        const Scale scale = Helper::FindRange(each.zeroBased, each.min, each.max);
        EXPECT_FLOAT_EQ(scale.minRange, each.minRange);
        EXPECT_FLOAT_EQ(scale.maxRange, each.maxRange);
        EXPECT_EQ(scale.numberOfSteps, each.steps);
        EXPECT_EQ(scale.decimals, each.decimals);
        EXPECT_FLOAT_EQ(scale.zeroLine, each.zeroLine);
    }
}

TEST_F(ChartGeometry, TheFrameThinsItsLabelsAndEscapesItsTooltip)
{
    // Two labels are skipped after each one shown, so of five categories the first and the fourth
    // remain.
    options.xAxis.manuallySkip = 2;
    options.yAxis.unit = "EUR";
    options.yAxis.zeroBasedRange = false;
    options.thresholdLine = {true, 500};
    auto chart = build<BarChart>({{series("A", {300, 700})}, {"a", "b", "c", "d", "e"}});
    ASSERT_EQ(chart.xAxisItemList.size(), 2);
    EXPECT_EQ(chart.xAxisItemList[1].label.text, "d");
    // The scale runs from 300 to 800, so 500 lies at 200 / 500 = 0.4 of the height.
    EXPECT_NEAR(chart.thresholdLine->line.y1(), 0.4 * chart.chartRect.height(), 0.01);
    EXPECT_EQ(chart.yAxisItemList.first().text, "700");

    const auto named = build<BarChart>(
        {{series("<i>", {1234.4F}), series("B", {0.0234F}), series("C", {9}, false), series("D", {})}, {"R&D"}});
    // The names are escaped because the tooltip is rich text. Hidden C is left out, while D, which
    // has no value here, is listed as zero.
    EXPECT_EQ(named.toolTipText(0), "<b>R&amp;D</b><br>&lt;i&gt;: 1,234 EUR<br>B: 0.0234 EUR<br>D: 0.00 EUR");
    EXPECT_TRUE(build<BarChart>({{}, {"a"}}).itemList.isEmpty());
    EXPECT_TRUE(build<LineChart>({{series("A", {1})}, {}}).itemList.isEmpty());
}

TEST_F(ChartGeometry, BarsHangFromTheZeroLineAndKeepTheirColours)
{
    const auto chart = build<BarChart>({{series("A", {900}, false), series("B", {-500}), series("C", {-100})}, {"a"}});
    // Hidden A does not stretch the scale, which runs from -500 to 100 in six rows. The zero line
    // is thus one row below the top.
    const qreal row = chart.chartRect.height() / 6;
    const QList<Bar> bars = chart.itemList.value(0).barList;
    ASSERT_EQ(bars.size(), 2);
    // B is the first bar drawn but the second series, and hiding A must not change its colour.
    EXPECT_EQ(bars[0].color, QColor(175, 155, 255));
    EXPECT_NEAR(bars[0].rect.height(), 5 * row, 0.01);
    // From the bottom at -500 it is four rows up to -100, where the bar of C ends.
    EXPECT_NEAR(bars[1].rect.y(), 4 * row, 0.01);
    EXPECT_NEAR(bars[1].rect.width(), 8, 0.01);
    EXPECT_NEAR(bars[1].rect.left() - bars[0].rect.right(), 2, 0.01);
}

TEST_F(ChartGeometry, ALineSkipsHiddenValuesAndPadsItsShade)
{
    options.plotOptions.lineChartOption.enableShade = true;
    Series line = series("A", {100, 100});
    line.data[1].show = false;
    const auto chart = build<LineChart>({{line}, {"a", "b", "c", "d"}});
    const qreal width = chart.chartRect.width();
    // A point sits in the middle of its category: (3 + 0.5) / 4 = 7/8.
    EXPECT_NEAR(chart.itemList[3].pointList[0].position.x(), width * 7 / 8, 0.01);
    EXPECT_EQ(chart.itemList[0].lineList.size(), 1);
    EXPECT_EQ(chart.itemList[1].lineList.size(), 0);
    // The shade spans the middles of the first and third categories, 1/8 to 5/8, and so passes
    // over the hidden second point.
    for (const auto& [x, shaded] : {std::pair{0.05, false}, {0.25, true}, {0.5, true}, {0.75, false}})
        EXPECT_EQ(qAlpha(chart.itemShadeList[0].pixel(int(x * width), 20)) > 0, shaded) << x;
}

TEST_F(ChartGeometry, ThePieSharesWhatIsShownAndSpreadsItsLabels)
{
    const SeriesData data{{series("A", {300}), series("B", {100}), series("C", {-50}), series("D", {70}, false)}};
    EXPECT_EQ(build<PieChart>(data).pieSize, 270);
    // Without a total there is nothing to share out, and no slice is made.
    EXPECT_TRUE(build<PieChart>({{series("A", {0})}}).circleList.isEmpty());

    options.label.enable = true;
    const auto slices = build<PieChart>(data).circleList;
    // Shares are taken of 300 + 100, as neither the negative C nor the hidden D counts. A then
    // fills 270 degrees, which is where B starts.
    EXPECT_EQ(slices[0].label.text, "A: 75.00%");
    EXPECT_NEAR(slices[0].direction.y(), -0.707, 0.001);
    EXPECT_FLOAT_EQ(slices[1].start, 270);
    EXPECT_FALSE(slices[2].labelled || slices[3].show);

    const auto crowded = build<PieChart>({{series("A", {2}), series("B", {2}), series("C", {96})}}).circleList;
    // Two slices of 2% are neighbours on the rim, so their labels have to be pushed apart.
    EXPECT_GE(crowded[0].label.position.y() - crowded[1].label.position.y(), 16.79);

    options.legend = {.setVertical = true};
    const auto beside = build<PieChart>(data);
    const qreal room = Helper::FindTextWidth(beside.font({}, 14), "A") + 42;
    EXPECT_NEAR(beside.legendRect.width(), 1.6 * room, 0.01);
    EXPECT_NEAR(beside.chartRect.center().x(), 200 - 0.9 * room, 0.01);
    // A hidden slice keeps its legend entry, in the dimmed colour.
    EXPECT_EQ(beside.legendList[3].iconColor, options.legend.dimmedColor);
}

} // namespace
} // namespace Tavrillo
