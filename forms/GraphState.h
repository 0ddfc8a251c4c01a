#pragma once
// What a graph shows, as plain data: the operations' ids and special values, and
// the settings that the graph operations write and its redraw draws.

#include <QRgb>
#include <QString>
#include <vector>

namespace pe {
// Property ids of the original graph engine, one per operation.
enum Id : int {
    MainTitle = 2105,
    SubTitle = 2110,
    XAxisLabel = 3000,
    YAxisLabel = 3005,
    Subsets = 2115,
    Points = 2120,
    PlottingMethod = 3090,
    DataShadows = 2240,
    ManualMinX = 3620,
    ManualMaxX = 3625,
    ManualMinY = 3055,
    ManualMaxY = 3060,
    XData = 2135,
    YData = 2140,
    SubsetLabels = 2125,
    SubsetColors = 2190,
    SubsetLineTypes = 3271,
    SubsetsToShow = 3080,
    HorzLineAnnotation = 3213,
    HorzLineAnnotationType = 3216,
    VertLineAnnotation = 3218,
    VertLineAnnotationType = 3221,
    VertLineAnnotationColor = 3222,
    FirstSubsetList = 2624,
    SubsetCodes = 3270,
    PrePlotFlag = 2636,
};
// GraphAction codes.
enum Action : int { Reinitialize = 0, LaunchExport = 6 };
// Line types of SubsetLineTypes.
enum LineType : int { Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4, ThickSolid = 6 };
// x or y at this value: no point is drawn.
constexpr double NullValue = 9999.0;
// A reference line at this position lies out of view.
constexpr double LineOutOfView = -1.0;
}  // namespace pe

// Everything the graph shows, as plain data. Per-cell vectors grow on demand;
// cells never written hold their default (NullValue for data, empty label,
// 0 for integers, the component's palette colour for colours, LineOutOfView for
// reference lines, black for their colours, -1 (no subset) in subsetsToShow).
struct GraphState {
    QString mainTitle;
    QString subTitle;
    QString xAxisLabel;
    QString yAxisLabel;
    int subsets = 1;
    int points = 4;
    int plottingMethod = 0;
    int dataShadows = 1;
    double manualMinX = 0.0;
    double manualMaxX = 1.0;
    double manualMinY = 0.0;
    double manualMaxY = 1.0;
    std::vector<std::vector<float>> xData;  // [subset][point], single precision
    std::vector<std::vector<float>> yData;
    std::vector<QString> subsetLabels;
    std::vector<QRgb> subsetColors;
    std::vector<int> subsetLineTypes;
    std::vector<int> subsetsToShow;  // the subsets drawn, in order
    std::vector<double> horzLines;
    std::vector<int> horzLineTypes;
    std::vector<double> vertLines;
    std::vector<int> vertLineTypes;
    std::vector<QRgb> vertLineColors;
    std::vector<int> firstSubsetList;
    std::vector<int> subsetCodes;
    bool prePlotFlag = false;
};
