// The range tests of the main window's inputs, driven as a user drives them:
// typing, Tab and mouse clicks, with the message boxes recorded. Mouse clicks
// go through the window system, as a user's do, unless a case says otherwise.

#include "FormsFixture.h"
#include "GraphProp.h"
#include "Main.h"
#include "MainWindowProbe.h"
#include "OtherRoutes.h"
#include "Paste.h"
#include "TabRects.h"
#include "WheelTurn.h"
#include "Splash.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <QtTest>

#include <vector>

namespace {

using Kind = platform::RecordingMessageService::Kind;

// What leaving an input shows.
enum class Outcome { Nothing, ErrorBox, Report };

// How a click reaches the control under the mouse: through the window, as a
// user's does, or sent straight to the widget (the focus then moves before
// anyone but the widget sees the press).
enum class Delivery { WindowSystem, StraightToWidget };

// One kind of input: its inputs by design, its default text, values that pass
// (every bound as the messages print it and with or without its leading zero),
// values just outside, and its two messages.
struct InputKind {
    QStringList inputs;
    QString defaultText;
    QStringList accepted;
    QStringList outside;
    QString emptyMessage;
    QString outOfRangeMessage;
};

QStringList designs(const QString& pattern)
{
    QStringList names;
    for (int k = 1; k <= 5; ++k)
        names << pattern.arg(k);
    return names;
}

QString outOfBounds(const char* field, const char* bounds)
{
    return QString("Value for %1 out of bounds.  Please enter a value between %2").arg(field, bounds);
}

QString between(const char* bounds)
{
    return QString("Please enter a value between %1").arg(bounds);
}

const std::vector<InputKind>& inputKinds()
{
    static const std::vector<InputKind> kinds = {
        {{"editErrorTypeI"}, ".05", {"0.01", ".01", "0.5", ".5"}, {"0.0099", "0.5001"}, between("0.01 and 0.5"),
         outOfBounds("Type I Error", "0.01 and 0.5")},
        {{"editErrorTypeII"}, ".05", {"0.01", ".01", "0.5", ".5"}, {"0.0099", "0.5001"}, between("0.01 and 0.5"),
         outOfBounds("Type II Error", "0.01 and 0.5")},
        {{"editAnnualStd1"}, "15", {"5", "05", "100"}, {"4.999", "100.001"}, between("5 and 100"),
         outOfBounds("Annual Average Action Limit", "5 and 100")},
        {designs("editDailyStd%1"), "65", {"15", "015", "100"}, {"14.999", "100.001"}, between("15 and 100"),
         outOfBounds("Daily Standard", "15 and 100")},
        // The upper bound is not included; the message names the daily standard.
        {designs("editDailyPct%1"), "0.98", {"0.75", ".75", "0.99", "0.999999"}, {"0.7499", "1", "1.0"},
         between("0.75 and 1"), outOfBounds("Daily Standard", "0.75 and 1")},
        {designs("editRatio%1"), "5.3", {"1", "01", "7.5", "07.5"}, {"0.999", "7.501"}, between("1 and 7.5"),
         outOfBounds("Ratio", "1 and 7.5")},
        {designs("editPopulation%1"), ".8", {"0.1", ".1", "1.5", "01.5"}, {"0.0999", "1.5001"}, between("0.1 and 1.5"),
         outOfBounds("Population CV", "0.1 and 1.5")},
        {designs("editAutoCorr%1"), "0", {"0", "0.0", ".95", "0.95"}, {"-0.001", "0.96", "0.9501"},
         between("0 and .95"), outOfBounds("Auto Correlation", "0 and .95")},
        {{"editsampling1", "editSampling2", "editSampling3", "editSampling4", "editSampling5"}, "6",
         {"1", "01", "12", "+12"},
         {"0", "13", "-1"},
         between("1 and 12"),
         outOfBounds("Sample Rate", "1 and 12")},
        {designs("editCompleteness%1"), ".75", {".5", "0.5", "1", "1.0"}, {"0.4999", "1.0001"}, between(".5 and 1"),
         outOfBounds("Completeness", ".5 and 1")},
        // Design 2's empty-text message prints the bound with its leading zero.
        {designs("editBias%1"), ".1", {"0", ".3", "0.3", "-0"}, {"-0.1", "0.31", "0.3001"}, between("0 and .3"),
         outOfBounds("Bias", "0 and .3")},
        {{"editmeasurement1", "editMeasurement2", "editMeasurement3", "editMeasurement4", "editMeasurement5"}, ".1",
         {"0", "1", "01"},
         {"-0.01", "1.01"},
         between("0 and 1"),
         outOfBounds("Measurement CV", "0 and 1")},
        {{"editErrorType1AQI"}, ".05", {"0.01", ".01", "0.5", ".5"}, {"0.0099", "0.5001"}, between("0.01 and 0.5"),
         outOfBounds("Type 1 Error", "0.01 and 0.5")},
        {{"editErrorType2AQI"}, ".2", {"0.01", ".01", "0.5", ".5"}, {"0.0099", "0.5001"}, between("0.01 and 0.5"),
         outOfBounds("Type II Error", "0.01 and 0.5")},
        {{"editAQIStd1"}, "15.4", {"5", "05", "500"}, {"4.999", "500.001"}, between("5 and 500"),
         outOfBounds("Daily Action Limit", "5 and 500")},
        {designs("editAnnualBias%1"), ".1", {"0", ".2", "0.2"}, {"-0.001", "0.2001"}, between("0 and .2"),
         outOfBounds("Annual Bias", "0 and .2")},
        {designs("editDailyDrift%1"), ".1", {"0", ".2", "0.2"}, {"-0.001", "0.2001"}, between("0 and .2"),
         outOfBounds("Daily Drift", "0 and .2")},
        {designs("editMeasCVAQI%1"), ".2", {"0.01", ".01", "0.3", ".3"}, {"0.0099", "0.3001"}, between("0.01 and 0.3"),
         outOfBounds("Measurement CV", "0.01 and 0.3")},
    };
    return kinds;
}

QStringList allInputs()
{
    QStringList names;
    for (const InputKind& kind : inputKinds())
        names << kind.inputs;
    return names;
}

QLineEdit* input(const QString& name)
{
    return control<QLineEdit>(name);
}

QString focusName()
{
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString("(none)");
}

// Opens the pages and design tabs that hold a control, as New Graph and a
// click on a tab would.
void reveal(QWidget* widget)
{
    for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        auto* tabs = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr);
        if (tabs && tabs->indexOf(w) >= 0) {
            tabs->setTabVisible(tabs->indexOf(w), true);
            tabs->setCurrentWidget(w);
        }
    }
}

QPoint centre(QWidget* widget)
{
    return widget->rect().center();
}

void click(QWidget* widget, QPoint pos, Delivery delivery = Delivery::WindowSystem)
{
    if (delivery == Delivery::StraightToWidget) {
        QTest::mouseClick(widget, Qt::LeftButton, {}, pos);
        return;
    }
    QWindow* window = widget->window()->windowHandle();
    QTest::mouseClick(window, Qt::LeftButton, {}, window->mapFromGlobal(widget->mapToGlobal(pos)));
}

void click(QWidget* widget, Delivery delivery = Delivery::WindowSystem)
{
    click(widget, centre(widget), delivery);
}

// Clicks into an input and replaces its whole text by typing.
void typeInto(QLineEdit* edit, const QString& text)
{
    click(edit);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
}

QString recordedText(const platform::RecordingMessageService& messages)
{
    QStringList shown;
    for (const auto& entry : messages.entries)
        shown << QString("[%1] %2").arg(entry.caption, entry.text);
    return shown.join(" | ");
}

// Counts the events of one type that each object receives.
class EventCounter final : public QObject {
public:
    explicit EventCounter(QEvent::Type type) : type(type) {}
    int count(const QObject* object) const { return counts.value(object); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == type)
            ++counts[watched];
        return false;
    }

private:
    QEvent::Type type;
    QHash<const QObject*, int> counts;
};

}  // namespace

Q_DECLARE_METATYPE(Outcome)
Q_DECLARE_METATYPE(Delivery)

class TestInputs : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void leaveWithTab_data();
    void leaveWithTab();
    void leaveWithMouse_data();
    void leaveWithMouse();
    void wheelOverTabs_data();
    void wheelOverTabs();
    void cancelledUpdateClick_data();
    void cancelledUpdateClick();
    void newGraphLeavingAnInput_data();
    void newGraphLeavingAnInput();
    void noTestWithoutAMoveByTheUser_data();
    void noTestWithoutAMoveByTheUser();
    void everyOtherMoveOfTheFocus_data();
    void everyOtherMoveOfTheFocus();
    void refusedTextIsSelected_data();
    void refusedTextIsSelected();
    void dropsAreRefused_data();
    void dropsAreRefused();
    void handlersServeTheirInputs_data();
    void handlersServeTheirInputs();
    void messageBoxStartsNoOtherTest_data();
    void messageBoxStartsNoOtherTest();
    void boxMovingTheFocusStartsNoTest_data();
    void boxMovingTheFocusStartsNoTest();
    void tabOrder_data();
    void tabOrder();
    void grayZoneEditByMouseAndKeys();
    void overLongPaste_data();
    void overLongPaste();
    void labelsNameTheInputs();

private:
    // Types a text into an input and checks that nothing was shown on the way.
    void prepare(QLineEdit* edit, const QString& text);
    // Checks what leaving an input showed and where the focus went.
    void expectOutcome(QLineEdit* edit, const QString& text, Outcome outcome, const QString& message);

    FormsFixture fixture;
    QLocale startLocale;
};

void TestInputs::initTestCase()
{
    startLocale = QLocale();
}

void TestInputs::init()
{
    fixture.create();
    frmMain->show();
    frmMain->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(frmMain));
}

void TestInputs::cleanup()
{
    fixture.messages.onShown = nullptr;
    QLocale::setDefault(startLocale);
    fixture.destroy();
}

void TestInputs::prepare(QLineEdit* edit, const QString& text)
{
    reveal(edit);
    typeInto(edit, text);
    QCOMPARE(focusName(), edit->objectName());
    QCOMPARE(edit->text(), text);
    QVERIFY2(fixture.messages.entries.empty(), qPrintable(recordedText(fixture.messages)));
}

void TestInputs::expectOutcome(QLineEdit* edit, const QString& text, Outcome outcome, const QString& message)
{
    const auto& entries = fixture.messages.entries;
    QCOMPARE(edit->text(), text);  // the test never changes the text
    switch (outcome) {
    case Outcome::Nothing:
        QVERIFY2(entries.empty(), qPrintable(recordedText(fixture.messages)));
        QVERIFY(focusName() != edit->objectName());
        break;
    case Outcome::ErrorBox:
        QCOMPARE(entries.size(), size_t(1));
        QCOMPARE(entries[0].kind, Kind::ErrorBox);
        QCOMPARE(entries[0].caption, QString("Error"));
        QCOMPARE(entries[0].text, message);
        QCOMPARE(focusName(), edit->objectName());
        QCOMPARE(edit->selectedText(), text);
        break;
    case Outcome::Report:
        QCOMPARE(entries.size(), size_t(1));
        QCOMPARE(entries[0].kind, Kind::ApplicationError);
        QCOMPARE(entries[0].caption, QCoreApplication::applicationName());
        QCOMPARE(entries[0].text, message);
        QVERIFY(focusName() != edit->objectName());  // the focus went where the user moved it
        break;
    }
}

void TestInputs::leaveWithTab_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("decimalComma");
    const auto add = [](const QString& tag, const QString& name, const QString& text, Outcome outcome,
                        const QString& message = QString(), bool decimalComma = false) {
        QTest::newRow(qPrintable(tag)) << name << text << outcome << message << decimalComma;
    };

    int turn = 0;
    for (const InputKind& kind : inputKinds()) {
        // Bounds on every design's input in turn.
        for (const QString& value : kind.accepted) {
            const QString name = kind.inputs[turn++ % kind.inputs.size()];
            add(name + " '" + value + "'", name, value, Outcome::Nothing);
        }
        for (const QString& value : kind.outside) {
            const QString name = kind.inputs[turn++ % kind.inputs.size()];
            add(name + " '" + value + "'", name, value, Outcome::ErrorBox, kind.outOfRangeMessage);
        }
        for (const QString& name : kind.inputs) {
            add(name + " out of range", name, kind.outside.first(), Outcome::ErrorBox, kind.outOfRangeMessage);
            const QString empty = name == "editBias2" ? between("0 and 0.3") : kind.emptyMessage;
            add(name + " empty", name, "", Outcome::ErrorBox, empty);
        }
    }

    const QString floating = "'%1' is not a valid floating point value.";
    const QString integer = "'%1' is not a valid integer value.";
    const QString overflow = "Floating point overflow.";
    add("letters", "editBias1", "abc", Outcome::Report, floating.arg("abc"));
    add("letters after a number", "editDailyStd3", "65x", Outcome::Report, floating.arg("65x"));
    add("blanks only", "editRatio2", "   ", Outcome::Report, floating.arg("   "));
    add("two separators", "editAnnualBias4", "0.1.2", Outcome::Report, floating.arg("0.1.2"));
    add("fraction in sampling", "editsampling1", "6.5", Outcome::Report, integer.arg("6.5"));
    add("trailing blank in sampling", "editSampling4", "6 ", Outcome::Report, integer.arg("6 "));
    add("leading blank in sampling", "editSampling2", " 6", Outcome::Nothing);
    add("beyond an integer", "editSampling3", "99999999999", Outcome::Report, integer.arg("99999999999"));
    add("beyond a double", "editAQIStd1", "1e400", Outcome::Report, overflow);
    add("beyond a double, negative", "editErrorTypeI", "-1e400", Outcome::Report, overflow);
    add("lone separator as 0", "editmeasurement1", ".", Outcome::Nothing);
    add("lone separator below .5", "editCompleteness1", ".", Outcome::ErrorBox,
        outOfBounds("Completeness", ".5 and 1"));
    add("exponent", "editBias1", "1e-1", Outcome::Nothing);
    add("leading blank", "editBias3", " 0.1", Outcome::Nothing);
    add("trailing blank", "editBias4", "0.1 ", Outcome::Nothing);

    // Regional settings with a decimal comma: the default texts, written with a
    // full stop, convert as well as commas do; still one separator at most.
    add("comma locale, default text", "editErrorTypeI", ".05", Outcome::Nothing, QString(), true);
    add("comma locale, both separators", "editErrorTypeI", "0,0.5", Outcome::Report, floating.arg("0,0.5"),
        true);
    add("comma locale, comma", "editErrorTypeI", "0,05", Outcome::Nothing, QString(), true);
    add("comma locale, lone comma", "editBias1", ",", Outcome::Nothing, QString(), true);
    add("comma locale, out of range", "editBias1", "0,31", Outcome::ErrorBox, outOfBounds("Bias", "0 and .3"),
        true);
}

// Tab moves the focus on, unless the value is refused.
void TestInputs::leaveWithTab()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(Outcome, outcome);
    QFETCH(QString, message);
    QFETCH(bool, decimalComma);
    if (decimalComma)
        QLocale::setDefault(QLocale(QLocale::German));
    QLineEdit* edit = input(name);
    prepare(edit, text);
    if (QTest::currentTestFailed())
        return;
    QTest::keyClick(edit, Qt::Key_Tab);
    expectOutcome(edit, text, outcome, message);
}

void TestInputs::leaveWithMouse_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<Delivery>("delivery");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Outcome>("outcome");
    const struct {
        const char* name;
        Outcome outcome;
    } values[] = {{".2", Outcome::Nothing}, {"0.5", Outcome::ErrorBox}, {"abc", Outcome::Report}};
    // A click into a read-only gray-zone edit moves the focus as into an input.
    const QStringList targets = {"editDailyStd1", "editErrorTypeII", "edita1", "cbGraph1", "design tab 2",
                                 "AQI page tab"};
    for (const auto delivery : {Delivery::WindowSystem, Delivery::StraightToWidget}) {
        const char* how = delivery == Delivery::WindowSystem ? "" : ", straight to the widget";
        for (const QString& target : targets) {
            for (const auto& value : values) {
                QTest::addRow("%s, '%s'%s", qPrintable(target), value.name, how)
                    << target << delivery << value.name << value.outcome;
            }
        }
    }
}

// A click on another control: a refused value keeps the focus and cancels the
// click; a text that does not convert lets the focus go but cancels the click.
void TestInputs::leaveWithMouse()
{
    QFETCH(QString, target);
    QFETCH(Delivery, delivery);
    QFETCH(QString, text);
    QFETCH(Outcome, outcome);

    // A ticked check box of design 1 that can be unticked without reading
    // its empty gray-zone edits.
    auto* box = control<QCheckBox>("cbGraph1");
    box->setEnabled(true);
    box->setChecked(true);
    auto* designTabs = control<QTabWidget>("PageControl");
    designTabs->setTabVisible(1, true);
    auto* pages = control<QTabWidget>("PageControlStudy");
    fixture.messages.entries.clear();

    QLineEdit* edit = input("editBias1");
    prepare(edit, text);
    if (QTest::currentTestFailed())
        return;
    QSignalSpy focusChanges(qApp, &QApplication::focusChanged);
    EventCounter focusIns(QEvent::FocusIn);
    qApp->installEventFilter(&focusIns);

    QWidget* focusTarget = nullptr;
    std::function<bool()> clickRan = [] { return false; };  // a click into an input does nothing more
    if (target == "cbGraph1") {
        click(box, delivery);
        focusTarget = box;
        clickRan = [box] { return !box->isChecked(); };
    } else if (target == "design tab 2" || target == "AQI page tab") {
        QTabWidget* tabs = target == "design tab 2" ? designTabs : pages;
        click(tabs->tabBar(), tabRectOf(tabs, 1).center(), delivery);
        focusTarget = tabs->tabBar();
        clickRan = [tabs] { return tabs->currentIndex() == 1; };
    } else {
        focusTarget = input(target);
        click(focusTarget, delivery);
    }
    const QString message = outcome == Outcome::ErrorBox ? outOfBounds("Bias", "0 and .3")
                            : outcome == Outcome::Report ? QString("'abc' is not a valid floating point value.")
                                                         : QString();
    expectOutcome(edit, text, outcome, message);
    if (QTest::currentTestFailed())
        return;
    // The control the click was to focus never gets the focus when the value
    // is refused; a click through the window does not even start to move it.
    QCOMPARE(focusIns.count(focusTarget), outcome == Outcome::ErrorBox ? 0 : 1);
    if (delivery == Delivery::WindowSystem)
        QCOMPARE(focusChanges.count(), outcome == Outcome::ErrorBox ? 0 : 1);
    if (outcome != Outcome::ErrorBox)
        QCOMPARE(focusName(), focusTarget->objectName());
    const bool clickHasEffect = !qobject_cast<QLineEdit*>(focusTarget);
    QCOMPARE(clickRan(), outcome == Outcome::Nothing && clickHasEffect);
}

void TestInputs::wheelOverTabs_data()
{
    QTest::addColumn<QString>("tabs");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("tabsFocused");
    for (const char* tabs : {"PageControlStudy", "PageControl"}) {
        QTest::addRow("%s, unfocused, value passes", tabs) << tabs << ".2" << false;
        QTest::addRow("%s, unfocused, value refused", tabs) << tabs << "0.5" << false;
        QTest::addRow("%s, focused", tabs) << tabs << ".2" << true;
    }
}

// The wheel over tabs that do not have the focus scrolls the window and leaves
// the focus, the page and the input alone; over tabs that have the focus it
// turns the page.
void TestInputs::wheelOverTabs()
{
    QFETCH(QString, tabs);
    QFETCH(QString, text);
    QFETCH(bool, tabsFocused);
    auto* tabWidget = control<QTabWidget>(tabs);
    tabWidget->setTabVisible(1, true);
    tabWidget->setCurrentIndex(0);
    QTabBar* bar = tabWidget->tabBar();
    QLineEdit* edit = input("editBias1");
    if (tabsFocused)
        click(bar, tabRectOf(tabWidget, 0).center());
    else
        prepare(edit, text);
    if (QTest::currentTestFailed())
        return;
    QScrollBar* scroll = control<QScrollArea>("ScrollBox")->verticalScrollBar();
    QVERIFY(scroll->maximum() > 0);
    QCOMPARE(scroll->value(), 0);

    // Turning the wheel does not give the tabs the focus.
    QVERIFY((bar->focusPolicy() & Qt::WheelFocus) != Qt::WheelFocus);
    QWidget* taker = turnWheel(bar, tabRectOf(tabWidget, 0).center());
    QVERIFY2(fixture.messages.entries.empty(), qPrintable(recordedText(fixture.messages)));
    if (tabsFocused) {
        QCOMPARE(taker, bar);
        QCOMPARE(tabWidget->currentIndex(), 1);
        QCOMPARE(scroll->value(), 0);
        QCOMPARE(QApplication::focusWidget(), bar);
    } else {
        QCOMPARE(taker, control<QScrollArea>("ScrollBox")->viewport());
        QCOMPARE(tabWidget->currentIndex(), 0);
        QVERIFY(scroll->value() > 0);
        QCOMPARE(focusName(), edit->objectName());
        QCOMPARE(edit->text(), text);
    }
}

void TestInputs::cancelledUpdateClick_data()
{
    QTest::addColumn<Delivery>("delivery");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("message");
    for (const auto delivery : {Delivery::WindowSystem, Delivery::StraightToWidget}) {
        const char* how = delivery == Delivery::WindowSystem ? "" : ", straight to the widget";
        QTest::addRow("out of range%s", how)
            << delivery << "0.31" << Outcome::ErrorBox << outOfBounds("Bias", "0 and .3");
        QTest::addRow("empty%s", how) << delivery << "" << Outcome::ErrorBox << between("0 and .3");
        QTest::addRow("no number%s", how)
            << delivery << "0.1a" << Outcome::Report << "'0.1a' is not a valid floating point value.";
    }
}

// The click on "Update Graph" that took the focus from a refused input, or from
// one whose text does not convert, computes nothing.
void TestInputs::cancelledUpdateClick()
{
    QFETCH(Delivery, delivery);
    QFETCH(QString, text);
    QFETCH(Outcome, outcome);
    QFETCH(QString, message);
    QLineEdit* edit = input("editBias1");
    prepare(edit, text);
    if (QTest::currentTestFailed())
        return;
    auto* update = control<QPushButton>("btnUpdate1");
    QSignalSpy clicked(update, &QPushButton::clicked);
    EventCounter shown(QEvent::Show);
    frmSplash->installEventFilter(&shown);

    click(update, delivery);
    QTest::qWait(20);

    expectOutcome(edit, text, outcome, message);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(focusName(), outcome == Outcome::ErrorBox ? QString("editBias1") : QString("btnUpdate1"));
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(shown.count(frmSplash), 0);  // the wait box of a computation
    QCOMPARE(MainWindowProbe::naaqsSubsetCount(*frmMain), 0);
    for (const char* grayZone : {"edita1", "editb1", "editc1", "editd1"})
        QVERIFY(input(grayZone)->text().isEmpty());
}

void TestInputs::newGraphLeavingAnInput_data()
{
    QTest::addColumn<bool>("aqi");
    QTest::addColumn<bool>("computeDesign1");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("message");
    const QString floating = "'%1' is not a valid floating point value.";
    QTest::newRow("NAAQS, design 1 computed, percentile 1")
        << false << true << "editDailyPct1" << "1" << Outcome::ErrorBox << outOfBounds("Daily Standard", "0.75 and 1");
    QTest::newRow("AQI, design 1 computed, measurement CV 5") << true << true << "editMeasCVAQI1" << "5"
                                                              << Outcome::ErrorBox
                                                              << outOfBounds("Measurement CV", "0.01 and 0.3");
    QTest::newRow("NAAQS, empty") << false << false << "editBias1" << "" << Outcome::ErrorBox << between("0 and .3");
    QTest::newRow("NAAQS, no number") << false << false << "editBias1" << "x" << Outcome::Report << floating.arg("x");
    QTest::newRow("AQI, value passes") << true << false << "editDailyDrift1" << ".2" << Outcome::Nothing << QString();
    // An input above the design tabs stays in view: nothing leaves it.
    QTest::newRow("NAAQS, shared input") << false << false << "editAnnualStd1" << "1" << Outcome::Nothing << QString();
}

// "New Graph" turns to the new design's tab, which takes the focus from an
// input on the tab in view: the input's test runs first, and a value that it
// refuses, or a text that does not convert, keeps the input shown and focused
// and cancels the command.
void TestInputs::newGraphLeavingAnInput()
{
    QFETCH(bool, aqi);
    QFETCH(bool, computeDesign1);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(Outcome, outcome);
    QFETCH(QString, message);
    auto* pages = control<QTabWidget>("PageControlStudy");
    if (aqi)
        click(pages->tabBar(), tabRectOf(pages, 1).center());
    QCOMPARE(pages->currentIndex(), aqi ? 1 : 0);
    auto* designTabs = control<QTabWidget>(aqi ? "PageControl2" : "PageControl");
    if (computeDesign1) {
        click(control<QPushButton>(aqi ? "btnUpdateAQI1" : "btnUpdate1"));
        QCOMPARE(control<QCheckBox>(aqi ? "cbGraphAQI1" : "cbGraph1")->isChecked(), true);
        // Without a window manager nobody makes the main window active again
        // once the wait box has gone.
        frmMain->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frmMain));
    } else {
        click(control<QToolButton>("btnNewGraph"));  // nothing to open yet
    }
    const auto count = [&] {
        return aqi ? MainWindowProbe::aqiSubsetCount(*frmMain) : MainWindowProbe::naaqsSubsetCount(*frmMain);
    };
    QCOMPARE(count(), 2);
    fixture.messages.entries.clear();
    QLineEdit* edit = input(name);
    prepare(edit, text);
    if (QTest::currentTestFailed())
        return;

    click(control<QToolButton>("btnNewGraph"));

    const auto& entries = fixture.messages.entries;
    QCOMPARE(edit->text(), text);
    if (outcome == Outcome::Nothing) {
        QVERIFY2(entries.empty(), qPrintable(recordedText(fixture.messages)));
        QCOMPARE(count(), 4);
        QVERIFY(designTabs->isTabVisible(1));
        QCOMPARE(designTabs->currentIndex(), 1);
        return;
    }
    QCOMPARE(entries.size(), size_t(1));
    QCOMPARE(entries[0].kind, outcome == Outcome::ErrorBox ? Kind::ErrorBox : Kind::ApplicationError);
    QCOMPARE(entries[0].text, message);
    QCOMPARE(focusName(), name);
    QCOMPARE(count(), 2);
    QVERIFY(!designTabs->isTabVisible(1));
    QCOMPARE(designTabs->currentIndex(), 0);
    QCOMPARE(pages->currentIndex(), aqi ? 1 : 0);
}

void TestInputs::noTestWithoutAMoveByTheUser_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("New Graph with no design to open") << "New Graph";
    QTest::newRow("Clear All") << "Clear All";
    QTest::newRow("Graph Properties, then a click into the dialog") << "Graph Properties";
    QTest::newRow("closing the main window") << "close";
    QTest::newRow("a click on a label") << "label";
}

// Tool-bar buttons take no focus, and a command that leaves the focus where
// it is runs no test; other windows and closing run none either.
void TestInputs::noTestWithoutAMoveByTheUser()
{
    QFETCH(QString, action);
    QLineEdit* edit = input("editBias1");
    prepare(edit, "0.5");
    if (QTest::currentTestFailed())
        return;
    if (action == "New Graph") {
        click(control<QToolButton>("btnNewGraph"));
    } else if (action == "Clear All") {
        click(control<QToolButton>("btnClearAll"));
        click(control<QToolButton>("btnClearAll"));
    } else if (action == "Graph Properties") {
        click(control<QToolButton>("btnGraphProp"));
        QVERIFY(QTest::qWaitForWindowActive(frmGraphProp));
        click(frmGraphProp);
        frmGraphProp->close();
    } else if (action == "close") {
        frmMain->close();
        QVERIFY(!frmMain->isVisible());
    } else {
        click(control<QLabel>("labelBias1"));
        QCOMPARE(focusName(), edit->objectName());
    }
    QTest::qWait(20);
    QVERIFY2(fixture.messages.entries.empty(), qPrintable(recordedText(fixture.messages)));
    QCOMPARE(edit->text(), QString("0.5"));
}

void TestInputs::everyOtherMoveOfTheFocus_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("move");
    QTest::addColumn<QString>("turnedTabs");  // the tab control the move turns, if any
    QTest::addColumn<bool>("refused");
    const struct {
        const char* tag;
        const char* name;
        const char* move;
        const char* turnedTabs;
    } moves[] = {
        {"Ctrl+PageDown", "editBias1", "Ctrl+PageDown", "PageControl"},
        {"Ctrl+PageUp", "editBias2", "Ctrl+PageUp", "PageControl"},
        {"Ctrl+Tab", "editBias1", "Ctrl+Tab", "PageControl"},
        {"AQI page, Ctrl+PageDown", "editDailyDrift1", "Ctrl+PageDown", "PageControl2"},
        {"a page turned by the program", "editBias1", "a page turned by the program", "PageControlStudy"},
        {"focus set by assistive technology", "editBias1", "focus set by assistive technology", ""},
    };
    for (const auto& m : moves) {
        QTest::addRow("%s, refused", m.tag) << m.name << m.move << m.turnedTabs << true;
        QTest::addRow("%s, value passes", m.tag) << m.name << m.move << m.turnedTabs << false;
    }
}

// However the focus leaves an input for another control of the window, its
// test runs once: a refused value takes the focus back, on its own page, and
// the "Update Graph" that follows computes nothing.
void TestInputs::everyOtherMoveOfTheFocus()
{
    QFETCH(QString, name);
    QFETCH(QString, move);
    QFETCH(QString, turnedTabs);
    QFETCH(bool, refused);
    const bool aqi = name == "editDailyDrift1";
    control<QTabWidget>(aqi ? "PageControl2" : "PageControl")->setTabVisible(1, true);
    QLineEdit* edit = input(name);
    const QString text = refused ? "0.5" : ".2";
    prepare(edit, text);
    if (QTest::currentTestFailed())
        return;
    auto* tabs = turnedTabs.isEmpty() ? nullptr : control<QTabWidget>(turnedTabs);
    const int page = tabs ? tabs->currentIndex() : -1;
    EventCounter shown(QEvent::Show);
    frmSplash->installEventFilter(&shown);

    moveFocusAway(edit, move, tabs, 1, input("editDailyStd1"));

    QCOMPARE(edit->text(), text);
    if (!refused) {
        QVERIFY2(fixture.messages.entries.empty(), qPrintable(recordedText(fixture.messages)));
        QVERIFY(focusName() != name);
        if (tabs)
            QVERIFY(tabs->currentIndex() != page);
        return;
    }
    const QString message = aqi ? outOfBounds("Daily Drift", "0 and .2") : outOfBounds("Bias", "0 and .3");
    QCOMPARE(recordedText(fixture.messages), "[Error] " + message);
    QCOMPARE(focusName(), name);
    QVERIFY(edit->isVisible());
    if (tabs)
        QCOMPARE(tabs->currentIndex(), page);

    const QString design = name.right(1);
    click(control<QPushButton>((aqi ? "btnUpdateAQI" : "btnUpdate") + design));
    QTest::qWait(20);
    QCOMPARE(recordedText(fixture.messages), "[Error] " + message + " | [Error] " + message);
    QCOMPARE(focusName(), name);
    QCOMPARE(shown.count(frmSplash), 0);
    QCOMPARE(MainWindowProbe::naaqsSubsetCount(*frmMain) + MainWindowProbe::aqiSubsetCount(*frmMain), 0);
    QVERIFY(input((aqi ? "editAQIa" : "edita") + design)->text().isEmpty());
}

void TestInputs::refusedTextIsSelected_data()
{
    addRefusalRoutes();
}

// However the refusal came about, the input gets the focus back with its text
// selected, so that typing replaces the refused value.
void TestInputs::refusedTextIsSelected()
{
    QFETCH(QString, route);
    auto* designTabs = control<QTabWidget>("PageControl");
    designTabs->setTabVisible(1, true);
    QLineEdit* edit = input("editBias1");
    QTabWidget* turned = route == "a page turned by the program" ? control<QTabWidget>("PageControlStudy") : designTabs;
    refuseByRoute(route, edit, "0.5", control("btnUpdate1"), turned, 1, input("editDailyStd1"));
    QCOMPARE(recordedText(fixture.messages), "[Error] " + outOfBounds("Bias", "0 and .3"));
    verifyRefusedTextSelected(edit);
}

void TestInputs::dropsAreRefused_data()
{
    QTest::addColumn<QString>("name");
    for (const char* name : {"editErrorTypeI", "editBias1", "editsampling1", "editAQIStd1", "editMeasCVAQI1"})
        QTest::newRow(name) << name;
}

// A drop would change an input's text without the focus passing through it:
// the inputs take none, even when the events reach them.
void TestInputs::dropsAreRefused()
{
    QFETCH(QString, name);
    QLineEdit* edit = input(name);
    reveal(edit);
    const QString before = edit->text();
    QVERIFY(!edit->acceptDrops());
    QVERIFY(!dropText(edit, "500"));
    QCOMPARE(edit->text(), before);
    QVERIFY2(fixture.messages.entries.empty(), qPrintable(recordedText(fixture.messages)));
}

void TestInputs::handlersServeTheirInputs_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<void (TfrmMain::*)()>("handler");
    QTest::addColumn<QString>("message");
    const QString cv = between("0 and 1");
    const QString sampling = between("1 and 12");
    QTest::newRow("editsampling1Exit") << "editsampling1" << &TfrmMain::editsampling1Exit << sampling;
    QTest::newRow("editsampling2Exit") << "editSampling2" << &TfrmMain::editsampling2Exit << sampling;
    QTest::newRow("editsampling3Exit") << "editSampling3" << &TfrmMain::editsampling3Exit << sampling;
    QTest::newRow("editsampling4Exit") << "editSampling4" << &TfrmMain::editsampling4Exit << sampling;
    QTest::newRow("editsampling5Exit") << "editSampling5" << &TfrmMain::editsampling5Exit << sampling;
    QTest::newRow("editmeasurement1Exit") << "editmeasurement1" << &TfrmMain::editmeasurement1Exit << cv;
    QTest::newRow("editmeasurement2Exit") << "editMeasurement2" << &TfrmMain::editmeasurement2Exit << cv;
    QTest::newRow("editmeasurement3Exit") << "editMeasurement3" << &TfrmMain::editmeasurement3Exit << cv;
    QTest::newRow("editmeasurement4Exit") << "editMeasurement4" << &TfrmMain::editmeasurement4Exit << cv;
    QTest::newRow("editmeasurement5Exit") << "editMeasurement5" << &TfrmMain::editmeasurement5Exit << cv;
    QTest::newRow("editBias2Exit") << "editBias2" << &TfrmMain::editBias2Exit << between("0 and 0.3");
    QTest::newRow("editErrorType2AQIExit")
        << "editErrorType2AQI" << &TfrmMain::editErrorType2AQIExit << between("0.01 and 0.5");
}

// The handlers keep their names, including design 1's spelling for designs 2
// to 5, and each tests its own input.
void TestInputs::handlersServeTheirInputs()
{
    QFETCH(QString, name);
    using Handler = void (TfrmMain::*)();
    QFETCH(Handler, handler);
    QFETCH(QString, message);
    QLineEdit* edit = input(name);
    reveal(edit);
    edit->clear();
    (frmMain->*handler)();
    QCOMPARE(fixture.messages.entries.size(), size_t(1));
    QCOMPARE(fixture.messages.entries[0].text, message);
    QCOMPARE(focusName(), name);
}

void TestInputs::messageBoxStartsNoOtherTest_data()
{
    QTest::addColumn<QString>("move");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<QString>("focusAfter");
    const QString refused = outOfBounds("Bias", "0 and .3");
    const QString report = "'x' is not a valid floating point value.";
    QTest::newRow("Tab, refused") << "Tab" << "0.5" << refused << "editBias1";
    QTest::newRow("click, refused") << "click" << "0.5" << refused << "editBias1";
    QTest::newRow("click straight to the widget, refused") << "direct" << "0.5" << refused << "editBias1";
    QTest::newRow("Tab, no number") << "Tab" << "x" << report << "editmeasurement1";
    QTest::newRow("click, no number") << "click" << "x" << report << "editDailyStd1";
    QTest::newRow("click straight to the widget, no number") << "direct" << "x" << report << "editDailyStd1";
    // The page turns once the box has closed, and comes back.
    QTest::newRow("Ctrl+PageDown, refused") << "Ctrl+PageDown" << "0.5" << refused << "editBias1";
}

// With real message boxes, which take the focus and give it back: one box,
// closed with Enter, and then the focus where it belongs. The controls the
// focus moves to hold refused values too, so a test started by the box or by
// putting the focus back would show a second box.
void TestInputs::messageBoxStartsNoOtherTest()
{
    QFETCH(QString, move);
    QFETCH(QString, text);
    QFETCH(QString, boxText);
    QFETCH(QString, focusAfter);
    QLineEdit* edit = input("editBias1");
    prepare(edit, text);
    if (QTest::currentTestFailed())
        return;
    input("editmeasurement1")->setText("5");
    input("editDailyStd1")->setText("1");
    auto* designTabs = control<QTabWidget>("PageControl");
    designTabs->setTabVisible(1, true);
    input("editDailyStd2")->setText("1");

    platform::setMessageService(nullptr);
    QStringList boxes;
    QTimer closer;
    connect(&closer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box && box->isVisible() && QTest::qWaitForWindowActive(box, 200)) {
            boxes << box->text();
            QTest::keyClick(box, Qt::Key_Enter);
        }
    });
    closer.start(10);
    const auto leave = [&] {
        if (move == "Tab")
            QTest::keyClick(frmMain->focusWidget(), Qt::Key_Tab);
        else if (move == "Ctrl+PageDown")
            QTest::keyClick(frmMain->focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
        else
            click(input("editDailyStd1"), move == "direct" ? Delivery::StraightToWidget : Delivery::WindowSystem);
        QTest::qWait(300);
    };
    leave();
    QCOMPARE(boxes, QStringList{boxText});
    QCOMPARE(frmMain->focusWidget()->objectName(), focusAfter);
    // Without a window manager nobody makes the main window active again when
    // the box closes (the offscreen platform behaves alike); the next attempt
    // to leave the input by a key or a press through the window is tested all
    // the same (keys reach only the active window, so no page turns).
    if (focusAfter == "editBias1" && (move == "Tab" || move == "click")) {
        leave();
        QCOMPARE(boxes, QStringList({boxText, boxText}));
        QCOMPARE(frmMain->focusWidget()->objectName(), focusAfter);
        boxes.removeLast();
    }
    // The main window active again: still no second box.
    frmMain->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(frmMain));
    QTest::qWait(100);
    closer.stop();
    platform::setMessageService(&fixture.messages);
    QCOMPARE(boxes, QStringList{boxText});
    QCOMPARE(focusName(), focusAfter);
    QCOMPARE(edit->text(), text);
    // A real box takes the focus and gives it back: the refused text stays selected.
    if (focusAfter == "editBias1")
        QCOMPARE(edit->selectedText(), text);
    QCOMPARE(designTabs->currentIndex(), 0);
}

void TestInputs::boxMovingTheFocusStartsNoTest_data()
{
    QTest::addColumn<QString>("move");
    QTest::newRow("Tab") << "Tab";
    QTest::newRow("click") << "click";
    QTest::newRow("click straight to the widget") << "direct";
}

// A box that moves the focus to another input and back while it is open, as
// a mouse click would, starts no test of either input.
void TestInputs::boxMovingTheFocusStartsNoTest()
{
    QFETCH(QString, move);
    QLineEdit* edit = input("editBias1");
    prepare(edit, "0.5");
    if (QTest::currentTestFailed())
        return;
    QLineEdit* other = input("editDailyStd1");
    other->setText("1");
    int shown = 0;
    fixture.messages.onShown = [&](const auto&) {
        if (++shown > 3)
            return;  // a loop of tests would not end by itself
        QWidget* focus = QApplication::focusWidget();
        other->setFocus(Qt::MouseFocusReason);
        focus->setFocus(Qt::MouseFocusReason);
    };
    if (move == "Tab")
        QTest::keyClick(edit, Qt::Key_Tab);
    else
        click(other, move == "direct" ? Delivery::StraightToWidget : Delivery::WindowSystem);
    QCOMPARE(recordedText(fixture.messages), "[Error] " + outOfBounds("Bias", "0 and .3"));
    QCOMPARE(focusName(), QString("editBias1"));
}

void TestInputs::tabOrder_data()
{
    QTest::addColumn<QStringList>("order");
    QTest::newRow("NAAQS title") << QStringList{"editErrorTypeI", "editErrorTypeII", "editAnnualStd1"};
    QTest::newRow("AQI title") << QStringList{"editErrorType1AQI", "editErrorType2AQI", "editAQIStd1"};
    const QStringList sampling = inputKinds()[8].inputs;
    const QStringList measurement = inputKinds()[11].inputs;
    for (int k = 1; k <= 5; ++k) {
        const QString n = QString::number(k);
        QTest::addRow("NAAQS design %d", k) << QStringList{"editDailyStd" + n,     "editDailyPct" + n,
                                                           "editRatio" + n,        "editPopulation" + n,
                                                           "editAutoCorr" + n,     sampling[k - 1],
                                                           "editCompleteness" + n, "editBias" + n,
                                                           measurement[k - 1],     "cbGraph" + n,
                                                           "btnUpdate" + n};
        const QStringList inputs = {"editAnnualBias" + n, "editDailyDrift" + n, "editMeasCVAQI" + n};
        QTest::addRow("AQI design %d", k)
            << (k == 1 ? QStringList{"btnUpdateAQI1", "cbGraphAQI1"} + inputs
                       : inputs + QStringList{"cbGraphAQI" + n, "btnUpdateAQI" + n});
    }
}

// Tab walks each panel and design sheet in its order (check boxes enabled, as
// they are once designs are open); leaving the inputs with their default texts
// shows nothing.
void TestInputs::tabOrder()
{
    QFETCH(QStringList, order);
    for (const QString& name : order)
        reveal(control(name));
    for (QCheckBox* box : frmMain->findChildren<QCheckBox*>())
        box->setEnabled(true);
    // Every input holds its default text, which passes its test.
    for (const InputKind& kind : inputKinds()) {
        for (const QString& name : kind.inputs) {
            if (order.contains(name))
                QCOMPARE(input(name)->text(), kind.defaultText);
        }
    }
    control(order.first())->setFocus(Qt::TabFocusReason);
    QStringList walked = {focusName()};
    for (int press = 0; press < 40 && walked.size() < order.size(); ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (order.contains(focusName()) && !walked.contains(focusName()))
            walked << focusName();
    }
    QCOMPARE(walked, order);
    QVERIFY2(fixture.messages.entries.empty(), qPrintable(recordedText(fixture.messages)));
}

// A gray-zone edit shows only the start of a long limit; a click focuses it so
// the keys can move through the whole value and copy it, but never change it.
void TestInputs::grayZoneEditByMouseAndKeys()
{
    QLineEdit* grayZone = input("edita1");
    const QString value = "12.0863333333333";
    grayZone->setText(value);
    QVERIFY(grayZone->fontMetrics().horizontalAdvance(value) > grayZone->width());
    click(input("editDailyStd1"));
    for (int press = 0; press < 12; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != grayZone);
    }

    click(grayZone);
    QCOMPARE(QApplication::focusWidget(), grayZone);
    QTest::keyClick(grayZone, Qt::Key_End);
    QCOMPARE(grayZone->cursorPosition(), value.size());
    QTest::keyClick(grayZone, Qt::Key_Home, Qt::ShiftModifier);
    QCOMPARE(grayZone->selectedText(), value);
    QTest::keyClick(grayZone, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), value);
    QTest::keyClicks(grayZone, "9");
    QTest::keyClick(grayZone, Qt::Key_Backspace);
    QCOMPARE(grayZone->text(), value);
    QVERIFY2(fixture.messages.entries.empty(), qPrintable(recordedText(fixture.messages)));
}

void TestInputs::overLongPaste_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<bool>("taken");
    // A number, blanks and a letter: cut short, the letter would go and the
    // text would pass its test.
    const auto numberBlanksLetter = [](int length) { return "0.1" + QString(length - 4, ' ') + "x"; };
    QTest::newRow("beyond QLineEdit's own limit") << "editBias1" << numberBlanksLetter(32768) << false;
    QTest::newRow("one past the limit") << "editAQIStd1" << numberBlanksLetter(65) << false;
    QTest::newRow("at the limit") << "editsampling1" << QString(" 7").rightJustified(64, ' ') << true;
}

// A paste longer than an input takes is refused whole, never cut short.
void TestInputs::overLongPaste()
{
    QFETCH(QString, name);
    QFETCH(QString, pasted);
    QFETCH(bool, taken);
    QLineEdit* edit = input(name);
    reveal(edit);
    const QString before = edit->text();
    click(edit);
    pasteOverAll(edit, pasted);
    QCOMPARE(edit->text(), taken ? pasted : before);
    QTest::keyClick(edit, Qt::Key_Tab);
    QVERIFY2(fixture.messages.entries.empty(), qPrintable(recordedText(fixture.messages)));
}

// Assistive technology names each input by its label.
void TestInputs::labelsNameTheInputs()
{
    for (const QString& name : allInputs()) {
        QLineEdit* edit = input(name);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(edit);
        QVERIFY(accessible != nullptr);
        QLabel* label = nullptr;
        for (QLabel* candidate : frmMain->findChildren<QLabel*>()) {
            if (candidate->buddy() == edit)
                label = candidate;
        }
        QVERIFY2(label != nullptr, qPrintable(name));
        QVERIFY2(!label->text().contains('&'), qPrintable(label->text()));
        QCOMPARE(accessible->text(QAccessible::Name), label->text());
        const auto relations = accessible->relations(QAccessible::Label);
        QCOMPARE(relations.size(), 1);
        QCOMPARE(relations[0].first->object(), label);
    }
}

QTEST_MAIN(TestInputs)
#include "tst_inputs.moc"
