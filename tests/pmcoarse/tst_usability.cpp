// QuorvoCoarse by keyboard and screen reader (the tests are UsabilityTest's):
// its forms' names for them.

#include "GraphProp.h"
#include "Main.h"
#include "UsabilityTest.h"

class TestUsability : public UsabilityTest {
    Q_OBJECT

    QList<QWidget*> forms() const override { return {frmMain, frmSplashMain, frmGraphProp}; }

    QStringList designPages() const override
    {
        QStringList pages;
        for (int k = 1; k <= 5; ++k)
            pages << QString("sheetGraph%1").arg(k);
        return pages;
    }

    QStringList pushButtons() const override
    {
        return {"Button1", "btnUpdate1", "btnUpdate2", "btnUpdate3", "btnUpdate4", "btnUpdate5"};
    }

    QList<GrayZoneRow> grayZoneRows() const override
    {
        QList<GrayZoneRow> rows;
        for (int k = 1; k <= 5; ++k) {
            const QString n = QString::number(k);
            // The hidden PM2.5 sampling box stands between them and takes no focus.
            const QString lastInput = "editSamplingA" + n;
            // Pages 1 and 2 spell their gray-zone boxes in lower case, pages 3 to 5 in upper case.
            for (QString letter : {"a", "b", "c", "d"}) {
                const QString box = "edit" + (k <= 2 ? letter : letter.toUpper()) + n;
                rows.append({box, true, {"cbGraph" + n, "btnUpdate" + n}, lastInput});
                if (k == 1)
                    rows.append({box, false, {"btnUpdate" + n}, lastInput});
            }
        }
        return rows;
    }

    // "Perf Curve 5" among the legends.
    QStringList dialogEdits() const override
    {
        return {"editMainTitleAnnualAvg", "editMainTitleDailyStd", "editLegendTitle1", "editLegendTitle2",
                "editLegendTitle3",       "editLegendTitle4",      "editLegendTitle5"};
    }
};

QTEST_MAIN(TestUsability)
#include "tst_usability.moc"
