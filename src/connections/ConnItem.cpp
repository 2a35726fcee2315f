// The connection as a project item: caption and project-manager marks, item name, project
// summary, references to other items, the report window through the connection window port, and
// the registration of the three kinds.

#include "connections/BaseConnect.h"
#include "connections/EndPlateConn.h"
#include "connections/FinPlateConn.h"
#include "connections/WebCleatConn.h"
#include "core/MainLink.h"
#include "core/UserPrompts.h"
#include "project/FileValues.h"
#include "project/ItemKindRegistry.h"
#include "project/NotDesigned.h"
#include "project/ProjectReader.h"

namespace vt
{

namespace
{

ConnWindowPort& defaultPort()
{
    static ConnWindowPort port;
    return port;
}
ConnWindowPort* g_port = nullptr;

using conn_text::Num;

void NotBuiltFlash(const QString& what)
{
    Prompts().flashMessage(what, QStringLiteral("This build cannot do this yet"), 0);
}

} // namespace

// ---------------------------------------------------------------- the window port

void ConnWindowPort::editConn(TBaseConnect&)
{
    NotBuiltFlash(QStringLiteral("Connection editor"));
}

void ConnWindowPort::drawConn(TBaseConnect&)
{
    NotBuiltFlash(QStringLiteral("Connection drawing"));
}

ConnWindowPort& ConnWindows()
{
    return g_port ? *g_port : defaultPort();
}

void SetConnWindowPort(ConnWindowPort* port)
{
    g_port = port;
}

// ---------------------------------------------------------------- marks and names

bool TBaseConnect::Fails() const
{
    return !Carries(UltLoad, FactLoad) || detailingFailed_ || undetermined_;
}

QString TBaseConnect::GetCaption() const
{
    QString mark;
    if (Fails())
        mark = QStringLiteral("!!! ");
    else if (NeedsFurtherCheck() || FactLoad > 0.98 * UltLoad)
        mark = QStringLiteral("??? ");
    QString kind;
    switch (What()) {
    case WebCleat:
        kind = QStringLiteral("ANGLE CLEAT");
        break;
    case EndPlate:
        kind = QStringLiteral("END PLATE");
        break;
    case FinPlate:
        kind = QStringLiteral("FIN PLATE");
        break;
    default:
        break;
    }
    return mark + Num(Id()) + QStringLiteral(": ") + kind + QStringLiteral(" CONNECTION [") +
           Num(Data.BeamNo) + QLatin1Char('-') + Num(Data.SupportNo) + QLatin1Char(']');
}

QString TBaseConnect::ItemName() const
{
    return DescriptionLine() + QStringLiteral(" [") + Num(Data.BeamNo) + QLatin1Char('-') +
           Num(Data.SupportNo) + QLatin1Char(']');
}

QString TBaseConnect::PrjMgrLine() const
{
    // The line shows the current results: an edited connection is recalculated first.
    if (Edited())
        const_cast<TBaseConnect*>(this)->Check();
    // A failing connection carries the mark its caption, its printout and every other kind's
    // line carry.
    QString mark;
    if (LoadUnread() || Fails())
        mark = QStringLiteral("!!! ");
    else if (NeedsFurtherCheck() || FactLoad > 0.99 * UltLoad)
        mark = QStringLiteral("? ");
    return mark + QStringLiteral("%1").arg(Id(), 3) + QStringLiteral(": ") + ItemName();
}

QStringList TBaseConnect::GetPrintLines(int) const
{
    if (PrintLines.isEmpty())
        const_cast<TBaseConnect*>(this)->Check();
    return PrintLines;
}

const QStringList* TBaseConnect::ViewText() const
{
    return Data.ShowDetails ? &PrintLines : &DispLines;
}

// ---------------------------------------------------------------- references

bool TBaseConnect::Renumber(int OldId, int NewId)
{
    bool changed = TBaseItem::Renumber(OldId, NewId);
    if (OldId == NewId)
        return changed;
    if (Data.BeamNo > 0 && Data.BeamNo == OldId) {
        Data.BeamNo = NewId;
        SetEdited(true);
        changed = true;
    }
    if (Data.SupportNo > 0 && Data.SupportNo == OldId) {
        Data.SupportNo = NewId;
        SetEdited(true);
        changed = true;
    }
    if (changed)
        UpdateCaption(); // the caption carries the item's and the members' numbers
    return changed;
}

bool TBaseConnect::UsesId(int xId) const
{
    const bool uses = xId == Data.BeamNo || xId == Data.SupportNo;
    if (uses)
        const_cast<TBaseConnect*>(this)->SetEdited(true);
    return uses;
}

// ---------------------------------------------------------------- project summary

void TBaseConnect::AddSummaryHead(QStringList& ts) const
{
    ts << QStringLiteral("%1").arg(Id(), 3) + QStringLiteral(":<!>") + DescriptionLine();
    QString beam = QStringLiteral("<]><@>Beam");
    if (Data.BeamNo >= 1)
        beam += QStringLiteral(" [Item ") + Num(Data.BeamNo) + QLatin1Char(']');
    beam += QStringLiteral(": ") + BeamName() + QStringLiteral(" connects to ") +
            (Data.ConnTo == cnStnFlange ? QStringLiteral("flange") : QStringLiteral("web")) +
            QStringLiteral(" of ") +
            (Data.ConnTo != cnBeamWeb ? QStringLiteral("column") : QStringLiteral("beam"));
    if (Data.SupportNo >= 1)
        beam += QStringLiteral(" [Item ") + Num(Data.SupportNo) + QLatin1Char(']');
    ts << beam + QStringLiteral(": ") + SupportName();
    ts << QStringLiteral("<!>Factored load carried by connection = ") + ConnLoadStr(FactLoad) +
              (UpwardLoad() ? QStringLiteral(" kN upward") : QStringLiteral(" kN"));
}

void TBaseConnect::AddSummaryLines(QStringList& ts)
{
    AddSummaryHead(ts);
}

void TBaseConnect::AddConnCapacLines(QStringList& ts) const
{
    if (UltLoad <= 0.01) {
        ts << QStringLiteral("<!><e>Connection design unsuitable");
        // The requirements its sheet names as not met, each as the sheet words it.
        if (DetailingFailed())
            for (const QString& f : DetailingFailures())
                ts << QStringLiteral("<!>") + f;
        return;
    }
    QString verdict;
    if (Fails())
        verdict = QStringLiteral("  <e> FAIL");
    else if (NeedsFurtherCheck())
        verdict = QStringLiteral("  OK - further check required");
    else
        verdict = QStringLiteral("  OK");
    // The capacity in the force style against the load printed above it in the load style; where the
    // two would read alike or the wrong way, the capacity takes the digits that show its verdict.
    const TFigureRelation relation{1, Carries(UltLoad, FactLoad)};
    const int decimals = FactLoad > 0 ? ShowRelations(UltLoad, ConnForceDecimals(UltLoad), FactLoad,
                                                      ConnLoadDecimals(FactLoad), {&relation, 1})
                                            .decimals
                                      : ConnForceDecimals(UltLoad);
    ts << QStringLiteral("<!>Connection capacity: ") + ConnFixedStr(UltLoad, decimals) +
              QStringLiteral(" kN<->") + verdict;
}

void TBaseConnect::AddKindSummary(QStringList& ts, const QString& what) const
{
    const qsizetype first = ts.size();
    AddSummaryHead(ts);
    // A connection holding a value refused in its file, or whose load or members cannot be read,
    // is not designed: it names no plate, bolts or capacity.
    if (LoadUnread()) {
        QString why = UnreadLoadFailMsg();
        if (why.startsWith(QLatin1String("Member fails: ")))
            why = why.mid(14);
        ts << NotDesignedSummaryLine(why);
    } else {
        ts << QStringLiteral("<!>") +
                  (UltLoad >= FactLoad ? QStringLiteral("Use ") : QStringLiteral("Consider ")) + what;
        AddConnCapacLines(ts);
    }
    if (PRJInfo().SummaryNotes) {
        QStringList notes = Data.Notes;
        MergeNotes(&notes, &ts, 1, true);
    }
    const qsizetype added = ts.size() - first;
    if (added > 0)
        ts[first] = BlockStart(static_cast<int>(added)) + ts[first];
}

void TVTWebCleatConn::AddSummaryLines(QStringList& ts)
{
    AddKindSummary(ts, Num(Data.PlateLen) + QStringLiteral("mm long S275 angle cleats with ") +
                           Num(Data.Bolt.No) + QStringLiteral(" rows of M") + Num(Data.Bolt.Diam) +
                           QLatin1Char(' ') + BoltGradeText() + QStringLiteral(" bolts at ") +
                           Num(Data.Bolt.Pitch) + QStringLiteral(" c/s"));
}

void TVTFinPlateConn::AddSummaryLines(QStringList& ts)
{
    AddKindSummary(ts, Num(Data.PlateLen) + QStringLiteral("mm long S275 ") + Num(Data.PlateThk) +
                           QStringLiteral("mm fin plate with ") + Num(Data.Bolt.No) + QStringLiteral(" M") +
                           Num(Data.Bolt.Diam) + QLatin1Char(' ') + BoltGradeText() +
                           QStringLiteral(" bolts at ") + Num(Data.Bolt.Pitch) + QStringLiteral(" c/s"));
}

void TVTEndPlateConn::AddSummaryLines(QStringList& ts)
{
    AddKindSummary(ts, Num(Data.PlateLen) + QStringLiteral("mm long ") + Num(Data.PlateThk) +
                           QStringLiteral("mm S275 end plate with ") + Num(Data.Bolt.No) +
                           QStringLiteral("No pairs of M") + Num(Data.Bolt.Diam) + QLatin1Char(' ') +
                           BoltGradeText() + QStringLiteral(" bolts at ") + Num(Data.Bolt.Pitch) +
                           QStringLiteral(" c/s"));
}

// ---------------------------------------------------------------- windows

void TBaseConnect::Disp(bool BTF)
{
    if (ProjectLoading())
        return;
    const bool wasNew = IsNew;
    if (Edited())
        Check();
    BringDwgToFront();
    ConnWindows().showReport(*this, BTF, wasNew);
    LastWinId = Id();
}

void TBaseConnect::StlDisp(TDispOps TDO)
{
    switch (TDO) {
    case doSummary:
        Data.ShowDetails = false;
        break;
    case doDetails:
        Data.ShowDetails = true;
        break;
    case doOpp:
        Data.ShowDetails = !Data.ShowDetails;
        break;
    case doDefault:
        break;
    }
    Disp(true);
}

void TBaseConnect::Refresh(int)
{
    Check();
    ConnWindows().updateReport(*this);
}

void TBaseConnect::Edit()
{
    IsNew = false;
    ConnWindows().editConn(*this);
    BringDwgToFront();
}

// ---------------------------------------------------------------- kinds

void RegisterConnectionKinds(ItemKindRegistry& registry)
{
    // A line of a connection's block that could not be read is refused on the connection, which
    // is then not checked until the project is read again with the line corrected.
    const LineReadErrorHandler refuseLine = [](TBaseItem& item, const QString& key, const QString& shown,
                                               const QString& why) {
        if (auto* conn = dynamic_cast<TBaseConnect*>(&item))
            conn->RefuseFileValue(key, QStringLiteral("line"), shown, why, false);
    };
    for (TItemTypes kind : {WebCleat, EndPlate, FinPlate})
        SetLineReadErrorHandler(kind, refuseLine);
    registry.Register(WebCleat,
                      [](TItemTypes kind, int id, int winNo, TWinOps wco) -> std::unique_ptr<TBaseItem> {
                          return std::make_unique<TVTWebCleatConn>(kind, id, winNo, wco);
                      });
    registry.Register(EndPlate,
                      [](TItemTypes kind, int id, int winNo, TWinOps wco) -> std::unique_ptr<TBaseItem> {
                          return std::make_unique<TVTEndPlateConn>(kind, id, winNo, wco);
                      });
    registry.Register(FinPlate,
                      [](TItemTypes kind, int id, int winNo, TWinOps wco) -> std::unique_ptr<TBaseItem> {
                          return std::make_unique<TVTFinPlateConn>(kind, id, winNo, wco);
                      });
}

} // namespace vt
