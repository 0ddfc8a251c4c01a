#pragma once
// The graph component: an x-y line graph whose settings are plain data (GraphState)
// and whose image is rebuilt only by GraphAction(0). Forms speak to it in the
// graph operations' terms; only its implementation touches QCustomPlot.

#include <QColor>
#include <QImage>
#include <QPair>
#include <QPen>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>
#include <vector>

class QPrinter;

#if defined(PESGRAPH_BUILD)
#define PESGRAPH_API __attribute__((visibility("default")))
#else
#define PESGRAPH_API
#endif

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

class PESGRAPH_API PESGraph : public QWidget {
    Q_OBJECT
    // Design settings, set from the form resource.
    Q_PROPERTY(QString mainTitle READ mainTitle WRITE setMainTitle)
    Q_PROPERTY(QString subTitle READ subTitle WRITE setSubTitle)
    Q_PROPERTY(QString xAxisLabel READ xAxisLabel WRITE setXAxisLabel)
    Q_PROPERTY(QString yAxisLabel READ yAxisLabel WRITE setYAxisLabel)
    Q_PROPERTY(int subsets READ subsets WRITE setSubsets)
    Q_PROPERTY(int points READ points WRITE setPoints)
    Q_PROPERTY(int plottingMethod READ plottingMethod WRITE setPlottingMethod)
    Q_PROPERTY(int dataShadows READ dataShadows WRITE setDataShadows)
    Q_PROPERTY(double manualMinX READ manualMinX WRITE setManualMinX)
    Q_PROPERTY(double manualMaxX READ manualMaxX WRITE setManualMaxX)
    Q_PROPERTY(double manualMinY READ manualMinY WRITE setManualMinY)
    Q_PROPERTY(double manualMaxY READ manualMaxY WRITE setManualMaxY)

public:
    explicit PESGraph(QWidget* parent = nullptr);
    ~PESGraph() override;

    QString mainTitle() const;
    void setMainTitle(const QString& text);
    QString subTitle() const;
    void setSubTitle(const QString& text);
    QString xAxisLabel() const;
    void setXAxisLabel(const QString& text);
    QString yAxisLabel() const;
    void setYAxisLabel(const QString& text);

    int subsets() const;
    void setSubsets(int count);
    int points() const;
    void setPoints(int count);
    int plottingMethod() const;
    void setPlottingMethod(int method);
    int dataShadows() const;
    void setDataShadows(int shadows);

    double manualMinX() const;
    void setManualMinX(double v);
    double manualMaxX() const;
    void setManualMaxX(double v);
    double manualMinY() const;
    void setManualMinY(double v);
    double manualMaxY() const;
    void setManualMaxY(double v);

    // One point, stored in single precision. Point -1 with 0 clears the subset's points.
    void setXData(int subset, int point, float value);
    void setYData(int subset, int point, float value);
    float xData(int subset, int point) const;
    float yData(int subset, int point) const;

    void setSubsetLabels(int subset, const QString& text);
    QString subsetLabels(int subset) const;
    void setSubsetColors(int subset, QColor colour);
    QColor subsetColors(int subset) const;
    void setSubsetLineTypes(int subset, int lineType);
    int subsetLineTypes(int subset) const;

    // Cell -1 with 0 empties the list; cells 0, 1, ... name the subsets drawn.
    void setSubsetsToShow(int cell, int subset);
    int subsetsToShow(int cell) const;

    void setHorzLineAnnotation(int line, double y);
    double horzLineAnnotation(int line) const;
    void setHorzLineAnnotationType(int line, int type);
    int horzLineAnnotationType(int line) const;
    void setVertLineAnnotation(int line, double x);
    double vertLineAnnotation(int line) const;
    void setVertLineAnnotationType(int line, int type);
    int vertLineAnnotationType(int line) const;
    void setVertLineAnnotationColor(int line, QColor colour);
    QColor vertLineAnnotationColor(int line) const;

    // Kept for the engine's sake; they do not change the image. Cell -1 with 0 empties.
    void setFirstSubsetList(int cell, int value);
    int firstSubsetList(int cell) const;
    void setSubsetCodes(int cell, int value);
    int subsetCodes(int cell) const;
    void setPrePlotFlag(bool flag);
    bool prePlotFlag() const;

    // 0: rebuild the image from the state and repaint; 6: the export dialog.
    void GraphAction(int action);

    const GraphState& state() const;
    // How many times GraphAction 0 rebuilt the image (tests check that nothing redraws
    // early). The drawing of the initial state when first shown is not counted.
    int redrawCount() const;

    // Writes the image as PNG, JPEG, SVG or PDF (by the file's suffix) at the given
    // size in pixels. Writes to a temporary file first, so a failure leaves nothing
    // behind; on failure shows the error box and returns false with its text in *error.
    bool exportImage(const QString& path, QSize size, QString* error = nullptr) const;
    // The image as a raster of the given size in pixels. Exports keep the layout
    // of the graph on screen (or of 800 x 500 while hidden) and draw it at a finer
    // scale, so a larger picture only gets sharper; one smaller than that layout is
    // laid out at its own size. Text in SVG files is drawn as outlines.
    // A null image for an empty size or one beyond the raster limit.
    QImage toImage(QSize size) const;
    // Why a raster picture of this size is refused (too many pixels), or empty.
    static QString rasterSizeError(QSize size);
    // Puts the image, at the widget's size in device pixels, on the clipboard.
    void copyToClipboard() const;
    // Prints the image onto the printer's page, scaled to fit, with vector output.
    bool printImage(QPrinter* printer) const;
    // The export size the dialog offers first: the widget's size in device pixels, or 800 x 500.
    QSize defaultExportSize() const;

    // What the last rebuild handed to the plot (read from the plot itself, for tests).
    struct DrawnLine {
        double position;
        QPen pen;
    };
    int drawnGraphCount() const;
    // Points of a shown subset as drawn; a break in the line is a point with NaN
    // coordinates. Empty when the subset is not drawn.
    QVector<QPointF> drawnPoints(int subset) const;
    QPen drawnPen(int subset) const;
    QStringList drawnLegend() const;
    QVector<DrawnLine> drawnHorzLines() const;
    QVector<DrawnLine> drawnVertLines() const;
    QPair<double, double> drawnXRange() const;
    QPair<double, double> drawnYRange() const;
    // MainTitle, SubTitle, XAxisLabel or YAxisLabel as drawn.
    QString drawnText(pe::Id id) const;

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    struct Impl;
    Impl* d;
};
