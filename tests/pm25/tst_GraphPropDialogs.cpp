// The NAAQS and AQI graph properties dialogs as start-up leaves them, their
// public interface, and the two shared lists.

#include "FormsCommon.h"
#include "FormsFixture.h"
#include "GraphProp.h"
#include "GraphPropAQI.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>

namespace {

// The entries of the style list in index order; index i maps to lineTypes[i] in listMappings.
const QStringList lineStyles = {"Thick Solid Line", "Dashed Line", "Dot Line", "Dash Dot Line", "Dash Dot Dot"};
// The entries of the colour list in index order; index i maps to rgb[i] in listMappings.
const QStringList colours = {"Green", "Blue", "Red", "Yellow", "Maroon", "Purple", "Teal", "Olive"};

// Gathers a list's item texts in order so that the whole list can be compared at once.
QStringList items(const QComboBox* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    return texts;
}

GraphPropDialog* dialog(const QString& which)
{
    // The NAAQS dialog is cast to the shared base so both branches of ?: have one type. Any name
    // other than "NAAQS" gives the AQI dialog.
    return which == "NAAQS" ? static_cast<GraphPropDialog*>(frmGraphProp) : frmGraphPropAQI;
}

// Design k's controls of either dialog: legend edit, line-style list, colour list.
struct DesignNames {
    QString legend, style, colour;
};
// For example, ("AQI", 2) gives editLegendTitleAQI2, dbcbPointStyleAQI2 and dbcbLineColorAQI2.
DesignNames designNames(const QString& which, int k)
{
    const QString n = QString::number(k);
    if (which == "NAAQS")
        return {"editLegendTitle" + n, "dbcbLineStyle" + n, "dbcbLineColor" + n};
    return {"editLegendTitleAQI" + n, "dbcbPointStyleAQI" + n, "dbcbLineColorAQI" + n};
}

}  // namespace

class TestGraphPropDialogs : public QObject {
    Q_OBJECT

private slots:
    void init() { fixture.create(); }
    void cleanup() { fixture.destroy(); }

    void window_data();
    void window();
    void titles_data();
    void titles();
    void designControls_data();
    void designControls();
    void designTabs_data();
    void designTabs();
    void closingOnlyHides_data();
    void closingOnlyHides();
    void wheelChangesOnlyFocusedControls_data();
    void wheelChangesOnlyFocusedControls();
    void listMappings();

private:
    // One row for each dialog, used by the tests whose data depends on nothing else.
    static void addDialogRows()
    {
        QTest::addColumn<QString>("which");
        QTest::newRow("NAAQS") << "NAAQS";
        QTest::newRow("AQI") << "AQI";
    }

    FormsFixture fixture;
};

void TestGraphPropDialogs::window_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("clientSize");
    QTest::addColumn<QPoint>("position");
    // The caption, size and position that each dialog has right after start-up.
    QTest::newRow("NAAQS") << "NAAQS" << "NAAQS Graph Properties" << QSize(828, 198) << QPoint(352, 315);
    QTest::newRow("AQI") << "AQI" << "AQI Graph Properties" << QSize(273, 212) << QPoint(549, 286);
}

void TestGraphPropDialogs::window()
{
    QFETCH(QString, which);
    QFETCH(QString, caption);
    QFETCH(QSize, clientSize);
    QFETCH(QPoint, position);
    const QDialog* form = dialog(which);
    QCOMPARE(form->windowTitle(), caption);
    QCOMPARE(form->size(), clientSize);
    QCOMPARE(form->pos(), position);
    // At start each dialog is hidden and modeless.
    QVERIFY(!form->isVisible());
    QVERIFY(!form->isModal());
    // Every label must show its whole text within its width and must have a buddy that lies to its
    // right. A label with no buddy fails before its geometry is compared.
    for (QLabel* label : form->findChildren<QLabel*>()) {
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                 qPrintable(label->objectName()));
        QVERIFY2(label->buddy() != nullptr && label->geometry().right() < label->buddy()->x(),
                 qPrintable(label->objectName()));
    }
}

void TestGraphPropDialogs::titles_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("groupTitle");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("text");
    QTest::newRow("annual main") << "NAAQS" << "GroupBox1" << "Annual Avg:" << "editMainTitleAnnualAvg"
                                 << "Decision Performance Curves for the Annual Standard";
    QTest::newRow("annual sub") << "NAAQS" << "GroupBox1" << "Annual Avg:" << "editSubTitleAnnualAvg"
                                << "Power Curves";
    QTest::newRow("daily main") << "NAAQS" << "GroupBox2" << "98th Percentile:" << "editMainTitleDailyStd"
                                << "Decision Performance Curves for the Daily Standard";
    QTest::newRow("daily sub") << "NAAQS" << "GroupBox2" << "98th Percentile:" << "editSubTitleDailyStd"
                               << "Power Curves";
    QTest::newRow("AQI main") << "AQI" << "GroupBox1" << "Daily Std:" << "editMainTitleDailyStdAQI"
                              << "AQI PM2.5 Mass Plenar";
    QTest::newRow("AQI sub") << "AQI" << "GroupBox1" << "Daily Std:" << "editSubTitleAQI" << "Power Curves";
}

void TestGraphPropDialogs::titles()
{
    QFETCH(QString, which);
    QFETCH(QString, group);
    QFETCH(QString, groupTitle);
    QFETCH(QString, edit);
    QFETCH(QString, text);
    auto* box = dialog(which)->findChild<QGroupBox*>(group);
    QVERIFY(box != nullptr);
    QCOMPARE(box->title(), groupTitle);
    auto* line = box->findChild<QLineEdit*>(edit);
    QVERIFY(line != nullptr);
    QCOMPARE(line->text(), text);

    const QString changed = "Changed title";
    // The NAAQS dialog reaches its titles through the edit's name, while the AQI dialog has one
    // getter and setter for each title. In every branch the setter must write through to the edit.
    if (which == "NAAQS") {
        QCOMPARE(frmGraphProp->titleText(edit), text);
        frmGraphProp->setTitleText(edit, changed);
        QCOMPARE(frmGraphProp->titleText(edit), changed);
    } else if (edit == "editMainTitleDailyStdAQI") {
        QCOMPARE(frmGraphPropAQI->mainTitle(), text);
        frmGraphPropAQI->setMainTitle(changed);
    } else {
        QCOMPARE(frmGraphPropAQI->subTitle(), text);
        frmGraphPropAQI->setSubTitle(changed);
    }
    QCOMPARE(line->text(), changed);
}

void TestGraphPropDialogs::designControls_data()
{
    addDialogRows();
}

void TestGraphPropDialogs::designControls()
{
    QFETCH(QString, which);
    GraphPropDialog* form = dialog(which);
    // Design k's lists start at index k − 1, so design 3 starts on "Dot Line" and "Red".
    for (int k = 1; k <= 5; ++k) {
        const DesignNames names = designNames(which, k);
        auto* legend = form->findChild<QLineEdit*>(names.legend);
        auto* style = form->findChild<QComboBox*>(names.style);
        auto* colour = form->findChild<QComboBox*>(names.colour);
        QVERIFY(legend != nullptr && style != nullptr && colour != nullptr);
        QCOMPARE(legend->text(), QString("Power Curve %1").arg(k));
        for (QComboBox* list : {style, colour}) {
            QVERIFY(!list->isEditable());
            // Eight visible items let the whole colour list show at once.
            QCOMPARE(list->maxVisibleItems(), 8);
            QCOMPARE(list->currentIndex(), k - 1);
        }
        QCOMPARE(items(style), lineStyles);
        QCOMPARE(items(colour), colours);

        QCOMPARE(form->legendTitle(k), legend->text());
        QCOMPARE(form->lineStyleIndex(k), k - 1);
        QCOMPARE(form->lineColorIndex(k), k - 1);

        const QString text = QString("Design %1").arg(k);
        form->setLegendTitle(k, text);
        QCOMPARE(legend->text(), text);
        // Changing the lists directly must show through the getters, which proves the getters read
        // the controls themselves.
        style->setCurrentIndex(0);
        colour->setCurrentIndex(7);
        QCOMPARE(form->lineStyleIndex(k), 0);
        QCOMPARE(form->lineColorIndex(k), 7);
    }
    QVERIFY(fixture.messages.entries.empty());
}

void TestGraphPropDialogs::designTabs_data()
{
    addDialogRows();
}

void TestGraphPropDialogs::designTabs()
{
    QFETCH(QString, which);
    GraphPropDialog* form = dialog(which);
    auto* tabs = form->findChild<QTabWidget*>("PageControl");
    QCOMPARE(tabs->count(), 5);
    for (int k = 1; k <= 5; ++k) {
        QCOMPARE(tabs->widget(k - 1)->objectName(), QString("SheetGraph%1").arg(k));
        QCOMPARE(tabs->tabText(k - 1), QString("Power Curve %1").arg(k));
        // Design numbers start at 1 and tab indexes at 0, so design k is tab k − 1; only design
        // 1's tab is visible at start.
        QCOMPARE(tabs->isTabVisible(k - 1), k == 1);
        QCOMPARE(form->isDesignTabVisible(k), k == 1);
    }
    QCOMPARE(form->currentDesignTab(), 1);

    form->setDesignTabVisible(3, true);
    form->selectDesignTab(3);
    QVERIFY(tabs->isTabVisible(2));
    QCOMPARE(tabs->currentIndex(), 2);
    QCOMPARE(form->currentDesignTab(), 3);
    // Hiding the selected tab 3 through the dialog's own call must hide it in the tab widget too.
    form->setDesignTabVisible(3, false);
    QVERIFY(!tabs->isTabVisible(2));
}

void TestGraphPropDialogs::closingOnlyHides_data()
{
    addDialogRows();
}

void TestGraphPropDialogs::closingOnlyHides()
{
    QFETCH(QString, which);
    // The QPointer goes null if the dialog is deleted, so !isNull after close() shows that closing
    // only hid the dialog.
    QPointer<QDialog> form = dialog(which);
    auto* tabs = form->findChild<QTabWidget*>("PageControl");
    tabs->setTabVisible(1, true);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QVERIFY(form->close());
    QVERIFY(!form.isNull());
    QVERIFY(!form->isVisible());
    // Tab 2's visibility outlives the close, and programEnds staying 0 shows the close did not end
    // the program.
    QVERIFY(tabs->isTabVisible(1));
    QCOMPARE(fixture.programEnds, 0);
}

void TestGraphPropDialogs::wheelChangesOnlyFocusedControls_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("focused");
    for (const char* which : {"NAAQS", "AQI"}) {
        // Twelve rows: two dialogs, three controls, each with and without focus.
        for (const char* control : {"style", "colour", "tabs"}) {
            for (const bool focused : {false, true})
                QTest::addRow("%s, %s, %s", which, control, focused ? "focused" : "not focused")
                    << which << control << focused;
        }
    }
}

// The wheel over a closed list or the design tabs changes the choice only
// while the control has the focus; otherwise it is left to the window.
void TestGraphPropDialogs::wheelChangesOnlyFocusedControls()
{
    QFETCH(QString, which);
    QFETCH(QString, control);
    QFETCH(bool, focused);
    GraphPropDialog* form = dialog(which);
    // Tab 2 is made visible so that the tab bar has a next tab for the wheel to move to. Design 1
    // is selected so that the tab index starts at 0.
    form->setDesignTabVisible(2, true);
    form->selectDesignTab(1);
    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
    const DesignNames names = designNames(which, 1);
    auto* tabs = form->findChild<QTabWidget*>("PageControl");
    QWidget* target = control == "tabs" ? static_cast<QWidget*>(tabs->tabBar())
                                        : form->findChild<QComboBox*>(control == "style" ? names.style : names.colour);
    const auto choice = [&] {
        return control == "tabs" ? tabs->currentIndex() : static_cast<QComboBox*>(target)->currentIndex();
    };
    // Focus is first moved to the legend edit, so in the unfocused rows the target surely does not
    // hold it.
    form->findChild<QLineEdit*>(names.legend)->setFocus(Qt::MouseFocusReason);
    // The control's focus policy must lack wheel focus, so a wheel turn alone never makes it the
    // focused control.
    QVERIFY((target->focusPolicy() & Qt::WheelFocus) != Qt::WheelFocus);
    if (focused)
        target->setFocus(Qt::TabFocusReason);
    const int before = choice();

    // An angle delta of (0, -120) is one notch away from the user. When the control has focus it
    // moves to the next entry, so index 0 becomes 1, both for the lists and for the two visible
    // tabs.
    QWheelEvent wheel(QPointF(target->rect().center()), QPointF(target->mapToGlobal(target->rect().center())),
                      QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &wheel);

    // An unfocused control must ignore the event, leaving it unaccepted so that it is passed on to
    // the window.
    QCOMPARE(wheel.isAccepted(), focused);
    QCOMPARE(choice(), focused ? before + 1 : before);
    QVERIFY(fixture.messages.entries.empty());
}

void TestGraphPropDialogs::listMappings()
{
    // The same index-to-line-type table that the handler tests expect: 6, then 1 to 4.
    const int lineTypes[] = {6, 1, 2, 3, 4};
    for (int i = 0; i < 5; ++i)
        QCOMPARE(forms::LineTypeOfStyleIndex(i), lineTypes[i]);

    const QRgb rgb[] = {qRgb(0, 128, 0),   qRgb(0, 0, 255),   qRgb(255, 0, 0),   qRgb(255, 255, 0),
                        qRgb(128, 0, 0),   qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(128, 128, 0)};
    for (int i = 0; i < 8; ++i) {
        const std::optional<QColor> colour = forms::ColourOfIndex(i);
        QVERIFY(colour.has_value());
        QCOMPARE(colour->rgb(), rgb[i]);
    }
    // Indexes outside 0 to 7 yield no colour, both -1 (no entry selected) and 8 (one past the
    // end).
    QVERIFY(!forms::ColourOfIndex(-1).has_value());
    QVERIFY(!forms::ColourOfIndex(8).has_value());
}

QTEST_MAIN(TestGraphPropDialogs)
#include "tst_GraphPropDialogs.moc"
