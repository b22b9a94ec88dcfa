/*
 * Styles the chart handed over by QML, then asks the server for the company's expenses and draws
 * them. Each category becomes a series with a single value, and a reply replaces the whole list of
 * series, so nothing of an earlier one remains.
 */
#include "finance/accountancy_statistics.h"

#include "core/global.h"
#include "core/session/env.h"

void accountancy_statistics::start()
{
    Tavrillo::Options& options = chart->options;
    options.plotOptions.generalFont = "Inter";
    // One colour for each of the nine categories in getStatistics(); keep both lists the same
    // length.
    options.plotOptions.dataColor = {"#E5503C", "#FFB92E", "#1FA79A", "#8A5BE0", "#2F7FCB",
                                     "#F0862F", "#3CD0E0", "#5CCB6B", "#F28FB1"};
    options.plotOptions.pieChartOption = {.itemDistance = 5, .innerSize = 0.56F};
    options.legend = {.setVertical = true,
                      .fontSize = 30,
                      .fontColor = "#14293D",
                      .backgroundColor = "#FBF3E1",
                      .highlightColor = "#E8D9B9",
                      .dimmedColor = "#8C9BAA"};
    getStatistics();
}

void accountancy_statistics::getStatistics()
{
    GLOBAL::online("moneyStatistics", ENV::URL_LOGISTICS).loads(loading_).then(this, [this](const Reply& reply) {
        QList<Tavrillo::Series> series;
        // Each key finds both the amount and its translated label, and this order is the order of
        // the series.
        for (const char* key :
             {"refill", "wages", "bank", "weekly_tax", "trucks", "service", "trailer", "buildings", "other"}) {
            const Tavrillo::Data spent{.value = float(reply.at("data.export").decimal(key))};
            series.append({reply.at("data.translates").text(key), {spent}});
        }
        chart->seriesData.series = series;
        chart->UpdateChart();
        charted_ = true;
    });
}
