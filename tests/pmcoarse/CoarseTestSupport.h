#pragma once
// What QuorvoCoarse's form tests share: finding controls, driving them as a
// user does, and reading the recorded message boxes.

#include "FormsFixture.h"
#include "Main.h"
#include "Splash.h"
#include "TabRects.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QWindow>
#include <QtTest>
#include <algorithm>
#include <stdexcept>

namespace coarse {

inline QLineEdit* input(const QString& name)
{
    return control<QLineEdit>(name);
}

// A press through the main window, as a user's arrives.
inline void click(QWidget* widget, QPoint pos)
{
    QWindow* window = widget->window()->windowHandle();
    QTest::mouseClick(window, Qt::LeftButton, {}, window->mapFromGlobal(widget->mapToGlobal(pos)));
}

inline void click(QWidget* widget)
{
    click(widget, widget->rect().center());
}

inline void click(const QString& name)
{
    click(control(name));
}

// Clicks into an input, replaces its text by typing and leaves it with Tab.
inline void type(const QString& name, const QString& text)
{
    QLineEdit* edit = input(name);
    click(edit);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
}

inline void clickCurveTab(int k)
{
    auto* tabs = control<WrappingTabWidget>("PageControl");
    click(tabs->tabBar(), tabs->tabBar()->tabRect(k - 1).center());
}

inline QStringList shown(const platform::RecordingMessageService& messages)
{
    QStringList texts;
    for (const auto& entry : messages.entries)
        texts << entry.text;
    return texts;
}

// Starts as a user does: the start-up box, then "OK".
inline void openMainWindow()
{
    frmSplashMain->show();
    QVERIFY(QTest::qWaitForWindowExposed(frmSplashMain));
    QTest::mouseClick(frmSplashMain->findChild<QWidget*>("Button1"), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowActive(frmMain));
    // Large enough that every control of a curve page is in view.
    frmMain->resize(1000, 900);
    QApplication::processEvents();
}

// A test double of PlenarDrennic: straight curves around the standards,
// a status chosen by the test, and what the call saw of the wait box.
struct FakeEngine {
    int calls = 0;
    bool writesStatus = true;
    int32_t status = 0;
    bool throws = false;
    double limitValue = 0.0;  // added to the limits; NaN makes them unreadable
    bool waitBoxVisible = false;
    QString waitBoxText;
    double lastAnnualStandard = 0.0;
};
inline FakeEngine fakeEngine;

// Declared from the library's own declaration, so the two cannot differ.
decltype(::PlenarDrennic) FakePlenarDrennic;

}  // namespace coarse

// The curves run from half to one and a half times each standard.
inline void coarse::FakePlenarDrennic(double, double, int32_t, double annualStandard, double dailyStandard, double,
                                      double, double, double, double, double, double, int32_t, int32_t, double,
                                      double, double, double, double, double, double, double, double,
                                      double* annualProbLowBias, double* annualX1, double* annualProbHighBias,
                                      double* annualX2, double* dailyProbLowBias, double* dailyX1,
                                      double* dailyProbHighBias, double* dailyX2, int32_t* status)
{
    FakeEngine& f = fakeEngine;
    ++f.calls;
    f.waitBoxVisible = frmSplash->isVisible();
    f.waitBoxText = frmSplash->statusText();
    f.lastAnnualStandard = annualStandard;
    if (f.throws)
        throw std::runtime_error("engine failed");
    struct Statistic {
        double standard;
        double *low, *x1, *high, *x2;
    };
    for (const Statistic& s : {Statistic{annualStandard, annualProbLowBias, annualX1, annualProbHighBias, annualX2},
                               Statistic{dailyStandard, dailyProbLowBias, dailyX1, dailyProbHighBias, dailyX2}}) {
        for (int i = 0; i <= 100; ++i) {
            s.x1[i] = s.x2[i] = s.standard * (0.5 + i / 100.0);
            s.low[i] = i / 100.0;
            s.high[i] = std::min(1.0, i / 80.0);
        }
        s.x1[101] = s.standard * 0.9 + f.limitValue;
        s.x2[101] = s.standard * 1.1 + f.limitValue;
        s.low[101] = s.high[101] = 9999.0;
    }
    if (f.writesStatus)
        *status = f.status;
}
