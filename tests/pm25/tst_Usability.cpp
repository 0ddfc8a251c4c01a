// Quorvo by keyboard and screen reader (the tests are UsabilityTest's): its
// forms' names for them.

#include "GraphProp.h"
#include "GraphPropAQI.h"
#include "Main.h"
#include "UsabilityTest.h"

class TestUsability : public UsabilityTest {
    Q_OBJECT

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
