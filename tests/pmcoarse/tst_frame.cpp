// Start-up, the start-up box, the wait box and the main window's frame as a
// user first meets them.

#include "CoarseTestSupport.h"
#include "GraphProp.h"
#include "MainWindowProbe.h"
#include "PESGraph.h"
#include "Splash.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace coarse;

// Each test gets freshly created forms and destroys them afterwards; init does not open the main
// window, so start-up itself can be checked.
class TestFrame : public QObject {
    Q_OBJECT

private slots:
    void init() { fixture.create(); }
    void cleanup() { fixture.destroy(); }

    void onlyTheStartUpBoxShowsAfterStartUp();
    void okShowsTheMainWindow();
    void closingEndsTheProgram_data();
    void closingEndsTheProgram();
    void startUpAndWaitBoxes();
    void graphsBeforeAnyDesign();
    void curvePagesAndStateBeforeAnyDesign();
    void graphPropertiesDialog();

private:
    FormsFixture fixture;
};

void TestFrame::onlyTheStartUpBoxShowsAfterStartUp()
{
    frmSplashMain->show();
    QVERIFY(QTest::qWaitForWindowExposed(frmSplashMain));
    QStringList visible;
    // Collects the class names of visible top-level widgets, so any other visible window fails the
    // comparison.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            visible << window->metaObject()->className();
    }
    QCOMPARE(visible, QStringList{"TfrmSplashMain"});
}

void TestFrame::okShowsTheMainWindow()
{
    control<QTabWidget>("PageControl")->setCurrentIndex(0);
    openMainWindow();
    QVERIFY(frmMain->isVisible());
    QVERIFY(!frmSplashMain->isVisible());
    QCOMPARE(frmMain->windowTitle(), QString("QuorvoCoarse - Beta 2"));
    QCOMPARE(control<QTabWidget>("PageControlStudy")->currentWidget()->objectName(), QString("SheetNAAQS"));
    QCOMPARE(control<QTabWidget>("PageControl")->currentWidget()->objectName(), QString("sheetGraph1"));
    QVERIFY(!frmSplash->isVisible());
    QVERIFY(!frmGraphProp->isVisible());
    // Opening the window must not count as an end of the program; programEnds counts those ends.
    QCOMPARE(fixture.programEnds, 0);
    QVERIFY(fixture.messages.entries.empty());
}

void TestFrame::closingEndsTheProgram_data()
{
    // One row closes the start-up box before OK, the other closes the main window after OK.
    QTest::addColumn<bool>("pressOk");
    QTest::newRow("start-up box closed before OK") << false;
    QTest::newRow("main window closed after OK") << true;
}

void TestFrame::closingEndsTheProgram()
{
    QFETCH(bool, pressOk);
    if (pressOk) {
        openMainWindow();
        frmMain->close();
    } else {
        frmSplashMain->show();
        QVERIFY(QTest::qWaitForWindowExposed(frmSplashMain));
        frmSplashMain->close();
    }
    // Either route must end the program exactly once.
    QCOMPARE(fixture.programEnds, 1);
}

// Reads the two boxes' titles and texts without showing them; the disclaimer splits into three
// paragraphs at blank lines.
void TestFrame::startUpAndWaitBoxes()
{
    QCOMPARE(frmSplashMain->windowTitle(), QString("QuorvoCoarse - Beta 2"));
    const QString disclaimer = frmSplashMain->findChild<QPlainTextEdit*>("memoDisclaimer")->toPlainText();
    QCOMPARE(disclaimer.split("\n\n").size(), 3);
    // The disclaimer memo is left editable.
    QVERIFY(!frmSplashMain->findChild<QPlainTextEdit*>("memoDisclaimer")->isReadOnly());
    QCOMPARE(frmSplash->windowTitle(), QString("NAAQS"));
    QCOMPARE(frmSplash->statusText(), QString("Updating Graph. Please wait..."));
}

void TestFrame::graphsBeforeAnyDesign()
{
    openMainWindow();
    const PESGraph* annual = frmMain->PESGrphAnnualAvg();
    const PESGraph* daily = frmMain->PESgrphDailyStnd();
    QCOMPARE(annual->mainTitle(), QString("Decision Performance Curves for the PMcoarse Annual Standard"));
    QCOMPARE(daily->mainTitle(), QString("Decision Performance Curves for the PMcoarse Daily Standard"));
    QCOMPARE(annual->xAxisLabel(), QString("True 3-yr Mean PMcoarse Mass Concentration"));
    QCOMPARE(daily->xAxisLabel(), QString("True Daily Standard Percentile (ug/m^3)"));
    // Each graph's expected manual axes: annual x from 20 to 50 with y up to 100, daily x from 50
    // to 80 with y up to 1.
    struct Range {
        const PESGraph* graph;
        double minX, maxX, maxY;
    };
    for (const Range& r : {Range{annual, 20, 50, 100}, Range{daily, 50, 80, 1}}) {
        QCOMPARE(r.graph->manualMinX(), r.minX);
        QCOMPARE(r.graph->manualMaxX(), r.maxX);
        QCOMPARE(r.graph->manualMinY(), 0.0);
        QCOMPARE(r.graph->manualMaxY(), r.maxY);
        QCOMPARE(r.graph->subTitle(), QString());
        QCOMPARE(r.graph->yAxisLabel(), QString("Power"));
        // Before any design, subset 0 has no drawn points.
        QVERIFY(r.graph->drawnPoints(0).isEmpty());
    }
}

void TestFrame::curvePagesAndStateBeforeAnyDesign()
{
    openMainWindow();
    auto* pages = control<QTabWidget>("PageControl");
    QCOMPARE(pages->count(), 5);
    // Each of the five pages has tab "Curve k", Tag k, a disabled unchecked "View Curve k" box and
    // an "Update Graph" button, and only page 1 is visible.
    for (int k = 1; k <= 5; ++k) {
        QCOMPARE(pages->tabText(k - 1), QString("Curve %1").arg(k));
        QCOMPARE(pages->widget(k - 1)->property("Tag").toInt(), k);
        QCOMPARE(pages->isTabVisible(k - 1), k == 1);
        auto* box = control<QCheckBox>(QString("cbGraph%1").arg(k));
        QCOMPARE(box->text(), QString("View Curve %1").arg(k));
        QVERIFY(!box->isEnabled());
        QVERIFY(!box->isChecked());
        QCOMPARE(control<QPushButton>(QString("btnUpdate%1").arg(k))->text(), QString("Update Graph"));
    }
    auto* popDist = control<QComboBox>("cboPopDist");
    // The distribution list starts hidden and disabled on Log Normal, which is code 1.
    QVERIFY(!popDist->isVisible());
    QVERIFY(!popDist->isEnabled());
    QCOMPARE(popDist->currentText(), QString("Log Normal"));
    QVERIFY(!input("editSamplingB1")->isVisible());
    QCOMPARE(MainWindowProbe::popDistribution(*frmMain), 1);
    QCOMPARE(MainWindowProbe::engineStatus(*frmMain), 0);
    QCOMPARE(MainWindowProbe::naaqsSubsetCount(*frmMain), 0);
    // Starting x ranges: annual minimum 10000, daily maximum 0.
    QCOMPARE(MainWindowProbe::annualXRange(*frmMain).minimum, 10000.0);
    QCOMPARE(MainWindowProbe::dailyXRange(*frmMain).maximum, 0.0);
}

void TestFrame::graphPropertiesDialog()
{
    openMainWindow();
    click("btnGraphProp");
    QVERIFY(frmGraphProp->isVisible());
    // At first opening the annual title says "Curves" and the daily title says "Curve".
    QCOMPARE(frmGraphProp->titleText("editMainTitleAnnualAvg"),
             QString("Decision Performance Curves for the PMcoarse Annual Standard"));
    QCOMPARE(frmGraphProp->titleText("editMainTitleDailyStd"),
             QString("Decision Performance Curve for the PMcoarse Daily Standard"));
    // The dialog has no subtitle edit for the annual graph.
    QVERIFY(frmGraphProp->findChild<QLineEdit*>("editSubTitleAnnualAvg") == nullptr);
    // Design 5's legend starts as "Perf Curve 5", while the others read "Curve k".
    QCOMPARE(frmGraphProp->legendTitle(5), QString("Perf Curve 5"));
    QCOMPARE(frmGraphProp->legendTitle(2), QString("Curve 2"));
    // Design 3 starts with line style index 2 and design 4 with colour index 3.
    QCOMPARE(frmGraphProp->lineStyleIndex(3), 2);
    QCOMPARE(frmGraphProp->lineColorIndex(4), 3);
    // Design tab 2 stays hidden until page 2 is opened.
    QVERIFY(!frmGraphProp->isDesignTabVisible(2));
    // Its title edits act on this program's graphs.
    frmGraphProp->setTitleText("editMainTitleAnnualAvg", "Mine");
    QCOMPARE(frmMain->PESGrphAnnualAvg()->mainTitle(), QString("Mine"));
}

QTEST_MAIN(TestFrame)
#include "tst_frame.moc"
