/*
 * A painter opened on TextOutlineDevice draws through the device's TextOutlineEngine, which copies
 * every state change onto the painter `out` and replays each drawing call on it. Clip changes are
 * not passed on. The engine folds them into its own path in device coordinates and tests each
 * path, polygon or text outline against it by transformed bounds. A shape the clip fully contains
 * is drawn as is; any other shape is intersected with the clip and filled with the transform
 * reset. Text becomes a path with its font resolved for this device, whose metrics all come from
 * the target.
 */
#include "TextOutlines.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QTextItem>

#include <algorithm>
#include <cmath>

namespace {

// Draws onto `out`, text as outlines, clipping by itself.
class TextOutlineEngine final : public QPaintEngine {
public:
    // Claiming every feature keeps QPainter from breaking gradients, transforms or clips down into
    // simpler calls before they reach this engine.
    explicit TextOutlineEngine(QPainter* out) : QPaintEngine(QPaintEngine::AllFeatures), out(out) {}

    // Nothing to set up: `out` is already active on the real device.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState& state) override
    {
        const QPaintEngine::DirtyFlags dirty = state.state();
        if (dirty & DirtyPen)
            out->setPen(state.pen());
        if (dirty & DirtyBrush)
            out->setBrush(state.brush());
        if (dirty & DirtyBrushOrigin)
            out->setBrushOrigin(state.brushOrigin());
        if (dirty & DirtyBackground)
            out->setBackground(state.backgroundBrush());
        if (dirty & DirtyBackgroundMode)
            out->setBackgroundMode(state.backgroundMode());
        if (dirty & DirtyFont)
            out->setFont(state.font());
        if (dirty & DirtyHints)
            out->setRenderHints(state.renderHints());
        if (dirty & DirtyCompositionMode)
            out->setCompositionMode(state.compositionMode());
        if (dirty & DirtyOpacity)
            out->setOpacity(state.opacity());
        // A clip comes in the coordinates of the transform in force with it.
        if (dirty & DirtyTransform)
            out->setTransform(state.transform());
        // A region clip is turned into a path and mapped into device coordinates, the space `clip`
        // is kept in.
        if (dirty & DirtyClipRegion) {
            QPainterPath region;
            region.addRegion(state.clipRegion());
            setClip(state.transform().map(region), state.clipOperation());
        }
        if (dirty & DirtyClipPath)
            setClip(state.transform().map(state.clipPath()), state.clipOperation());
        // Enabling or disabling leaves the stored path alone, so turning the clip back on restores
        // the last one set.
        if (dirty & DirtyClipEnabled)
            clipping = state.isClipEnabled();
    }

    void drawPath(const QPainterPath& path) override
    {
        if (!needsClip(path, true))
            out->drawPath(path);
        else
            drawClipped(path, out->brush(), out->pen());
    }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        const Qt::FillRule rule = mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill;
        QPainterPath path;
        // The path is built only while clipping, since needsClip answers false without looking at
        // it otherwise.
        if (clipping) {
            path.addPolygon(QPolygonF(QVector<QPointF>(points, points + count)));
            // A polyline stays open so that its stroke gets no closing segment.
            if (mode != PolylineMode)
                path.closeSubpath();
            path.setFillRule(rule);
        }
        if (!needsClip(path, true)) {
            if (mode == PolylineMode)
                out->drawPolyline(points, count);
            else
                out->drawPolygon(points, count, rule);
        } else {
            // A polyline is only stroked, so it gets an empty brush.
            drawClipped(path, mode == PolylineMode ? QBrush() : out->brush(), out->pen());
        }
    }

    // The graph draws no pictures in vector output (its label cache is off there),
    // so these are handed on unclipped.
    void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) override
    {
        out->drawPixmap(target, pixmap, source);
    }

    void drawImage(const QRectF& target, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags flags) override
    {
        out->drawImage(target, image, source, flags);
    }

    void drawTextItem(const QPointF& position, const QTextItem& item) override
    {
        QPainterPath outline;
        // The font is resolved for this device, whose DPI is the target's logical DPI, so the
        // outline has the size the layout measured. The outline is filled with the pen's brush and
        // not stroked, hence `false` for needsClip.
        outline.addText(position, QFont(item.font(), paintDevice()), item.text());
        if (!needsClip(outline, false))
            out->fillPath(outline, painter()->pen().brush());
        else
            drawClipped(outline, painter()->pen().brush(), Qt::NoPen);
    }

private:
    // With no clip in force, an intersecting clip starts afresh from the area instead of cutting
    // the stored path that is no longer in force.
    void setClip(const QPainterPath& area, Qt::ClipOperation operation)
    {
        if (operation == Qt::NoClip)
            clip = QPainterPath();
        else if (operation == Qt::IntersectClip && clipping)
            clip = clip.intersected(area);
        else
            clip = area;
        clipping = operation != Qt::NoClip;
    }

    // Whether the clip cuts anything off the path as the out painter would draw it.
    bool needsClip(const QPainterPath& path, bool stroked) const
    {
        if (!clipping)
            return false;
        const QTransform& transform = out->transform();
        // The control point rectangle is a cheap bound that encloses every curve of the path.
        QRectF bounds = transform.map(path).controlPointRect();
        if (stroked && out->pen().style() != Qt::NoPen) {
            const QPen& pen = out->pen();
            const double scale = pen.isCosmetic() ? 1.0 : std::max(std::abs(transform.m11()), std::abs(transform.m22()));
            // The pen can reach past the path's bounds. For a width 2 pen under a scale of 3, the
            // margin is 2 * 3 + 1 = 7; for a cosmetic hairline it is 1 * 1 + 1 = 2.
            const double margin = std::max(1.0, pen.widthF()) * scale + 1.0;
            bounds.adjust(-margin, -margin, margin, margin);
        }
        // Only a clip holding the whole padded rectangle lets the shape go through undivided.
        return !clip.contains(bounds);
    }

    // Fills the path's inside and its pen's outline, cut to the clip, in device coordinates.
    void drawClipped(const QPainterPath& path, const QBrush& brush, const QPen& pen)
    {
        // A copy, because the transform is reset below.
        const QTransform transform = out->transform();
        QPainterPath inside, stroke;
        if (brush.style() != Qt::NoBrush)
            inside = transform.map(path).intersected(clip);
        if (pen.style() != Qt::NoPen) {
            QPainterPathStroker stroker(pen);
            // A cosmetic pen is outlined in device space and given at least a width of 1. Any
            // other pen is outlined in user space and then transformed, so it scales with the
            // drawing.
            stroker.setWidth(std::max(pen.widthF(), pen.isCosmetic() ? 1.0 : 0.0));
            stroke = (pen.isCosmetic() ? stroker.createStroke(transform.map(path))
                                        : transform.map(stroker.createStroke(path)))
                         .intersected(clip);
        }
        // Both pieces are already in device coordinates. Restoring brings back the transform and
        // brush that updateState set.
        out->save();
        out->resetTransform();
        if (!inside.isEmpty())
            out->fillPath(inside, brush);
        if (!stroke.isEmpty())
            out->fillPath(stroke, pen.brush());
        out->restore();
    }

    QPainter* out;
    QPainterPath clip;  // in device coordinates
    // Whether `clip` is in force; set by setClip and by the clip-enabled flag.
    bool clipping = false;
};

}  // namespace

// `target` is held by reference and must outlive the device.
TextOutlineDevice::TextOutlineDevice(const QPaintDevice& target, QPainter* out)
    : target(target), engine(std::make_unique<TextOutlineEngine>(out))
{
}

TextOutlineDevice::~TextOutlineDevice() = default;

QPaintEngine* TextOutlineDevice::paintEngine() const
{
    return engine.get();
}

// Every metric is the target's, so fonts and layouts measured on this device match the real
// output.
int TextOutlineDevice::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth: return target.width();
    case PdmHeight: return target.height();
    case PdmWidthMM: return target.widthMM();
    case PdmHeightMM: return target.heightMM();
    case PdmNumColors: return target.colorCount();
    case PdmDepth: return target.depth();
    case PdmDpiX: return target.logicalDpiX();
    case PdmDpiY: return target.logicalDpiY();
    case PdmPhysicalDpiX: return target.physicalDpiX();
    case PdmPhysicalDpiY: return target.physicalDpiY();
    case PdmDevicePixelRatio: return int(target.devicePixelRatio());
    // The scaled ratio keeps a fractional device pixel ratio, such as 1.5, in an int by
    // multiplying it by Qt's fixed scale.
    case PdmDevicePixelRatioScaled: return int(target.devicePixelRatioF() * devicePixelRatioFScale());
    }
    // Metrics the switch does not know report 0.
    return 0;
}
