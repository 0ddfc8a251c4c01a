#include "PESGraph.h"

#include "ExportDialog.h"
#include "Messages.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QFontMetrics>
#include <QFileInfo>
#include <QImageWriter>
#include <QMenu>
#include <QPainter>
#include <QResizeEvent>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QScopeGuard>
#include <QScreen>
#include <QSvgGenerator>
#include <QVBoxLayout>
#include <qcustomplot.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Cells at or beyond this index are ignored rather than allocated: no graph of
// the programs comes near it, and a stray index must not exhaust memory.
constexpr int MaxCells = 100000;
// Largest export side in pixels.
constexpr int MaxExportSide = 10000;
// Largest raster picture: drawing and compressing it takes about two seconds
// here, and it is more than a full page at print resolution. A 10000-pixel
// square took five and a half seconds and 400 MB, with the window frozen.
constexpr qint64 MaxRasterPixels = 25000000;

constexpr double ThinPenWidth = 1.0;
// QCustomPlot draws a curve pen of exactly 1.0 as a cosmetic one device pixel
// wide, a hairline on high-DPI screens; a hair more keeps it one pixel of layout.
constexpr double ThinCurveWidth = 1.001;
constexpr double ThickPenWidth = 3.0;

// Subset colours for cells never set.
constexpr QRgb Palette[] = {
    qRgb(0, 128, 0),    // green
    qRgb(0, 0, 255),    // blue
    qRgb(255, 0, 0),    // red
    qRgb(128, 0, 0),    // maroon
    qRgb(128, 0, 128),  // purple
    qRgb(0, 128, 128),  // teal
    qRgb(128, 128, 0),  // olive
    qRgb(255, 128, 0),  // orange
};
constexpr int PaletteSize = int(sizeof(Palette) / sizeof(Palette[0]));

QRgb paletteColour(int subset)
{
    return Palette[(subset < 0 ? 0 : subset) % PaletteSize];
}

bool validCell(int index)
{
    return index >= 0 && index < MaxCells;
}

// Writes one cell, growing the vector with fill(i) for the cells in between.
template <class T, class Fill>
void setCell(std::vector<T>& cells, int index, T value, Fill fill)
{
    if (!validCell(index))
        return;
    while (int(cells.size()) <= index)
        cells.push_back(fill(int(cells.size())));
    cells[size_t(index)] = value;
}

template <class T>
void setCell(std::vector<T>& cells, int index, T value, T fill)
{
    setCell(cells, index, value, [&](int) { return fill; });
}

template <class T>
T cellOr(const std::vector<T>& cells, int index, T fallback)
{
    return index >= 0 && index < int(cells.size()) ? cells[size_t(index)] : fallback;
}

// One point of a subset; point -1 with 0 clears the subset's points.
void setPoint(std::vector<std::vector<float>>& data, int subset, int point, float value)
{
    if (!validCell(subset))
        return;
    if (point == -1) {
        if (value == 0.0f && subset < int(data.size()))
            data[size_t(subset)].clear();
        return;
    }
    if (!validCell(point))
        return;
    if (int(data.size()) <= subset)
        data.resize(size_t(subset) + 1);
    setCell(data[size_t(subset)], point, value, float(pe::NullValue));
}

float pointOr(const std::vector<std::vector<float>>& data, int subset, int point)
{
    if (subset < 0 || subset >= int(data.size()))
        return float(pe::NullValue);
    return cellOr(data[size_t(subset)], point, float(pe::NullValue));
}

// Cell -1 with 0 empties a list.
void setListCell(std::vector<int>& cells, int index, int value, int fill)
{
    if (index == -1) {
        if (value == 0)
            cells.clear();
        return;
    }
    setCell(cells, index, value, fill);
}

// Line types of the engine and their look; any other type is a thin solid line.
struct LineLook {
    int type;
    Qt::PenStyle style;
    double width;
};
constexpr LineLook LineLooks[] = {
    {pe::ThickSolid, Qt::SolidLine, ThickPenWidth},
    {pe::Dash, Qt::DashLine, ThinPenWidth},
    {pe::Dot, Qt::DotLine, ThinPenWidth},
    {pe::DashDot, Qt::DashDotLine, ThinPenWidth},
    {pe::DashDotDot, Qt::DashDotDotLine, ThinPenWidth},
};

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

enum class Format { Png, Jpeg, Svg, Pdf, Unknown };

Format formatOf(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return Format::Png;
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return Format::Jpeg;
    if (suffix == QLatin1String("svg"))
        return Format::Svg;
    if (suffix == QLatin1String("pdf"))
        return Format::Pdf;
    return Format::Unknown;
}

// Vector output: no pixel caching, and no cosmetic pens, which a viewer would
// draw one device pixel wide at any zoom.
void setVectorModes(QCPPainter& painter)
{
    painter.setMode(QCPPainter::pmVectorized);
    painter.setMode(QCPPainter::pmNoCaching);
    painter.setMode(QCPPainter::pmNonCosmetic);
}

// Hands every drawing operation on to a painter on the real device, except
// text, which it hands on as filled outlines. A file drawn through it shows the
// glyphs the layout was measured with wherever it is opened, instead of naming
// fonts that a viewer may lack or replace with wider ones. It also clips by
// itself, since the SVG writer ignores clipping (a legend's line sample is
// drawn past its box and cut back by the clip).
class TextOutlineEngine final : public QPaintEngine {
public:
    explicit TextOutlineEngine(QPainter* out) : QPaintEngine(QPaintEngine::AllFeatures), out(out) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState& state) override
    {
        const QPaintEngine::DirtyFlags dirty = state.state();
        if (dirty & DirtyPen)
            out->setPen(state.pen());
        if (dirty & DirtyBrush)
            out->setBrush(state.brush());
        if (dirty & DirtyBrushOrigin)
            out->setBrushOrigin(state.brushOrigin());
        if (dirty & DirtyBackground)
            out->setBackground(state.backgroundBrush());
        if (dirty & DirtyBackgroundMode)
            out->setBackgroundMode(state.backgroundMode());
        if (dirty & DirtyFont)
            out->setFont(state.font());
        if (dirty & DirtyHints)
            out->setRenderHints(state.renderHints());
        if (dirty & DirtyCompositionMode)
            out->setCompositionMode(state.compositionMode());
        if (dirty & DirtyOpacity)
            out->setOpacity(state.opacity());
        // A clip comes in the coordinates of the transform in force with it.
        if (dirty & DirtyTransform)
            out->setTransform(state.transform());
        if (dirty & DirtyClipRegion) {
            QPainterPath region;
            region.addRegion(state.clipRegion());
            setClip(state.transform().map(region), state.clipOperation());
        }
        if (dirty & DirtyClipPath)
            setClip(state.transform().map(state.clipPath()), state.clipOperation());
        if (dirty & DirtyClipEnabled)
            clipping = state.isClipEnabled();
    }

    void drawPath(const QPainterPath& path) override
    {
        if (!needsClip(path, true))
            out->drawPath(path);
        else
            drawClipped(path, out->brush(), out->pen());
    }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        const Qt::FillRule rule = mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill;
        QPainterPath path;
        if (clipping) {
            path.addPolygon(QPolygonF(QVector<QPointF>(points, points + count)));
            if (mode != PolylineMode)
                path.closeSubpath();
            path.setFillRule(rule);
        }
        if (!needsClip(path, true)) {
            if (mode == PolylineMode)
                out->drawPolyline(points, count);
            else
                out->drawPolygon(points, count, rule);
        } else {
            drawClipped(path, mode == PolylineMode ? QBrush() : out->brush(), out->pen());
        }
    }

    // The graph draws no pictures in vector output (its label cache is off there),
    // so these are handed on unclipped.
    void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) override
    {
        out->drawPixmap(target, pixmap, source);
    }

    void drawImage(const QRectF& target, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags flags) override
    {
        out->drawImage(target, image, source, flags);
    }

    void drawTextItem(const QPointF& position, const QTextItem& item) override
    {
        QPainterPath outline;
        outline.addText(position, QFont(item.font(), paintDevice()), item.text());
        if (!needsClip(outline, false))
            out->fillPath(outline, painter()->pen().brush());
        else
            drawClipped(outline, painter()->pen().brush(), Qt::NoPen);
    }

private:
    void setClip(const QPainterPath& area, Qt::ClipOperation operation)
    {
        if (operation == Qt::NoClip)
            clip = QPainterPath();
        else if (operation == Qt::IntersectClip && clipping)
            clip = clip.intersected(area);
        else
            clip = area;
        clipping = operation != Qt::NoClip;
    }

    // Whether the clip cuts anything off the path as the out painter would draw it.
    bool needsClip(const QPainterPath& path, bool stroked) const
    {
        if (!clipping)
            return false;
        const QTransform& transform = out->transform();
        QRectF bounds = transform.map(path).controlPointRect();
        if (stroked && out->pen().style() != Qt::NoPen) {
            const QPen& pen = out->pen();
            const double scale = pen.isCosmetic() ? 1.0 : std::max(std::abs(transform.m11()), std::abs(transform.m22()));
            const double margin = std::max(1.0, pen.widthF()) * scale + 1.0;
            bounds.adjust(-margin, -margin, margin, margin);
        }
        return !clip.contains(bounds);
    }

    // Fills the path's inside and its pen's outline, cut to the clip, in device coordinates.
    void drawClipped(const QPainterPath& path, const QBrush& brush, const QPen& pen)
    {
        const QTransform transform = out->transform();
        QPainterPath inside, stroke;
        if (brush.style() != Qt::NoBrush)
            inside = transform.map(path).intersected(clip);
        if (pen.style() != Qt::NoPen) {
            QPainterPathStroker stroker(pen);
            stroker.setWidth(std::max(pen.widthF(), pen.isCosmetic() ? 1.0 : 0.0));
            stroke = (pen.isCosmetic() ? stroker.createStroke(transform.map(path))
                                        : transform.map(stroker.createStroke(path)))
                         .intersected(clip);
        }
        out->save();
        out->resetTransform();
        if (!inside.isEmpty())
            out->fillPath(inside, brush);
        if (!stroke.isEmpty())
            out->fillPath(stroke, pen.brush());
        out->restore();
    }

    QPainter* out;
    QPainterPath clip;  // in device coordinates
    bool clipping = false;
};

// A device with the metrics of `target` whose painter draws through a
// TextOutlineEngine onto `out`, a painter already active on `target`.
class TextOutlineDevice final : public QPaintDevice {
public:
    TextOutlineDevice(const QPaintDevice& target, QPainter* out) : target(target), engine(out) {}
    QPaintEngine* paintEngine() const override { return &engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return target.width();
        case PdmHeight: return target.height();
        case PdmWidthMM: return target.widthMM();
        case PdmHeightMM: return target.heightMM();
        case PdmNumColors: return target.colorCount();
        case PdmDepth: return target.depth();
        case PdmDpiX: return target.logicalDpiX();
        case PdmDpiY: return target.logicalDpiY();
        case PdmPhysicalDpiX: return target.physicalDpiX();
        case PdmPhysicalDpiY: return target.physicalDpiY();
        case PdmDevicePixelRatio: return int(target.devicePixelRatio());
        case PdmDevicePixelRatioScaled: return int(target.devicePixelRatioF() * devicePixelRatioFScale());
        }
        return 0;
    }

private:
    const QPaintDevice& target;
    mutable TextOutlineEngine engine;
};

}  // namespace

struct PESGraph::Impl : QObject {
    explicit Impl(PESGraph* owner);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wrapLegend(int plotWidth);

    void rebuild();
    void placeHeader();
    void setAxisRange(QCPAxis* axis, double lower, double upper);
    void addReferenceLine(double position, int lineType, QColor colour, bool horizontal);
    QCPCurve* curveOf(int subset) const;
    double pixelRatio() const;
    int resolution() const;
    // An export keeps the graph's layout on screen and only draws it finer: the
    // size to lay the plot out at, and the scale from that layout to `size`.
    QSize exportLayout(QSize size, double* scale) const;
    // Lays the plot out at `layout` and draws it scaled onto the painter's window.
    void paint(QCPPainter& painter, QSize layout);
    void ensureImage();
    void openMaximized();
    void popup(QPoint globalPos);

    PESGraph* q;
    GraphState state;
    GraphState drawn;  // the state of the last rebuild, for the maximized copy
    bool built = false;
    int redraws = 0;  // by GraphAction 0

    QCustomPlot* plot;
    QCPLayoutGrid* header;     // title, sub-title and legend, above the axis rect
    QCPLayoutGrid* legendRow;  // the legend, centred between two empty cells
    QCPTextElement* title;
    QCPTextElement* subTitle;
    std::vector<std::pair<int, QCPCurve*>> curves;  // subset, its curve
    std::vector<QCPItemStraightLine*> horzItems;
    std::vector<QCPItemStraightLine*> vertItems;
};

PESGraph::Impl::Impl(PESGraph* owner) : q(owner), plot(new QCustomPlot(owner))
{
    plot->setObjectName(QStringLiteral("plot"));
    plot->setBackground(Qt::white);
    plot->setInteractions(QCP::Interactions());
    plot->setPlottingHint(QCP::phCacheLabels, true);
    plot->setNoAntialiasingOnDrag(false);

    QCPAxisRect* rect = plot->axisRect();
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
    legendRow->setColumnStretchFactors({1.0, 0.001, 1.0});

    header = new QCPLayoutGrid;
    header->setRowSpacing(0);
    plot->plotLayout()->insertRow(0);
    plot->plotLayout()->addElement(0, 0, header);
    plot->plotLayout()->setRowStretchFactor(0, 0.001);
    plot->plotLayout()->setRowSpacing(6);
    plot->plotLayout()->setMargins(QMargins(8, 6, 12, 4));
    placeHeader();
    plot->installEventFilter(this);
    setAxisRange(plot->xAxis, state.manualMinX, state.manualMaxX);
    setAxisRange(plot->yAxis, state.manualMinY, state.manualMaxY);
}

// Only the header's non-empty parts take up rows, so an untitled graph loses no height.
void PESGraph::Impl::placeHeader()
{
    QCPLayoutElement* parts[] = {title, subTitle, legendRow};
    for (QCPLayoutElement* part : parts)
        if (part->layout() == header)
            header->take(part);
    header->simplify();
    const bool show[] = {!title->text().isEmpty(), !subTitle->text().isEmpty(), plot->legend->itemCount() > 0};
    for (int i = 0; i < 3; ++i) {
        parts[i]->setVisible(show[i]);
        if (show[i])
            header->addElement(header->rowCount(), 0, parts[i]);
    }
}

void PESGraph::Impl::setAxisRange(QCPAxis* axis, double lower, double upper)
{
    if (!std::isfinite(lower) || !std::isfinite(upper))
        return;
    if (!QCPRange::validRange(lower, upper)) {
        // An empty range still shows its one value in the middle.
        lower -= 0.5;
        upper += 0.5;
    }
    axis->setRange(std::min(lower, upper), std::max(lower, upper));
}

void PESGraph::Impl::addReferenceLine(double position, int lineType, QColor colour, bool horizontal)
{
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

void PESGraph::Impl::rebuild()
{
    plot->clearPlottables();
    plot->clearItems();
    curves.clear();
    horzItems.clear();
    vertItems.clear();
    drawn = state;
    const GraphState& s = state;

    title->setText(s.mainTitle);
    subTitle->setText(s.subTitle);
    plot->xAxis->setLabel(s.xAxisLabel);
    plot->yAxis->setLabel(s.yAxisLabel);
    setAxisRange(plot->xAxis, s.manualMinX, s.manualMaxX);
    setAxisRange(plot->yAxis, s.manualMinY, s.manualMaxY);

    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (int subset : s.subsetsToShow) {
        if (subset < 0 || subset >= s.subsets || curveOf(subset))
            continue;
        auto* curve = new QCPCurve(plot->xAxis, plot->yAxis);
        curve->setName(q->subsetLabels(subset));
        QPen pen = linePen(q->subsetLineTypes(subset), q->subsetColors(subset));
        if (pen.widthF() == ThinPenWidth)
            pen.setWidthF(ThinCurveWidth);
        curve->setPen(pen);
        curve->setScatterSkip(0);
        // Null points are left out; a gap between drawn points breaks the line there.
        QVector<double> t, x, y;
        bool gap = false;
        for (int p = 0; p < s.points; ++p) {
            const float px = pointOr(s.xData, subset, p);
            const float py = pointOr(s.yData, subset, p);
            const bool null = px == float(pe::NullValue) || py == float(pe::NullValue) || !std::isfinite(px) ||
                              !std::isfinite(py);
            if (null) {
                gap = !x.isEmpty();
                continue;
            }
            if (gap) {
                t.push_back(t.size());
                x.push_back(nan);
                y.push_back(nan);
                gap = false;
            }
            t.push_back(t.size());
            x.push_back(px);
            y.push_back(py);
        }
        curve->setData(t, x, y, true);
        if (curve->name().isEmpty())
            curve->removeFromLegend();
        curves.emplace_back(subset, curve);
    }

    for (size_t i = 0; i < s.horzLines.size(); ++i)
        if (s.horzLines[i] != pe::LineOutOfView)
            addReferenceLine(s.horzLines[i], cellOr(s.horzLineTypes, int(i), 0), Qt::black, true);
    for (size_t i = 0; i < s.vertLines.size(); ++i)
        if (s.vertLines[i] != pe::LineOutOfView)
            addReferenceLine(s.vertLines[i], cellOr(s.vertLineTypes, int(i), 0),
                             QColor::fromRgb(cellOr(s.vertLineColors, int(i), qRgb(0, 0, 0))), false);

    wrapLegend(plot->width());
    placeHeader();

    built = true;
    plot->replot();
}

// The legend wraps into as many rows as the width needs, and the titles shrink
// (down to a legible floor) so that a narrow graph never clips them.
void PESGraph::Impl::wrapLegend(int plotWidth)
{
    const std::pair<QCPTextElement*, double> titles[] = {{title, 12.0}, {subTitle, 10.0}};
    for (const auto& [text, fullSize] : titles) {
        QFont font = serifFont(fullSize);
        for (double size = fullSize; size > 7.0; size -= 0.5) {
            font.setPointSizeF(size);
            if (QFontMetrics(font).horizontalAdvance(text->text()) <= plotWidth - 24)
                break;
        }
        text->setFont(font);
    }
    QCPLegend* legend = plot->legend;
    const int width = std::max(plotWidth, 300) - 40;
    legend->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    for (int wrap = legend->itemCount(); wrap >= 1; --wrap) {
        legend->setWrap(wrap);
        legend->setFillOrder(QCPLayoutGrid::foColumnsFirst, true);
        if (legend->minimumOuterSizeHint().width() <= width)
            break;
    }
    legend->setMaximumSize(legend->minimumOuterSizeHint().width(), QWIDGETSIZE_MAX);
}

bool PESGraph::Impl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != plot)
        return QObject::eventFilter(watched, event);
    // A new width may need another legend wrap; the plot lays itself out afterwards.
    if (event->type() == QEvent::Resize)
        wrapLegend(static_cast<QResizeEvent*>(event)->size().width());
    // The plot covers nearly all of the component and keeps context-menu events
    // from reaching it, so the popup is opened from here.
    if (event->type() == QEvent::ContextMenu) {
        auto* menuEvent = static_cast<QContextMenuEvent*>(event);
        menuEvent->accept();
        popup(menuEvent->globalPos());
        return true;
    }
    return QObject::eventFilter(watched, event);
}

QCPCurve* PESGraph::Impl::curveOf(int subset) const
{
    for (const auto& entry : curves)
        if (entry.first == subset)
            return entry.second;
    return nullptr;
}

double PESGraph::Impl::pixelRatio() const
{
    return std::max(1.0, q->devicePixelRatioF());
}

int PESGraph::Impl::resolution() const
{
    const int dpi = q->logicalDpiY();
    return dpi > 0 ? dpi : 96;
}

QSize PESGraph::Impl::exportLayout(QSize size, double* scale) const
{
    const QSizeF screen = q->isVisible() && plot->width() >= 200 && plot->height() >= 150 ? QSizeF(plot->size())
                                                                                          : QSizeF(800, 500);
    // Another shape keeps the screen's area, so text keeps its share of the picture;
    // a smaller picture is laid out at its own size, so its text stays legible.
    *scale = std::max(1.0, std::sqrt(double(size.width()) * size.height() / (screen.width() * screen.height())));
    return QSize(std::max(1, qRound(size.width() / *scale)), std::max(1, qRound(size.height() / *scale)));
}

void PESGraph::Impl::paint(QCPPainter& painter, QSize layout)
{
    wrapLegend(layout.width());
    plot->toPainter(&painter, layout.width(), layout.height());
    // Drawing at another size moved the plot's elements; put them back for the screen.
    wrapLegend(plot->width());
    plot->replot(QCustomPlot::rpQueuedReplot);
}

void PESGraph::Impl::ensureImage()
{
    if (!built)
        rebuild();
}

void PESGraph::Impl::openMaximized()
{
    auto* window = new QDialog(q->window(), Qt::Window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setObjectName(QStringLiteral("PESGraphMaximized"));
    window->setWindowTitle(drawn.mainTitle.isEmpty() ? QStringLiteral("Graph") : drawn.mainTitle);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* copy = new PESGraph(window);
    copy->setObjectName(QStringLiteral("PESGraphMaximizedGraph"));
    layout->addWidget(copy);
    copy->d->state = drawn;
    if (const QScreen* screen = q->screen())
        window->resize(screen->availableGeometry().size() * 0.9);
    copy->GraphAction(pe::Reinitialize);
    window->showMaximized();
    // Its own keyboard, so Escape closes it even where no window manager
    // hands the focus over.
    window->activateWindow();
}

PESGraph::PESGraph(QWidget* parent) : QWidget(parent), d(new Impl(this))
{
    auto* layout = new QVBoxLayout(this);
    // Room for the drop shadow painted around the plot.
    layout->setContentsMargins(1, 1, 4, 4);
    layout->addWidget(d->plot);
    setMinimumSize(200, 150);
    setContextMenuPolicy(Qt::DefaultContextMenu);
}

PESGraph::~PESGraph()
{
    delete d;
}

QString PESGraph::mainTitle() const { return d->state.mainTitle; }
void PESGraph::setMainTitle(const QString& text) { d->state.mainTitle = text; }
QString PESGraph::subTitle() const { return d->state.subTitle; }
void PESGraph::setSubTitle(const QString& text) { d->state.subTitle = text; }
QString PESGraph::xAxisLabel() const { return d->state.xAxisLabel; }
void PESGraph::setXAxisLabel(const QString& text) { d->state.xAxisLabel = text; }
QString PESGraph::yAxisLabel() const { return d->state.yAxisLabel; }
void PESGraph::setYAxisLabel(const QString& text) { d->state.yAxisLabel = text; }

int PESGraph::subsets() const { return d->state.subsets; }
void PESGraph::setSubsets(int count) { d->state.subsets = std::clamp(count, 0, MaxCells); }
int PESGraph::points() const { return d->state.points; }
void PESGraph::setPoints(int count) { d->state.points = std::clamp(count, 0, MaxCells); }
int PESGraph::plottingMethod() const { return d->state.plottingMethod; }
void PESGraph::setPlottingMethod(int method) { d->state.plottingMethod = method; }
int PESGraph::dataShadows() const { return d->state.dataShadows; }
void PESGraph::setDataShadows(int shadows) { d->state.dataShadows = shadows; }

double PESGraph::manualMinX() const { return d->state.manualMinX; }
void PESGraph::setManualMinX(double v) { d->state.manualMinX = v; }
double PESGraph::manualMaxX() const { return d->state.manualMaxX; }
void PESGraph::setManualMaxX(double v) { d->state.manualMaxX = v; }
double PESGraph::manualMinY() const { return d->state.manualMinY; }
void PESGraph::setManualMinY(double v) { d->state.manualMinY = v; }
double PESGraph::manualMaxY() const { return d->state.manualMaxY; }
void PESGraph::setManualMaxY(double v) { d->state.manualMaxY = v; }

void PESGraph::setXData(int subset, int point, float value) { setPoint(d->state.xData, subset, point, value); }
void PESGraph::setYData(int subset, int point, float value) { setPoint(d->state.yData, subset, point, value); }
float PESGraph::xData(int subset, int point) const { return pointOr(d->state.xData, subset, point); }
float PESGraph::yData(int subset, int point) const { return pointOr(d->state.yData, subset, point); }

void PESGraph::setSubsetLabels(int subset, const QString& text)
{
    setCell(d->state.subsetLabels, subset, text, QString());
}

QString PESGraph::subsetLabels(int subset) const
{
    return cellOr(d->state.subsetLabels, subset, QString());
}

void PESGraph::setSubsetColors(int subset, QColor colour)
{
    setCell(d->state.subsetColors, subset, colour.rgb(), paletteColour);
}

QColor PESGraph::subsetColors(int subset) const
{
    return QColor::fromRgb(cellOr(d->state.subsetColors, subset, paletteColour(subset)));
}

void PESGraph::setSubsetLineTypes(int subset, int lineType) { setCell(d->state.subsetLineTypes, subset, lineType, 0); }
int PESGraph::subsetLineTypes(int subset) const { return cellOr(d->state.subsetLineTypes, subset, 0); }

void PESGraph::setSubsetsToShow(int cell, int subset) { setListCell(d->state.subsetsToShow, cell, subset, -1); }
int PESGraph::subsetsToShow(int cell) const { return cellOr(d->state.subsetsToShow, cell, -1); }

void PESGraph::setHorzLineAnnotation(int line, double y) { setCell(d->state.horzLines, line, y, pe::LineOutOfView); }
double PESGraph::horzLineAnnotation(int line) const { return cellOr(d->state.horzLines, line, pe::LineOutOfView); }
void PESGraph::setHorzLineAnnotationType(int line, int type) { setCell(d->state.horzLineTypes, line, type, 0); }
int PESGraph::horzLineAnnotationType(int line) const { return cellOr(d->state.horzLineTypes, line, 0); }
void PESGraph::setVertLineAnnotation(int line, double x) { setCell(d->state.vertLines, line, x, pe::LineOutOfView); }
double PESGraph::vertLineAnnotation(int line) const { return cellOr(d->state.vertLines, line, pe::LineOutOfView); }
void PESGraph::setVertLineAnnotationType(int line, int type) { setCell(d->state.vertLineTypes, line, type, 0); }
int PESGraph::vertLineAnnotationType(int line) const { return cellOr(d->state.vertLineTypes, line, 0); }

void PESGraph::setVertLineAnnotationColor(int line, QColor colour)
{
    setCell(d->state.vertLineColors, line, colour.rgb(), qRgb(0, 0, 0));
}

QColor PESGraph::vertLineAnnotationColor(int line) const
{
    return QColor::fromRgb(cellOr(d->state.vertLineColors, line, qRgb(0, 0, 0)));
}

void PESGraph::setFirstSubsetList(int cell, int value) { setListCell(d->state.firstSubsetList, cell, value, 0); }
int PESGraph::firstSubsetList(int cell) const { return cellOr(d->state.firstSubsetList, cell, 0); }
void PESGraph::setSubsetCodes(int cell, int value) { setListCell(d->state.subsetCodes, cell, value, 0); }
int PESGraph::subsetCodes(int cell) const { return cellOr(d->state.subsetCodes, cell, 0); }
void PESGraph::setPrePlotFlag(bool flag) { d->state.prePlotFlag = flag; }
bool PESGraph::prePlotFlag() const { return d->state.prePlotFlag; }

void PESGraph::GraphAction(int action)
{
    switch (action) {
    case pe::Reinitialize:
        d->rebuild();
        ++d->redraws;
        update();
        break;
    case pe::LaunchExport: {
        ExportDialog dialog(this, window());
        dialog.exec();
        break;
    }
    default:
        break;
    }
}

const GraphState& PESGraph::state() const { return d->state; }
int PESGraph::redrawCount() const { return d->redraws; }

QString PESGraph::rasterSizeError(QSize size)
{
    if (qint64(size.width()) * size.height() <= MaxRasterPixels)
        return QString();
    return QStringLiteral("Cannot export the graph: an image of %1 x %2 pixels is larger than %3 million pixels. "
                          "Choose a smaller size, or SVG or PDF.")
        .arg(size.width())
        .arg(size.height())
        .arg(MaxRasterPixels / 1000000);
}

QImage PESGraph::toImage(QSize size) const
{
    if (size.isEmpty() || !rasterSizeError(size).isEmpty())
        return QImage();
    d->ensureImage();
    double scale = 1.0;
    const QSize layout = d->exportLayout(size, &scale);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    // Fonts keep the screen's size relative to the layout.
    const int dotsPerMeter = qRound(d->resolution() / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    QCPPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setMode(QCPPainter::pmNonCosmetic, scale > 1.0);
    painter.scale(scale, scale);
    d->paint(painter, layout);
    painter.end();
    return image;
}

void PESGraph::copyToClipboard() const
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setImage(toImage(defaultExportSize()));
}

QSize PESGraph::defaultExportSize() const
{
    const QSize onScreen = (QSizeF(d->plot->size()) * d->pixelRatio()).toSize();
    if (isVisible() && onScreen.width() >= 200 && onScreen.height() >= 150)
        return onScreen;
    return QSize(800, 500);
}

bool PESGraph::printImage(QPrinter* printer) const
{
    if (!printer)
        return false;
    d->ensureImage();
    // Lay the graph out as on screen (at least 800 x 500) and scale it onto the page.
    QSize layout = d->plot->size();
    if (!isVisible() || layout.width() < 800 || layout.height() < 500)
        layout = QSize(800, 500);
    printer->setResolution(d->resolution());
    QCPPainter painter;
    if (!painter.begin(printer))
        return false;
    setVectorModes(painter);
    const QRect page = painter.viewport();
    const QSize fitted = layout.scaled(page.size(), Qt::KeepAspectRatio);
    painter.setViewport(QRect(page.topLeft() + QPoint((page.width() - fitted.width()) / 2, 0), fitted));
    painter.setWindow(QRect(QPoint(0, 0), layout));
    d->paint(painter, layout);
    return painter.end();
}

bool PESGraph::exportImage(const QString& path, QSize size, QString* error) const
{
    const auto fail = [&](const QString& text) {
        if (error)
            *error = text;
        platform::ShowErrorBox(text);
        return false;
    };
    const Format format = formatOf(path);
    if (format == Format::Unknown)
        return fail(QStringLiteral("Cannot export the graph to \"%1\": the file name must end in .png, .jpg, "
                                   ".svg or .pdf.")
                        .arg(QDir::toNativeSeparators(path)));
    if (size.width() < 1 || size.height() < 1 || size.width() > MaxExportSide || size.height() > MaxExportSide)
        return fail(QStringLiteral("Cannot export the graph: the size must be between 1 and %1 pixels each way.")
                        .arg(MaxExportSide));
    if (format == Format::Png || format == Format::Jpeg) {
        const QString tooLarge = rasterSizeError(size);
        if (!tooLarge.isEmpty())
            return fail(tooLarge);
    }
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restoreCursor = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
    d->ensureImage();
    double scale = 1.0;
    const QSize layout = d->exportLayout(size, &scale);

    QSaveFile file(path);
    const auto writeFailed = [&](const QString& reason) {
        file.cancelWriting();
        return fail(QStringLiteral("Cannot save the graph to \"%1\": %2")
                        .arg(QDir::toNativeSeparators(path), reason));
    };
    if (!file.open(QIODevice::WriteOnly))
        return writeFailed(file.errorString());

    bool painted = false;
    switch (format) {
    case Format::Png:
    case Format::Jpeg: {
        QImage image = toImage(size);
        if (format == Format::Jpeg)
            image = image.convertToFormat(QImage::Format_RGB32);
        QImageWriter writer(&file, format == Format::Png ? "png" : "jpeg");
        if (format == Format::Jpeg)
            writer.setQuality(92);
        painted = writer.write(image);
        if (!painted)
            return writeFailed(writer.errorString());
        break;
    }
    case Format::Svg: {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setResolution(d->resolution());
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setTitle(d->drawn.mainTitle);
        QPainter out;
        painted = out.begin(&svg);
        if (painted) {
            TextOutlineDevice outlines(svg, &out);
            QCPPainter painter;
            painted = painter.begin(&outlines);
            if (painted) {
                setVectorModes(painter);
                painter.scale(scale, scale);
                d->paint(painter, layout);
                painted = painter.end();
            }
            painted = out.end() && painted;
        }
        break;
    }
    case Format::Pdf: {
        QPdfWriter pdf(&file);
        pdf.setTitle(d->drawn.mainTitle);
        pdf.setCreator(QCoreApplication::applicationName());
        // The page has the size the graph would have on the screen.
        pdf.setResolution(d->resolution());
        const QSizeF points = QSizeF(size) * 72.0 / d->resolution();
        pdf.setPageLayout(QPageLayout(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch),
                                      QPageLayout::Portrait, QMarginsF()));
        QCPPainter painter;
        painted = painter.begin(&pdf);
        if (painted) {
            setVectorModes(painter);
            painter.setWindow(QRect(QPoint(0, 0), size));
            painter.scale(scale, scale);
            d->paint(painter, layout);
            painted = painter.end();
        }
        break;
    }
    case Format::Unknown:
        break;
    }
    if (!painted)
        return writeFailed(QStringLiteral("the image could not be drawn."));
    if (!file.commit())
        return fail(QStringLiteral("Cannot save the graph to \"%1\": %2")
                        .arg(QDir::toNativeSeparators(path), file.errorString()));
    return true;
}

void PESGraph::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Until the first redraw the graph shows the settings it was created with.
    d->ensureImage();
}

void PESGraph::paintEvent(QPaintEvent*)
{
    // A drop-shadow border around the plot.
    QPainter painter(this);
    const QRect frame = d->plot->geometry().adjusted(-1, -1, 0, 0);
    painter.fillRect(frame.translated(3, 3), QColor(160, 160, 160));
    painter.fillRect(frame.adjusted(0, 0, 1, 1), Qt::white);
    painter.setPen(QPen(QColor(96, 96, 96), 1));
    painter.drawRect(frame);
}

void PESGraph::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
    d->popup(event->globalPos());
}

void PESGraph::Impl::popup(QPoint globalPos)
{
    QMenu menu(q);
    menu.setObjectName(QStringLiteral("PESGraphPopup"));
    QAction* exportAction = menu.addAction(QStringLiteral("Export..."));
    QAction* copyAction = menu.addAction(QStringLiteral("Copy to Clipboard"));
    QAction* printAction = menu.addAction(QStringLiteral("Print..."));
    menu.addSeparator();
    QAction* maximizeAction = menu.addAction(QStringLiteral("Maximize"));
    QAction* chosen = menu.exec(globalPos);
    if (chosen == exportAction)
        q->GraphAction(pe::LaunchExport);
    else if (chosen == copyAction)
        q->copyToClipboard();
    else if (chosen == printAction)
        ExportDialog::print(q, q->window());
    else if (chosen == maximizeAction)
        openMaximized();
}

int PESGraph::drawnGraphCount() const { return int(d->curves.size()); }

QVector<QPointF> PESGraph::drawnPoints(int subset) const
{
    QVector<QPointF> points;
    if (const QCPCurve* curve = d->curveOf(subset))
        for (const QCPCurveData& p : *curve->data())
            points.push_back(QPointF(p.key, p.value));
    return points;
}

QPen PESGraph::drawnPen(int subset) const
{
    const QCPCurve* curve = d->curveOf(subset);
    return curve ? curve->pen() : QPen(Qt::NoPen);
}

QStringList PESGraph::drawnLegend() const
{
    QStringList texts;
    for (int i = 0; i < d->plot->legend->itemCount(); ++i)
        if (auto* item = qobject_cast<QCPPlottableLegendItem*>(d->plot->legend->item(i)))
            texts << item->plottable()->name();
    return texts;
}

QVector<PESGraph::DrawnLine> PESGraph::drawnHorzLines() const
{
    QVector<DrawnLine> lines;
    for (const QCPItemStraightLine* item : d->horzItems)
        lines.push_back({item->point1->coords().y(), item->pen()});
    return lines;
}

QVector<PESGraph::DrawnLine> PESGraph::drawnVertLines() const
{
    QVector<DrawnLine> lines;
    for (const QCPItemStraightLine* item : d->vertItems)
        lines.push_back({item->point1->coords().x(), item->pen()});
    return lines;
}

QPair<double, double> PESGraph::drawnXRange() const
{
    return {d->plot->xAxis->range().lower, d->plot->xAxis->range().upper};
}

QPair<double, double> PESGraph::drawnYRange() const
{
    return {d->plot->yAxis->range().lower, d->plot->yAxis->range().upper};
}

QString PESGraph::drawnText(pe::Id id) const
{
    switch (id) {
    case pe::MainTitle:
        return d->title->text();
    case pe::SubTitle:
        return d->subTitle->text();
    case pe::XAxisLabel:
        return d->plot->xAxis->label();
    case pe::YAxisLabel:
        return d->plot->yAxis->label();
    default:
        return QString();
    }
}
