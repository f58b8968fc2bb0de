// A paint device that keeps what is drawn on it instead of rasterising it, so that tests can
// read the strokes an item paints: their geometry in device coordinates, pen and hints.
#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QTransform>

// One entry per draw call: drawPath fills path, drawPolygon fills polyline, and the other one
// stays empty. Pen, brush and antialiased are copied from the painter state at that call. The pen
// is not mapped, so its width stays in the painter's own units.
struct RecordedStroke
{
    QPainterPath path; // drawPath, mapped to device coordinates
    QPolygonF polyline; // drawPolygon in polyline mode, mapped to device coordinates
    QPaintEngine::PolygonDrawMode mode = QPaintEngine::OddEvenMode;
    QPen pen;
    QBrush brush;
    bool antialiased = false;
};

class RecordingEngine : public QPaintEngine
{
public:
    // AllFeatures keeps QPainter from emulating transforms and the like, so shapes arrive in
    // untransformed coordinates and the draw methods must map them.
    RecordingEngine()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    // QPainter flags in state() what changed since the last call. Only those parts are taken over;
    // the members keep the rest for current() to copy into the next stroke.
    void updateState(const QPaintEngineState &state) override
    {
        if (state.state() & DirtyPen)
            m_pen = state.pen();
        if (state.state() & DirtyBrush)
            m_brush = state.brush();
        if (state.state() & DirtyTransform)
            m_transform = state.transform();
        if (state.state() & DirtyHints)
            m_antialiased = state.renderHints() & QPainter::Antialiasing;
    }

    void drawPath(const QPainterPath &path) override
    {
        RecordedStroke stroke = current();
        stroke.path = m_transform.map(path);
        strokes.append(stroke);
    }

    void drawPolygon(const QPointF *points, int count, PolygonDrawMode mode) override
    {
        RecordedStroke stroke = current();
        stroke.polyline = m_transform.map(QPolygonF(QList<QPointF>(points, points + count)));
        stroke.mode = mode;
        strokes.append(stroke);
    }

    // Pure virtual in QPaintEngine, so it needs a body; pixmaps leave no entry.
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { }

    QList<RecordedStroke> strokes;

private:
    RecordedStroke current() const
    {
        RecordedStroke stroke;
        stroke.pen = m_pen;
        stroke.brush = m_brush;
        stroke.antialiased = m_antialiased;
        return stroke;
    }

    QPen m_pen;
    QBrush m_brush;
    QTransform m_transform;
    bool m_antialiased = false;
};

class RecordingDevice : public QPaintDevice
{
public:
    // QPainter draws through this pointer although the method is const, hence the mutable engine.
    // begin() does not clear the strokes, so painters opened one after another on the same device
    // add to one list.
    QPaintEngine *paintEngine() const override { return &engine; }
    QList<RecordedStroke> strokes() const { return engine.strokes; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return 400;
        case PdmWidthMM:
        case PdmHeightMM:
            return 100;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // A fixed-point ratio: QPaintDevice divides it by the same scale and gets 1.
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    mutable RecordingEngine engine;
};
