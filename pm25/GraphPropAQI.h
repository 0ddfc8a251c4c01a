#pragma once
// The AQI graph properties dialog: title and sub-title of the AQI graph and,
// per design, legend text, line style and line colour. Modeless; every change
// applies to the AQI graph at once; closing only hides it.

#include "GraphPropDialog.h"

#include <QString>

namespace Ui {
class TfrmGraphPropAQI;
}

class TfrmGraphPropAQI : public GraphPropDialog {
    Q_OBJECT

public:
    explicit TfrmGraphPropAQI(QWidget* parent = nullptr);
    ~TfrmGraphPropAQI() override;

    QString mainTitle() const;
    void setMainTitle(const QString& text);
    QString subTitle() const;
    void setSubTitle(const QString& text);

    // ---- Change handlers: titles ----
    void editMainTitleDailyStdAQIChange();
    void editSubTitleAQIChange();

    // ---- Change handlers: design k's controls (editLegendTitleAQIkChange,
    // dbcbPointStyleAQIkChange, dbcbLineColorAQIkChange) ----
    void editLegendTitleAQIChange(int k);
    void dbcbPointStyleAQIChange(int k);
    void dbcbLineColorAQIChange(int k);

private:
    Ui::TfrmGraphPropAQI* ui;
};

extern TfrmGraphPropAQI* frmGraphPropAQI;
