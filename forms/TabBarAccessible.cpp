#include "TabBarAccessible.h"

#include "WrappingTabWidget.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QRegion>
#include <QTabBar>
#include <QToolButton>

namespace {

// Tab texts may carry a mnemonic marker; assistive technology reads the words.
QString withoutMnemonic(const QString& text)
{
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && ++i == text.size())
            break;
        plain += text[i];
    }
    return plain;
}

// The arrows QTabBar shows over the end of its row while the tabs do not fit.
QList<QToolButton*> shownScrollArrows(const QTabBar* bar)
{
    QList<QToolButton*> shown;
    for (QToolButton* arrow : bar->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
        if (arrow->isVisibleTo(bar))
            shown.append(arrow);
    }
    return shown;
}

// Where the bar draws a tab, in the bar's coordinates; empty when it draws
// none of it. A wrapping strip lays its rows out itself; QTabBar's single row
// scrolls, and a tab shows only inside the bar and outside the arrows.
QRect drawnTabRect(const QTabBar* bar, int index)
{
    if (const auto* wrapping = qobject_cast<const WrappingTabBar*>(bar))
        return wrapping->tabRect(index);
    if (!bar->isTabVisible(index))
        return {};
    QRegion free(bar->rect());
    for (const QToolButton* arrow : shownScrollArrows(bar))
        free -= arrow->geometry();
    return bar->tabRect(index) & free.boundingRect();
}

// One tab of the strip. Its child number is its tab index, as in the events
// that QTabBar itself raises when the current tab changes; a tab that is not
// drawn is therefore still a child, reported invisible and off screen, which
// is what the platforms' bridges take for not showing.
class TabAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TabAccessible(QTabBar* bar, int index) : bar(bar), index(index) {}

    bool isValid() const override { return bar && index < bar->count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return bar ? bar->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(bar.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        switch (t) {
        case QAccessible::Name: {
            const QString name = bar->accessibleTabName(index);
            return name.isEmpty() ? withoutMnemonic(bar->tabText(index)) : name;
        }
        case QAccessible::Description:
            return bar->tabToolTip(index);
        case QAccessible::Help:
            return bar->tabWhatsThis(index);
        default:
            return {};
        }
    }

    QRect rect() const override
    {
        if (!isValid() || !bar->isVisible())
            return {};
        const QRect drawn = drawnTabRect(bar, index);
        return drawn.isEmpty() ? QRect() : drawn.translated(bar->mapToGlobal(QPoint(0, 0)));
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        const bool shown = !rect().isEmpty();
        const bool current = index == bar->currentIndex();
        s.invisible = !shown;
        s.offscreen = !shown;
        s.disabled = !bar->isEnabled() || !bar->isTabEnabled(index);
        s.selectable = true;
        s.selected = current;
        s.focusable = bar->focusPolicy() != Qt::NoFocus;
        s.focused = current && bar->hasFocus();
        s.active = bar->isActiveWindow();
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    void doAction(const QString& name) override
    {
        if (!isValid() || name != pressAction())
            return;
        if (auto* wrapping = qobject_cast<WrappingTabBar*>(bar.data()))
            wrapping->clickTab(index);
        else if (bar->isTabVisible(index) && bar->isTabEnabled(index))
            bar->setCurrentIndex(index);  // which scrolls the tab into view
    }

    QPointer<QTabBar> bar;
    const int index;
};

// The tabs by index, then the scroll arrows while they show.
class TabBarAccessible final : public QAccessibleWidget {
public:
    explicit TabBarAccessible(QTabBar* bar) : QAccessibleWidget(bar, QAccessible::PageTabList) {}

    ~TabBarAccessible() override
    {
        for (const QAccessible::Id id : std::as_const(tabs))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return bar()->count() + static_cast<int>(shownScrollArrows(bar()).size()); }

    QAccessibleInterface* child(int index) const override
    {
        if (index < 0)
            return nullptr;
        if (index >= bar()->count()) {
            const QList<QToolButton*> arrows = shownScrollArrows(bar());
            const qsizetype arrow = index - bar()->count();
            return arrow < arrows.size() ? QAccessible::queryAccessibleInterface(arrows[arrow]) : nullptr;
        }
        if (const QAccessible::Id id = tabs.value(index))
            return QAccessible::accessibleInterface(id);
        auto* tab = new TabAccessible(bar(), index);
        tabs.insert(index, QAccessible::registerAccessibleInterface(tab));
        return tab;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (auto it = tabs.cbegin(); it != tabs.cend(); ++it) {
            if (QAccessible::accessibleInterface(it.value()) == child)
                return it.key();
        }
        const QList<QToolButton*> arrows = shownScrollArrows(bar());
        const qsizetype arrow = child ? arrows.indexOf(qobject_cast<QToolButton*>(child->object())) : -1;
        return arrow < 0 ? -1 : bar()->count() + static_cast<int>(arrow);
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        // The arrows lie over the tabs.
        for (int i = childCount() - 1; i >= 0; --i) {
            QAccessibleInterface* found = child(i);
            if (found && found->rect().contains(x, y))
                return found;
        }
        return nullptr;
    }

    QAccessibleInterface* focusChild() const override
    {
        return bar()->hasFocus() ? child(bar()->currentIndex()) : nullptr;
    }

    QString text(QAccessible::Text t) const override
    {
        // The strip is named by its current tab, as a tab list is read out.
        if (t == QAccessible::Name && bar()->currentIndex() >= 0) {
            if (QAccessibleInterface* current = child(bar()->currentIndex()))
                return current->text(t);
        }
        return QAccessibleWidget::text(t);
    }

private:
    QTabBar* bar() const { return static_cast<QTabBar*>(widget()); }

    mutable QHash<int, QAccessible::Id> tabs;
};

// Asked for each class from the object's own up to QObject, so QTabBar's
// name also finds the strips derived from it.
QAccessibleInterface* tabBarFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("QTabBar")) {
        if (auto* bar = qobject_cast<QTabBar*>(object))
            return new TabBarAccessible(bar);
    }
    return nullptr;
}

}  // namespace

void forms::InstallTabBarAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(tabBarFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
