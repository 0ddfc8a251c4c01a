#pragma once
// The graph component: an x-y line graph whose settings are plain data (GraphState)
// and whose image is rebuilt only by GraphAction(0). Forms speak to it in the
// graph operations' terms; only its implementation touches QCustomPlot.

#include "GraphState.h"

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
#include <functional>

class QPrinter;

#if defined(PESGRAPH_BUILD)
#define PESGRAPH_API __attribute__((visibility("default")))
#else
#define PESGRAPH_API
#endif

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

    // The dialogs that GraphAction 6 and the popup's "Print..." open. They depend
    // on the graph, so the graph only asks for them: the library's export dialog
    // installs itself when the library loads. An empty function opens nothing.
    struct ExportUi {
        std::function<void(PESGraph& graph)> launchExport;
        std::function<void(const PESGraph& graph, QWidget* parent)> print;
    };
    // Installs `ui` for every graph and returns the one it replaces.
    static ExportUi setExportUi(ExportUi ui);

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
