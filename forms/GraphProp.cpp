#include "GraphProp.h"

#include "Main.h"
#include "Messages.h"
#include "PESGraph.h"
#include "ui_GraphProp.h"

#include <QLineEdit>
#include <array>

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

}  // namespace

TfrmGraphProp::TfrmGraphProp(QWidget* parent) : GraphPropDialog(parent), ui(new Ui::TfrmGraphProp)
{
    ui->setupUi(this);
    // .ui files place only child widgets; the dialog's own screen position is set here.
    move(352, 315);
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

QString TfrmGraphProp::titleText(const QString& editName) const
{
    const auto* edit = findChild<QLineEdit*>(editName);
    return edit != nullptr ? edit->text() : QString();
}

void TfrmGraphProp::setTitleText(const QString& editName, const QString& text)
{
    if (auto* edit = findChild<QLineEdit*>(editName))
        edit->setText(text);
}

// ---- Change handlers: titles ----

void TfrmGraphProp::editMainTitleAnnualAvgChange() {}

void TfrmGraphProp::editSubTitleAnnualAvgChange() {}

void TfrmGraphProp::editMainTitleDailyStdChange() {}

void TfrmGraphProp::editSubTitleDailyStdChange() {}

// ---- Change handlers: design k ----

void TfrmGraphProp::editLegendTitleChange(int) {}

void TfrmGraphProp::dbcbLineStyleChange(int) {}

void TfrmGraphProp::dbcbLineColorChange(int) {}
