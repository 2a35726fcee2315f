// The report lines of one web opening check.

#include "core/MainLink.h"
#include "core/NumberText.h"
#include "loads/BeamLoadList.h"
#include "project/StlSection.h"
#include "steelbeam/SteelBeamText.h"
#include "steelbeam/WebOpening.h"

#include <cmath>

namespace vt
{

namespace
{

QString tag(int code)
{
    return QString(QChar(31)) + QChar(code);
}
QString OpeningF0(double x)
{
    return FloatToStrFix(0, x);
}
QString F1(double x)
{
    return FloatToStrFix(1, x);
}
// Magnitude: DecPlacesForValue decimals.
QString Mag(double x)
{
    return FloatToStrDec(x);
}
// Half: 3 decimals below 0.5, 2 below 25, 1 below 100, else none.
QString Half(double x)
{
    return FloatToStrMag(x);
}
// Three figures.
QString Fig3(double x)
{
    return FloatToStrProp(x);
}
// The moment and shear at an opening's end: four figures, as the QA lines and every line that uses
// them print them.
QString Fig4(double x)
{
    return FloatToStr4Fig(x, true);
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
VerdictPair Verdict(double demand, int demandDp, double capacity, int capacityDp)
{
    const VerdictFigureDecimals f = VerdictFigures(demand, demandDp, capacity, capacityDp);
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

QString TVTHole::headingLine(bool centred) const
{
    // The opening as typed: a size the check had to reduce is named with its checked size below.
    const THolePosData& p = PosData;
    return tag(5) + QStringLiteral("<e>Web opening ") + QString::number(Number()) +
           QStringLiteral("<->: <e>") + QString::number(p.Len) + QStringLiteral("mm x ") +
           QString::number(p.Ht) + QStringLiteral("mm deep<-> at ") + FloatToStrFix(2, p.x1) +
           QStringLiteral("m from R1 ") + (centred ? QStringLiteral("central about N.A.") : QString());
}

void TVTHole::refuseMultiMember()
{
    FaiLModes.include(fmCannotHandle);
    Lines =
        QStringList{QString(), QString(), headingLine(PosData.VPosXP.startsWith(QLatin1Char('='))), QString(),
                    QStringLiteral("Vantrose does not handle openings in multi-section beams")};
}

void TVTHole::MakeLines()
{
    const THolePosData& p = Checked;
    Lines.clear();
    Lines << QString() << QString();
    const double span = Loads() ? Loads()->Span() : 0;
    Lines << headingLine(Centered);
    for (const TAdjustment& a : Adjustments)
        Lines << QString() << a.reportLine;
    if (p.x1 < 0 || X2 > span) {
        Lines << QString() << QStringLiteral("<e>WARNING<->: Opening falls outside span !!!");
        FaiLModes.include(fmCannotHandle);
        return;
    }
    if (p.x1 < span / 10 || X2 > 0.9 * span)
        Lines << QString() << QStringLiteral("<e>WARNING<->: Opening is within L/10 of support");
    else if (p.x1 < 2 * D / 1000 || X2 > span - 2 * D / 1000)
        Lines << QString() << QStringLiteral("<e>WARNING<->: Opening is within 2D of support");

    Lines << QString()
          << QStringLiteral("Moment at end of opening nearest R") +
                 (atR1 ? QStringLiteral("1") : QStringLiteral("2")) + QStringLiteral(" = ") + Fig4(Mmax) +
                 QStringLiteral(" kNm   Shear = ") + Fig4(Shear) + QStringLiteral(" kN")
          << QString();
    if (!Centered)
        Lines << QStringLiteral("Top of opening is ") + p.VPosXP + QStringLiteral("mm below top of beam");
    if (Centered) {
        Lines << QStringLiteral("Upper and lower web depths = ") + F1(dw.t) + QLatin1Char('/') +
                     F1(T + dw.t) + QStringLiteral(" mm excluding/including flange");
    } else {
        Lines << tag(2) + QStringLiteral("Upper web depth = ") + F1(dw.t) + QLatin1Char('/') + F1(T + dw.t) +
                     QStringLiteral(" mm excluding/including flange");
        Lines << QStringLiteral("Lower web depth = ") + F1(dw.b) + QLatin1Char('/') + F1(T + dw.b) +
                     QStringLiteral(" mm do.");
    }
    Lines << QString();
    const QString pyText = OpeningF0(py);
    if (Centered) {
        const VerdictPair v = Verdict(va.b, MagDp(va.b), vc.b, MagDp(vc.b));
        Lines << tag(5) + QStringLiteral("Shear on upper and lower sections = ") + v.demand +
                     QStringLiteral(" kN");
        Lines << QStringLiteral("Shear capacity of each section = 0.9 x ") + F1(t) + QStringLiteral(" x ") +
                     F1(T + dw.b) + QStringLiteral(" x 0.6 x ") + pyText + QStringLiteral("/1000") +
                     QStringLiteral(" = ") + v.capacity + QStringLiteral(" kN") + OkFail(vc.b, va.b);
    } else {
        const VerdictPair up = Verdict(va.t, Fig4Dp(va.t), vc.t, HalfDp(vc.t));
        const VerdictPair lo = Verdict(va.b, MagDp(va.b), vc.b, MagDp(vc.b));
        Lines << tag(5) + QStringLiteral("Shear on upper section = ") + up.demand + QStringLiteral(" kN   ") +
                     QStringLiteral("<>>Shear capacity =  0.9 x ") + F1(t) + QStringLiteral(" x ") +
                     F1(T + dw.t) + QStringLiteral(" x 0.6 x ") + pyText + QStringLiteral("/1000") +
                     QStringLiteral(" = ") + up.capacity + QStringLiteral(" kN") + OkFail(vc.t, va.t);
        Lines << QStringLiteral("Shear on lower section = ") + lo.demand + QStringLiteral(" kN") +
                     QStringLiteral("<!>Shear capacity = 0.9 x ") + F1(t) + QStringLiteral(" x ") +
                     F1(T + dw.b) + QStringLiteral(" x 0.6 x ") + pyText + QStringLiteral("/1000") +
                     QStringLiteral(" = ") + lo.capacity + QStringLiteral(" kN") + OkFail(vc.b, va.b);
    }
    if (!(Te.t == t && Te.b == t)) {
        // The web of a tee counts in full under less than half its shear capacity, reduced by
        // sqrt(1 - (V/Vc)^2) up to it, and not at all beyond it (where the root has no value).
        const auto effective = [&](const QString& head, double v, double c, double te) -> QString {
            if (te == t)
                return head + F1(t) + QStringLiteral(" mm (shear less than half the shear capacity)");
            if (te <= 0)
                return head + QStringLiteral("0 mm (shear ") + Mag(v) +
                       QStringLiteral(" kN > shear capacity ") + Mag(c) +
                       QStringLiteral(" kN: the web is not counted)");
            return head + F1(t) + QStringLiteral(" x <`>(1 - (") + Mag(v) + QLatin1Char('/') + Mag(c) +
                   QStringLiteral(")<2>) = ") + Fig3(te) + QStringLiteral(" mm");
        };
        Lines << QString();
        Lines << effective(QStringLiteral("Upper section effective web thickness, t<\\>e</> = "), va.t, vc.t,
                           Te.t);
        Lines << effective(QStringLiteral("Lower section effective web thickness, t<\\>e</>' = "), va.b, vc.b,
                           Te.b);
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
    Lines << QStringLiteral("Distance between centroids of sections<!>= ") + F1(lever) +
                 QStringLiteral(" mm");
    Lines << QStringLiteral("Axial force, T<\\>0</>, in upper and lower sections = ") + Fig4(Mmax) +
                 QStringLiteral(" x 1000/") + FloatToStrTrim(1, false, lever) + QStringLiteral(" = ") +
                 Mag(Tax) + QStringLiteral(" kN");
    Lines << QString() << QStringLiteral("!18");
    Lines << tag(2) + QStringLiteral("Axial capacities: <!>Upper section, F<\\>yt</> = (") + F1(B) +
                 QLatin1Char('x') + F1(T) + QStringLiteral(" + ") + F1(dw.t) + QLatin1Char('x') + Fig3(Te.t) +
                 QStringLiteral(") x ") + pyText + QStringLiteral("/1000 = ") + Half(Fy.t) +
                 QStringLiteral(" kN") + OkFail(Fy.t, Tax);
    Lines << QStringLiteral("<!>Lower section, F<\\>yb</> = (") + F1(B) + QLatin1Char('x') + F1(T) +
                 QStringLiteral(" + ") + F1(dw.b) + QLatin1Char('x') + Fig3(Te.b) + QStringLiteral(") x ") +
                 pyText + QStringLiteral("/1000 = ") + Half(Fy.b) + QStringLiteral(" kN") + OkFail(Fy.b, Tax);
    Lines << QString()
          << tag(5) + QStringLiteral("Vierendeel moment = ") + Fig4(Shear) + QStringLiteral(" x ") +
                 QString::number(p.Len) + QStringLiteral("/1000 = ") + Mag(VmActual) + QStringLiteral(" kNm");
    Lines << QString();
    if (VmCapac >= VmActual && fStiffCount == 0) {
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
    Lines << QString() << start + Mag(VmCapac) + QStringLiteral(" kNm") + OkFail(VmCapac, VmActual);
    addEndLines();
}

namespace
{

QString endName(bool nearR1)
{
    return nearR1 ? QStringLiteral("R1") : QStringLiteral("R2");
}
// Vierendeel moment over capacity, 3 decimals; "no capacity" for a moment without capacity.
QString ratioText(const TOpeningEnd& e)
{
    if (!(e.VmActual > 0))
        return QStringLiteral("0.000");
    if (!(e.VmCapac > 0))
        return QStringLiteral("no capacity");
    return FloatToStrFix(3, e.VmActual / e.VmCapac);
}

} // namespace

void TVTHole::addEndLines()
{
    const TOpeningEnd& gov = Ends[atR1 ? 0 : 1];
    const TOpeningEnd& other = Ends[atR1 ? 1 : 0];
    Lines << QString()
          << QStringLiteral("End of opening nearest ") + endName(gov.atR1) +
                 QStringLiteral(" governs: Vierendeel moment/capacity = ") + ratioText(gov) +
                 QStringLiteral("; at end nearest ") + endName(other.atR1) + QStringLiteral(" = ") +
                 Fig4(other.VmActual) + QLatin1Char('/') + Fig4(other.VmCapac) + QStringLiteral(" kNm = ") +
                 ratioText(other);
    // Tee shear and tee axial force fail the opening at either end: the other end's failures.
    const bool shear = other.FailModes.contains(fmTeeShear);
    const bool axial = other.FailModes.contains(fmTeeAxial);
    if (!shear && !axial)
        return;
    Lines << QStringLiteral("At end of opening nearest ") + endName(other.atR1) +
                 QStringLiteral(": moment = ") + Fig4(other.Mmax) + QStringLiteral(" kNm   Shear = ") +
                 Fig4(other.Shear) + QStringLiteral(" kN");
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
    if (FaiLModes.empty())
        return out;
    // The opening as typed, and the size it was checked at when the section could not take it.
    const QString checkedAs = CheckedAsTyped() ? QString()
                                               : QStringLiteral(", checked as ") +
                                                     QString::number(Checked.Len) + QStringLiteral(" x ") +
                                                     QString::number(Checked.Ht) + QStringLiteral("mm");
    const QString head = QStringLiteral("Web opening ") + QString::number(Number()) + QStringLiteral(" (") +
                         SummaryLine() + checkedAs + QStringLiteral(")");
    const auto fail = QStringLiteral(" <e>FAIL<->");
    // An opening that could not be checked: the reason its check gave, as it gave it.
    if (FaiLModes.contains(fmCannotHandle)) {
        QString why;
        for (const QString& l : Lines)
            if (!l.trimmed().isEmpty() && !l.contains(QLatin1String("Web opening ")))
                why = l;
        out << head + QStringLiteral(": ") + (why.isEmpty() ? QStringLiteral("not checked") : why) + fail;
    }
    // Each failing end: a line naming it, then each failure with its figures under it.
    const QString indent = QStringLiteral("  ");
    for (const TOpeningEnd& e : Ends) {
        if (e.FailModes.empty())
            continue;
        out << head + QStringLiteral(", end nearest ") + endName(e.atR1) + QStringLiteral(":");
        if (e.FailModes.contains(fmTeeShear)) {
            if (!(e.va.t <= e.vc.t))
                out << indent + FailRelation(QStringLiteral("Shear on upper section"), e.va.t, MagDp(e.va.t),
                                             QStringLiteral("shear capacity"), e.vc.t, MagDp(e.vc.t));
            if (!(e.va.b <= e.vc.b))
                out << indent + FailRelation(QStringLiteral("Shear on lower section"), e.va.b, MagDp(e.va.b),
                                             QStringLiteral("shear capacity"), e.vc.b, MagDp(e.vc.b));
        }
        if (e.FailModes.contains(fmTeeAxial)) {
            if (!(e.Fy.t >= e.Tax))
                out << indent + FailRelation(QStringLiteral("Axial force, T<\\>0</>"), e.Tax, MagDp(e.Tax),
                                             QStringLiteral("upper section axial capacity, F<\\>yt</>"),
                                             e.Fy.t, HalfDp(e.Fy.t));
            if (!(e.Fy.b >= e.Tax))
                out << indent + FailRelation(QStringLiteral("Axial force, T<\\>0</>"), e.Tax, MagDp(e.Tax),
                                             QStringLiteral("lower section axial capacity, F<\\>yb</>"),
                                             e.Fy.b, HalfDp(e.Fy.b));
        }
        if (e.FailModes.contains(fmVierendeel)) {
            // As the opening's sheet prints them: the governing end's in its working lines, the
            // other end's in the line that compares the two ends.
            const bool governing = e.atR1 == atR1;
            const auto v = [governing](double x) { return governing ? Mag(x) : Fig4(x); };
            out << indent + QStringLiteral("Vierendeel moment = ") + v(e.VmActual) +
                       QStringLiteral(" kNm > Vierendeel capacity, M<\\>v</> = ") + v(e.VmCapac) +
                       QStringLiteral(" kNm") + fail;
        }
    }
    return out;
}

} // namespace vt
