#pragma once
// A tab control whose tabs lay out on as many rows as its width needs, so that
// every shown tab is in full view; tabs are shown and hidden at run time with
// the tab control's own calls (setTabVisible).

#include <QTabBar>
#include <QTabWidget>
#include <vector>

// The tab bar of a WrappingTabWidget. It keeps QTabBar's tabs, current index,
// signals and keyboard handling, and lays the tabs out itself: in rows from the
// top, in index order, a row filled to the full width once there are several.
// Clicking a tab takes the focus (as a click on any control does); the wheel
// turns the tabs only while the bar has the focus, otherwise it scrolls what
// lies around it.
class WrappingTabBar final : public QTabBar {
    Q_OBJECT

public:
    explicit WrappingTabBar(QWidget* parent = nullptr);

    // QTabBar's own tabRect and tabAt know a single row; these know the rows.
    // A hidden tab has an empty rectangle; no tab at pos gives -1.
    QRect tabRect(int index) const;
    int tabAt(const QPoint& pos) const;
    int rowCount() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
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

    QPoint hoverPos{-1, -1};
};

// Use as a promoted QTabWidget in a form's .ui (header WrappingTabWidget.h).
class WrappingTabWidget : public QTabWidget {
    Q_OBJECT

public:
    explicit WrappingTabWidget(QWidget* parent = nullptr);

    WrappingTabBar* tabBar() const;
};
