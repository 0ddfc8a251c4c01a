/*
 * A factory installed once with Qt's accessibility gives every WrappingTabBar a TabBarAccessible,
 * which lists one TabAccessible child per tab index. Children are made on first request,
 * registered with QAccessible and remembered by index, and the bar's interface deletes them when
 * it goes. Each child reads the bar's tab data live through a guarded pointer. Its geometry, texts
 * and state therefore follow the bar's current layout, and its press goes through the bar's
 * clickTab.
 */
#include "WrappingTabAccessible.h"

#include "WrappingTabWidget.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

namespace {

// Tab texts may carry a mnemonic marker; assistive technology reads the words.
QString withoutMnemonic(const QString& text)
{
    QString plain;
    plain.reserve(text.size());
    // "&&" yields "&", "&F" yields "F", and a lone trailing "&" is dropped. For example, "Save &&
    // &Quit &" gives "Save & Quit ".
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && ++i == text.size())
            break;
        plain += text[i];
    }
    return plain;
}

// One tab of the strip. Its child number is its tab index, as in the events
// that QTabBar itself raises when the current tab changes; a hidden tab is
// therefore still a child, reported invisible and off screen, which is what
// the platforms' bridges take for not showing.
class TabAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TabAccessible(WrappingTabBar* bar, int index) : bar(bar), index(index) {}

    // Invalid once the bar is destroyed, since the QPointer then reads null, or once tabs are
    // removed past this index.
    bool isValid() const override { return bar && index < bar->count(); }
    // A tab is no QObject of its own.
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
            // A name set for the tab wins over its visible text.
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
        if (!isValid())
            return {};
        const QRect drawn = bar->tabRect(index);
        // The bar's layout gives a hidden tab an empty rectangle, reported as a null one. A drawn
        // tab is moved from bar coordinates to the screen.
        return drawn.isEmpty() ? QRect() : drawn.translated(bar->mapToGlobal(QPoint(0, 0)));
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        const bool shown = bar->isVisible() && bar->isTabVisible(index);
        const bool current = index == bar->currentIndex();
        s.invisible = !shown;
        s.offscreen = !shown;
        s.disabled = !bar->isEnabled() || !bar->isTabEnabled(index);
        s.selectable = true;
        s.selected = current;
        s.focusable = bar->focusPolicy() != Qt::NoFocus;
        // Matches focusChild: only the current tab is focused, and only while the bar has the
        // focus.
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
        // clickTab itself turns only to a tab that is shown and enabled.
        if (isValid() && name == pressAction())
            bar->clickTab(index);
    }

    QPointer<WrappingTabBar> bar;
    // Fixed at creation: the interface stands for a position, so after tabs move it describes
    // whichever tab is now at that index.
    const int index;
};

class TabBarAccessible final : public QAccessibleWidget {
public:
    explicit TabBarAccessible(WrappingTabBar* bar) : QAccessibleWidget(bar, QAccessible::PageTabList) {}

    ~TabBarAccessible() override
    {
        // Registered interfaces are owned by QAccessible, so they are removed through it.
        for (const QAccessible::Id id : std::as_const(tabs))
            QAccessible::deleteAccessibleInterface(id);
    }

    // Only the tabs: the scroll arrows of QTabBar's single row never show.
    int childCount() const override { return bar()->count(); }

    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= bar()->count())
            return nullptr;
        // A missing key gives 0, taken as not made yet.
        if (const QAccessible::Id id = tabs.value(index))
            return QAccessible::accessibleInterface(id);
        auto* tab = new TabAccessible(bar(), index);
        // Registered once and cached, so repeated queries hand back the same interface. The cache
        // is mutable because child is const.
        tabs.insert(index, QAccessible::registerAccessibleInterface(tab));
        return tab;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Only children already made can be asked for, so searching the cache is enough.
        for (auto it = tabs.cbegin(); it != tabs.cend(); ++it) {
            if (QAccessible::accessibleInterface(it.value()) == child)
                return it.key();
        }
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        // A point on no tab gives -1, which child turns into nullptr.
        return child(bar()->tabAt(bar()->mapFromGlobal(QPoint(x, y))));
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
    // The widget is the bar that the factory handed to the constructor.
    WrappingTabBar* bar() const { return static_cast<WrappingTabBar*>(widget()); }

    // Tab index to the id of its registered interface.
    mutable QHash<int, QAccessible::Id> tabs;
};

QAccessibleInterface* wrappingTabFactory(const QString& className, QObject* object)
{
    // Other classes get nullptr, which leaves them to other factories.
    if (className == QLatin1String("WrappingTabBar")) {
        if (auto* bar = qobject_cast<WrappingTabBar*>(object))
            return new TabBarAccessible(bar);
    }
    return nullptr;
}

}  // namespace

void forms::InstallWrappingTabAccessibility()
{
    // A function-local static is initialized once, even when called from several threads.
    static const bool installed = [] {
        QAccessible::installFactory(wrappingTabFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
