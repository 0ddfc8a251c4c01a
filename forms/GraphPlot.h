#pragma once
// The drawing of a graph's state onto QCustomPlot, the only piece of the graph
// component that knows it: the plot widget inside the graph, its rebuild from
// the state, drawing for export and print, and what it shows, read back.

#include "GraphState.h"

#include <QObject>
#include <QPen>
#include <QPair>
#include <QPointF>
#include <QSize>
#include <QStringList>
#include <QVector>
#include <functional>
#include <utility>
#include <vector>

class QCPAxis;
class QCPCurve;
class QCPItemStraightLine;
class QCPLayoutGrid;
class QCPTextElement;
class QCustomPlot;
class QPainter;
class QPaintDevice;
class QWidget;

class GraphPlot final : public QObject {
public:
    // The plot is a child widget of `owner` (which lays it out) and draws `model`.
    GraphPlot(const GraphState& model, QWidget* owner);

    QWidget* widget() const;

    // Draws the model as it is now and repaints the plot.
    void rebuild();
    // Draws the model unless it has been drawn before.
    void ensureBuilt();
    // The state of the last rebuild.
    const GraphState& drawn() const;

    // How a picture away from the screen is drawn: a raster keeps the screen's
    // one-pixel lines unless it is drawn finer than its layout; vector output
    // has no such lines and caches nothing as pixels.
    enum class Output { Raster, FineRaster, Vector };
    // Lays the plot out at `layout` and draws it onto `device`, once `place` has
    // set the painter's viewport, window or scale. False when the device cannot
    // be painted on or the painting fails.
    bool paintOn(QPaintDevice* device, QSize layout, Output output, const std::function<void(QPainter&)>& place);

    // Whether the plot is on screen, at the size it has there.
    bool isShown() const;
    QSize size() const;
    double pixelRatio() const;
    // Dots per inch for pictures, so their text has the screen's size.
    int resolution() const;

    // Asked for at a context-menu event on the plot, with the global position.
    std::function<void(QPoint)> popupRequested;

    // What the last rebuild handed to the plot, read from the plot itself.
    int curveCount() const;
    QVector<QPointF> points(int subset) const;
    QPen pen(int subset) const;
    QStringList legend() const;
    // A reference line: its position on its axis, and its pen.
    struct Line {
        double position;
        QPen pen;
    };
    QVector<Line> horzLines() const;
    QVector<Line> vertLines() const;
    QPair<double, double> xRange() const;
    QPair<double, double> yRange() const;
    QString text(pe::Id id) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void wrapLegend(int plotWidth);
    void placeHeader();
    void setAxisRange(QCPAxis* axis, double lower, double upper);
    void addReferenceLine(double position, int lineType, QColor colour, bool horizontal);
    QCPCurve* curveOf(int subset) const;

    const GraphState& model;
    QWidget* owner;
    GraphState drawnState;
    bool built = false;

    QCustomPlot* plot;
    QCPLayoutGrid* header;     // title, sub-title and legend, above the axis rect
    QCPLayoutGrid* legendRow;  // the legend, centred between two empty cells
    QCPTextElement* title;
    QCPTextElement* subTitle;
    std::vector<std::pair<int, QCPCurve*>> curves;  // subset, its curve
    std::vector<QCPItemStraightLine*> horzItems;
    std::vector<QCPItemStraightLine*> vertItems;
};
