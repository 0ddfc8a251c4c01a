// Quorvo by keyboard and screen reader (the tests are UsabilityTest's): its
// forms' names for them, and the AQI dialog's scrolling design tabs.

#include "GraphProp.h"
#include "GraphPropAQI.h"
#include "Main.h"
#include "UsabilityTest.h"

class TestUsability : public UsabilityTest {
    Q_OBJECT

private slots:
    // The AQI dialog's five design tabs share one row that scrolls: those
    // scrolled out of view are reported as not showing, and a screen reader's
    // press on one brings it into view, selected, inside the dialog.
    void aqiDialogTabsScrolledOutOfView()
    {
        auto* tabs = frmGraphPropAQI->findChild<QTabWidget*>("PageControl");
        for (int i = 0; i < tabs->count(); ++i)
            tabs->setTabVisible(i, true);
        frmGraphPropAQI->show();
        QVERIFY(QTest::qWaitForWindowExposed(frmGraphPropAQI));
        QTabBar* bar = tabs->tabBar();
        QVERIFY(bar->usesScrollButtons());
        TabStripReading reading = readTabStrip(bar);
        QVERIFY2(reading.faults.isEmpty(), qPrintable(reading.faults.join("; ")));
        QVERIFY(reading.notShowing > 0);

        const int last = bar->count() - 1;
        QAccessibleInterface* tab = QAccessible::queryAccessibleInterface(bar)->child(last);
        QVERIFY(tab->state().invisible);
        tab->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(tabs->currentIndex(), last);
        QVERIFY(!tab->state().invisible);
        QVERIFY(tab->state().selected);
        const QRect dialog(frmGraphPropAQI->mapToGlobal(QPoint(0, 0)), frmGraphPropAQI->size());
        QVERIFY(dialog.contains(tab->rect()));
        reading = readTabStrip(bar);
        QVERIFY2(reading.faults.isEmpty(), qPrintable(reading.faults.join("; ")));
    }

    QList<QWidget*> forms() const override { return {frmMain, frmSplashMain, frmGraphProp, frmGraphPropAQI}; }

    QStringList designPages() const override
    {
        QStringList pages;
        for (int k = 1; k <= 5; ++k)
            pages << QString("sheetGraph%1").arg(k) << QString("SheetGraphAQI%1").arg(k);
        return pages;
    }

    QStringList pushButtons() const override
    {
        QStringList buttons = {"Button1"};  // "OK" of the start-up box
        for (int k = 1; k <= 5; ++k)
            buttons << QString("btnUpdate%1").arg(k) << QString("btnUpdateAQI%1").arg(k);
        return buttons;
    }

    QList<GrayZoneRow> grayZoneRows() const override
    {
        QList<GrayZoneRow> rows;
        for (int k = 1; k <= 5; ++k) {
            const QString n = QString::number(k);
            // Design 1 spells its last input in lower case.
            const QString lastInput = k == 1 ? "editmeasurement1" : "editMeasurement" + n;
            for (const char* prefix : {"edita", "editb", "editc", "editd"}) {
                rows.append({prefix + n, true, {"cbGraph" + n, "btnUpdate" + n}, lastInput});
                if (k == 1)
                    rows.append({prefix + n, false, {"btnUpdate" + n}, lastInput});
            }
            for (const char* prefix : {"editAQIa", "editAQIb"}) {
                // Design 1 of the AQI page takes its button and check box
                // first, before its inputs.
                if (k == 1)
                    rows.append({prefix + n, true, {"btnUpdateAQI1", "cbGraphAQI1", "editAnnualBias1"}, "editAQIStd1"});
                else
                    rows.append({prefix + n, true, {"cbGraphAQI" + n, "btnUpdateAQI" + n}, "editMeasCVAQI" + n});
            }
        }
        return rows;
    }

    QStringList dialogEdits() const override
    {
        QStringList edits = {"editMainTitleAnnualAvg", "editSubTitleAnnualAvg", "editMainTitleDailyStd",
                             "editSubTitleDailyStd", "editMainTitleDailyStdAQI", "editSubTitleAQI"};
        for (int k = 1; k <= 5; ++k)
            edits << QString("editLegendTitle%1").arg(k) << QString("editLegendTitleAQI%1").arg(k);
        return edits;
    }
};

QTEST_MAIN(TestUsability)
#include "tst_Usability.moc"
