#include "ExportDialog.h"

#include "Messages.h"
#include "PESGraph.h"
#include "ui_ExportDialog.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QStackedWidget>

#include <algorithm>
#include <iterator>

namespace {

// The formats in the order of the dialog's list.
const char* const Suffixes[] = {"png", "jpg", "svg", "pdf"};

QString suffixAt(int index)
{
    return QString::fromLatin1(Suffixes[index >= 0 && index < int(std::size(Suffixes)) ? index : 0]);
}

bool knownSuffix(const QString& suffix)
{
    for (const char* known : Suffixes)
        if (suffix.compare(QLatin1String(known), Qt::CaseInsensitive) == 0)
            return true;
    return suffix.compare(QLatin1String("jpeg"), Qt::CaseInsensitive) == 0;
}

// The save dialog completes the name before it asks about overwriting, so the
// question is about the file that will be written: a name without a suffix gets
// the chosen format's (the default suffix), a name ending in another known
// format's suffix is kept as typed, and any other name gets the chosen suffix
// after what was typed. Qt's own dialog is used because a native one may ask
// about the name as typed and add the suffix afterwards.
class SaveDialog final : public QFileDialog {
public:
    SaveDialog(QWidget* parent, const QString& caption, const QStringList& filters, int chosen)
        : QFileDialog(parent, caption), filters(filters)
    {
        setOption(QFileDialog::DontUseNativeDialog);
        setAcceptMode(QFileDialog::AcceptSave);
        setFileMode(QFileDialog::AnyFile);
        setNameFilters(filters);
        selectNameFilter(filters.value(chosen));
        setDefaultSuffix(suffixAt(chosen));
        connect(this, &QFileDialog::filterSelected, this,
                [this](const QString& filter) { setDefaultSuffix(suffixAt(int(this->filters.indexOf(filter)))); });
    }

    void accept() override
    {
        const QStringList chosen = selectedFiles();
        if (chosen.size() == 1) {
            const QFileInfo file(chosen.front());
            if (!file.isDir() && !knownSuffix(file.suffix()))
                selectFile(file.absoluteFilePath() + QLatin1Char('.') + defaultSuffix());
        }
        QFileDialog::accept();
    }

private:
    QStringList filters;
};

// The folder of the last export, offered again for the next one.
QString& lastFolder()
{
    static QString folder = QDir::homePath();
    return folder;
}

// A file name made of `text`, or empty. Only a name comes of it, in the folder
// the dialog shows: path separators and the characters file systems refuse
// become dashes, and leading dots or a tilde (a hidden file, the parent folder,
// a user's home) are dropped, as are trailing dots and spaces.
QString fileNameFrom(const QString& text)
{
    // Room for the suffix within the usual limit of 255 bytes.
    constexpr int MaxNameBytes = 200;
    static const QString refused = QStringLiteral("/\\:*?\"<>|");
    QString name;
    for (const QChar c : text)
        name += !c.isPrint() ? QChar(QLatin1Char(' ')) : refused.contains(c) ? QChar(QLatin1Char('-')) : c;
    name = name.simplified().left(MaxNameBytes);
    while (name.toUtf8().size() > MaxNameBytes || (!name.isEmpty() && name.back().isHighSurrogate()))
        name.chop(1);
    static const QString leading = QStringLiteral(".~- "), trailing = QStringLiteral(".- ");
    while (!name.isEmpty() && leading.contains(name.front()))
        name.remove(0, 1);
    while (!name.isEmpty() && trailing.contains(name.back()))
        name.chop(1);
    return name;
}

// The name drawn from the graph alone: its title as drawn, else its object name.
QString ownName(const PESGraph& graph)
{
    for (const QString& source : {graph.drawnText(pe::MainTitle), graph.objectName()}) {
        const QString name = fileNameFrom(source);
        if (!name.isEmpty())
            return name;
    }
    return QStringLiteral("graph");
}

QString titleOf(const PESGraph& graph)
{
    return graph.drawnText(pe::MainTitle).simplified();
}

// Where a widget lies in its window as a user reads it: the pages that hold it
// in their tab order, then top to bottom and left to right.
QList<int> placeInWindow(const QWidget& widget)
{
    QList<int> place;
    const QWidget* window = widget.window();
    for (const QWidget* w = &widget; w != window; w = w->parentWidget())
        if (const auto* pages = qobject_cast<const QStackedWidget*>(w->parentWidget()))
            place.prepend(pages->indexOf(w));
    const QPoint at = widget.mapTo(window, QPoint(0, 0));
    return place << at.y() << at.x();
}

// The graphs of the window that holds `graph`, in that order; a maximized
// view is a window of its own.
QList<const PESGraph*> graphsOfWindow(const PESGraph& graph)
{
    const QWidget* window = graph.window();
    if (window == &graph)
        return {&graph};
    QList<const PESGraph*> graphs;
    for (const PESGraph* other : window->findChildren<const PESGraph*>())
        if (other->window() == window)
            graphs << other;
    std::stable_sort(graphs.begin(), graphs.end(), [](const PESGraph* a, const PESGraph* b) {
        return placeInWindow(*a) < placeInWindow(*b);
    });
    return graphs;
}

// The position (from 1) of `graph` among `graphs` that share its `key`; 0 when
// the key is its alone.
int positionAmongEquals(const QList<const PESGraph*>& graphs, const PESGraph& graph,
                        QString (*key)(const PESGraph&))
{
    const QString own = key(graph);
    int count = 0;
    int position = 0;
    for (const PESGraph* other : graphs) {
        if (key(*other) != own)
            continue;
        ++count;
        if (other == &graph)
            position = count;
    }
    return count > 1 ? position : 0;
}

// How the export dialog of a graph names it: the file name it proposes and the
// text its caption adds. "Print" opens one dialog per graph of a page, so
// graphs of one window that would be named alike (equal titles, or none) are
// numbered in the window's order, as file managers number copies.
struct ExportNames {
    QString fileName;
    QString caption;
};

ExportNames exportNames(const PESGraph& graph)
{
    const QList<const PESGraph*> graphs = graphsOfWindow(graph);
    const int position = positionAmongEquals(graphs, graph, ownName);
    const QString number = position != 0 ? QStringLiteral(" (%1)").arg(position) : QString();
    ExportNames names{ownName(graph) + number, titleOf(graph)};
    // Equal titles make equal names, so the name's number tells the captions apart too.
    if (positionAmongEquals(graphs, graph, titleOf) != 0)
        names.caption = names.caption.isEmpty() ? names.fileName : names.caption + number;
    return names;
}

// The graph asks for its export and print dialogs; these are they.
struct ExportUiInstaller {
    ExportUiInstaller()
    {
        PESGraph::setExportUi({[](PESGraph& graph) {
                                   ExportDialog dialog(&graph, graph.window());
                                   dialog.exec();
                               },
                               [](const PESGraph& graph, QWidget* parent) { ExportDialog::print(&graph, parent); }});
    }
} exportUiInstaller;

}  // namespace

ExportDialog::ExportDialog(const PESGraph* graph, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::ExportDialog>()), graph(graph)
{
    ui->setupUi(this);
    // Print opens one dialog per graph of the page; the caption tells them apart.
    const QString caption = exportNames(*graph).caption;
    if (!caption.isEmpty())
        setWindowTitle(windowTitle() + QStringLiteral(" - ") + caption);
    const QSize size = graph->defaultExportSize();
    ui->spinWidth->setValue(size.width());
    ui->spinHeight->setValue(size.height());
    connect(ui->btnExport, &QPushButton::clicked, this, [this] { platform::RunHandler([this] { btnExportClick(); }); });
    connect(ui->btnCopy, &QPushButton::clicked, this, [this] { platform::RunHandler([this] { btnCopyClick(); }); });
    connect(ui->btnPrint, &QPushButton::clicked, this, [this] { platform::RunHandler([this] { btnPrintClick(); }); });
    connect(ui->btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

ExportDialog::~ExportDialog() = default;

QSize ExportDialog::imageSize() const
{
    return QSize(ui->spinWidth->value(), ui->spinHeight->value());
}

QString ExportDialog::suffix() const
{
    return suffixAt(ui->cboFormat->currentIndex());
}

// A raster size beyond the limit is refused before any file is chosen.
bool ExportDialog::refuseRasterSize() const
{
    const QString error = PESGraph::rasterSizeError(imageSize());
    if (!error.isEmpty())
        platform::ShowErrorBox(error);
    return !error.isEmpty();
}

void ExportDialog::btnExportClick()
{
    const bool raster = suffix() == QLatin1String("png") || suffix() == QLatin1String("jpg");
    if (raster && refuseRasterSize())
        return;
    QStringList filters;
    for (int i = 0; i < ui->cboFormat->count(); ++i)
        filters << ui->cboFormat->itemText(i);
    SaveDialog dialog(this, windowTitle(), filters, ui->cboFormat->currentIndex());
    dialog.setDirectory(lastFolder());
    dialog.selectFile(exportNames(*graph).fileName + QLatin1Char('.') + suffix());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().front();
    lastFolder() = QFileInfo(path).absolutePath();
    if (graph->exportImage(path, imageSize()))
        accept();
}

void ExportDialog::btnCopyClick()
{
    if (refuseRasterSize())
        return;
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setImage(graph->toImage(imageSize()));
}

void ExportDialog::btnPrintClick()
{
    print(graph, this);
}

void ExportDialog::print(const PESGraph* graph, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(graph->state().mainTitle.isEmpty() ? QStringLiteral("Graph") : graph->state().mainTitle);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Print Graph"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!graph->printImage(&printer))
        platform::ShowErrorBox(QStringLiteral("The graph could not be printed."));
}
