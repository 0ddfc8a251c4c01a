// QuorvoCoarse by keyboard and screen reader: every edit box of the main
// window is named, the two columns of a curve page apart, a focused push button
// takes Enter, Tab from a gray-zone box goes on down its page, and the
// properties dialog shows its texts whole.

#include "FormsFixture.h"
#include "GraphProp.h"
#include "Main.h"
#include "Usability.h"

#include <QCheckBox>

namespace {

template <class W = QWidget>
W* control(QWidget* form, const QString& name)
{
    auto* found = form->findChild<W*>(name);
    if (found == nullptr)
        qFatal("no control %s on %s", qPrintable(name), qPrintable(form->objectName()));
    return found;
}

// Every push button of the program's windows: "OK" of the start-up box and the
// five "Update Graph" buttons.
QStringList pushButtons()
{
    return {"Button1", "btnUpdate1", "btnUpdate2", "btnUpdate3", "btnUpdate4", "btnUpdate5"};
}

QWidget* windowOf(const QString& button)
{
    return button == "Button1" ? static_cast<QWidget*>(frmSplashMain) : frmMain;
}

// Pages 1 and 2 spell their gray-zone boxes in lower case, pages 3 to 5 in upper case.
QStringList grayZoneBoxes(int k)
{
    QStringList names;
    for (const char* letter : {"a", "b", "c", "d"})
        names << QString("edit%1%2").arg(k <= 2 ? letter : QString(letter).toUpper()).arg(k);
    return names;
}

}  // namespace

class TestUsability : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { fixture.destroy(); }

    void everyEditBoxIsNamed();
    void curvePageNames_data();
    void curvePageNames();
    void focusedButtonTakesEnter_data();
    void focusedButtonTakesEnter();
    void everyPushButtonIsInTheTable();
    void tabFromGrayZone_data();
    void tabFromGrayZone();
    void dialogEditsShowTheirTexts_data();
    void dialogEditsShowTheirTexts();

private:
    FormsFixture fixture;
};

void TestUsability::init()
{
    fixture.create();
    // Every control of a curve page in view.
    frmMain->resize(1000, 900);
    frmMain->show();
    frmMain->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(frmMain));
}

void TestUsability::everyEditBoxIsNamed()
{
    usability::checkEveryEditBoxNamed(frmMain);
}

void TestUsability::curvePageNames_data()
{
    QTest::addColumn<int>("page");
    for (int k = 1; k <= 5; ++k)
        QTest::addRow("curve %d", k) << k;
}

// A row's PMcoarse (or PM10) box and its PM2.5 box are told apart by their
// column's heading; the four gray-zone boxes by the limit each holds.
void TestUsability::curvePageNames()
{
    QFETCH(int, page);
    usability::checkDesignPageNames(control(frmMain, QString("sheetGraph%1").arg(page)));
}

void TestUsability::focusedButtonTakesEnter_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<Qt::Key>("key");
    for (const QString& button : pushButtons()) {
        QTest::addRow("%s, Return", qPrintable(button)) << button << Qt::Key_Return;
        QTest::addRow("%s, Enter", qPrintable(button)) << button << Qt::Key_Enter;
    }
}

// Return and the keypad's Enter press the button that has the focus, in the
// main window as in the start-up box.
void TestUsability::focusedButtonTakesEnter()
{
    QFETCH(QString, button);
    QFETCH(Qt::Key, key);
    usability::checkKeyPresses(control<QPushButton>(windowOf(button), button), key);
}

// A push button added to a window is added to the table above.
void TestUsability::everyPushButtonIsInTheTable()
{
    const QStringList listed = pushButtons();
    usability::checkEveryPushButtonListed({frmMain, frmSplashMain, frmGraphProp}, {listed.begin(), listed.end()});
}

void TestUsability::tabFromGrayZone_data()
{
    QTest::addColumn<QString>("grayZone");
    QTest::addColumn<bool>("checkBoxEnabled");
    QTest::addColumn<QStringList>("forward");
    QTest::addColumn<QString>("backward");
    for (int k = 1; k <= 5; ++k) {
        const QString cb = QString("cbGraph%1").arg(k), update = QString("btnUpdate%1").arg(k);
        // The hidden PM2.5 sampling box stands between them and takes no focus.
        const QString lastInput = QString("editSamplingA%1").arg(k);
        for (const QString& grayZone : grayZoneBoxes(k)) {
            QTest::addRow("%s", qPrintable(grayZone)) << grayZone << true << QStringList{cb, update} << lastInput;
            if (k == 1)  // as the window opens, before design 1 is drawn
                QTest::addRow("%s, check box disabled", qPrintable(grayZone))
                    << grayZone << false << QStringList{update} << lastInput;
        }
    }
}

// Tab from a gray-zone box goes on down its page, to "View Curve k" and
// "Update Graph"; Shift+Tab goes back to the input above it.
void TestUsability::tabFromGrayZone()
{
    QFETCH(QString, grayZone);
    QFETCH(bool, checkBoxEnabled);
    QFETCH(QStringList, forward);
    QFETCH(QString, backward);
    for (QCheckBox* box : frmMain->findChildren<QCheckBox*>())
        box->setEnabled(checkBoxEnabled);
    usability::checkTabFromGrayZone(control<QLineEdit>(frmMain, grayZone), forward, backward);
    QVERIFY(fixture.messages.entries.empty());
}

void TestUsability::dialogEditsShowTheirTexts_data()
{
    QTest::addColumn<QString>("edit");
    for (const char* edit : {"editMainTitleAnnualAvg", "editMainTitleDailyStd"})
        QTest::addRow("%s", edit) << edit;
    for (int k = 1; k <= 5; ++k)
        QTest::addRow("legend %d", k) << QString("editLegendTitle%1").arg(k);
}

// Each title and legend edit shows its text whole ("Perf Curve 5" too), in
// the dialog as it opens.
void TestUsability::dialogEditsShowTheirTexts()
{
    QFETCH(QString, edit);
    usability::checkShowsItsTextWhole(control<QLineEdit>(frmGraphProp, edit));
}

QTEST_MAIN(TestUsability)
#include "tst_usability.moc"
