/*
 * Turns a GraphPlot into a PNG or JPEG file, an SVG or PDF file, a printed page or an in-memory
 * image. Every path calls ensureBuilt first and then paintOn with a layout size and a painter
 * set-up callback. exportLayout keeps the on-screen layout and scales it to the requested pixels,
 * so a larger output draws the same graph finer rather than with smaller text. exportImage checks
 * the name, the size and the raster limit before touching the disk. It writes through QSaveFile
 * and reports every failure both in an error box and through its error argument.
 */
#include "GraphExport.h"

#include "GraphPlot.h"
#include "Messages.h"
#include "TextOutlines.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QScopeGuard>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>

namespace graphexport {

namespace {

// Largest export side in pixels.
constexpr int MaxExportSide = 10000;
// Largest raster picture: drawing and compressing it takes about two seconds
// here, and it is more than a full page at print resolution. A 10000-pixel
// square took five and a half seconds and 400 MB, with the window frozen.
constexpr qint64 MaxRasterPixels = 25000000;

enum class Format { Png, Jpeg, Svg, Pdf, Unknown };

Format formatOf(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return Format::Png;
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return Format::Jpeg;
    if (suffix == QLatin1String("svg"))
        return Format::Svg;
    if (suffix == QLatin1String("pdf"))
        return Format::Pdf;
    return Format::Unknown;
}

// An export keeps the graph's layout on screen and only draws it finer: the
// size to lay the plot out at, and the scale from that layout to `size`.
QSize exportLayout(const GraphPlot& plot, QSize size, double* scale)
{
    // A plot that is hidden, or smaller than 200 × 150, is laid out as if it were 800 × 500.
    const QSize onScreen = plot.size();
    const QSizeF screen = plot.isShown() && onScreen.width() >= 200 && onScreen.height() >= 150 ? QSizeF(onScreen)
                                                                                                : QSizeF(800, 500);
    // Another shape keeps the screen's area, so text keeps its share of the picture;
    // a smaller picture is laid out at its own size, so its text stays legible.
    *scale = std::max(1.0, std::sqrt(double(size.width()) * size.height() / (screen.width() * screen.height())));
    // An 800 × 500 screen and a 1600 × 1000 request give scale sqrt(4) = 2 and an 800 × 500
    // layout. A 400 × 250 request gives scale 1 (the floor) and a 400 × 250 layout. The max(1, …)
    // keeps each side at least one pixel.
    return QSize(std::max(1, qRound(size.width() / *scale)), std::max(1, qRound(size.height() / *scale)));
}

std::function<void(QPainter&)> scaledBy(double scale)
{
    // Drawing in layout coordinates then fills the whole requested size.
    return [scale](QPainter& painter) { painter.scale(scale, scale); };
}

}  // namespace

QString rasterSizeError(QSize size)
{
    // The product is taken in 64 bits so that large sides cannot overflow int. Exactly 25 000 000
    // pixels, such as 5000 × 5000, still passes.
    if (qint64(size.width()) * size.height() <= MaxRasterPixels)
        return QString();
    return QStringLiteral("Cannot export the graph: an image of %1 x %2 pixels is larger than %3 million pixels. "
                          "Choose a smaller size, or SVG or PDF.")
        .arg(size.width())
        .arg(size.height())
        .arg(MaxRasterPixels / 1000000);
}

QSize defaultSize(const GraphPlot& plot)
{
    // This multiplies by the pixel ratio to get device pixels, so at a ratio of 2 a 600 × 400 plot
    // proposes 1200 × 800. The 200 × 150 minimum here is tested on device pixels, while
    // exportLayout tests logical ones.
    const QSize onScreen = (QSizeF(plot.size()) * plot.pixelRatio()).toSize();
    if (plot.isShown() && onScreen.width() >= 200 && onScreen.height() >= 150)
        return onScreen;
    return QSize(800, 500);
}

QImage toImage(GraphPlot& plot, QSize size)
{
    // An empty size, or one over the pixel limit, returns a null QImage instead of allocating one.
    if (size.isEmpty() || !rasterSizeError(size).isEmpty())
        return QImage();
    plot.ensureBuilt();
    double scale = 1.0;
    const QSize layout = exportLayout(plot, size, &scale);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // The white fill is the background under everything the plot draws.
    image.fill(Qt::white);
    // Fonts keep the screen's size relative to the layout.
    const int dotsPerMeter = qRound(plot.resolution() / 0.0254);
    // Dots per inch divided by 0.0254 metres per inch gives dots per metre, so 96 dpi becomes
    // 3780.
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    // FineRaster is chosen only when the output is larger than the layout, that is when the scale
    // is above 1.
    plot.paintOn(&image, layout, scale > 1.0 ? GraphPlot::Output::FineRaster : GraphPlot::Output::Raster,
                 scaledBy(scale));
    return image;
}

bool printImage(GraphPlot& plot, QPrinter* printer)
{
    if (!printer)
        return false;
    plot.ensureBuilt();
    // Lay the graph out as on screen (at least 800 x 500) and scale it onto the page.
    QSize layout = plot.size();
    // If either side of the plot is short, or the plot is hidden, the whole layout becomes 800 ×
    // 500; a shown plot of 1000 × 400 is laid out at 800 × 500.
    if (!plot.isShown() || layout.width() < 800 || layout.height() < 500)
        layout = QSize(800, 500);
    // This uses the plot's resolution, as the image and SVG paths do.
    printer->setResolution(plot.resolution());
    return plot.paintOn(printer, layout, GraphPlot::Output::Vector, [layout](QPainter& painter) {
        const QRect page = painter.viewport();
        const QSize fitted = layout.scaled(page.size(), Qt::KeepAspectRatio);
        // The layout is fitted to the page with its aspect kept, centred across the page and set
        // against the top. An 800 × 500 layout on an 8000 × 6000 viewport fits 8000 × 5000 at x
        // offset 0.
        painter.setViewport(QRect(page.topLeft() + QPoint((page.width() - fitted.width()) / 2, 0), fitted));
        // The window maps layout coordinates onto that fitted viewport.
        painter.setWindow(QRect(QPoint(0, 0), layout));
    });
}

bool exportImage(GraphPlot& plot, const QString& path, QSize size, QString* error)
{
    // Every failure shows the message, stores it in *error when error is given, and returns false.
    const auto fail = [&](const QString& text) {
        if (error)
            *error = text;
        platform::ShowErrorBox(text);
        return false;
    };
    const Format format = formatOf(path);
    // The format comes from the suffix alone, in any case; "jpg" and "jpeg" both mean JPEG.
    if (format == Format::Unknown)
        return fail(QStringLiteral("Cannot export the graph to \"%1\": the file name must end in .png, .jpg, "
                                   ".svg or .pdf.")
                        .arg(QDir::toNativeSeparators(path)));
    // Every format, vector ones too, is held to 1 … 10000 pixels per side; the pixel limit below
    // applies only to PNG and JPEG.
    if (size.width() < 1 || size.height() < 1 || size.width() > MaxExportSide || size.height() > MaxExportSide)
        return fail(QStringLiteral("Cannot export the graph: the size must be between 1 and %1 pixels each way.")
                        .arg(MaxExportSide));
    if (format == Format::Png || format == Format::Jpeg) {
        const QString tooLarge = rasterSizeError(size);
        if (!tooLarge.isEmpty())
            return fail(tooLarge);
    }
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The scope guard restores the cursor on every return below, including each failure.
    const auto restoreCursor = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
    plot.ensureBuilt();
    double scale = 1.0;
    const QSize layout = exportLayout(plot, size, &scale);

    // QSaveFile writes to a temporary file, and the file at path is replaced only when commit
    // succeeds.
    QSaveFile file(path);
    const auto writeFailed = [&](const QString& reason) {
        file.cancelWriting();
        return fail(QStringLiteral("Cannot save the graph to \"%1\": %2")
                        .arg(QDir::toNativeSeparators(path), reason));
    };
    if (!file.open(QIODevice::WriteOnly))
        return writeFailed(file.errorString());

    bool painted = false;
    switch (format) {
    case Format::Png:
    case Format::Jpeg: {
        // toImage repeats the size checks and builds its own image at the requested size.
        QImage image = toImage(plot, size);
        if (format == Format::Jpeg)
            image = image.convertToFormat(QImage::Format_RGB32);
        QImageWriter writer(&file, format == Format::Png ? "png" : "jpeg");
        if (format == Format::Jpeg)
            writer.setQuality(92);
        painted = writer.write(image);
        // A writer error discards the partial output through cancelWriting.
        if (!painted)
            return writeFailed(writer.errorString());
        break;
    }
    case Format::Svg: {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setResolution(plot.resolution());
        svg.setSize(size);
        // The size and the view box are equal, so SVG user units match the requested pixels.
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setTitle(plot.drawn().mainTitle);
        QPainter out;
        painted = out.begin(&svg);
        if (painted) {
            TextOutlineDevice outlines(svg, &out);
            painted = plot.paintOn(&outlines, layout, GraphPlot::Output::Vector, scaledBy(scale));
            // out.end() runs even after a failed paint, so the generator is always finished before
            // the result is judged.
            painted = out.end() && painted;
        }
        break;
    }
    case Format::Pdf: {
        QPdfWriter pdf(&file);
        pdf.setTitle(plot.drawn().mainTitle);
        pdf.setCreator(QCoreApplication::applicationName());
        // The page has the size the graph would have on the screen.
        pdf.setResolution(plot.resolution());
        // Pixels become points at 72 per inch, so a 960 × 600 export at 96 dpi gives a page of 720
        // × 450 points.
        const QSizeF points = QSizeF(size) * 72.0 / plot.resolution();
        pdf.setPageLayout(QPageLayout(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch),
                                      QPageLayout::Portrait, QMarginsF()));
        painted = plot.paintOn(&pdf, layout, GraphPlot::Output::Vector, [size, scale](QPainter& painter) {
            // The window maps the requested pixel size onto the whole page, and the scale then
            // maps layout coordinates into it, as for SVG.
            painter.setWindow(QRect(QPoint(0, 0), size));
            painter.scale(scale, scale);
        });
        break;
    }
    // Unknown was refused above; this case only completes the switch, and painted stays false.
    case Format::Unknown:
        break;
    }
    if (!painted)
        return writeFailed(QStringLiteral("the image could not be drawn."));
    // Only a successful commit puts the new file at path; a failure is reported with the file's
    // own error text.
    if (!file.commit())
        return fail(QStringLiteral("Cannot save the graph to \"%1\": %2")
                        .arg(QDir::toNativeSeparators(path), file.errorString()));
    return true;
}

}  // namespace graphexport
