/*
 * Graph properties dialog for the AQI graph. The constructor builds the form, passes the control
 * names of all five designs to setUpDesigns together with three handlers that take the design
 * index, and connects the two title edits through guarded, so an error in any handler reaches the
 * application error report. The title handlers write to graph(0). The per-design handlers pass
 * graphs() to the shared Apply helpers.
 */
#include "GraphPropAQI.h"

#include "Messages.h"
#include "PESGraph.h"
#include "ui_GraphPropAQI.h"

#include <QLineEdit>
#include <array>
#include <vector>

TfrmGraphPropAQI* frmGraphPropAQI = nullptr;

namespace {
// One row per design, in design order, each naming its legend-title edit, point-style box and
// line-colour box.
constexpr std::array<GraphPropDialog::DesignNames, 5> designNames = {{
    {"editLegendTitleAQI1", "dbcbPointStyleAQI1", "dbcbLineColorAQI1"},
    {"editLegendTitleAQI2", "dbcbPointStyleAQI2", "dbcbLineColorAQI2"},
    {"editLegendTitleAQI3", "dbcbPointStyleAQI3", "dbcbLineColorAQI3"},
    {"editLegendTitleAQI4", "dbcbPointStyleAQI4", "dbcbLineColorAQI4"},
    {"editLegendTitleAQI5", "dbcbPointStyleAQI5", "dbcbLineColorAQI5"},
}};
}  // namespace

TfrmGraphPropAQI::TfrmGraphPropAQI(QWidget* parent) : GraphPropDialog(parent), ui(new Ui::TfrmGraphPropAQI)
{
    ui->setupUi(this);
    // .ui files place only child widgets; the dialog's own screen position is set here.
    move(549, 286);
    // The lambdas capture this, so they must not outlive the dialog.
    setUpDesigns(
        ui->PageControl, designNames, [this](int k) { editLegendTitleAQIChange(k); },
        [this](int k) { dbcbPointStyleAQIChange(k); }, [this](int k) { dbcbLineColorAQIChange(k); });
    connect(ui->editMainTitleDailyStdAQI, &QLineEdit::textChanged, this,
            platform::guarded(this, &TfrmGraphPropAQI::editMainTitleDailyStdAQIChange));
    connect(ui->editSubTitleAQI, &QLineEdit::textChanged, this,
            platform::guarded(this, &TfrmGraphPropAQI::editSubTitleAQIChange));
}

TfrmGraphPropAQI::~TfrmGraphPropAQI()
{
    // ui is created with new in the constructor and owned by the dialog alone.
    delete ui;
}

QString TfrmGraphPropAQI::mainTitle() const
{
    return ui->editMainTitleDailyStdAQI->text();
}

void TfrmGraphPropAQI::setMainTitle(const QString& text)
{
    // setText emits textChanged, so setting a title here also updates the graph through the change
    // handler.
    ui->editMainTitleDailyStdAQI->setText(text);
}

QString TfrmGraphPropAQI::subTitle() const
{
    return ui->editSubTitleAQI->text();
}

void TfrmGraphPropAQI::setSubTitle(const QString& text)
{
    ui->editSubTitleAQI->setText(text);
}

// ---- Change handlers: titles ----

void TfrmGraphPropAQI::editMainTitleDailyStdAQIChange()
{
    // The title is read back from the edit, so the graph always shows what the edit holds.
    ApplyTitle(graph(0), &PESGraph::setMainTitle, mainTitle());
}

void TfrmGraphPropAQI::editSubTitleAQIChange()
{
    ApplyTitle(graph(0), &PESGraph::setSubTitle, subTitle());
}

// ---- Change handlers: design k ----

void TfrmGraphPropAQI::editLegendTitleAQIChange(int k)
{
    ApplyLegendTitle(k, graphs());
}

void TfrmGraphPropAQI::dbcbPointStyleAQIChange(int k)
{
    ApplyLineStyle(k, graphs());
}

void TfrmGraphPropAQI::dbcbLineColorAQIChange(int k)
{
    ApplyLineColor(k, graphs());
}
