// "Update Graph" driven as a user does it, with the library itself where the
// inputs the range tests let through reach a case, otherwise with a test double.

#include "CoarseTestSupport.h"
#include "Conversions.h"
#include "GraphProp.h"
#include "MainWindowProbe.h"
#include "OtherRoutes.h"
#include "PESGraph.h"

#include <QCheckBox>
#include <QPushButton>
#include <array>
#include <cmath>
#include <limits>

using namespace coarse;

namespace {

using Kind = platform::RecordingMessageService::Kind;

// Fills design k's three action-limit boxes by typing, so the focus passes through each box and
// its range test runs. The percentile is always 0.98; the annual and daily values default to 40
// and 100.
void fillActionLimits(int k, const char* annual = "40", const char* daily = "100")
{
    type(QString("editAnnualStd%1").arg(k), annual);
    type(QString("editDailyStd%1").arg(k), daily);
    type(QString("editDailyPercentile%1").arg(k), "0.98");
}

// The graphs' data as a user sees it changing, to check that nothing changed.
struct Snapshot {
    // Points 0 to 100 of subset 0's x data on the annual graph and subset 1's y data on the daily
    // graph, which are the curves that design 1 draws.
    std::vector<float> annualX, dailyY;
    QString edita1;
    bool checked;
    // Reads 101 points per graph, index 0 through 100, like the result arrays compared in
    // designs1To3WithWideningAxes. With edita1 and cbGraph1 it records what an update of design 1
    // visibly changes.
    static Snapshot take()
    {
        Snapshot s;
        for (int i = 0; i < 101; ++i) {
            s.annualX.push_back(frmMain->PESGrphAnnualAvg()->xData(0, i));
            s.dailyY.push_back(frmMain->PESgrphDailyStnd()->yData(1, i));
        }
        s.edita1 = input("edita1")->text();
        s.checked = control<QCheckBox>("cbGraph1")->isChecked();
        return s;
    }
    // Floats are compared exactly, because data that was never redrawn keeps identical values.
    bool operator==(const Snapshot& o) const
    {
        return annualX == o.annualX && dailyY == o.dailyY && edita1 == o.edita1 && checked == o.checked;
    }
};

}  // namespace

class TestUpdate : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        fixture.create();
        // Resets the shared test double's status, flags and call counter before the window opens,
        // so that settings from one test or data row do not carry into the next.
        fakeEngine = FakeEngine{};
        openMainWindow();
    }
    void cleanup() { fixture.destroy(); }

    void designs1To3WithWideningAxes();
    void statusFromAnInRangeDesign();
    void statusMessages_data();
    void statusMessages();
    void statusStaysUntilWrittenOrCleared();
    void refusedUpdateChangesNothing();
    void valueOutOfRangeStopsUpdate_data();
    void valueOutOfRangeStopsUpdate();
    void textsThatDoNotConvert_data();
    void textsThatDoNotConvert();
    void failureInsideTheCall();
    void failureWhileDrawing();
    void everyDesignSaysWhatItCalculates();
    void updateOfADesignOutOfView();
    void grayZoneKeepsItsLimits_data();
    void grayZoneKeepsItsLimits();

private:
    // Routes the window's computation to the test double instead of the library. Tests that call
    // this then set fakeEngine's status, throws or limitValue and read its calls.
    void useFake() { MainWindowProbe::setEngine(*frmMain, &FakePlenarDrennic); }

    FormsFixture fixture;
};

void TestUpdate::designs1To3WithWideningAxes()
{
    struct Design {
        const char* annual;
        const char* daily;
    };
    const std::array<Design, 3> designs = {{{"40", "100"}, {"15", "60"}, {"80", "200"}}};
    // Minimums start high and maximums low, so the first takeIn replaces both with the real range.
    double annualMin = 10000.0, annualMax = 0.0, dailyMin = 10000.0, dailyMax = 0.0;
    for (int k = 1; k <= 3; ++k) {
        if (k > 1)
            click("btnNewGraph");
        fillActionLimits(k, designs[k - 1].annual, designs[k - 1].daily);
        click(QString("btnUpdate%1").arg(k));
        QVERIFY2(fixture.messages.entries.empty(), qPrintable(shown(fixture.messages).join("|")));

        const auto& b = MainWindowProbe::resultBuffer(*frmMain);
        // Finds the span of two result arrays over points 0 to 100 and folds it into the running
        // range. For example, if b[1] runs 20 to 60 and b[3] runs 25 to 70, lo becomes 20 and hi
        // becomes 70; a later design can then only lower lo or raise hi.
        const auto takeIn = [&](double& lo, double& hi, int x1, int x2) {
            double dlo = 100.0, dhi = 0.0;
            for (int i = 0; i <= 100; ++i) {
                dlo = std::min({dlo, b[x1][i], b[x2][i]});
                dhi = std::max({dhi, b[x1][i], b[x2][i]});
            }
            lo = std::min(lo, dlo);
            hi = std::max(hi, dhi);
        };
        // The annual graph's x axis covers arrays 1 and 3, and the daily graph's covers arrays 5
        // and 7. The manual axis limits must equal the extremes over every design drawn so far,
        // not only design k.
        takeIn(annualMin, annualMax, 1, 3);
        takeIn(dailyMin, dailyMax, 5, 7);
        const PESGraph* annual = frmMain->PESGrphAnnualAvg();
        const PESGraph* daily = frmMain->PESgrphDailyStnd();
        QCOMPARE(annual->manualMinX(), annualMin);
        QCOMPARE(annual->manualMaxX(), annualMax);
        QCOMPARE(daily->manualMinX(), dailyMin);
        QCOMPARE(daily->manualMaxX(), dailyMax);
        QCOMPARE(annual->manualMaxY(), 1.0);
        // Design k owns two subsets per graph, starting at 2k-2, so k=3 uses subsets 4 and 5. The
        // annual x data is checked on the first of the pair and the daily y data on the second.
        const int s0 = 2 * k - 2;
        for (int i = 0; i <= 100; ++i) {
            QCOMPARE(annual->xData(s0, i), float(b[1][i]));
            QCOMPARE(daily->yData(s0 + 1, i), float(b[6][i]));
        }
        // Pages 1 and 2 spell their gray-zone boxes in lower case and later pages in upper case,
        // so design 3 reads editA3. The vertical line is compared with the box's text read back,
        // so the rounding done by FloatToStr applies on both sides.
        const QChar a = k <= 2 ? 'a' : 'A';
        QCOMPARE(input(QString("edit%1%2").arg(a).arg(k))->text(), platform::FloatToStr(b[1][101]));
        QCOMPARE(annual->vertLineAnnotation(s0), platform::StrToFloat(platform::FloatToStr(b[1][101])));
        QCOMPARE(annual->subsetLabels(s0), QString("Curve %1").arg(k));
        QVERIFY(control<QCheckBox>(QString("cbGraph%1").arg(k))->isChecked());
        // Each drawn design shows two subsets, so there are six after design 3.
        QCOMPARE(annual->state().subsetsToShow.size(), size_t(2 * k));
        QVERIFY(!frmSplash->isVisible());
    }
    // Each design widened both axes in turn: design 2 downwards, design 3 upwards.
    QVERIFY(annualMin < 15.0 && annualMax > 80.0);
}

void TestUpdate::statusFromAnInRangeDesign()
{
    fillActionLimits(1);
    type("editBiasA1", "0.25");
    type("editBiasB1", "0");
    type("editAvgRatioA1", "0.1");
    const Snapshot before = Snapshot::take();

    click("btnUpdate1");

    // These inputs pass their range tests, and the library itself returns the status whose text is
    // checked here. The error box leaves design 1's curves, limit and checkbox as they were, and
    // the NAAQS subset count stays at 2.
    QCOMPARE(shown(fixture.messages), QStringList{"Max(tt[][0]) or Min(tt[][1]) equal to zero"});
    QCOMPARE(fixture.messages.entries.front().kind, Kind::ErrorBox);
    QVERIFY(!frmSplash->isVisible());
    QVERIFY(Snapshot::take() == before);
    QCOMPARE(MainWindowProbe::naaqsSubsetCount(*frmMain), 2);
}

void TestUpdate::statusMessages_data()
{
    // Each row pairs a status code returned by the double with the single message the update must
    // show. Codes 1 to 6 each have their own text.
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    QTest::newRow("1") << 1 << "Module of Autocorrelation10 or Autocorrelation2.5 equal or greater than 1";
    QTest::newRow("2") << 2 << "Sigma matrix must be positive-definite";
    QTest::newRow("3") << 3 << "Ratio10 or Ratio2.5 cannot be equal to -1";
    QTest::newRow("4") << 4 << "Sample rate less than one";
    QTest::newRow("5") << 5 << "Completeness10 or Completeness2.5 less than 0 or greater than 1";
    QTest::newRow("6") << 6 << "Max(tt[][0]) or Min(tt[][1]) equal to zero";
    // Codes the library never writes end the update as a failed one.
    QTest::newRow("7") << 7 << "Graphs not generated";
    QTest::newRow("-1") << -1 << "Graphs not generated";
}

void TestUpdate::statusMessages()
{
    QFETCH(int, status);
    QFETCH(QString, message);
    useFake();
    fillActionLimits(1);
    click("btnUpdate1");  // a drawn design, which the failing update leaves alone
    // Taken after the first, successful update, so the snapshot holds design 1 as drawn.
    const Snapshot before = Snapshot::take();
    fakeEngine.status = status;
    // A new annual limit changes the second update's input. An unchanged snapshot therefore shows
    // that the failing update drew nothing, rather than redrawing the same values.
    type("editAnnualStd1", "60");

    click("btnUpdate1");

    QCOMPARE(shown(fixture.messages), QStringList{message});
    QVERIFY(!frmSplash->isVisible());
    QVERIFY(Snapshot::take() == before);
    // The window keeps the last status the engine wrote.
    QCOMPARE(MainWindowProbe::engineStatus(*frmMain), status);
}

void TestUpdate::statusStaysUntilWrittenOrCleared()
{
    useFake();
    fillActionLimits(1);
    fakeEngine.status = 3;
    click("btnUpdate1");
    // From here on the double leaves the window's status as it is, so the next update still meets
    // the earlier status 3 and reports it.
    fakeEngine.writesStatus = false;
    // Old messages are cleared so that the comparison sees only what this press showed.
    fixture.messages.entries.clear();
    click("btnUpdate1");
    QCOMPARE(shown(fixture.messages), QStringList{"Ratio10 or Ratio2.5 cannot be equal to -1"});

    // Clear All resets the kept status; after it, an update with valid limits succeeds and checks
    // cbGraph1.
    click("btnClearAll");
    fillActionLimits(1);
    fixture.messages.entries.clear();
    click("btnUpdate1");
    QVERIFY(fixture.messages.entries.empty());
    QVERIFY(control<QCheckBox>("cbGraph1")->isChecked());
}

void TestUpdate::refusedUpdateChangesNothing()
{
    useFake();
    // Page 1's action limits are never entered, so the pages opened take
    // them over empty.
    for (int press = 0; press < 3; ++press)
        click("btnNewGraph");
    // After three presses the third page is current (index 2).
    QCOMPARE(control<QTabWidget>("PageControl")->currentIndex(), 2);
    // setText does not move the focus, so no range test runs on these boxes. The empty percentile
    // taken over from page 1 is left for the update's own check for empty values.
    input("editAnnualStd3")->setText("40");
    input("editDailyStd3")->setText("100");
    const Snapshot before = Snapshot::take();
    // A result-buffer value, kept to show that the refused update wrote nothing into the buffer.
    const double buffer = MainWindowProbe::resultBuffer(*frmMain)[0][0];

    click("btnUpdate3");

    QCOMPARE(shown(fixture.messages), QStringList{"Please enter a value for Annual Avg, Daily Avg and Daily Pct"});
    QCOMPARE(fakeEngine.calls, 0);
    QVERIFY(Snapshot::take() == before);
    QCOMPARE(MainWindowProbe::resultBuffer(*frmMain)[0][0], buffer);
    QCOMPARE(input("editA3")->text(), QString());
    QVERIFY(!control<QCheckBox>("cbGraph3")->isChecked());
    QVERIFY(!frmSplash->isVisible());
}

void TestUpdate::valueOutOfRangeStopsUpdate_data()
{
    // The local names shorten the helper calls. Each row gives a name, the design, the boxes to
    // set, their texts, the box expected to be reported, and its message.
    addRefusedAtUpdateColumns();
    const auto add = addRefusedAtUpdateRows;
    const auto outOfBounds = outOfBoundsMessage;
    add("autocorrelation", 1, {"editAutoCorrA1"}, {"0.95"}, "editAutoCorrA1",
        outOfBounds("Auto Correlation", "0 and 0.9"));
    add("percentile 1", 1, {"editDailyPercentile1"}, {"1"}, "editDailyPercentile1",
        "Please enter a value between 0.75 and 1");
    // The update reads the completeness before the ratio; the tab order puts it after.
    add("tab order", 1, {"editCompletenessA1", "editAvgRatioA1"}, {"0.4", "3"}, "editAvgRatioA1",
        outOfBounds("PM Coarse to PM2.5 Ratio", "0.1 and 2.25"));
    // Both ratios are set, B first, yet column A's box is the one expected. The order in which
    // texts are set does not decide which box is reported.
    add("column A before column B", 1, {"editRatioB1", "editRatioA1"}, {"12", "20"}, "editRatioA1",
        outOfBounds("Ratio", "1.25 and 15"));
    add("shared input first", 1, {"editDailyStd1", "editErrorTypeII"}, {"300", "0.6"}, "editErrorTypeII",
        outOfBounds("Type II Error", "0.01 and 0.5"));
    // Page 1's values do not stop design 2.
    add("design 2", 2, {"editAutoCorrA1", "editAutoCorrA2"}, {"0.95", "0.95"}, "editAutoCorrA2",
        outOfBounds("AutoCorrelation", "0 and 0.9"));
}

// A text that changed without the focus passing through its box (set by the
// program or by assistive technology) is held against its range before the
// library sees it: the first box out of range in tab order shows its own
// message and gets the focus, and nothing is computed.
void TestUpdate::valueOutOfRangeStopsUpdate()
{
    // Reads the fields of the current data row.
    const RefusedAtUpdate row = RefusedAtUpdate::currentRow();
    const int design = row.design;
    useFake();
    fillActionLimits(1);
    // The first press raises the counter, each further one opens a page.
    for (int press = 0; design > 1 && press < design; ++press)
        click("btnNewGraph");
    auto* button = control<QPushButton>(QString("btnUpdate%1").arg(design));
    QVERIFY(button->isVisible());
    // The texts are placed without the focus passing through the boxes, so no range test runs
    // before the press. A failed check inside a helper returns only from that helper, which is why
    // the test then checks the failure state and returns.
    row.setTexts(button);
    if (QTest::currentTestFailed())
        return;
    const Snapshot before = Snapshot::take();
    const int subsets = MainWindowProbe::naaqsSubsetCount(*frmMain);
    // Counts every showing of the wait box, so zero proves that it never appeared, not just that
    // it is hidden at the end.
    ShowCounter waitBoxShows;
    frmSplash->installEventFilter(&waitBoxShows);
    fixture.messages.entries.clear();

    click(button);

    row.verifyRefused(fixture.messages, frmMain);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(fakeEngine.calls, 0);
    QCOMPARE(waitBoxShows.shows, 0);
    QVERIFY(Snapshot::take() == before);
    QCOMPARE(MainWindowProbe::naaqsSubsetCount(*frmMain), subsets);
    // The design's first gray-zone box stays empty and its checkbox unchecked, because nothing was
    // drawn for it.
    QCOMPARE(input(QString("edita%1").arg(design))->text(), QString());
    QVERIFY(!control<QCheckBox>(QString("cbGraph%1").arg(design))->isChecked());
}

void TestUpdate::textsThatDoNotConvert_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("report");
    // 6.5 in an integer box and a lone blank in a float box fail conversion. The conversion error
    // is reported before the double is called, and the wait box is never shown.
    QTest::newRow("sampling 6.5") << "editSamplingA1" << "6.5" << "'6.5' is not a valid integer value.";
    QTest::newRow("blanks") << "editDailyStd1" << " " << "' ' is not a valid floating point value.";
}

void TestUpdate::textsThatDoNotConvert()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, report);
    useFake();
    fillActionLimits(1);
    type(box, text);
    fixture.messages.entries.clear();

    click("btnUpdate1");

    QCOMPARE(shown(fixture.messages), QStringList{report});
    QCOMPARE(fixture.messages.entries.front().kind, Kind::ApplicationError);
    QCOMPARE(fakeEngine.calls, 0);
    QVERIFY(!frmSplash->isVisible());
    QCOMPARE(frmSplash->statusText(), QString("Updating Graph. Please wait..."));  // never shown
}

void TestUpdate::failureInsideTheCall()
{
    useFake();
    // Makes the double throw inside its call. The exception's text is reported as an application
    // error, and the wait box is hidden again afterwards.
    fakeEngine.throws = true;
    fillActionLimits(1);
    click("btnUpdate1");
    QCOMPARE(shown(fixture.messages), QStringList{"engine failed."});
    QCOMPARE(fixture.messages.entries.front().kind, Kind::ApplicationError);
    QVERIFY(!frmSplash->isVisible());
}

void TestUpdate::failureWhileDrawing()
{
    useFake();
    fakeEngine.limitValue = std::numeric_limits<double>::quiet_NaN();  // a limit that reads back as no number
    fillActionLimits(1);
    click("btnUpdate1");
    // The call itself succeeds, but drawing the NaN limit fails, and the general error box is
    // shown.
    QCOMPARE(shown(fixture.messages), QStringList{"Graphs not generated"});
    QCOMPARE(fixture.messages.entries.front().kind, Kind::ErrorBox);
    QVERIFY(!frmSplash->isVisible());
}

void TestUpdate::everyDesignSaysWhatItCalculates()
{
    useFake();
    for (int press = 0; press < 5; ++press)
        click("btnNewGraph");
    // The designs run from last to first, each after its tab is selected. The double records
    // whether the wait box was visible during its call and what the box said.
    for (int k = 5; k >= 1; --k) {
        clickCurveTab(k);
        fillActionLimits(k);
        click(QString("btnUpdate%1").arg(k));
        QVERIFY(fakeEngine.waitBoxVisible);
        QCOMPARE(fakeEngine.waitBoxText, QString("Calculating Values.  Please wait..."));
        QVERIFY(control<QCheckBox>(QString("cbGraph%1").arg(k))->isChecked());
    }
    QVERIFY(fixture.messages.entries.empty());
}

// Assistive technology reaches the "Update Graph" of a design whose page is
// not in view: the update draws into the design pressed, not the one shown.
void TestUpdate::updateOfADesignOutOfView()
{
    fillActionLimits(1);
    click("btnUpdate1");
    click("btnNewGraph");
    click("btnUpdate2");
    click("btnNewGraph");
    auto* tabs = control<QTabWidget>("PageControl");
    QCOMPARE(tabs->currentIndex(), 2);
    const QStringList edits2 = {"edita2", "editb2", "editc2", "editd2"};
    QStringList before;
    for (const QString& edit : edits2)
        before << input(edit)->text();

    // Design 2 gets new action limits while page 3 is in view, and its button is then pressed
    // without any tab change.
    setTextWithoutFocus(input("editAnnualStd2"), "15", true);
    setTextWithoutFocus(input("editDailyStd2"), "60", true);
    pressWithAssistiveTechnology(control<QPushButton>("btnUpdate2"));

    QVERIFY2(fixture.messages.entries.empty(), qPrintable(shown(fixture.messages).join("|")));
    QCOMPARE(tabs->currentIndex(), 2);
    const auto& b = MainWindowProbe::resultBuffer(*frmMain);
    const int arrays[] = {1, 3, 5, 7};  // the x arrays whose element 101 each edit shows
    // Each of design 2's four limit boxes must show the new array element and differ from before,
    // which proves that design 2 was recomputed.
    for (int i = 0; i < edits2.size(); ++i) {
        QCOMPARE(input(edits2[i])->text(), platform::FloatToStr(b[arrays[i]][101]));
        QVERIFY(input(edits2[i])->text() != before[i]);
    }
    // Design 2's subsets are 2 on the annual graph and 3 on the daily graph, following 2k-2 and
    // 2k-1.
    QVERIFY(frmMain->PESGrphAnnualAvg()->vertLineAnnotation(2) == platform::StrToFloat(input("edita2")->text()));
    QVERIFY(frmMain->PESgrphDailyStnd()->vertLineAnnotation(3) == platform::StrToFloat(input("editd2")->text()));
    // Design 3 is open but was never computed.
    for (const char* edit : {"editA3", "editB3", "editC3", "editD3"})
        QCOMPARE(input(edit)->text(), QString());
    QVERIFY(!control<QCheckBox>("cbGraph3")->isChecked());
    // Design 3 was never computed, so its checkbox stays disabled as well as unchecked.
    QVERIFY(!control<QCheckBox>("cbGraph3")->isEnabled());
}

void TestUpdate::grayZoneKeepsItsLimits_data()
{
    QTest::addColumn<int>("design");
    QTest::newRow("design 1") << 1;
    // Pages 3 to 5 spell their gray-zone boxes in upper case.
    QTest::newRow("design 3") << 3;
}

// The gray-zone limits an update writes are read-only to the user, and to
// assistive technology: what it sends leaves them as written. The program
// itself still clears them.
void TestUpdate::grayZoneKeepsItsLimits()
{
    QFETCH(int, design);
    useFake();
    fillActionLimits(1);
    // The first press raises the counter, each further one opens a page.
    for (int press = 0; design > 1 && press < design; ++press)
        click("btnNewGraph");
    click(QString("btnUpdate%1").arg(design));
    QVERIFY2(fixture.messages.entries.empty(), qPrintable(shown(fixture.messages).join("|")));
    QStringList boxes;
    // Builds the four gray-zone box names: edita1 to editd1 for design 1, and editA3 to editD3 for
    // design 3.
    for (const QString letter : {"a", "b", "c", "d"})
        boxes << "edit" + (design <= 2 ? letter : letter.toUpper()) + QString::number(design);
    for (const QString& box : boxes) {
        QLineEdit* edit = input(box);
        const QString limit = edit->text();
        QVERIFY2(!limit.isEmpty() && edit->isReadOnly(), qPrintable(box));
        // Text sent to a read-only box by assistive technology must leave the written limit
        // unchanged.
        sendByAssistiveTechnology(edit, "1");
        QCOMPARE(edit->text(), limit);
    }
    // Clear All empties the boxes even though the user cannot edit them.
    click("btnClearAll");
    for (const QString& box : boxes)
        QCOMPARE(input(box)->text(), QString());
}

// QTEST_MAIN supplies main(), which creates the application and runs each test slot, with init
// before it and cleanup after it.
QTEST_MAIN(TestUpdate)
#include "tst_update.moc"
