/*
 * A line-graph widget whose settings live as plain data in a GraphState owned by a private Impl.
 * Setters only write that state, and nothing shown changes until GraphAction(Reinitialize) has
 * GraphPlot rebuild from it. The drawn* getters and the accessible name read the plot as last
 * rebuilt, not the state. Export, print and clipboard copies go through graphexport on the plot.
 * The export and print dialogs come from one ExportUi shared by all graphs, and the right-click
 * menu offers them along with a maximized copy of the graph.
 */
#include "PESGraph.h"

#include "GraphCells.h"
#include "GraphExport.h"
#include "GraphPlot.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

using namespace graphcells;

namespace {

// The single ExportUi that every graph uses. A function-local static is created on first use, so
// setExportUi can run while a library loads, before any graph exists.
PESGraph::ExportUi& exportUi()
{
    static PESGraph::ExportUi ui;
    return ui;
}

// Copies each plot line's position and pen, in order, into the public DrawnLine shape, so callers
// never see GraphPlot types.
QVector<PESGraph::DrawnLine> drawnLines(const QVector<GraphPlot::Line>& lines)
{
    QVector<PESGraph::DrawnLine> drawn;
    for (const GraphPlot::Line& line : lines)
        drawn.push_back({line.position, line.pen});
    return drawn;
}

// The name a graph goes by where its title is empty.
QString titleOrGraph(const QString& title)
{
    // A title of only whitespace also counts as empty, so "  " gives "Graph". Any other title is
    // returned as given, untrimmed.
    return title.trimmed().isEmpty() ? QStringLiteral("Graph") : title;
}

// A click focuses the graph: assistive technology announces it as a chart,
// by its title as drawn.
class GraphAccessible final : public QAccessibleWidget {
public:
    explicit GraphAccessible(PESGraph* graph) : QAccessibleWidget(graph, QAccessible::Chart) {}

    QString text(QAccessible::Text t) const override
    {
        // An accessible name set on the widget wins. Otherwise the name is the title as last
        // drawn, so a title set but not yet redrawn is not announced.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return titleOrGraph(static_cast<const PESGraph*>(widget())->drawnText(pe::MainTitle));
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* graphAccessibleFactory(const QString& className, QObject* object)
{
    // Returning null for any other class or object leaves the answer to other factories and Qt's
    // default.
    if (className == QLatin1String("PESGraph")) {
        if (auto* graph = qobject_cast<PESGraph*>(object))
            return new GraphAccessible(graph);
    }
    return nullptr;
}

}  // namespace

struct PESGraph::Impl {
    // The plot gets its parent widget from owner and keeps a reference to state.
    explicit Impl(PESGraph* owner) : q(owner), plot(state, owner) {}
    void openMaximized();
    void popup(QPoint globalPos);

    PESGraph* q;
    GraphState state;
    GraphPlot plot;  // draws `state`, so it comes after it
    int redraws = 0;  // by GraphAction 0
};

PESGraph::PESGraph(QWidget* parent) : QWidget(parent), d(new Impl(this))
{
    // The plot's own widget forwards its popup requests here, so a right-click over the plot area
    // shows the same menu as contextMenuEvent.
    d->plot.popupRequested = [this](QPoint globalPos) { d->popup(globalPos); };
    auto* layout = new QVBoxLayout(this);
    // Room for the drop shadow painted around the plot.
    layout->setContentsMargins(1, 1, 4, 4);
    layout->addWidget(d->plot.widget());
    setMinimumSize(200, 150);
    setFocusPolicy(Qt::ClickFocus);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    // The lambda runs once per process, on the first construction, so the factory is installed
    // once however many graphs exist, maximized copies included.
    static const bool accessible = [] {
        QAccessible::installFactory(graphAccessibleFactory);
        return true;
    }();
    Q_UNUSED(accessible);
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
// Out-of-range counts are pinned rather than refused: setSubsets(-3) stores 0, and a count above
// MaxCells stores MaxCells.
void PESGraph::setSubsets(int count) { d->state.subsets = std::clamp(count, 0, graphcells::MaxCells); }
int PESGraph::points() const { return d->state.points; }
void PESGraph::setPoints(int count) { d->state.points = std::clamp(count, 0, graphcells::MaxCells); }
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
    // QColor::rgb returns an opaque value, so any alpha is dropped. An unset subset reads back as
    // paletteColour(subset).
    setCell(d->state.subsetColors, subset, colour.rgb(), paletteColour);
}

QColor PESGraph::subsetColors(int subset) const
{
    return QColor::fromRgb(cellOr(d->state.subsetColors, subset, paletteColour(subset)));
}

void PESGraph::setSubsetLineTypes(int subset, int lineType) { setCell(d->state.subsetLineTypes, subset, lineType, 0); }
int PESGraph::subsetLineTypes(int subset) const { return cellOr(d->state.subsetLineTypes, subset, 0); }

void PESGraph::setSubsetsToShow(int cell, int subset) { setListCell(d->state.subsetsToShow, cell, subset, -1); }
// An unset cell reads as -1.
int PESGraph::subsetsToShow(int cell) const { return cellOr(d->state.subsetsToShow, cell, -1); }

void PESGraph::setHorzLineAnnotation(int line, double y) { setCell(d->state.horzLines, line, y, pe::LineOutOfView); }
// Unset lines read as pe::LineOutOfView.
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
    case pe::Reinitialize: {
        // The title is read before the rebuild, because drawnText reports what the plot holds;
        // comparing it afterwards tells whether the drawn title changed.
        const QString title = drawnText(pe::MainTitle);
        d->plot.rebuild();
        ++d->redraws;
        // Schedules a repaint of the frame and shadow around the rebuilt plot.
        update();
        // A screen reader keeps the name it has read until told otherwise.
        if (drawnText(pe::MainTitle) != title) {
            QAccessibleEvent renamed(this, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&renamed);
        }
        break;
    }
    case pe::LaunchExport:
        // A copy, so the dialog may install another while it runs.
        if (const auto launch = exportUi().launchExport)
            launch(*this);
        break;
    // Any other action number does nothing.
    default:
        break;
    }
}

PESGraph::ExportUi PESGraph::setExportUi(ExportUi ui)
{
    // The swap puts the new ui into the shared slot and hands back the old one, so a test can
    // install its own and later restore the one it got.
    std::swap(ui, exportUi());
    return ui;
}

const GraphState& PESGraph::state() const { return d->state; }
int PESGraph::redrawCount() const { return d->redraws; }

QString PESGraph::rasterSizeError(QSize size) { return graphexport::rasterSizeError(size); }
QImage PESGraph::toImage(QSize size) const { return graphexport::toImage(d->plot, size); }
QSize PESGraph::defaultExportSize() const { return graphexport::defaultSize(d->plot); }
bool PESGraph::printImage(QPrinter* printer) const { return graphexport::printImage(d->plot, printer); }

bool PESGraph::exportImage(const QString& path, QSize size, QString* error) const
{
    return graphexport::exportImage(d->plot, path, size, error);
}

void PESGraph::copyToClipboard() const
{
    // The clipboard image has the size the export dialog offers first: the widget's size in device
    // pixels, or 800 x 500 while hidden.
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setImage(toImage(defaultExportSize()));
}

void PESGraph::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Until the first redraw the graph shows the settings it was created with.
    d->plot.ensureBuilt();
}

void PESGraph::paintEvent(QPaintEvent*)
{
    // A drop-shadow border around the plot.
    QPainter painter(this);
    // With the plot at (1,1), the frame starts at the widget's corner, one pixel outside the
    // plot's top and left. Painting order matters: the gray shadow is shifted 3 pixels down-right,
    // white covers the frame plus one pixel, and the outline goes on last. A 1-pixel drawRect
    // reaches one pixel past the frame's right and bottom, which the white fill already covers.
    const QRect frame = d->plot.widget()->geometry().adjusted(-1, -1, 0, 0);
    painter.fillRect(frame.translated(3, 3), QColor(160, 160, 160));
    painter.fillRect(frame.adjusted(0, 0, 1, 1), Qt::white);
    painter.setPen(QPen(QColor(96, 96, 96), 1));
    painter.drawRect(frame);
}

void PESGraph::contextMenuEvent(QContextMenuEvent* event)
{
    // Accepted, so the event does not also reach the parent widget.
    event->accept();
    d->popup(event->globalPos());
}

void PESGraph::Impl::popup(QPoint globalPos)
{
    // exec blocks until the menu closes. A dismissed menu returns null, which matches none of the
    // actions below.
    QMenu menu(q);
    menu.setObjectName(QStringLiteral("PESGraphPopup"));
    QAction* exportAction = menu.addAction(QStringLiteral("Export..."));
    QAction* copyAction = menu.addAction(QStringLiteral("Copy to Clipboard"));
    QAction* printAction = menu.addAction(QStringLiteral("Print..."));
    menu.addSeparator();
    QAction* maximizeAction = menu.addAction(QStringLiteral("Maximize"));
    QAction* chosen = menu.exec(globalPos);
    if (chosen == exportAction) {
        q->GraphAction(pe::LaunchExport);
    } else if (chosen == copyAction) {
        q->copyToClipboard();
    } else if (chosen == printAction) {
        // Parented to the graph's window; an empty print function opens nothing.
        if (const auto print = exportUi().print)
            print(*q, q->window());
    } else if (chosen == maximizeAction) {
        openMaximized();
    }
}

void PESGraph::Impl::openMaximized()
{
    // The copy is a separate top-level window over the graph's window and is deleted on close,
    // which also deletes the copied graph.
    auto* window = new QDialog(q->window(), Qt::Window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setObjectName(QStringLiteral("PESGraphMaximized"));
    window->setWindowTitle(titleOrGraph(plot.drawn().mainTitle));
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* copy = new PESGraph(window);
    copy->setObjectName(QStringLiteral("PESGraphMaximizedGraph"));
    layout->addWidget(copy);
    // The copy takes the settings as last drawn, not the current state, so edits not yet redrawn
    // stay out of it. Its own Reinitialize below then builds its plot.
    copy->d->state = plot.drawn();
    if (const QScreen* screen = q->screen())
        window->resize(screen->availableGeometry().size() * 0.9);
    copy->GraphAction(pe::Reinitialize);
    window->showMaximized();
    // Its own keyboard, so Escape closes it even where no window manager
    // hands the focus over.
    window->activateWindow();
}

// These report what the plot holds since its last rebuild, whatever has been set since.
int PESGraph::drawnGraphCount() const { return d->plot.curveCount(); }
QVector<QPointF> PESGraph::drawnPoints(int subset) const { return d->plot.points(subset); }
QPen PESGraph::drawnPen(int subset) const { return d->plot.pen(subset); }
QStringList PESGraph::drawnLegend() const { return d->plot.legend(); }
QVector<PESGraph::DrawnLine> PESGraph::drawnHorzLines() const { return drawnLines(d->plot.horzLines()); }
QVector<PESGraph::DrawnLine> PESGraph::drawnVertLines() const { return drawnLines(d->plot.vertLines()); }
QPair<double, double> PESGraph::drawnXRange() const { return d->plot.xRange(); }
QPair<double, double> PESGraph::drawnYRange() const { return d->plot.yRange(); }
QString PESGraph::drawnText(pe::Id id) const { return d->plot.text(id); }
