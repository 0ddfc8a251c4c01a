// The range tests of the 102 inputs, driven as a user drives them: typing and
// leaving with Tab, with the message boxes recorded.

#include "CoarseTestSupport.h"
#include "Paste.h"
#include "GraphProp.h"
#include "MainWindowProbe.h"
#include "OtherRoutes.h"
#include "Splash.h"

#include <QCheckBox>
#include <QClipboard>
#include <QAbstractItemView>
#include <QComboBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <vector>

#include "WheelTurn.h"

using namespace coarse;

namespace {

// One family of inputs: the box's name (followed by the page's number unless
// shared), the bounds as the messages print them, the field's name in the
// out-of-range message, and values just outside.
struct Family {
    QString name;
    bool shared;
    QString minimum;
    QString maximum;
    QString fieldName;
    QStringList outside;
};

const std::vector<Family>& families()
{
    static const std::vector<Family> all = {
        {"editErrorTypeI", true, "0.01", "0.5", "Type I Error", {"0.0099", "0.5001"}},
        {"editErrorTypeII", true, "0.01", "0.5", "Type II Error", {"0.0099", "0.5001"}},
        {"editAnnualStd", false, "10", "100", "Annual Average Action Limit", {"9.99", "100.01"}},
        {"editDailyStd", false, "10", "250", "Daily Action Limit", {"9.99", "250.01"}},
        {"editDailyPercentile", false, "0.75", "1", "Daily Percentile", {"0.7499", "1.0001"}},
        {"editRatioA", false, "1.25", "15", "Ratio", {"1.2499", "15.001"}},
        {"editRatioB", false, "1.25", "10", "Ratio", {"1.2499", "10.001"}},
        {"editPopulationA", false, "0.25", "1.1", "Population CV", {"0.2499", "1.1001"}},
        {"editPopulationB", false, "0.25", "1.5", "Population CV", {"0.2499", "1.5001"}},
        {"editAutoCorrA", false, "0", "0.9", "Auto Correlation", {"-0.001", "0.9001"}},
        {"editAutoCorrB", false, "0", "0.9", "Auto Correlation", {"-0.001", "0.9001"}},
        {"editPhaseShiftA", false, "-11", "11", "Phase Shift", {"-11.001", "11.001"}},
        {"editCorr25A", false, "-0.8", "0.8", "Corr 25-10", {"-0.8001", "0.8001"}},
        {"editAvgRatioA", false, "0.1", "2.25", "PM Coarse to PM2.5 Ratio", {"0.0999", "2.2501"}},
        {"editBiasA", false, "0", "0.25", "Bias", {"-0.001", "0.2501", "0.3"}},
        {"editBiasB", false, "0", "0.25", "Bias", {"-0.001", "0.2501"}},
        {"editMeasurementA", false, "0", "0.25", "Measurement CV", {"-0.001", "0.2501"}},
        {"editMeasurementB", false, "0", "0.25", "Measurement CV", {"-0.001", "0.2501"}},
        {"editCompletenessA", false, "0.5", "1", "Completeness", {"0.4999", "1.0001"}},
        {"editCompletenessB", false, "0.5", "1", "Completeness", {"0.4999", "1.0001"}},
        {"editSamplingA", false, "1", "12", "Sample Rate", {"0.99", "12.01"}},
    };
    return all;
}

// The hidden PM2.5 sampling boxes take no focus; their handlers are called.
using Handler = void (TfrmMain::*)();
const Handler samplingBExits[] = {&TfrmMain::editSamplingB1Exit, &TfrmMain::editSamplingB2Exit,
                                  &TfrmMain::editSamplingB3Exit, &TfrmMain::editSamplingB4Exit,
                                  &TfrmMain::editSamplingB5Exit};

// Opens curve pages 2 to 5 as a user does: an update of design 1 would raise
// the counter to 2; "New Graph" pressed first does the same.
void openAllPages()
{
    for (int press = 0; press < 5; ++press)
        click("btnNewGraph");
}

}  // namespace

class TestInputs : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        fixture.create();
        openMainWindow();
    }
    void cleanup() { fixture.destroy(); }

    void everyInputTestsItsRange_data();
    void everyInputTestsItsRange();
    void hiddenSamplingBoxes();
    void hiddenSamplingBoxesTakeNothingFromAssistiveTechnology_data();
    void hiddenSamplingBoxesTakeNothingFromAssistiveTechnology();
    void dailyPercentileOne();
    void textOfBlanksReachesTheErrorReport();
    void refusedValueBlocksTheCommands_data();
    void refusedValueBlocksTheCommands();
    void commandsThatKeepTheFocusRunNoTest();
    void tabOrder();
    void distributionList();
    void hiddenDistributionListStaysClosed();
    void grayZoneClickLeavesTheInput_data();
    void grayZoneClickLeavesTheInput();
    void overLongPaste_data();
    void overLongPaste();
    void wheelOverUnfocusedTabs_data();
    void wheelOverUnfocusedTabs();
    void curveTabClickWithARefusedValue();
    void everyOtherMoveOfTheFocus_data();
    void everyOtherMoveOfTheFocus();
    void refusedTextIsSelected_data();
    void refusedTextIsSelected();
    void dropsAreRefused_data();
    void dropsAreRefused();
    void clearAllClosingThePageShowsNothing_data();
    void clearAllClosingThePageShowsNothing();

private:
    // Types text into the box and leaves it; returns what was shown.
    QStringList leave(const QString& name, const QString& text)
    {
        fixture.messages.entries.clear();
        type(name, text);
        return shown(fixture.messages);
    }

    FormsFixture fixture;
};

void TestInputs::everyInputTestsItsRange_data()
{
    QTest::addColumn<int>("family");
    for (size_t i = 0; i < families().size(); ++i)
        QTest::newRow(qPrintable(families()[i].name)) << static_cast<int>(i);
}

void TestInputs::everyInputTestsItsRange()
{
    QFETCH(int, family);
    const Family& f = families().at(static_cast<size_t>(family));
    // Valid action limits, copied to every page, so Tab lands on valid values.
    type("editAnnualStd1", "40");
    type("editDailyStd1", "100");
    type("editDailyPercentile1", "0.98");
    openAllPages();
    const int pages = f.shared ? 1 : 5;
    for (int k = 1; k <= pages; ++k) {
        if (!f.shared)
            clickCurveTab(k);
        const QString name = f.shared ? f.name : f.name + QString::number(k);
        const QString bounds = f.minimum + " and " + f.maximum;
        // This one box spells its field otherwise.
        const QString field = name == "editAutoCorrA2" ? QString("AutoCorrelation") : f.fieldName;
        // The percentile's text "1" has a rule of its own; 1.0 is the bound.
        const QString maximum = f.maximum == "1" && f.name == "editDailyPercentile" ? QString("1.0") : f.maximum;
        for (const QString& bound : {f.minimum, maximum})
            QVERIFY2(leave(name, bound).isEmpty(), qPrintable(name + " " + bound));
        QCOMPARE(leave(name, ""), QStringList{"Please enter a value between " + bounds});
        QCOMPARE(QApplication::focusWidget(), input(name));
        for (const QString& value : f.outside) {
            QCOMPARE(leave(name, value),
                     QStringList{"Value for " + field + " out of bounds.  Please enter a value between " + bounds});
            QCOMPARE(QApplication::focusWidget(), input(name));
            QCOMPARE(input(name)->text(), value);  // the text stays
        }
        type(name, f.minimum);
    }
}

void TestInputs::hiddenSamplingBoxes()
{
    for (int k = 1; k <= 5; ++k) {
        QLineEdit* box = input(QString("editSamplingB%1").arg(k));
        QVERIFY(!box->isEnabled());
        for (const auto& [text, message] :
             {std::pair<QString, QString>{"6", ""}, {"", "Please enter a value between 1 and 12"},
              {"13", "Value for Sample Rate out of bounds.  Please enter a value between 1 and 12"}}) {
            fixture.messages.entries.clear();
            box->setText(text);
            (frmMain->*samplingBExits[k - 1])();
            QCOMPARE(shown(fixture.messages), message.isEmpty() ? QStringList{} : QStringList{message});
        }
    }
}

void TestInputs::hiddenSamplingBoxesTakeNothingFromAssistiveTechnology_data()
{
    QTest::addColumn<int>("design");
    QTest::newRow("design 1") << 1;
    QTest::newRow("design 3, opened by New Graph") << 3;
}

// A hidden, disabled sampling box is out of a user's reach, and out of
// assistive technology's: what it sends leaves the box's text as it was, and
// the design's update, pressed from assistive technology too, computes.
void TestInputs::hiddenSamplingBoxesTakeNothingFromAssistiveTechnology()
{
    QFETCH(int, design);
    MainWindowProbe::setEngine(*frmMain, &FakePlenarDrennic);
    fakeEngine = FakeEngine{};
    type("editAnnualStd1", "40");
    type("editDailyStd1", "100");
    type("editDailyPercentile1", "0.98");
    // The first press raises the counter, each further one opens a page.
    for (int press = 0; design > 1 && press < design; ++press)
        click("btnNewGraph");
    QLineEdit* box = input(QString("editSamplingB%1").arg(design));
    QVERIFY(!box->isEnabled() && !box->isVisible());
    QCOMPARE(box->text(), QString("6"));

    auto* update = control<QPushButton>(QString("btnUpdate%1").arg(design));
    QVERIFY(update->isVisible());
    fixture.messages.entries.clear();

    sendByAssistiveTechnology(box, "13");
    QAccessible::queryAccessibleInterface(update)->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(!update->isDown());  // the press is shown, then released

    QVERIFY2(fixture.messages.entries.empty(), qPrintable(shown(fixture.messages).join("|")));
    QCOMPARE(fakeEngine.calls, 1);
    QVERIFY(control<QCheckBox>(QString("cbGraph%1").arg(design))->isChecked());
    QCOMPARE(box->text(), QString("6"));
}

void TestInputs::dailyPercentileOne()
{
    const QStringList refused{"Please enter a value between 0.75 and 1"};
    QCOMPARE(leave("editDailyPercentile1", "1"), refused);
    QCOMPARE(QApplication::focusWidget(), input("editDailyPercentile1"));
    QCOMPARE(leave("editDailyPercentile1", "1.0"), QStringList{});
    QCOMPARE(leave("editDailyPercentile1", "1.00"), QStringList{});
    // The sampling test takes any number between its bounds.
    QCOMPARE(leave("editSamplingA1", "6.5"), QStringList{});
    // An empty box says the same as "1".
    QCOMPARE(leave("editDailyPercentile1", ""), refused);
}

void TestInputs::textOfBlanksReachesTheErrorReport()
{
    QCOMPARE(leave("editBiasA1", "  "), QStringList{"'  ' is not a valid floating point value."});
    QCOMPARE(fixture.messages.entries.front().kind, platform::RecordingMessageService::Kind::ApplicationError);
    QVERIFY(QApplication::focusWidget() != input("editBiasA1"));  // the focus is not put back
    QCOMPARE(input("editBiasA1")->text(), QString("  "));
}

void TestInputs::refusedValueBlocksTheCommands_data()
{
    // New Graph tests only when it turns to a page it opens: the counter is
    // first raised to 2 by a press that opens nothing.
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("pressesBefore");
    QTest::newRow("btnNewGraph") << "btnNewGraph" << 1;
    QTest::newRow("btnUpdate1") << "btnUpdate1" << 0;
}

void TestInputs::refusedValueBlocksTheCommands()
{
    QFETCH(QString, command);
    QFETCH(int, pressesBefore);
    QLineEdit* bias = input("editBiasA1");
    click(bias);
    QTest::keyClick(bias, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(bias, "0.3");
    for (int i = 0; i < pressesBefore; ++i)
        click("btnNewGraph");
    QVERIFY(fixture.messages.entries.empty());
    const int counter = MainWindowProbe::naaqsSubsetCount(*frmMain);

    click(command);

    QCOMPARE(shown(fixture.messages),
             QStringList{"Value for Bias out of bounds.  Please enter a value between 0 and 0.25"});
    QCOMPARE(QApplication::focusWidget(), bias);
    QCOMPARE(MainWindowProbe::naaqsSubsetCount(*frmMain), counter);
    QVERIFY(!control<QTabWidget>("PageControl")->isTabVisible(1));
    QCOMPARE(input("editBiasA2")->text(), QString());  // nothing was copied
    QVERIFY(!frmSplash->isVisible());
}

void TestInputs::commandsThatKeepTheFocusRunNoTest()
{
    // The tool buttons take no focus: the input keeps it, and its value is
    // tested when the focus really leaves it.
    QLineEdit* bias = input("editBiasA1");
    click(bias);
    QTest::keyClick(bias, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(bias, "0.3");

    click("btnNewGraph");  // opens nothing yet
    click("btnGraphProp");
    QVERIFY(frmGraphProp->isVisible());
    QVERIFY(fixture.messages.entries.empty());
    QCOMPARE(frmMain->focusWidget(), bias);  // the dialog took the keyboard, not the window

    // Clear All resets the value it would have tested.
    click("btnClearAll");
    QVERIFY(fixture.messages.entries.empty());
    QCOMPARE(bias->text(), QString("0.1"));
}

void TestInputs::tabOrder()
{
    const QStringList expected = {
        "editAnnualStd1",    "editDailyStd1",     "editDailyPercentile1", "editRatioA1",        "editRatioB1",
        "editPopulationA1",  "editPopulationB1",  "editAutoCorrA1",       "editAutoCorrB1",     "editPhaseShiftA1",
        "editCorr25A1",      "editAvgRatioA1",    "editBiasA1",           "editBiasB1",         "editMeasurementA1",
        "editMeasurementB1", "editCompletenessA1", "editCompletenessB1",  "editSamplingA1",
        "btnUpdate1",  // the check box is disabled until design 1 is drawn
    };
    // Valid values everywhere, so no test stops the walk.
    type("editAnnualStd1", "40");
    type("editDailyStd1", "100");
    type("editDailyPercentile1", "0.98");
    click(input("editAnnualStd1"));
    QStringList visited;
    for (int i = 0; i < expected.size(); ++i) {
        visited << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(visited, expected);
    QVERIFY(fixture.messages.entries.empty());
}

void TestInputs::distributionList()
{
    auto* list = control<QComboBox>("cboPopDist");
    for (const auto& [text, code] : {std::pair{"Gamma", 3}, {"Weibull", 2}, {"Log Normal", 1}}) {
        list->setCurrentText(text);
        QCOMPARE(MainWindowProbe::popDistribution(*frmMain), code);
    }
}

// The hidden, disabled distribution list does not open for assistive
// technology either, so no key or click can pick from it.
void TestInputs::hiddenDistributionListStaysClosed()
{
    auto* list = control<QComboBox>("cboPopDist");
    QAccessibleActionInterface* actions = QAccessible::queryAccessibleInterface(list)->actionInterface();
    for (const QString& action : actions->actionNames()) {
        actions->doAction(action);
        QVERIFY2(!list->view()->isVisible(), qPrintable(action));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(list->currentText(), QString("Log Normal"));
    QCOMPARE(MainWindowProbe::popDistribution(*frmMain), 1);
}

void TestInputs::grayZoneClickLeavesTheInput_data()
{
    QTest::addColumn<QString>("grayZone");
    QTest::addColumn<QString>("bias");
    QTest::addColumn<bool>("refused");
    for (const char* grayZone : {"edita1", "editd1"}) {
        QTest::addRow("%s, value passes", grayZone) << grayZone << "0.2" << false;
        QTest::addRow("%s, value refused", grayZone) << grayZone << "0.3" << true;
    }
}

// A click focuses a read-only gray-zone edit, and leaving an input for it
// runs the input's test like a click on any other control.
void TestInputs::grayZoneClickLeavesTheInput()
{
    QFETCH(QString, grayZone);
    QFETCH(QString, bias);
    QFETCH(bool, refused);
    QLineEdit* edit = input("editBiasA1");
    click(edit);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, bias);
    fixture.messages.entries.clear();

    click(grayZone);

    QCOMPARE(shown(fixture.messages),
             refused ? QStringList{"Value for Bias out of bounds.  Please enter a value between 0 and 0.25"}
                     : QStringList{});
    QCOMPARE(QApplication::focusWidget(), refused ? edit : input(grayZone));
    QCOMPARE(edit->text(), bias);
    QVERIFY(input(grayZone)->isReadOnly());
}

void TestInputs::overLongPaste_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<bool>("taken");
    // A number, blanks and a letter: cut short, the letter would go and the
    // text would pass its test.
    const auto numberBlanksLetter = [](int length) { return "0.1" + QString(length - 4, ' ') + "x"; };
    QTest::newRow("beyond QLineEdit's own limit") << numberBlanksLetter(32768) << false;
    QTest::newRow("one past the limit") << numberBlanksLetter(65) << false;
    QTest::newRow("at the limit") << QString(" 0.2").rightJustified(64, ' ') << true;
}

// A paste longer than an input takes is refused whole, never cut short.
void TestInputs::overLongPaste()
{
    QFETCH(QString, pasted);
    QFETCH(bool, taken);
    QLineEdit* edit = input("editBiasA1");
    const QString before = edit->text();
    click(edit);
    pasteOverAll(edit, pasted);
    QCOMPARE(edit->text(), taken ? pasted : before);
    QTest::keyClick(edit, Qt::Key_Tab);
    QCOMPARE(shown(fixture.messages), QStringList{});
}

void TestInputs::wheelOverUnfocusedTabs_data()
{
    QTest::addColumn<QString>("tabs");
    QTest::addColumn<QString>("text");
    for (const char* tabs : {"PageControl", "PageControlStudy"}) {
        QTest::addRow("%s, value passes", tabs) << tabs << "5";
        QTest::addRow("%s, value refused", tabs) << tabs << "20";
    }
}

// The wheel over tabs that do not have the focus scrolls the window: no page
// turns, no test runs, and the input keeps the focus and its text.
void TestInputs::wheelOverUnfocusedTabs()
{
    QFETCH(QString, tabs);
    QFETCH(QString, text);
    // Small enough that the window scrolls.
    frmMain->resize(600, 400);
    click("btnNewGraph");
    click("btnNewGraph");
    clickCurveTab(1);
    auto* tabWidget = control<QTabWidget>(tabs);
    const int page = tabWidget->currentIndex();
    // An input near the top, in view in the small window.
    QLineEdit* edit = input("editRatioA1");
    click(edit);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
    QScrollBar* scroll = control<QScrollArea>("ScrollBox")->verticalScrollBar();
    QVERIFY(scroll->maximum() > 0);
    const int scrolled = scroll->value();
    fixture.messages.entries.clear();

    QWidget* taker = turnWheel(tabWidget->tabBar(), tabRectOf(tabWidget, page).center());

    QCOMPARE(shown(fixture.messages), QStringList{});
    QCOMPARE(taker, control<QScrollArea>("ScrollBox")->viewport());
    QVERIFY(scroll->value() > scrolled);
    QCOMPARE(tabWidget->currentIndex(), page);
    QCOMPARE(QApplication::focusWidget(), edit);
    QCOMPARE(edit->text(), text);
}

// A click on another curve's tab (in the row the strip draws it in) leaves the
// input: a refused value shows its message and the page stays.
void TestInputs::curveTabClickWithARefusedValue()
{
    openAllPages();
    auto* tabs = control<WrappingTabWidget>("PageControl");
    QVERIFY(tabs->tabBar()->rowCount() > 1);
    QLineEdit* edit = input("editBiasA5");
    click(edit);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, "0.3");
    fixture.messages.entries.clear();

    click(tabs->tabBar(), tabs->tabBar()->tabRect(0).center());

    QCOMPARE(shown(fixture.messages),
             QStringList{"Value for Bias out of bounds.  Please enter a value between 0 and 0.25"});
    QCOMPARE(tabs->currentIndex(), 4);
    QCOMPARE(QApplication::focusWidget(), edit);

    // Mended, the same click turns the page.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, "0.2");
    click(tabs->tabBar(), tabs->tabBar()->tabRect(0).center());
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(shown(fixture.messages).size(), 1);
}

void TestInputs::everyOtherMoveOfTheFocus_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("move");
    QTest::addColumn<bool>("refused");
    const struct {
        const char* name;
        const char* move;
    } moves[] = {
        {"editAutoCorrA1", "Ctrl+PageDown"},
        {"editAutoCorrA2", "Ctrl+PageUp"},
        {"editAutoCorrA1", "Ctrl+Tab"},
        {"editAutoCorrA1", "a page turned by the program"},
        {"editAutoCorrA1", "focus set by assistive technology"},
    };
    for (const auto& m : moves) {
        QTest::addRow("%s, refused", m.move) << m.name << m.move << true;
        QTest::addRow("%s, value passes", m.move) << m.name << m.move << false;
    }
}

// However the focus leaves a box for another control of the window, its test
// runs once: a refused value takes the focus back, on its own curve page, and
// the "Update Graph" that follows calls nothing.
void TestInputs::everyOtherMoveOfTheFocus()
{
    QFETCH(QString, name);
    QFETCH(QString, move);
    QFETCH(bool, refused);
    MainWindowProbe::setEngine(*frmMain, &FakePlenarDrennic);
    fakeEngine = FakeEngine{};
    type("editAnnualStd1", "40");
    type("editDailyStd1", "100");
    type("editDailyPercentile1", "0.98");
    click("btnNewGraph");
    click("btnNewGraph");  // opens curve 2 with page 1's values
    const QString design = name.right(1);
    clickCurveTab(design.toInt());
    auto* tabs = control<QTabWidget>("PageControl");
    const int page = tabs->currentIndex();
    QLineEdit* edit = input(name);
    const QString text = refused ? "0.95" : "0.5";
    click(edit);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
    fixture.messages.entries.clear();

    moveFocusAway(edit, move, tabs, 1 - page, input("editBiasA" + design));

    QCOMPARE(edit->text(), text);
    if (!refused) {
        QCOMPARE(shown(fixture.messages), QStringList{});
        QVERIFY(QApplication::focusWidget() != edit);
        if (move != "focus set by assistive technology")
            QCOMPARE(tabs->currentIndex(), 1 - page);
        return;
    }
    // Page 2's box spells its field otherwise.
    const QString field = name == "editAutoCorrA2" ? "AutoCorrelation" : "Auto Correlation";
    const QString message = "Value for " + field + " out of bounds.  Please enter a value between 0 and 0.9";
    QCOMPARE(shown(fixture.messages), QStringList{message});
    QCOMPARE(QApplication::focusWidget(), edit);
    QCOMPARE(tabs->currentIndex(), page);
    QVERIFY(edit->isVisible());

    click("btnUpdate" + design);
    QTest::qWait(20);
    QCOMPARE(shown(fixture.messages), QStringList({message, message}));
    QCOMPARE(QApplication::focusWidget(), edit);
    QCOMPARE(fakeEngine.calls, 0);
    QVERIFY(input("edita" + design)->text().isEmpty());
}

void TestInputs::refusedTextIsSelected_data()
{
    addRefusalRoutes();
}

// However the refusal came about, the box gets the focus back with its text
// selected, so that typing replaces the refused value.
void TestInputs::refusedTextIsSelected()
{
    QFETCH(QString, route);
    type("editAnnualStd1", "40");
    type("editDailyStd1", "100");
    type("editDailyPercentile1", "0.98");
    click("btnNewGraph");
    click("btnNewGraph");  // opens curve 2, so the keys have a page to turn to
    clickCurveTab(1);
    fixture.messages.entries.clear();
    QLineEdit* edit = input("editBiasA1");
    refuseByRoute(route, edit, "0.3", control("btnUpdate1"), control<QTabWidget>("PageControl"), 1,
                  input("editMeasurementA1"));
    QCOMPARE(shown(fixture.messages), QStringList{outOfBoundsMessage("Bias", "0 and 0.25")});
    verifyRefusedTextSelected(edit);
}

void TestInputs::dropsAreRefused_data()
{
    QTest::addColumn<QString>("name");
    for (const char* name : {"editErrorTypeI", "editAnnualStd1", "editAutoCorrA1", "editSamplingA1"})
        QTest::newRow(name) << name;
}

// A drop would change a box's text without the focus passing through it: the
// boxes take none, even when the events reach them.
void TestInputs::dropsAreRefused()
{
    QFETCH(QString, name);
    QLineEdit* edit = input(name);
    const QString before = edit->text();
    QVERIFY(!edit->acceptDrops());
    QVERIFY(!dropText(edit, "500"));
    QCOMPARE(edit->text(), before);
    QCOMPARE(shown(fixture.messages), QStringList{});
}

void TestInputs::clearAllClosingThePageShowsNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // Clear All empties the action limits of every page.
    QTest::newRow("action limit, emptied") << "editAnnualStd2" << "40";
    QTest::newRow("refused value, reset") << "editBiasA2" << "0.3";
}

// Clear All resets the boxes and closes the page that holds the focus: the
// focus leaves the box on its way, and no test of it shows a box.
void TestInputs::clearAllClosingThePageShowsNothing()
{
    click("btnNewGraph");
    click("btnNewGraph");
    QFETCH(QString, name);
    QFETCH(QString, text);
    QLineEdit* edit = input(name);
    click(edit);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
    fixture.messages.entries.clear();

    click("btnClearAll");
    QTest::qWait(20);

    QCOMPARE(shown(fixture.messages), QStringList{});
    QVERIFY(!control<QTabWidget>("PageControl")->isTabVisible(1));
    QVERIFY(QApplication::focusWidget() != edit);
}

QTEST_MAIN(TestInputs)
#include "tst_inputs.moc"
