#include "WrappingTabWidget.h"

#include "FocusedWheel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHoverEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <algorithm>
#include <cstdlib>

WrappingTabBar::WrappingTabBar(QWidget* parent) : QTabBar(parent)
{
    // Every tab is in view: nothing to scroll, nothing to shorten.
    setUsesScrollButtons(false);
    setElideMode(Qt::ElideNone);
    setExpanding(false);
    setDrawBase(false);
    // A click on a tab takes the focus, as a click on any other control does.
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    forms::WheelOnlyWhenFocused(this);
    // QTabBar repaints only where its single row would put the two tabs.
    connect(this, &QTabBar::currentChanged, this, qOverload<>(&QWidget::update));
}

int WrappingTabBar::availableWidth() const
{
    const auto* tabs = qobject_cast<const QTabWidget*>(parentWidget());
    if (tabs == nullptr)
        return QWIDGETSIZE_MAX;  // no frame to wrap in: one row
    int width = tabs->width();
    for (const Qt::Corner corner : {Qt::TopLeftCorner, Qt::TopRightCorner}) {
        if (const QWidget* w = tabs->cornerWidget(corner); w && w->isVisibleTo(tabs))
            width -= w->sizeHint().width();
    }
    return std::max(width, 1);
}

WrappingTabBar::Rows WrappingTabBar::layOut(int width) const
{
    Rows r;
    const int n = count();
    r.tabs.assign(static_cast<size_t>(n), QRect());
    r.rowOf.assign(static_cast<size_t>(n), -1);
    std::vector<std::vector<int>> rows;
    std::vector<int> widths(static_cast<size_t>(n), 0);
    int rowHeight = 0;
    int x = 0;
    for (int i = 0; i < n; ++i) {
        if (!isTabVisible(i))
            continue;
        const QSize hint = tabSizeHint(i);
        rowHeight = std::max(rowHeight, hint.height());
        if (rows.empty() || (x > 0 && x + hint.width() > width)) {
            rows.emplace_back();
            x = 0;
        }
        rows.back().push_back(i);
        widths[static_cast<size_t>(i)] = hint.width();
        x += hint.width();
    }
    // The current tab's row next to the pages, so that no other row stands
    // between the tab and its page; the rows above keep their order.
    const int current = currentIndex();
    const auto currentRow = std::find_if(rows.begin(), rows.end(), [current](const std::vector<int>& row) {
        return std::find(row.begin(), row.end(), current) != row.end();
    });
    if (currentRow != rows.end())
        std::rotate(currentRow, currentRow + 1, rows.end());
    // Rows filled to the full width, as multi-row tab controls are drawn.
    if (rows.size() > 1) {
        for (const std::vector<int>& row : rows) {
            int used = 0;
            for (int i : row)
                used += widths[static_cast<size_t>(i)];
            const int extra = width - used;
            if (extra <= 0)
                continue;
            const int each = extra / static_cast<int>(row.size());
            for (int i : row)
                widths[static_cast<size_t>(i)] += each;
            widths[static_cast<size_t>(row.back())] += extra - each * static_cast<int>(row.size());
        }
    }
    for (size_t row = 0; row < rows.size(); ++row) {
        int left = 0;
        for (int i : rows[row]) {
            const int w = widths[static_cast<size_t>(i)];
            r.tabs[static_cast<size_t>(i)] = QRect(left, static_cast<int>(row) * rowHeight, w, rowHeight);
            r.rowOf[static_cast<size_t>(i)] = static_cast<int>(row);
            left += w;
        }
    }
    r.rows = static_cast<int>(rows.size());
    r.height = r.rows * rowHeight;
    return r;
}

QRect WrappingTabBar::tabRect(int index) const
{
    if (index < 0 || index >= count())
        return {};
    return layOut(width()).tabs[static_cast<size_t>(index)];
}

int WrappingTabBar::tabAt(const QPoint& pos) const
{
    const Rows r = layOut(width());
    for (size_t i = 0; i < r.tabs.size(); ++i) {
        if (r.tabs[i].contains(pos))
            return static_cast<int>(i);
    }
    return -1;
}

int WrappingTabBar::rowCount() const
{
    return layOut(width()).rows;
}

QSize WrappingTabBar::sizeHint() const
{
    const int available = availableWidth();
    const Rows r = layOut(available);
    int natural = 0;
    for (const QRect& tab : r.tabs)
        natural = std::max(natural, tab.right() + 1);
    // Several rows take the whole width; one row only what its tabs need.
    return {r.rows > 1 ? available : natural, r.height};
}

QSize WrappingTabBar::minimumSizeHint() const
{
    int widest = 0;
    for (int i = 0; i < count(); ++i) {
        if (isTabVisible(i))
            widest = std::max(widest, tabSizeHint(i).width());
    }
    return {widest, sizeHint().height()};
}

void WrappingTabBar::tabLayoutChange()
{
    // QTabBar's own single-row layout may want its scroll arrows back.
    for (QAbstractButton* arrow : findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
        arrow->hide();
    if (layOut(availableWidth()).height != height())
        updateGeometry();
    update();
}

bool WrappingTabBar::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        hoverPos = static_cast<QHoverEvent*>(event)->position().toPoint();
        update();
        break;
    case QEvent::HoverLeave:
        hoverPos = {-1, -1};
        update();
        break;
    default:
        break;
    }
    return QTabBar::event(event);
}

void WrappingTabBar::paintEvent(QPaintEvent*)
{
    const Rows r = layOut(width());
    const int current = currentIndex();
    QStylePainter painter(this);
    const auto drawTab = [&](int i) {
        const QRect& rect = r.tabs[static_cast<size_t>(i)];
        const int row = r.rowOf[static_cast<size_t>(i)];
        const auto sameRow = [&](int j) {
            return j >= 0 && j < count() && r.rowOf[static_cast<size_t>(j)] == row;
        };
        // Neighbours within the row, skipping hidden tabs.
        int previous = i - 1;
        while (previous >= 0 && r.rowOf[static_cast<size_t>(previous)] < 0)
            --previous;
        int next = i + 1;
        while (next < count() && r.rowOf[static_cast<size_t>(next)] < 0)
            ++next;
        const bool first = !sameRow(previous);
        const bool last = !sameRow(next);

        QStyleOptionTab option;
        initStyleOption(&option, i);
        option.rect = rect;
        option.row = row;
        option.position = first && last ? QStyleOptionTab::OnlyOneTab
                          : first       ? QStyleOptionTab::Beginning
                          : last        ? QStyleOptionTab::End
                                        : QStyleOptionTab::Middle;
        option.selectedPosition = sameRow(previous) && previous == current ? QStyleOptionTab::PreviousIsSelected
                                  : sameRow(next) && next == current       ? QStyleOptionTab::NextIsSelected
                                                                           : QStyleOptionTab::NotAdjacent;
        option.state.setFlag(QStyle::State_Selected, i == current);
        option.state.setFlag(QStyle::State_HasFocus, i == current && hasFocus());
        option.state.setFlag(QStyle::State_MouseOver, isTabEnabled(i) && rect.contains(hoverPos));
        // Some styles draw the current tab down to the bar's bottom edge, over
        // the rows below it.
        painter.save();
        painter.setClipRect(rect);
        painter.drawControl(QStyle::CE_TabBarTab, option);
        painter.restore();
    };
    // The current tab last: its shape overlaps its neighbours.
    for (int i = 0; i < count(); ++i) {
        if (i != current && r.rowOf[static_cast<size_t>(i)] >= 0)
            drawTab(i);
    }
    if (current >= 0 && r.rowOf[static_cast<size_t>(current)] >= 0)
        drawTab(current);
}

void WrappingTabBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const int i = tabAt(event->position().toPoint());
    // Qt has offered the bar the focus before it delivers a user's press.
    if (event->spontaneous())
        turnTo(i);
    else
        clickTab(i);
    event->accept();
}

void WrappingTabBar::clickTab(int index)
{
    // A press that does not come from the mouse moves the focus as a click
    // would, so that the control it leaves may refuse.
    if (isShownAndEnabled(index) && !hasClickFocus())
        setFocus(Qt::MouseFocusReason);
    turnTo(index);
}

bool WrappingTabBar::hasClickFocus() const
{
    return (focusPolicy() & Qt::ClickFocus) != Qt::ClickFocus || window()->focusWidget() == this;
}

void WrappingTabBar::turnTo(int index)
{
    if (isShownAndEnabled(index) && hasClickFocus())
        setCurrentIndex(index);
}

void WrappingTabBar::mouseMoveEvent(QMouseEvent* event)
{
    // QTabBar's own handling drags tabs along its single row.
    event->accept();
}

void WrappingTabBar::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

bool WrappingTabBar::isShownAndEnabled(int index) const
{
    return index >= 0 && index < count() && isTabVisible(index) && isTabEnabled(index);
}

bool WrappingTabBar::stepToShownTab(int step)
{
    for (int i = currentIndex() + step; i >= 0 && i < count(); i += step) {
        if (isShownAndEnabled(i)) {
            setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

// QTabBar's own arrow keys and wheel step onto hidden tabs too.
void WrappingTabBar::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key != Qt::Key_Left && key != Qt::Key_Right) {
        QTabBar::keyPressEvent(event);
        return;
    }
    const bool forward = (key == Qt::Key_Right) != (layoutDirection() == Qt::RightToLeft);
    stepToShownTab(forward ? 1 : -1);
    event->accept();
}

void WrappingTabBar::wheelEvent(QWheelEvent* event)
{
    // Not focused, the event filter has passed the wheel on already.
    const QPoint delta = event->angleDelta();
    const int turn = std::abs(delta.y()) >= std::abs(delta.x()) ? delta.y() : delta.x();
    if (turn == 0 || !stepToShownTab(turn < 0 ? 1 : -1))
        event->ignore();
}

void WrappingTabBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit tabBarDoubleClicked(tabAt(event->position().toPoint()));
    mousePressEvent(event);
}

WrappingTabWidget::WrappingTabWidget(QWidget* parent) : QTabWidget(parent)
{
    setTabBar(new WrappingTabBar(this));
}

WrappingTabBar* WrappingTabWidget::tabBar() const
{
    return static_cast<WrappingTabBar*>(QTabWidget::tabBar());
}

// QTabWidget's own Ctrl+Tab turns to hidden pages too.
void WrappingTabWidget::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    int step = 0;
    if (modifiers & Qt::ControlModifier) {
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
            step = key == Qt::Key_Backtab || (modifiers & Qt::ShiftModifier) ? -1 : 1;
        else if (key == Qt::Key_PageDown || key == Qt::Key_PageUp)
            step = key == Qt::Key_PageDown ? 1 : -1;
    }
    if (step == 0 || count() < 2) {
        QTabWidget::keyPressEvent(event);
        return;
    }
    const int n = count();
    for (int pass = 1; pass < n; ++pass) {
        const int i = ((currentIndex() + step * pass) % n + n) % n;
        if (isTabVisible(i) && isTabEnabled(i)) {
            setCurrentIndex(i);
            if (QApplication::focusWidget() == nullptr)
                tabBar()->setFocus(Qt::TabFocusReason);
            break;
        }
    }
    event->accept();
}
