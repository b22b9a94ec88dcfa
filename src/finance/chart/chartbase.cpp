/*
 * Lays out what pie, bar and line charts have in common, as positions and sizes with nothing
 * drawn. UpdateChart runs the steps in order: titles stack downwards from the top edge, the legend
 * claims a strip at the right or the bottom, and each adds what it took to a shared margin.
 * InitChartRect then turns the room between the margins into the plot area, which the derived
 * class fills in InitItems.
 */
#include "finance/chart/chartbase.h"

#include "core/text/format.h"
#include "core/text/labels.h"

namespace Tavrillo {

ChartBase::ChartBase(Options options, SeriesData seriesData, QSizeF size)
    : options(std::move(options)), seriesData(std::move(seriesData)), size(size)
{
}

// Titles and legend add to the margins and lists without resetting them, so a second call would
// stack them again.
void ChartBase::UpdateChart()
{
    InitMainTitle();
    InitSubTitle();
    InitLegend();
    InitAxes();
    InitChartRect();
    InitItems();
}

QFont ChartBase::font(const QString& family, int size) const
{
    QFont font(family.isEmpty() ? options.plotOptions.generalFont : family);
    // QFont refuses a pixel size of 0 or less, hence the lower limit.
    font.setPixelSize(std::max(1, size));
    font.setWeight(QFont::DemiBold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QString ChartBase::longest(const QStringList& texts)
{
    return texts.isEmpty() ? QString() : *std::ranges::max_element(texts, {}, &QString::size);
}

void ChartBase::addTitle(const QString& text, const QFont& font, const QColor& color)
{
    // In a chart 300 high, an 18 pixel title takes 21.6 and is centred at 289.2; a 12 pixel
    // subtitle below it takes 14.4 and is centred at 271.2.
    const qreal height = 1.2 * font.pixelSize();
    titles.append({text, font, color, {size.width() / 2, size.height() - top - height / 2}});
    top += height;
}

void ChartBase::InitMainTitle()
{
    if (const Title& title = options.title; title.enableMainTitle)
        addTitle(title.mainTitle, font(title.mainTitleFont, title.mainTitleFontSize), title.mainTitleColor);
}

void ChartBase::InitSubTitle()
{
    if (const Title& title = options.title; title.enableSubTitle)
        addTitle(title.subTitle, font(title.subTitleFont, title.subTitleFontSize), title.subTitleColor);
}

void ChartBase::InitLegend()
{
    const Legend& legend = options.legend;
    if (!legend.enable)
        return;
    const QFont entryFont = font(legend.font, legend.fontSize);
    const qreal entryHeight = 1.5 * legend.fontSize;

    QStringList names;
    for (const Series& series : seriesData.series) {
        const QString text = " " + series.name + " - " + format::fixed(series.at(0).value, 0) + " " + labels::currency;
        // Hidden series are counted in `names` too, so a series keeps its colour when another is
        // switched off.
        legendList.append({text,
                           {Helper::FindTextWidth(entryFont, text) + 2 * legend.fontSize, entryHeight},
                           series.show ? options.plotOptions.colorOf(names.size()) : legend.dimmedColor,
                           series.show ? legend.fontColor : legend.dimmedColor});
        names.append(series.name);
    }

    if (legend.setVertical) {
        const qreal room = Helper::FindTextWidth(entryFont, longest(names)) + 3 * legend.fontSize;
        legendRect = {size.width() - 1.5 * room, 0, 1.6 * room, size.height() - top};
        right += room;
    } else {
        legendRect = {0, 0, size.width(), entryHeight};
        bottom += entryHeight;
    }
}

void ChartBase::InitChartRect()
{
    // Not centred between the margins: it keeps clear of the legend, which is wider than the room it takes.
    chartRect = {1.7 * left - 0.4 * right, bottom, std::max(0.0, size.width() - left - right),
                 std::max(0.0, size.height() - bottom - top)};
}

} // namespace Tavrillo
