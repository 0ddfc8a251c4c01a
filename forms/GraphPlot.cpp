/*
 * Draws a GraphState onto a QCustomPlot child widget and reads back what was drawn. The
 * constructor builds a fixed layout once: a header grid for the title, sub-title and legend row
 * above the axis rect, and axes boxed on all four sides with inward ticks. rebuild then deletes
 * all curves and reference lines, recreates them from the model, and copies the model into
 * drawnState. After any change of text, legend or width, wrapLegend and placeHeader re-fit the
 * header. paintOn lays the plot out at another size, draws it, then restores the screen layout.
 * The event filter on the plot handles resize, context-menu and wheel events.
 */
#include "GraphPlot.h"

#include "GraphCells.h"

#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QResizeEvent>
#include <QWidget>
#include <qcustomplot.h>

#include <algorithm>
#include <cmath>
#include <limits>

using graphcells::cellOr;

namespace {

// Width of each engine line type except the thick one, and the threshold above which linePen
// switches to round caps and joins.
constexpr double ThinPenWidth = 1.0;
// QCustomPlot draws a curve pen of exactly 1.0 as a cosmetic one device pixel
// wide, a hairline on high-DPI screens; a hair more keeps it one pixel of layout.
constexpr double ThinCurveWidth = 1.001;
constexpr double ThickPenWidth = 3.0;

// Line types of the engine and their look; any other type is a thin solid line.
struct LineLook {
    int type;
    Qt::PenStyle style;
    double width;
};
// Searched by type in linePen; a type not listed here keeps the thin solid default.
constexpr LineLook LineLooks[] = {
    {pe::ThickSolid, Qt::SolidLine, ThickPenWidth},
    {pe::Dash, Qt::DashLine, ThinPenWidth},
    {pe::Dot, Qt::DotLine, ThinPenWidth},
    {pe::DashDot, Qt::DashDotLine, ThinPenWidth},
    {pe::DashDotDot, Qt::DashDotDotLine, ThinPenWidth},
};

// Starts from a thin, solid, flat-capped pen, then takes style and width from the matching
// LineLooks entry. For example, pe::ThickSolid gives a 3.0-wide solid pen, which, being wider than
// 1.0, then gets round caps and joins.
QPen linePen(int lineType, QColor colour)
{
    QPen pen(colour, ThinPenWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    for (const LineLook& look : LineLooks)
        if (look.type == lineType) {
            pen.setStyle(look.style);
            pen.setWidthF(look.width);
        }
    if (pen.widthF() > ThinPenWidth) {
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
    }
    return pen;
}

// Families are tried in list order; the style hint chooses a generic family when none of them is
// installed.
QFont graphFont(const QStringList& families, QFont::StyleHint hint, double pointSize)
{
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(hint);
    font.setPointSizeF(pointSize);
    return font;
}

QFont serifFont(double pointSize)
{
    return graphFont({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"),
                      QStringLiteral("DejaVu Serif")},
                     QFont::Serif, pointSize);
}

QFont sansFont(double pointSize)
{
    return graphFont({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")},
                     QFont::SansSerif, pointSize);
}

// Vector output: no pixel caching, and no cosmetic pens, which a viewer would
// draw one device pixel wide at any zoom.
void setVectorModes(QCPPainter& painter)
{
    painter.setMode(QCPPainter::pmVectorized);
    painter.setMode(QCPPainter::pmNoCaching);
    painter.setMode(QCPPainter::pmNonCosmetic);
}

}  // namespace

GraphPlot::GraphPlot(const GraphState& model, QWidget* owner)
    : model(model), owner(owner), plot(new QCustomPlot(owner))
{
    plot->setObjectName(QStringLiteral("plot"));
    plot->setBackground(Qt::white);
    // No interactions, so the user cannot drag, zoom or select on the graph.
    plot->setInteractions(QCP::Interactions());
    // QCustomPlot keeps every mouse event from the widgets around it; the graph
    // passes on the wheel (see eventFilter), which must then reach them.
    plot->setAttribute(Qt::WA_NoMousePropagation, false);
    // A click focuses the graph around the plot, which assistive technology
    // announces by its title.
    plot->setFocusPolicy(Qt::NoFocus);
    // Tick labels are cached as pixmaps on screen; paintOn turns caching off for vector output
    // through pmNoCaching.
    plot->setPlottingHint(QCP::phCacheLabels, true);
    plot->setNoAntialiasingOnDrag(false);

    QCPAxisRect* rect = plot->axisRect();
    // Adds the top and right axes so the data sit in a closed box; their tick labels are switched
    // off below.
    rect->setupFullAxesBox(false);
    for (QCPAxis* axis : rect->axes()) {
        axis->grid()->setVisible(false);
        axis->grid()->setZeroLinePen(Qt::NoPen);
        axis->setBasePen(QPen(Qt::black, 1));
        axis->setTickPen(QPen(Qt::black, 1));
        axis->setSubTickPen(QPen(Qt::black, 1));
        axis->setTickLabelColor(Qt::black);
        axis->setLabelColor(Qt::black);
        axis->setTickLabelFont(sansFont(8.5));
        axis->setLabelFont(sansFont(9));
        axis->setTickLengthIn(4);
        // Ticks point only inward, into the box.
        axis->setTickLengthOut(0);
        axis->setSubTickLengthIn(2);
    }
    plot->xAxis2->setTickLabels(false);
    plot->yAxis2->setTickLabels(false);
    plot->xAxis->setLabelPadding(4);
    plot->yAxis->setLabelPadding(6);

    title = new QCPTextElement(plot, QString(), serifFont(12));
    subTitle = new QCPTextElement(plot, QString(), serifFont(10));
    for (QCPTextElement* text : {title, subTitle}) {
        text->setTextColor(Qt::black);
        text->setMargins(QMargins(4, 1, 4, 1));
    }

    QCPLegend* legend = plot->legend;
    // The legend is taken out of the axis rect's inset layout so that it can sit in legendRow,
    // above the axis rect.
    rect->insetLayout()->take(legend);
    legend->setVisible(true);
    legend->setFont(sansFont(8.5));
    legend->setTextColor(Qt::black);
    legend->setBorderPen(Qt::NoPen);
    legend->setBrush(Qt::NoBrush);
    legend->setIconSize(36, 12);
    legend->setMargins(QMargins(2, 0, 2, 0));
    legend->setColumnSpacing(18);
    legend->setRowSpacing(0);
    legend->setFillOrder(QCPLayoutGrid::foColumnsFirst);

    legendRow = new QCPLayoutGrid;
    legendRow->setColumnSpacing(0);
    legendRow->addElement(0, 0, new QCPLayoutElement(plot));
    legendRow->addElement(0, 1, legend);
    legendRow->addElement(0, 2, new QCPLayoutElement(plot));
    // The near-zero middle stretch keeps the legend at its own width while the two empty cells
    // share the rest, which centres it.
    legendRow->setColumnStretchFactors({1.0, 0.001, 1.0});

    header = new QCPLayoutGrid;
    header->setRowSpacing(0);
    plot->plotLayout()->insertRow(0);
    plot->plotLayout()->addElement(0, 0, header);
    // Near-zero stretch for the header row leaves almost all spare height to the axis rect.
    plot->plotLayout()->setRowStretchFactor(0, 0.001);
    plot->plotLayout()->setRowSpacing(6);
    plot->plotLayout()->setMargins(QMargins(8, 6, 12, 4));
    // With empty titles and no legend items yet, this leaves the header with no parts.
    placeHeader();
    plot->installEventFilter(this);
    // Manual limits that are not finite leave QCustomPlot's own default range.
    setAxisRange(plot->xAxis, model.manualMinX, model.manualMaxX);
    setAxisRange(plot->yAxis, model.manualMinY, model.manualMaxY);
}

// Only the header's non-empty parts take up rows, so an untitled graph loses no height.
void GraphPlot::placeHeader()
{
    QCPLayoutElement* parts[] = {title, subTitle, legendRow};
    for (QCPLayoutElement* part : parts)
        if (part->layout() == header)
            header->take(part);
    // simplify drops the rows that take emptied, so rowCount below counts only the parts added
    // again, and repeated calls never duplicate a part.
    header->simplify();
    const bool show[] = {!title->text().isEmpty(), !subTitle->text().isEmpty(), plot->legend->itemCount() > 0};
    for (int i = 0; i < 3; ++i) {
        parts[i]->setVisible(show[i]);
        if (show[i])
            header->addElement(header->rowCount(), 0, parts[i]);
    }
}

void GraphPlot::setAxisRange(QCPAxis* axis, double lower, double upper)
{
    // Non-finite limits leave the axis as it is.
    if (!std::isfinite(lower) || !std::isfinite(upper))
        return;
    // Equal limits fail validRange; for example 5 and 5 become 4.5 … 5.5. Limits in reverse order
    // are swapped below, so 10 and 0 show as 0 … 10.
    if (!QCPRange::validRange(lower, upper)) {
        // An empty range still shows its one value in the middle.
        lower -= 0.5;
        upper += 0.5;
    }
    axis->setRange(std::min(lower, upper), std::max(lower, upper));
}

void GraphPlot::addReferenceLine(double position, int lineType, QColor colour, bool horizontal)
{
    // The line passes through two points at 0 and 1 along its length, at `position` on the other
    // axis, so it spans the whole axis rect whatever the range. It is kept in horzItems or
    // vertItems for horzLines and vertLines to read back.
    auto* line = new QCPItemStraightLine(plot);
    line->setPen(linePen(lineType, colour));
    line->setClipToAxisRect(true);
    line->setSelectable(false);
    if (horizontal) {
        line->point1->setCoords(0.0, position);
        line->point2->setCoords(1.0, position);
        horzItems.push_back(line);
    } else {
        line->point1->setCoords(position, 0.0);
        line->point2->setCoords(position, 1.0);
        vertItems.push_back(line);
    }
}

void GraphPlot::rebuild()
{
    // Everything drawn before is removed, so a rebuild replaces the graph rather than adding to
    // it; the item lists are cleared too, since the items they point to are removed with it.
    plot->clearPlottables();
    plot->clearItems();
    curves.clear();
    horzItems.clear();
    vertItems.clear();
    drawnState = model;
    const GraphState& s = model;

    title->setText(s.mainTitle);
    subTitle->setText(s.subTitle);
    plot->xAxis->setLabel(s.xAxisLabel);
    plot->yAxis->setLabel(s.yAxisLabel);
    setAxisRange(plot->xAxis, s.manualMinX, s.manualMaxX);
    setAxisRange(plot->yAxis, s.manualMinY, s.manualMaxY);

    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Subsets outside 0 … subsets - 1, and repeats, are skipped, so each subset has at most one
    // curve. For example, {2, 2, 7} with 5 subsets draws subset 2 once.
    for (int subset : s.subsetsToShow) {
        if (subset < 0 || subset >= s.subsets || curveOf(subset))
            continue;
        auto* curve = new QCPCurve(plot->xAxis, plot->yAxis);
        curve->setName(cellOr(s.subsetLabels, subset, QString()));
        QPen pen = linePen(cellOr(s.subsetLineTypes, subset, 0),
                           QColor::fromRgb(cellOr(s.subsetColors, subset, graphcells::paletteColour(subset))));
        // Only the thin width of 1.0 is nudged; thick curves keep 3.0 and reference lines keep
        // 1.0.
        if (pen.widthF() == ThinPenWidth)
            pen.setWidthF(ThinCurveWidth);
        curve->setPen(pen);
        curve->setScatterSkip(0);
        // Null points are left out; a gap between drawn points breaks the line there.
        QVector<double> t, x, y;
        bool gap = false;
        for (int p = 0; p < s.points; ++p) {
            const float px = graphcells::pointOr(s.xData, subset, p);
            const float py = graphcells::pointOr(s.yData, subset, p);
            const bool null = px == float(pe::NullValue) || py == float(pe::NullValue) || !std::isfinite(px) ||
                              !std::isfinite(py);
            if (null) {
                // Only nulls after a drawn point mark a gap: leading nulls are dropped with no
                // gap, and trailing ones add nothing because no point follows them.
                gap = !x.isEmpty();
                continue;
            }
            if (gap) {
                // A run of nulls becomes one NaN point. For example, y values 1, null, null, 3
                // give t 0, 1, 2 with NaN at t 1. Because t counts in data order, the curve joins
                // points in that order, not sorted by x.
                t.push_back(t.size());
                x.push_back(nan);
                y.push_back(nan);
                gap = false;
            }
            t.push_back(t.size());
            x.push_back(px);
            y.push_back(py);
        }
        // Passed as already sorted, since t only ever increases.
        curve->setData(t, x, y, true);
        // Unnamed curves stay out of the legend, so a graph whose curves are all unnamed shows no
        // legend row.
        if (curve->name().isEmpty())
            curve->removeFromLegend();
        curves.emplace_back(subset, curve);
    }

    // Lines at pe::LineOutOfView are not drawn. The i-th line takes the i-th type cell, or 0 when
    // that cell is missing; horizontal lines are always black.
    for (size_t i = 0; i < s.horzLines.size(); ++i)
        if (s.horzLines[i] != pe::LineOutOfView)
            addReferenceLine(s.horzLines[i], cellOr(s.horzLineTypes, int(i), 0), Qt::black, true);
    for (size_t i = 0; i < s.vertLines.size(); ++i)
        if (s.vertLines[i] != pe::LineOutOfView)
            addReferenceLine(s.vertLines[i], cellOr(s.vertLineTypes, int(i), 0),
                             QColor::fromRgb(cellOr(s.vertLineColors, int(i), qRgb(0, 0, 0))), false);

    // The legend is wrapped before placeHeader reads its item count to show or hide the legend
    // row.
    wrapLegend(plot->width());
    placeHeader();

    // Marks the graph as drawn, so ensureBuilt does not rebuild it again.
    built = true;
    plot->replot();
}

// The legend wraps into as many rows as the width needs, and the titles shrink
// (down to a legible floor) so that a narrow graph never clips them.
void GraphPlot::wrapLegend(int plotWidth)
{
    const std::pair<QCPTextElement*, double> titles[] = {{title, 12.0}, {subTitle, 10.0}};
    for (const auto& [text, fullSize] : titles) {
        QFont font = serifFont(fullSize);
        // The font tried last is 7.5 pt: after 7.5 fails, size drops to 7.0 and the loop stops. A
        // title that never fits therefore stays at 7.5 pt.
        for (double size = fullSize; size > 7.0; size -= 0.5) {
            font.setPointSizeF(size);
            if (QFontMetrics(font).horizontalAdvance(text->text()) <= plotWidth - 24)
                break;
        }
        text->setFont(font);
    }
    QCPLegend* legend = plot->legend;
    // The available width is never below 260, so a very narrow plot wraps its legend as if it were
    // 300 wide.
    const int width = std::max(plotWidth, 300) - 40;
    // The size limit is lifted so that the size hint measures the legend without its previous cap.
    legend->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Starts with every item in one row and adds rows until the legend fits. For example, five
    // items too wide at 5 and 4 columns settle at 3 columns in two rows. An empty legend skips the
    // loop.
    for (int wrap = legend->itemCount(); wrap >= 1; --wrap) {
        legend->setWrap(wrap);
        legend->setFillOrder(QCPLayoutGrid::foColumnsFirst, true);
        if (legend->minimumOuterSizeHint().width() <= width)
            break;
    }
    // Capping the width at the hint keeps the legend from growing, so legendRow's stretch keeps it
    // centred.
    legend->setMaximumSize(legend->minimumOuterSizeHint().width(), QWIDGETSIZE_MAX);
}

bool GraphPlot::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != plot)
        return QObject::eventFilter(watched, event);
    // A new width may need another legend wrap; the plot lays itself out afterwards.
    if (event->type() == QEvent::Resize)
        wrapLegend(static_cast<QResizeEvent*>(event)->size().width());
    // The plot covers nearly all of the component and keeps context-menu events
    // from reaching it, so the popup is asked for from here.
    if (event->type() == QEvent::ContextMenu) {
        auto* menuEvent = static_cast<QContextMenuEvent*>(event);
        // Accepting the event and returning true keeps the plot from handling it; without a
        // popupRequested callback, nothing shows.
        menuEvent->accept();
        if (popupRequested)
            popupRequested(menuEvent->globalPos());
        return true;
    }
    // The graph does not zoom, so a turn of the wheel over it is left to what
    // holds it (the window's scrolling area) instead of being taken by the plot.
    if (event->type() == QEvent::Wheel) {
        // The plot never sees the wheel event; being ignored, it goes on to the parent widgets.
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

QCPCurve* GraphPlot::curveOf(int subset) const
{
    // Linear search; null for a subset that the last rebuild did not draw.
    for (const auto& entry : curves)
        if (entry.first == subset)
            return entry.second;
    return nullptr;
}

QWidget* GraphPlot::widget() const
{
    return plot;
}

const GraphState& GraphPlot::drawn() const
{
    return drawnState;
}

void GraphPlot::ensureBuilt()
{
    if (!built)
        rebuild();
}

bool GraphPlot::isShown() const
{
    // Asks the owner widget, not the plot, whether it is visible.
    return owner->isVisible();
}

QSize GraphPlot::size() const
{
    return plot->size();
}

double GraphPlot::pixelRatio() const
{
    // Never below 1.0.
    return std::max(1.0, owner->devicePixelRatioF());
}

int GraphPlot::resolution() const
{
    const int dpi = owner->logicalDpiY();
    // Falls back to 96 when the owner reports no positive DPI.
    return dpi > 0 ? dpi : 96;
}

bool GraphPlot::paintOn(QPaintDevice* device, QSize layout, Output output,
                        const std::function<void(QPainter&)>& place)
{
    QCPPainter painter;
    // If begin fails, nothing has changed yet and the layout is left as it is.
    if (!painter.begin(device))
        return false;
    if (output == Output::Vector) {
        setVectorModes(painter);
    } else {
        painter.setRenderHint(QPainter::TextAntialiasing);
        // Raster output keeps cosmetic one-pixel lines unless it is FineRaster.
        painter.setMode(QCPPainter::pmNonCosmetic, output == Output::FineRaster);
    }
    place(painter);
    // The legend is wrapped for the target width before drawing, so the picture is laid out as a
    // plot of that size would be.
    wrapLegend(layout.width());
    plot->toPainter(&painter, layout.width(), layout.height());
    // Drawing at another size moved the plot's elements; put them back for the screen.
    wrapLegend(plot->width());
    // A queued replot redraws the screen once event handling resumes, after the layout has been
    // restored.
    plot->replot(QCustomPlot::rpQueuedReplot);
    return painter.end();
}

int GraphPlot::curveCount() const
{
    return int(curves.size());
}

// Reads the curve's data, including the NaN points that mark gaps; empty for an undrawn subset.
QVector<QPointF> GraphPlot::points(int subset) const
{
    QVector<QPointF> points;
    if (const QCPCurve* curve = curveOf(subset))
        for (const QCPCurveData& p : *curve->data())
            points.push_back(QPointF(p.key, p.value));
    return points;
}

QPen GraphPlot::pen(int subset) const
{
    const QCPCurve* curve = curveOf(subset);
    // Qt::NoPen for a subset that has no curve.
    return curve ? curve->pen() : QPen(Qt::NoPen);
}

QStringList GraphPlot::legend() const
{
    QStringList texts;
    // Only plottable items are listed, so unnamed curves, which were removed from the legend, do
    // not appear.
    for (int i = 0; i < plot->legend->itemCount(); ++i)
        if (auto* item = qobject_cast<QCPPlottableLegendItem*>(plot->legend->item(i)))
            texts << item->plottable()->name();
    return texts;
}

QVector<GraphPlot::Line> GraphPlot::horzLines() const
{
    QVector<Line> lines;
    for (const QCPItemStraightLine* item : horzItems)
        lines.push_back({item->point1->coords().y(), item->pen()});
    return lines;
}

QVector<GraphPlot::Line> GraphPlot::vertLines() const
{
    QVector<Line> lines;
    for (const QCPItemStraightLine* item : vertItems)
        lines.push_back({item->point1->coords().x(), item->pen()});
    return lines;
}

QPair<double, double> GraphPlot::xRange() const
{
    return {plot->xAxis->range().lower, plot->xAxis->range().upper};
}

QPair<double, double> GraphPlot::yRange() const
{
    return {plot->yAxis->range().lower, plot->yAxis->range().upper};
}

// Empty for any other id.
QString GraphPlot::text(pe::Id id) const
{
    switch (id) {
    case pe::MainTitle:
        return title->text();
    case pe::SubTitle:
        return subTitle->text();
    case pe::XAxisLabel:
        return plot->xAxis->label();
    case pe::YAxisLabel:
        return plot->yAxis->label();
    default:
        return QString();
    }
}
