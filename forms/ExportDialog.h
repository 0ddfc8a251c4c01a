#pragma once
// The graph's export dialog: save the image as PNG, JPEG, SVG or PDF at a chosen
// size, copy it to the clipboard, or print it.

#include <QDialog>
#include <QSize>
#include <memory>

class PESGraph;

namespace Ui {
class ExportDialog;
}

class ExportDialog final : public QDialog {
    Q_OBJECT

public:
    explicit ExportDialog(const PESGraph* graph, QWidget* parent = nullptr);
    ~ExportDialog() override;

    QSize imageSize() const;
    // The suffix of the chosen format: "png", "jpg", "svg" or "pdf".
    QString suffix() const;

    // The print dialog for the graph, landscape by default; prints when accepted.
    static void print(const PESGraph* graph, QWidget* parent);

private:
    void btnExportClick();
    void btnCopyClick();
    void btnPrintClick();
    bool refuseRasterSize() const;

    std::unique_ptr<Ui::ExportDialog> ui;
    const PESGraph* graph;
};
