#pragma once

// Support for the diagram tests: a paint device that records the texts and lines drawn on it, and
// a project holding the three beams of the shipped sample (real beam items answering the main
// window's beam messages).

#include "core/MainLink.h"
#include "core/NumberLocale.h"
#include "fakes/RecordingPrompts.h"
#include "loads/Beam.h"
#include "loads/BeamMessages.h"
#include "loads/DiagramOptions.h"
#include "project/ItemKindRegistry.h"
#include "project/ItemList.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QTextItem>

#include "BeamTestSupport.h"

#include <vector>

namespace vt::test
{

struct DrawnText {
    QPointF at; // baseline start
    QString text;
};
struct DrawnLine {
    QLineF line;
    QColor colour;
    int width;
};

class RecordingEngine : public QPaintEngine
{
public:
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override
    {
        if (state.state() & QPaintEngine::DirtyPen)
            pen = state.pen();
        if (state.state() & QPaintEngine::DirtyTransform)
            transform = state.transform();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        texts.push_back({transform.map(p), item.text()});
    }
    void drawLines(const QLine* lines, int n) override
    {
        for (int i = 0; i < n; ++i)
            this->lines.push_back({transform.map(QLineF(lines[i])), pen.color(), pen.width()});
    }
    void drawLines(const QLineF* lines, int n) override
    {
        for (int i = 0; i < n; ++i)
            this->lines.push_back({transform.map(lines[i]), pen.color(), pen.width()});
    }
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    Type type() const override { return QPaintEngine::User; }

    QPen pen;
    QTransform transform;
    std::vector<DrawnText> texts;
    std::vector<DrawnLine> lines;

    // Every text drawn, in order.
    QStringList Texts() const
    {
        QStringList t;
        for (const DrawnText& d : texts)
            t << d.text;
        return t;
    }
};

class RecordingDevice : public QPaintDevice
{
public:
    RecordingDevice(int w, int h) : w_(w), h_(h) {}
    QPaintEngine* paintEngine() const override { return &engine; }
    mutable RecordingEngine engine;

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return w_;
        case PdmHeight:
            return h_;
        case PdmWidthMM:
            return w_ * 254 / 960;
        case PdmHeightMM:
            return h_ * 254 / 960;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 0x7FFFFFFF;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    int w_, h_;
};

// The three beams of the shipped sample: 1 a 6 m span (dead 10, live 5 kN/m); 2 the balcony, a
// 4 m span with a 1.5 m right cantilever, slab 6 kN/m dead on the span and a 3 kN live balustrade
// load at the tip (5.5 m); 3 a 5 m span carrying beam 1's R2 at 2 m.
class SampleBeams
{
public:
    SampleBeams()
    {
        SetNumberLocale(NumberLocale::english());
        RegisterBeamKinds(registry);
        MainLink::setCurrent(&link);
        RegisterBeamMessages(link, items);
        link.setHandler(Msg::wmGetItemType, [this](MsgParam w, MsgParam) -> MsgResult {
            TBaseItem* it = items.ItemId(static_cast<int>(w));
            return it ? it->What() : 0;
        });
        link.setHandler(Msg::wmGetItem, [this](MsgParam w, MsgParam) -> MsgResult {
            return ObjectResult(items.ItemId(static_cast<int>(w)));
        });
        InitChartOptions(96);
        TBeam* a = add(6, "Grid A; first floor");
        a->Loads().AddLoad(Rec('U', duDead, "Floor dead", "10"));
        a->Loads().AddLoad(Rec('U', duLive, "Floor live", "5"));
        TBeam* b = add(4, "Grid B balcony");
        b->Loads().AddLoad(Rec('U', duDead, "Slab", "6"));
        b->Loads().AddLoad(Rec('P', duLive, "Balustrade", "3", "5.5"));
        TBeam* c = add(5, "Trimmer");
        c->Loads().AddLoad(Rec('P', duDead, "Beam 1 R2", "#1R2D", "2"));
        c->Loads().AddLoad(Rec('P', duLive, "Beam 1 R2", "#1R2L", "2"));
        items.RefreshAll();
    }
    ~SampleBeams()
    {
        items.ZapItems();
        MainLink::setCurrent(nullptr);
    }
    TBeam* add(double span, const char* location)
    {
        auto* b = dynamic_cast<TBeam*>(items.CreateItem(whLdOnlyBeam));
        b->Loads().SetSpan(span);
        b->SetLocation(QString::fromLatin1(location));
        return b;
    }
    TBeam* beam(int n) const { return dynamic_cast<TBeam*>(items.ItemId(n)); }

    RecordingPrompts prompts;
    ItemKindRegistry registry;
    MainLink link;
    TItemList items{registry};
};

} // namespace vt::test
