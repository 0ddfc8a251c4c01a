#pragma once
// What a program hands the shared start-up: the two halves of its start-up
// routine, and its main window as the shared forms need it.

#include <functional>
#include <vector>

class PESGraph;
class QWidget;

struct ProgramForms {
    // Creates every form, the start-up box frmSplashMain first; all stay hidden.
    void (*create)();
    // Destroys them in the reverse order and clears the form objects.
    void (*destroy)();
};

// Each program's start-up routine defines it.
extern const ProgramForms programForms;

namespace forms {

// The main window as the shared forms see it: what the start-up box opens and
// turns to its first page, and the graphs of the NAAQS properties dialog.
struct MainWindowView {
    QWidget* window;
    std::function<void()> turnToFirstPage;
    std::vector<PESGraph*> naaqsGraphs;
};

// Creates the start-up box, then the program's main window through
// createMainWindow, then the wait box and the NAAQS graph properties dialog,
// and hands each what it needs.
void CreateSharedForms(const std::function<MainWindowView()>& createMainWindow);
// Destroys them in the reverse order, the main window through destroyMainWindow.
void DestroySharedForms(const std::function<void()>& destroyMainWindow);

}  // namespace forms
