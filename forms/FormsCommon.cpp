/*
 * Helpers that give a main window its starting layout and map design numbers 1 … 5 onto tab
 * indexes 0 … 4. SetUpMainFrame runs the tab, splitter and centring steps once for a window,
 * calling the smaller helpers below in that order. CloseMainWindow runs the window's close handler
 * through platform::RunHandler and then accepts the close.
 */
#include "FormsCommon.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QWidget>
#include <array>

namespace forms {

void SplitGraphs(QSplitter* splitter, int annualHeight)
{
    // A stretch of 0 above and 1 below sends every later resize of the splitter to the lower pane
    // only.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    // Both panes ask for annualHeight at the start; the splitter adjusts these to its real height.
    splitter->setSizes({annualHeight, annualHeight});
}

void CentreOnScreen(QWidget* window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the window is left where it is.
    if (screen == nullptr)
        return;
    const QRect area = screen->availableGeometry();
    // The frame geometry includes the title bar and borders, so the whole window is centred, not
    // only its client area.
    QRect frame = window->frameGeometry();
    frame.moveCenter(area.center());
    window->move(frame.topLeft());
}

void SetDesignTabVisible(QTabWidget* tabs, int k, bool visible)
{
    // Design 1 is tab 0, so k = 3 shows or hides the third tab.
    tabs->setTabVisible(k - 1, visible);
}

bool IsDesignTabVisible(const QTabWidget* tabs, int k)
{
    return tabs->isTabVisible(k - 1);
}

void SelectDesignTab(QTabWidget* tabs, int k)
{
    tabs->setCurrentIndex(k - 1);
}

void ShowFirstDesignTabOnly(QTabWidget* tabs)
{
    SelectDesignTab(tabs, 1);
    // k runs 2 … count to hide tab indexes 1 … count − 1; with 5 tabs, indexes 1 to 4 are hidden
    // and tab 0 stays visible and current.
    for (int k = 2; k <= tabs->count(); ++k)
        SetDesignTabVisible(tabs, k, false);
}

int LineTypeOfStyleIndex(int index)
{
    // Index 0 becomes 6 and every other index passes through unchanged, so 3 stays 3.
    constexpr int thickSolid = 6;
    return index == 0 ? thickSolid : index;
}

std::optional<QColor> ColourOfIndex(int index)
{
    // The platform's standard colours of these names.
    static const std::array<QColor, 8> colours = {
        QColor(0, 128, 0),   QColor(0, 0, 255),   QColor(255, 0, 0),     QColor(255, 255, 0),
        QColor(128, 0, 0),   QColor(128, 0, 128), QColor(0, 128, 128),   QColor(128, 128, 0),
    };
    // Negative indexes and indexes of 8 or more give nothing rather than wrapping.
    if (index < 0 || index >= static_cast<int>(colours.size()))
        return std::nullopt;
    return colours[static_cast<size_t>(index)];
}

void SetUpMainFrame(QWidget* window, std::initializer_list<QTabWidget*> designTabs, QSplitter* splitter,
                    int annualHeight)
{
    for (QTabWidget* tabs : designTabs)
        ShowFirstDesignTabOnly(tabs);
    SplitGraphs(splitter, annualHeight);
    CentreOnScreen(window);
}

void CloseMainWindow(QCloseEvent* event, const std::function<void()>& formClose)
{
    // The close is accepted only after the handler has returned.
    platform::RunHandler(formClose);
    event->accept();
}

}  // namespace forms
