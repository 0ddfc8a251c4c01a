/*
 * Base for the graph properties dialogs. It holds the graphs through QPointer, binds five designs'
 * legend edit, line-style list and line-colour list, found by name in the form, and turns each
 * change into subset settings on every live graph followed by pe::Reinitialize. setUpDesigns must
 * run after the form's widgets exist, since it looks them up by name and throws when one is
 * absent. Designs are numbered k = 1 … 5. graphs() skips graphs deleted since setGraphs, while
 * graph(i) returns null for a deleted or absent one.
 */
#include "GraphPropDialog.h"

#include "FocusedWheel.h"
#include "FormsCommon.h"
#include "Messages.h"
#include "PESGraph.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <stdexcept>
#include <string>

namespace {
void Redraw(const std::vector<PESGraph*>& graphs)
{
    for (PESGraph* graph : graphs)
        graph->GraphAction(pe::Reinitialize);
}

// Throws std::logic_error naming the missing control, so a resource that lacks a design's control
// fails at set-up rather than at a later change.
template <class W>
W* required(const QObject* form, const char* name)
{
    auto* control = form->findChild<W*>(QString::fromLatin1(name));
    if (control == nullptr)
        throw std::logic_error(std::string("the form resource has no ") + name);
    return control;
}
}  // namespace

GraphPropDialog::GraphPropDialog(QWidget* parent) : QDialog(parent) {}

void GraphPropDialog::setGraphs(const std::vector<PESGraph*>& graphs)
{
    graphs_.assign(graphs.begin(), graphs.end());
}

std::vector<PESGraph*> GraphPropDialog::graphs() const
{
    std::vector<PESGraph*> live;
    // A QPointer becomes null once its graph is deleted, so deleted graphs are left out and
    // handlers never touch them.
    for (const QPointer<PESGraph>& graph : graphs_) {
        if (graph)
            live.push_back(graph);
    }
    return live;
}

PESGraph* GraphPropDialog::graph(size_t i) const
{
    // Null for an index beyond the graphs handed over, or for a graph since deleted; ApplyTitle
    // checks for that.
    return i < graphs_.size() ? graphs_[i].data() : nullptr;
}

void GraphPropDialog::setUpDesigns(QTabWidget* tabs, const std::array<DesignNames, 5>& names,
                                   const DesignHandler& legendChange, const DesignHandler& lineStyleChange,
                                   const DesignHandler& lineColorChange)
{
    tabs_ = tabs;
    forms::ShowFirstDesignTabOnly(tabs_);
    // A wheel turned to scroll past the tabs or a closed list must not change
    // the design or the graphs' styles.
    forms::WheelOnlyWhenFocused(tabs_->tabBar());
    for (int k = 1; k <= static_cast<int>(designs_.size()); ++k) {
        Design& d = designs_[static_cast<size_t>(k - 1)];
        const DesignNames& n = names[static_cast<size_t>(k - 1)];
        d.legendEdit = required<QLineEdit>(this, n.legendEdit);
        d.lineStyle = required<QComboBox>(this, n.lineStyle);
        d.lineColor = required<QComboBox>(this, n.lineColor);
        forms::WheelOnlyWhenFocused(d.lineStyle);
        forms::WheelOnlyWhenFocused(d.lineColor);
        // Each connection keeps its own k and a copy of the handler; RunHandler wraps the call.
        const auto run = [k](const DesignHandler& handler) {
            return [k, handler] { platform::RunHandler([&] { handler(k); }); };
        };
        // Changes made in code run the handlers as the user's do.
        connect(d.legendEdit, &QLineEdit::textChanged, this, run(legendChange));
        connect(d.lineStyle, &QComboBox::currentIndexChanged, this, run(lineStyleChange));
        connect(d.lineColor, &QComboBox::currentIndexChanged, this, run(lineColorChange));
    }
}

const GraphPropDialog::Design& GraphPropDialog::design(int k) const
{
    // at throws std::out_of_range for any k outside 1 … 5.
    return designs_.at(static_cast<size_t>(k - 1));
}

QLineEdit* GraphPropDialog::legendEdit(int k) const
{
    return design(k).legendEdit;
}

QComboBox* GraphPropDialog::lineStyleList(int k) const
{
    return design(k).lineStyle;
}

QComboBox* GraphPropDialog::lineColorList(int k) const
{
    return design(k).lineColor;
}

QString GraphPropDialog::legendTitle(int k) const
{
    return legendEdit(k)->text();
}

namespace {
// A text set in code shows from its start, as the resource's texts do.
void setTextShownFromStart(QLineEdit* edit, const QString& text)
{
    edit->setText(text);
    edit->setCursorPosition(0);
}
}  // namespace

void GraphPropDialog::setLegendTitle(int k, const QString& text)
{
    setTextShownFromStart(legendEdit(k), text);
}

int GraphPropDialog::lineStyleIndex(int k) const
{
    return lineStyleList(k)->currentIndex();
}

int GraphPropDialog::lineColorIndex(int k) const
{
    return lineColorList(k)->currentIndex();
}

bool GraphPropDialog::isDesignTabVisible(int k) const
{
    return forms::IsDesignTabVisible(tabs_, k);
}

void GraphPropDialog::setDesignTabVisible(int k, bool visible)
{
    forms::SetDesignTabVisible(tabs_, k, visible);
}

void GraphPropDialog::selectDesignTab(int k)
{
    forms::SelectDesignTab(tabs_, k);
}

int GraphPropDialog::currentDesignTab() const
{
    // One-based; 0 when the tab widget has no current tab.
    return tabs_->currentIndex() + 1;
}

QString GraphPropDialog::titleText(const QString& editName) const
{
    const auto* edit = findChild<QLineEdit*>(editName);
    // An edit absent from the resource reads as an empty string.
    return edit != nullptr ? edit->text() : QString();
}

void GraphPropDialog::setTitleText(const QString& editName, const QString& text)
{
    if (auto* edit = findChild<QLineEdit*>(editName))
        setTextShownFromStart(edit, text);
}

// ---- The change handlers' effects ----

void GraphPropDialog::ApplyLegendTitle(int k, const std::vector<PESGraph*>& graphs) const
{
    const QString text = legendTitle(k);
    for (PESGraph* graph : graphs) {
        // The legend text goes only to the first subset of the design's pair.
        graph->setSubsetLabels(forms::SubsetsOfDesign(k).first, text);
        graph->GraphAction(pe::Reinitialize);
    }
}

void GraphPropDialog::ApplyLineStyle(int k, const std::vector<PESGraph*>& graphs) const
{
    const int lineType = forms::LineTypeOfStyleIndex(lineStyleIndex(k));
    const auto [s0, s1] = forms::SubsetsOfDesign(k);
    for (PESGraph* graph : graphs) {
        graph->setSubsetLineTypes(s0, lineType);
        graph->setSubsetLineTypes(s1, lineType);
    }
    Redraw(graphs);
}

void GraphPropDialog::ApplyLineColor(int k, const std::vector<PESGraph*>& graphs) const
{
    // A colour index outside the list's colours sets nothing, but the graphs are still redrawn.
    if (const std::optional<QColor> colour = forms::ColourOfIndex(lineColorIndex(k))) {
        const auto [s0, s1] = forms::SubsetsOfDesign(k);
        for (PESGraph* graph : graphs) {
            graph->setSubsetColors(s0, *colour);
            graph->setSubsetColors(s1, *colour);
        }
        for (PESGraph* graph : graphs) {
            // The design's vertical annotation lines take the same colour as its curves.
            graph->setVertLineAnnotationColor(s0, *colour);
            graph->setVertLineAnnotationColor(s1, *colour);
        }
    }
    Redraw(graphs);
}

void GraphPropDialog::ApplyTitle(PESGraph* graph, void (PESGraph::*setTitle)(const QString&), const QString& text)
{
    if (graph == nullptr)
        return;
    (graph->*setTitle)(text);
    graph->GraphAction(pe::Reinitialize);
}
