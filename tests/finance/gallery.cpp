/*
 * Takes pictures of the finance pages and of the three chart kinds. The first test walks through
 * the tabs of a logged-in company, and the order matters because the loan it takes decides what
 * the later tabs show. The second loads a separate QML sheet with a sample chart, sets its options
 * once and then redraws it with generated data for each kind.
 */
#include "finance/chart/chart.h"
#include "finance/chart/datagenerator.h"
#include "tests/support/gametest.h"

#include <QQmlComponent>
#include <QQuickWindow>

TEST_F(Gallery, financeTabs)
{
    login();
    openBuilding(BuildingType::Accountancy, 2);
    shot("finance-tax");
    tap("tab3");
    tap("days15");
    type("amount", "9000000");
    shot("finance-bank-offer");
    // The first amount is there for the picture, and this one replaces it before the loan is
    // taken.
    type("amount", "15000");
    tap("getLoan");
    shot("finance-bank-repay");
    tap("tab4");
    tap("legendItem#2");
    shot("finance-statistics");
    tap("tab5");
    shot("finance-transactions");
}

TEST_F(Gallery, financeChartKinds)
{
    using namespace Tavrillo;
    login();
    QQmlComponent layout(qmlEngine(window()), QUrl("qrc:/tests/finance/ChartSheet.qml"));
    // The window's content item becomes the visual parent, which makes the sheet appear in the
    // window. The pointer still owns the sheet and removes it when the test ends.
    const std::unique_ptr<QObject> sheet(
        layout.createWithInitialProperties({{"parent", QVariant::fromValue(window()->contentItem())}}));
    // Without a sheet the lookup below would go through a null pointer, so the test stops here and
    // prints the QML errors.
    ASSERT_TRUE(sheet) << layout.errorString().toStdString();

    Chart& chart = *sheet->findChild<Chart*>("sample");
    Options& options = chart.options;
    options.plotOptions.generalFont = "Inter";
    options.plotOptions.barChartOption.barWidth = 28;
    // Assigning a whole group puts the members not named here back to their defaults.
    options.plotOptions.lineChartOption = {.pointSize = 16, .enableShade = true, .shadeTransparency = 0.25F};
    options.title = {.enableMainTitle = true, .mainTitleFontSize = 36, .enableSubTitle = true, .subTitleFontSize = 24};
    options.xAxis.enableTitle = options.label.enable = options.thresholdLine.enableHorizontalLine = true;
    options.xAxis.labelFontSize = options.yAxis.labelFontSize = options.toolTip.fontSize = 20;
    options.xAxis.titleFontSize = options.yAxis.titleFontSize = options.legend.fontSize = options.label.fontSize = 24;
    options.label.fontColor = Qt::black;
    options.label.displayOutline = false;
    options.thresholdLine.horizontalThresholdValue = 70;
    options.yAxis.unit = labels::currency;

    // Type and data are set before the redraw that uses them both. The tap should raise a tooltip
    // on bars and lines but not on the pie.
    const auto show = [&](ChartType type, DataGenerator generator, const char* name) {
        chart.chartType = type;
        chart.seriesData = generator.generate();
        chart.UpdateChart();
        tap("plot");
        EXPECT_EQ(shown("toolTip"), type != ChartType::PieChart) << name;
        shot(name);
    };
    // A minimum below zero lets the picture show values on both sides of the zero line.
    show(ChartType::BarChart, {.numberOfSeries = 3, .minValue = -40}, "chart-bars");
    show(ChartType::LineChart, {.cateType = CategoryType::Time_60, .numberOfSeries = 2, .minValue = -20},
         "chart-lines");
    show(ChartType::PieChart, {.numberOfSeries = 5}, "chart-pie");
}
