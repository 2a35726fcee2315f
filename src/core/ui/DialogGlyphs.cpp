#include "core/ui/DialogGlyphs.h"

#include <QAbstractButton>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace vt
{

namespace
{

// Each glyph is drawn on a 24-unit grid, scaled to the size asked for. A darker edge under the
// colour keeps it readable on light and dark button faces alike.
void drawGlyph(QPainter& p, DlgGlyph kind)
{
    auto stroke = [&p](const QPainterPath& path, const QColor& edge, const QColor& fill) {
        p.strokePath(path, QPen(edge, 4.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.strokePath(path, QPen(fill, 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    };
    switch (kind) {
    case DlgGlyph::Ok: {
        QPainterPath tick;
        tick.moveTo(4.5, 12.5);
        tick.lineTo(9.5, 17.5);
        tick.lineTo(19.5, 6.5);
        stroke(tick, QColor(0x1E, 0x5E, 0x28), QColor(0x3A, 0x9D, 0x4A));
        break;
    }
    case DlgGlyph::Cancel: {
        QPainterPath cross;
        cross.moveTo(6.5, 6.5);
        cross.lineTo(17.5, 17.5);
        cross.moveTo(17.5, 6.5);
        cross.lineTo(6.5, 17.5);
        stroke(cross, QColor(0x7E, 0x1F, 0x19), QColor(0xD0, 0x43, 0x3A));
        break;
    }
    case DlgGlyph::Help: {
        p.setPen(QPen(QColor(0x2F, 0x3B, 0x45), 1.0));
        p.setBrush(QColor(0x5B, 0x8D, 0xC9));
        p.drawEllipse(QPointF(12, 12), 9.5, 9.5);
        QPainterPath mark;
        mark.moveTo(8.8, 9.2);
        mark.cubicTo(8.8, 7.2, 10.3, 6.0, 12.1, 6.0);
        mark.cubicTo(13.9, 6.0, 15.4, 7.2, 15.4, 9.0);
        mark.cubicTo(15.4, 11.6, 12.1, 11.6, 12.1, 14.3);
        p.strokePath(mark, QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(12.1, 17.6), 1.35, 1.35);
        break;
    }
    }
}

QPixmap glyphPixmap(DlgGlyph kind, int side)
{
    QPixmap pm(side, side);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(side / 24.0, side / 24.0);
    drawGlyph(p, kind);
    return pm;
}

// Re-chooses a button's glyph size whenever the button is resized.
class GlyphSizer : public QObject
{
public:
    explicit GlyphSizer(QAbstractButton* button) : QObject(button)
    {
        setObjectName(QStringLiteral("vtGlyphSizer"));
        button->installEventFilter(this);
    }

    static void fit(QAbstractButton* b)
    {
        const int side = GlyphsForButtonHeight(b->height());
        if (b->iconSize() != QSize(side, side))
            b->setIconSize(QSize(side, side));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            if (auto* b = qobject_cast<QAbstractButton*>(watched))
                fit(b);
        return false;
    }
};

} // namespace

int GlyphsForButtonHeight(int buttonHeight)
{
    if (buttonHeight >= 57)
        return 48;
    if (buttonHeight >= 39)
        return 32;
    return 24;
}

QIcon DialogGlyph(DlgGlyph kind)
{
    QIcon icon;
    for (int side : {16, 24, 32, 48})
        icon.addPixmap(glyphPixmap(kind, side));
    return icon;
}

void SetButtonGlyph(QAbstractButton* button, DlgGlyph kind)
{
    if (!button)
        return;
    button->setIcon(DialogGlyph(kind));
    if (!button->findChild<QObject*>(QStringLiteral("vtGlyphSizer"), Qt::FindDirectChildrenOnly))
        new GlyphSizer(button);
    GlyphSizer::fit(button);
}

} // namespace vt
