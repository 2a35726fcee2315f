// The report lines of one web opening check.

#include "core/MainLink.h"
#include "core/NumberText.h"
#include "core/NumberTextFigures.h"
#include "loads/BeamLoadList.h"
#include "project/StlSection.h"
#include "steelbeam/SteelBeamText.h"
#include "steelbeam/WebOpening.h"
#include "steelbeam/WebOpeningLayout.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vt
{

namespace
{

QString tag(int code)
{
    return QString(QChar(31)) + QChar(code);
}
QString F1(double x)
{
    return FloatToStrFix(1, x);
}
// Three figures.
QString Fig3(double x)
{
    return FloatToStrProp(x);
}
// " OK" when the condition holds or cannot be compared (a NaN), " <e>FAIL<->" otherwise.
QString OkFail(double lhs, double rhs)
{
    if (std::isnan(lhs) || std::isnan(rhs))
        return QStringLiteral(" OK");
    return PassMark(lhs >= rhs);
}
// The decimals Mag, Half and Fig4 (four figures, FloatToStr4Fig) print a value with.
int MagDp(double x)
{
    return DecPlacesForValue(static_cast<float>(x));
}
int HalfDp(double x)
{
    return MagDecimals(x);
}
int Fig4Dp(double x)
{
    const double a = std::abs(x);
    return x == 0 ? 3 : a < 1 ? 4 : a < 10 ? 3 : a < 100 ? 2 : a < 1000 ? 1 : 0;
}
// A demand and the capacity it is checked against, with `demandDp` and `capacityDp` decimals, or
// with the decimals that tell them apart where the figures would not read as the values compare.
struct VerdictPair {
    QString demand, capacity;
};
// More decimals than its own a figure of a verdict may take: enough to tell apart a demand and a
// capacity as close as two loads a millionth apart either side of the verdict's edge.
constexpr int kVerdictMost = 6;
VerdictPair Verdict(double demand, int demandDp, double capacity, int capacityDp)
{
    const VerdictFigureDecimals f =
        VerdictFiguresUpTo(demand, demandDp, capacity, capacityDp, 1, kVerdictMost);
    return {FloatToStrDP(f.demand, false, demand), FloatToStrDP(f.capacity, false, capacity)};
}
// "Shear on upper section = 25.93 kN > shear capacity = 25.89 kN FAIL" and the like.
QString FailRelation(const QString& demandName, double demand, int demandDp, const QString& capacityName,
                     double capacity, int capacityDp)
{
    const VerdictPair v = Verdict(demand, demandDp, capacity, capacityDp);
    return demandName + QStringLiteral(" = ") + v.demand + QStringLiteral(" kN > ") + capacityName +
           QStringLiteral(" = ") + v.capacity + QStringLiteral(" kN <e>FAIL<->");
}
bool isCompact(TSectClass c)
{
    return c == TSectClass::sePlastic || c == TSectClass::seCompact;
}
QString className(TSectClass c)
{
    switch (c) {
    case TSectClass::sePlastic:
        return QStringLiteral("plastic");
    case TSectClass::seCompact:
        return QStringLiteral("compact");
    case TSectClass::seSemiCompact:
        return QStringLiteral("semi-compact");
    case TSectClass::seSlender:
        return QStringLiteral("slender");
    case TSectClass::seNonSlender:
        return QStringLiteral("non-slender");
    default:
        return QStringLiteral("?");
    }
}

} // namespace

QString FloatToStr4Fig(double x, bool thousandsFrom1000)
{
    return FloatToStrDP(Fig4Dp(x), std::abs(x) < 1000 || thousandsFrom1000, x);
}

QStringList TVTHole::headingLines(bool centred) const
{
    // The opening as typed, the one that will be cut; a hole of several as the web has it, and the
    // openings that make it.
    const THolePosData& p = Together.empty() ? PosData : Checked;
    const QString name =
        Together.empty() ? QStringLiteral("Web opening ") + QString::number(Number()) : CheckedName();
    QStringList out{tag(5) + QStringLiteral("<e>") + name + QStringLiteral("<->: <e>") +
                    QString::number(p.Len) + QStringLiteral("mm x ") + QString::number(p.Ht) +
                    QStringLiteral("mm deep<-> at ") + FloatToStrFix(2, p.x1) + QStringLiteral("m from R1 ") +
                    (centred ? QStringLiteral("central about N.A.") : QString())};
    if (Together.empty())
        return out;
    out << QString()
        << QStringLiteral(
               "These openings overlap or touch and leave one hole in the web: it is checked as one "
               "opening, from the first's start to the last's end and from the highest top to the "
               "lowest bottom of them");
    int endSoFar = 0;
    const TBaseHole* farthest = nullptr;
    bool sameStiffeners = true;
    for (const TBaseHole* h : Together) {
        const THolePosData& q = h->PosData;
        QString line = QStringLiteral("Opening ") + QString::number(h->Number()) + QStringLiteral(": ") +
                       h->SummaryLine();
        const int start = PlaceMm(q.x1);
        if (farthest)
            line += (start < endSoFar ? QStringLiteral(" (overlaps opening ")
                                      : QStringLiteral(" (touches opening ")) +
                    QString::number(farthest->Number()) + QLatin1Char(')');
        if (!farthest || start + q.Len > endSoFar) {
            endSoFar = start + q.Len;
            farthest = h;
        }
        sameStiffeners = sameStiffeners && q.Stiff2Sides == PosData.Stiff2Sides &&
                         q.StiffThkCode == PosData.StiffThkCode && q.Weldsize == PosData.Weldsize;
        out << line;
    }
    if (!sameStiffeners)
        out << QStringLiteral("Stiffeners and welds as chosen for opening ") + QString::number(Number());
    return out;
}

QString TBaseHole::TogetherNumbers() const
{
    if (Together.empty())
        return QString::number(Number());
    std::vector<int> numbers;
    for (const TBaseHole* h : Together)
        numbers.push_back(h->Number());
    std::sort(numbers.begin(), numbers.end());
    QString out;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0)
            out += i + 1 == numbers.size() ? QStringLiteral(" and ") : QStringLiteral(", ");
        out += QString::number(numbers[i]);
    }
    return out;
}

QString TBaseHole::CheckedName() const
{
    return Together.empty() ? QStringLiteral("Web opening ") + QString::number(Number())
                            : QStringLiteral("Openings ") + TogetherNumbers() + QStringLiteral(" together");
}

QString TBaseHole::CheckedSummaryLine() const
{
    if (Together.empty())
        return SummaryLine();
    const THolePosData& p = Checker().Checked;
    return QString::number(p.Len) + QStringLiteral(" x ") + QString::number(p.Ht) + QStringLiteral("mm at ") +
           FloatToStrFix(3, p.x1) + QStringLiteral("m. from R1");
}

void TVTHole::refuseMultiMember()
{
    FaiLModes.include(fmCannotHandle);
    Lines =
        QStringList{QString(), QString()} + headingLines(PosData.VPosXP.startsWith(QLatin1Char('='))) +
        QStringList{QString(), QStringLiteral("Vantrose does not handle openings in multi-section beams")};
}

TBaseHole::TPrintedDp TVTHole::printedDecimals() const
{
    // Each figure by its line's format; a quantity that several lines print, in the most exact of
    // their formats (one figure of it on the sheet).
    TPrintedDp d;
    d.set = true;
    // The moment at the opening's end: magnitude where it is stated, "half" in the axial force's
    // working.
    d.Mmax = std::max(MagDp(Mmax), HalfDp(Mmax));
    d.Shear = MagDp(Shear);
    d.lever = 1;
    d.Tax = MagDp(Tax);
    d.VmActual = MagDp(VmActual);
    d.VmCapac = MagDp(VmCapac);
    d.t = 1;
    d.B = 1;
    d.T = 1;
    d.py = 0;
    const double VA[2] = {va.t, va.b}, VC[2] = {vc.t, vc.b}, TE[2] = {Te.t, Te.b}, FY[2] = {Fy.t, Fy.b};
    for (int k = 0; k < 2; ++k) {
        d.TD[k] = 1;
        d.dw[k] = 1;
        // The upper tee's shear prints in four figures, its capacity by "half", off the axis; each
        // also by magnitude in its effective web thickness.
        const bool upperOff = k == 0 && !Centered;
        d.va[k] = upperOff ? std::max(Fig4Dp(VA[k]), MagDp(VA[k])) : MagDp(VA[k]);
        d.vc[k] = upperOff ? std::max(HalfDp(VC[k]), MagDp(VC[k])) : MagDp(VC[k]);
        d.Te[k] = PropDecimals(TE[k]);
        d.Fy[k] = HalfDp(FY[k]);
    }
    // Centred, both tees are one: printed alike.
    if (Centered)
        for (int* pair : {d.TD, d.dw, d.va, d.vc, d.Te, d.Fy})
            pair[0] = pair[1] = std::max(pair[0], pair[1]);
    return d;
}

void TVTHole::refuseOutsideLimits()
{
    Lines = QStringList{QString(), QString()} + headingLines(Centered) +
            QStringList{QString(), QStringLiteral("<e>Opening outside the section's limits<->: ") +
                                       LimitProblem + PassMark(false)};
}

void TVTHole::MakeLines()
{
    const THolePosData& p = Checked;
    Lines.clear();
    Lines << QString() << QString();
    const double span = Loads() ? Loads()->Span() : 0;
    Lines << headingLines(Centered);
    // An opening that does not lie within the span (the Openings page refuses one the same way): its
    // position first, in the words of its domain on the span, then the opening as a whole.
    QString written;
    if (const QString why = OpeningPositionOnSpanProblem(p.x1, p.Len, span, &written); !why.isEmpty()) {
        Lines << QString() << QStringLiteral("<e>WARNING<->: Opening falls outside span !!!")
              << QStringLiteral("Opening falls outside span: position (m from R1) \"") + written +
                     QStringLiteral("\": ") + why;
        FaiLModes.include(fmCannotHandle);
        return;
    }
    if (const QString outside = OpeningSpanProblem(p.x1, p.Len, span); !outside.isEmpty()) {
        Lines << QString() << QStringLiteral("<e>WARNING<->: Opening falls outside span !!!")
              << QStringLiteral("Opening falls outside span: ") + outside;
        FaiLModes.include(fmCannotHandle);
        return;
    }
    if (p.x1 < span / 10 || X2 > 0.9 * span)
        Lines << QString() << QStringLiteral("<e>WARNING<->: Opening is within L/10 of support");
    else if (p.x1 < 2 * D / 1000 || X2 > span - 2 * D / 1000)
        Lines << QString() << QStringLiteral("<e>WARNING<->: Opening is within 2D of support");

    // Every figure with its decimals (printedDecimals): the same wherever it stands.
    fDp = printedDecimals();
    const TPrintedDp& dp = fDp;
    const auto fig = [](double x, int decimals, bool thousands = false) {
        return FloatToStrDP(decimals, thousands, x);
    };
    const QString shearText = fig(Shear, dp.Shear);
    const QString mmaxText = fig(Mmax, dp.Mmax);
    Lines << QString()
          << QStringLiteral("Moment at end of opening nearest R") +
                 (atR1 ? QStringLiteral("1") : QStringLiteral("2")) + QStringLiteral(" = ") + mmaxText +
                 (MHogging ? QStringLiteral(" kNm hogging   Shear = ") : QStringLiteral(" kNm   Shear = ")) +
                 shearText + QStringLiteral(" kN")
          << QString();
    const double TD[2] = {T + dw.t, T + dw.b};
    const double DW[2] = {dw.t, dw.b};
    const double VA[2] = {va.t, va.b}, VC[2] = {vc.t, vc.b}, TE[2] = {Te.t, Te.b}, FY[2] = {Fy.t, Fy.b};
    if (!Centered)
        Lines << QStringLiteral("Top of opening is ") + p.VPosXP + QStringLiteral("mm below top of beam");
    if (Centered) {
        Lines << QStringLiteral("Upper and lower web depths = ") + fig(DW[0], dp.dw[0]) + QLatin1Char('/') +
                     fig(TD[0], dp.TD[0]) + QStringLiteral(" mm excluding/including flange");
    } else {
        Lines << tag(2) + QStringLiteral("Upper web depth = ") + fig(DW[0], dp.dw[0]) + QLatin1Char('/') +
                     fig(TD[0], dp.TD[0]) + QStringLiteral(" mm excluding/including flange");
        Lines << QStringLiteral("Lower web depth = ") + fig(DW[1], dp.dw[1]) + QLatin1Char('/') +
                     fig(TD[1], dp.TD[1]) + QStringLiteral(" mm do.");
    }
    Lines << QString();
    const QString tText = fig(t, dp.t), pyText = fig(py, dp.py);
    // "0.9 x t x (T + dw) x 0.6 x py/1000 = vc kN" of tee k, and its verdict against va: where
    // the two would read the same or in an order that hides it, vc with the digits that show it.
    const auto capacity = [&](int k) {
        const VerdictFigure vc = CapacityFigure(VA[k], dp.va[k], VC[k], dp.vc[k]);
        return QStringLiteral("0.9 x ") + tText + QStringLiteral(" x ") + fig(TD[k], dp.TD[k]) +
               QStringLiteral(" x 0.6 x ") + pyText + QStringLiteral("/1000") + QStringLiteral(" = ") +
               fig(VC[k], vc.decimals) + QStringLiteral(" kN") + OkFail(VC[k], VA[k]) + vc.note;
    };
    if (Centered) {
        Lines << tag(5) + QStringLiteral("Shear on upper and lower sections = ") + fig(VA[1], dp.va[1]) +
                     QStringLiteral(" kN");
        Lines << QStringLiteral("Shear capacity of each section = ") + capacity(1);
    } else {
        Lines << tag(5) + QStringLiteral("Shear on upper section = ") + fig(VA[0], dp.va[0], true) +
                     QStringLiteral(" kN   ") + QStringLiteral("<>>Shear capacity =  ") + capacity(0);
        Lines << QStringLiteral("Shear on lower section = ") + fig(VA[1], dp.va[1]) + QStringLiteral(" kN") +
                     QStringLiteral("<!>Shear capacity = ") + capacity(1);
    }
    if (!(Te.t == t && Te.b == t)) {
        // The web of a tee counts in full under less than half its shear capacity, reduced by
        // sqrt(1 - (V/Vc)^2) up to it, and not at all beyond it (where the root has no value).
        const auto effective = [&](const QString& head, int k) -> QString {
            const QString v = fig(VA[k], dp.va[k]), c = fig(VC[k], dp.vc[k]);
            if (TE[k] == t)
                return head + tText + QStringLiteral(" mm (shear less than half the shear capacity)");
            if (TE[k] <= 0) {
                // The shear against the capacity on this line: where their figures would read the
                // same, both with the digits that show the shear the larger (where any do).
                const VerdictFigure r = CapacityFigure(VA[k], dp.va[k], VC[k], dp.vc[k], true);
                const bool apart = VA[k] > VC[k] && r.note.isEmpty();
                return head + QStringLiteral("0 mm (shear ") + fig(VA[k], r.other(dp.va[k])) +
                       (apart ? QStringLiteral(" kN > shear capacity ")
                              : QStringLiteral(" kN, the same as the shear capacity ")) +
                       fig(VC[k], r.decimals) + QStringLiteral(" kN: the web is not counted)");
            }
            return head + tText + QStringLiteral(" x <`>(1 - (") + v + QLatin1Char('/') + c +
                   QStringLiteral(")<2>) = ") + fig(TE[k], dp.Te[k], true) +
                   QStringLiteral(" mm (shear above half the shear capacity)");
        };
        Lines << QString();
        Lines << effective(QStringLiteral("Upper section effective web thickness, t<\\>e</> = "), 0);
        Lines << effective(QStringLiteral("Lower section effective web thickness, t<\\>e</>' = "), 1);
    }
    Lines << QString();
    if (Centered) {
        Lines << QStringLiteral("!52")
              << tag(5) + QStringLiteral("Upper and lower section centroids from o/s of flanges<!>= ") +
                     F1(xu.t) + QStringLiteral(" mm<<>");
    } else {
        Lines << QStringLiteral("!41")
              << tag(5) + QStringLiteral("Upper section centroid from o/s of flange<!>= ") + F1(xu.t) +
                     QStringLiteral(" mm<<>")
              << QStringLiteral("Lower section do.<!>= ") + F1(xu.b) + QStringLiteral(" mm");
    }
    const double lever = D - xu.t - xu.b;
    Lines << QStringLiteral("Distance between centroids of sections<!>= ") + fig(lever, dp.lever) +
                 QStringLiteral(" mm");
    Lines << QStringLiteral("Axial force, T<\\>0</>, in upper and lower sections = ") + mmaxText +
                 QStringLiteral(" x 1000/") + FloatToStrTrim(dp.lever, false, lever) + QStringLiteral(" = ") +
                 fig(Tax, dp.Tax) + QStringLiteral(" kN");
    Lines << QString() << QStringLiteral("!18");
    const QString BT = fig(B, dp.B) + QLatin1Char('x') + fig(T, dp.T);
    // "(B x T + dw x te) x py/1000 = Fy kN" of tee k, and its verdict against T0.
    const auto axial = [&](int k) {
        const VerdictFigure fy = CapacityFigure(Tax, dp.Tax, FY[k], dp.Fy[k]);
        return BT + QStringLiteral(" + ") + fig(DW[k], dp.dw[k]) + QLatin1Char('x') +
               fig(TE[k], dp.Te[k], true) + QStringLiteral(") x ") + pyText + QStringLiteral("/1000 = ") +
               fig(FY[k], fy.decimals) + QStringLiteral(" kN") + OkFail(FY[k], Tax) + fy.note;
    };
    // A web thinner than t counts only in part, for its shear (the effective thickness lines above).
    const auto reduced = [&](int k) {
        return TE[k] < t ? QStringLiteral(" with web t<\\>e</> for its shear") : QString();
    };
    Lines << tag(2) + QStringLiteral("Axial capacities: <!>Upper section, F<\\>yt</>") + reduced(0) +
                 QStringLiteral(" = (") + axial(0);
    Lines << QStringLiteral("<!>Lower section, F<\\>yb</>") + reduced(1) + QStringLiteral(" = (") + axial(1);
    Lines << QString()
          << tag(5) + QStringLiteral("Vierendeel moment = ") + shearText + QStringLiteral(" x ") +
                 QString::number(p.Len) + QStringLiteral("/1000 = ") + fig(VmActual, dp.VmActual) +
                 QStringLiteral(" kNm");
    Lines << QString();
    if (!LimitProblem.isEmpty()) {
        // Stiffeners needed, and the opening too deep to have them: checked unstiffened.
        Lines << QStringLiteral("<e>Opening outside the section's limits<->: ") + LimitProblem +
                     PassMark(false);
    } else if (VmCapac >= VmActual && fStiffCount == 0) {
        Lines << QStringLiteral("Stiffeners are not required");
    } else {
        Lines << QStringLiteral("<@>Use ") + QString::number(fStiffCount) + QStringLiteral("no ") +
                     QString::number(fStiffWid) + QStringLiteral("mm x ") + QString::number(fStiffThk) +
                     QStringLiteral("mm stiffener") + (fStiffCount == 1 ? QString() : QStringLiteral("s")) +
                     QStringLiteral(" top and bottom with ") + QString::number(p.Weldsize) +
                     QStringLiteral("mm fillet welds extending ") + QString::number(lweld) +
                     QStringLiteral("mm beyond ends of opening") + QStringLiteral("  (overall stiffener") +
                     QStringLiteral(" length ") + QString::number(2 * lweld + p.Len) +
                     QStringLiteral("mm). Inner faces of") +
                     QStringLiteral(" stiffeners assumed to be 8mm from edges of opening.");
    }
    if (fStiffCount == 0) {
        if (TSec.t == TSec.b)
            Lines << QStringLiteral("Unstiffened upper and lower sections are ") + className(TSec.t);
        else
            Lines << QStringLiteral("Upper section is ") + className(TSec.t) +
                         QStringLiteral("   Lower section is ") + className(TSec.b) +
                         QStringLiteral(" (both unstiffened)");
    } else {
        Lines << QStringLiteral("Stiffened upper and lower sections are compact");
    }
    Lines << QString();
    if (isCompact(TSec.t))
        Lines << QStringLiteral("Upper section plastic modulus, S<\\>x</> = ") + Fig3(TSx.t) +
                     QStringLiteral("cm<3>  Moment capacity, M<\\>pt</> = ") + Fig3(Mp.t) +
                     QStringLiteral(" kNm");
    else
        Lines << QStringLiteral("Upper section elastic modulus, Z<\\>x</> = ") + Fig3(TZx.t) +
                     QStringLiteral("cm<3>  Moment capacity, M<\\>et</> = ") + Fig3(Me.t) +
                     QStringLiteral(" kNm");
    if (isCompact(TSec.b))
        Lines << QStringLiteral("Lower section plastic modulus, S<\\>x</> = ") + Fig3(TSx.b) +
                     QStringLiteral("cm<3>  Moment capacity, M<\\>pb</> = ") + Fig3(Mp.b) +
                     QStringLiteral(" kNm");
    else
        Lines << QStringLiteral("Lower section elastic modulus, Z<\\>x</> = ") + Fig3(TZx.b) +
                     QStringLiteral("cm<3>  Moment capacity, M<\\>eb</> = ") + Fig3(Me.b) +
                     QStringLiteral(" kNm");
    const bool compact = isCompact(TSec.t) && isCompact(TSec.b);
    QString start;
    if (fStiffCount == 0 && compact)
        start = QStringLiteral(
            "Vierendeel capacity, M<\\>v</> = 0.9 x (2 M<\\>pt</>(1-(T<\\>0</>/F<\\>yt</>)<2>) + "
            "2 M<\\>pb</>(1-(T<\\>0</>/F<\\>yb</>)<2>)) = ");
    else if (fStiffCount == 0)
        start = QStringLiteral(
            "Vierendeel moment capacity, M<\\>v</> = 0.9 x (2 M<\\>et</>(1-T<\\>0</>/F<\\>yt</>) + "
            "2 M<\\>eb</>(1-T<\\>0</>/F<\\>yb</>)) = ");
    else if (compact)
        start =
            QStringLiteral("Vierendeel moment capacity, M<\\>v</> = 2 M<\\>pt</>(1-T<\\>0</>/F<\\>yt</>) + "
                           "2 M<\\>pb</>(1-T<\\>0</>/F<\\>yb</>) = ");
    else
        start =
            QStringLiteral("Vierendeel moment capacity, M<\\>v</> = 2 M<\\>et</>(1-T<\\>0</>/F<\\>yt</>) + "
                           "2 M<\\>eb</>(1-T<\\>0</>/F<\\>yb</>) = ");
    const VerdictFigure vm = CapacityFigure(VmActual, dp.VmActual, VmCapac, dp.VmCapac);
    Lines << QString()
          << start + fig(VmCapac, vm.decimals) + QStringLiteral(" kNm") + OkFail(VmCapac, VmActual) + vm.note;
    addEndLines();
}

namespace
{

QString endName(bool nearR1)
{
    return nearR1 ? QStringLiteral("R1") : QStringLiteral("R2");
}
// Vierendeel moment over capacity, 3 decimals, or the more that tell it from 1; "no capacity" for a
// moment without capacity.
QString ratioText(const TOpeningEnd& e)
{
    if (!(e.VmActual > 0))
        return QStringLiteral("0.000");
    if (!(e.VmCapac > 0))
        return QStringLiteral("no capacity");
    const double r = e.VmActual / e.VmCapac;
    return FloatToStrFix(VerdictDecimalsUpTo(r, 1.0, 3, kVerdictMost), r);
}
// The Vierendeel moment and capacity of the end that does not govern, as the line comparing the
// ends and the member's report print them (by magnitude, as the governing end's), each the one
// figure of it; where the two would read the same or hide the verdict, both with the digits that
// show it (on that line alone).
struct OtherEndFigures {
    QString moment, capacity;
    QString tie; // the words where the two as printed read the same
};
OtherEndFigures otherEndFigures(const TOpeningEnd& e)
{
    const int md = MagDp(e.VmActual), cd = MagDp(e.VmCapac);
    const VerdictFigure c = CapacityFigure(e.VmActual, md, e.VmCapac, cd, true);
    return {FloatToStrDP(c.other(md), true, e.VmActual), FloatToStrDP(c.decimals, true, e.VmCapac), c.note};
}

} // namespace

void TVTHole::addEndLines()
{
    const TOpeningEnd& gov = Ends[atR1 ? 0 : 1];
    const TOpeningEnd& other = Ends[atR1 ? 1 : 0];
    const OtherEndFigures otherFig = otherEndFigures(other);
    Lines << QString()
          << QStringLiteral("End of opening nearest ") + endName(gov.atR1) +
                 QStringLiteral(" governs: Vierendeel moment/capacity = ") + ratioText(gov) +
                 QStringLiteral("; at end nearest ") + endName(other.atR1) + QStringLiteral(" = ") +
                 otherFig.moment + QLatin1Char('/') + otherFig.capacity + QStringLiteral(" kNm = ") +
                 ratioText(other);
    // Tee shear and tee axial force fail the opening at either end: the other end's failures.
    const bool shear = other.FailModes.contains(fmTeeShear);
    const bool axial = other.FailModes.contains(fmTeeAxial);
    if (!shear && !axial)
        return;
    Lines << QStringLiteral("At end of opening nearest ") + endName(other.atR1) +
                 QStringLiteral(": moment = ") + FloatToStrDec(other.Mmax) +
                 (other.MHogging ? QStringLiteral(" kNm hogging   Shear = ")
                                 : QStringLiteral(" kNm   Shear = ")) +
                 FloatToStrDec(other.Shear) + QStringLiteral(" kN");
    if (shear) {
        if (!(other.va.t <= other.vc.t))
            Lines << FailRelation(QStringLiteral("Shear on upper section"), other.va.t, MagDp(other.va.t),
                                  QStringLiteral("shear capacity"), other.vc.t, MagDp(other.vc.t));
        if (!(other.va.b <= other.vc.b))
            Lines << FailRelation(QStringLiteral("Shear on lower section"), other.va.b, MagDp(other.va.b),
                                  QStringLiteral("shear capacity"), other.vc.b, MagDp(other.vc.b));
    }
    if (axial) {
        if (!(other.Fy.t >= other.Tax))
            Lines << FailRelation(QStringLiteral("Axial force, T<\\>0</>"), other.Tax, MagDp(other.Tax),
                                  QStringLiteral("upper section axial capacity, F<\\>yt</>"), other.Fy.t,
                                  HalfDp(other.Fy.t));
        if (!(other.Fy.b >= other.Tax))
            Lines << FailRelation(QStringLiteral("Axial force, T<\\>0</>"), other.Tax, MagDp(other.Tax),
                                  QStringLiteral("lower section axial capacity, F<\\>yb</>"), other.Fy.b,
                                  HalfDp(other.Fy.b));
    }
}

QStringList TBaseHole::FailReasonLines() const
{
    QStringList out;
    // One checked with another tells nothing of its own: the first of its hole tells the hole's.
    if (FaiLModes.empty() || !Leads())
        return out;
    // The opening as typed, the one that will be cut; a hole of several as the web has it.
    const QString head = CheckedName() + QStringLiteral(" (") + CheckedSummaryLine() + QStringLiteral(")");
    const auto fail = QStringLiteral(" <e>FAIL<->");
    // An opening the section cannot take as typed: its size or position and the limit.
    if (FaiLModes.contains(fmOpeningLimits))
        out << head + QStringLiteral(": outside the section's limits: ") + LimitProblem + fail;
    // An opening that could not be checked: the reason its check gave, as it gave it.
    if (FaiLModes.contains(fmCannotHandle)) {
        QString why;
        for (const QString& l : Lines)
            if (!l.trimmed().isEmpty() && !l.contains(QLatin1String("Web opening ")))
                why = l;
        out << head + QStringLiteral(": ") + (why.isEmpty() ? QStringLiteral("not checked") : why) + fail;
    }
    // Each failing end: a line naming it, then each failure with its figures under it, as the
    // opening's sheet prints them: the governing end's as its working lines (fDp), the other end's
    // as the lines that compare the two ends.
    const QString indent = QStringLiteral("  ");
    for (const TOpeningEnd& e : Ends) {
        if (e.FailModes.empty())
            continue;
        const bool governing = e.atR1 == atR1 && fDp.set;
        const auto dpOr = [governing](int sheet, int own) { return governing ? sheet : own; };
        out << head + QStringLiteral(", end nearest ") + endName(e.atR1) + QStringLiteral(":");
        if (e.FailModes.contains(fmTeeShear)) {
            if (!(e.va.t <= e.vc.t))
                out << indent + FailRelation(QStringLiteral("Shear on upper section"), e.va.t,
                                             dpOr(fDp.va[0], MagDp(e.va.t)), QStringLiteral("shear capacity"),
                                             e.vc.t, dpOr(fDp.vc[0], MagDp(e.vc.t)));
            if (!(e.va.b <= e.vc.b))
                out << indent + FailRelation(QStringLiteral("Shear on lower section"), e.va.b,
                                             dpOr(fDp.va[1], MagDp(e.va.b)), QStringLiteral("shear capacity"),
                                             e.vc.b, dpOr(fDp.vc[1], MagDp(e.vc.b)));
        }
        if (e.FailModes.contains(fmTeeAxial)) {
            if (!(e.Fy.t >= e.Tax))
                out << indent + FailRelation(QStringLiteral("Axial force, T<\\>0</>"), e.Tax,
                                             dpOr(fDp.Tax, MagDp(e.Tax)),
                                             QStringLiteral("upper section axial capacity, F<\\>yt</>"),
                                             e.Fy.t, dpOr(fDp.Fy[0], HalfDp(e.Fy.t)));
            if (!(e.Fy.b >= e.Tax))
                out << indent + FailRelation(QStringLiteral("Axial force, T<\\>0</>"), e.Tax,
                                             dpOr(fDp.Tax, MagDp(e.Tax)),
                                             QStringLiteral("lower section axial capacity, F<\\>yb</>"),
                                             e.Fy.b, dpOr(fDp.Fy[1], HalfDp(e.Fy.b)));
        }
        if (e.FailModes.contains(fmVierendeel)) {
            QString moment, capacity, tie;
            if (governing) {
                // Both on this line: where their figures would read the same, both with the digits
                // that show the verdict.
                const VerdictFigure c =
                    CapacityFigure(e.VmActual, fDp.VmActual, e.VmCapac, fDp.VmCapac, true);
                moment = FloatToStrDP(c.other(fDp.VmActual), false, e.VmActual);
                capacity = FloatToStrDP(c.decimals, false, e.VmCapac);
                tie = c.note;
            } else {
                const OtherEndFigures f = otherEndFigures(e);
                moment = f.moment;
                capacity = f.capacity;
                tie = f.tie;
            }
            // Read the same to the last digit printed: no relation, the note says which side.
            out << indent + QStringLiteral("Vierendeel moment = ") + moment +
                       (tie.isEmpty() ? QStringLiteral(" kNm > ") : QStringLiteral(" kNm, ")) +
                       QStringLiteral("Vierendeel capacity, M<\\>v</> = ") + capacity +
                       QStringLiteral(" kNm") + fail + tie;
        }
    }
    return out;
}

} // namespace vt
