// Regional settings with a decimal comma: the form defaults, written with a
// full stop, still compute, and the gray-zone limits are written back with
// the regional separator.

#include "Conversions.h"
#include "FormsFixture.h"
#include "Main.h"
#include "Simvela.h"
#include "TabRects.h"

#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

namespace {

// Collects the text of each recorded message, so a failed comparison with an empty list prints
// whatever was reported.
QStringList shown(const platform::RecordingMessageService& messages)
{
    QStringList out;
    for (const auto& entry : messages.entries)
        out << entry.text;
    return out;
}

// Reads each named edit's current text, in the order given, so the two runs can be compared index
// by index.
QStringList texts(const QStringList& edits)
{
    QStringList out;
    for (const QString& name : edits)
        out << control<QLineEdit>(name)->text();
    return out;
}

}  // namespace

class TestRegional : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void defaultsComputeUnderADecimalComma_data();
    void defaultsComputeUnderADecimalComma();

private:
    FormsFixture fixture;
    // Holds the default locale from before the test, so cleanup can restore it and the German
    // default does not carry into later tests.
    QLocale startLocale;
};

void TestRegional::init()
{
    startLocale = QLocale();
    fixture.create();
    frmMain->activateNaaqsPage();
    frmMain->show();
    QVERIFY(QTest::qWaitForWindowActive(frmMain));
}

void TestRegional::cleanup()
{
    fixture.destroy();
    QLocale::setDefault(startLocale);
}

void TestRegional::defaultsComputeUnderADecimalComma_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("limits");
    QTest::newRow("NAAQS") << 0 << "btnUpdate1" << QStringList{"edita1", "editb1", "editc1", "editd1"};
    QTest::newRow("AQI") << 1 << "btnUpdateAQI1" << QStringList{"editAQIa1", "editAQIb1"};
}

// The same untouched design under a full stop and then under a comma: the
// same limits, spelt with each setting's separator.
void TestRegional::defaultsComputeUnderADecimalComma()
{
    QFETCH(int, page);
    QFETCH(QString, button);
    QFETCH(QStringList, limits);
    // The NAAQS page is already in view after init; the AQI row must first click its tab, as a
    // user would.
    if (page == 1) {
        auto* study = control<QTabWidget>("PageControlStudy");
        QTest::mouseClick(study->tabBar(), Qt::LeftButton, {}, tabRectOf(study, 1).center());
        QCOMPARE(study->currentIndex(), 1);
    }
    // The default locale is set before the click, so the update both reads the inputs and writes
    // the limits under it. Reseeding with the same values gives both runs the same generator
    // state, so only the separator can differ.
    const auto update = [&](const QLocale& locale) {
        QLocale::setDefault(locale);
        set_seed(1234, 5678);
        QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton);
        return texts(limits);
    };

    const QStringList withFullStop = update(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(shown(fixture.messages), QStringList());
    const QStringList withComma = update(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(shown(fixture.messages), QStringList());

    for (int i = 0; i < limits.size(); ++i) {
        // Without a full stop the replacement below would compare a text with itself and prove
        // nothing.
        QVERIFY2(withFullStop[i].contains(QLatin1Char('.')), qPrintable(withFullStop[i]));
        // For example, "12.34" under the English setting must appear as "12,34" under the German
        // one.
        QCOMPARE(withComma[i], QString(withFullStop[i]).replace(QLatin1Char('.'), QLatin1Char(',')));
    }
}

QTEST_MAIN(TestRegional)
#include "tst_regional.moc"
