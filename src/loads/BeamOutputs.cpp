// The beam item's outputs to the project: its XML element's steel child, its QA lines, its
// summary block and its print lines with their descriptions.

#include "core/MessageBoxes.h"
#include "core/NumberText.h"
#include "core/TextUtils.h"
#include "loads/Beam.h"
#include "loads/BeamLoadList.h"
#include "loads/UnreadLoads.h"
#include "platform/Xml.h"
#include "project/NotDesigned.h"

#include <cmath>
#include <stdexcept>

namespace vt
{

QString QANumberText(double v)
{
    if (v == 0.0)
        return QStringLiteral("0.000");
    const double a = std::fabs(v);
    const int decimals = a < 1 ? 4 : a < 10 ? 3 : a < 100 ? 2 : a < 1000 ? 1 : 0;
    return FloatToStrDP(decimals, true, v);
}

namespace
{

// A cantilever length in the summary: "0.00" for 0; else grouped, decimals by magnitude.
QString SummaryLength(double x)
{
    if (x == 0.0)
        return QStringLiteral("0.00");
    const double a = std::fabs(x);
    return FloatToStrDP(a < 1 ? 3 : a < 10 ? 2 : a < 100 ? 1 : 0, true, x);
}

QString ValueAt(const TValPos& vp, bool fixedPos)
{
    return QANumberText(vp.LdValue) + QStringLiteral(" at ") +
           (fixedPos ? FloatToStrDP(2, false, vp.LdPos) : QANumberText(vp.LdPos));
}

} // namespace

void TBeam::XMLSaveToNode(TXmlNode& Node)
{
    TCustomBeam::XMLSaveToNode(Node);
    if (!isSteel())
        return;
    try {
        TXmlNode steel = Node.AddChild(QStringLiteral("STEEL"));
        if (TCalcItem* calc = StlBeam())
            calc->XMLSaveToNode(steel);
        if (What() == whStlBeam && HoleCount() > 0)
            holeSide()->HolesXML(steel);
    } catch (const std::exception& e) {
        const QString text = QStringLiteral("Error saving beam data") + QString::fromUtf8(e.what());
        ShowTaskMessage(QStringLiteral("Error"), text);
        throw std::runtime_error(text.toStdString());
    }
}

void TBeam::AddQALines(QStringList& ts)
{
    RedoAll();
    TBeamLoadList& L = Loads();
    const QString U = QString::number(UniqueId());
    QString P = U + QStringLiteral(",Beam ");
    // A beam with an input that cannot be read has no results: each result key is written with
    // "not analysed" for its value, so a reader of the file never takes a reaction, moment or
    // deflection worked out without that input.
    const bool notAnalysed = HasUnreadInput() || HasUnreadLoads(L);
    // A steel beam not designed (a value of its steel side refused, or nothing designed) gives no
    // reactions to the items it carries onto, as the messages answering them say: nor are any
    // written here, where a reader would take them as the beam's.
    const bool notDesigned = !notAnalysed && InputUnread();
    const QString kNotAnalysed = notDesigned ? QStringLiteral("not designed") : QStringLiteral("not analysed");
    auto N = [&](double v) { return notAnalysed || notDesigned ? kNotAnalysed : QANumberText(v); };
    auto At = [&](const TValPos& vp, bool fixedPos) {
        return notAnalysed || notDesigned ? kNotAnalysed : ValueAt(vp, fixedPos);
    };
    ts << QString();
    static const char* const kKinds[] = {"ItemType,Loads only beam", "ItemType,Steel beam",
                                         "ItemType,Timber beam", "ItemType,Steel/Timber beam",
                                         "ItemType,RC beam"};
    const int k = static_cast<int>(What()) - static_cast<int>(whLdOnlyBeam);
    ts << U + QLatin1Char(',') + (k >= 0 && k < 5 ? QString::fromLatin1(kKinds[k]) : QString());
    ts << P + QStringLiteral("itemNo,") + QString::number(Id());
    QString desc = L.Location();
    desc.replace(QLatin1Char(','), QLatin1Char(' '));
    desc.replace(QStringLiteral("  "), QStringLiteral(" "));
    desc.replace(QStringLiteral("$QAId"), QString::number(Id()));
    ts << P + QStringLiteral("desc,") + desc;
    ts << P + QStringLiteral("span,") + QANumberText(L.Span());
    const double lh = LHCantLen(), rh = RHCantLen();
    if (lh > 0 || std::isnan(lh))
        ts << P + QStringLiteral("LH cant len,") + QANumberText(lh);
    if (rh > 0 || std::isnan(rh))
        ts << P + QStringLiteral("RH cant len,") + QANumberText(rh);
    // The factored reactions are the beam's own worst (each load part at the factor that raises the
    // reaction: a dead load beyond the other support, which lifts this one, at 1.0; imposed load
    // only where it pushes), as its sheet prints them and the next item takes them; never 1.4 x and
    // 1.6 x the net unfactored reactions, which take a load that lifts at the factor that harms and
    // give 0 for parts that cancel.
    auto reactions = [&](int r, double dead, double live) {
        const QString R = QStringLiteral("R") + QString::number(r);
        ts << P + R + QStringLiteral(" unf dead,") + N(dead);
        ts << P + R + QStringLiteral(" unf live,") + N(live);
        ts << P + R + QStringLiteral(" unf total,") + N(dead + live);
        ts << P + R + QStringLiteral(" fact dead,") +
                  N(L.ReactionEnvelope(r, EnvelopeSide::Max, nullptr, ReactionLoads::Dead));
        ts << P + R + QStringLiteral(" fact live,") +
                  N(L.ReactionEnvelope(r, EnvelopeSide::Max, nullptr, ReactionLoads::Imposed));
        ts << P + R + QStringLiteral(" fact total,") +
                  N(r == 1 ? L.ReactR1(eqFactored) : L.ReactR2(eqFactored));
    };
    // The reactions as the loads sheet worked and printed them (double precision; the item's
    // single-precision copies printed 20.00 for a dead R1 of 20.005 kN the sheet prints 20.01).
    reactions(1, L.R1UnfAllDeadLoads(), L.R1UnfAllLiveLoads());
    if (L.IsBeam()) {
        reactions(2, L.R2UnfAllDeadLoads(), L.R2UnfAllLiveLoads());
        ts << P + QStringLiteral("span max BM,") + At(L.SpanMaxBM(), false);
        ts << P + QStringLiteral("span max SF,") + At(L.SpanMaxSF(loMax), false);
        ts << P + QStringLiteral("span DL deflection,") + N(L.SpanDefDead());
        ts << P + QStringLiteral("span LL deflection,") + N(L.SpanDefLive());
        ts << P + QStringLiteral("span TL deflection,") + N(L.SpanDefTotal());
    }
    if (L.IsLHCantBeam()) {
        ts << P + QStringLiteral("LH cant max BM,") + At(L.LHCantMaxBM(), true);
        ts << P + QStringLiteral("LH cant max SF,") + At(L.LHCantMaxSF(), true);
        ts << P + QStringLiteral("LH cant DL deflection,") + N(L.LHCantDefDead());
        ts << P + QStringLiteral("LH cant LL deflection,") + N(L.LHCantDefLive());
        ts << P + QStringLiteral("LH cant TL deflection,") + N(L.LHCantDefTotal());
    }
    if (L.IsRHCantBeam()) {
        ts << P + QStringLiteral("RH cant max BM,") + At(L.RHCantMaxBM(), true);
        ts << P + QStringLiteral("RH cant max SF,") + At(L.RHCantMaxSF(), true);
        ts << P + QStringLiteral("RH cant DL deflection,") + N(L.RHCantDefDead());
        ts << P + QStringLiteral("RH cant LL deflection,") + N(L.RHCantDefLive());
        ts << P + QStringLiteral("RH cant TL deflection,") + N(L.RHCantDefTotal());
    }
    if (L.IsCantOnly()) {
        P = U + QStringLiteral(",Cant ");
        ts << P + QStringLiteral("maxBM,") + At(L.RHCantMaxBM(), true);
        ts << P + QStringLiteral("maxSF,") + At(L.RHCantMaxSF(), true);
        ts << P + QStringLiteral("DL deflection,") + N(L.RHCantDefDead());
        ts << P + QStringLiteral("LL deflection,") + N(L.RHCantDefLive());
        ts << P + QStringLiteral("TL deflection,") + N(L.RHCantDefTotal());
    }
    if (What() == whStlBeam) {
        if (TCalcItem* calc = StlBeam()) {
            calc->SetUniqueId(UniqueId());
            calc->AddQALines(ts);

            if (calc->IsSpliced())
                if (auto* splice = static_cast<TCalcItem*>(SteelSide()->Splice())) {
                    splice->SetUniqueId(UniqueId());
                    splice->AddQALines(ts);
                }
        }
        if (HoleCount() > 0)
            holeSide()->AddHoleQALines(ts);
    }
}

void TBeam::AddSummaryLines(QStringList& ts)
{
    const qsizetype B = ts.size();
    TBeamLoadList& L = Loads();
    EnsureCalc();
    // The reactions as the loads sheet gives them, by its rule: unfactored with every load applied
    // (its "Total load (unfactored)" row), factored the greatest of the load patterns.
    const double R1u = L.ReactR1(eqNoFactorAllLoads), R2u = L.ReactR2(eqNoFactorAllLoads);
    const double R1f = L.ReactR1(eqFactored), R2f = L.ReactR2(eqFactored);
    const int d = (R1u <= 100 || R2u <= 100) ? 2 : 1;
    QString location = L.Location();
    location.replace(QStringLiteral("$QAId"), QString::number(UniqueId()));
    ts << FloatToStrPadded(3, 0, Id()) + QStringLiteral(":<!>Beam: ") + ReportQuoted(location);
    QString span = QStringLiteral("<!>Span: ") + FloatToStrMin1Dec(L.Span()) + QStringLiteral(" m.");
    if (L.IsLHCantBeam())
        span += QStringLiteral(" + ") + SummaryLength(LHCantLen()) + QStringLiteral(" m. LH cantilever");
    if (L.IsRHCantBeam())
        span += QStringLiteral(" + ") + SummaryLength(RHCantLen()) + QStringLiteral(" m. RH cantilever");
    ts << span;
    ts << QStringLiteral("<!>Reactions (unfactored/factored):  R1: ") + FloatToStrDP(d, false, R1u) +
              QLatin1Char('/') + FloatToStrDP(d, false, R1f) + QStringLiteral(" kN; R2: ") +
              FloatToStrDP(d, false, R2u) + QLatin1Char('/') + FloatToStrDP(d, false, R2f) +
              QStringLiteral(" kN");
    // No reaction computed without an input that could not be read: the beam is not designed.
    if (HasUnreadInput()) {
        ts.last() = QStringLiteral("<!>Reactions: not analysed (an input cannot be read)");
        ts << NotDesignedSummaryLine(UnreadInputText());
    } else if (InputUnread()) {
        // A steel beam not designed (its steel side names why) gives no reactions: its own weight
        // is not known, and the items it carries onto take none from it.
        ts.last() = QStringLiteral("<!>Reactions: not given (the beam is not designed)");
    }
    if (PRJInfo().SummaryNotes && L.NoteFormat() != nfPascal)
        MergeNotes(&L.Notes(), &ts, 2, false);
    if (What() == whStlTimBeam)
        ts << QString();
    // (A steel beam whose loads cannot be read is not designed: it names no section.)
    if (isSteel() && fStlBeam && !HasUnreadInput())
        fStlBeam->AddSummaryLines(ts);
    if (What() == whStlBeam && HoleCount() > 0)
        holeSide()->AddHoleSummaryLines(ts);
    if (What() == whStlTimBeam)
        ts << QString();
    const qsizetype n = ts.size() - B;
    ts[B] = QString(QChar(31)) + QChar(static_cast<char16_t>(n)) + ts.at(B);
}

QStringList TBeam::GetPrintLines(int PrintWhat) const
{
    auto& self = const_cast<TBeam&>(*this);
    QStringList lines;
    try {
        if (Edited())
            self.RedoAndNotify();
        TCalcItem* calc = isSteel() ? self.StlBeam() : nullptr;
        auto bringUpToDate = [&] {
            if (calc && calc->Edited())
                if (TBeamSteelSide* side = self.SteelSide())
                    side->AutoSelect();
        };
        switch (PrintWhat) {
        case 2:
            lines = PrintLines;
            // The loads of a steel beam printed alone close with the reason they were not analysed
            // (printed with the steel sheet, that sheet closes with it).
            if (What() == whStlBeam && HasUnreadLoads(self.Loads()))
                lines << QStringLiteral("<\u00BD>") << QStringLiteral("<e>") + FailMsg(0);
            break;
        case 4:
            if (calc) {
                bringUpToDate();
                lines << PrintLines << calc->PrintLines;
            }
            break;
        case 8:
            if (calc) {
                bringUpToDate();
                lines = self.StlAnalysisLines();
            }
            break;
        case 16:
            if (self.HoleCount() > 0) {
                bringUpToDate();
                lines = self.holeSide()->HoleCalcLines();
            }
            break;
        case 32:
            if (calc && calc->IsSpliced()) {
                if (auto* splice = static_cast<TCalcItem*>(self.SteelSide()->Splice())) {
                    bringUpToDate();
                    // A beam that is not designed gives its splice no moment or shear to check
                    // (a dimension of the splice that cannot be read is named by its own sheet).
                    if (calc->HasUnreadInput() && !splice->HasUnreadInput())
                        lines << QStringLiteral("<h>Splice(s)") << QString()
                              << QStringLiteral("<e>Splice not checked: the beam is not designed until its "
                                                "input that cannot be read is corrected.");
                    else
                        lines << splice->PrintLines;
                }
            }
            break;
        default:
            break;
        }
    } catch (const std::exception& e) {
        const QString text = QStringLiteral("GetPrintLines error: ") + QString::fromUtf8(e.what());
        ShowTaskMessage(QStringLiteral("Beam ") + QString::number(Id()) + QStringLiteral(" error"), text);
        throw std::runtime_error(text.toStdString());
    }
    return lines;
}

QString TBeam::PrintDesc(int Op) const
{
    switch (Op) {
    case 1:
        return QStringLiteral("Page heading only");
    case 2:
        return QStringLiteral("Beam loads only");
    case 4:
        return QStringLiteral("Steel beam calculation");
    case 8:
        return QStringLiteral("Steel beam analysis");
    case 16:
        return QStringLiteral("Beam web opening(s)");
    case 32:
        return QStringLiteral("Splice(s)");
    default:
        return QStringLiteral("N/A");
    }
}

} // namespace vt
