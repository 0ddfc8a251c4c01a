// The change handlers of the NAAQS and AQI graph properties dialogs: every
// change, typed, chosen or made in code, lands at once on the main window's
// graphs of its page, on design k's subsets 2k − 2 and 2k − 1 only.

#include "FormsFixture.h"
#include "GraphProp.h"
#include "GraphPropAQI.h"
#include "Main.h"
#include "PESGraph.h"

#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

#include <vector>

namespace {

// One dialog under test: the name prefixes of its per-design controls, and the main window's
// graphs split into those it drives and those it must not touch.
struct DialogCase {
    GraphPropDialog* dialog;
    QString legend, style, colour;  // design k's controls: prefix + k
    std::vector<PESGraph*> graphs;  // the graphs it acts on, in order
    std::vector<PESGraph*> others;  // graphs it must leave alone
};

// Any name other than "NAAQS" gives the AQI case. The graph pointers are read from frmMain each
// time, so a case built after fixture.create() points at that run's graphs.
DialogCase dialogCase(const QString& which)
{
    PESGraph* annual = frmMain->PESGrphAnnualAvg();
    PESGraph* daily = frmMain->PESgrphDailyStnd();
    PESGraph* aqi = frmMain->PESgrphDailyStndAQI();
    // The NAAQS dialog drives both the annual and the daily graph; the AQI graph must stay as it
    // was.
    if (which == "NAAQS")
        return {frmGraphProp, "editLegendTitle", "dbcbLineStyle", "dbcbLineColor", {annual, daily}, {aqi}};
    // The AQI dialog drives only the AQI graph. Its style list goes by the prefix
    // dbcbPointStyleAQI, but the tests check it against line types all the same.
    return {frmGraphPropAQI, "editLegendTitleAQI", "dbcbPointStyleAQI", "dbcbLineColorAQI", {aqi}, {annual, daily}};
}

// Maps the names used by the titles rows to graphs; any name other than "annual" or "daily" gives
// the AQI graph.
PESGraph* graphNamed(const QString& name)
{
    if (name == "annual")
        return frmMain->PESGrphAnnualAvg();
    if (name == "daily")
        return frmMain->PESgrphDailyStnd();
    return frmMain->PESgrphDailyStndAQI();
}

// Snapshots redraw counters in the same order as the graphs, so a whole-vector compare shows
// whether any one of them redrew.
std::vector<int> redraws(const std::vector<PESGraph*>& graphs)
{
    std::vector<int> counts;
    for (const PESGraph* graph : graphs)
        counts.push_back(graph->redrawCount());
    return counts;
}

// Replaces an edit's text as a user does: click in it, select all, type.
void retype(QLineEdit* edit, const QString& text)
{
    // The click gives the edit focus, and Ctrl+A selects all, so the first key typed replaces the
    // old text instead of adding to it. An empty text is typed as Delete, because keyClicks with
    // no text would leave the selection in place.
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
}

// The line type expected for each index of the style list: index 0 gives 6, and indexes 1 to 4
// give 1 to 4.
const int lineTypes[] = {6, 1, 2, 3, 4};
// The colour expected for each index of the colour list, in list order from Green to Olive; index
// 6, Teal, is the one the keyboard steps pick.
const QRgb colours[] = {qRgb(0, 128, 0),   qRgb(0, 0, 255),   qRgb(255, 0, 0),   qRgb(255, 255, 0),
                        qRgb(128, 0, 0),   qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(128, 128, 0)};

}  // namespace

class TestDialogHandlers : public QObject {
    Q_OBJECT

private slots:
    // Each row gets freshly built forms and loses them afterwards, so changes made by one row
    // never reach the next.
    void init() { fixture.create(); }
    void cleanup() { fixture.destroy(); }

    void legendTitle_data() { addDesignRows(); }
    void legendTitle();
    void lineStyle_data() { addDesignRows(); }
    void lineStyle();
    void lineColour_data() { addDesignRows(); }
    void lineColour();
    void titles_data();
    void titles();

private:
    static void addDesignRows();
    // Shows the dialog with design k's tab open and selected, as New Graph leaves it.
    static void showDesign(GraphPropDialog* dialog, int k);

    FormsFixture fixture;
};

// Ten rows, NAAQS and AQI each crossed with designs 1 to 5, named like "AQI design 3".
void TestDialogHandlers::addDesignRows()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<int>("k");
    for (const char* which : {"NAAQS", "AQI"})
        for (int k = 1; k <= 5; ++k)
            QTest::addRow("%s design %d", which, k) << QString(which) << k;
}

void TestDialogHandlers::showDesign(GraphPropDialog* dialog, int k)
{
    // Tabs beyond the first start hidden, so tab k has to be made visible before it can be
    // selected.
    dialog->setDesignTabVisible(k, true);
    dialog->selectDesignTab(k);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
}

void TestDialogHandlers::legendTitle()
{
    QFETCH(QString, which);
    QFETCH(int, k);
    const DialogCase c = dialogCase(which);
    showDesign(c.dialog, k);
    // For example, NAAQS design 3 gives "editLegendTitle3".
    auto* edit = c.dialog->findChild<QLineEdit*>(c.legend + QString::number(k));
    const std::vector<int> before = redraws(c.graphs);
    const std::vector<int> othersBefore = redraws(c.others);

    // Every keystroke reaches the legend and redraws.
    retype(edit, "Site B");
    for (size_t g = 0; g < c.graphs.size(); ++g) {
        const PESGraph* graph = c.graphs[g];
        // Design k owns subsets 2k − 2 and 2k − 1; for k = 3 these are 4 and 5. The legend goes on
        // the first one only, so the second stays empty.
        QCOMPARE(graph->subsetLabels(2 * k - 2), QString("Site B"));
        QCOMPARE(graph->subsetLabels(2 * k - 1), QString());
        // "Site B" has six characters, and each keystroke is a separate change with its own
        // redraw, so there are 6. The click and Ctrl+A must add none.
        QCOMPARE(graph->redrawCount() - before[g], 6);
    }
    // Deleting the selection is one more change, and it leaves the legend empty.
    retype(edit, QString());
    for (const PESGraph* graph : c.graphs)
        QCOMPARE(graph->subsetLabels(2 * k - 2), QString());

    // A change made in code runs the handler as well; neighbours keep their labels.
    edit->setText("Set in code");
    for (const PESGraph* graph : c.graphs) {
        QCOMPARE(graph->subsetLabels(2 * k - 2), QString("Set in code"));
        // Subsets 2k and 2k − 4 are the first subsets of designs k + 1 and k − 1. Design 1 has no
        // earlier design, so that check is skipped for it.
        QCOMPARE(graph->subsetLabels(2 * k), QString());
        if (k > 1)
            QCOMPARE(graph->subsetLabels(2 * k - 4), QString());
    }
    // Equal vectors mean that not one of the other dialog's graphs was redrawn.
    QCOMPARE(redraws(c.others), othersBefore);
    for (const PESGraph* graph : c.others)
        QVERIFY(graph->subsetLabels(2 * k - 2) != "Set in code");
    // Every check here also requires that the fixture recorded no messages while the handlers ran.
    QVERIFY(fixture.messages.entries.empty());
}

void TestDialogHandlers::lineStyle()
{
    QFETCH(QString, which);
    QFETCH(int, k);
    const DialogCase c = dialogCase(which);
    showDesign(c.dialog, k);
    auto* list = c.dialog->findChild<QComboBox*>(c.style + QString::number(k));
    const std::vector<int> othersBefore = redraws(c.others);
    // Subset 2k is design k + 1's first subset; it is recorded now to prove later that the style
    // changes did not reach it.
    const int neighbour = c.graphs.front()->subsetLineTypes(2 * k);

    // Every entry, starting after design k's own so that each is a change.
    for (int step = 1; step <= 5; ++step) {
        // The list of design k starts at index k − 1. For k = 2 the steps pick 2, 3, 4, 0 and 1,
        // so each pick differs from the one before and the last one returns to the start.
        const int index = (k - 1 + step) % 5;
        const std::vector<int> before = redraws(c.graphs);
        list->setCurrentIndex(index);
        for (size_t g = 0; g < c.graphs.size(); ++g) {
            const PESGraph* graph = c.graphs[g];
            QCOMPARE(graph->subsetLineTypes(2 * k - 2), lineTypes[index]);
            QCOMPARE(graph->subsetLineTypes(2 * k - 1), lineTypes[index]);
            // One change in the list leads to exactly one redraw on each graph.
            QCOMPARE(graph->redrawCount() - before[g], 1);
        }
    }
    // Chosen from the keyboard: the last entry, "Dash Dot Dot", then the first.
    list->setFocus();
    // End selects index 4, which maps to line type 4; Home then selects index 0, which maps to 6.
    QTest::keyClick(list, Qt::Key_End);
    QCOMPARE(list->currentText(), QString("Dash Dot Dot"));
    for (const PESGraph* graph : c.graphs)
        QCOMPARE(graph->subsetLineTypes(2 * k - 1), 4);
    QTest::keyClick(list, Qt::Key_Home);
    QCOMPARE(list->currentText(), QString("Thick Solid Line"));
    for (const PESGraph* graph : c.graphs)
        QCOMPARE(graph->subsetLineTypes(2 * k - 2), 6);
    // Only the first graph is checked for the neighbour, because the value was recorded from that
    // graph alone.
    QCOMPARE(c.graphs.front()->subsetLineTypes(2 * k), neighbour);
    QCOMPARE(redraws(c.others), othersBefore);
    QVERIFY(fixture.messages.entries.empty());
}

void TestDialogHandlers::lineColour()
{
    QFETCH(QString, which);
    QFETCH(int, k);
    const DialogCase c = dialogCase(which);
    showDesign(c.dialog, k);
    auto* list = c.dialog->findChild<QComboBox*>(c.colour + QString::number(k));
    const std::vector<int> othersBefore = redraws(c.others);
    const QRgb neighbour = c.graphs.front()->subsetColors(2 * k).rgb();

    // Curves and gray-zone lines take every colour of the list, first the
    // curves on all graphs, then the lines.
    for (int step = 1; step <= 8; ++step) {
        // For k = 5 the eight steps pick 5, 6, 7, 0, 1, 2, 3 and 4; no step repeats the current
        // entry.
        const int index = (k - 1 + step) % 8;
        const std::vector<int> before = redraws(c.graphs);
        list->setCurrentIndex(index);
        for (size_t g = 0; g < c.graphs.size(); ++g) {
            const PESGraph* graph = c.graphs[g];
            for (int subset : {2 * k - 2, 2 * k - 1}) {
                QCOMPARE(graph->subsetColors(subset).rgb(), colours[index]);
                // The colour lands on both subsets of the design and on their vertical line
                // annotations.
                QCOMPARE(graph->vertLineAnnotationColor(subset).rgb(), colours[index]);
            }
            QCOMPARE(graph->redrawCount() - before[g], 1);
        }
    }
    // "Teal" chosen from the keyboard.
    list->setFocus();
    // After the loop the index is k − 1, which is at most 4, so Down is pressed until Teal, index
    // 6, is reached. Up is there in case the list starts beyond index 6.
    while (list->currentIndex() != 6)
        QTest::keyClick(list, list->currentIndex() < 6 ? Qt::Key_Down : Qt::Key_Up);
    for (const PESGraph* graph : c.graphs)
        QCOMPARE(graph->vertLineAnnotationColor(2 * k - 1).rgb(), qRgb(0, 128, 128));

    // No entry selected: nothing is set, the graphs are only redrawn.
    const std::vector<int> before = redraws(c.graphs);
    // An index of -1 leaves the list with no entry selected.
    list->setCurrentIndex(-1);
    for (size_t g = 0; g < c.graphs.size(); ++g) {
        // The Teal picked by the keyboard survives the cleared selection, while the redraw still
        // happens once.
        QCOMPARE(c.graphs[g]->subsetColors(2 * k - 2).rgb(), qRgb(0, 128, 128));
        QCOMPARE(c.graphs[g]->vertLineAnnotationColor(2 * k - 2).rgb(), qRgb(0, 128, 128));
        QCOMPARE(c.graphs[g]->redrawCount() - before[g], 1);
    }
    // Design k + 1 keeps the colour it had before any of the steps in this test.
    QCOMPARE(c.graphs.front()->subsetColors(2 * k).rgb(), neighbour);
    QCOMPARE(redraws(c.others), othersBefore);
    QVERIFY(fixture.messages.entries.empty());
}

// Each row names the dialog, the title edit, the graph it must change, whether that title is the
// graph's main title or its subtitle, and the graphs that must stay untouched.
void TestDialogHandlers::titles_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("graph");
    QTest::addColumn<bool>("mainTitle");
    QTest::addColumn<QStringList>("untouched");
    QTest::newRow("annual main") << "NAAQS" << "editMainTitleAnnualAvg" << "annual" << true
                                 << QStringList{"daily", "aqi"};
    QTest::newRow("annual sub") << "NAAQS" << "editSubTitleAnnualAvg" << "annual" << false
                                << QStringList{"daily", "aqi"};
    QTest::newRow("daily main") << "NAAQS" << "editMainTitleDailyStd" << "daily" << true
                                << QStringList{"annual", "aqi"};
    QTest::newRow("daily sub") << "NAAQS" << "editSubTitleDailyStd" << "daily" << false
                               << QStringList{"annual", "aqi"};
    // The main window shows its "NAAQS" page: the AQI graph still follows.
    QTest::newRow("AQI main") << "AQI" << "editMainTitleDailyStdAQI" << "aqi" << true
                              << QStringList{"annual", "daily"};
    QTest::newRow("AQI sub") << "AQI" << "editSubTitleAQI" << "aqi" << false << QStringList{"annual", "daily"};
}

void TestDialogHandlers::titles()
{
    QFETCH(QString, which);
    QFETCH(QString, edit);
    QFETCH(QString, graph);
    QFETCH(bool, mainTitle);
    QFETCH(QStringList, untouched);
    // The main window is shown first, so the graphs are on screen while the dialog, which is
    // modeless, is edited.
    frmMain->show();
    QVERIFY(QTest::qWaitForWindowExposed(frmMain));
    GraphPropDialog* dialog = dialogCase(which).dialog;
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    auto* line = dialog->findChild<QLineEdit*>(edit);
    PESGraph* target = graphNamed(graph);
    // The lambdas read the target graph's title on each call, so they see each change. otherTitle
    // reads the title this edit must leave alone.
    const auto title = [&] { return mainTitle ? target->mainTitle() : target->subTitle(); };
    const auto otherTitle = [&] { return mainTitle ? target->subTitle() : target->mainTitle(); };
    const QString unchanged = otherTitle();
    std::vector<PESGraph*> others;
    std::vector<QString> othersTitles;
    for (const QString& name : untouched) {
        others.push_back(graphNamed(name));
        // Each untouched graph's main title and subtitle are joined with a '|' into one string, so
        // a single compare covers both.
        othersTitles.push_back(others.back()->mainTitle() + '|' + others.back()->subTitle());
    }
    const std::vector<int> othersBefore = redraws(others);

    // Emptying the edit leaves the graph without that title.
    int redrawn = target->redrawCount();
    retype(line, QString());
    QCOMPARE(title(), QString());
    // drawnText checks the text actually drawn for the title, not only the stored property.
    QCOMPARE(target->drawnText(mainTitle ? pe::MainTitle : pe::SubTitle), QString());
    // Ctrl+A and Delete on a non-empty edit make one change, so there is one redraw.
    QCOMPARE(target->redrawCount() - redrawn, 1);

    redrawn = target->redrawCount();
    retype(line, "PM2.5 2024");
    QCOMPARE(title(), QString("PM2.5 2024"));
    QCOMPARE(target->drawnText(mainTitle ? pe::MainTitle : pe::SubTitle), QString("PM2.5 2024"));
    // "PM2.5 2024" has ten characters, so typing it gives ten changes and ten redraws.
    QCOMPARE(target->redrawCount() - redrawn, 10);

    // setText types no keys, yet the title still has to follow it.
    line->setText("Set in code");
    QCOMPARE(title(), QString("Set in code"));
    QCOMPARE(otherTitle(), unchanged);
    QCOMPARE(redraws(others), othersBefore);
    for (size_t g = 0; g < others.size(); ++g)
        QCOMPARE(others[g]->mainTitle() + '|' + others[g]->subTitle(), othersTitles[g]);
    QVERIFY(fixture.messages.entries.empty());
}

QTEST_MAIN(TestDialogHandlers)
#include "tst_DialogHandlers.moc"
