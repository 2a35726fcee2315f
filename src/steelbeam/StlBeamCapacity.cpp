// Section capacity of a steel beam to BS 5950-1:2000: shear (4.2.3) with the shear buckling
// resistance of a slender unstiffened web (4.4.5), and moment capacity by section class (4.2.5.2)
// reduced for high coexisting shear (4.2.5.3, Annex H.3).

#include "core/MessageBoxes.h"
#include "core/NumberText.h"
#include "core/NumberTextFigures.h" // VerdictTieNote
#include "loads/LoadReport.h"
#include "project/SteelCatalogue.h"
#include "project/SteelUtils.h"
#include "steelbeam/SteelBeamText.h"
#include "steelbeam/StlBeam.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <vector>

namespace vt
{

namespace
{

QString F0(double x)
{
    return FloatToStrFix(0, x);
}
QString CapF1(double x)
{
    return FloatToStrFix(1, x);
}
QString D(double x)
{
    return FloatToStrDec(x);
}

bool compactClass(TSectClass c)
{
    return c == TSectClass::sePlastic || c == TSectClass::seCompact;
}

struct TWebBuckling {
    float q0, qe, lambdaW, qw;
};

// BS 5950-1 4.4.5 with H.1 for an unstiffened web (a/d infinite): qe = (1000/(d/t))^2,
// lambda_w = (0.6 pyw/qe)^0.5, qw = 0.6 pyw up to lambda_w = 0.9, else 0.9 x 0.6 pyw/lambda_w.
TWebBuckling webBuckling(int pyw, float dt)
{
    TWebBuckling w{};
    w.q0 = 0.6f * static_cast<float>(pyw);
    w.qe = (1000.0f / dt) * (1000.0f / dt);
    w.lambdaW = std::sqrt(w.q0 / w.qe);
    w.qw = w.lambdaW > 0.9f ? 0.9f * w.q0 / w.lambdaW : w.q0;
    return w;
}

// The walls that carry the shear: both webs of a rectangular or square hollow section, the one web
// of an I-section or channel (a circular hollow section is taken as one wall of its depth).
int wallsOf(TStlSection& sec)
{
    return sec.IsRHS() ? 2 : 1;
}

// 4.4.5: the shear buckling resistance of the unstiffened webs of `members` members, kN.
float bucklingResistance(TStlSection& sec, TStlGrade grade, int members)
{
    const TWebBuckling w = webBuckling(sec.GetWebPy(grade), sec.WebSR());
    return static_cast<float>(members * wallsOf(sec)) * w.qw * sec.DBF * sec.WebT / 1000.0f;
}

// The limit of d/t above which the web is checked for shear buckling, 63 epsilon.
float bucklingLimit(float py)
{
    return 63.0f * std::sqrt(275.0f / py);
}

} // namespace

float ShearCapacityOf(TStlSection& sec, TStlGrade grade, int members)
{
    const float py = static_cast<float>(sec.GetPy(grade));
    const float gross = 0.6f * py * (static_cast<float>(members) * sec.ShearArea()) / 1000.0f;
    // A web with d/t above 63 epsilon (BS 5950-1 4.2.3 asks for it above 70 epsilon in a rolled
    // section) is checked for shear buckling (4.4.5); the lesser resistance is the capacity.
    if (sec.WebSR() <= bucklingLimit(py))
        return gross;
    const float vb = bucklingResistance(sec, grade, members);
    return vb >= gross ? gross : vb;
}

int ShearCapacityDecimals(double pv)
{
    return std::max(MagDecimals(pv), DecPlacesForValue(static_cast<float>(pv)));
}

int ReducedCapacityDecimals(double mv)
{
    return std::max(MagDecimals(mv), DecPlacesForValue(static_cast<float>(mv)));
}

// ---- shear ---------------------------------------------------------------------------------------------

void TStlBeam::CheckShear(double Fv, int fvDecimals)
{
    TStlSection& sec = *ThisStl();
    const TStlGrade grade = Data->StlGrade;
    const int n = NoOfSecs();
    const float py = static_cast<float>(sec.GetPy(grade));
    const float Av = CBV.ShrArea;
    const float q = 0.6f * py;
    const float gross = q * Av / 1000.0f;
    const float eps = std::sqrt(275.0f / py);
    const float limit = bucklingLimit(py);
    const bool buckling = !(sec.WebSR() <= limit);
    const float vb = buckling ? ShearBucklingCap() : 0.0f;
    const bool buckles = buckling && !(vb >= gross);
    const float pv = buckles ? vb : gross;
    fPv = pv;
    fMaxShear = Fv;
    fQAShearCap = pv;
    const bool ok = std::isfinite(pv) && Fv <= pv;
    // Pv: one figure wherever the sheet prints it.
    fPvDecimals = ShearCapacityDecimals(pv);

    if (fCheckAll) {
        // The capacity's figure, or on its verdict's line the digits that show the verdict.
        const VerdictFigure pvFig = CapacityFigure(Fv, fvDecimals, pv, fPvDecimals);
        const QString pvText = FloatToStrFix(pvFig.decimals, pv) + QStringLiteral(" kN") + pvFig.note;
        PrintLines << QString(QChar(31)) + QChar(3) + QStringLiteral("<e>Shear");
        AddSpacedLine(QStringLiteral("Maximum S.F. = ") + FloatToStrFix(fvDecimals, Fv) +
                      QStringLiteral(" kN"));
        const QString m = n >= 2 ? QString::number(n) + QStringLiteral(" x ") : QString();
        const QString grossText = sec.ShearAreaDesc() + QStringLiteral(" = 0.6 x ") + F0(py) +
                                  QStringLiteral(" x ") + m + sec.ShearAreaXP() + QStringLiteral("/1000 = ");
        PrintLines << QString();
        if (!buckles) {
            PrintLines << QStringLiteral("Shear capacity = ") + grossText + pvText + PassMark(ok);
            if (buckling) {
                const TShearBuckling w = shearBucklingWorking(eps, limit, MagDecimals(vb));
                PrintLines << w.lines;
                PrintLines << QStringLiteral("Shear buckling resistance = ") + w.formula + w.result +
                                  QStringLiteral(" kN: not less than the shear capacity above");
            }
        } else {
            PrintLines << QStringLiteral("Shear capacity of the gross web: ") + grossText +
                              FloatToStrMag(gross) + QStringLiteral(" kN");
            const TShearBuckling w = shearBucklingWorking(eps, limit, pvFig.decimals);
            PrintLines << w.lines;
            PrintLines << QStringLiteral("Shear capacity") + w.webs + QStringLiteral(" = ") + w.formula +
                              pvText + PassMark(ok);
        }
        DispLines << QString() << QStringLiteral("Shear capacity = ") + pvText + PassMark(ok);
    }
    if (!ok)
        AddFailMode(fmShear);
    else if (fCheckAll && pv > 0 && 100.0 * Fv / pv > static_cast<double>(Data->FlagIf))
        AddFlagMode(fmShear);
}

int TStlBeam::WebsPerMember()
{
    return wallsOf(*ThisStl());
}

float TStlBeam::ShearBucklingCap()
{
    return bucklingResistance(*ThisStl(), Data->StlGrade, NoOfSecs());
}

// The working of the shear buckling resistance, each figure in the format of its kind; the
// resistance printed with `resultDecimals` (r.result, without its unit).
TStlBeam::TShearBuckling TStlBeam::shearBucklingWorking(float eps, float limit, int resultDecimals)
{
    TStlSection& sec = *ThisStl();
    const int pyw = sec.GetWebPy(Data->StlGrade);
    const float dt = sec.WebSR();
    const TWebBuckling w = webBuckling(pyw, dt);
    const QString pywText = QString::number(pyw);
    // The ratio with the dimensions it is worked from (a circular hollow section's D/t).
    const TStlSection::RatioFigures ratio = sec.WebSRFigures();
    const QString& dtName = ratio.name;
    const int members = NoOfSecs(), walls = WebsPerMember();
    const bool reduced = w.lambdaW > 0.9f;
    const float vb = ShearBucklingCap();
    const QString dtText = FloatToStrFix(kRatioDecimals, dt);
    const QString lambdaText = FloatToStrFix(kFactorDecimals, w.lambdaW);
    // The ratio against its limit: where the two would read the same or the wrong way round, both
    // with the digits that show the ratio above it (on this line alone).
    const int verdictDecimals = CapacityFigure(limit, kRatioDecimals, dt, kRatioDecimals, true).decimals;

    TShearBuckling r;
    r.lines << dtName + QStringLiteral(" = ") + CapF1(ratio.over) + QStringLiteral("/") + CapF1(ratio.under) +
                   QStringLiteral(" = ") + FloatToStrFix(verdictDecimals, dt) +
                   QStringLiteral(" > 63<*>e<-> = 63 x ") + FloatToStrFix(kEpsilonDecimals, eps) +
                   QStringLiteral(" = ") + FloatToStrFix(verdictDecimals, limit) +
                   QStringLiteral(": check the web for shear buckling <r>[4.4.5]");
    r.lines << QStringLiteral("q<\\>e</> = (1000/(") + dtName + QStringLiteral("))<2> = (1000/") + dtText +
                   QStringLiteral(")<2> = ") + FloatToStrFix(kWorkingStressDecimals, w.qe) +
                   QStringLiteral(" N/mm<2>");
    r.lines << QStringLiteral("<*>l<-><\\>w</> = <`>(0.6p<\\>yw</>/q<\\>e</>) = (") + dtName +
                   QStringLiteral(")<`>(0.6p<\\>yw</>)/1000 = ") + dtText + QStringLiteral(" x <`>(0.6 x ") +
                   pywText + QStringLiteral(")/1000 = ") + lambdaText;
    const QString qwText = FloatToStrFix(kWorkingStressDecimals, w.qw);
    if (reduced)
        r.lines << QStringLiteral("q<\\>w</> = 0.9 x 0.6p<\\>yw</>/<*>l<-><\\>w</> = 0.9 x 0.6 x ") +
                       pywText + QStringLiteral("/") + lambdaText + QStringLiteral(" = ") + qwText +
                       QStringLiteral(" N/mm<2>  <r>[H.1]");
    else
        r.lines << QStringLiteral("q<\\>w</> = 0.6p<\\>yw</> = 0.6 x ") + pywText + QStringLiteral(" = ") +
                       qwText + QStringLiteral(" N/mm<2>  (<*>l<-><\\>w</> <= 0.9) <r>[H.1]");
    QString count;
    if (members > 1)
        count += QString::number(members) + QStringLiteral(" x ");
    if (walls > 1)
        count += QString::number(walls) + QStringLiteral(" x ");
    if (walls > 1)
        r.webs = QStringLiteral(" (two webs a member)");
    r.formula = count + QStringLiteral("q<\\>w</>.d.t = ") + count + qwText + QStringLiteral(" x ") +
                CapF1(sec.DBF) + QStringLiteral(" x ") + CapF1(sec.WebT) + QStringLiteral("/1000 = ");
    r.result = FloatToStrFix(resultDecimals, vb);
    return r;
}

// ---- moment capacity -----------------------------------------------------------------------------

float TStlBeam::MomCapacity(float F, double M, int demandDecimals)
{
    try {
        TStlSection& sec = *ThisStl();
        const TStlGrade grade = Data->StlGrade;
        const int n = NoOfSecs();
        const float nf = static_cast<float>(n);
        const float py = static_cast<float>(sec.GetPy(grade));
        const QString nx = n >= 2 ? QStringLiteral(" x ") + QString::number(n) : QString();
        const TSectClass cls = sec.GetBeamClass(grade);
        float Mc = 0;
        QString T;
        const auto compactOr12 = [&](float A, const QString& textA) {
            const float B = 1.2f * py * sec.ZMajor * nf / 1000.0f;
            if (!(B <= A)) {
                Mc = A;
                T = textA;
            } else {
                Mc = B;
                T = QStringLiteral("= 1.2.p<\\>y</>.Z<\\>x</> = 1.2 x ") + F0(py) + QStringLiteral(" x ") +
                    SteelMagnitudeStr(sec.ZMajor) + nx + QStringLiteral("/1000");
            }
        };
        if (compactClass(cls)) {
            SectionStr = QStringLiteral("compact");
            compactOr12(py * sec.SMajor * nf / 1000.0f,
                        QStringLiteral("= p<\\>y</>.S<\\>x</> = ") + F0(py) + QStringLiteral(" x ") +
                            SteelMagnitudeStr(sec.SMajor) + nx + QStringLiteral("/1000"));
        } else if (cls == TSectClass::seSemiCompact) {
            SectionStr = QStringLiteral("semi-compact");
            const float sxEff = sec.GetBeamSxxEff(grade);
            compactOr12(py * sxEff * nf / 1000.0f, QStringLiteral("= p<\\>y</>.S<\\>x, eff</> = ") + F0(py) +
                                                       QStringLiteral(" x ") + SteelMagnitudeStr(sxEff) + nx +
                                                       QStringLiteral("/1000"));
        } else if (cls == TSectClass::seSlender) {
            SectionStr = QStringLiteral("slender");
            const float zxEff = sec.GetZxxEff(grade);
            if (!std::isfinite(zxEff)) {
                // No effective elastic modulus for this section: never checked with a guessed one.
                fQAMomCap = 0;
                AddFailMode(fmSlenderSection);
                if (fCheckAll)
                    AddSpacedLine(
                        QStringLiteral("Class 4 slender section: Z<\\>x,eff</> not available, not checked"));
                return 0;
            }
            Mc = py * zxEff * nf / 1000.0f;
            T = QStringLiteral("= p<\\>y</>.Z<\\>x,eff</> = ") + CapF1(py) + QStringLiteral(" x ") +
                SteelMagnitudeStr(zxEff) + nx + QStringLiteral("/1000");
        } else {
            SectionStr = QStringLiteral("unknown");
            if (fCheckAll)
                WarningMsg(sec.LongName() + QStringLiteral(" classification unknown"));
            Mc = 1;
        }

        fPlainMc = std::isfinite(Mc) ? Mc : 0.0f;
        // 4.2.5.3: high shear at the position of the design moment.
        const bool highShear = F > 0.6f * fPv;
        bool reduced = false;
        if (highShear) {
            fReducedChecks.emplace_back(M, static_cast<double>(F));
            const float Mv = HighShearMomCap(fCheckAll, fPv, F);
            if (!(Mc <= Mv)) {
                Mc = Mv;
                reduced = true;
                T = QStringLiteral("(reduced to allow for shear at max B.M.)");
            }
            if (!(M <= Mv))
                AddFailMode(fmBendShear);
            else if (fCheckAll && Mv != 0 && std::fabs(100.0f * M / Mv) > static_cast<float>(Data->FlagIf))
                AddFlagMode(fmBendShear);
        }
        if (!std::isfinite(Mc))
            Mc = 0; // a capacity that cannot be worked out carries nothing
        fQAMomCap = Mc;
        fBendUtil = std::max(fBendUtil, Mc > 0 ? M / Mc : std::numeric_limits<double>::infinity());
        const bool ok = M <= Mc;
        if (!ok)
            AddFailMode(fmBending);
        else if (Mc > 0 && std::fabs(100.0f * M / Mc) > static_cast<float>(Data->FlagIf))
            AddFlagMode(fmBending);
        if (fCheckAll) {
            const VerdictFigure mc =
                CapacityFigure(M, demandDecimals >= 0 ? demandDecimals : MagDecimals(M), Mc,
                               reduced ? ReducedCapacityDecimals(Mc) : MagDecimals(Mc));
            const QString mcText = FloatToStrFix(mc.decimals, Mc) + QStringLiteral(" kNm") + mc.note;
            PrintLines << QString()
                       << QStringLiteral("Moment capacity, M<\\>c</> ") + T + QStringLiteral(" = ") + mcText +
                              PassMark(ok);
            DispLines << QStringLiteral("Moment capacity = ") + mcText + PassMark(ok);
        }
        return Mc;
    } catch (const std::exception& e) {
        const QString title = QStringLiteral("TStlBeam MomCapacity error");
        const QString text = QStringLiteral("Error: ") + QString::fromUtf8(e.what());
        if (fCheckAll)
            ShowTaskMessage(title, text, QStringLiteral("Item ") + QString::number(Id()));
        else
            NoteNotice(title, text); // no box during a quick pass
        return 0;
    }
}

float TStlBeam::HighShearMomCap(bool Report, float Pv, float F, const QString& at)
{
    const QString place = at.isEmpty() ? QStringLiteral("at position of max B.M.") : at;
    TStlSection& sec = *ThisStl();
    const TStlGrade grade = Data->StlGrade;
    const int n = NoOfSecs();
    const float nf = static_cast<float>(n);
    const float py = static_cast<float>(sec.GetPy(grade));
    const float rho = F > 0.6f * Pv ? std::pow(2.0f * F / Pv - 1.0f, 2.0f) : 0.0f;
    // Pv as the sheet prints it everywhere; F with the format of its kind (DecPlacesForValue).
    const QString pvText = FloatToStrFix(fPvDecimals, Pv);
    if (!(F < Pv)) {
        if (Report) {
            // A shear that reads as the capacity to its last digit prints the digits that show the
            // verdict (this line's comparison).
            const VerdictFigure f = CapacityFigure(F, DecPlacesForValue(F), Pv, fPvDecimals, true);
            AddSpacedPrintLine(
                QStringLiteral("Shear ") + place + QStringLiteral(" (") +
                FloatToStrFix(f.other(DecPlacesForValue(F)), F) +
                (F > Pv ? QStringLiteral(" kN)  exceeds shear") : QStringLiteral(" kN)  equals shear")) +
                QStringLiteral(" capacity (") + FloatToStrFix(f.decimals, Pv) + QStringLiteral(" kN)") +
                QStringLiteral(": moment capacity = 0"));
        }
        return 0;
    }
    if (!(rho > 0))
        return 0;

    // Sv: plastic modulus of the shear area Av of one member (4.2.3: t.D for I-sections and
    // channels, A.D/(D+B) for RHS and SHS, both webs; 0.6A for CHS) taken over the depth, Av.D/4.
    const float av = sec.ShearArea();
    const float Sv = av * sec.Depth / 4000.0f;

    // The reduced capacity by the section's class: the modulus it is taken from (its text), whether
    // Sv is divided by 1.5 (an elastic modulus), the factor before py, and its value.
    const TSectClass cls = sec.GetBeamClass(grade);
    float result = 0;
    float modulus = 0;
    double factor = 1.0;
    bool elasticSv = false;
    QString head;
    if (compactClass(cls)) {
        // Classes 1 and 2: Mv = py(Sx - rho Sv), not above 1.2 py(Zx - rho Sv/1.5).
        const float plastic = py * nf * (sec.SMajor - rho * Sv) / 1000.0f;
        const float elastic = 1.2f * py * nf * (sec.ZMajor - rho * Sv / 1.5f) / 1000.0f;
        if (plastic <= elastic) {
            result = plastic;
            modulus = sec.SMajor;
            head = QStringLiteral("S<\\>x</> - <*>r<->S<\\>v</>) = ");
        } else {
            result = elastic;
            modulus = sec.ZMajor;
            factor = 1.2;
            elasticSv = true;
        }
    } else if (cls == TSectClass::seSemiCompact) {
        modulus = sec.GetBeamSxxEff(grade);
        result = (modulus - rho * Sv) * py * nf / 1000.0f;
        head = QStringLiteral("S<\\>x,eff</> - <*>r<->S<\\>v</>) = ");
    } else if (cls == TSectClass::seSlender) {
        modulus = sec.GetZxxEff(grade);
        result = (modulus - rho * Sv / 1.5f) * py * nf / 1000.0f;
        elasticSv = true;
        head = QStringLiteral("Z<\\>x,eff</> - <*>r<->S<\\>v</>/1.5) = ");
    }
    // Any other class has no reduced capacity (0) and no line of it.
    const bool known = modulus > 0 || !head.isEmpty() || factor != 1.0;
    if (!Report)
        return std::isfinite(result) ? result : 0.0f;

    const QString modulusText = SteelMagnitudeStr(modulus);
    const QString fv = D(F);
    const QString rhoText = D(rho);
    const QString svFigure = D(Sv);
    {
        // F beside 0.6Pv: where the two would read the same, the digits that show F the larger.
        const double pv06 = static_cast<double>(0.6f * Pv);
        const VerdictFigure rel =
            CapacityFigure(F, DecPlacesForValue(F), pv06, DecPlacesForValue(pv06), true);
        const QString fText = FloatToStrFix(rel.other(DecPlacesForValue(F)), F);
        const QString pv06Text = FloatToStrFix(rel.decimals, pv06);
        // The place before the shear where one is named, so that the shear stands beside its relation.
        const QString shearAt =
            at.isEmpty()
                ? QStringLiteral("As S.F. (") + fText + QStringLiteral(" kN) ") + place
                : QStringLiteral("As S.F. ") + at + QStringLiteral(" (") + fText + QStringLiteral(" kN)");
        AddSpacedPrintLine(shearAt + QStringLiteral(" >") + QStringLiteral(" 0.6P<\\>v</> (") + pv06Text +
                           QStringLiteral(" kN), reduce moment capacity as per \u00A74.2.5.3"));
        const QString rhoLine =
            QStringLiteral(" cm<3>    Reduction factor, <*>r<-> = [2(F<\\>v</>/P<\\>v</>)-1]<2>") +
            QStringLiteral(" = [2(") + fv + QStringLiteral("/") + pvText + QStringLiteral(") - 1]<2> = ") +
            rhoText + QStringLiteral(" <r>[H3.2]");
        QString svText;
        if (!sec.IsHollow())
            svText = QStringLiteral("S<\\>v</> = ") + CapF1(sec.WebT) + QStringLiteral(" x ") +
                     CapF1(sec.Depth) + QStringLiteral(" x ") + CapF1(sec.Depth) +
                     QStringLiteral("/ 4000 = ") + svFigure;
        else
            svText = QStringLiteral("S<\\>v</> = A<\\>v</>.D/4 = ") + D(av) + QStringLiteral(" x ") +
                     CapF1(sec.Depth) + QStringLiteral("/4000 = ") + svFigure;
        AddSpacedPrintLine(svText + rhoLine);
        PrintLines << QString();
    }
    // "Mc = py(", "Mc = 2 x py(" for twin members.
    const QString members = n > 1 ? QString::number(n) + QStringLiteral(" x ") : QString();
    const QString H = QStringLiteral("M<\\>c</> = ") + members + QStringLiteral("p<\\>y</>(");
    const QString tail = QStringLiteral(" x ") + svFigure;
    // py and the members, as the head names them.
    const QString pyN = F0(py) + (n > 1 ? QStringLiteral(" x ") + QString::number(n) : QString());
    // The reduced capacity: one figure here and in the moment capacity's line.
    const QString resultText = FloatToStrFix(ReducedCapacityDecimals(result), result);
    QString line;
    if (!known)
        line.clear();
    else if (factor != 1.0)
        line = QStringLiteral("M<\\>c</> = ") + members +
               QStringLiteral("1.2p<\\>y</>(Z<\\>x</> - <*>r<->S<\\>v</>/1.5) = 1.2 x ") + pyN +
               QStringLiteral(" x (") + modulusText + QStringLiteral(" - ") + rhoText + tail +
               QStringLiteral("/1.5)/1000 = ") + resultText + QStringLiteral(" kNm");
    else
        line = H + head + pyN + QStringLiteral(" x (") + modulusText + QStringLiteral(" - ") + rhoText +
               tail + (elasticSv ? QStringLiteral("/1.5") : QString()) + QStringLiteral(")/1000 = ") +
               resultText + QStringLiteral(" kNm");
    if (!line.isEmpty())
        PrintLines << line;
    return std::isfinite(result) ? result : 0.0f;
}

// ---- moment with coexisting shear at every place ----------------------------------------------------

namespace
{

// A place of the member and the envelope's moment and shear there (kNm, kN, magnitudes), with M/Mv.
struct ShearPlace {
    double x = 0, m = 0, v = 0, util = 0;
};

} // namespace

void TStlBeam::CheckMomentWithShear()
{
    TBeamLoadList& L = *Loads;
    // Where no shear exceeds 0.6Pv the capacity is nowhere reduced: the checks above stand.
    if (!(fPlainMc > 0.0f) || !(fPv > 0.0f) || !(fMaxShear > 0.6 * fPv))
        return;
    const bool cantOnly = L.IsCantOnly();
    const double span = cantOnly ? 0.0 : L.Span();
    const double lo = cantOnly ? 0.0 : -L.LHCantLen();
    const double hi = cantOnly ? L.RHCantLen() : span + L.RHCantLen();
    const double eps = 1e-9 * (1.0 + hi - lo);
    const auto mv = [this](double v) {
        const auto f = static_cast<float>(v);
        if (!(f > 0.6f * fPv))
            return static_cast<double>(fPlainMc);
        return static_cast<double>(std::min(fPlainMc, HighShearMomCap(false, fPv, f)));
    };
    // M/Mv of a place whose shear exceeds 0.6Pv (4.2.5.3); 0 elsewhere, where the capacity is Mc and
    // the bending checks at the greatest moments stand.
    const auto utilOf = [this, &mv](double m, double v) {
        if (!(static_cast<float>(v) > 0.6f * fPv))
            return 0.0;
        const double cap = mv(v);
        return cap > 0.0 ? m / cap : (m > 0.0 ? std::numeric_limits<double>::infinity() : 0.0);
    };
    // A place (or a piece of the member) with no more moment and no more shear than a bending check
    // whose capacity was reduced for its shear is checked by it already.
    const auto checkedAlready = [this](double m, double v) {
        return std::any_of(fReducedChecks.begin(), fReducedChecks.end(), [m, v](const auto& c) {
            return m <= c.first * (1.0 + 1e-9) && v <= c.second * (1.0 + 1e-9);
        });
    };
    const auto shearBeside = [&L, eps, lo, hi](double x) {
        const double a = x - eps > lo ? std::fabs(L.SFat(x - eps)) : 0.0;
        const double b = x + eps < hi ? std::fabs(L.SFat(x + eps)) : 0.0;
        return std::max(a, b);
    };
    const auto momentAt = [&L](double x) {
        return std::max(std::fabs(L.EnvelopeBMat(x, EnvelopeSide::Max)),
                        std::fabs(L.EnvelopeBMat(x, EnvelopeSide::Min)));
    };
    // A place is told where it governs the bending checks, or, where they fail already, wherever it
    // fails in its own right.
    ShearPlace worst;
    worst.util = std::min(fBendUtil, 1.0) * (1.0 + 1e-9);
    bool found = false;
    const auto take = [&](double x, double m, double v) {
        if (checkedAlready(m, v))
            return;
        const double u = utilOf(m, v);
        if (u > worst.util) {
            worst = {x, m, v, u};
            found = true;
        }
    };

    // The ends of every load part: between two of them no point load acts and each pattern's shear
    // runs one way, so the shear there is at most the greater beside the two ends.
    std::vector<double> xs{lo, hi};
    if (!cantOnly)
        xs.insert(xs.end(), {0.0, span});
    for (int i = 0; i < L.Count(); ++i) {
        TCustomBeamLoad& ld = *L.Load(i);
        if (ld.IsInvalid())
            continue;
        for (const PartIdx k : {pLH, pSpan, pRH}) {
            const LoadPart& p = ld.Part(k);
            if (p.used)
                for (const double x : {p.from, p.thru})
                    if (x > lo && x < hi)
                        xs.push_back(x);
        }
    }
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());

    // The span, a piece at a time: the greatest moment within a piece with the greater shear at its
    // ends bounds every place in it. The piece of greatest bound is halved until it is 1 mm long:
    // its bound is then the span's worst (within that millimetre), and every other piece's less.
    struct Piece {
        double a, b, x, m, v, util;
    };
    const auto piece = [&](double a, double b) {
        const TPatternValue sag = L.SpanExtreme(a, b, EnvelopeSide::Max);
        const TPatternValue hog = L.SpanExtreme(a, b, EnvelopeSide::Min);
        const bool hogs = std::fabs(hog.value) > std::fabs(sag.value);
        const double m = hogs ? std::fabs(hog.value) : std::fabs(sag.value);
        const double v = std::max(std::fabs(L.SFat(a + eps)), std::fabs(L.SFat(b - eps)));
        return Piece{a, b, hogs ? hog.pos : sag.pos, m, v, utilOf(m, v)};
    };
    const auto lessBound = [](const Piece& p, const Piece& q) { return p.util < q.util; };
    std::vector<Piece> heap;
    const auto push = [&](const Piece& p) {
        if (!(p.util > worst.util) || checkedAlready(p.m, p.v))
            return;
        heap.push_back(p);
        std::push_heap(heap.begin(), heap.end(), lessBound);
    };
    const double step = span / 24.0;
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
        const double a = xs[i], b = xs[i + 1];
        if (cantOnly || a < 0.0 || b > span || !(b > a))
            continue;
        const int n = std::max(1, static_cast<int>(std::ceil((b - a) / step)));
        for (int j = 0; j < n; ++j)
            push(piece(a + (b - a) * j / n, a + (b - a) * (j + 1) / n));
    }
    while (!heap.empty()) {
        std::pop_heap(heap.begin(), heap.end(), lessBound);
        const Piece p = heap.back();
        heap.pop_back();
        if (!(p.util > worst.util))
            break;
        if (p.b - p.a <= 0.001) {
            if (checkedAlready(p.m, p.v))
                continue;
            take(p.x, p.m, p.v);
            break;
        }
        const double c = (p.a + p.b) / 2.0;
        push(piece(p.a, c));
        push(piece(c, p.b));
    }
    // The cantilevers, place by place: each part end (the root with the shear either side of the
    // support), the places of the cantilever's greatest moment and greatest shear, and twelve
    // places along each. A cantilever's moment and shear at a place come from the loads beyond it
    // only: where no load's intensity changes sign along it, each load's share of either grows
    // toward the root, and the root bounds the rest. A load whose intensity changes sign can give
    // its greatest moment or shear away from the root, where those places find it.
    std::vector<double> cantPlaces;
    for (const double x : xs)
        if (cantOnly || x <= 0.0 || x >= span)
            cantPlaces.push_back(x);
    for (const bool left : {true, false}) {
        const double a = left ? lo : (cantOnly ? 0.0 : span), b = left ? 0.0 : hi;
        if (left && (cantOnly || !L.IsLHCantBeam()))
            continue;
        if (!left && !cantOnly && !L.IsRHCantBeam())
            continue;
        for (int j = 1; j < 12; ++j)
            cantPlaces.push_back(a + (b - a) * j / 12.0);
        for (const bool moment : {true, false})
            if (const double x = L.CantMax(left, moment).pos; std::isfinite(x))
                cantPlaces.push_back(x);
    }
    for (const double x : cantPlaces)
        take(x, momentAt(x), shearBeside(x));
    if (!found)
        return;

    const bool ok = worst.util <= 1.0;
    if (!ok)
        AddFailMode(fmBendShear);
    else if (fCheckAll && 100.0 * worst.util > static_cast<double>(Data->FlagIf))
        AddFlagMode(fmBendShear);
    if (!fCheckAll)
        return;
    QString at;
    if (cantOnly)
        at = worst.x == 0.0
                 ? QStringLiteral("at the root")
                 : QStringLiteral("at ") + FloatToStrFix(2, worst.x) + QStringLiteral(" m. from the root");
    else if (worst.x < 0.0)
        at = QStringLiteral("at ") + FloatToStrFix(2, -worst.x) + QStringLiteral(" m. beyond R1");
    else if (worst.x > span + 0.0005)
        at = QStringLiteral("at ") + FloatToStrFix(2, worst.x - span) + QStringLiteral(" m. beyond R2");
    else
        at = StandardPositionText(worst.x, span).trimmed();
    const auto F = static_cast<float>(worst.v);
    // The capacity the verdict takes (the lesser of the plain and the reduced): the moment and the
    // capacity on one line, with the digits that show the verdict where their own would not.
    const double cap = mv(worst.v);
    const VerdictFigure capFig = CapacityFigure(worst.m, MagDecimals(worst.m), cap, MagDecimals(cap), true);
    const int mDp = capFig.other(MagDecimals(worst.m));
    const QString mText = FloatToStrFix(mDp, worst.m);
    PrintLines << QString() << QStringLiteral("<e>Moment with high shear");
    AddSpacedPrintLine(
        QStringLiteral("M = ") + mText + QStringLiteral(" kNm ") + at +
        QStringLiteral(" with the shear beside it, each the greatest of every load pattern there"));
    if (F < fPv && HighShearMomCap(true, fPv, F, at) > fPlainMc)
        PrintLines << QStringLiteral("M<\\>c</> = ") + FloatToStrMag(fPlainMc) +
                          QStringLiteral(" kNm, as above, is the lesser");
    else if (!(F < fPv))
        HighShearMomCap(true, fPv, F, at);
    const QString line = QStringLiteral("Moment ") + at + QStringLiteral(" = ") + mText +
                         (ok ? QStringLiteral(" kNm <= ") : QStringLiteral(" kNm > ")) +
                         QStringLiteral("M<\\>c</> reduced to allow for shear = ") +
                         FloatToStrFix(capFig.decimals, cap) + QStringLiteral(" kNm") +
                         VerdictTieNote(worst.m, cap, mDp) + PassMark(ok);
    PrintLines << QString() << line;
    DispLines << QString() << line;
}

} // namespace vt
