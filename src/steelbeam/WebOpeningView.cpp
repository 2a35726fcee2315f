#include "steelbeam/WebOpeningView.h"

#include "core/NumberText.h"
#include "loads/BeamLoadList.h"
#include "steelbeam/SteelBeamText.h"
#include "steelbeam/WebOpening.h"

namespace vt
{

namespace
{

QString caption(const TBaseHoleList& list)
{
    return QString::number(list.fId) + QStringLiteral(": BEAM WEB OPENING") +
           (list.Count() > 1 ? QStringLiteral("S") : QString());
}

} // namespace

SteelViewContent OpeningsViewContent(TBaseHoleList& list)
{
    SteelViewContent c;
    c.tag = list.WinNo;
    c.itemId = list.fId;
    c.menuName = QStringLiteral("&Opening");
    c.helpContext = 100025;
    c.itemMenu = {{QStringLiteral("-"), {}, -1, 0},
                  {QStringLiteral("&Edit"), QStringLiteral("Alt+E"), 15, 2084},
                  {QStringLiteral("&Print"), QStringLiteral("Alt+P"), 17, 2290},
                  {QStringLiteral("-"), {}, -1, 0},
                  {QStringLiteral("Show steel"), QStringLiteral("Alt+S"), -1, 2350}};
    c.popupMenu = {{QStringLiteral("-"), {}, -1, 0},
                   {QStringLiteral("Edit"), {}, -1, 2084},
                   {QStringLiteral("-"), {}, -1, 0},
                   {QStringLiteral("Show steel"), {}, -1, 2350}};
    c.colorNo = 27;
    c.webOpenings = true;
    c.lines = list.CalcLines(true);
    c.caption = caption(list);
    QString hint = QStringLiteral("Beam: ") + (list.Loads ? list.Loads->Location() : QString()) +
                   QStringLiteral("\rWeb opening(s):");
    for (int i = 0; i < list.Count(); ++i) {
        const THolePosData& p = list.GetHole(i)->PosData;
        hint += QLatin1Char('\r') + QString::number(i + 1) + QStringLiteral(". ") + QString::number(p.Len) +
                QStringLiteral(" x ") + QString::number(p.Ht) + QStringLiteral("mm at ") +
                FloatToStrFix(3, p.x1) + QStringLiteral("m.") +
                (i == 0 ? QStringLiteral(" from R1") : QString());
    }
    hint += QLatin1Char('|') + QString::number(list.fId) + QStringLiteral(": Beam ") +
            QString::number(list.Loads ? list.Loads->OwnerId() : list.fId) +
            QStringLiteral(" web opening(s):");
    c.hint = hint;
    c.bringToFront = true;
    return c;
}

void DispOpenings(TBaseHoleList& list)
{
    if (list.Count() == 0) {
        SteelViews().closeSteelView(list.WinNo);
        return;
    }
    SteelViews().showSteelView(OpeningsViewContent(list));
}

void RefreshOpeningsView(TBaseHoleList& list)
{
    if (list.Count() == 0) {
        SteelViews().closeSteelView(list.WinNo);
        return;
    }
    SteelViews().updateSteelView(list.WinNo, list.CalcLines(true), caption(list));
}

} // namespace vt
