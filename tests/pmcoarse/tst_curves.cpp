// Curve management: "New Graph" with its page copy, the "View Curve" boxes and
// "Clear All", driven through the tool bar with a test double of the library.

#include "CoarseTestSupport.h"
#include "GraphProp.h"
#include "MainWindowProbe.h"
#include "PESGraph.h"

#include <QCheckBox>
#include <QComboBox>

using namespace coarse;

namespace {

// The 20 inputs of the page copy, by family name.
const QStringList pageInputs = {
    "editAnnualStd",    "editDailyStd",     "editDailyPercentile", "editBiasA",         "editBiasB",
    "editCompletenessA", "editCompletenessB", "editSamplingA",     "editSamplingB",     "editMeasurementA",
    "editMeasurementB", "editPopulationA",  "editPopulationB",     "editAutoCorrA",     "editAutoCorrB",
    "editRatioA",       "editRatioB",       "editPhaseShiftA",     "editCorr25A",       "editAvgRatioA",
};

// Builds a gray-zone edit's name from a letter and a page number: ('a', 2) gives "edita2", while
// ('a', 3) gives "editA3".
QString grayZone(char letter, int k)
{
    // Pages 3 to 5 spell them in upper case.
    return QString("edit%1%2").arg(k <= 2 ? QChar(letter) : QChar(letter).toUpper()).arg(k);
}

// Types action limits that pass their range tests (annual 40, daily 100, percentile 0.98) into
// page k, so that an update of design k reaches the engine.
void fillActionLimits(int k)
{
    type(QString("editAnnualStd%1").arg(k), "40");
    type(QString("editDailyStd%1").arg(k), "100");
    type(QString("editDailyPercentile%1").arg(k), "0.98");
}

QCheckBox* viewBox(int k)
{
    return control<QCheckBox>(QString("cbGraph%1").arg(k));
}

}  // namespace

// Each test starts from freshly created forms with the engine replaced by FakePlenarDrennic and
// the main window opened, and cleanup destroys the forms so nothing carries into the next test.
class TestCurves : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        fixture.create();
        // Resetting the double clears the previous test's call count, status, throw flag and limit
        // offset.
        fakeEngine = FakeEngine{};
        MainWindowProbe::setEngine(*frmMain, &FakePlenarDrennic);
        // The engine is set before the window opens, so every update from here on reaches the
        // double.
        openMainWindow();
    }
    void cleanup() { fixture.destroy(); }

    void newGraphCopiesPageOne();
    void newGraphCountsPastPageFive();
    void everyCurveTabInView();
    void viewCurveShowsAndHidesDesigns();
    void clearAllResetsEverything();
    void clearAllWithNothingOpen();

private:
    FormsFixture fixture;
};

void TestCurves::newGraphCopiesPageOne()
{
    type("editBiasA1", "0.2");
    type("editRatioB1", "9");
    click("btnNewGraph");  // counter 0: only raises it
    QVERIFY(!control<QTabWidget>("PageControl")->isTabVisible(1));
    QCOMPARE(MainWindowProbe::naaqsSubsetCount(*frmMain), 2);

    // The first press only moved the counter from 0 to 2; this second one opens page 2, turns to
    // it, shows design tab 2, copies page 1's inputs and moves the counter to 4.
    click("btnNewGraph");

    auto* pages = control<QTabWidget>("PageControl");
    QVERIFY(pages->isTabVisible(1));
    QCOMPARE(pages->currentIndex(), 1);
    QVERIFY(frmGraphProp->isDesignTabVisible(2));
    QCOMPARE(frmGraphProp->currentDesignTab(), 2);
    QVERIFY(viewBox(1)->isEnabled());
    QVERIFY(!viewBox(2)->isEnabled());
    // Every one of the 20 page inputs on page 2 must equal page 1's, the two values typed above
    // included.
    for (const QString& family : pageInputs)
        QCOMPARE(input(family + "2")->text(), input(family + "1")->text());
    QCOMPARE(input("editBiasA2")->text(), QString("0.2"));
    QCOMPARE(input("editAnnualStd2")->text(), QString());  // empty limits are copied too
    // Gray-zone edits are not copied, so page 2's stay empty.
    for (char letter : {'a', 'b', 'c', 'd'})
        QCOMPARE(input(grayZone(letter, 2))->text(), QString());
    QCOMPARE(MainWindowProbe::naaqsSubsetCount(*frmMain), 4);
}

void TestCurves::newGraphCountsPastPageFive()
{
    // The first press only raises the counter to 2 and the next four open pages 2 to 5, each
    // adding 2, so the counter reaches 10 with page 5 (index 4) current.
    for (int press = 0; press < 5; ++press)
        click("btnNewGraph");
    QCOMPARE(MainWindowProbe::naaqsSubsetCount(*frmMain), 10);
    for (int k = 2; k <= 5; ++k)
        QVERIFY(control<QTabWidget>("PageControl")->isTabVisible(k - 1));
    QCOMPARE(control<QTabWidget>("PageControl")->currentIndex(), 4);
    // With no page left to open, each press still adds 2: 10, then 12, then 14.
    click("btnNewGraph");
    click("btnNewGraph");
    QCOMPARE(MainWindowProbe::naaqsSubsetCount(*frmMain), 14);

    // The next update makes the counter the graphs' subset count.
    clickCurveTab(1);
    fillActionLimits(1);
    click("btnUpdate1");
    QCOMPARE(frmMain->PESGrphAnnualAvg()->subsets(), 14);
    QCOMPARE(frmMain->PESgrphDailyStnd()->subsets(), 14);
}

// The curve tabs wrap onto rows at the window's first size, every shown one
// whole, a click on a tab in another row brings its row next to the page (the
// page below is the tab's), and they go back to one row as pages close.
void TestCurves::everyCurveTabInView()
{
    // At the window's size hint the five tabs cannot fit in one row.
    frmMain->resize(frmMain->sizeHint());
    auto* tabs = control<WrappingTabWidget>("PageControl");
    for (int press = 0; press < 5; ++press)
        click("btnNewGraph");
    // QTRY polls, so the tab bar can relayout after the pages open before the row count is read.
    QTRY_VERIFY(tabs->tabBar()->rowCount() > 1);
    verifyTabsInView(*tabs);
    for (int k = 1; k <= 5; ++k) {
        clickCurveTab(k);
        QCOMPARE(tabs->currentIndex(), k - 1);
    }
    clickTabsWhereReported(*tabs, {1, 4, 0, 2, 3, 1});
    verifyTabsInView(*tabs);
    // Clear All hides pages 2 to 5, so the remaining tab fits one row again.
    click("btnClearAll");
    QTRY_COMPARE(tabs->tabBar()->rowCount(), 1);
    verifyTabsInView(*tabs);
}

void TestCurves::viewCurveShowsAndHidesDesigns()
{
    fillActionLimits(1);
    click("btnUpdate1");
    click("btnNewGraph");
    type("editAnnualStd2", "20");
    click("btnUpdate2");
    PESGraph* annual = frmMain->PESGrphAnnualAvg();
    PESGraph* daily = frmMain->PESgrphDailyStnd();
    // Each drawn design owns two subsets: design 1 has 0 and 1, design 2 has 2 and 3.
    QCOMPARE(annual->state().subsetsToShow, (std::vector<int>{0, 1, 2, 3}));
    // The fake's lower limit for annual standard 20 is 20 * 0.9 + 0 = 18, drawn as design 2's
    // first vertical line, index 2.
    QCOMPARE(annual->vertLineAnnotation(2), 18.0);

    // Unchecking design 2 hides subsets 2 and 3 on both graphs and sets its two vertical lines to
    // -1.
    click(viewBox(2));

    QVERIFY(!viewBox(2)->isChecked());
    for (PESGraph* graph : {annual, daily}) {
        QCOMPARE(graph->state().subsetsToShow, (std::vector<int>{0, 1}));
        QCOMPARE(graph->vertLineAnnotation(2), -1.0);
        QCOMPARE(graph->vertLineAnnotation(3), -1.0);
    }
    click(viewBox(2));
    QCOMPARE(daily->state().subsetsToShow, (std::vector<int>{0, 1, 2, 3}));
    // Checked again, design 2 returns; its daily upper limit is 100 * 1.1 = 110 at index 3.
    QCOMPARE(daily->vertLineAnnotation(3), 110.0);
    QVERIFY(fixture.messages.entries.empty());
}

void TestCurves::clearAllResetsEverything()
{
    fillActionLimits(1);
    type("editCompletenessA1", "0.9");
    click("btnUpdate1");
    for (int press = 0; press < 4; ++press)
        click("btnNewGraph");
    click("btnUpdate5");
    frmGraphProp->setLegendTitle(5, "Mine");
    frmGraphProp->setTitleText("editMainTitleDailyStd", "Other");
    control<QComboBox>("cboPopDist")->setCurrentText("Gamma");
    frmMain->PESgrphDailyStnd()->setSubTitle("Sub");

    // Clear All runs after five pages, a drawn design 5, and changed titles, legend, distribution
    // and subtitle.
    click("btnClearAll");

    // The clearing flag must be down again once Clear All returns.
    QVERIFY(!MainWindowProbe::clearing(*frmMain));
    QCOMPARE(MainWindowProbe::naaqsSubsetCount(*frmMain), 0);
    QCOMPARE(MainWindowProbe::popDistribution(*frmMain), 1);
    QCOMPARE(control<QComboBox>("cboPopDist")->currentText(), QString("Log Normal"));
    // The x ranges return to their values before any design: annual minimum 10000, daily maximum
    // 0.
    QCOMPARE(MainWindowProbe::annualXRange(*frmMain).minimum, 10000.0);
    QCOMPARE(MainWindowProbe::dailyXRange(*frmMain).maximum, 0.0);
    const PESGraph* daily = frmMain->PESgrphDailyStnd();
    QCOMPARE(daily->xAxisLabel(), QString("True Mean PMcoarse Daily Std"));
    QCOMPARE(daily->mainTitle(), QString("Decision Performance Curves for the PMcoarse Daily Standard"));
    QCOMPARE(daily->subTitle(), QString());
    QCOMPARE(frmMain->PESGrphAnnualAvg()->subsets(), 0);
    QCOMPARE(daily->horzLineAnnotation(0), -1.0);
    QCOMPARE(frmGraphProp->titleText("editMainTitleDailyStd"),
             QString("Decision Performance Curves for the PMcoarse Daily Standard"));
    // Legend titles go back to "Curve k", replacing the "Mine" set for design 5.
    QCOMPARE(frmGraphProp->legendTitle(5), QString("Curve 5"));
    QCOMPARE(frmGraphProp->legendTitle(1), QString("Curve 1"));
    // Every page returns to its defaults (completeness A 0.75, ratio B 5.3, empty limits and gray
    // zones), and only page 1 and design tab 1 stay visible.
    for (int k = 1; k <= 5; ++k) {
        QCOMPARE(input(QString("editCompletenessA%1").arg(k))->text(), QString("0.75"));
        QCOMPARE(input(QString("editAnnualStd%1").arg(k))->text(), QString());
        QCOMPARE(input(QString("editRatioB%1").arg(k))->text(), QString("5.3"));
        QCOMPARE(input(grayZone('a', k))->text(), QString());
        QVERIFY(!viewBox(k)->isChecked());
        QVERIFY(!viewBox(k)->isEnabled());
        QCOMPARE(control<QTabWidget>("PageControl")->isTabVisible(k - 1), k == 1);
        QCOMPARE(frmGraphProp->isDesignTabVisible(k), k == 1);
        // Design k's first vertical line is annotation 2k - 2, for example 8 for design 5.
        QCOMPARE(daily->vertLineAnnotation(2 * k - 2), -1.0);
    }
    QCOMPARE(control<QTabWidget>("PageControl")->currentIndex(), 0);
    QVERIFY(fixture.messages.entries.empty());
}

void TestCurves::clearAllWithNothingOpen()
{
    type("editBiasA1", "0.2");
    fakeEngine.status = 3;
    fillActionLimits(1);
    click("btnUpdate1");  // raises the counter despite the status
    QCOMPARE(MainWindowProbe::engineStatus(*frmMain), 3);
    click("btnClearAll");
    // The counter was above 0, so Clear All resets the status to 0 and page 1's bias to its
    // default 0.1.
    QCOMPARE(MainWindowProbe::engineStatus(*frmMain), 0);
    QCOMPARE(input("editBiasA1")->text(), QString("0.1"));

    // With the counter at 0 the texts of page 1 stay.
    type("editBiasA1", "0.2");
    click("btnClearAll");
    QCOMPARE(input("editBiasA1")->text(), QString("0.2"));
    QCOMPARE(frmMain->PESgrphDailyStnd()->xAxisLabel(), QString("True Mean PMcoarse Daily Std"));
}

QTEST_MAIN(TestCurves)
#include "tst_curves.moc"
