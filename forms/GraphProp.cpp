#include "GraphProp.h"

#include "Main.h"
#include "Messages.h"
#include "PESGraph.h"
#include "ui_GraphProp.h"

#include <QLineEdit>
#include <array>
#include <vector>

TfrmGraphProp* frmGraphProp = nullptr;

namespace {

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

PESGraph* AnnualGraph()
{
    return frmMain != nullptr ? frmMain->PESGrphAnnualAvg() : nullptr;
}

PESGraph* DailyGraph()
{
    return frmMain != nullptr ? frmMain->PESgrphDailyStnd() : nullptr;
}

std::vector<PESGraph*> NaaqsGraphs()
{
    if (frmMain == nullptr)
        return {};
    return {frmMain->PESGrphAnnualAvg(), frmMain->PESgrphDailyStnd()};
}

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
    ApplyTitle(AnnualGraph(), &PESGraph::setMainTitle, titleText("editMainTitleAnnualAvg"));
}

void TfrmGraphProp::editSubTitleAnnualAvgChange()
{
    ApplyTitle(AnnualGraph(), &PESGraph::setSubTitle, titleText("editSubTitleAnnualAvg"));
}

void TfrmGraphProp::editMainTitleDailyStdChange()
{
    ApplyTitle(DailyGraph(), &PESGraph::setMainTitle, titleText("editMainTitleDailyStd"));
}

void TfrmGraphProp::editSubTitleDailyStdChange()
{
    ApplyTitle(DailyGraph(), &PESGraph::setSubTitle, titleText("editSubTitleDailyStd"));
}

// ---- Change handlers: design k, on the annual graph, then the daily graph ----

void TfrmGraphProp::editLegendTitleChange(int k)
{
    ApplyLegendTitle(k, NaaqsGraphs());
}

void TfrmGraphProp::dbcbLineStyleChange(int k)
{
    ApplyLineStyle(k, NaaqsGraphs());
}

void TfrmGraphProp::dbcbLineColorChange(int k)
{
    ApplyLineColor(k, NaaqsGraphs());
}
