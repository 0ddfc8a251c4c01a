// Regional settings with a decimal comma: the form defaults, written with a
// full stop, pass their range tests and compute, and the gray-zone limits are
// written back with the regional separator.

#include "CoarseTestSupport.h"

#include <QLocale>

using namespace coarse;

class TestRegional : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        startLocale = QLocale();
        fixture.create();
        openMainWindow();
    }
    void cleanup()
    {
        fixture.destroy();
        QLocale::setDefault(startLocale);
    }

    void defaultsComputeUnderADecimalComma();

private:
    FormsFixture fixture;
    QLocale startLocale;
};

// The same design under a full stop and then under a comma: the same limits,
// spelt with each setting's separator.
void TestRegional::defaultsComputeUnderADecimalComma()
{
    const QStringList limits = {"edita1", "editb1", "editc1", "editd1"};
    const auto limitTexts = [&] {
        QStringList out;
        for (const QString& name : limits)
            out << input(name)->text();
        return out;
    };
    // The action limits and the percentile start empty.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    type("editAnnualStd1", "40");
    type("editDailyStd1", "100");
    type("editDailyPercentile1", "0.98");
    click("btnUpdate1");
    QCOMPARE(shown(fixture.messages), QStringList());
    const QStringList withFullStop = limitTexts();

    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    type("editDailyPercentile1", "0,98");
    // Every input of the page is left once with its text, so each range test runs.
    for (QLineEdit* edit : frmMain->findChildren<QLineEdit*>()) {
        if (edit->isVisible() && !edit->isReadOnly())
            click(edit);
    }
    click("btnUpdate1");
    QCOMPARE(shown(fixture.messages), QStringList());
    const QStringList withComma = limitTexts();

    for (int i = 0; i < limits.size(); ++i) {
        QVERIFY2(withFullStop[i].contains(QLatin1Char('.')), qPrintable(withFullStop[i]));
        QCOMPARE(withComma[i], QString(withFullStop[i]).replace(QLatin1Char('.'), QLatin1Char(',')));
    }
}

QTEST_MAIN(TestRegional)
#include "tst_regional.moc"
