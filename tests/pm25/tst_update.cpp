// "Update Graph" on both pages, driven as a user does it: typing into the
// inputs, clicking the design tabs, "New Graph" and "Update Graph".

#include "Conversions.h"
#include "FormsFixture.h"
#include "Kormavel.h"
#include "Main.h"
#include "MainWindowProbe.h"
#include "OtherRoutes.h"
#include "TabRects.h"
#include "PESGraph.h"
#include "Simvela.h"
#include "Splash.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>
#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>

namespace {

using Array = std::array<double, 102>;
constexpr int curvePoints = 101;
constexpr int limit = 101;

// fnSimvela's output block, in parameter order.
struct SimvelaOutput {
    Array annualProbLowBias, annualX1, annualProbHighBias, annualX2;
    Array dailyProbLowBias, dailyX1, dailyProbHighBias, dailyX2;
};

void click(const QString& name)
{
    QTest::mouseClick(control<QAbstractButton>(name), Qt::LeftButton);
}

void clickTab(const QString& tabWidget, int index)
{
    auto* tabs = control<QTabWidget>(tabWidget);
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabRectOf(tabs, index).center());
}

// Replaces an input's text by typing and leaves it with Tab, so its range test runs.
void type(const QString& input, const QString& text)
{
    auto* edit = control<QLineEdit>(input);
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
}

void type(std::initializer_list<std::pair<const char*, const char*>> inputs)
{
    for (const auto& [input, value] : inputs)
        type(input, value);
}

QString text(const QString& edit)
{
    return control<QLineEdit>(edit)->text();
}

// The tracker's rule: 100 and 0 start every plot's extents, the tracker only widens.
struct Extent {
    double minimum = 10000.0;
    double maximum = 0.0;
    void takeIn(const double* x0, const double* x1)
    {
        double lo = 100.0;
        double hi = 0.0;
        for (int i = 0; i < curvePoints; ++i) {
            lo = std::min({lo, x0[i], x1[i]});
            hi = std::max({hi, x0[i], x1[i]});
        }
        minimum = std::min(minimum, lo);
        maximum = std::max(maximum, hi);
    }
};

// What a completed update leaves for design k's subsets s0 = 2k − 2 and s1 on one graph.
struct DesignOnGraph {
    const PESGraph* graph;
    int k;
    const double* y0;
    const double* x0;
    const double* y1;
    const double* x1;
    QString lowerEdit;  // its text: the lower limit, as shown
    QString upperEdit;
    double lowerLimit;  // the library's limits
    double upperLimit;
    QRgb colour;
    int lineType;
};

void verifyDesign(const DesignOnGraph& d)
{
    const PESGraph* g = d.graph;
    const int s0 = 2 * d.k - 2;
    const int s1 = s0 + 1;
    for (int i = 0; i < curvePoints; ++i) {
        // Exact: single precision of the library's values, nothing else.
        QVERIFY2(g->yData(s0, i) == float(d.y0[i]) && g->xData(s0, i) == float(d.x0[i]) &&
                     g->yData(s1, i) == float(d.y1[i]) && g->xData(s1, i) == float(d.x1[i]),
                 qPrintable(QString("point %1").arg(i)));
    }
    QCOMPARE(text(d.lowerEdit), platform::FloatToStr(d.lowerLimit));
    QCOMPARE(text(d.upperEdit), platform::FloatToStr(d.upperLimit));
    QVERIFY(g->vertLineAnnotation(s0) == platform::StrToFloat(text(d.lowerEdit)));
    QVERIFY(g->vertLineAnnotation(s1) == platform::StrToFloat(text(d.upperEdit)));
    for (int s : {s0, s1}) {
        QCOMPARE(g->vertLineAnnotationType(s), 0);
        QCOMPARE(g->subsetColors(s).rgb(), d.colour);
        QCOMPARE(g->vertLineAnnotationColor(s).rgb(), d.colour);
        QCOMPARE(g->subsetLineTypes(s), d.lineType);
    }
    QCOMPARE(g->subsetLabels(s0), QString("Power Curve %1").arg(d.k));
    QCOMPARE(g->subsetLabels(s1), QString());
    QCOMPARE(g->firstSubsetList(s0), s0);
    // Shown once redrawn.
    QCOMPARE(g->drawnPoints(s0).size(), curvePoints);
    QCOMPARE(g->drawnPoints(s1).size(), curvePoints);
}

// The settings every plot makes, whatever the design.
void verifyPlotSettings(const PESGraph* g, int subsets, const Extent& x, double alpha, double beta)
{
    QVERIFY(g->prePlotFlag());
    QCOMPARE(g->plottingMethod(), 0);
    QCOMPARE(g->subsetCodes(0), 2);
    QCOMPARE(g->points(), curvePoints);
    QCOMPARE(g->subsets(), subsets);
    QCOMPARE(g->dataShadows(), 0);
    QVERIFY(g->horzLineAnnotation(0) == alpha);
    QVERIFY(g->horzLineAnnotation(1) == 1.0 - beta);
    QCOMPARE(g->horzLineAnnotationType(0), 1);
    QCOMPARE(g->horzLineAnnotationType(1), 1);
    QVERIFY2(g->manualMinX() == x.minimum, qPrintable(QString::number(g->manualMinX(), 'g', 17)));
    QVERIFY2(g->manualMaxX() == x.maximum, qPrintable(QString::number(g->manualMaxX(), 'g', 17)));
    QVERIFY(g->manualMinY() == 0.0);
    QVERIFY(g->manualMaxY() == 1.0);
}

constexpr QRgb green = qRgb(0, 128, 0);
constexpr QRgb blue = qRgb(0, 0, 255);
constexpr QRgb red = qRgb(255, 0, 0);
const QString calculating = "Calculating Values.  Please wait...";
const QString plotting = "Plotting values.  Please wait...";

}  // namespace

class TestUpdate : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void naaqsDefaultDesign1();
    void naaqsDesigns2And3();
    void aqiDefaultDesign1();
    void aqiDesigns2And3();
    void textThatDoesNotConvertStopsUpdate_data();
    void textThatDoesNotConvertStopsUpdate();
    void errorAfterWaitBoxShownTakesItAway();
    void valueOutOfRangeStopsUpdate_data();
    void valueOutOfRangeStopsUpdate();
    void updateOfADesignOutOfView_data();
    void updateOfADesignOutOfView();
    void updateOfADesignOnAPageOutOfView();
    void grayZoneKeepsItsLimits_data();
    void grayZoneKeepsItsLimits();

private:
    // The wait box's visibility and text when design k's check box gets ticked,
    // which happens inside the update, after the library call.
    void watchTick(const QString& checkBox);
    void showAqiPage();

    FormsFixture fixture;
    ShowCounter waitBoxShows;
    bool waitBoxVisibleAtTick = false;
    QString statusAtTick;
};

void TestUpdate::init()
{
    fixture.create();
    frmSplash->installEventFilter(&waitBoxShows);
    waitBoxShows.shows = 0;
    waitBoxVisibleAtTick = false;
    statusAtTick.clear();
    frmMain->activateNaaqsPage();
    frmMain->show();
    QVERIFY(QTest::qWaitForWindowActive(frmMain));
}

void TestUpdate::cleanup()
{
    fixture.destroy();
}

void TestUpdate::watchTick(const QString& checkBox)
{
    connect(control<QCheckBox>(checkBox), &QCheckBox::toggled, this, [this] {
        waitBoxVisibleAtTick = frmSplash->isVisible();
        statusAtTick = frmSplash->statusText();
    });
}

void TestUpdate::showAqiPage()
{
    clickTab("PageControlStudy", 1);
    QCOMPARE(control<QTabWidget>("PageControlStudy")->currentWidget()->objectName(), QString("SheetAQI"));
}

void TestUpdate::naaqsDefaultDesign1()
{
    PESGraph* annual = frmMain->PESGrphAnnualAvg();
    PESGraph* daily = frmMain->PESgrphDailyStnd();
    const int annualRedraws = annual->redrawCount();
    const int dailyRedraws = daily->redrawCount();
    watchTick("cbGraph1");

    set_seed(1234, 5678);
    click("btnUpdate1");

    // The same inputs as the defaults, from the same generator state.
    SimvelaOutput e;
    set_seed(1234, 5678);
    fnSimvela(.05, .05, 6, .75, .8, 0, 5.3, .1, .1, 15, 65, .98, e.annualProbLowBias.data(), e.annualX1.data(),
              e.annualProbHighBias.data(), e.annualX2.data(), e.dailyProbLowBias.data(), e.dailyX1.data(),
              e.dailyProbHighBias.data(), e.dailyX2.data());

    QVERIFY(fixture.messages.entries.empty());
    verifyDesign({annual, 1, e.annualProbLowBias.data(), e.annualX1.data(), e.annualProbHighBias.data(),
                  e.annualX2.data(), "edita1", "editb1", e.annualX1[limit], e.annualX2[limit], green, 6});
    if (QTest::currentTestFailed())
        return;
    verifyDesign({daily, 1, e.dailyProbLowBias.data(), e.dailyX1.data(), e.dailyProbHighBias.data(), e.dailyX2.data(),
                  "editc1", "editd1", e.dailyX1[limit], e.dailyX2[limit], green, 6});
    if (QTest::currentTestFailed())
        return;
    Extent annualX;
    annualX.takeIn(e.annualX1.data(), e.annualX2.data());
    Extent dailyX;
    dailyX.takeIn(e.dailyX1.data(), e.dailyX2.data());
    verifyPlotSettings(annual, 2, annualX, .05, .05);
    if (QTest::currentTestFailed())
        return;
    verifyPlotSettings(daily, 2, dailyX, .05, .05);
    if (QTest::currentTestFailed())
        return;

    QCOMPARE(MainWindowProbe::naaqsSubsetCount(*frmMain), 2);
    QVERIFY(control<QCheckBox>("cbGraph1")->isChecked());
    QVERIFY(!control<QCheckBox>("cbGraph1")->isEnabled());  // "New Graph" enables it
    QCOMPARE(waitBoxShows.shows, 1);
    QVERIFY(waitBoxVisibleAtTick);
    QCOMPARE(statusAtTick, calculating);
    QVERIFY(!frmSplash->isVisible());
    QVERIFY(annual->redrawCount() > annualRedraws);
    QVERIFY(daily->redrawCount() > dailyRedraws);
    // The AQI page is not touched.
    QCOMPARE(MainWindowProbe::aqiSubsetCount(*frmMain), 0);
    QCOMPARE(text("editAQIa1"), QString());
}

void TestUpdate::naaqsDesigns2And3()
{
    PESGraph* annual = frmMain->PESGrphAnnualAvg();
    PESGraph* daily = frmMain->PESgrphDailyStnd();
    const auto& buffer = MainWindowProbe::resultBuffer(*frmMain);
    Extent annualX;
    Extent dailyX;
    const auto takeIn = [&] {
        annualX.takeIn(buffer[2], buffer[4]);
        dailyX.takeIn(buffer[6], buffer[8]);
    };

    // Designs 2 and 3 open before design 1 is computed: its update keeps the counter.
    for (int press = 0; press < 3; ++press)
        click("btnNewGraph");
    QCOMPARE(MainWindowProbe::naaqsSubsetCount(*frmMain), 6);
    clickTab("PageControl", 0);
    click("btnUpdate1");
    takeIn();
    QCOMPARE(MainWindowProbe::naaqsSubsetCount(*frmMain), 6);
    const Extent afterDesign1[] = {annualX, dailyX};
    const std::vector<std::vector<float>> design1Y = annual->state().yData;

    // A wider design: more bias, fewer and sparser samples, a noisier monitor.
    clickTab("PageControl", 1);
    type({{"editBias2", ".3"}, {"editCompleteness2", ".5"}, {"editSampling2", "12"}, {"editMeasurement2", ".5"}});
    // A text left by the other page must not show during this design's call.
    frmSplash->setStatusText(plotting);
    watchTick("cbGraph2");
    click("btnUpdate2");
    takeIn();
    QCOMPARE(statusAtTick, calculating);
    QVERIFY(annualX.minimum < afterDesign1[0].minimum && annualX.maximum > afterDesign1[0].maximum);
    QVERIFY(dailyX.minimum < afterDesign1[1].minimum && dailyX.maximum > afterDesign1[1].maximum);

    // A narrower one leaves the axes as wide as they are.
    clickTab("PageControl", 2);
    type({{"editBias3", "0"}, {"editCompleteness3", "1"}, {"editSampling3", "1"}, {"editMeasurement3", ".05"}});
    const Extent beforeDesign3[] = {annualX, dailyX};
    click("btnUpdate3");
    takeIn();
    QVERIFY(annualX.minimum == beforeDesign3[0].minimum && annualX.maximum == beforeDesign3[0].maximum);
    QVERIFY(dailyX.minimum == beforeDesign3[1].minimum && dailyX.maximum == beforeDesign3[1].maximum);

    QVERIFY(fixture.messages.entries.empty());
    QCOMPARE(MainWindowProbe::naaqsSubsetCount(*frmMain), 6);
    verifyPlotSettings(annual, 6, annualX, .05, .05);
    if (QTest::currentTestFailed())
        return;
    verifyPlotSettings(daily, 6, dailyX, .05, .05);
    if (QTest::currentTestFailed())
        return;
    // Design 3's curves from the last call, with the dialog's third entries.
    verifyDesign({annual, 3, buffer[0], buffer[2], buffer[3], buffer[4], "edita3", "editb3", buffer[2][limit],
                  buffer[4][limit], red, 2});
    if (QTest::currentTestFailed())
        return;
    verifyDesign({daily, 3, buffer[5], buffer[6], buffer[7], buffer[8], "editc3", "editd3", buffer[6][limit],
                  buffer[8][limit], red, 2});
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(annual->subsetColors(2).rgb(), blue);
    QCOMPARE(annual->subsetLineTypes(2), 1);
    QCOMPARE(daily->subsetLabels(2), QString("Power Curve 2"));
    QVERIFY(!text("edita2").isEmpty() && text("edita2") != text("edita1"));
    // Later designs leave design 1's points alone.
    for (int s : {0, 1})
        QVERIFY(annual->state().yData.at(s) == design1Y.at(s));
    for (const char* box : {"cbGraph1", "cbGraph2", "cbGraph3"}) {
        QVERIFY2(control<QCheckBox>(box)->isChecked(), box);
        QVERIFY2(control<QCheckBox>(box)->isEnabled(), box);
    }
    QVERIFY(!frmSplash->isVisible());
}

void TestUpdate::aqiDefaultDesign1()
{
    showAqiPage();
    PESGraph* aqi = frmMain->PESgrphDailyStndAQI();
    const int redraws = aqi->redrawCount();
    watchTick("cbGraphAQI1");

    click("btnUpdateAQI1");

    Array x, curve1, curve2;
    fnKormavel(.05, .2, .1, .2, .1, 15.4, x.data(), curve1.data(), curve2.data());
    QVERIFY(fixture.messages.entries.empty());
    verifyDesign({aqi, 1, curve1.data(), x.data(), curve2.data(), x.data(), "editAQIa1", "editAQIb1", curve1[limit],
                  curve2[limit], green, 6});
    if (QTest::currentTestFailed())
        return;
    Extent xRange;
    xRange.takeIn(x.data(), x.data());
    verifyPlotSettings(aqi, 2, xRange, .05, .2);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(MainWindowProbe::aqiSubsetCount(*frmMain), 2);
    QVERIFY(control<QCheckBox>("cbGraphAQI1")->isChecked());
    QVERIFY(!control<QCheckBox>("cbGraphAQI1")->isEnabled());
    QCOMPARE(waitBoxShows.shows, 1);
    QVERIFY(waitBoxVisibleAtTick);
    QCOMPARE(statusAtTick, plotting);
    QVERIFY(!frmSplash->isVisible());
    QCOMPARE(frmSplash->statusText(), plotting);  // kept while hidden
    QVERIFY(aqi->redrawCount() > redraws);
    QCOMPARE(MainWindowProbe::naaqsSubsetCount(*frmMain), 0);
    QCOMPARE(text("edita1"), QString());
}

void TestUpdate::aqiDesigns2And3()
{
    showAqiPage();
    PESGraph* aqi = frmMain->PESgrphDailyStndAQI();
    const auto& buffer = MainWindowProbe::resultBuffer(*frmMain);
    Extent xRange;

    click("btnUpdateAQI1");
    xRange.takeIn(buffer[1], buffer[1]);
    const Extent afterDesign1 = xRange;
    const double design1Lower = aqi->vertLineAnnotation(0);
    click("btnNewGraph");
    QCOMPARE(MainWindowProbe::aqiSubsetCount(*frmMain), 4);
    click("btnNewGraph");
    QCOMPARE(MainWindowProbe::aqiSubsetCount(*frmMain), 6);

    // Wider: more bias and drift, a noisier monitor.
    clickTab("PageControl2", 1);
    type({{"editAnnualBias2", ".2"}, {"editDailyDrift2", ".2"}, {"editMeasCVAQI2", ".3"}});
    click("btnUpdateAQI2");
    xRange.takeIn(buffer[1], buffer[1]);
    QVERIFY(xRange.minimum < afterDesign1.minimum && xRange.maximum > afterDesign1.maximum);

    // Narrower: no bias, no drift.
    clickTab("PageControl2", 2);
    type({{"editAnnualBias3", "0"}, {"editDailyDrift3", "0"}, {"editMeasCVAQI3", ".05"}});
    const Extent beforeDesign3 = xRange;
    click("btnUpdateAQI3");
    xRange.takeIn(buffer[1], buffer[1]);
    QVERIFY(xRange.minimum == beforeDesign3.minimum && xRange.maximum == beforeDesign3.maximum);

    QVERIFY(fixture.messages.entries.empty());
    QCOMPARE(MainWindowProbe::aqiSubsetCount(*frmMain), 6);
    verifyPlotSettings(aqi, 6, xRange, .05, .2);
    if (QTest::currentTestFailed())
        return;
    Array x, curve1, curve2;
    fnKormavel(.05, .2, 0, .05, 0, 15.4, x.data(), curve1.data(), curve2.data());
    verifyDesign({aqi, 3, curve1.data(), x.data(), curve2.data(), x.data(), "editAQIa3", "editAQIb3", curve1[limit],
                  curve2[limit], red, 2});
    if (QTest::currentTestFailed())
        return;
    // Without bias and drift the two curves, and so the two limits' curves, coincide.
    for (int i = 0; i < curvePoints; ++i)
        QVERIFY(aqi->yData(4, i) == aqi->yData(5, i));
    QCOMPARE(aqi->subsetColors(2).rgb(), blue);
    QCOMPARE(aqi->subsetLineTypes(3), 1);
    QVERIFY(aqi->vertLineAnnotation(0) == design1Lower);
    for (const char* box : {"cbGraphAQI1", "cbGraphAQI2", "cbGraphAQI3"}) {
        QVERIFY2(control<QCheckBox>(box)->isChecked(), box);
        QVERIFY2(control<QCheckBox>(box)->isEnabled(), box);
    }
    QCOMPARE(MainWindowProbe::naaqsSubsetCount(*frmMain), 0);
}

void TestUpdate::textThatDoesNotConvertStopsUpdate_data()
{
    QTest::addColumn<bool>("aqiPage");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("report");
    const QString real = "'%1' is not a valid floating point value.";
    const QString integer = "'%1' is not a valid integer value.";
    QTest::newRow("NAAQS alpha") << false << QStringList{"editErrorTypeI"} << QStringList{"abc"} << real.arg("abc");
    QTest::newRow("NAAQS sampling, a decimal")
        << false << QStringList{"editsampling1"} << QStringList{"6.5"} << integer.arg("6.5");
    QTest::newRow("NAAQS percentile, blanks")
        << false << QStringList{"editDailyPct1"} << QStringList{"  "} << real.arg("  ");
    // Bias converts before the seasonality ratio.
    QTest::newRow("NAAQS first in order") << false << QStringList{"editRatio1", "editBias1"}
                                          << QStringList{"r", "b"} << real.arg("b");
    QTest::newRow("AQI beta") << true << QStringList{"editErrorType2AQI"} << QStringList{"x"} << real.arg("x");
    QTest::newRow("AQI action limit")
        << true << QStringList{"editAQIStd1"} << QStringList{"15.4.1"} << real.arg("15.4.1");
    // Measurement CV converts before the action limit.
    QTest::newRow("AQI first in order") << true << QStringList{"editAQIStd1", "editMeasCVAQI1"}
                                        << QStringList{"a", "m"} << real.arg("m");
}

void TestUpdate::textThatDoesNotConvertStopsUpdate()
{
    QFETCH(bool, aqiPage);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, texts);
    QFETCH(QString, report);
    if (aqiPage)
        showAqiPage();
    for (int i = 0; i < inputs.size(); ++i)
        type(inputs[i], texts[i]);
    QList<PESGraph*> graphs = {frmMain->PESgrphDailyStndAQI()};
    if (!aqiPage)
        graphs = {frmMain->PESGrphAnnualAvg(), frmMain->PESgrphDailyStnd()};
    QList<GraphState> before;
    QList<int> redraws;
    for (PESGraph* graph : graphs) {
        before << graph->state();
        redraws << graph->redrawCount();
    }
    const QString status = frmSplash->statusText();
    fixture.messages.entries.clear();  // leaving the inputs may have reported too

    click(aqiPage ? "btnUpdateAQI1" : "btnUpdate1");

    QCOMPARE(int(fixture.messages.entries.size()), 1);
    QCOMPARE(int(fixture.messages.entries[0].kind), int(platform::RecordingMessageService::Kind::ApplicationError));
    QCOMPARE(fixture.messages.entries[0].text, report);
    QCOMPARE(waitBoxShows.shows, 0);
    QCOMPARE(frmSplash->statusText(), status);
    for (int i = 0; i < graphs.size(); ++i) {
        const GraphState& now = graphs[i]->state();
        QVERIFY(now.xData == before[i].xData && now.yData == before[i].yData);
        QCOMPARE(now.subsets, before[i].subsets);
        QVERIFY(now.horzLines == before[i].horzLines && now.vertLines == before[i].vertLines);
        QCOMPARE(graphs[i]->redrawCount(), redraws[i]);
    }
    const QStringList grayZone = aqiPage ? QStringList{"editAQIa1", "editAQIb1"}
                                         : QStringList{"edita1", "editb1", "editc1", "editd1"};
    for (const QString& edit : grayZone)
        QCOMPARE(text(edit), QString());
    QCOMPARE(MainWindowProbe::naaqsSubsetCount(*frmMain) + MainWindowProbe::aqiSubsetCount(*frmMain), 0);
    QVERIFY(!control<QCheckBox>(aqiPage ? "cbGraphAQI1" : "cbGraph1")->isChecked());
}

// An error raised while the wait box is up must not leave it on the screen: here
// the display update meets design 1 ticked but never computed.
void TestUpdate::errorAfterWaitBoxShownTakesItAway()
{
    showAqiPage();
    click("btnNewGraph");
    click("btnNewGraph");  // opens design 2 and enables design 1's box
    click("cbGraphAQI1");
    QVERIFY(!fixture.messages.entries.empty());
    fixture.messages.entries.clear();

    click("btnUpdateAQI2");

    QCOMPARE(waitBoxShows.shows, 1);
    QVERIFY(!frmSplash->isVisible());
    // The error ends the update where the tick ran the display update: one report.
    QCOMPARE(int(fixture.messages.entries.size()), 1);
    QCOMPARE(fixture.messages.entries.front().text, QString("'' is not a valid floating point value."));
    QVERIFY(control<QCheckBox>("cbGraphAQI2")->isChecked());
    // The update got as far as the plot.
    QVERIFY(!text("editAQIa2").isEmpty());
}

void TestUpdate::valueOutOfRangeStopsUpdate_data()
{
    // The page of the input refused is the page updated.
    addRefusedAtUpdateColumns();
    const auto add = addRefusedAtUpdateRows;
    const auto outOfBounds = outOfBoundsMessage;
    const QString bias = outOfBounds("Bias", "0 and .3");
    add("NAAQS bias", 1, {"editBias1"}, {"0.5"}, "editBias1", bias);
    add("NAAQS percentile 1", 1, {"editDailyPct1"}, {"1"}, "editDailyPct1", outOfBounds("Daily Standard", "0.75 and 1"));
    // The update reads the bias before the daily standard; the tab order puts it after.
    add("NAAQS tab order", 1, {"editBias1", "editDailyStd1"}, {"0.5", "10"}, "editDailyStd1",
        outOfBounds("Daily Standard", "15 and 100"));
    add("NAAQS shared input first", 1, {"editRatio1", "editErrorTypeII"}, {"9", "0.6"}, "editErrorTypeII",
        outOfBounds("Type II Error", "0.01 and 0.5"));
    // Design 1's values do not stop design 2.
    add("NAAQS design 2", 2, {"editBias1", "editBias2"}, {"0.5", "0.31"}, "editBias2", bias);
    // The update reads the measurement CV before the drift, and the annual bias
    // before the action limit.
    add("AQI tab order", 1, {"editMeasCVAQI1", "editDailyDrift1"}, {"0.5", "0.3"}, "editDailyDrift1",
        outOfBounds("Daily Drift", "0 and .2"));
    add("AQI shared input first", 1, {"editAnnualBias1", "editAQIStd1"}, {"0.3", "600"}, "editAQIStd1",
        outOfBounds("Daily Action Limit", "5 and 500"));
    // The NAAQS page's values do not stop the AQI page.
    add("AQI ignores NAAQS", 1, {"editErrorTypeI", "editAnnualBias1"}, {"0.9", "0.3"}, "editAnnualBias1",
        outOfBounds("Annual Bias", "0 and .2"));
}

// A text that changed without the focus passing through its input (set by the
// program or by assistive technology) is held against its range before the
// library sees it: the first input out of range in tab order shows its own
// message and gets the focus, and nothing is computed.
void TestUpdate::valueOutOfRangeStopsUpdate()
{
    const RefusedAtUpdate row = RefusedAtUpdate::currentRow();
    const int design = row.design;
    const bool aqiPage = control<QWidget>("SheetAQI")->isAncestorOf(control<QLineEdit>(row.refused));
    if (aqiPage)
        showAqiPage();
    // The first press raises the counter, each further one opens a design.
    for (int press = 0; design > 1 && press < design; ++press)
        click("btnNewGraph");
    const QString button = QString(aqiPage ? "btnUpdateAQI%1" : "btnUpdate%1").arg(design);
    QVERIFY(control<QPushButton>(button)->isVisible());
    row.setTexts(control<QPushButton>(button));
    if (QTest::currentTestFailed())
        return;
    QList<PESGraph*> graphs = {frmMain->PESgrphDailyStndAQI()};
    if (!aqiPage)
        graphs = {frmMain->PESGrphAnnualAvg(), frmMain->PESgrphDailyStnd()};
    QList<GraphState> before;
    for (PESGraph* graph : graphs)
        before << graph->state();
    const int subsets = MainWindowProbe::naaqsSubsetCount(*frmMain) + MainWindowProbe::aqiSubsetCount(*frmMain);
    QVERIFY(fixture.messages.entries.empty());

    click(button);

    row.verifyRefused(fixture.messages, frmMain);
    if (QTest::currentTestFailed())
        return;
    // The library was not called: it writes every element it is given.
    QCOMPARE(waitBoxShows.shows, 0);
    const auto& b = MainWindowProbe::resultBuffer(*frmMain);
    for (int array = 0; array < 9; ++array) {
        // Before the call the AQI update of design 1 fills its arrays with the graph null value.
        const double untouched = aqiPage && design == 1 && array >= 1 && array <= 3 ? 9999.0 : 0.0;
        QVERIFY2(std::all_of(std::begin(b[array]), std::end(b[array]), [&](double v) { return v == untouched; }),
                 qPrintable(QString("array %1").arg(array)));
    }
    for (int i = 0; i < graphs.size(); ++i) {
        const GraphState& now = graphs[i]->state();
        QVERIFY(now.xData == before[i].xData && now.yData == before[i].yData);
        QCOMPARE(now.subsets, before[i].subsets);
    }
    QCOMPARE(MainWindowProbe::naaqsSubsetCount(*frmMain) + MainWindowProbe::aqiSubsetCount(*frmMain), subsets);
    const QString n = QString::number(design);
    for (const QString& grayZone : aqiPage ? QStringList{"editAQIa", "editAQIb"}
                                           : QStringList{"edita", "editb", "editc", "editd"})
        QCOMPARE(text(grayZone + n), QString());
    QVERIFY(!control<QCheckBox>((aqiPage ? "cbGraphAQI" : "cbGraph") + n)->isChecked());
}


// Assistive technology reaches the "Update Graph" of a design whose tab is not
// in view: the update draws into the design pressed, not the one shown.
void TestUpdate::updateOfADesignOutOfView_data()
{
    QTest::addColumn<bool>("aqiPage");
    QTest::addColumn<QString>("bias");
    QTest::addColumn<QString>("update");
    QTest::addColumn<QString>("designTabs");
    QTest::addColumn<QString>("displayBox2");
    // Design 1's gray-zone edits, the result array each shows element 101 of,
    // and design 2's.
    QTest::addColumn<QStringList>("edits1");
    QTest::addColumn<QList<int>>("arrays");
    QTest::addColumn<QStringList>("edits2");
    QTest::newRow("NAAQS") << false << "editBias1" << "btnUpdate1" << "PageControl" << "cbGraph2"
                           << QStringList{"edita1", "editb1", "editc1", "editd1"} << QList<int>{2, 4, 6, 8}
                           << QStringList{"edita2", "editb2", "editc2", "editd2"};
    QTest::newRow("AQI") << true << "editAnnualBias1" << "btnUpdateAQI1" << "PageControl2" << "cbGraphAQI2"
                         << QStringList{"editAQIa1", "editAQIb1"} << QList<int>{2, 3}
                         << QStringList{"editAQIa2", "editAQIb2"};
}

void TestUpdate::updateOfADesignOutOfView()
{
    QFETCH(bool, aqiPage);
    QFETCH(QString, bias);
    QFETCH(QString, update);
    QFETCH(QString, designTabs);
    QFETCH(QString, displayBox2);
    QFETCH(QStringList, edits1);
    QFETCH(QList<int>, arrays);
    QFETCH(QStringList, edits2);
    if (aqiPage)
        showAqiPage();
    click(update);
    QStringList before;
    for (const QString& edit : edits1)
        before << text(edit);
    click("btnNewGraph");
    auto* tabs = control<QTabWidget>(designTabs);
    QCOMPARE(tabs->currentIndex(), 1);

    setTextWithoutFocus(control<QLineEdit>(bias), "0", true);
    pressWithAssistiveTechnology(control<QPushButton>(update));

    QVERIFY(fixture.messages.entries.empty());
    QCOMPARE(tabs->currentIndex(), 1);
    const auto& b = MainWindowProbe::resultBuffer(*frmMain);
    for (int i = 0; i < edits1.size(); ++i) {
        QCOMPARE(text(edits1[i]), platform::FloatToStr(b[arrays[i]][limit]));
        QVERIFY(text(edits1[i]) != before[i]);  // no bias moves the limits
    }
    const PESGraph* graph = aqiPage ? frmMain->PESgrphDailyStndAQI() : frmMain->PESGrphAnnualAvg();
    QVERIFY(graph->vertLineAnnotation(0) == platform::StrToFloat(text(edits1[0])));
    QVERIFY(graph->vertLineAnnotation(1) == platform::StrToFloat(text(edits1[1])));
    // Design 2 is open but was never computed.
    for (const QString& edit : edits2)
        QCOMPARE(text(edit), QString());
    QVERIFY(!control<QCheckBox>(displayBox2)->isChecked());
    QVERIFY(!control<QCheckBox>(displayBox2)->isEnabled());
    QVERIFY(!frmSplash->isVisible());
}

// The same from the other page: the design's own page shows it when turned to.
void TestUpdate::updateOfADesignOnAPageOutOfView()
{
    click("btnUpdate1");
    click("btnNewGraph");
    showAqiPage();
    pressWithAssistiveTechnology(control<QPushButton>("btnUpdate2"));

    QVERIFY(fixture.messages.entries.empty());
    QVERIFY(control<QCheckBox>("cbGraph2")->isChecked());
    for (const PESGraph* graph : {frmMain->PESGrphAnnualAvg(), frmMain->PESgrphDailyStnd()})
        QCOMPARE(graph->state().subsetsToShow, (std::vector<int>{0, 1, 2, 3}));
    // The page in view is not touched.
    QCOMPARE(frmMain->PESgrphDailyStndAQI()->state().subsetsToShow, std::vector<int>{});

    // Its display box, unticked from there, hides the design on its own page.
    pressWithAssistiveTechnology(control<QCheckBox>("cbGraph2"));
    QVERIFY(!control<QCheckBox>("cbGraph2")->isChecked());
    for (const PESGraph* graph : {frmMain->PESGrphAnnualAvg(), frmMain->PESgrphDailyStnd()})
        QCOMPARE(graph->state().subsetsToShow, (std::vector<int>{0, 1}));
}

void TestUpdate::grayZoneKeepsItsLimits_data()
{
    QTest::addColumn<bool>("aqiPage");
    QTest::addColumn<QStringList>("grayZone");
    QTest::newRow("NAAQS") << false << QStringList{"edita1", "editb1", "editc1", "editd1"};
    QTest::newRow("AQI") << true << QStringList{"editAQIa1", "editAQIb1"};
}

// The gray-zone limits an update writes are read-only to the user, and to
// assistive technology: what it sends leaves them as written. The program
// itself still clears them.
void TestUpdate::grayZoneKeepsItsLimits()
{
    QFETCH(bool, aqiPage);
    QFETCH(QStringList, grayZone);
    if (aqiPage)
        showAqiPage();
    click(aqiPage ? "btnUpdateAQI1" : "btnUpdate1");
    QVERIFY(fixture.messages.entries.empty());
    for (const QString& box : grayZone) {
        auto* edit = control<QLineEdit>(box);
        const QString limit = edit->text();
        QVERIFY2(!limit.isEmpty() && edit->isReadOnly(), qPrintable(box));
        sendByAssistiveTechnology(edit, "1");
        QCOMPARE(edit->text(), limit);
    }
    click("btnClearAll");
    for (const QString& box : grayZone)
        QCOMPARE(text(box), QString());
}

QTEST_MAIN(TestUpdate)
#include "tst_update.moc"
