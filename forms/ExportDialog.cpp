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

#include <iterator>

namespace {

// The formats in the order of the dialog's list.
const char* const Suffixes[] = {"png", "jpg", "svg", "pdf"};

// The folder of the last export, offered again for the next one.
QString& lastFolder()
{
    static QString folder = QDir::homePath();
    return folder;
}

}  // namespace

ExportDialog::ExportDialog(const PESGraph* graph, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::ExportDialog>()), graph(graph)
{
    ui->setupUi(this);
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
    const int index = ui->cboFormat->currentIndex();
    return QString::fromLatin1(Suffixes[index >= 0 && index < int(std::size(Suffixes)) ? index : 0]);
}

void ExportDialog::btnExportClick()
{
    const QString wanted = suffix();
    const QString suggested = QDir(lastFolder()).filePath(QStringLiteral("graph.") + wanted);
    QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Export Graph"), suggested,
                                                ui->cboFormat->currentText());
    if (path.isEmpty())
        return;
    // A name typed without the format's ending gets it, so the file is what the list says.
    if (QFileInfo(path).suffix().compare(wanted, Qt::CaseInsensitive) != 0 &&
        !(wanted == QLatin1String("jpg") && QFileInfo(path).suffix().compare(QLatin1String("jpeg"), Qt::CaseInsensitive) == 0))
        path += QLatin1Char('.') + wanted;
    lastFolder() = QFileInfo(path).absolutePath();
    if (graph->exportImage(path, imageSize()))
        accept();
}

void ExportDialog::btnCopyClick()
{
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
