#pragma once
// A tab control whose tabs lay out on as many rows as its width needs, so that
// every shown tab is in full view; tabs are shown and hidden at run time with
// the tab control's own calls (setTabVisible).

#include <QTabBar>
#include <QTabWidget>
#include <vector>

// The tab bar of a WrappingTabWidget, above its pages. It keeps QTabBar's
// tabs, current index, signals and keyboard handling, and lays the tabs out
// itself: in rows of tabs in index order, a row filled to the full width once
// there are several, and the row of the current tab next to the pages (the
// other rows above it in their order), as multi-row tab controls do.
// Clicking a tab takes the focus (as a click on any control does); the wheel
// turns the tabs only while the bar has the focus, otherwise it scrolls what
// lies around it. Assistive technology sees the tabs where they are drawn.
class WrappingTabBar final : public QTabBar {
    Q_OBJECT

public:
    explicit WrappingTabBar(QWidget* parent = nullptr);

    // QTabBar's own tabRect and tabAt know a single row; these know the rows.
    // A hidden tab has an empty rectangle; no tab at pos gives -1.
    QRect tabRect(int index) const;
    int tabAt(const QPoint& pos) const;
    int rowCount() const;

    // Makes a shown, enabled tab current as a click on it does: the bar takes
    // the focus first, and the page stays when the control that had the focus
    // keeps it. Assistive technology's press on a tab comes here too.
    void clickTab(int index);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void tabLayoutChange() override;

private:
    struct Rows {
        std::vector<QRect> tabs;  // by index; empty for a hidden tab
        std::vector<int> rowOf;   // by index; -1 for a hidden tab
        int rows = 0;
        int height = 0;
    };
    Rows layOut(int width) const;
    // The width the tab control gives the bar.
    int availableWidth() const;
    bool isShownAndEnabled(int index) const;
    // Makes the next shown and enabled tab before (step -1) or after (+1) the
    // current one current; false when there is none.
    bool stepToShownTab(int step);
    // True once the bar holds the focus that a click gives it (or when it
    // takes none): false when the control that had the focus kept it.
    bool hasClickFocus() const;
    // Makes a shown, enabled tab current if the bar has its click focus.
    void turnTo(int index);

    QPoint hoverPos{-1, -1};
};

// Use as a promoted QTabWidget in a form's .ui (header WrappingTabWidget.h).
class WrappingTabWidget : public QTabWidget {
    Q_OBJECT

public:
    explicit WrappingTabWidget(QWidget* parent = nullptr);

    WrappingTabBar* tabBar() const;

protected:
    // Ctrl+Tab and Ctrl+PageDown (back: with Shift, Ctrl+PageUp) turn to the
    // next shown page, round from the last to the first.
    void keyPressEvent(QKeyEvent* event) override;
};
