// The range-tested inputs: one test, CheckRange, composes both messages from
// the field's name and bounds; the exit handlers come from the input tables.

#include "Main.h"

#include "Conversions.h"
#include "Messages.h"
#include "PageInputs.h"
#include "ui_Main.h"

#include <QComboBox>
#include <QLineEdit>
#include <stdexcept>
#include <vector>

using platform::FloatToStr;

namespace {

// The shared inputs come first in the watcher's list, then page input
// family f of page k at sharedCount + f × 5 + k − 1.
#define QUORVO_COARSE_COUNT(...) +1
constexpr int sharedCount = 0 QUORVO_COARSE_SHARED_INPUTS(QUORVO_COARSE_COUNT);
#undef QUORVO_COARSE_COUNT

int PageInputIndex(int family, int k)
{
    return sharedCount + family * page::designCount + k - 1;
}

using ExitHandler = void (TfrmMain::*)();
#define QUORVO_COARSE_SHARED_HANDLER(input, field, minimum, maximum) &TfrmMain::input##Exit,
#define QUORVO_COARSE_PAGE_HANDLERS(family, field, minimum, maximum, clearText)                      \
    &TfrmMain::family##1Exit, &TfrmMain::family##2Exit, &TfrmMain::family##3Exit, &TfrmMain::family##4Exit, \
        &TfrmMain::family##5Exit,
const std::vector<ExitHandler> exitHandlers = {QUORVO_COARSE_SHARED_INPUTS(QUORVO_COARSE_SHARED_HANDLER)
                                                   QUORVO_COARSE_PAGE_INPUTS(QUORVO_COARSE_PAGE_HANDLERS)};
#undef QUORVO_COARSE_SHARED_HANDLER
#undef QUORVO_COARSE_PAGE_HANDLERS

// The one box whose out-of-range message spells its field otherwise.
struct OtherFieldName {
    int family;
    int k;
    const char* fieldName;
};
constexpr OtherFieldName otherFieldNames[] = {{page::editAutoCorrA, 2, "AutoCorrelation"}};

}  // namespace

#define QUORVO_COARSE_DEFINE_SHARED_EXIT(input, field, minimum, maximum) \
    void TfrmMain::input##Exit() { CheckRange(ui->input, QStringLiteral(field), minimum, maximum); }
QUORVO_COARSE_SHARED_INPUTS(QUORVO_COARSE_DEFINE_SHARED_EXIT)
#undef QUORVO_COARSE_DEFINE_SHARED_EXIT

#define QUORVO_COARSE_DEFINE_PAGE_EXITS(family, field, minimum, maximum, clearText) \
    void TfrmMain::family##1Exit() { pageInputExit(page::family, 1); }              \
    void TfrmMain::family##2Exit() { pageInputExit(page::family, 2); }              \
    void TfrmMain::family##3Exit() { pageInputExit(page::family, 3); }              \
    void TfrmMain::family##4Exit() { pageInputExit(page::family, 4); }              \
    void TfrmMain::family##5Exit() { pageInputExit(page::family, 5); }
QUORVO_COARSE_PAGE_INPUTS(QUORVO_COARSE_DEFINE_PAGE_EXITS)
#undef QUORVO_COARSE_DEFINE_PAGE_EXITS

void TfrmMain::SetUpInputs()
{
    std::vector<QLineEdit*> edits;
#define QUORVO_COARSE_SHARED_EDIT(input, field, minimum, maximum) edits.push_back(ui->input);
    QUORVO_COARSE_SHARED_INPUTS(QUORVO_COARSE_SHARED_EDIT)
#undef QUORVO_COARSE_SHARED_EDIT
    for (const page::InputFamily& family : page::inputs) {
        for (int k = 1; k <= page::designCount; ++k) {
            const QString name = QLatin1String(family.name) + QString::number(k);
            auto* edit = findChild<QLineEdit*>(name);
            if (edit == nullptr)
                throw std::logic_error("the main window has no input " + name.toStdString());
            edits.push_back(edit);
        }
    }
    // The wrapping curve-page tab strip keeps the same focus habits by itself.
    exitWatcher = forms::WatchRangeTestedInputs(
        this, edits, [this](int index) { (this->*exitHandlers.at(index))(); }, ui->PageControlStudy, ui->ScrollBox,
        clearing);
}

bool TfrmMain::designValuesInRange(int k)
{
    std::vector<int> design;
    for (int shared = 0; shared < sharedCount; ++shared)
        design.push_back(shared);
    for (int family = 0; family < page::InputCount; ++family)
        design.push_back(PageInputIndex(family, k));
    return exitWatcher->valuesPassTheirTests(design);
}

QLineEdit* TfrmMain::pageInput(int family, int k) const
{
    return exitWatcher->input(PageInputIndex(family, k));
}

void TfrmMain::pageInputExit(int family, int k)
{
    QLineEdit* edit = pageInput(family, k);
    // The percentile 1 is refused as typed; 1.0 goes on to the range test.
    if (family == page::editDailyPercentile && edit->text() == QLatin1String("1")) {
        platform::ShowErrorBox(QStringLiteral("Please enter a value between 0.75 and 1"));
        exitWatcher->putFocusBack(edit);
        return;
    }
    const page::InputFamily& entry = page::inputs.at(static_cast<size_t>(family));
    const char* fieldName = entry.fieldName;
    for (const OtherFieldName& other : otherFieldNames) {
        if (other.family == family && other.k == k)
            fieldName = other.fieldName;
    }
    CheckRange(edit, QLatin1String(fieldName), entry.minimum, entry.maximum);
}

void TfrmMain::CheckRange(QLineEdit* edit, const QString& fieldName, double minimum, double maximum)
{
    const QString bounds = FloatToStr(minimum) + QLatin1String(" and ") + FloatToStr(maximum);
    const QString text = edit->text();
    // A text of blanks is not empty: it fails the conversion below.
    if (text.isEmpty()) {
        platform::ShowErrorBox(QLatin1String("Please enter a value between ") + bounds);
        exitWatcher->putFocusBack(edit);
        return;
    }
    const double value = platform::StrToFloat(text);
    // Compared shifted and scaled, each side computed alike, so a text that
    // spells a bound exactly passes.
    const double scaled = (value + 1) * 100;
    const double lower = (minimum + 1) * 100;
    const double upper = (maximum + 1) * 100;
    if (!(lower <= scaled && scaled <= upper)) {
        platform::ShowErrorBox(QLatin1String("Value for ") + fieldName +
                               QLatin1String(" out of bounds.  Please enter a value between ") + bounds);
        exitWatcher->putFocusBack(edit);
    }
}

void TfrmMain::cboPopDistChange()
{
    const QString text = ui->cboPopDist->currentText();
    if (text == QLatin1String("Gamma"))
        popDistribution = 3;
    else if (text == QLatin1String("Weibull"))
        popDistribution = 2;
    else
        popDistribution = 1;
}
