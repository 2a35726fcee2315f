#include "loads/LoadXml.h"

#include "core/NumberText.h"
#include "loads/BeamLoadList.h"
#include "loads/CantileverLoads.h"
#include "loads/LoadLines.h"
#include "loads/LoadMessages.h"
#include "loads/PointLoads.h"
#include "loads/UniformLoads.h"
#include "loads/VaryingLoads.h"

#include <cmath>
#include <stdexcept>

namespace vt
{

// ---- writing ----------------------------------------------------------------------------------

namespace
{

void Common(TCustomBeamLoad& ld, TXmlNode& n)
{
    n.SetAttr(QStringLiteral("LoadType"), QString(ld.TypChar()));
    // A duration the project file gave as none of the letters is exported as it was read.
    n.SetAttr(QStringLiteral("LoadClass"), ld.Data().DurAsRead.value_or(DurCode(ld.Dur())));
    n.SetAttr(QStringLiteral("Desc"), ld.LdName());
    n.SetAttr(QStringLiteral("LoadXPw1"), LoadDotText(ld.Ld1XP()));
}

void Positions(TCustomBeamLoad& ld, TXmlNode& n, bool start, bool endLoad, bool end)
{
    if (start)
        n.SetAttr(QStringLiteral("LoadStartPos"), LoadDotText(ld.FromXP()));
    if (endLoad)
        n.SetAttr(QStringLiteral("LoadXPw2"), LoadDotText(ld.Ld2XP()));
    if (end)
        n.SetAttr(QStringLiteral("LoadEndPos"), LoadDotText(ld.ThruXP()));
}

// The start, end-load and end attributes a kind letter calls for (part UDL, varying, point).
void PositionsByLetter(TCustomBeamLoad& ld, TXmlNode& n)
{
    const QChar c = ld.TypChar();
    const bool r = c == QLatin1Char('R'), v = c == QLatin1Char('V'), p = c == QLatin1Char('P');
    Positions(ld, n, r || v || p, v, r || v);
}

} // namespace

void LoadXMLSaveToNode(TCustomBeamLoad& ld, TXmlNode& n)
{
    if (dynamic_cast<TBeamLoadOW*>(&ld)) {
        const bool cant = !(ld.LHCantLen() <= 0.0) || !(ld.RHCantLen() <= 0.0); // > 0 or NaN
        n.SetAttr(QStringLiteral("LoadType"), cant ? QStringLiteral("R") : QStringLiteral("U"));
        n.SetAttr(QStringLiteral("LoadStartPos"), cant ? LoadDotText(ld.FromXP()) : QStringLiteral("0"));
        n.SetAttr(QStringLiteral("LoadEndPos"), cant ? LoadDotText(ld.ThruXP()) : QStringLiteral("L"));
        n.SetAttr(QStringLiteral("IsOWLoad"), QStringLiteral("Y"));
        n.SetAttr(QStringLiteral("LoadClass"), QStringLiteral("D"));
        n.SetAttr(QStringLiteral("Desc"), QStringLiteral("o.w."));
        n.SetAttr(QStringLiteral("LoadXPw1"), LoadDotText(ld.Ld1XP()));
        return;
    }
    Common(ld, n);
    if (dynamic_cast<TCantLoadOW*>(&ld)) {
        n.SetAttr(QStringLiteral("IsOWLoad"), QStringLiteral("Y"));
        return;
    }
    if (dynamic_cast<TBeamLoadUDL*>(&ld))
        return;
    if (dynamic_cast<TBeamLoadPL*>(&ld) || dynamic_cast<TCantLoadPL*>(&ld)) {
        Positions(ld, n, true, false, false);
        return;
    }
    if (dynamic_cast<TBeamLoadVL*>(&ld) || dynamic_cast<TCantLoadVL*>(&ld)) {
        Positions(ld, n, true, true, true);
        return;
    }
    if (dynamic_cast<TBeamLoadRL*>(&ld)) {
        Positions(ld, n, true, false, true);
        return;
    }
    // The cantilever part load (and any other kind) writes what its letter calls for.
    PositionsByLetter(ld, n);
}

void TBeamLoadList::XMLSaveToNode(TXmlNode& node) const
{
    node.SetAttr(QStringLiteral("Loads"), Count());
    for (int i = 0; i < Count(); ++i) {
        TXmlNode child = node.AddChild(QStringLiteral("LOAD_%1").arg(i + 1));
        LoadXMLSaveToNode(*fLoads[static_cast<size_t>(i)], child);
    }
    node.SetAttr(QStringLiteral("NoteLines"), static_cast<int>(fNotes.size()));
    node.SetAttr(QStringLiteral("NoteFormat"),
                 NoteFormat() == nfPascal ? QStringLiteral("Pascal") : QStringLiteral("Text"));
    if (!fNotes.isEmpty()) {
        TXmlNode notes = node.AddChild(QStringLiteral("NOTES"));
        for (int i = 0; i < fNotes.size(); ++i)
            notes.SetAttr(QStringLiteral("Line_%1").arg(i + 1), fNotes[i]);
    }
}

// ---- reading ----------------------------------------------------------------------------------

bool LoadXMLReadFileNode(TCustomBeamLoad& ld, const TXmlNode& node)
{
    const bool cantPL = dynamic_cast<TCantLoadPL*>(&ld) != nullptr;
    const bool reads = cantPL || dynamic_cast<TBeamLoadUDL*>(&ld) || dynamic_cast<TBeamLoadRL*>(&ld) ||
                       dynamic_cast<TBeamLoadVL*>(&ld);
    if (!reads)
        return false;
    if (node.IsNull())
        return true;
    TBeamLoadRec rec = ld.Data();
    try {
        rec.LdName = node.Attr(QStringLiteral("Desc"));
        const QString type = node.Attr(QStringLiteral("LoadType"));
        rec.TypChr = ld.GetIsOWLoad() ? QLatin1Char('O') : (type.isEmpty() ? QLatin1Char('-') : type.at(0));
        rec.Dur = IsDeadCode(node.Attr(QStringLiteral("LoadClass"))) ? duDead : duLive;
        const QString t = SysSeparatedStr(node.Attr(QStringLiteral("LoadXPw1")));
        if (!t.isEmpty()) {
            rec.Ld1XP = t;
            if (cantPL) {
                rec.FromXP = SysSeparatedStr(node.Attr(QStringLiteral("LoadStartPos")));
            } else {
                rec.Ld2XP = SysSeparatedStr(node.Attr(QStringLiteral("LoadXPw2")));
                rec.FromXP = SysSeparatedStr(node.Attr(QStringLiteral("LoadStartPos")));
                rec.ThruXP = SysSeparatedStr(node.Attr(QStringLiteral("LoadEndPos")));
            }
        } else {
            rec.TypChr = QLatin1Char('-');
        }
        ld.SetData(rec);
        ld.SetEdited(true);
    } catch (const std::exception& e) {
        QString where = node.Name();
        where.replace(QLatin1String("OAD_"), QLatin1String("oad "));
        const QString title =
            cantPL ? QStringLiteral("Cant PL read error") : QStringLiteral("File read error");
        const QString text = (cantPL ? QStringLiteral("Error reading load data [Item ")
                                     : QStringLiteral("Error reading beam load data [Item ")) +
                             QString::number(ld.OwnerId()) + QStringLiteral(": ") + where + QLatin1Char(']');
        LoadTaskMessage(title, text, QString::fromUtf8(e.what()));
    }
    return true;
}

} // namespace vt
