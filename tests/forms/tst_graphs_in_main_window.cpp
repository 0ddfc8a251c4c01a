// The graphs inside a program's main window, built once for each program: the
// wheel over a graph scrolls the window, and "Print" proposes a file of its
// own, under a caption of its own, for each graph of the page, whatever their
// titles.

#include "FormsFixture.h"
#include "GraphProp.h"
#include "Main.h"
#include "PESGraph.h"
#include "WheelTurn.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <algorithm>

namespace {

// The graphs of the "NAAQS" page, in the order "Print" exports them; Quorvo
// (AQI_PAGE) has a second page with one graph.
const char* const PageGraphs[] = {"PESGrphAnnualAvg", "PESgrphDailyStnd"};

PESGraph* graphNamed(const QString& name)
{
    return frmMain->findChild<PESGraph*>(name);
}

// Makes the pages that hold `graph` the current ones.
void showPageOf(QWidget* graph)
{
    for (QWidget* w = graph; w && w != frmMain; w = w->parentWidget())
        for (QTabWidget* tabs : frmMain->findChildren<QTabWidget*>())
            if (tabs->indexOf(w) >= 0)
                tabs->setCurrentWidget(w);
}

}  // namespace

class TestGraphsInMainWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void wheelOverAGraphScrollsTheWindow_data();
    void wheelOverAGraphScrollsTheWindow();
    void printProposesAFileForEachGraph_data();
    void printProposesAFileForEachGraph();

private:
    FormsFixture fixture;
};

void TestGraphsInMainWindow::init()
{
    fixture.create();
    frmMain->show();
    QVERIFY(QTest::qWaitForWindowExposed(frmMain));
}

void TestGraphsInMainWindow::cleanup()
{
    fixture.destroy();
}

void TestGraphsInMainWindow::wheelOverAGraphScrollsTheWindow_data()
{
    QTest::addColumn<QString>("name");
    for (const char* name : PageGraphs)
        QTest::newRow(name) << QString::fromLatin1(name);
    if (AQI_PAGE)
        QTest::newRow("PESgrphDailyStndAQI") << QStringLiteral("PESgrphDailyStndAQI");
}

void TestGraphsInMainWindow::wheelOverAGraphScrollsTheWindow()
{
    QFETCH(QString, name);
    PESGraph* graph = graphNamed(name);
    QVERIFY(graph);
    showPageOf(graph);
    // Lower than the scrolling area, so the window can scroll.
    frmMain->resize(720, 480);
    auto* area = frmMain->findChild<QScrollArea*>(QStringLiteral("ScrollBox"));
    QVERIFY(area);
    QScrollBar* bar = area->verticalScrollBar();
    QTRY_VERIFY(bar->maximum() > 0);
    // The graph's top in view, with room left to scroll down.
    QWidget* contents = area->widget();
    bar->setValue(std::clamp(graph->mapTo(contents, QPoint(0, 0)).y() - 10, 0, bar->maximum() - 1));
    const int before = bar->value();

    // A point of the graph in view, and what the pointer is over there.
    QWidget* viewport = area->viewport();
    const QRect inView = QRect(graph->mapTo(viewport, QPoint(0, 0)), graph->size()).intersected(viewport->rect());
    QVERIFY(!inView.isEmpty());
    const QPoint at = viewport->mapTo(frmMain, inView.center());
    QWidget* hit = frmMain->childAt(at);
    QVERIFY(hit);
    QCOMPARE(hit->objectName(), QStringLiteral("plot"));
    QCOMPARE(hit->parentWidget(), graph);
    const auto xRange = graph->drawnXRange();

    turnWheel(hit, hit->mapFrom(frmMain, at));
    QVERIFY2(bar->value() > before, qPrintable(QStringLiteral("still at %1").arg(bar->value())));
    QCOMPARE(graph->drawnXRange(), xRange);
}

void TestGraphsInMainWindow::printProposesAFileForEachGraph_data()
{
    // The main titles typed into the properties dialog (none typed: the
    // program's own), and the names and captions the export dialogs show.
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("program's titles") << QStringList() << QStringList() << QStringList();
    QTest::newRow("distinct titles") << QStringList({"Site A", "Site B"}) << QStringList({"Site A.png", "Site B.png"})
                                     << QStringList({"Export Graph - Site A", "Export Graph - Site B"});
    QTest::newRow("equal titles") << QStringList({"Site A", "Site A"})
                                  << QStringList({"Site A (1).png", "Site A (2).png"})
                                  << QStringList({"Export Graph - Site A (1)", "Export Graph - Site A (2)"});
    QTest::newRow("titles equal but for blanks")
        << QStringList({"Site A", " Site  A"}) << QStringList({"Site A (1).png", "Site A (2).png"})
        << QStringList({"Export Graph - Site A (1)", "Export Graph - Site A (2)"});
    QTest::newRow("empty titles") << QStringList({"", ""})
                                  << QStringList({"PESGrphAnnualAvg.png", "PESgrphDailyStnd.png"})
                                  << QStringList({"Export Graph - PESGrphAnnualAvg", "Export Graph - PESgrphDailyStnd"});
}

void TestGraphsInMainWindow::printProposesAFileForEachGraph()
{
    QFETCH(QStringList, titles);
    QFETCH(QStringList, names);
    QFETCH(QStringList, captions);
    if (!titles.isEmpty()) {
        QTest::mouseClick(frmMain->findChild<QToolButton*>(QStringLiteral("btnGraphProp")), Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(frmGraphProp));
        const char* const edits[] = {"editMainTitleAnnualAvg", "editMainTitleDailyStd"};
        for (int i = 0; i < 2; ++i) {
            auto* edit = frmGraphProp->findChild<QLineEdit*>(QLatin1String(edits[i]));
            QVERIFY(edit);
            edit->setFocus();
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Backspace);
            QTest::keyClicks(edit, titles[i]);
        }
        frmGraphProp->close();
    } else {
        for (const char* name : PageGraphs) {
            const QString title = graphNamed(QLatin1String(name))->drawnText(pe::MainTitle);
            names << title + QStringLiteral(".png");
            captions << QStringLiteral("Export Graph - ") + title;
        }
    }

    // Each export dialog that "Print" opens is asked for a file, and the name
    // its save dialog proposes and its own caption are kept; then both are closed.
    QStringList proposed;
    QStringList shown;
    QPointer<QWidget> exporting;  // the export dialog whose save dialog is awaited
    qsizetype namesBefore = 0;
    int ticks = 0;
    QTimer driver;
    connect(&driver, &QTimer::timeout, this, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* files = qobject_cast<QFileDialog*>(modal)) {
            proposed << files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
            files->reject();
        } else if (modal && modal->objectName() == QLatin1String("ExportDialog")) {
            const bool opened = exporting != modal;
            if (opened) {
                exporting = modal;
                shown << modal->windowTitle();
                namesBefore = proposed.size();
                ticks = 0;
            }
            // Queued, so the save dialog runs outside this slot and the driver sees it;
            // a save dialog that never comes does not hold the test up.
            if (opened || proposed.size() > namesBefore || ++ticks > 200)
                QTimer::singleShot(0, modal->findChild<QPushButton*>(opened ? "btnExport" : "btnClose"),
                                   &QPushButton::click);
        }
    });
    driver.start(10);
    QTest::mouseClick(frmMain->findChild<QToolButton*>(QStringLiteral("btnPRint")), Qt::LeftButton);
    driver.stop();

    QCOMPARE(proposed, names);
    QCOMPARE(shown, captions);
    QVERIFY(fixture.messages.entries.empty());
}

QTEST_MAIN(TestGraphsInMainWindow)
#include "tst_graphs_in_main_window.moc"
