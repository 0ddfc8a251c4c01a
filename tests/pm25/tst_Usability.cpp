// Quorvo by keyboard and screen reader: every edit box of the main window is
// named, a focused push button takes Enter, Tab from a gray-zone box goes on
// down its page, and the properties dialogs show their texts whole.

#include "FormsFixture.h"
#include "GraphProp.h"
#include "GraphPropAQI.h"
#include "Main.h"
#include "Usability.h"

#include <QCheckBox>

namespace {

QWidget* form(const QString& name)
{
    if (name == "start-up box")
        return frmSplashMain;
    if (name == "NAAQS dialog")
        return frmGraphProp;
    if (name == "AQI dialog")
        return frmGraphPropAQI;
    return frmMain;
}

template <class W = QWidget>
W* control(const QString& formName, const QString& name)
{
    auto* found = form(formName)->findChild<W*>(name);
    if (found == nullptr)
        qFatal("no control %s on the %s", qPrintable(name), qPrintable(formName));
    return found;
}

// Every push button of the program's windows, with the window it stands on.
QList<std::pair<QString, QString>> pushButtons()
{
    QList<std::pair<QString, QString>> buttons = {{"start-up box", "Button1"}};
    for (int k = 1; k <= 5; ++k) {
        buttons.append({"main window", QString("btnUpdate%1").arg(k)});
        buttons.append({"main window", QString("btnUpdateAQI%1").arg(k)});
    }
    return buttons;
}

// The last input above design k's gray-zone boxes; design 1 spells it in lower case.
QString measurementInput(int k)
{
    return k == 1 ? "editmeasurement1" : QString("editMeasurement%1").arg(k);
}

}  // namespace

class TestUsability : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { fixture.destroy(); }

    void everyEditBoxIsNamed();
    void designPageNames_data();
    void designPageNames();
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
    // Every control of a design page in view.
    frmMain->resize(1000, 900);
    frmMain->show();
    frmMain->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(frmMain));
}

void TestUsability::everyEditBoxIsNamed()
{
    usability::checkEveryEditBoxNamed(frmMain);
}

void TestUsability::designPageNames_data()
{
    QTest::addColumn<QString>("page");
    for (int k = 1; k <= 5; ++k) {
        QTest::addRow("NAAQS design %d", k) << QString("sheetGraph%1").arg(k);
        QTest::addRow("AQI design %d", k) << QString("SheetGraphAQI%1").arg(k);
    }
}

void TestUsability::designPageNames()
{
    QFETCH(QString, page);
    usability::checkDesignPageNames(control("main window", page));
}

void TestUsability::focusedButtonTakesEnter_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<Qt::Key>("key");
    for (const auto& [window, button] : pushButtons()) {
        QTest::addRow("%s, Return", qPrintable(button)) << window << button << Qt::Key_Return;
        QTest::addRow("%s, Enter", qPrintable(button)) << window << button << Qt::Key_Enter;
    }
}

// Return and the keypad's Enter press the button that has the focus, in the
// main window as in the start-up box.
void TestUsability::focusedButtonTakesEnter()
{
    QFETCH(QString, window);
    QFETCH(QString, button);
    QFETCH(Qt::Key, key);
    usability::checkKeyPresses(control<QPushButton>(window, button), key);
}

// A push button added to a window is added to the table above.
void TestUsability::everyPushButtonIsInTheTable()
{
    QSet<QString> listed;
    for (const auto& [window, button] : pushButtons())
        listed.insert(button);
    usability::checkEveryPushButtonListed({frmMain, frmSplashMain, frmGraphProp, frmGraphPropAQI}, listed);
}

void TestUsability::tabFromGrayZone_data()
{
    QTest::addColumn<QString>("grayZone");
    QTest::addColumn<bool>("checkBoxEnabled");
    QTest::addColumn<QStringList>("forward");
    QTest::addColumn<QString>("backward");
    for (int k = 1; k <= 5; ++k) {
        const QString cb = QString("cbGraph%1").arg(k), update = QString("btnUpdate%1").arg(k);
        for (const char* prefix : {"edita", "editb", "editc", "editd"}) {
            const QString grayZone = prefix + QString::number(k);
            QTest::addRow("%s", qPrintable(grayZone))
                << grayZone << true << QStringList{cb, update} << measurementInput(k);
            if (k == 1)  // as the window opens, before design 1 is drawn
                QTest::addRow("%s, check box disabled", qPrintable(grayZone))
                    << grayZone << false << QStringList{update} << measurementInput(k);
        }
        const QString cbAqi = QString("cbGraphAQI%1").arg(k), updateAqi = QString("btnUpdateAQI%1").arg(k);
        for (const char* prefix : {"editAQIa", "editAQIb"}) {
            const QString grayZone = prefix + QString::number(k);
            // Design 1 of the AQI page takes its button and check box first,
            // before its inputs.
            if (k == 1)
                QTest::addRow("%s", qPrintable(grayZone))
                    << grayZone << true << QStringList{updateAqi, cbAqi, "editAnnualBias1"} << "editAQIStd1";
            else
                QTest::addRow("%s", qPrintable(grayZone))
                    << grayZone << true << QStringList{cbAqi, updateAqi} << QString("editMeasCVAQI%1").arg(k);
        }
    }
}

// Tab from a gray-zone box goes on down its page, to the design's check box
// and "Update Graph"; Shift+Tab goes back to the input above it.
void TestUsability::tabFromGrayZone()
{
    QFETCH(QString, grayZone);
    QFETCH(bool, checkBoxEnabled);
    QFETCH(QStringList, forward);
    QFETCH(QString, backward);
    for (QCheckBox* box : frmMain->findChildren<QCheckBox*>())
        box->setEnabled(checkBoxEnabled);
    usability::checkTabFromGrayZone(control<QLineEdit>("main window", grayZone), forward, backward);
    QVERIFY(fixture.messages.entries.empty());
}

void TestUsability::dialogEditsShowTheirTexts_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("edit");
    for (const char* edit :
         {"editMainTitleAnnualAvg", "editSubTitleAnnualAvg", "editMainTitleDailyStd", "editSubTitleDailyStd"})
        QTest::addRow("NAAQS %s", edit) << "NAAQS dialog" << edit;
    for (const char* edit : {"editMainTitleDailyStdAQI", "editSubTitleAQI"})
        QTest::addRow("AQI %s", edit) << "AQI dialog" << edit;
    for (int k = 1; k <= 5; ++k) {
        QTest::addRow("NAAQS legend %d", k) << "NAAQS dialog" << QString("editLegendTitle%1").arg(k);
        QTest::addRow("AQI legend %d", k) << "AQI dialog" << QString("editLegendTitleAQI%1").arg(k);
    }
}

// Each title and legend edit shows its text whole, in the dialog as it opens.
void TestUsability::dialogEditsShowTheirTexts()
{
    QFETCH(QString, dialog);
    QFETCH(QString, edit);
    usability::checkShowsItsTextWhole(control<QLineEdit>(dialog, edit));
}

QTEST_MAIN(TestUsability)
#include "tst_Usability.moc"
