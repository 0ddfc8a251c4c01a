#include "GraphProp.h"

#include "Messages.h"
#include "PESGraph.h"
#include "ui_GraphProp.h"

#include <QLineEdit>
#include <array>
#include <vector>

TfrmGraphProp* frmGraphProp = nullptr;

namespace {

// The graphs handed over, in this order.
constexpr size_t annualGraph = 0;
constexpr size_t dailyGraph = 1;

// The programs' resources differ in which title edits they have, so this code
// finds the dialog's controls by name and names no ui member beyond the tabs.
constexpr std::array<GraphPropDialog::DesignNames, 5> designNames = {{
    {"editLegendTitle1", "dbcbLineStyle1", "dbcbLineColor1"},
    {"editLegendTitle2", "dbcbLineStyle2", "dbcbLineColor2"},
    {"editLegendTitle3", "dbcbLineStyle3", "dbcbLineColor3"},
    {"editLegendTitle4", "dbcbLineStyle4", "dbcbLineColor4"},
    {"editLegendTitle5", "dbcbLineStyle5", "dbcbLineColor5"},
}};

struct TitleControl {
    const char* edit;
    void (TfrmGraphProp::*handler)();
};
constexpr std::array<TitleControl, 4> titleControls = {{
    {"editMainTitleAnnualAvg", &TfrmGraphProp::editMainTitleAnnualAvgChange},
    {"editSubTitleAnnualAvg", &TfrmGraphProp::editSubTitleAnnualAvgChange},
    {"editMainTitleDailyStd", &TfrmGraphProp::editMainTitleDailyStdChange},
    {"editSubTitleDailyStd", &TfrmGraphProp::editSubTitleDailyStdChange},
}};

}  // namespace

TfrmGraphProp::TfrmGraphProp(QWidget* parent) : GraphPropDialog(parent), ui(new Ui::TfrmGraphProp)
{
    ui->setupUi(this);
    // .ui files place only child widgets; each program's resource names the
    // dialog's own screen position in a property.
    move(property("screenPosition").toPoint());
    setUpDesigns(
        ui->PageControl, designNames, [this](int k) { editLegendTitleChange(k); },
        [this](int k) { dbcbLineStyleChange(k); }, [this](int k) { dbcbLineColorChange(k); });
    for (const TitleControl& title : titleControls) {
        if (auto* edit = findChild<QLineEdit*>(QString::fromLatin1(title.edit)))
            connect(edit, &QLineEdit::textChanged, this, platform::guarded(this, title.handler));
    }
}

TfrmGraphProp::~TfrmGraphProp()
{
    delete ui;
}

// ---- Change handlers: titles ----

void TfrmGraphProp::editMainTitleAnnualAvgChange()
{
    ApplyTitle(graph(annualGraph), &PESGraph::setMainTitle, titleText("editMainTitleAnnualAvg"));
}

void TfrmGraphProp::editSubTitleAnnualAvgChange()
{
    ApplyTitle(graph(annualGraph), &PESGraph::setSubTitle, titleText("editSubTitleAnnualAvg"));
}

void TfrmGraphProp::editMainTitleDailyStdChange()
{
    ApplyTitle(graph(dailyGraph), &PESGraph::setMainTitle, titleText("editMainTitleDailyStd"));
}

void TfrmGraphProp::editSubTitleDailyStdChange()
{
    ApplyTitle(graph(dailyGraph), &PESGraph::setSubTitle, titleText("editSubTitleDailyStd"));
}

// ---- Change handlers: design k, on the annual graph, then the daily graph ----

void TfrmGraphProp::editLegendTitleChange(int k)
{
    ApplyLegendTitle(k, graphs());
}

void TfrmGraphProp::dbcbLineStyleChange(int k)
{
    ApplyLineStyle(k, graphs());
}

void TfrmGraphProp::dbcbLineColorChange(int k)
{
    ApplyLineColor(k, graphs());
}
