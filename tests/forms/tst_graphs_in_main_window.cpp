// The graphs inside a program's main window, built once for each program: the
// wheel over a graph scrolls the window, and "Print" proposes a file of its
// own for each graph of the page.

#include "FormsFixture.h"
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

void TestGraphsInMainWindow::printProposesAFileForEachGraph()
{
    // Each export dialog that "Print" opens is asked for a file, and the name
    // its save dialog proposes is kept; then both are closed.
    QStringList proposed;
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

    QStringList expected;
    for (const char* name : PageGraphs)
        expected << graphNamed(QLatin1String(name))->drawnText(pe::MainTitle) + QStringLiteral(".png");
    QCOMPARE(proposed, expected);
    QVERIFY(proposed[0] != proposed[1]);
    QVERIFY(fixture.messages.entries.empty());
}

QTEST_MAIN(TestGraphsInMainWindow)
#include "tst_graphs_in_main_window.moc"
