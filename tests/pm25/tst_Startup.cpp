// The start-up sequence, the start-up box and the wait box.

#include "FormsFixture.h"
#include "GraphProp.h"
#include "GraphPropAQI.h"
#include "Main.h"
#include "Splash.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QWindow>
#include <QtTest>

// Every test gets freshly created forms through init and cleanup, and starts with no window shown.
class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void init() { fixture.create(); }
    void cleanup() { fixture.destroy(); }

    void onlyTheStartUpBoxShowsAfterStartUp();
    void okShowsTheMainWindowOnNaaqs();
    void okTakesEnterAndSpace_data();
    void okTakesEnterAndSpace();
    void closingEndsTheProgram_data();
    void closingEndsTheProgram();
    void startUpBox();
    void waitBox();
    void waitBoxIsPaintedBeforeTheCallerBlocks();

private:
    static void showStartUpBox()
    {
        // A failed QVERIFY here returns from this helper only, so the calling test goes on after
        // the failure is recorded.
        frmSplashMain->show();
        QVERIFY(QTest::qWaitForWindowExposed(frmSplashMain));
    }
    // "Button1" is the object name of the start-up box's "OK" button.
    static QPushButton* okButton() { return frmSplashMain->findChild<QPushButton*>("Button1"); }
    static QTabWidget* tabs(const char* name) { return frmMain->findChild<QTabWidget*>(name); }

    FormsFixture fixture;
};

void TestStartup::onlyTheStartUpBoxShowsAfterStartUp()
{
    showStartUpBox();
    QStringList visible;
    // The visible top-level windows are collected by class name, so any other visible form, the
    // main window included, shows up in the comparison.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            visible << window->metaObject()->className();
    }
    QCOMPARE(visible, QStringList{"TfrmSplashMain"});
    // programEnds counts how often the program was asked to end. Showing the box must not end it.
    QCOMPARE(fixture.programEnds, 0);
}

void TestStartup::okShowsTheMainWindowOnNaaqs()
{
    showStartUpBox();
    // "OK" must select the page, not rely on the resource's active page.
    tabs("PageControlStudy")->setCurrentIndex(1);

    // The click happens while the AQI page is selected, so the checks below show that OK chose the
    // NAAQS page itself.
    QTest::mouseClick(okButton(), Qt::LeftButton);

    QVERIFY(frmMain->isVisible());
    QVERIFY(!frmSplashMain->isVisible());
    QCOMPARE(tabs("PageControlStudy")->currentWidget()->objectName(), QString("SheetNAAQS"));
    // Both design tab widgets must also be on their first design when the main window opens.
    QCOMPARE(tabs("PageControl")->currentWidget()->objectName(), QString("sheetGraph1"));
    QCOMPARE(tabs("PageControl2")->currentWidget()->objectName(), QString("SheetGraphAQI1"));
    QVERIFY(!frmSplash->isVisible());
    QVERIFY(!frmGraphProp->isVisible());
    QVERIFY(!frmGraphPropAQI->isVisible());
    QCOMPARE(fixture.programEnds, 0);
    QVERIFY(fixture.messages.entries.empty());
}

void TestStartup::okTakesEnterAndSpace_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Enter") << Qt::Key_Enter;
    QTest::newRow("Return") << Qt::Key_Return;
    QTest::newRow("Space") << Qt::Key_Space;
}

// "OK" has the focus when the box opens; the keys a user presses on a focused
// button press it.
void TestStartup::okTakesEnterAndSpace()
{
    QFETCH(Qt::Key, key);
    showStartUpBox();
    // The window must be active before its focus widget is reported as the application's focus
    // widget.
    frmSplashMain->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(frmSplashMain));
    QCOMPARE(QApplication::focusWidget(), okButton());

    // The key goes to the window, so it reaches whichever widget has the focus. Only the OK
    // button's handling can then show the main window.
    QTest::keyClick(frmSplashMain->windowHandle(), key);

    QVERIFY(frmMain->isVisible());
    QVERIFY(!frmSplashMain->isVisible());
}

void TestStartup::closingEndsTheProgram_data()
{
    QTest::addColumn<bool>("pressOk");
    QTest::newRow("start-up box closed before OK") << false;
    QTest::newRow("main window closed after OK") << true;
}

// Each route must end the program exactly once and report no message.
void TestStartup::closingEndsTheProgram()
{
    QFETCH(bool, pressOk);
    showStartUpBox();
    if (pressOk) {
        QTest::mouseClick(okButton(), Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(frmMain));
        QVERIFY(frmMain->close());
        // The main window only hides; the hidden start-up box is what ends the program.
        QVERIFY(!frmMain->isVisible());
    } else {
        QVERIFY(frmSplashMain->close());
    }
    QCOMPARE(fixture.programEnds, 1);
    QVERIFY(!frmSplashMain->isVisible());
    QVERIFY(fixture.messages.entries.empty());
}

void TestStartup::startUpBox()
{
    QCOMPARE(frmSplashMain->windowTitle(), QString("Quorvo - Version 2.0"));

    const auto* logo = frmSplashMain->findChild<QLabel*>("imgLogo");
    QVERIFY(logo != nullptr);
    QCOMPARE(logo->geometry(), QRect(8, 8, 209, 57));
    QVERIFY2(!logo->pixmap().isNull(), "the logo resource or the SVG image plugin is missing");

    const auto* memo = frmSplashMain->findChild<QPlainTextEdit*>("memoDisclaimer");
    QVERIFY(memo != nullptr);
    QVERIFY(!memo->isReadOnly());
    QCOMPARE(memo->geometry(), QRect(8, 80, 457, 273));
    // The disclaimer must be exactly two paragraphs separated by one blank line. Any extra blank
    // line changes the count.
    const QStringList paragraphs = memo->toPlainText().split("\n\n");
    QCOMPARE(paragraphs.size(), 2);
    QVERIFY(paragraphs[0].contains("evaluation") && paragraphs[0].contains("without warranty"));
    QVERIFY(paragraphs[1].contains("neither reviewed nor approved"));

    QCOMPARE(okButton()->text(), QString("OK"));
    QCOMPARE(okButton()->geometry(), QRect(208, 360, 49, 25));
    // "OK" is the first control to take the focus.
    QWidget* first = frmSplashMain->nextInFocusChain();
    // Widgets that Tab cannot reach are skipped. The walk stops at the box itself if no widget in
    // the chain takes tab focus.
    while (first != frmSplashMain && !(first->focusPolicy() & Qt::TabFocus))
        first = first->nextInFocusChain();
    QCOMPARE(first, okButton());
}

void TestStartup::waitBox()
{
    QCOMPARE(frmSplash->windowTitle(), QString("NAAQS/AQI"));
    QCOMPARE(frmSplash->size(), QSize(348, 67));
    // A custom title bar with a title but no close button and no system menu leaves the user no
    // built-in way to close the wait box.
    const Qt::WindowFlags flags = frmSplash->windowFlags();
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowSystemMenuHint));

    const auto* label = frmSplash->findChild<QLabel*>("LabelStatus");
    QVERIFY(label != nullptr);
    QVERIFY(label->font().bold());
    QVERIFY(label->alignment().testFlag(Qt::AlignHCenter));
    QCOMPARE(frmSplash->statusText(), QString("Updating Graph. Please wait..."));

    // setStatusText writes straight into LabelStatus, so the label shows the new text without an
    // event loop run.
    frmSplash->setStatusText("Calculating Values.  Please wait...");
    QCOMPARE(label->text(), QString("Calculating Values.  Please wait..."));
    frmSplash->showAndPaint();
    frmSplash->hide();
    // The label keeps its last text while the box is hidden.
    QCOMPARE(frmSplash->statusText(), QString("Calculating Values.  Please wait..."));
}

void TestStartup::waitBoxIsPaintedBeforeTheCallerBlocks()
{
    frmSplash->showAndPaint();
    // No event loop runs between here and the caller's blocking call.
    QVERIFY(frmSplash->isVisible());
    QVERIFY(frmSplash->windowHandle() != nullptr);
    QVERIFY(frmSplash->windowHandle()->isExposed());
    // Centred on the screen, give or take the window frame, which is not known
    // before the window is first shown.
    const QRect screen = frmSplash->screen()->availableGeometry();
    // The difference between the frame's centre and the available area's centre is measured.
    // availableGeometry excludes task bars and docks.
    const QPoint offset = frmSplash->frameGeometry().center() - screen.center();
    // manhattanLength adds the horizontal and vertical offsets, so up to 8 pixels in total are
    // allowed.
    QVERIFY2(offset.manhattanLength() <= 8, qPrintable(QString("%1, %2").arg(offset.x()).arg(offset.y())));
}

QTEST_MAIN(TestStartup)
#include "tst_Startup.moc"
