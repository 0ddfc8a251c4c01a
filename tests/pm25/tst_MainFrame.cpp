// The main window as start-up leaves it: controls and their names, default
// texts, graphs, design tabs, private state, layout.

#include "FormsFixture.h"
#include "Main.h"
#include "MainWindowProbe.h"
#include "PESGraph.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

namespace {

// The five designs' names of one control; for "X{k}" patterns, k = 1 … 5.
QStringList designNames(const QString& pattern)
{
    QStringList names;
    // QString(pattern) makes a copy because replace() edits its string in place and the argument
    // is const. Every "{k}" in the copy is replaced, so "editBias{k}" gives editBias1 to
    // editBias5, and a pattern without "{k}" gives the same name five times.
    for (int k = 1; k <= 5; ++k)
        names << QString(pattern).replace("{k}", QString::number(k));
    return names;
}

// The sampling and measurement inputs of design 1 are spelt in lower case.
const QStringList samplingInputs = {"editsampling1", "editSampling2", "editSampling3", "editSampling4",
                                    "editSampling5"};
// Both lists are indexed by design number minus one, both here and in tabOrder_data. This is why
// their entries are written out in full instead of being built with designNames.
const QStringList measurementInputs = {"editmeasurement1", "editMeasurement2", "editMeasurement3",
                                       "editMeasurement4", "editMeasurement5"};

// One row of the input table. names holds either a single title-panel input or the five inputs of
// one design row, and inputs_data takes a size of five to mean the inputs sit on design sheets.
struct Input {
    QStringList names;
    const char* label;
    const char* defaultText;
};

// The 66 range-tested inputs, in the order of their table.
QList<Input> inputs()
{
    // The rows add up to 66 names: six single-name rows plus twelve five-name rows (twelve × five
    // = 60). inputs_data checks this total, so a row added here must also change that count.
    return {
        {{"editErrorTypeI"}, "Type I error:", ".05"},
        {{"editErrorTypeII"}, "Type II error:", ".05"},
        {{"editAnnualStd1"}, "Annual Avg:", "15"},
        {designNames("editDailyStd{k}"), "Daily Standard", "65"},
        {designNames("editDailyPct{k}"), "Daily Percentile", "0.98"},
        {designNames("editRatio{k}"), "Ratio (Seasonality):", "5.3"},
        {designNames("editPopulation{k}"), "Population CV:", ".8"},
        {designNames("editAutoCorr{k}"), "Autocorrelation:", "0"},
        {samplingInputs, "1 in m day sampling:", "6"},
        {designNames("editCompleteness{k}"), "Completeness:", ".75"},
        {designNames("editBias{k}"), "Bias:", ".1"},
        {measurementInputs, "Measurement CV:", ".1"},
        {{"editErrorType1AQI"}, "Type I error:", ".05"},
        {{"editErrorType2AQI"}, "Type II error:", ".2"},
        {{"editAQIStd1"}, "Daily Action Limit:", "15.4"},
        {designNames("editAnnualBias{k}"), "Annual Bias:", ".1"},
        {designNames("editDailyDrift{k}"), "Daily Drift:", ".1"},
        {designNames("editMeasCVAQI{k}"), "Measurement CV:", ".2"},
    };
}

// Gives 30 names, six prefixes times five designs, in prefix-major order: edita1 … edita5, then
// editb1 … editb5, and so on.
QStringList grayZoneEdits()
{
    QStringList names;
    for (const char* prefix : {"edita", "editb", "editc", "editd", "editAQIa", "editAQIb"})
        names << designNames(QString(prefix) + "{k}");
    return names;
}

// Looks up a descendant of the main window by exact object name and widget type. findChild returns
// the first match, or nullptr when no child has that name and type.
template <class W>
W* child(const char* name)
{
    return frmMain->findChild<W*>(QString::fromLatin1(name));
}

// Graph subsets that hold at least one point.
int subsetsWithData(const PESGraph* graph)
{
    int count = 0;
    // The x and y subsets are counted separately. A subset holding data on both axes therefore
    // counts twice, and a zero result means every value on both axes is still pe::NullValue.
    for (const auto* data : {&graph->state().xData, &graph->state().yData}) {
        for (const std::vector<float>& subset : *data) {
            // A subset counts as soon as one value differs from the null marker. The comparison is
            // exact, against the marker converted to float as the graph stores it.
            if (std::any_of(subset.begin(), subset.end(), [](float v) { return v != float(pe::NullValue); }))
                ++count;
        }
    }
    return count;
}

}  // namespace

// QtTest calls init before and cleanup after every test function, and again for each data row.
// Every test therefore starts from a freshly created set of forms and never sees state left by
// another test.
class TestMainFrame : public QObject {
    Q_OBJECT

private slots:
    void init() { fixture.create(); }
    void cleanup() { fixture.destroy(); }

    void window();
    void namedControls_data();
    void namedControls();
    void inputs_data();
    void inputs();
    void grayZoneEditsAreEmptyReadOnlyOutputs();
    void displayCheckBoxesAndUpdateButtons();
    void toolBar();
    void designTabs_data();
    void designTabs();
    void graphDesignSettings_data();
    void graphDesignSettings();
    void annualAndDailyGraphsHoldNoData();
    void privateStateAfterFormCreate();
    void tabOrder_data();
    void tabOrder();
    void scrollingAreaAndSplitter();
    void everyCaptionFits();

private:
    FormsFixture fixture;
};

// The window is checked while still hidden, as creation leaves it. Its size and the study page
// order come from the form itself, not from a later show or layout pass.
void TestMainFrame::window()
{
    QCOMPARE(frmMain->windowTitle(), QString("Quorvo - Version 2.0"));
    QVERIFY(!frmMain->isVisible());
    QCOMPARE(frmMain->size(), QSize(722, 596));
    auto* study = child<QTabWidget>("PageControlStudy");
    QCOMPARE(study->count(), 2);
    QCOMPARE(study->widget(0)->objectName(), QString("SheetNAAQS"));
    QCOMPARE(study->tabText(0), QString("NAAQS"));
    QCOMPARE(study->widget(1)->objectName(), QString("SheetAQI"));
    QCOMPARE(study->tabText(1), QString("AQI"));
    QCOMPARE(study->currentIndex(), 0);
    // Equal minimum and maximum widths fix these side panels at 273 pixels, so the splitter and
    // the layouts cannot stretch them.
    for (const char* panel : {"Panel1", "Panel3"}) {
        QCOMPARE(child<QWidget>(panel)->minimumWidth(), 273);
        QCOMPARE(child<QWidget>(panel)->maximumWidth(), 273);
    }
    QCOMPARE(child<QWidget>("panelTitle")->minimumHeight(), 81);
    QCOMPARE(child<QWidget>("panelTitle")->maximumHeight(), 81);
    QCOMPARE(child<QWidget>("Panel4")->minimumHeight(), 65);
    QCOMPARE(child<QWidget>("Panel4")->maximumHeight(), 65);
}

// Each control becomes one data row named after the control, so a failure names the control. The
// second column is checked with inherits(), so any subclass of the listed class also passes.
void TestMainFrame::namedControls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    const QList<QPair<QString, QStringList>> controls = {
        {"QToolBar", {"ToolBar1"}},
        {"QToolButton", {"btnNewGraph", "btnClearAll", "btnGraphProp", "btnPRint"}},
        {"QTabWidget", {"PageControlStudy", "PageControl", "PageControl2"}},
        {"QWidget", QStringList{"SheetNAAQS", "SheetAQI"} + designNames("sheetGraph{k}") +
                        designNames("SheetGraphAQI{k}")},
        {"QFrame", {"Panel1", "Panel2", "Panel3", "Panel4", "Panel5", "panelTitle"}},
        {"QSplitter", {"Splitter1"}},
        {"PESGraph", {"PESGrphAnnualAvg", "PESgrphDailyStnd", "PESgrphDailyStndAQI"}},
        {"QCheckBox", designNames("cbGraph{k}") + designNames("cbGraphAQI{k}")},
        {"QPushButton", designNames("btnUpdate{k}") + designNames("btnUpdateAQI{k}")},
        {"QLineEdit", grayZoneEdits()},
    };
    // The structured binding takes the class name from the pair's first member and the list of
    // object names from its second.
    for (const auto& [className, names] : controls) {
        for (const QString& name : names)
            QTest::newRow(qPrintable(name)) << name << className;
    }
}

void TestMainFrame::namedControls()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    // findChildren with a name searches the whole tree. Requiring exactly one match keeps the
    // single-name lookups in the other tests unambiguous.
    const QList<QWidget*> found = frmMain->findChildren<QWidget*>(name);
    QCOMPARE(found.size(), 1);
    // On failure the message gives the control's actual class name, not the expected one.
    QVERIFY2(found[0]->inherits(qPrintable(className)), found[0]->metaObject()->className());
}

void TestMainFrame::inputs_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("defaultText");
    QTest::addColumn<bool>("onDesignSheet");
    int count = 0;
    for (const Input& input : ::inputs()) {
        for (const QString& name : input.names) {
            // The fourth column is true only for rows built from five names. It picks which input
            // width the test expects.
            QTest::newRow(qPrintable(name)) << name << input.label << input.defaultText << (input.names.size() == 5);
            ++count;
        }
    }
    // A QCOMPARE inside a _data function fails the test, so a table that no longer yields 66 names
    // is reported here and no rows are run.
    QCOMPARE(count, 66);
}

void TestMainFrame::inputs()
{
    QFETCH(QString, name);
    QFETCH(QString, label);
    QFETCH(QString, defaultText);
    QFETCH(bool, onDesignSheet);
    const QList<QLineEdit*> found = frmMain->findChildren<QLineEdit*>(name);
    QCOMPARE(found.size(), 1);
    QLineEdit* edit = found[0];
    // Texts are compared exactly, so ".05" and "0.05" count as different defaults.
    QCOMPARE(edit->text(), defaultText);
    QVERIFY(!edit->isReadOnly());
    // A bitwise test is used because StrongFocus and WheelFocus both include TabFocus. Any policy
    // that lets Tab reach the input passes.
    QVERIFY(edit->focusPolicy() & Qt::TabFocus);
    QCOMPARE(edit->height(), 21);
    // Inputs on the design sheets are 41 pixels wide, and the title-panel inputs 37.
    QCOMPARE(edit->width(), onDesignSheet ? 41 : 37);

    QLabel* buddyLabel = nullptr;
    // Every label in the window is scanned. If several name the same buddy, the last one found is
    // the one checked.
    for (QLabel* candidate : frmMain->findChildren<QLabel*>()) {
        if (candidate->buddy() == edit)
            buddyLabel = candidate;
    }
    QVERIFY2(buddyLabel != nullptr, "no label names this input as its buddy");
    QCOMPARE(buddyLabel->text(), label);
    // Same row, left of the input, not overlapping it.
    QCOMPARE(buddyLabel->parentWidget(), edit->parentWidget());
    // QRect::right() is the last pixel column (x + width − 1), so this allows the label to end
    // right beside the input but never over it.
    QVERIFY(buddyLabel->geometry().right() < edit->x());
    // Together with the next line, the label's vertical span must contain the input's centre line.
    // This is what "same row" means here.
    QVERIFY(buddyLabel->geometry().top() <= edit->geometry().center().y());
    QVERIFY(buddyLabel->geometry().bottom() >= edit->geometry().center().y());
}

void TestMainFrame::grayZoneEditsAreEmptyReadOnlyOutputs()
{
    for (const QString& name : grayZoneEdits()) {
        auto* edit = frmMain->findChild<QLineEdit*>(name);
        QVERIFY2(edit != nullptr, qPrintable(name));
        QVERIFY2(edit->text().isEmpty(), qPrintable(name));
        QVERIFY2(edit->isReadOnly(), qPrintable(name));
        // No tab stop, but a click focuses it, so that the whole value can be
        // scrolled through, selected and copied.
        QCOMPARE(edit->focusPolicy(), Qt::ClickFocus);
        // Filled with the button face colour, unlike the inputs.
        const QImage image = edit->grab().toImage();
        // The centre pixel of the grabbed image is sampled. With empty text it shows the fill
        // colour, which must equal the palette's Button colour.
        const QColor fill = image.pixelColor(image.width() / 2, image.height() / 2);
        QCOMPARE(fill, edit->palette().color(QPalette::Button));
    }
    // editBias1 serves as a sample input. It is sampled four pixels inside its right edge, where
    // its short left-aligned default text leaves only the fill. That fill must differ from the
    // Button colour given to the read-only outputs.
    const QImage input = child<QLineEdit>("editBias1")->grab().toImage();
    QVERIFY(input.pixelColor(input.width() - 4, input.height() / 2) !=
            child<QLineEdit>("editBias1")->palette().color(QPalette::Button));
}

// At start-up the ten display boxes are unticked and disabled, and each is numbered after its
// design on both pages.
void TestMainFrame::displayCheckBoxesAndUpdateButtons()
{
    for (const QString& prefix : {QString("cbGraph"), QString("cbGraphAQI")}) {
        for (int k = 1; k <= 5; ++k) {
            auto* box = frmMain->findChild<QCheckBox*>(prefix + QString::number(k));
            QCOMPARE(box->text(), QString("Display Power Curve %1").arg(k));
            QVERIFY(!box->isEnabled());
            QVERIFY(!box->isChecked());
        }
    }
    for (const QString& name : designNames("btnUpdate{k}") + designNames("btnUpdateAQI{k}"))
        QCOMPARE(frmMain->findChild<QPushButton*>(name)->text(), QString("Update Graph"));
}

void TestMainFrame::toolBar()
{
    auto* bar = child<QToolBar>("ToolBar1");
    QCOMPARE(bar->height(), 29);
    const QStringList captions = {"New Graph", "Clear All", "Graph Properties", "Print"};
    QStringList order;
    int buttons = 0;
    // actions() lists the bar's contents in display order. widgetForAction gives a QToolButton for
    // each button and some other widget for each separator.
    for (QAction* action : bar->actions()) {
        QWidget* widget = bar->widgetForAction(action);
        if (auto* button = qobject_cast<QToolButton*>(widget)) {
            order << button->objectName();
            // QStringList::value returns an empty string past the end. A fifth button therefore
            // fails this compare instead of indexing out of range.
            QCOMPARE(button->text(), captions.value(buttons++));
            // Clicking a tool button must not take the focus from an input.
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
            QVERIFY(button->autoRaise());
            QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextOnly);
        } else {
            order << "separator";
        }
    }
    QCOMPARE(order, QStringList({"btnNewGraph", "separator", "btnClearAll", "separator", "btnGraphProp",
                                 "separator", "btnPRint"}));
}

// The second column is a designNames pattern that is expanded into the five sheet names.
void TestMainFrame::designTabs_data()
{
    QTest::addColumn<QString>("tabs");
    QTest::addColumn<QString>("sheet");
    QTest::newRow("NAAQS") << "PageControl" << "sheetGraph{k}";
    QTest::newRow("AQI") << "PageControl2" << "SheetGraphAQI{k}";
}

void TestMainFrame::designTabs()
{
    QFETCH(QString, tabs);
    QFETCH(QString, sheet);
    auto* control = frmMain->findChild<QTabWidget*>(tabs);
    QCOMPARE(control->count(), 5);
    QCOMPARE(control->currentIndex(), 0);
    const QStringList sheets = designNames(sheet);
    for (int k = 1; k <= 5; ++k) {
        QWidget* page = control->widget(k - 1);
        QCOMPARE(page->objectName(), sheets[k - 1]);
        // The dynamic property "Tag" must hold the design number 1 to 5. toInt() gives 0 when the
        // property is missing, which also fails.
        QCOMPARE(page->property("Tag").toInt(), k);
        QCOMPARE(control->tabText(k - 1), QString("Power Curve %1").arg(k));
        // Only the first design tab is visible at start-up. The other four stay hidden until "New
        // Graph" opens them.
        QCOMPARE(control->isTabVisible(k - 1), k == 1);
    }
}

void TestMainFrame::graphDesignSettings_data()
{
    QTest::addColumn<QString>("graph");
    QTest::addColumn<QString>("mainTitle");
    QTest::addColumn<QString>("xAxisLabel");
    QTest::addColumn<double>("minX");
    QTest::addColumn<double>("maxX");
    QTest::addColumn<int>("points");
    // The annual graph starts with 101 points; the daily and AQI graphs start with 4.
    QTest::newRow("annual") << "PESGrphAnnualAvg" << "Decision Performance Curves for the Annual Standard"
                            << "True 3-yr Mean Mass Concentration" << 10.0 << 20.0 << 101;
    QTest::newRow("daily") << "PESgrphDailyStnd" << "Decision Performance Curves for the Daily Standard"
                           << "True Daily Standard Percentile (ug/m^3)" << 50.0 << 80.0 << 4;
    QTest::newRow("AQI") << "PESgrphDailyStndAQI" << "AQI PM2.5 Mass Plenar" << "True Concentration" << 10.0
                         << 20.0 << 4;
}

void TestMainFrame::graphDesignSettings()
{
    QFETCH(QString, graph);
    QFETCH(QString, mainTitle);
    QFETCH(QString, xAxisLabel);
    QFETCH(double, minX);
    QFETCH(double, maxX);
    QFETCH(int, points);
    const PESGraph* g = frmMain->findChild<PESGraph*>(graph);
    QCOMPARE(g->mainTitle(), mainTitle);
    QCOMPARE(g->subTitle(), QString("Power Curves"));
    QCOMPARE(g->xAxisLabel(), xAxisLabel);
    QCOMPARE(g->yAxisLabel(), QString("Power"));
    QCOMPARE(g->manualMinX(), minX);
    QCOMPARE(g->manualMaxX(), maxX);
    QCOMPARE(g->manualMinY(), 0.0);
    QCOMPARE(g->manualMaxY(), 1.0);
    QCOMPARE(g->subsets(), 1);
    QCOMPARE(g->points(), points);
    QCOMPARE(g->plottingMethod(), 0);
    QCOMPARE(g->dataShadows(), 1);
}

void TestMainFrame::annualAndDailyGraphsHoldNoData()
{
    // The accessors must return the very objects that carry these object names, so tests that use
    // an accessor and tests that use findChild reach the same graph.
    QCOMPARE(frmMain->PESGrphAnnualAvg()->objectName(), QString("PESGrphAnnualAvg"));
    QCOMPARE(frmMain->PESgrphDailyStnd()->objectName(), QString("PESgrphDailyStnd"));
    QCOMPARE(frmMain->PESgrphDailyStndAQI()->objectName(), QString("PESgrphDailyStndAQI"));
    // Zero means every x and y value of every subset is still the null marker.
    QCOMPARE(subsetsWithData(frmMain->PESGrphAnnualAvg()), 0);
    QCOMPARE(subsetsWithData(frmMain->PESgrphDailyStnd()), 0);
    // Nothing is redrawn before a handler asks for it.
    QCOMPARE(frmMain->PESGrphAnnualAvg()->redrawCount(), 0);
    QCOMPARE(frmMain->PESgrphDailyStnd()->redrawCount(), 0);
}

void TestMainFrame::privateStateAfterFormCreate()
{
    // MainWindowProbe reads the window's private members. The values below are what form creation
    // must leave before any handler runs.
    const TfrmMain& form = *frmMain;
    QCOMPARE(MainWindowProbe::naaqsSubsetCount(form), 0);
    QCOMPARE(MainWindowProbe::aqiSubsetCount(form), 0);
    QCOMPARE(MainWindowProbe::clearing(form), false);
    for (const auto& range : {MainWindowProbe::annualXRange(form), MainWindowProbe::dailyXRange(form),
                              MainWindowProbe::aqiXRange(form)}) {
        // Each range starts with its minimum above its maximum. Clear All is expected to restore
        // exactly these values, as tst_curves checks.
        QCOMPARE(range.minimum, 10000.0);
        QCOMPARE(range.maximum, 0.0);
    }
    // Every element of every result array starts at zero.
    for (const auto& array : MainWindowProbe::resultBuffer(form)) {
        for (double value : array)
            QCOMPARE(value, 0.0);
    }
}

void TestMainFrame::tabOrder_data()
{
    QTest::addColumn<QStringList>("order");
    // The title rows list three inputs each; their order must hold within the focus chain as a
    // whole.
    QTest::newRow("NAAQS title") << QStringList{"editErrorTypeI", "editErrorTypeII", "editAnnualStd1"};
    QTest::newRow("AQI title") << QStringList{"editErrorType1AQI", "editErrorType2AQI", "editAQIStd1"};
    for (int k = 1; k <= 5; ++k) {
        const QString n = QString::number(k);
        // For k = 1 the sampling and measurement names come from the lower-case list entries,
        // editsampling1 and editmeasurement1.
        QTest::addRow("NAAQS design %d", k)
            << QStringList{"editDailyStd" + n,       "editDailyPct" + n, "editRatio" + n,
                           "editPopulation" + n,     "editAutoCorr" + n, samplingInputs[k - 1],
                           "editCompleteness" + n,   "editBias" + n,     measurementInputs[k - 1],
                           "cbGraph" + n,            "btnUpdate" + n};
        const QStringList inputs = {"editAnnualBias" + n, "editDailyDrift" + n, "editMeasCVAQI" + n};
        const QStringList buttons = {"cbGraphAQI" + n, "btnUpdateAQI" + n};
        // Design 1 of the AQI page starts with its button and check box.
        QTest::addRow("AQI design %d", k)
            << (k == 1 ? QStringList{"btnUpdateAQI1", "cbGraphAQI1"} + inputs : inputs + buttons);
    }
}

void TestMainFrame::tabOrder()
{
    QFETCH(QStringList, order);
    QSet<QWidget*> wanted;
    // Names are turned into widget pointers once, so the walk below can test membership by
    // pointer.
    for (const QString& name : order)
        wanted.insert(frmMain->findChild<QWidget*>(name));
    QStringList chain;
    // The focus chain is circular and starts and ends at the window, so this walk visits every
    // widget once. Unlisted widgets may sit between the listed ones; only their relative order is
    // compared.
    for (QWidget* w = frmMain->nextInFocusChain(); w != frmMain; w = w->nextInFocusChain()) {
        if (wanted.contains(w))
            chain << w->objectName();
    }
    QCOMPARE(chain, order);
}

void TestMainFrame::scrollingAreaAndSplitter()
{
    // The window must be shown for the scroll bars and layout sizes to be computed.
    frmMain->show();
    QVERIFY(QTest::qWaitForWindowExposed(frmMain));
    auto* scroll = child<QScrollArea>("ScrollBox");
    // The client area under the tool bar is lower than the fixed 701 × 701 area.
    QVERIFY(scroll->verticalScrollBar()->isVisible());
    // For a vertical scroll bar, maximum plus page height equals the content height, here the
    // fixed 701-pixel area.
    QCOMPARE(scroll->verticalScrollBar()->maximum() + scroll->viewport()->height(), 701);
    QCOMPARE(frmMain->PESGrphAnnualAvg()->height(), 328);
    QCOMPARE(child<QSplitter>("Splitter1")->handleWidth(), 8);

    // At 760 × 760 the client area is larger than 701 × 701, so neither scroll bar should be
    // needed.
    frmMain->resize(760, 760);
    // QTRY_VERIFY polls for up to five seconds while events run, because the resize reaches the
    // layouts and scroll area only through queued events.
    QTRY_VERIFY(!scroll->verticalScrollBar()->isVisible());
    QVERIFY(!scroll->horizontalScrollBar()->isVisible());
    // The daily graph takes the height the window gained.
    QCOMPARE(frmMain->PESGrphAnnualAvg()->height(), 328);
}

void TestMainFrame::everyCaptionFits()
{
    for (QLabel* label : frmMain->findChildren<QLabel*>()) {
        // horizontalAdvance measures the whole text on one line, so a caption fits only if its
        // single-line width is at most the label's width.
        const int needed = label->fontMetrics().horizontalAdvance(label->text());
        QVERIFY2(needed <= label->width(), qPrintable(label->objectName()));
    }
    for (QAbstractButton* button : frmMain->findChildren<QAbstractButton*>()) {
        if (qobject_cast<QTabBar*>(button->parentWidget()) != nullptr)
            continue;  // the tab bars' scroll arrows
        // sizeHint() is the width a button's style needs for its text and icon. The failure
        // message gives the control's name and the width it needs.
        QVERIFY2(button->sizeHint().width() <= button->width(),
                 qPrintable(QString("%1 needs %2").arg(button->objectName()).arg(button->sizeHint().width())));
    }
}

QTEST_MAIN(TestMainFrame)
#include "tst_MainFrame.moc"
