#pragma once
// What the NAAQS and AQI graph properties dialogs share: five design tabs, each
// with a legend edit, a line-style list and a colour list, and the interface
// through which the main window reads and sets them.

#include <QDialog>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>
#include <vector>

class PESGraph;
class QComboBox;
class QLineEdit;
class QTabWidget;

class GraphPropDialog : public QDialog {
public:
    // The main window's graphs that the dialog's changes apply to, handed over
    // when the forms are created.
    void setGraphs(const std::vector<PESGraph*>& graphs);

    // Design k = 1 … 5.
    QString legendTitle(int k) const;
    void setLegendTitle(int k, const QString& text);
    int lineStyleIndex(int k) const;
    int lineColorIndex(int k) const;
    bool isDesignTabVisible(int k) const;
    void setDesignTabVisible(int k, bool visible);
    void selectDesignTab(int k);
    int currentDesignTab() const;

    // The title edits by name ("editMainTitleAnnualAvg" …); a name this
    // program's dialog lacks is ignored (read as empty).
    QString titleText(const QString& editName) const;
    void setTitleText(const QString& editName, const QString& text);

    // The names of design k's controls, k = 1 … 5.
    struct DesignNames {
        const char* legendEdit;
        const char* lineStyle;
        const char* lineColor;
    };
    using DesignHandler = std::function<void(int k)>;

protected:
    explicit GraphPropDialog(QWidget* parent);

    // After setupUi: finds the design controls, leaves only tab 1 open and has
    // each change of design k's controls run the handler with k, guarded.
    void setUpDesigns(QTabWidget* tabs, const std::array<DesignNames, 5>& names, const DesignHandler& legendChange,
                      const DesignHandler& lineStyleChange, const DesignHandler& lineColorChange);

    // The graphs handed over that still exist; graph(i) is nullptr when the
    // i-th is gone or was never handed over.
    std::vector<PESGraph*> graphs() const;
    PESGraph* graph(size_t i) const;

    QLineEdit* legendEdit(int k) const;
    QComboBox* lineStyleList(int k) const;
    QComboBox* lineColorList(int k) const;

    // What the change handlers do to the graphs design k draws on; design k owns
    // subsets 2k − 2 and 2k − 1. Each ends by redrawing the graphs.
    // The legend shows one entry per design: the first subset's label.
    void ApplyLegendTitle(int k, const std::vector<PESGraph*>& graphs) const;
    void ApplyLineStyle(int k, const std::vector<PESGraph*>& graphs) const;
    // Colours the design's curves and its gray-zone lines alike; an index
    // outside the colour list sets nothing but still redraws.
    void ApplyLineColor(int k, const std::vector<PESGraph*>& graphs) const;
    // setTitle is &PESGraph::setMainTitle or &PESGraph::setSubTitle.
    static void ApplyTitle(PESGraph* graph, void (PESGraph::*setTitle)(const QString&), const QString& text);

private:
    struct Design {
        QLineEdit* legendEdit = nullptr;
        QComboBox* lineStyle = nullptr;
        QComboBox* lineColor = nullptr;
    };
    const Design& design(int k) const;

    QTabWidget* tabs_ = nullptr;
    std::array<Design, 5> designs_;
    std::vector<QPointer<PESGraph>> graphs_;
};
