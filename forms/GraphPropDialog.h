#pragma once
// What the NAAQS and AQI graph properties dialogs share: five design tabs, each
// with a legend edit, a line-style list and a colour list, and the interface
// through which the main window reads and sets them.

#include <QDialog>
#include <QString>
#include <array>
#include <functional>

class QComboBox;
class QLineEdit;
class QTabWidget;

class GraphPropDialog : public QDialog {
public:
    // Design k = 1 … 5.
    QString legendTitle(int k) const;
    void setLegendTitle(int k, const QString& text);
    int lineStyleIndex(int k) const;
    int lineColorIndex(int k) const;
    bool isDesignTabVisible(int k) const;
    void setDesignTabVisible(int k, bool visible);
    void selectDesignTab(int k);
    int currentDesignTab() const;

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

    QLineEdit* legendEdit(int k) const;
    QComboBox* lineStyleList(int k) const;
    QComboBox* lineColorList(int k) const;

private:
    struct Design {
        QLineEdit* legendEdit = nullptr;
        QComboBox* lineStyle = nullptr;
        QComboBox* lineColor = nullptr;
    };
    const Design& design(int k) const;

    QTabWidget* tabs_ = nullptr;
    std::array<Design, 5> designs_;
};
