#pragma once
// The NAAQS graph properties dialog: titles of the annual and daily graphs and,
// per design, legend text, line style and line colour. Modeless; every change
// applies to the main window's graphs at once; closing only hides it.

#include "GraphPropDialog.h"

#include <QString>

namespace Ui {
class TfrmGraphProp;
}

class TfrmGraphProp : public GraphPropDialog {
    Q_OBJECT

public:
    explicit TfrmGraphProp(QWidget* parent = nullptr);
    ~TfrmGraphProp() override;

    // ---- Change handlers: titles (the PMcoarse program's resource has no
    // sub-title edits, so their handlers never run there) ----
    void editMainTitleAnnualAvgChange();
    void editSubTitleAnnualAvgChange();
    void editMainTitleDailyStdChange();
    void editSubTitleDailyStdChange();

    // ---- Change handlers: design k's controls (editLegendTitlekChange,
    // dbcbLineStylekChange, dbcbLineColorkChange) ----
    void editLegendTitleChange(int k);
    void dbcbLineStyleChange(int k);
    void dbcbLineColorChange(int k);

private:
    Ui::TfrmGraphProp* ui;
};

extern TfrmGraphProp* frmGraphProp;
