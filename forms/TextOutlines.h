#pragma once
// A paint device that hands every drawing operation on to a painter on the real
// device, except text, which it hands on as filled outlines. A file drawn
// through it shows the glyphs the layout was measured with wherever it is
// opened, instead of naming fonts that a viewer may lack or replace with wider
// ones. It also clips by itself, since the SVG writer ignores clipping (a
// legend's line sample is drawn past its box and cut back by the clip).

#include <QPaintDevice>
#include <memory>

class QPainter;
class QPaintEngine;

class TextOutlineDevice final : public QPaintDevice {
public:
    // The metrics are those of `target`; `out` is a painter already active on it.
    TextOutlineDevice(const QPaintDevice& target, QPainter* out);
    ~TextOutlineDevice() override;
    QPaintEngine* paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    const QPaintDevice& target;
    std::unique_ptr<QPaintEngine> engine;
};
