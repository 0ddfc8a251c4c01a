#pragma once
// Export and print of a graph's picture: image files, the clipboard's image
// and the printed page, each drawn from the graph's plot.

#include <QImage>
#include <QSize>
#include <QString>

class GraphPlot;
class QPrinter;

namespace graphexport {

// Why a raster picture of this size is refused (too many pixels), or empty.
QString rasterSizeError(QSize size);
// The export size offered first: the plot's size on screen in device pixels, or 800 x 500.
QSize defaultSize(const GraphPlot& plot);
// The picture as a raster of the given size; null for an empty size or one beyond the raster limit.
QImage toImage(GraphPlot& plot, QSize size);
// Writes a PNG, JPEG, SVG or PDF file (by the path's suffix); see PESGraph::exportImage.
bool exportImage(GraphPlot& plot, const QString& path, QSize size, QString* error);
// Prints onto the printer's page, scaled to fit, with vector output.
bool printImage(GraphPlot& plot, QPrinter* printer);

}  // namespace graphexport
