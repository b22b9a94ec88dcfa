#pragma once

#include <QColor>
#include <QList>

// A font is a family's name; an empty one falls back to PlotOptions::generalFont.
namespace Tavrillo {

inline QColor grey(float level, float alpha = 1)
{
    return QColor::fromRgbF(level, level, level, alpha);
}

struct BarChartOption {
    /// The widest slot that one bar may take.
    float barWidth = 10;
};

struct LineChartOption {
    float pointSize = 10;
    float lineWidth = 5;
    bool enableShade = false;
    float shadeTransparency = 0.5F;
};

struct PieChartOption {
    /// How far each slice is pushed out of the centre.
    float itemDistance = 2;
    /// The ring's edges, as fractions of the pie's radius.
    float innerSize = 0;
    float outerSize = 1;
};

struct PlotOptions {
    QColor colorOf(qsizetype series) const { return dataColor.value(series % qMax(1, dataColor.size())); }

    QList<QColor> dataColor{{124, 181, 236}, {175, 155, 255}, {144, 237, 125}, {247, 163, 92},
                            {128, 133, 233}, {241, 92, 128},  {228, 211, 84},  {43, 144, 143},
                            {244, 91, 91},   {145, 232, 225}, {170, 238, 238}};
    QString generalFont;
    QColor itemHighlightColor = QColor::fromRgbF(0.9F, 0.9F, 1, 0.3F);
    BarChartOption barChartOption;
    LineChartOption lineChartOption;
    PieChartOption pieChartOption;
};

struct Title {
    bool enableMainTitle = false;
    QString mainTitle = "Main Title";
    QColor mainTitleColor = grey(0.2F);
    QString mainTitleFont;
    int mainTitleFontSize = 18;
    bool enableSubTitle = false;
    QString subTitle = "Sub Title";
    QColor subTitleColor = grey(0.2F);
    QString subTitleFont;
    int subTitleFontSize = 12;
};

/// The words along either axis.
struct AxisTexts {
    QColor labelColor = grey(0.2F);
    QString labelFont;
    int labelFontSize = 12;
    QString title = "Title";
    QColor titleColor = grey(0.2F);
    QString titleFont;
    int titleFontSize = 14;
};

struct X_Axis : AxisTexts {
    QColor tickColor = grey(0.3F);
    float tickWidth = 2;
    float tickLength = 6;
    bool enableTitle = false;
    /// How many categories to leave out after each label; negative thins them out as needed.
    int manuallySkip = -1;
    bool forceHorizontalLabel = false;
};

struct Y_Axis : AxisTexts {
    /// Of the zero line; every other one is minor.
    QColor gridLineColor = grey(0.3F);
    float gridLineWidth = 2;
    QColor minorGridLineColor = grey(0.5F);
    float minorGridLineWidth = 1;
    bool enableTitle = true;
    QString unit;
    bool zeroBasedRange = true;
};

struct ToolTip {
    bool enable = true;
    QString font;
    int fontSize = 14;
    QColor fontColor = grey(0.9F);
    QColor backgroundColor = grey(0.2F, 0.7F);
};

struct Legend {
    bool enable = true;
    /// A column at the right, in place of a row along the bottom.
    bool setVertical = false;
    QString font;
    int fontSize = 14;
    QColor fontColor = grey(0.2F);
    QColor backgroundColor = grey(0, 0);
    QColor highlightColor = grey(1);
    QColor dimmedColor = grey(0.5F);
};

/// The labels of a pie's slices.
struct Label {
    bool enable = false;
    float distance = 30;
    bool displayLine = true;
    float lineWidth = 3;
    /// Shrinks the pie until its labels fit.
    bool bestFit = true;
    QString font;
    int fontSize = 14;
    QColor fontColor = grey(1);
    bool displayOutline = true;
    QColor outlineColor = grey(0, 0.5F);
};

struct ThresholdLine {
    bool enableHorizontalLine = false;
    float horizontalThresholdValue = 0;
    float horizontalLineWidth = 1.5F;
    QColor horizontalLineColor = QColor::fromRgbF(1, 0.2F, 0.2F);
};

struct Options {
    PlotOptions plotOptions;
    Title title;
    X_Axis xAxis;
    Y_Axis yAxis;
    ToolTip toolTip;
    Legend legend;
    Label label;
    ThresholdLine thresholdLine;
};

} // namespace Tavrillo
