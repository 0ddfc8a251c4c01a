// The graph component: every operation reads back what was set, nothing is drawn
// before GraphAction 0, the redraw draws what the state says, and the exports
// write valid files or nothing at all.

#include "Messages.h"
#include "PESGraph.h"
#include "SampleGraph.h"
#include "WheelTurn.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <functional>
#include <map>
#include <memory>

namespace {

// One per-cell operation: its setter and getter over a common value type.
template <class T>
struct CellOp {
    // The row's label: cellsReadBack_data uses it as the data row's name, and
    // listsEmptyAtCellMinusOne finds an op by comparing its row text with this.
    const char* name;
    // Stores v at index i. The int-valued setters truncate the double, so the tests pass only
    // whole numbers and the read-back stays exact.
    std::function<void(PESGraph&, int, T)> set;
    // Reads index i back, widened to double so every op compares through one type. Float point
    // data round-trips exactly only for values a float holds, such as the 2.0 and 4.0 the tests
    // use.
    std::function<T(const PESGraph&, int)> get;
    // cellsReadBack also expects this value back for negative indices and for indices the graph
    // refuses.
    T unset;  // what a cell never written reads back
};

// Built once, on first call, as a function-local static. The data function and the test then index
// the same vector, and the int passed through QTest is a position in it.
const std::vector<CellOp<double>>& numericCellOps()
{
    // The point-data ops fix the subset (x of subset 2, y of subset 0) and vary only the point
    // index, so they fit the same one-index setter and getter shape as the list cells.
    static const std::vector<CellOp<double>> ops = {
        {"SubsetLineTypes", [](PESGraph& g, int i, double v) { g.setSubsetLineTypes(i, int(v)); },
         [](const PESGraph& g, int i) { return double(g.subsetLineTypes(i)); }, 0.0},
        {"SubsetsToShow", [](PESGraph& g, int i, double v) { g.setSubsetsToShow(i, int(v)); },
         [](const PESGraph& g, int i) { return double(g.subsetsToShow(i)); }, -1.0},
        {"HorzLineAnnotation", [](PESGraph& g, int i, double v) { g.setHorzLineAnnotation(i, v); },
         [](const PESGraph& g, int i) { return g.horzLineAnnotation(i); }, pe::LineOutOfView},
        {"HorzLineAnnotationType", [](PESGraph& g, int i, double v) { g.setHorzLineAnnotationType(i, int(v)); },
         [](const PESGraph& g, int i) { return double(g.horzLineAnnotationType(i)); }, 0.0},
        {"VertLineAnnotation", [](PESGraph& g, int i, double v) { g.setVertLineAnnotation(i, v); },
         [](const PESGraph& g, int i) { return g.vertLineAnnotation(i); }, pe::LineOutOfView},
        {"VertLineAnnotationType", [](PESGraph& g, int i, double v) { g.setVertLineAnnotationType(i, int(v)); },
         [](const PESGraph& g, int i) { return double(g.vertLineAnnotationType(i)); }, 0.0},
        {"FirstSubsetList", [](PESGraph& g, int i, double v) { g.setFirstSubsetList(i, int(v)); },
         [](const PESGraph& g, int i) { return double(g.firstSubsetList(i)); }, 0.0},
        {"SubsetCodes", [](PESGraph& g, int i, double v) { g.setSubsetCodes(i, int(v)); },
         [](const PESGraph& g, int i) { return double(g.subsetCodes(i)); }, 0.0},
        {"XData of subset 2", [](PESGraph& g, int i, double v) { g.setXData(2, i, float(v)); },
         [](const PESGraph& g, int i) { return double(g.xData(2, i)); }, pe::NullValue},
        {"YData of subset 0", [](PESGraph& g, int i, double v) { g.setYData(0, i, float(v)); },
         [](const PESGraph& g, int i) { return double(g.yData(0, i)); }, pe::NullValue},
    };
    return ops;
}

// What the drawing shows of each design setting a form resource sets, on a
// graph asked to draw twelve subsets of 200 points.
const std::map<QByteArray, std::function<QVariant(const PESGraph&)>>& drawnSettings()
{
    // Keyed by the Q_PROPERTY name that designSettingsShowWhenRedrawn passes to setProperty. The
    // test looks up its reader with at(), which throws std::out_of_range for a property missing
    // here. "subsets" reads the number of curves drawn, and "points" reads the size of subset 0's
    // drawn points. Each manual bound reads back from the drawn axis range.
    static const std::map<QByteArray, std::function<QVariant(const PESGraph&)>> settings = {
        {"mainTitle", [](const PESGraph& g) { return QVariant(g.drawnText(pe::MainTitle)); }},
        {"subTitle", [](const PESGraph& g) { return QVariant(g.drawnText(pe::SubTitle)); }},
        {"xAxisLabel", [](const PESGraph& g) { return QVariant(g.drawnText(pe::XAxisLabel)); }},
        {"yAxisLabel", [](const PESGraph& g) { return QVariant(g.drawnText(pe::YAxisLabel)); }},
        {"subsets", [](const PESGraph& g) { return QVariant(g.drawnGraphCount()); }},
        {"points", [](const PESGraph& g) { return QVariant(int(g.drawnPoints(0).size())); }},
        {"manualMinX", [](const PESGraph& g) { return QVariant(g.drawnXRange().first); }},
        {"manualMaxX", [](const PESGraph& g) { return QVariant(g.drawnXRange().second); }},
        {"manualMinY", [](const PESGraph& g) { return QVariant(g.drawnYRange().first); }},
        {"manualMaxY", [](const PESGraph& g) { return QVariant(g.drawnYRange().second); }},
    };
    return settings;
}

// Every vector of the state, to check that a refused index allocated nothing.
size_t stateCells(const GraphState& s)
{
    // Sums the outer size of every per-cell vector and the inner point counts of xData and yData,
    // so any growth, outer or inner, changes the total. For example, a state holding only one x
    // subset of 101 points sums to 1 + 101 = 102.
    size_t n = s.xData.size() + s.yData.size() + s.subsetLabels.size() + s.subsetColors.size() +
               s.subsetLineTypes.size() + s.subsetsToShow.size() + s.horzLines.size() + s.horzLineTypes.size() +
               s.vertLines.size() + s.vertLineTypes.size() + s.vertLineColors.size() + s.firstSubsetList.size() +
               s.subsetCodes.size();
    // xData and yData hold one point vector per subset, so their inner sizes are added on top of
    // the outer count.
    for (const auto& points : s.xData)
        n += points.size();
    for (const auto& points : s.yData)
        n += points.size();
    return n;
}

// Compares drawn points in which a gap is marked by a point whose x and y are both NaN. NaN never
// equals itself, so a plain == would call two gaps different.
bool samePoint(QPointF a, QPointF b)
{
    const bool aGap = std::isnan(a.x()) && std::isnan(a.y());
    const bool bGap = std::isnan(b.x()) && std::isnan(b.y());
    // If either point is a gap, both must be. Otherwise the comparison is exact. A point with a
    // single NaN coordinate is not a gap and falls to ==, which then fails.
    return aGap || bGap ? aGap == bGap : a == b;
}

// The point expected wherever a null value breaks a line; it is matched only through samePoint.
const QPointF Gap(std::nan(""), std::nan(""));

// Runs `act` on the modal or popup widget that `trigger` opens, so no test waits on it.
void whileOpen(const std::function<QWidget*()>& find, const std::function<void(QWidget*)>& act,
               const std::function<void()>& trigger)
{
    // Set only by the timer callback. If the widget never appears, the callback's failed check
    // returns before setting it, and the QVERIFY below reports the failure.
    bool seen = false;
    // The zero-timeout single shot runs inside the event loop that the trigger's modal exec or
    // popup starts, so act runs while the widget is open. A nested whileOpen works the same way,
    // one loop deeper.
    QTimer::singleShot(0, [&] {
        // Keeps processing events for up to 5000 ms until find succeeds. On failure the macro
        // returns from the lambda, leaving seen false.
        QTRY_VERIFY_WITH_TIMEOUT(find() != nullptr, 5000);
        seen = true;
        // act is expected to close the widget it is given; otherwise trigger never returns.
        act(find());
    });
    // Blocks while the modal or popup is open, and returns once act has closed it.
    trigger();
    QVERIFY(seen);
}

// How far two pictures of one graph differ to the eye: both are brought to
// `size`, and the share (in thousandths) of the inked pixels of `a` whose grey
// differs by more than a quarter.
int differenceShare(const QImage& a, const QImage& b, QSize size)
{
    // Both pictures are smoothed to one size and one format, so a larger export and a screen grab
    // can be compared pixel by pixel.
    const QImage x = a.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    const QImage y = b.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    int inked = 0;
    int different = 0;
    for (int row = 0; row < size.height(); ++row)
        for (int col = 0; col < size.width(); ++col) {
            // qGray runs from 0 (black) to 255 (white). A pixel below 192 counts as ink, and a
            // grey change above 64 (a quarter of 255) counts as a difference.
            const int grey = qGray(x.pixel(col, row));
            // Ink is counted in a only, so the share is measured against what a draws.
            inked += grey < 192;
            different += std::abs(grey - qGray(y.pixel(col, row))) > 64;
        }
    // The product is taken in 64 bits before dividing. For example, 30 differing pixels out of 400
    // inked gives 75. With no ink at all the function returns 1000, the worst share, so a blank
    // picture cannot pass.
    return inked ? int(1000LL * different / inked) : 1000;
}

// Rasterises an SVG file into a white RGB32 image of the given size. render draws onto the
// painter's whole device, so the drawing is stretched to size.
QImage renderSvg(const QString& path, QSize size)
{
    QSvgRenderer svg(path);
    QImage image(size, QImage::Format_RGB32);
    // Filled white first, so transparent areas read as blank paper, as they do in the raster
    // exports.
    image.fill(Qt::white);
    QPainter painter(&image);
    svg.render(&painter);
    return image;
}

// Answers every message box that becomes the active modal window, and keeps its
// text: a question that never comes cannot hang the test.
struct BoxAnswerer {
    // Polls every 10 ms instead of waiting for a signal, because the box is created and shown
    // inside the export code.
    explicit BoxAnswerer(QMessageBox::StandardButton answer)
    {
        QObject::connect(&timer, &QTimer::timeout, [this, answer] {
            // Only a visible message box that is the active modal widget and offers the wanted
            // button is answered. Other modals, such as the save dialog, are left alone.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                if (!box->isVisible() || !box->button(answer))
                    return;
                // The text is kept before the click, so a test can check which file the question
                // named.
                texts << box->text();
                box->button(answer)->click();
            }
        });
        // Polling lasts as long as the answerer lives. Every matching box shown in that time is
        // answered.
        timer.start(10);
    }
    // Owned by the answerer. Destroying the answerer stops the polling.
    QTimer timer;
    QStringList texts;
};

// Opens the export dialog of `graph` with the format `format` chosen, types
// `typed` into the save dialog's name box in `folder` and presses Enter; a save
// dialog still open after that (the user said no) is cancelled.
void exportAs(PESGraph& graph, int format, const QString& folder, const QString& typed)
{
    // Works three levels deep. The outer whileOpen opens the export dialog with
    // GraphAction(pe::LaunchExport), and the inner one opens the save dialog by clicking
    // btnExport. Each act closes what it opened, so each trigger can return.
    whileOpen([] { return QApplication::activeModalWidget(); },
              [&](QWidget* dialog) {
                  // The index follows the dialog's list order of png, jpg, svg, pdf, the order
                  // used by exportAsksBeforeReplacing_data.
                  dialog->findChild<QComboBox*>(QStringLiteral("cboFormat"))->setCurrentIndex(format);
                  whileOpen([] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); },
                            [&](QWidget* w) {
                                auto* files = qobject_cast<QFileDialog*>(w);
                                // Set before typing, so a bare name such as "annual" lands in the
                                // given folder.
                                files->setDirectory(folder);
                                auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                                QVERIFY(name);
                                // The proposed name is cleared first; otherwise the typed keys
                                // would be added to it.
                                name->clear();
                                QTest::keyClicks(name, typed);
                                // Return accepts the name. An overwrite question raised at this
                                // point is answered by a BoxAnswerer created by the caller.
                                QTest::keyClick(name, Qt::Key_Return);
                                // If the save dialog is left open, the btnExport click that opened
                                // it never returns.
                                if (files->isVisible())
                                    files->reject();
                            },
                            [&] { dialog->findChild<QPushButton*>(QStringLiteral("btnExport"))->click(); });
                  // The export dialog may already be gone after an export, so Close is clicked
                  // only if it is still shown.
                  if (dialog->isVisible())
                      dialog->findChild<QPushButton*>(QStringLiteral("btnClose"))->click();
              },
              [&] { graph.GraphAction(pe::LaunchExport); });
}

// What the export dialog of `graph` shows: its caption, and the name its save
// dialog proposes in the folder it shows, both as typed and as a path.
struct ExportProposal {
    QString caption;
    QString typed;
    QString folder;
    QString selected;
};

// Uses the same nesting as exportAs, but only reads what the two dialogs offer and then cancels
// both, so nothing is written.
ExportProposal exportProposal(PESGraph& graph)
{
    ExportProposal proposal;
    whileOpen([] { return QApplication::activeModalWidget(); },
              [&](QWidget* dialog) {
                  proposal.caption = dialog->windowTitle();
                  whileOpen([] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); },
                            [&](QWidget* w) {
                                auto* files = qobject_cast<QFileDialog*>(w);
                                // The name box's text is what a user sees proposed, suffix
                                // included.
                                proposal.typed = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
                                proposal.folder = files->directory().absolutePath();
                                // selectedFiles gives the full path the dialog would return.
                                // value(0) yields an empty string when nothing is selected.
                                proposal.selected = files->selectedFiles().value(0);
                                // Rejecting returns control to the btnExport click. Close then
                                // ends the export dialog.
                                files->reject();
                            },
                            [&] { dialog->findChild<QPushButton*>(QStringLiteral("btnExport"))->click(); });
                  dialog->findChild<QPushButton*>(QStringLiteral("btnClose"))->click();
              },
              [&] { graph.GraphAction(pe::LaunchExport); });
    return proposal;
}

// Opens the popup of the shown `graph` with a right click on its plot and
// chooses `item` from it.
void chooseFromPopup(PESGraph& graph, const QString& item)
{
    // The plot is found by its object name. The right click goes to the window's native handle at
    // the plot's centre, mapped into window coordinates, as a real click would arrive.
    auto* plot = graph.findChild<QWidget*>(QStringLiteral("plot"));
    QVERIFY(plot);
    whileOpen([] { return QApplication::activePopupWidget(); },
              [&](QWidget* popup) {
                  auto* menu = qobject_cast<QMenu*>(popup);
                  QVERIFY(menu);
                  // Makes the last action whose text matches the active one. The check after the
                  // loop fails if none matched.
                  for (QAction* a : menu->actions())
                      if (a->text() == item)
                          menu->setActiveAction(a);
                  QVERIFY(menu->activeAction() && menu->activeAction()->text() == item);
                  // Return triggers the active action and closes the popup, which lets the
                  // right-click trigger return.
                  QTest::keyClick(menu, Qt::Key_Return);
              },
              [&] {
                  // graph.window() is used because the graph may sit inside another top-level
                  // widget, whose handle is the one that receives the click.
                  QTest::mouseClick(graph.window()->windowHandle(), Qt::RightButton, Qt::NoModifier,
                                    plot->mapTo(graph.window(), plot->rect().center()));
              });
}

}  // namespace

// Each test gets a fresh 700 by 450 graph from init, and a recording message service in place of
// the platform's. cleanup closes every visible top-level widget, so a dialog or maximized view
// left by one test does not reach the next.
class TestPESGraph : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Reading and writing state: setters, getters and the defaults of cells never written.
    void defaultGraphIsAnUntitledUnitSquare();
    void designSettingsShowWhenRedrawn_data();
    void designSettingsShowWhenRedrawn();
    void cellsReadBack_data();
    void cellsReadBack();
    void textAndColourCellsReadBack();
    void pointsAreSinglePrecisionAndClearPerSubset();
    void listsEmptyAtCellMinusOne_data();
    void listsEmptyAtCellMinusOne();

    // Drawing: what GraphAction(pe::Reinitialize) turns the state into, and when.
    void nothingRedrawsBeforeGraphAction0();
    void firstShowDrawsInitialState();
    void drawsOnlyShownSubsets();
    void nullPointsBreakTheLine();
    void lineTypes_data();
    void lineTypes();
    void legendHasOneEntryPerNonEmptyLabel();
    void referenceLinesAndRanges();

    // Export, copy, print, the export dialog and the popup menu.
    void exportWritesValidFile_data();
    void exportWritesValidFile();
    void exportFailureLeavesNothing_data();
    void exportFailureLeavesNothing();
    void rasterExportMatchesScreen();
    void largerExportIsOnlySharper_data();
    void largerExportIsOnlySharper();
    void rasterExportHasAPixelLimit();
    void exportDialogRefusesAHugeRasterAtOnce();
    void copyAndPrint();
    void exportDialogOpensOnGraphAction6();
    void exportDialogNamesTheGraph();
    void exportAsksBeforeReplacing_data();
    void exportAsksBeforeReplacing();
    void exportProposesANameFromTheGraph_data();
    void exportProposesANameFromTheGraph();
    void exportNumbersAlikeGraphsOfOneWindow();
    void popupOffersExportAndMaximize_data();
    void popupOffersExportAndMaximize();
    void exportAndPrintAskForTheInstalledDialogs();
    void wheelOverThePlotScrollsWhatHoldsTheGraph();

private:
    std::unique_ptr<PESGraph> graph;
    platform::RecordingMessageService recorder;
};

void TestPESGraph::init()
{
    // Cleared so that each test counts only the messages it caused.
    recorder.entries.clear();
    // Routes message boxes to the recorder, so error reports are checked rather than shown.
    platform::setMessageService(&recorder);
    graph = std::make_unique<PESGraph>();
    // Resized before any test shows it, so each shown graph starts at the same size.
    graph->resize(700, 450);
}

void TestPESGraph::cleanup()
{
    // The graph goes first. Any top-level widgets still visible, such as a maximized view or a
    // dialog, are then closed.
    graph.reset();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            w->close();
    // Detached so that no later code writes into a recorder owned by this object.
    platform::setMessageService(nullptr);
}

void TestPESGraph::defaultGraphIsAnUntitledUnitSquare()
{
    // Shown as a form creates it: both axes from 0 to 1, no text, no curve.
    graph->show();
    QVERIFY(QTest::qWaitForWindowExposed(graph.get()));
    QCOMPARE(graph->drawnXRange(), qMakePair(0.0, 1.0));
    QCOMPARE(graph->drawnYRange(), qMakePair(0.0, 1.0));
    for (pe::Id text : {pe::MainTitle, pe::SubTitle, pe::XAxisLabel, pe::YAxisLabel})
        QVERIFY(graph->drawnText(text).isEmpty());
    QCOMPARE(graph->drawnGraphCount(), 0);
    QVERIFY(graph->drawnLegend().isEmpty());
    // redrawCount counts GraphAction calls only, so showing the graph leaves it at 0.
    QCOMPARE(graph->redrawCount(), 0);

    // Until told otherwise it draws one subset of four points.
    for (int s = 0; s < 2; ++s) {
        for (int p = 0; p < 6; ++p) {
            // Six points are written in each of two subsets, yet one curve of four points is
            // expected. The counts drawn must therefore come from the graph's settings, not from
            // how much data is present.
            graph->setXData(s, p, float(p) / 8.0f);
            graph->setYData(s, p, float(s) / 2.0f);
        }
        // setSubsetsToShow(s, s) lists subset s in list cell s, so both subsets are asked for.
        graph->setSubsetsToShow(s, s);
    }
    graph->GraphAction(pe::Reinitialize);
    QCOMPARE(graph->drawnGraphCount(), 1);
    QCOMPARE(graph->drawnPoints(0).size(), 4);
    // Reading the drawn points of an undrawn subset gives an empty vector, not an error.
    QVERIFY(graph->drawnPoints(1).isEmpty());
}

// Each row's property name is also a key of drawnSettings, and its value is the one expected back
// from the drawing.
void TestPESGraph::designSettingsShowWhenRedrawn_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("MainTitle") << QByteArray("mainTitle") << QVariant(QStringLiteral("AQI PM2.5 Mass Plenar"));
    QTest::newRow("SubTitle") << QByteArray("subTitle") << QVariant(QStringLiteral("Power Curves"));
    QTest::newRow("XAxisLabel") << QByteArray("xAxisLabel") << QVariant(QStringLiteral("True Concentration"));
    QTest::newRow("YAxisLabel") << QByteArray("yAxisLabel") << QVariant(QStringLiteral("Power"));
    QTest::newRow("Subsets") << QByteArray("subsets") << QVariant(10);
    // Zero subsets must draw no curve, even though all twelve are listed to show.
    QTest::newRow("Subsets 0") << QByteArray("subsets") << QVariant(0);
    QTest::newRow("Points") << QByteArray("points") << QVariant(101);
    QTest::newRow("ManualMinX") << QByteArray("manualMinX") << QVariant(-0.25);
    QTest::newRow("ManualMaxX") << QByteArray("manualMaxX") << QVariant(80.0);
    QTest::newRow("ManualMinY") << QByteArray("manualMinY") << QVariant(-0.5);
    // Compared exactly through QVariant, so the bound must come back as this double, not rounded
    // through a float.
    QTest::newRow("ManualMaxY") << QByteArray("manualMaxY") << QVariant(1.0 / 3.0);
}

void TestPESGraph::designSettingsShowWhenRedrawn()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    // Twelve subsets of 200 points, each listed to show, as drawnSettings assumes.
    for (int s = 0; s < 12; ++s) {
        for (int p = 0; p < 200; ++p) {
            graph->setXData(s, p, float(p) / 200.0f);
            graph->setYData(s, p, float(s) / 12.0f);
        }
        graph->setSubsetsToShow(s, s);
    }
    // Set before the property, so the Subsets rows then override the 12.
    graph->setSubsets(12);
    // Through Q_PROPERTY, as a form resource sets them.
    QVERIFY(graph->setProperty(property.constData(), value));
    // Only this redraw makes the new setting visible in what is drawn.
    graph->GraphAction(pe::Reinitialize);
    // The QVariant comparison needs the reader to return the row's type: int for subsets and
    // points, double for the bounds, and a string for the texts.
    QCOMPARE(drawnSettings().at(property)(*graph), value);
}

void TestPESGraph::cellsReadBack_data()
{
    // The row carries only the op's position in numericCellOps.
    QTest::addColumn<int>("op");
    for (size_t i = 0; i < numericCellOps().size(); ++i)
        QTest::newRow(numericCellOps()[i].name) << int(i);
}

void TestPESGraph::cellsReadBack()
{
    QFETCH(int, op);
    const CellOp<double>& cell = numericCellOps()[size_t(op)];
    // Index 3 is written before index 0, so the storage must grow past cells it has not yet been
    // given.
    cell.set(*graph, 3, 4.0);
    cell.set(*graph, 0, 2.0);
    QCOMPARE(cell.get(*graph, 3), 4.0);
    QCOMPARE(cell.get(*graph, 0), 2.0);
    // Cells in between and beyond hold the default.
    QCOMPARE(cell.get(*graph, 1), cell.unset);
    QCOMPARE(cell.get(*graph, 4), cell.unset);
    // A negative read returns the default instead of indexing out of range.
    QCOMPARE(cell.get(*graph, -7), cell.unset);
    // Indices no graph uses are refused, not allocated.
    const size_t before = stateCells(graph->state());
    cell.set(*graph, -7, 5.0);
    // Had this index been allocated, the state would grow by about a hundred million cells;
    // stateCells must stay unchanged.
    cell.set(*graph, 100000000, 5.0);
    QCOMPARE(stateCells(graph->state()), before);
    // The refused index still reads as the default.
    QCOMPARE(cell.get(*graph, 100000000), cell.unset);
}

void TestPESGraph::textAndColourCellsReadBack()
{
    graph->setSubsetLabels(2, QStringLiteral("Power Curve 2"));
    QCOMPARE(graph->subsetLabels(2), QStringLiteral("Power Curve 2"));
    // An unwritten label reads back as empty.
    QVERIFY(graph->subsetLabels(1).isEmpty());

    // Set as RGB, read back as RGB; unset subsets keep distinct palette colours.
    const QColor defaultOf1 = graph->subsetColors(1);
    QVERIFY(defaultOf1 != graph->subsetColors(0));
    graph->setSubsetColors(3, QColor(128, 0, 128, 40));
    // The stored cell equals qRgb(128, 0, 128), which is fully opaque, so the alpha of 40 is not
    // kept.
    QCOMPARE(graph->subsetColors(3).rgb(), qRgb(128, 0, 128));
    // Writing cell 3 leaves the default colour of unwritten cell 1 as it was.
    QCOMPARE(graph->subsetColors(1), defaultOf1);
    QCOMPARE(graph->state().subsetColors.at(3), qRgb(128, 0, 128));

    graph->setVertLineAnnotationColor(5, Qt::red);
    QCOMPARE(graph->vertLineAnnotationColor(5).rgb(), qRgb(255, 0, 0));
    // An unwritten vertical-line colour reads as black.
    QCOMPARE(graph->vertLineAnnotationColor(4).rgb(), qRgb(0, 0, 0));

    graph->setPrePlotFlag(true);
    QVERIFY(graph->prePlotFlag());
}

void TestPESGraph::pointsAreSinglePrecisionAndClearPerSubset()
{
    // Compile-time check that points are stored as float.
    static_assert(std::is_same_v<decltype(GraphState::xData)::value_type::value_type, float>);
    const double third = 1.0 / 3.0;
    // A third is rounded to float on the way in. Comparing with float(third) checks that the value
    // is stored as exactly that float.
    graph->setXData(1, 100, float(third));
    graph->setYData(1, 100, 0.25f);
    QCOMPARE(graph->xData(1, 100), float(third));
    // Writing point 100 grows subset 1 to 101 points. Point 50, never written, reads as the float
    // null value.
    QCOMPARE(graph->state().xData.at(1).size(), size_t(101));
    QCOMPARE(graph->xData(1, 50), float(pe::NullValue));

    // A value other than 0 at point -1 changes nothing; 0 clears that subset's x or y only.
    graph->setXData(0, 0, 1.0f);
    // A value of 1.0 at point -1 is not a clear, so point 100 keeps its third.
    graph->setXData(1, -1, 1.0f);
    QCOMPARE(graph->xData(1, 100), float(third));
    // 0.0 at point -1 clears only the x values of subset 1. Its y values and subset 0's x values
    // stay.
    graph->setXData(1, -1, 0.0f);
    QCOMPARE(graph->xData(1, 100), float(pe::NullValue));
    QCOMPARE(graph->yData(1, 100), 0.25f);
    QCOMPARE(graph->xData(0, 0), 1.0f);
    graph->setYData(1, -1, 0.0f);
    QCOMPARE(graph->yData(1, 100), float(pe::NullValue));
    // Clearing a subset that holds nothing is harmless.
    graph->setYData(40, -1, 0.0f);
    // yData still holds 2 subsets: clearing subset 40 did not grow it to 41.
    QCOMPARE(graph->state().yData.size(), size_t(2));
}

void TestPESGraph::listsEmptyAtCellMinusOne_data()
{
    // The three list-valued ops, each looked up by name in numericCellOps.
    QTest::addColumn<QString>("op");
    QTest::newRow("SubsetsToShow") << QStringLiteral("SubsetsToShow");
    QTest::newRow("FirstSubsetList") << QStringLiteral("FirstSubsetList");
    QTest::newRow("SubsetCodes") << QStringLiteral("SubsetCodes");
}

void TestPESGraph::listsEmptyAtCellMinusOne()
{
    QFETCH(QString, op);
    // If a row's name matches no op, cell stays null and the QVERIFY fails the row.
    const CellOp<double>* cell = nullptr;
    for (const auto& c : numericCellOps())
        if (op == QLatin1String(c.name))
            cell = &c;
    QVERIFY(cell);
    // Cells 0 to 2 get 2, 3 and 4. Cell 2 still holding 4.0 after the 7.0 at cell -1 shows that
    // write changed nothing.
    for (int i = 0; i < 3; ++i)
        cell->set(*graph, i, i + 2);
    cell->set(*graph, -1, 7.0);  // not 0: no effect
    QCOMPARE(cell->get(*graph, 2), 4.0);
    cell->set(*graph, -1, 0.0);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(cell->get(*graph, i), cell->unset);
    // A total of 0 means the list's vector was emptied, not refilled with defaults, and that
    // nothing else was allocated.
    QCOMPARE(stateCells(graph->state()), size_t(0));
}

void TestPESGraph::nothingRedrawsBeforeGraphAction0()
{
    graph->setMainTitle(QStringLiteral("Title"));
    graph->setSubsets(2);
    graph->setXData(0, 0, 1.0f);
    graph->setYData(0, 0, 0.5f);
    graph->setSubsetsToShow(0, 0);
    graph->setManualMinX(5.0);
    // The setters change state only; what is drawn stays untouched until
    // GraphAction(pe::Reinitialize).
    QCOMPARE(graph->redrawCount(), 0);
    QCOMPARE(graph->drawnGraphCount(), 0);
    QVERIFY(graph->drawnText(pe::MainTitle).isEmpty());

    graph->GraphAction(pe::Reinitialize);
    QCOMPARE(graph->redrawCount(), 1);
    QCOMPARE(graph->drawnGraphCount(), 1);
    QCOMPARE(graph->drawnText(pe::MainTitle), QStringLiteral("Title"));

    graph->setMainTitle(QStringLiteral("Changed"));
    // Empties the show list, yet one curve stays drawn until the next redraw.
    graph->setSubsetsToShow(-1, 0);
    QCOMPARE(graph->drawnText(pe::MainTitle), QStringLiteral("Title"));
    QCOMPARE(graph->drawnGraphCount(), 1);
    // pe::LaunchExport + 1 is taken as an action number the graph does not handle.
    graph->GraphAction(pe::LaunchExport + 1);  // unknown actions do nothing
    QCOMPARE(graph->redrawCount(), 1);
}

void TestPESGraph::firstShowDrawsInitialState()
{
    // Set through properties, as a form resource would set them, before the first show.
    graph->setProperty("mainTitle", QStringLiteral("Decision Performance Curves for the Annual Standard"));
    graph->setProperty("subTitle", QStringLiteral("Power Curves"));
    graph->setProperty("manualMinX", 10.0);
    graph->setProperty("manualMaxX", 20.0);
    graph->show();
    QVERIFY(QTest::qWaitForWindowExposed(graph.get()));
    QCOMPARE(graph->drawnText(pe::SubTitle), QStringLiteral("Power Curves"));
    QCOMPARE(graph->drawnXRange(), qMakePair(10.0, 20.0));
    QCOMPARE(graph->redrawCount(), 0);  // counts GraphAction 0 only

    // Later shows draw nothing new.
    graph->hide();
    // A subtitle cleared while hidden is still drawn after the second show. Only the following
    // GraphAction(pe::Reinitialize) removes it.
    graph->setSubTitle(QString());
    graph->show();
    QVERIFY(QTest::qWaitForWindowExposed(graph.get()));
    QCOMPARE(graph->drawnText(pe::SubTitle), QStringLiteral("Power Curves"));
    graph->GraphAction(pe::Reinitialize);
    // The explicit redraw picks up the cleared subtitle and is the first to be counted.
    QVERIFY(graph->drawnText(pe::SubTitle).isEmpty());
    QCOMPARE(graph->redrawCount(), 1);
}

void TestPESGraph::drawsOnlyShownSubsets()
{
    // Four subsets of three points are asked for, while data is written for five subsets.
    graph->setSubsets(4);
    graph->setPoints(3);
    for (int s = 0; s < 5; ++s)
        for (int p = 0; p < 3; ++p) {
            graph->setXData(s, p, float(p));
            graph->setYData(s, p, float(s) / 10.0f);
        }
    // The empty list draws nothing.
    graph->GraphAction(pe::Reinitialize);
    // Nothing is listed to show yet, so nothing is drawn.
    QCOMPARE(graph->drawnGraphCount(), 0);

    // Subset 4 is beyond the subset count, 2 is named twice.
    for (int subset : {2, 0, 4, 2})
        graph->setSubsetsToShow(graph->state().subsetsToShow.size(), subset);
    graph->GraphAction(pe::Reinitialize);
    // The show list is now 2, 0, 4, 2, each value appended at the list's current length. Two
    // curves result: 4 is beyond setSubsets(4), which allows 0 to 3, and the second 2 adds no
    // curve.
    QCOMPARE(graph->drawnGraphCount(), 2);
    QCOMPARE(graph->drawnPoints(0).size(), 3);
    // y is float(2) / 10.0f widened to double, so the expected point uses 0.2f, not 0.2.
    QCOMPARE(graph->drawnPoints(2).at(1), QPointF(1.0, 0.2f));
    QVERIFY(graph->drawnPoints(1).isEmpty());
    QVERIFY(graph->drawnPoints(4).isEmpty());

    // Subsets 0 empties the graph.
    graph->setSubsets(0);
    graph->GraphAction(pe::Reinitialize);
    QCOMPARE(graph->drawnGraphCount(), 0);
}

void TestPESGraph::nullPointsBreakTheLine()
{
    // The null value is taken as a float, the type points are stored in.
    const float N = float(pe::NullValue);
    // Nulls appear at the start, in x only, in y only, in both, and at the end.
    const QVector<QPointF> data = {{N, 0.1}, {1, 0.2}, {2, N}, {3, 0.4}, {4, 0.5}, {N, N}, {6, N}, {7, 0.8}, {8, N}};
    // Points 9 and 10 read as null, so they must add nothing to the drawing.
    graph->setPoints(data.size() + 2);  // the last two points were never set
    for (int p = 0; p < data.size(); ++p) {
        graph->setXData(0, p, float(data[p].x()));
        graph->setYData(0, p, float(data[p].y()));
    }
    graph->setSubsetsToShow(0, 0);
    graph->GraphAction(pe::Reinitialize);
    // A point with a null x or y is skipped. One gap marks each break between drawn runs, with
    // none at the start or end. For example, {2, N} between {1, 0.2} and {3, 0.4} gives one Gap,
    // and {N, N} followed by {6, N} together give one Gap.
    const QVector<QPointF> expected = {{1, 0.2f}, Gap, {3, 0.4f}, {4, 0.5f}, Gap, {7, 0.8f}};
    const QVector<QPointF> drawn = graph->drawnPoints(0);
    // The sizes are checked first, so the loop cannot index past the drawn points.
    QCOMPARE(drawn.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        QVERIFY2(samePoint(drawn[i], expected[i]), qPrintable(QStringLiteral("point %1").arg(i)));
}

// Maps each line type to the pen style and thickness expected for it. Type 6 is the thick solid
// line, and 17, which is unknown, falls back to a thin solid line.
void TestPESGraph::lineTypes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("thick");
    QTest::newRow("6 thick solid") << 6 << int(Qt::SolidLine) << true;
    QTest::newRow("1 dash") << 1 << int(Qt::DashLine) << false;
    QTest::newRow("2 dot") << 2 << int(Qt::DotLine) << false;
    QTest::newRow("3 dash-dot") << 3 << int(Qt::DashDotLine) << false;
    QTest::newRow("4 dash-dot-dot") << 4 << int(Qt::DashDotDotLine) << false;
    QTest::newRow("0 solid") << 0 << int(Qt::SolidLine) << false;
    QTest::newRow("unknown") << 17 << int(Qt::SolidLine) << false;
}

void TestPESGraph::lineTypes()
{
    QFETCH(int, type);
    QFETCH(int, style);
    QFETCH(bool, thick);
    graph->setSubsetLineTypes(0, type);
    graph->setSubsetColors(0, QColor(0, 128, 128));
    graph->setSubsetsToShow(0, 0);
    graph->setHorzLineAnnotation(0, 0.5);
    graph->setHorzLineAnnotationType(0, type);
    graph->GraphAction(pe::Reinitialize);
    for (const QPen& pen : {graph->drawnPen(0), graph->drawnHorzLines().value(0).pen}) {
        QCOMPARE(int(pen.style()), style);
        // Thick means at least 2.5 wide, and every pen is at least 1 wide.
        QCOMPARE(pen.widthF() >= 2.5, thick);
        QVERIFY(pen.widthF() >= 1.0);
    }
    // The curve keeps the colour set for its subset.
    QCOMPARE(graph->drawnPen(0).color(), QColor(0, 128, 128));
}

void TestPESGraph::legendHasOneEntryPerNonEmptyLabel()
{
    graph->setSubsets(6);
    graph->setSubsetLabels(0, QStringLiteral("Power Curve 1"));
    graph->setSubsetLabels(4, QStringLiteral("Power Curve 3"));
    graph->setSubsetLabels(5, QString());
    graph->setSubsetLabels(3, QStringLiteral("not shown"));
    for (int subset : {4, 5, 0, 1})
        graph->setSubsetsToShow(graph->state().subsetsToShow.size(), subset);
    // The show list is now 4, 5, 0, 1.
    graph->GraphAction(pe::Reinitialize);
    // The legend follows the show order and skips subsets with an empty label: 5 was set empty and
    // 1 was never set. Subset 3 has a label but is not shown, so it is absent.
    QCOMPARE(graph->drawnLegend(), QStringList({QStringLiteral("Power Curve 3"), QStringLiteral("Power Curve 1")}));
    // All four listed subsets are drawn, whether labelled or not.
    QCOMPARE(graph->drawnGraphCount(), 4);
}

void TestPESGraph::referenceLinesAndRanges()
{
    graph->setManualMinX(50.0);
    graph->setManualMaxX(80.0);
    graph->setHorzLineAnnotation(0, 0.05);
    // Horizontal cell 2 is never written and reads as out of view too, so only cells 0 and 3 are
    // drawn.
    graph->setHorzLineAnnotation(1, pe::LineOutOfView);
    graph->setHorzLineAnnotation(3, 0.8);
    graph->setVertLineAnnotation(0, 61.5);
    graph->setVertLineAnnotationColor(0, QColor(Qt::red));
    graph->setVertLineAnnotation(1, pe::LineOutOfView);
    graph->setVertLineAnnotation(2, 70.0);
    graph->setVertLineAnnotationColor(2, QColor(0, 0, 128));
    graph->GraphAction(pe::Reinitialize);

    const auto horz = graph->drawnHorzLines();
    // Drawn lines keep the order of their cells, with out-of-view cells skipped.
    QCOMPARE(horz.size(), 2);
    QCOMPARE(horz[0].position, 0.05);
    QCOMPARE(horz[1].position, 0.8);
    const auto vert = graph->drawnVertLines();
    QCOMPARE(vert.size(), 2);
    QCOMPARE(vert[0].position, 61.5);
    // Colours stay with their own lines after the skipped cell: the second drawn line carries cell
    // 2's navy.
    QCOMPARE(vert[0].pen.color(), QColor(Qt::red));
    QCOMPARE(vert[1].pen.color(), QColor(0, 0, 128));
    // Lines out of view do not widen the axes.
    QCOMPARE(graph->drawnXRange(), qMakePair(50.0, 80.0));
    // Y keeps its default range of 0 to 1, which the lines at 0.05 and 0.8 fit inside.
    QCOMPARE(graph->drawnYRange(), qMakePair(0.0, 1.0));

    // Moving a line out of view removes it at the next redraw only.
    graph->setVertLineAnnotation(0, pe::LineOutOfView);
    // The drawn lines still come from the previous redraw.
    QCOMPARE(graph->drawnVertLines().size(), 2);
    graph->GraphAction(pe::Reinitialize);
    QCOMPARE(graph->drawnVertLines().size(), 1);
}

void TestPESGraph::exportWritesValidFile_data()
{
    QTest::addColumn<QString>("name");
    // Each format's file signature, checked against the start of the written file. The upper-case
    // JPEG row checks that the suffix is matched regardless of case.
    QTest::addColumn<QByteArray>("magic");
    QTest::newRow("png") << QStringLiteral("graph.png") << QByteArray("\x89PNG\r\n\x1a\n");
    QTest::newRow("jpg") << QStringLiteral("graph.jpg") << QByteArray("\xFF\xD8\xFF");
    QTest::newRow("jpeg, upper case") << QStringLiteral("GRAPH.JPEG") << QByteArray("\xFF\xD8\xFF");
    // The SVG is expected to begin with an XML declaration.
    QTest::newRow("svg") << QStringLiteral("graph.svg") << QByteArray("<?xml");
    QTest::newRow("pdf") << QStringLiteral("graph.pdf") << QByteArray("%PDF-");
}

void TestPESGraph::exportWritesValidFile()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, magic);
    // Gives the graph data to draw. Its title is also looked for in the SVG below.
    fillSample(*graph);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(name);
    QString error;
    QVERIFY2(graph->exportImage(path, QSize(640, 400), &error), qPrintable(error));
    // A successful export sends nothing through the message service.
    QVERIFY(recorder.entries.empty());

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    // More than 1000 bytes rules out an empty or stub file.
    QVERIFY(content.size() > 1000);
    QVERIFY(content.startsWith(magic));
    // Only the named file is in the folder, hidden entries included, so no temporary file is left
    // behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList(name));

    const QString suffix = QFileInfo(name).suffix().toLower();
    if (suffix == QLatin1String("svg")) {
        QSvgRenderer svg(content);
        QVERIFY(svg.isValid());
        // The view box equals the requested size in pixels.
        QCOMPARE(svg.viewBox(), QRect(0, 0, 640, 400));
        QVERIFY(content.contains("<title>Decision Performance Curves</title>"));
        // Text is drawn as outlines, so no viewer substitutes a font of other widths.
        QVERIFY(!content.contains("<text"));
    } else if (suffix != QLatin1String("pdf")) {
        const QImage image(path);
        QCOMPARE(image.size(), QSize(640, 400));
        // Not a blank page: the curves put colour into the image.
        int coloured = 0;
        // Samples every second pixel in each direction. Counting saturated pixels rather than dark
        // ones separates the coloured curves from black text and axes.
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2) {
                const QColor c = image.pixelColor(x, y);
                coloured += c.saturation() > 120 && c.value() > 60;
            }
        // The count is printed on failure.
        QVERIFY2(coloured > 200, qPrintable(QString::number(coloured)));
    }
}

void TestPESGraph::exportFailureLeavesNothing_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QSize>("size");
    // The test creates plain.txt as a file, so it cannot serve as a folder.
    QTest::newRow("folder is a file") << QStringLiteral("plain.txt/graph.png") << QSize(640, 400);
    QTest::newRow("missing folder") << QStringLiteral("missing/graph.pdf") << QSize(640, 400);
    // The test creates sub.svg as a folder, and it must stay empty.
    QTest::newRow("path is a folder") << QStringLiteral("sub.svg") << QSize(640, 400);
    // bmp is not one of the dialog's four formats.
    QTest::newRow("unknown format") << QStringLiteral("graph.bmp") << QSize(640, 400);
    QTest::newRow("no size") << QStringLiteral("graph.png") << QSize(0, 400);
    // 50000 by 50000 is 2.5 billion pixels, far beyond the raster limit checked in
    // rasterExportHasAPixelLimit.
    QTest::newRow("absurd size") << QStringLiteral("graph.jpg") << QSize(50000, 50000);
}

void TestPESGraph::exportFailureLeavesNothing()
{
    QFETCH(QString, relative);
    QFETCH(QSize, size);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile plain(dir.filePath(QStringLiteral("plain.txt")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub.svg")));
    // The folder's entries before the export, to show that a failure adds or removes nothing.
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    QString error;
    QVERIFY(!graph->exportImage(dir.filePath(relative), size, &error));
    // Exactly one error box is shown, and its text is the one returned through error.
    QCOMPARE(recorder.entries.size(), size_t(1));
    QCOMPARE(recorder.entries[0].kind, platform::RecordingMessageService::Kind::ErrorBox);
    QCOMPARE(recorder.entries[0].text, error);
    // Every failure message is expected to start with "Cannot ".
    QVERIFY(error.startsWith(QStringLiteral("Cannot ")));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
    QVERIFY(QDir(dir.filePath(QStringLiteral("sub.svg"))).isEmpty());
}

void TestPESGraph::rasterExportMatchesScreen()
{
    // At the widget's size in device pixels the export is the picture on the
    // screen, drawn at the screen's full resolution (run again at scale factor 2).
    fillSample(*graph);
    graph->show();
    QVERIFY(QTest::qWaitForWindowExposed(graph.get()));
    auto* plot = graph->findChild<QWidget*>(QStringLiteral("plot"));
    QVERIFY(plot);
    // The plot's grab is what the screen shows, at the screen's device pixel ratio.
    const QImage screen = plot->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage exported = graph->toImage(graph->defaultExportSize()).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(exported.size(), screen.size());
    // For example, a 600 by 400 plot at ratio 2 must export at 1200 by 800.
    QCOMPARE(exported.size(), (QSizeF(plot->size()) * graph->devicePixelRatioF()).toSize());
    int different = 0;
    int inked = 0;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x) {
            const QRgb a = screen.pixel(x, y);
            const QRgb b = exported.pixel(x, y);
            // Any non-white pixel of the export counts as ink.
            inked += b != qRgb(255, 255, 255);
            // A grey difference above 96 counts as different, which leaves room for antialiasing.
            different += std::abs(qGray(a) - qGray(b)) > 96;
        }
    // At least 2% of the pixels must be inked, so a blank picture fails, and fewer than 5% of the
    // inked pixels may differ.
    QVERIFY2(inked > screen.width() * screen.height() / 50, qPrintable(QString::number(inked)));
    QVERIFY2(different < inked / 20, qPrintable(QStringLiteral("%1 of %2").arg(different).arg(inked)));
}

void TestPESGraph::largerExportIsOnlySharper_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("png") << QStringLiteral("big.png");
    QTest::newRow("jpg") << QStringLiteral("big.jpg");
    QTest::newRow("svg") << QStringLiteral("big.svg");
}

void TestPESGraph::largerExportIsOnlySharper()
{
    // A larger export is the picture on the screen with more pixels: brought back
    // to the screen's size it looks the same (text and lines keep their share).
    QFETCH(QString, name);
    fillSample(*graph);
    graph->show();
    QVERIFY(QTest::qWaitForWindowExposed(graph.get()));
    auto* plot = graph->findChild<QWidget*>(QStringLiteral("plot"));
    const QImage screen = plot->grab().toImage();
    const QSize onScreen = graph->defaultExportSize();
    // Three times the on-screen size each way, so nine times the pixels.
    const QSize size = onScreen * 3;
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QString error;
    QVERIFY2(graph->exportImage(path, size, &error), qPrintable(error));
    // The SVG is rendered at the same size so it can be compared like the rasters.
    const QImage exported = name.endsWith(QLatin1String(".svg")) ? renderSvg(path, size) : QImage(path);
    QCOMPARE(exported.size(), size);
    // Compared at a quarter of the screen's size, where a pixel's shift in the
    // drawing does not count and a layout three times as large differs in most of
    // the inked pixels.
    const int share = differenceShare(screen, exported, onScreen / 4);
    // Fewer than 250 thousandths, a quarter of the screen's ink, may differ.
    QVERIFY2(share < 250, qPrintable(QString::number(share)));
}

void TestPESGraph::rasterExportHasAPixelLimit()
{
    // A raster beyond 25 million pixels is refused at once and writes nothing;
    // the same size as a drawing is fine.
    fillSample(*graph);
    QTemporaryDir dir;
    for (const char* name : {"huge.png", "huge.jpg"}) {
        recorder.entries.clear();
        QString error;
        // 10000 by 10000 is 100 million pixels, four times the limit.
        QVERIFY(!graph->exportImage(dir.filePath(QLatin1String(name)), QSize(10000, 10000), &error));
        QVERIFY2(error.contains(QStringLiteral("25 million pixels")), qPrintable(error));
        // Each refusal reports exactly once.
        QCOMPARE(recorder.entries.size(), size_t(1));
    }
    // toImage returns a null image past the limit instead of drawing.
    QVERIFY(graph->toImage(QSize(10000, 10000)).isNull());
    // The same size as a drawing is not held to the pixel limit.
    QVERIFY(graph->exportImage(dir.filePath(QStringLiteral("huge.svg")), QSize(10000, 10000)));
    // 5000 by 5000 is exactly 25 million pixels and is accepted, so the limit includes its bound.
    QVERIFY(graph->exportImage(dir.filePath(QStringLiteral("limit.png")), QSize(5000, 5000)));
    // Only the two accepted files exist; the refused rasters left nothing behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({QStringLiteral("huge.svg"), QStringLiteral("limit.png")}));
}

void TestPESGraph::exportDialogRefusesAHugeRasterAtOnce()
{
    // The size is refused before a file is chosen, and Copy refuses it too.
    fillSample(*graph);
    bool fileDialogOpened = false;
    whileOpen([] { return QApplication::activeModalWidget(); },
              [&](QWidget* dialog) {
                  dialog->findChild<QSpinBox*>(QStringLiteral("spinWidth"))->setValue(10000);
                  dialog->findChild<QSpinBox*>(QStringLiteral("spinHeight"))->setValue(10000);
                  // Queued on the dialog, so it runs inside the loop of any save dialog the Export
                  // click opens. If none opens, it finds no file dialog when it runs later.
                  QTimer::singleShot(0, dialog, [&] {
                      if (auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                          fileDialogOpened = true;
                          files->reject();
                      }
                  });
                  dialog->findChild<QPushButton*>(QStringLiteral("btnExport"))->click();
                  // Copy, with the same oversized width and height, must refuse too.
                  dialog->findChild<QPushButton*>(QStringLiteral("btnCopy"))->click();
                  dialog->findChild<QPushButton*>(QStringLiteral("btnClose"))->click();
              },
              [&] { graph->GraphAction(pe::LaunchExport); });
    // Export refused the size before any file was asked for.
    QVERIFY(!fileDialogOpened);
    // Two messages, one from Export and one from Copy, each naming the refused size.
    QCOMPARE(recorder.entries.size(), size_t(2));
    for (const auto& entry : recorder.entries)
        QVERIFY2(entry.text.contains(QStringLiteral("10000 x 10000")), qPrintable(entry.text));
}

void TestPESGraph::copyAndPrint()
{
    fillSample(*graph);
    // Copies at the default export size.
    graph->copyToClipboard();
    const QImage copied = QGuiApplication::clipboard()->image();
    QCOMPARE(copied.size(), graph->defaultExportSize());
    QCOMPARE(graph->defaultExportSize(), QSize(800, 500));  // not shown yet

    QTemporaryDir dir;
    // A high-resolution PDF printer writes to a file, so printing needs no device.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("printed.pdf")));
    printer.setPageOrientation(QPageLayout::Landscape);
    // printImage reports success and the file begins with the PDF signature.
    QVERIFY(graph->printImage(&printer));
    QFile file(printer.outputFileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().startsWith("%PDF-"));
}

void TestPESGraph::exportDialogOpensOnGraphAction6()
{
    graph->show();
    QVERIFY(QTest::qWaitForWindowExposed(graph.get()));
    QStringList buttons;
    QStringList formats;
    QSize offered;
    whileOpen([] { return QApplication::activeModalWidget(); },
              [&](QWidget* dialog) {
                  QCOMPARE(dialog->objectName(), QStringLiteral("ExportDialog"));
                  // Ampersands marking mnemonics are removed before the button texts are compared.
                  for (auto* b : dialog->findChildren<QPushButton*>())
                      buttons << b->text().remove(QLatin1Char('&'));
                  auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("cboFormat"));
                  // If the combo box is missing, formats stays empty and the count check fails.
                  for (int i = 0; combo && i < combo->count(); ++i)
                      formats << combo->itemText(i);
                  offered = QSize(dialog->findChild<QSpinBox*>(QStringLiteral("spinWidth"))->value(),
                                  dialog->findChild<QSpinBox*>(QStringLiteral("spinHeight"))->value());
                  dialog->findChild<QPushButton*>(QStringLiteral("btnClose"))->click();
              },
              [&] { graph->GraphAction(pe::LaunchExport); });
    QCOMPARE(buttons, QStringList({QStringLiteral("Export..."), QStringLiteral("Copy to Clipboard"),
                                   QStringLiteral("Print..."), QStringLiteral("Close")}));
    // Four formats are offered: png, jpg, svg and pdf.
    QCOMPARE(formats.size(), 4);
    QVERIFY(formats.join(' ').contains("SVG") && formats.join(' ').contains("PDF"));
    // The size offered starts at defaultExportSize.
    QCOMPARE(offered, graph->defaultExportSize());
    // Close leaves no modal window behind.
    QVERIFY(!QApplication::activeModalWidget());
}

void TestPESGraph::exportDialogNamesTheGraph()
{
    // Print opens one dialog per graph of the page; each caption names its graph.
    PESGraph daily;
    // Both graphs get the sample data; daily is then retitled and redrawn so its drawn title
    // changes.
    for (PESGraph* g : {graph.get(), &daily})
        fillSample(*g);
    daily.setMainTitle(QStringLiteral("Daily Standard"));
    daily.GraphAction(pe::Reinitialize);
    PESGraph untitled;
    QStringList captions;
    // Opens and closes the dialog once per graph. untitled never had a title or a redraw.
    for (PESGraph* g : {graph.get(), &daily, &untitled})
        whileOpen([] { return QApplication::activeModalWidget(); },
                  [&](QWidget* dialog) {
                      captions << dialog->windowTitle();
                      dialog->findChild<QPushButton*>(QStringLiteral("btnClose"))->click();
                  },
                  [&] { g->GraphAction(pe::LaunchExport); });
    // The caption is "Export Graph - " followed by the drawn title, or plain "Export Graph" when
    // there is none.
    QCOMPARE(captions, QStringList({QStringLiteral("Export Graph - Decision Performance Curves"),
                                    QStringLiteral("Export Graph - Daily Standard"), QStringLiteral("Export Graph")}));
}

void TestPESGraph::exportAsksBeforeReplacing_data()
{
    QTest::addColumn<int>("format");  // index in the dialog's list: png, jpg, svg, pdf
    QTest::addColumn<QString>("existing");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("replace");   // the answer to an overwrite question
    QTest::addColumn<QString>("asked");  // the file the question names; empty: no question
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("magic");
    const QByteArray png("\x89PNG"), svg("<?xml"), jpeg("\xFF\xD8\xFF"), pdf("%PDF-");
    // Typed without a suffix with png chosen: annual.png exists, so the question names it, and No
    // keeps the old file.
    QTest::newRow("no suffix, file exists, keep it")
        << 0 << "annual.png" << "annual" << false << "annual.png" << QString() << QByteArray();
    QTest::newRow("no suffix, file exists, replace it")
        << 0 << "annual.png" << "annual" << true << "annual.png" << "annual.png" << png;
    // Choosing pdf makes annual.pdf, which does not exist, so no question is asked.
    QTest::newRow("no suffix, pdf chosen") << 3 << "annual.png" << "annual" << true << QString() << "annual.pdf" << pdf;
    // A typed known suffix wins over the chosen format: x.svg is written as SVG.
    QTest::newRow("svg typed, png chosen") << 0 << QString() << "x.svg" << true << QString() << "x.svg" << svg;
    QTest::newRow("svg typed, png chosen, file exists")
        << 0 << "x.svg" << "x.svg" << false << "x.svg" << QString() << QByteArray();
    // The suffix is recognised regardless of case and kept as typed.
    QTest::newRow("jpeg typed in capitals") << 0 << QString() << "Photo.JPEG" << true << QString() << "Photo.JPEG"
                                            << jpeg;
    // v2 is not a known suffix, so .png is appended, giving the existing notes.v2.png.
    QTest::newRow("other suffix gets the chosen one")
        << 0 << "notes.v2.png" << "notes.v2" << false << "notes.v2.png" << QString() << QByteArray();
}

void TestPESGraph::exportAsksBeforeReplacing()
{
    QFETCH(int, format);
    QFETCH(QString, existing);
    QFETCH(QString, typed);
    QFETCH(bool, replace);
    QFETCH(QString, asked);
    QFETCH(QString, written);
    QFETCH(QByteArray, magic);
    fillSample(*graph);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray old("old contents");
    // The file to be replaced is filled with known contents, so a kept file can be told from an
    // overwritten one.
    if (!existing.isEmpty()) {
        QFile file(dir.filePath(existing));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    // Created before the export, so it is already polling when the question appears.
    BoxAnswerer answerer(replace ? QMessageBox::Yes : QMessageBox::No);
    exportAs(*graph, format, dir.path(), typed);

    QCOMPARE(answerer.texts.size(), asked.isEmpty() ? 0 : 1);
    // The question starts with the file's name followed by a space.
    if (!asked.isEmpty())
        QVERIFY2(answerer.texts[0].startsWith(asked + QLatin1Char(' ')), qPrintable(answerer.texts[0]));
    QStringList files = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    QStringList expected;
    if (!existing.isEmpty())
        expected << existing;
    // A written file equal to the existing one is the replaced file, listed once.
    if (!written.isEmpty() && written != existing)
        expected << written;
    files.sort();
    expected.sort();
    QCOMPARE(files, expected);
    // A file that was not written over must still hold the old contents.
    if (!existing.isEmpty() && existing != written) {
        QFile kept(dir.filePath(existing));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), old);
    }
    if (!written.isEmpty()) {
        QFile file(dir.filePath(written));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().startsWith(magic));
    }
    QVERIFY(!QApplication::activeModalWidget());
}

void TestPESGraph::exportProposesANameFromTheGraph_data()
{
    // The graph's title as drawn, else its object name, made into a file name
    // in the folder the save dialog shows.
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("proposed");  // without the suffix
    QTest::newRow("title") << "Decision Performance Curves for the Daily Standard" << "PESgrphDailyStnd"
                           << "Decision Performance Curves for the Daily Standard";
    QTest::newRow("separators and refused characters")
        << "Annual / Daily: PM2.5\\PM10 <draft>?" << "g" << "Annual - Daily- PM2.5-PM10 -draft";
    // No ".." is left to climb out of the folder, and the slashes become dashes.
    QTest::newRow("parent folders") << "../../etc/passwd" << "g" << "etc-passwd";
    // A leading "~" is dropped, so no home folder is named.
    QTest::newRow("a user's home") << "~root/.ssh/graph" << "g" << "root-.ssh-graph";
    // Line breaks and tabs become single spaces.
    QTest::newRow("line breaks and tabs") << "Annual\nStandard\t2024" << "g" << "Annual Standard 2024";
    // When no usable character remains of the title, the object name is used.
    QTest::newRow("nothing left of the title") << " / .. / " << "PESgrphDailyStnd" << "PESgrphDailyStnd";
    // With neither a title nor an object name, "graph" is proposed.
    QTest::newRow("untitled and unnamed") << QString() << QString() << "graph";
    // 150 letters of U+00E9 are cut to 100 letters.
    QTest::newRow("long title, two bytes a letter")
        << QString(150, QChar(0x00E9)) << "g" << QString(100, QChar(0x00E9));
}

void TestPESGraph::exportProposesANameFromTheGraph()
{
    QFETCH(QString, title);
    QFETCH(QString, objectName);
    QFETCH(QString, proposed);
    graph->setMainTitle(title);
    graph->setObjectName(objectName);
    // Redrawn so that the title the name is built from is the drawn one.
    graph->GraphAction(pe::Reinitialize);
    const ExportProposal proposal = exportProposal(*graph);
    // png, the first format, supplies the suffix.
    QCOMPARE(proposal.typed, proposed + QStringLiteral(".png"));
    // The path the dialog would return is the proposed name inside the folder it shows.
    QCOMPARE(proposal.selected, QDir(proposal.folder).filePath(proposal.typed));
}

void TestPESGraph::exportNumbersAlikeGraphsOfOneWindow()
{
    // Two graphs titled alike in one window, the lower one made first, are
    // numbered from the top; one in a window of its own within it (as the
    // maximized view is) and one in another window keep the plain name.
    QWidget window;
    // lower is constructed first but laid out below upper.
    auto* lower = new PESGraph(&window);
    auto* upper = new PESGraph(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(upper);
    layout->addWidget(lower);
    // A Qt::Window dialog child is a window of its own inside window, as the maximized view is.
    auto* view = new QDialog(&window, Qt::Window);
    auto* viewGraph = new PESGraph(view);
    for (PESGraph* g : {upper, lower, viewGraph, graph.get()}) {
        g->setMainTitle(QStringLiteral("Site A"));
        g->GraphAction(pe::Reinitialize);
    }
    window.resize(600, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QStringList shown;
    for (PESGraph* g : {upper, lower, viewGraph, graph.get()}) {
        const ExportProposal proposal = exportProposal(*g);
        shown << proposal.caption + QStringLiteral(": ") + proposal.typed;
    }
    // Numbers follow the position from the top, not the order of creation, so upper is (1). The
    // graph in its own window and the separate graph keep the plain name.
    QCOMPARE(shown, QStringList({"Export Graph - Site A (1): Site A (1).png", "Export Graph - Site A (2): Site A (2).png",
                                 "Export Graph - Site A: Site A.png", "Export Graph - Site A: Site A.png"}));
}

void TestPESGraph::popupOffersExportAndMaximize_data()
{
    // How the user asks for the popup: the plot fills the graph but for a thin
    // frame, so a click lands on the plot, which gets the event first.
    QTest::addColumn<int>("how");
    // A real right click at the centre of the plot.
    QTest::newRow("right click on the plot") << 0;
    // A context menu event sent straight to the plot.
    QTest::newRow("menu event on the plot") << 1;
    // A context menu event sent to the graph at (1, 1), on its frame.
    QTest::newRow("menu event on the frame") << 2;
}

void TestPESGraph::popupOffersExportAndMaximize()
{
    QFETCH(int, how);
    fillSample(*graph);
    graph->show();
    QVERIFY(QTest::qWaitForWindowExposed(graph.get()));
    auto* plot = graph->findChild<QWidget*>(QStringLiteral("plot"));
    QVERIFY(plot);
    const QPoint inPlot = plot->rect().center();
    // Confirms that the plot, not the frame, lies under the click point.
    QCOMPARE(graph->childAt(plot->mapTo(graph.get(), inPlot)), plot);
    QStringList items;
    whileOpen([] { return QApplication::activePopupWidget(); },
              [&](QWidget* popup) {
                  auto* menu = qobject_cast<QMenu*>(popup);
                  QVERIFY(menu);
                  QAction* maximize = nullptr;
                  for (QAction* a : menu->actions())
                      if (!a->isSeparator()) {
                          items << a->text();
                          if (a->text() == QLatin1String("Maximize"))
                              maximize = a;
                      }
                  QVERIFY(maximize);
                  menu->setActiveAction(maximize);
                  QTest::keyClick(menu, Qt::Key_Return);
              },
              [&] {
                  if (how == 0) {
                      QTest::mouseClick(graph->windowHandle(), Qt::RightButton, Qt::NoModifier,
                                        plot->mapTo(graph.get(), inPlot));
                  } else {
                      // Row 1 targets the plot at its centre; row 2 targets the graph itself at
                      // (1, 1).
                      QWidget* target = how == 1 ? plot : graph.get();
                      const QPoint at = how == 1 ? inPlot : QPoint(1, 1);
                      // Sent directly, with no mouse click involved.
                      QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
                      QApplication::sendEvent(target, &event);
                  }
              });
    // Separators were skipped when collecting the items.
    QCOMPARE(items, QStringList({QStringLiteral("Export..."), QStringLiteral("Copy to Clipboard"),
                                 QStringLiteral("Print..."), QStringLiteral("Maximize")}));

    // The maximized window shows the image as drawn, not later unredrawn changes.
    graph->setMainTitle(QStringLiteral("not redrawn"));
    QDialog* window = nullptr;
    // The maximized view is found among the top-level widgets by its object name.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("PESGraphMaximized") && w->isVisible())
            window = qobject_cast<QDialog*>(w);
    QVERIFY(window);
    auto* copy = window->findChild<PESGraph*>();
    QVERIFY(copy);
    // The copy shows the title as of the last redraw, not "not redrawn".
    QCOMPARE(copy->drawnText(pe::MainTitle), QStringLiteral("Decision Performance Curves"));
    QCOMPARE(copy->drawnGraphCount(), graph->drawnGraphCount());
    QCOMPARE(copy->drawnPoints(2), graph->drawnPoints(2));
    // The view opens maximized.
    QVERIFY(window->windowState() & Qt::WindowMaximized);
    window->close();
}

void TestPESGraph::exportAndPrintAskForTheInstalledDialogs()
{
    // The export dialog installs itself when the library loads; the graph then
    // asks whatever is installed, for itself, by GraphAction 6 and by the
    // popup's "Print...".
    QStringList asked;
    // Returns the handlers installed before, which the scope guard restores even if a check fails.
    const PESGraph::ExportUi installed = PESGraph::setExportUi(
        {[&](PESGraph& g) { asked << QStringLiteral("export ") + g.objectName(); },
         [&](const PESGraph& g, QWidget* parent) {
             asked << QStringLiteral("print %1 over %2").arg(g.objectName(), parent->objectName());
         }});
    const auto restore = qScopeGuard([&] { PESGraph::setExportUi(installed); });
    // Both handlers were already installed before this test replaced them.
    QVERIFY(installed.launchExport && installed.print);

    QWidget window;
    window.setObjectName(QStringLiteral("window"));
    auto* inWindow = new PESGraph(&window);
    inWindow->setObjectName(QStringLiteral("annual"));
    inWindow->resize(600, 400);
    window.resize(600, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Calls the launchExport handler with this graph.
    inWindow->GraphAction(pe::LaunchExport);
    chooseFromPopup(*inWindow, QStringLiteral("Print..."));
    // The print handler receives the graph's window as parent.
    QCOMPARE(asked, QStringList({QStringLiteral("export annual"), QStringLiteral("print annual over window")}));
}

void TestPESGraph::wheelOverThePlotScrollsWhatHoldsTheGraph()
{
    // The graph does not zoom or pan: the wheel over its plot scrolls the area
    // that holds it, and neither the wheel nor a drag moves the axes.
    QScrollArea area;
    // The scroll area takes ownership of the graph once setWidget is called.
    auto* inArea = new PESGraph;
    fillSample(*inArea);
    // 900 high in a 300 high area, so the vertical scroll bar has room to move.
    inArea->setMinimumSize(600, 900);
    area.setWidget(inArea);
    area.resize(400, 300);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    QScrollBar* bar = area.verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), 0);
    // The centre of the viewport, in the area's coordinates.
    const QPoint at = area.viewport()->mapTo(&area, area.viewport()->rect().center());
    QWidget* hit = area.childAt(at);
    QVERIFY(hit);
    QCOMPARE(hit->objectName(), QStringLiteral("plot"));
    const auto xRange = inArea->drawnXRange();
    const auto yRange = inArea->drawnYRange();

    // The wheel is turned at the same point, given in the plot's coordinates. The widget turnWheel
    // returns must not be the plot itself.
    QVERIFY(turnWheel(hit, hit->mapFrom(&area, at)) != hit);
    QVERIFY2(bar->value() > 0, "the wheel did not scroll");
    const QPoint from = hit->rect().center();
    // A left drag of 60 by 40 pixels, which must not pan the axes.
    QTest::mousePress(hit, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(hit, from + QPoint(60, 40));
    QTest::mouseRelease(hit, Qt::LeftButton, Qt::NoModifier, from + QPoint(60, 40));
    QCOMPARE(inArea->drawnXRange(), xRange);
    QCOMPARE(inArea->drawnYRange(), yRange);
}

// Creates the QApplication the widgets need and runs every private slot in order.
QTEST_MAIN(TestPESGraph)
#include "tst_pesgraph.moc"
