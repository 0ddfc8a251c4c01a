#pragma once
// Small helpers that the forms of both programs share.

#include "Messages.h"

#include <QColor>
#include <QObject>
#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>

class QCloseEvent;
class QSplitter;
class QTabWidget;
class QToolButton;
class QWidget;

namespace forms {

// One row of a window's table of buttons and their click handlers.
template <class Window, class Ui, class Button>
struct ClickHandler {
    Button* Ui::*button;
    void (Window::*handler)();
};

// Each button's clicks run its handler, guarded.
template <class Window, class Ui, class Button, std::size_t N>
void ConnectClicks(Window* window, const Ui* ui, const std::array<ClickHandler<Window, Ui, Button>, N>& handlers)
{
    for (const auto& row : handlers)
        QObject::connect(ui->*row.button, &Button::clicked, window, platform::guarded(window, row.handler));
}

// Both main windows' tool bars run the same four commands.
template <class Window, class Ui>
constexpr std::array<ClickHandler<Window, Ui, QToolButton>, 4> ToolBarHandlers()
{
    return {{
        {&Ui::btnNewGraph, &Window::btnNewGraphClick},
        {&Ui::btnClearAll, &Window::btnClearAllClick},
        {&Ui::btnGraphProp, &Window::btnGraphPropClick},
        {&Ui::btnPRint, &Window::btnPRintClick},
    }};
}

// Puts a window in the middle of the primary screen's work area.
void CentreOnScreen(QWidget* window);

// What a main window's form resource cannot say: only the first design tab of
// each page open, the graphs split at annualHeight, the window centred.
void SetUpMainFrame(QWidget* window, std::initializer_list<QTabWidget*> designTabs, QSplitter* splitter,
                    int annualHeight);

// Closing a main window runs its close handler, guarded; the window itself only hides.
void CloseMainWindow(QCloseEvent* event, const std::function<void()>& formClose);

// The annual graph above the splitter starts at annualHeight and keeps it; the
// daily graph below takes what the window adds.
void SplitGraphs(QSplitter* splitter, int annualHeight);

// Design k (1 … 5) owns subsets 2k − 2 and 2k − 1 of every graph of its page,
// and the vertical lines with the same numbers.
struct DesignSubsets {
    int first;
    int second;
};
constexpr DesignSubsets SubsetsOfDesign(int k)
{
    return {2 * k - 2, 2 * k - 1};
}

// Design tab k (1 … 5) of a page is the tab at index k − 1.
void SetDesignTabVisible(QTabWidget* tabs, int k, bool visible);
bool IsDesignTabVisible(const QTabWidget* tabs, int k);
void SelectDesignTab(QTabWidget* tabs, int k);
// Tab 1 always stays; tabs 2 … 5 open as designs are added.
void ShowFirstDesignTabOnly(QTabWidget* tabs);

// The line-style list: index 0 is the thick solid line (type 6), index i the type i.
int LineTypeOfStyleIndex(int index);
// The colour list: green, blue, red, yellow, maroon, purple, teal, olive;
// nothing for an index outside the list.
std::optional<QColor> ColourOfIndex(int index);

}  // namespace forms
