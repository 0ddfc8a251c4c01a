// Curve management as a user meets it: "New Graph", "Clear All", "Graph
// Properties", "Print" and the display check boxes, each on the page active
// when it runs. Designs count as computed once their gray-zone edits, graph
// data and check box are filled in directly, as an update leaves them.

#include "Conversions.h"
#include "FormsFixture.h"
#include "GraphProp.h"
#include "GraphPropAQI.h"
#include "Main.h"
#include "MainWindowProbe.h"
#include "TabRects.h"
#include "PESGraph.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <vector>

namespace {

// Found as the program finds its controls, without regard to letter case.
template <class W>
W* component(const QString& name)
{
    // qFatal aborts the whole test run, unlike QVERIFY, so a missing control stops every later
    // test as well.
    auto* found = platform::FindComponentAs<W>(frmMain, name);
    if (found == nullptr)
        qFatal("no control %s", qPrintable(name));
    return found;
}

// For example, numbered("cbGraph", 3) gives "cbGraph3".
QString numbered(const QString& prefix, int k)
{
    return prefix + QString::number(k);
}

// One graph of a page, with the names of its design-k gray-zone edits and dialog title edits, and
// the texts its titles and x axis return to after Clear All.
struct PageGraph {
    PESGraph* graph;
    QString lowerEdit, upperEdit;  // gray-zone edits: prefix + k
    QString mainTitleEdit, subTitleEdit;  // in the page's dialog
    QString mainTitle, subTitle, xAxisLabel;
};

// Everything the tests need to drive either study page the same way. counter and xRange point to
// MainWindowProbe readers of that page's private state.
struct Page {
    QString name;
    int index;  // in PageControlStudy
    QTabWidget* designTabs;
    QString checkBox;
    GraphPropDialog* dialog;
    std::vector<PageGraph> graphs;
    int (*counter)(const TfrmMain&);
    MainWindowProbe::XRange (*xRange)(const TfrmMain&);
    // Inputs of design k that Clear All resets: prefix + k and the text it writes.
    std::vector<std::pair<QString, QString>> inputs;
    // sharedInput is the page's single title-panel limit input, and sharedText is the text Clear
    // All puts back in it.
    QString sharedInput, sharedText;
};

Page page(const QString& name)
{
    if (name == "NAAQS") {
        // Names such as "editSampling" + 1 reach editsampling1 only because component() ignores
        // letter case.
        return {"NAAQS",
                0,
                component<QTabWidget>("PageControl"),
                "cbGraph",
                frmGraphProp,
                {{frmMain->PESGrphAnnualAvg(), "edita", "editb", "editMainTitleAnnualAvg", "editSubTitleAnnualAvg",
                  "Decision Performance Curves for the Annual Standard", "Power Curves",
                  "True 3-yr Mean Mass Concentration"},
                 {frmMain->PESgrphDailyStnd(), "editc", "editd", "editMainTitleDailyStd", "editSubTitleDailyStd",
                  "Decision Performance Curves for the Daily Standard",
                  "Power Curves", "True Daily Standard Percentile (ug/m^3)"}},
                &MainWindowProbe::naaqsSubsetCount,
                &MainWindowProbe::annualXRange,
                {{"editBias", ".1"},
                 {"editCompleteness", ".7"},
                 {"editSampling", "6"},
                 {"editMeasurement", ".1"},
                 {"editPopulation", ".8"},
                 {"editAutoCorr", "0"},
                 {"editDailyStd", "65"},
                 {"editDailyPct", "0.98"},
                 {"editRatio", "5.3"}},
                "editAnnualStd1",
                "15"};
    }
    // Any name other than "NAAQS" gives the AQI page, which has a single graph where the NAAQS
    // page has two.
    return {"AQI",
            1,
            component<QTabWidget>("PageControl2"),
            "cbGraphAQI",
            frmGraphPropAQI,
            {{frmMain->PESgrphDailyStndAQI(), "editAQIa", "editAQIb", "editMainTitleDailyStdAQI", "editSubTitleAQI",
              "AQI PM2.5 Mass Plenar", "Power Curves",
              "True Mass Concentration"}},
            &MainWindowProbe::aqiSubsetCount,
            &MainWindowProbe::aqiXRange,
            {{"editAnnualBias", ".1"}, {"editMeasCVAQI", ".2"}, {"editDailyDrift", ".1"}},
            "editAQIStd1",
            "15.4"};
}

QString otherPage(const QString& name)
{
    return name == "NAAQS" ? "AQI" : "NAAQS";
}

std::vector<PESGraph*> allGraphs()
{
    // All three graphs of both pages, in a fixed order, so two redraws() results can be compared
    // element by element.
    return {frmMain->PESGrphAnnualAvg(), frmMain->PESgrphDailyStnd(), frmMain->PESgrphDailyStndAQI()};
}

std::vector<int> redraws(const std::vector<PESGraph*>& graphs)
{
    std::vector<int> counts;
    for (const PESGraph* graph : graphs)
        counts.push_back(graph->redrawCount());
    return counts;
}

std::vector<int> shownSubsets(const PESGraph* graph)
{
    // This returns a copy of the graph's list of subsets to show.
    return graph->state().subsetsToShow;
}

// Gray-zone limit of design k on graph g of a page; exact in binary, so the
// text round trip gives it back unchanged.
double limit(size_t g, int k, bool upper)
{
    // For example, g = 1 and k = 2 give 10 × 2 + 2 + 0.25 = 22.25 for the lower limit and 22.5 for
    // the upper. Quarters and halves are exact in binary floating point.
    return 10.0 * double(g + 1) + k + (upper ? 0.5 : 0.25);
}

void clickTab(QTabWidget* tabs, int index)
{
    QTabBar* bar = tabs->tabBar();
    // The click lands at the centre of the tab's rectangle, taken from tabRectOf. The index check
    // then fails if the click hit another tab or none.
    QTest::mouseClick(bar, Qt::LeftButton, {}, tabRectOf(tabs, index).center());
    QCOMPARE(tabs->currentIndex(), index);
}

void clickTool(const char* name)
{
    QTest::mouseClick(frmMain->findChild<QToolButton*>(name), Qt::LeftButton);
}

void clickCheckBox(const Page& p, int k)
{
    // The design's tab is selected first so that its sheet, and with it the check box, is showing
    // and can take the click.
    clickTab(p.designTabs, k - 1);
    QCheckBox* box = component<QCheckBox>(numbered(p.checkBox, k));
    // The point (h/2, h/2) lies in the square at the box's left edge, where the indicator is
    // drawn.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->height() / 2, box->height() / 2));
}

}  // namespace

// Each test runs once per study page through addPageRows, against freshly created forms with the
// main window shown.
class TestCurves : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { fixture.destroy(); }

    void newGraph_data() { addPageRows(); }
    void newGraph();
    void designTabRowsFollowTheClickedTab_data() { addPageRows(); }
    void designTabRowsFollowTheClickedTab();
    void displayLists_data() { addPageRows(); }
    void displayLists();
    void emptyGrayZone_data() { addPageRows(); }
    void emptyGrayZone();
    void clearAll_data() { addPageRows(); }
    void clearAll();
    void clearAllBeforeAnyDesign_data() { addPageRows(); }
    void clearAllBeforeAnyDesign();
    void clearAllShowsDialogTextsFromTheStart_data() { addPageRows(); }
    void clearAllShowsDialogTextsFromTheStart();
    void graphProperties_data() { addPageRows(); }
    void graphProperties();
    void print_data() { addPageRows(); }
    void print();

private:
    static void addPageRows()
    {
        QTest::addColumn<QString>("which");
        QTest::newRow("NAAQS") << "NAAQS";
        QTest::newRow("AQI") << "AQI";
    }
    // Makes the page active by clicking its tab.
    static void showPage(const Page& p);
    // Design k as its update leaves it: limits in the gray-zone edits, a few
    // points on its subsets, its check box enabled and ticked.
    static void drawDesign(const Page& p, int k);

    FormsFixture fixture;
};

void TestCurves::init()
{
    fixture.create();
    // The main window is shown because the tests click its tabs and tool buttons, and the geometry
    // those clicks need is set only once it is on screen.
    frmMain->show();
    QVERIFY(QTest::qWaitForWindowExposed(frmMain));
}

void TestCurves::showPage(const Page& p)
{
    clickTab(component<QTabWidget>("PageControlStudy"), p.index);
}

void TestCurves::drawDesign(const Page& p, int k)
{
    for (size_t g = 0; g < p.graphs.size(); ++g) {
        const PageGraph& pg = p.graphs[g];
        // The subset count follows the page's counter, which "New Graph" raises by two per press.
        pg.graph->setSubsets(p.counter(*frmMain));
        pg.graph->setPoints(101);
        component<QLineEdit>(numbered(pg.lowerEdit, k))->setText(platform::FloatToStr(limit(g, k, false)));
        component<QLineEdit>(numbered(pg.upperEdit, k))->setText(platform::FloatToStr(limit(g, k, true)));
        // Design k owns subsets 2k − 2 and 2k − 1. Design 3, for example, owns subsets 4 and 5.
        for (int s : {2 * k - 2, 2 * k - 1}) {
            pg.graph->setXData(s, 0, 12.0F);
            pg.graph->setYData(s, 0, 0.5F);
            pg.graph->setFirstSubsetList(s, s);
        }
        // The horizontal lines are set on every graph of the page, on every call.
        pg.graph->setHorzLineAnnotation(0, 0.05);
        pg.graph->setHorzLineAnnotation(1, 0.95);
    }
    QCheckBox* box = component<QCheckBox>(numbered(p.checkBox, k));
    // Design 1's box is not enabled here; "New Graph" enables it when it opens design 2.
    // setChecked takes effect on a disabled box too.
    if (k > 1)
        box->setEnabled(true);
    box->setChecked(true);
}

void TestCurves::newGraph()
{
    QFETCH(QString, which);
    const Page p = page(which);
    const Page other = page(otherPage(which));
    showPage(p);
    QCheckBox* first = component<QCheckBox>(numbered(p.checkBox, 1));

    // Before any update: nothing opens, the counter still rises.
    clickTool("btnNewGraph");
    QCOMPARE(p.counter(*frmMain), 2);
    QVERIFY(!p.designTabs->isTabVisible(1));
    QVERIFY(!p.dialog->isDesignTabVisible(2));
    QVERIFY(!first->isEnabled());

    // Press d opens design d, shows its tab on the page and in the dialog, and selects it; the
    // counter reads 2d after it.
    for (int design = 2; design <= 5; ++design) {
        clickTool("btnNewGraph");
        QCOMPARE(p.counter(*frmMain), 2 * design);
        QVERIFY(p.designTabs->isTabVisible(design - 1));
        QCOMPARE(p.designTabs->currentIndex(), design - 1);
        QVERIFY(p.dialog->isDesignTabVisible(design));
        QCOMPARE(p.dialog->currentDesignTab(), design);
        QVERIFY(first->isEnabled());
        // An opened design's own box waits for its update.
        QVERIFY(!component<QCheckBox>(numbered(p.checkBox, design))->isEnabled());
    }
    // Past design 5 only the counter moves.
    for (int counter : {12, 14}) {
        clickTool("btnNewGraph");
        QCOMPARE(p.counter(*frmMain), counter);
        QCOMPARE(p.designTabs->currentIndex(), 4);
        QCOMPARE(p.dialog->currentDesignTab(), 5);
    }

    // "New Graph" on one page leaves the other page's counter, tabs and first check box untouched.
    QCOMPARE(other.counter(*frmMain), 0);
    for (int k = 2; k <= 5; ++k) {
        QVERIFY(!other.designTabs->isTabVisible(k - 1));
        QVERIFY(!other.dialog->isDesignTabVisible(k));
    }
    QVERIFY(!component<QCheckBox>(numbered(other.checkBox, 1))->isEnabled());
    QVERIFY(fixture.messages.entries.empty());
}

// With five designs open the tabs wrap; a click on a tab in another row
// brings its row next to the page, as the design shown below is the tab's.
void TestCurves::designTabRowsFollowTheClickedTab()
{
    QFETCH(QString, which);
    const Page p = page(which);
    showPage(p);
    // Five presses open designs 2 to 5, as the first press opens none, so all five tabs are
    // visible.
    for (int press = 0; press < 5; ++press)
        clickTool("btnNewGraph");
    // The cast checks that the page's tab widget is a WrappingTabWidget. The row count check then
    // makes sure the tabs have really wrapped.
    auto* tabs = qobject_cast<WrappingTabWidget*>(p.designTabs);
    QVERIFY(tabs != nullptr);
    QVERIFY(tabs->tabBar()->rowCount() > 1);
    clickTabsWhereReported(*tabs, {1, 4, 0, 2, 3, 1});
    verifyTabsInView(*tabs);
}

void TestCurves::displayLists()
{
    QFETCH(QString, which);
    const Page p = page(which);
    const Page other = page(otherPage(which));
    showPage(p);
    // Three presses open designs 2 and 3; design 2 is then left undrawn.
    for (int press = 0; press < 3; ++press)
        clickTool("btnNewGraph");

    drawDesign(p, 1);
    drawDesign(p, 3);
    for (size_t g = 0; g < p.graphs.size(); ++g) {
        const PESGraph* graph = p.graphs[g].graph;
        // With designs 1 and 3 drawn, the shown subsets are 0, 1 (design 1) and 4, 5 (design 3).
        QCOMPARE(shownSubsets(graph), (std::vector<int>{0, 1, 4, 5}));
        for (int k : {1, 3}) {
            QCOMPARE(graph->vertLineAnnotation(2 * k - 2), limit(g, k, false));
            QCOMPARE(graph->vertLineAnnotation(2 * k - 1), limit(g, k, true));
        }
        QCOMPARE(graph->vertLineAnnotation(2), pe::LineOutOfView);
        QCOMPARE(graph->vertLineAnnotation(3), pe::LineOutOfView);
    }

    drawDesign(p, 2);
    const std::vector<int> all = {0, 1, 2, 3, 4, 5};
    for (const PageGraph& pg : p.graphs)
        QCOMPARE(shownSubsets(pg.graph), all);

    // Unticking design 2 takes it out of the lists and its lines out of view;
    // every graph is redrawn, whichever page is active.
    std::vector<int> before = redraws(allGraphs());
    clickCheckBox(p, 2);
    QVERIFY(!component<QCheckBox>(numbered(p.checkBox, 2))->isChecked());
    for (const PageGraph& pg : p.graphs) {
        QCOMPARE(shownSubsets(pg.graph), (std::vector<int>{0, 1, 4, 5}));
        QCOMPARE(pg.graph->vertLineAnnotation(2), pe::LineOutOfView);
        QCOMPARE(pg.graph->vertLineAnnotation(3), pe::LineOutOfView);
        // Subset 2 belongs to design 2, so the graph must draw none of its points.
        QVERIFY(pg.graph->drawnPoints(2).isEmpty());
    }
    std::vector<int> after = redraws(allGraphs());
    for (size_t g = 0; g < after.size(); ++g)
        QCOMPARE(after[g] - before[g], 1);

    // Ticking it again restores them from its gray-zone edits.
    clickCheckBox(p, 2);
    for (size_t g = 0; g < p.graphs.size(); ++g) {
        QCOMPARE(shownSubsets(p.graphs[g].graph), all);
        // The limits return to the values drawDesign wrote into design 2's gray-zone edits.
        QCOMPARE(p.graphs[g].graph->vertLineAnnotation(2), limit(g, 2, false));
        QCOMPARE(p.graphs[g].graph->vertLineAnnotation(3), limit(g, 2, true));
        QVERIFY(!p.graphs[g].graph->drawnPoints(2).isEmpty());
    }

    // The other page's graphs show no subsets, and their first vertical line stays out of view.
    for (const PageGraph& pg : other.graphs) {
        QVERIFY(shownSubsets(pg.graph).empty());
        QCOMPARE(pg.graph->vertLineAnnotation(0), pe::LineOutOfView);
    }
    QVERIFY(fixture.messages.entries.empty());
}

void TestCurves::emptyGrayZone()
{
    QFETCH(QString, which);
    const Page p = page(which);
    showPage(p);
    // Design 2 computed; design 1 never was, yet opening design 2 enabled its box.
    clickTool("btnNewGraph");
    clickTool("btnNewGraph");
    drawDesign(p, 2);
    QCOMPARE(shownSubsets(p.graphs.front().graph), (std::vector<int>{2, 3}));

    const std::vector<int> before = redraws(allGraphs());
    clickCheckBox(p, 1);
    QVERIFY(component<QCheckBox>(numbered(p.checkBox, 1))->isChecked());
    // Ticking design 1 makes its empty gray-zone edit be read as a number. Exactly one application
    // error is recorded, with the empty text quoted.
    QCOMPARE(fixture.messages.entries.size(), size_t(1));
    const auto& report = fixture.messages.entries.front();
    QCOMPARE(report.kind, platform::RecordingMessageService::Kind::ApplicationError);
    QCOMPARE(report.text, QString("'' is not a valid floating point value."));
    // The update ended at design 1: lists emptied, design 2 not handled, nothing redrawn.
    QCOMPARE(redraws(allGraphs()), before);
    for (size_t g = 0; g < p.graphs.size(); ++g) {
        QVERIFY(shownSubsets(p.graphs[g].graph).empty());
        // Design 2's limits from before the error are still on its lines.
        QCOMPARE(p.graphs[g].graph->vertLineAnnotation(2), limit(g, 2, false));
    }
}

void TestCurves::clearAll()
{
    QFETCH(QString, which);
    const Page p = page(which);
    const Page other = page(otherPage(which));

    // Both pages: designs 1 to 3 computed, with legends, styles and colours of
    // their own, titles changed, inputs typed (designs 4 and 5 too).
    for (const Page& q : {other, p}) {
        showPage(q);
        for (int press = 0; press < 3; ++press)
            clickTool("btnNewGraph");
        for (int k = 1; k <= 3; ++k) {
            drawDesign(q, k);
            q.dialog->setLegendTitle(k, numbered("Site ", k));
        }
        for (const PageGraph& pg : q.graphs) {
            q.dialog->setTitleText(pg.mainTitleEdit, "Changed");
            q.dialog->setTitleText(pg.subTitleEdit, "Changed too");
        }
        for (int k = 1; k <= 5; ++k)
            for (const auto& input : q.inputs)
                component<QLineEdit>(numbered(input.first, k))->setText("0.5");
        component<QLineEdit>(q.sharedInput)->setText("20");
    }
    const auto styleList = [&](const Page& q, int k) {
        return q.dialog->findChild<QComboBox*>(
            numbered(q.name == "NAAQS" ? "dbcbLineStyle" : "dbcbPointStyleAQI", k));
    };
    const auto colourList = [&](const Page& q, int k) {
        return q.dialog->findChild<QComboBox*>(numbered(q.name == "NAAQS" ? "dbcbLineColor" : "dbcbLineColorAQI", k));
    };
    for (int k = 1; k <= 3; ++k) {
        // Style index 4 and colour index 6 are chosen for designs 1 to 3 on the tested page only,
        // and are expected to survive Clear All.
        styleList(p, k)->setCurrentIndex(4);
        colourList(p, k)->setCurrentIndex(6);
    }
    const QString errorEdit = which == "NAAQS" ? "editErrorTypeI" : "editErrorType1AQI";
    // The error-rate input is changed to show that Clear All leaves it as typed.
    component<QLineEdit>(errorEdit)->setText(".1");
    showPage(p);

    std::vector<PESGraph*> otherGraphs;
    for (const PageGraph& pg : other.graphs)
        otherGraphs.push_back(pg.graph);
    // The redraw counts are recorded before the click: the tested page's graphs must be redrawn,
    // and the other page's must not.
    const std::vector<int> otherRedraws = redraws(otherGraphs);
    std::vector<int> pageRedraws;
    for (const PageGraph& pg : p.graphs)
        pageRedraws.push_back(pg.graph->redrawCount());

    clickTool("btnClearAll");

    QVERIFY(fixture.messages.entries.empty());
    QCOMPARE(p.counter(*frmMain), 0);
    // The clearing flag must be back to false once Clear All returns, so later check-box changes
    // are handled normally.
    QVERIFY(!MainWindowProbe::clearing(*frmMain));
    // The x range returns to the inverted start value, with the minimum above the maximum, as
    // after form creation.
    QCOMPARE(p.xRange(*frmMain).minimum, 10000.0);
    QCOMPARE(p.xRange(*frmMain).maximum, 0.0);
    for (size_t g = 0; g < p.graphs.size(); ++g) {
        const PageGraph& pg = p.graphs[g];
        const PESGraph* graph = pg.graph;
        QCOMPARE(graph->subsets(), 0);
        // Subsets 0 to 5 of designs 1 to 3 hold only the null marker on x. All ten vertical lines
        // and both horizontal lines are out of view.
        for (int s = 0; s < 6; ++s)
            QCOMPARE(graph->xData(s, 0), float(pe::NullValue));
        for (int s = 0; s < 10; ++s)
            QCOMPARE(graph->vertLineAnnotation(s), pe::LineOutOfView);
        QCOMPARE(graph->horzLineAnnotation(0), pe::LineOutOfView);
        QCOMPARE(graph->horzLineAnnotation(1), pe::LineOutOfView);
        QVERIFY(graph->state().firstSubsetList.empty());
        QCOMPARE(graph->mainTitle(), pg.mainTitle);
        QCOMPARE(graph->subTitle(), pg.subTitle);
        QCOMPARE(graph->xAxisLabel(), pg.xAxisLabel);
        QCOMPARE(graph->yAxisLabel(), QString("Power"));
        QCOMPARE(graph->drawnText(pe::XAxisLabel), pg.xAxisLabel);
        QVERIFY(graph->redrawCount() > pageRedraws[g]);
        for (int k = 1; k <= 3; ++k) {
            // Legend text back, chosen style and colour kept.
            QCOMPARE(graph->subsetLabels(2 * k - 2), numbered("Power Curve ", k));
            QCOMPARE(graph->subsetLineTypes(2 * k - 2), 4);
            QCOMPARE(graph->subsetColors(2 * k - 1).rgb(), qRgb(0, 128, 128));
        }
    }
    // The dialog's title edits read their resource texts again.
    for (const PageGraph& pg : p.graphs) {
        QCOMPARE(p.dialog->titleText(pg.mainTitleEdit), pg.mainTitle);
        QCOMPARE(p.dialog->titleText(pg.subTitleEdit), pg.subTitle);
    }
    for (int k = 1; k <= 5; ++k) {
        // Three designs were open, so designs 1 to 3 are reset and designs 4 and 5 keep "0.5".
        const bool reset = k <= 3;
        for (const auto& input : p.inputs)
            QCOMPARE(component<QLineEdit>(numbered(input.first, k))->text(), reset ? input.second : QString("0.5"));
        for (const PageGraph& pg : p.graphs) {
            if (reset) {
                QCOMPARE(component<QLineEdit>(numbered(pg.lowerEdit, k))->text(), QString());
                QCOMPARE(component<QLineEdit>(numbered(pg.upperEdit, k))->text(), QString());
            }
        }
        QCheckBox* box = component<QCheckBox>(numbered(p.checkBox, k));
        QVERIFY(!box->isChecked());
        QVERIFY(!box->isEnabled());
        // Design 1's tab is not checked because it always stays visible. Designs 2 to 5 must be
        // hidden again on the page and in the dialog.
        if (k > 1) {
            QVERIFY(!p.designTabs->isTabVisible(k - 1));
            QVERIFY(!p.dialog->isDesignTabVisible(k));
        }
        if (reset) {
            QCOMPARE(p.dialog->legendTitle(k), numbered("Power Curve ", k));
            QCOMPARE(styleList(p, k)->currentIndex(), 4);
            QCOMPARE(colourList(p, k)->currentIndex(), 6);
        }
    }
    QCOMPARE(component<QLineEdit>(p.sharedInput)->text(), p.sharedText);
    QCOMPARE(component<QLineEdit>(errorEdit)->text(), QString(".1"));
    QCOMPARE(p.designTabs->currentIndex(), 0);

    // The other page keeps everything, and the check boxes that Clear All
    // unticked redrew nothing.
    QCOMPARE(redraws(otherGraphs), otherRedraws);
    // The other page still counts three open designs (counter 6) and keeps its data, lines,
    // legends and titles.
    QCOMPARE(other.counter(*frmMain), 6);
    QCOMPARE(component<QLineEdit>(other.sharedInput)->text(), QString("20"));
    for (int k = 1; k <= 3; ++k) {
        QVERIFY(component<QCheckBox>(numbered(other.checkBox, k))->isChecked());
        QCOMPARE(other.dialog->legendTitle(k), numbered("Site ", k));
        QCOMPARE(component<QLineEdit>(numbered(other.inputs.front().first, k))->text(), QString("0.5"));
        for (size_t g = 0; g < other.graphs.size(); ++g) {
            const PESGraph* graph = other.graphs[g].graph;
            QCOMPARE(graph->xData(2 * k - 2, 0), 12.0F);
            QCOMPARE(graph->vertLineAnnotation(2 * k - 1), limit(g, k, true));
            QCOMPARE(component<QLineEdit>(numbered(other.graphs[g].lowerEdit, k))->text(),
                     platform::FloatToStr(limit(g, k, false)));
        }
        if (k > 1)
            QVERIFY(other.designTabs->isTabVisible(k - 1));
    }
    for (const PageGraph& pg : other.graphs) {
        QCOMPARE(pg.graph->subsets(), 6);
        QCOMPARE(pg.graph->mainTitle(), QString("Changed"));
        QCOMPARE(pg.graph->subsetLabels(0), QString("Site 1"));
        QCOMPARE(shownSubsets(pg.graph), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    }

    // The page starts afresh: the second "New Graph" opens design 2 again.
    clickTool("btnNewGraph");
    clickTool("btnNewGraph");
    QCOMPARE(p.counter(*frmMain), 4);
    QVERIFY(p.designTabs->isTabVisible(1));
    QVERIFY(component<QCheckBox>(numbered(p.checkBox, 1))->isEnabled());
}

void TestCurves::clearAllBeforeAnyDesign()
{
    QFETCH(QString, which);
    const Page p = page(which);
    showPage(p);
    const QString typed = numbered(p.inputs.front().first, 1);
    // With no design opened, this typed text must survive Clear All, unlike the reset inputs of
    // opened designs in clearAll.
    component<QLineEdit>(typed)->setText("0.25");
    for (const PageGraph& pg : p.graphs) {
        pg.graph->setHorzLineAnnotation(0, 0.05);
        pg.graph->setXAxisLabel("Changed");
    }
    const PageGraph& first = p.graphs.front();
    auto* mainTitleEdit = p.dialog->findChild<QLineEdit*>(
        which == "NAAQS" ? "editMainTitleAnnualAvg" : "editMainTitleDailyStdAQI");
    mainTitleEdit->setText("Mine");
    // Editing the dialog's title edit changes the graph's main title at once, before Clear All
    // puts both back.
    QCOMPARE(first.graph->mainTitle(), QString("Mine"));

    clickTool("btnClearAll");

    // Titles, labels and lines reset; design 1's inputs as typed.
    QCOMPARE(mainTitleEdit->text(), first.mainTitle);
    for (const PageGraph& pg : p.graphs) {
        QCOMPARE(pg.graph->mainTitle(), pg.mainTitle);
        QCOMPARE(pg.graph->xAxisLabel(), pg.xAxisLabel);
        QCOMPARE(pg.graph->subsets(), 0);
        QCOMPARE(pg.graph->horzLineAnnotation(0), pe::LineOutOfView);
    }
    QCOMPARE(component<QLineEdit>(typed)->text(), QString("0.25"));
    QCOMPARE(p.counter(*frmMain), 0);
    QVERIFY(fixture.messages.entries.empty());
}

// The dialog's title and legend edits that "Clear All" writes show the start
// of their text, as after start-up, not its end.
void TestCurves::clearAllShowsDialogTextsFromTheStart()
{
    QFETCH(QString, which);
    const Page p = page(which);
    showPage(p);
    clickTool("btnNewGraph");
    drawDesign(p, 1);
    QStringList edits = {numbered(which == "NAAQS" ? "editLegendTitle" : "editLegendTitleAQI", 1)};
    for (const PageGraph& pg : p.graphs)
        edits << pg.mainTitleEdit << pg.subTitleEdit;
    p.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(p.dialog));
    for (const QString& name : edits) {
        auto* edit = p.dialog->findChild<QLineEdit*>(name);
        QVERIFY2(edit != nullptr, qPrintable(name));
        // Clicking focuses the edit; End moves the cursor past the text, so the typed words are
        // appended.
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClicks(edit, " of the site");
    }
    // The dialog was active after the typing, so the main window is activated again before its
    // tool button is clicked.
    frmMain->activateWindow();
    clickTool("btnClearAll");
    for (const QString& name : edits) {
        auto* edit = p.dialog->findChild<QLineEdit*>(name);
        QVERIFY2(!edit->text().endsWith(" of the site"), qPrintable(name));
        // A cursor at position 0 makes the edit show the beginning of its text.
        QCOMPARE(edit->cursorPosition(), 0);
    }
    QVERIFY(fixture.messages.entries.empty());
}

void TestCurves::graphProperties()
{
    QFETCH(QString, which);
    const Page p = page(which);
    const Page other = page(otherPage(which));
    showPage(p);

    clickTool("btnGraphProp");
    QVERIFY(QTest::qWaitForWindowExposed(p.dialog));
    // The dialog is not modal, so the main window stays usable while it is open; only the active
    // page's dialog opens.
    QVERIFY(!p.dialog->isModal());
    QVERIFY(!other.dialog->isVisible());
    QVERIFY(frmMain->isVisible());

    // Closing only hides; the next showing finds the dialog as it was left.
    p.dialog->setLegendTitle(1, "Kept");
    QVERIFY(p.dialog->close());
    QVERIFY(!p.dialog->isVisible());
    clickTool("btnGraphProp");
    QVERIFY(p.dialog->isVisible());
    // The legend text typed before closing is still there, so close() only hid the dialog.
    QCOMPARE(p.dialog->legendTitle(1), QString("Kept"));
    QVERIFY(fixture.messages.entries.empty());
}

void TestCurves::print()
{
    QFETCH(QString, which);
    const Page p = page(which);
    showPage(p);
    // Unequal graph heights tell the export dialogs apart.
    if (auto* splitter = frmMain->findChild<QSplitter*>("Splitter1"))
        splitter->setSizes({320, 160});
    // processEvents applies the splitter's new sizes before the export sizes are read.
    QApplication::processEvents();

    std::vector<QSize> offered;
    QTimer closer;
    // The click returns only after the modal export dialogs have closed. A timer firing every 10
    // ms inside their event loops records each dialog's offered size and rejects it.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog != nullptr && QByteArray(dialog->metaObject()->className()) == "ExportDialog") {
            offered.push_back(QSize(dialog->findChild<QSpinBox*>("spinWidth")->value(),
                                    dialog->findChild<QSpinBox*>("spinHeight")->value()));
            dialog->reject();
        }
    });
    closer.start(10);
    clickTool("btnPRint");
    closer.stop();

    std::vector<QSize> expected;
    for (const PageGraph& pg : p.graphs)
        expected.push_back(pg.graph->defaultExportSize());
    // One export dialog per graph is expected, in the page's graph order, each offering that
    // graph's default export size.
    QCOMPARE(offered, expected);
    // Only the NAAQS page has two graphs; for it the two offered sizes must differ.
    if (expected.size() == 2)
        QVERIFY(expected[0] != expected[1]);
    QVERIFY(fixture.messages.entries.empty());
}

QTEST_MAIN(TestCurves)
#include "tst_curves.moc"
