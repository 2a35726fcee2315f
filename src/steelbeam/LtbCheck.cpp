#include "steelbeam/LtbCheck.h"

#include "core/Evaluator.h"
#include "core/NumberText.h"
#include "core/NumberTextFigures.h"
#include "loads/BeamLoadList.h"
#include "loads/LoadReport.h"
#include "project/SteelUtils.h"
#include "project/StlSection.h"
#include "steelbeam/RestraintTable.h"
#include "steelbeam/SteelBeamText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <exception>
#include <optional>
#include <vector>

namespace vt
{

namespace
{

const QString kHalf = QStringLiteral("<\u00BD>");
const QString kPrefix = QString(QChar(31)) + QChar(5);
const QString kRoot = QStringLiteral("<`>");

// Number texts of the report (locale decimal separator).
QString P(double x)
{
    return SteelMagnitudeStr(x);
}
QString F(int decimals, double x)
{
    return FloatToStrDP(decimals, false, x);
}
QString K(bool ok)
{
    return ok ? QStringLiteral(" OK") : QStringLiteral(" <e>FAIL<->");
}
// "N x " for more than one member.
QString count(int n)
{
    return n > 1 ? QString::number(n) + QStringLiteral(" x ") : QString();
}
int decPlaces(double x)
{
    return DecPlacesForValue(static_cast<float>(x));
}
// The decimals of one figure printed by several of these rules: the most exact of them.
int mostOf(std::initializer_list<int> decimals)
{
    return std::max(decimals);
}
// The size rule (FloatToStrMag, V) and the magnitude rule (FloatToStrProp, P) of the bending
// strength's working lines, the more exact: a slenderness or a strength they print, printed alike
// here (TStlSection::PbValue).
int pbRulesDecimals(double x)
{
    return std::max(MagDecimals(x), PropDecimals(x));
}

std::size_t ix(int i)
{
    return static_cast<std::size_t>(i);
}

struct Lines {
    TLtbRun& r;
    void print(const QString& l) { r.PrintLines << l; }
    void display(const QString& l) { r.DispLines << l; }
    void both(const QString& l)
    {
        print(l);
        display(l);
    }
    void blank() { print(QString()); }
};

// 4.3.6.9 betaW and the modulus Mb uses, by section class; false for an unknown class.
struct ClassModulus {
    bool known = false;
    float betaW = 0;
    float modulus = 0; // cm3
    QString name;      // "S<\>x</>" and the like
    QString classText; // for the pb working
};

ClassModulus classModulus(TStlSection& sec, TStlGrade grade)
{
    ClassModulus c;
    const float sx = sec.SMajor;
    switch (sec.GetBeamClass(grade)) {
    case TSectClass::sePlastic:
    case TSectClass::seCompact:
        c = {true, 1.0f, sx, QStringLiteral("S<\\>x</>"), QStringLiteral("Class 1/2 compact")};
        break;
    case TSectClass::seSemiCompact: {
        const float sxe = sec.GetBeamSxxEff(grade);
        c = {true, sxe / sx, sxe, QStringLiteral("S<\\>x,eff</>"), QStringLiteral("S<\\>x,eff</>/S<\\>x</>")};
        break;
    }
    case TSectClass::seSlender: {
        const float zxe = sec.GetZxxEff(grade);
        c = {true, zxe / sx, zxe, QStringLiteral("Z<\\>x,eff</>"), QStringLiteral("Z<\\>x,eff</>/S<\\>x</>")};
        break;
    }
    default:
        break;
    }
    if (c.known && !(std::isfinite(c.betaW) && std::isfinite(c.modulus) && c.modulus > 0.0f))
        c = {};
    return c;
}

// 4.3.6.7: v = 1/(1 + 0.05 (lambda/x)^2)^0.25.
float slendernessFactor(float lambda, float x)
{
    const float q = lambda / x;
    return 1.0f / std::pow(1.0f + 0.05f * q * q, 0.25f);
}

// Flags a passing check whose utilisation (percent) exceeds FlagIf.
void judge(TLtbRun& r, double demand, double resistance, TFailMode fm)
{
    const double d = std::fabs(demand), res = std::fabs(resistance);
    if (!(std::isfinite(d) && std::isfinite(res)) || res < d)
        r.FailModes.include(fm);
    else if (res != 0.0 && 100.0 * d / res > static_cast<double>(r.FlagIf))
        r.FlagModes.include(fm);
}

// A segment holds where mLT.Mx is not above Mb (4.3.6.2), worked exactly from the single-precision
// figures (their product is exact in double precision); the same verdict in its row (Mx against
// Mb/mLT), in the member's fail modes and in the critical segment's lines.
bool segmentHolds(double mx, float mLT, float mb)
{
    return std::fabs(static_cast<double>(mLT) * mx) <= std::fabs(static_cast<double>(mb));
}

// A segment's Mx as the analysis gives it (double), or its single-precision value where that is
// not the analysis's rounded (set otherwise).
double segmentMx(const TSpanSegments& s, std::size_t k)
{
    return static_cast<float>(s.SegMaxBMd[k]) == s.SegMaxBM[k] ? s.SegMaxBMd[k]
                                                               : static_cast<double>(s.SegMaxBM[k]);
}

// Hollow sections beyond their Table 15 limit of LE/ry: not checked. lambda with the decimals the
// slenderness line above prints it with; the limit as the Table 15 line prints it, or with the
// digits that show lambda not below it.
QString hollowLimitLine(float lambda, int lambdaDecimals, float limit)
{
    const VerdictFigure lim = CapacityFigure(lambda, lambdaDecimals, limit, 0);
    return QStringLiteral("Lateral torsional buckling not checked: L<\\>E</>/r<\\>y</> = ") +
           F(lambdaDecimals, lambda) + QStringLiteral(" is not below the limit of ") +
           F(lim.decimals, limit) + QStringLiteral(" (Table 15)");
}

bool belowHollowLimit(float lambda, float limit)
{
    return limit > 0.0f && lambda < limit;
}

QString noClassLine()
{
    return QStringLiteral("Buckling resistance moment not calculated: section classification unknown") +
           K(false);
}

} // namespace

float SegLambdaLT(TSpanSegments& s, TLtbRun& r, int seg)
{
    TStlSection& sec = r.Sec;
    const float le = s.SegEffLength(seg, sec.Depth);
    const float leRy = 100.0f * le / sec.RadMinor;
    s.LeRy[ix(seg)] = leRy;
    if (sec.IsHollow())
        return 0.0f;
    s.v[ix(seg)] = slendernessFactor(leRy, sec.TorsIdx);
    const ClassModulus c = classModulus(sec, r.Grade);
    s.Bw[ix(seg)] = c.known ? c.betaW : 0.0f;
    return sec.BuckP * s.v[ix(seg)] * leRy * std::sqrt(s.Bw[ix(seg)]);
}

void CheckSpanLTB(TSpanSegments& s, TLtbRun& r)
{
    // No correction dialog while a selection tries sections.
    std::optional<EvalNoDialogScope> quiet;
    if (!r.CheckAll)
        quiet.emplace();
    TStlSection& sec = r.Sec;
    TBeamLoadList& loads = r.Loads;
    Lines out{r};
    const int n = r.Members;
    const auto py = static_cast<float>(sec.GetPy(r.Grade));

    // A. Bending: the span's greatest moment with the span loaded and, where the span is checked
    // hogging (the span unloaded and the cantilevers loaded, or a load acting up), its greatest
    // hogging moment; the greater is checked against the moment capacity with its shear.
    s.fQAMbRd[1] = 0.0f;
    s.fQASegLen[1] = static_cast<float>(loads.Span());
    // The moments as the analysis gives them (double), each the one figure the beam's pages print.
    const double sag = std::fabs(loads.SpanMaxBM().LdValue);
    const bool down = AllLoadsActDown(loads);
    const bool hogChecked = loads.SpanHoggingChecked();
    const TValPos hog = hogChecked ? loads.SpanMaxHogBM() : TValPos{};
    const double hogM = std::fabs(hog.LdValue);
    const bool hogGoverns = hogChecked && hogM > sag;
    const double m = hogGoverns ? hogM : sag;
    // (The figures of a steel beam's pages, this check's formats among them.)
    BeamPages pages = r.Pages;
    if (!pages.steel) {
        // Worked on its own: the pages as this check writes them.
        pages.steel = true;
        pages.spanBuckling =
            !s.FullyRestrained && !sec.IsHollow() && !(sec.IsSFB() && sec.IMinor > sec.IMajor);
        pages.segmentTable = pages.spanBuckling && s.SegCt > 1;
    }
    const BeamFigureDecimals beamFig = r.CheckAll ? BeamFiguresOf(loads, pages) : BeamFigureDecimals{};
    // The span's greatest moments as the moment a segment may hold: that moment, with its figure.
    const auto sameMoment = [](double a, double b) {
        return b > 0.0 && std::fabs(std::fabs(a) - b) <= 1e-6 * b;
    };
    // The decimals of a segment's Mx where it is one of the span's greatest moments; -1 otherwise.
    const auto spanMomentDecimals = [&](double v) {
        if (!SpanHasNoSagging(loads) && sameMoment(v, sag))
            return beamFig.spanMoment;
        if (hogChecked && sameMoment(v, hogM))
            return beamFig.spanHogging;
        return -1;
    };
    const auto momentValue = [&](double v) {
        if (!SpanHasNoSagging(loads) && sameMoment(v, sag))
            return std::copysign(sag, v);
        if (hogChecked && sameMoment(v, hogM))
            return std::copysign(hogM, v);
        return v;
    };
    if (r.CheckAll) {
        if (!loads.IsCantBeam())
            out.print(kHalf);
        out.print(QStringLiteral("<e>Bending"));
        QString note;
        if (!down)
            note = QStringLiteral("(") + PatternText(loads, loads.SpanMaxBMPattern()) + QStringLiteral(")");
        else if (loads.IsLHCantBeam() && loads.IsRHCantBeam())
            note = QStringLiteral("(span loaded, unfactored DLs only on cants)");
        else if (loads.IsLHCantBeam() || loads.IsRHCantBeam())
            note = QStringLiteral("(span loaded, unfactored DLs only on cant)");
        const QString sagLine = QStringLiteral("Maximum B.M. = ") + F(beamFig.spanMoment, sag) +
                                QStringLiteral(" kNm <n>") + note;
        QString hogLine;
        if (hogChecked)
            hogLine = QStringLiteral("Maximum B.M. = ") + F(beamFig.spanHogging, hogM) +
                      QStringLiteral(" kNm hogging <n>(") + PatternText(loads, loads.SpanMaxHogPattern()) +
                      QStringLiteral(")");
        out.both(QString());
        // The moment checked stands last, just above its moment capacity.
        if (hogChecked && !hogGoverns)
            out.both(hogLine);
        // A span that hogs under every pattern has no sagging maximum to print (its greatest
        // moment is a hogging one, or the 0 at a pinned support); the hogging moment governs.
        if (hogGoverns && SpanHasNoSagging(loads))
            out.both(NoSaggingLine());
        else
            out.both(sagLine);
        if (hogGoverns)
            out.both(hogLine);
        if (s.FullyRestrained) {
            out.blank();
            out.print(QStringLiteral("Beam has full lateral restraint"));
        }
    }
    const double coexisting = hogGoverns ? loads.SFatNear(hog.LdPos) : loads.SFatMaxBM();
    s.Mcx = r.MomCapacity(std::fabs(static_cast<float>(coexisting)), m,
                          hogGoverns ? beamFig.spanHogging : beamFig.spanMoment);
    if (!(s.Mcx >= m))
        r.FailModes.include(fmBending);
    else if (r.CheckAll && s.Mcx > 0.0f && 100.0 * m / s.Mcx > static_cast<double>(r.FlagIf))
        r.FlagModes.include(fmBending);
    if (s.FullyRestrained)
        return;
    // A user's effective length worked to 0 m or less with the beam's own span and depth ("0.5-1D"
    // for a section deeper than 500 mm) is no effective length: lambda = 0 would give pb = py and
    // no buckling check at all. The span is not checked and fails, saying why.
    if (s.fRestCond == srcUser) {
        const float le = s.SegEffLength(1, sec.Depth);
        if (!(le > 0.0f)) {
            r.FailModes.include(fmBuckling);
            if (r.CheckAll) {
                out.print(kHalf);
                out.print(kPrefix + QStringLiteral("<e>Lateral-torsional buckling"));
                out.blank();
                const QString line =
                    QStringLiteral("User-entered effective length = ") + s.fUserEffLXP +
                    QStringLiteral(" = ") + F(2, le) +
                    QStringLiteral(" m: 0 m or less is no effective length - lateral-torsional "
                                   "buckling not checked") +
                    K(false);
                out.print(line);
                out.display(line);
            }
            return;
        }
    }

    // B. Segments, judged by the magnitude of their moments.
    const bool hollow = sec.IsHollow();
    const float limit = hollow ? sec.GetBoxLimit(r.Grade) : 0.0f;
    const ClassModulus cm = classModulus(sec, r.Grade);
    s.CritSeg = 1;
    float worst = 0.0f;
    for (int i = 1; i <= s.SegCt; ++i) {
        const auto k = ix(i);
        if (hollow) {
            s.Mb[k] = sec.SMajor * static_cast<float>(n) * py / 1000.0f;
            s.gammaLT[k] = SegLambdaLT(s, r, i);
            if (s.LeRy[k] > worst) {
                s.CritSeg = i;
                worst = s.LeRy[k];
            }
            // Table 15: beyond its limit of LE/ry a hollow section is not checked, so it fails.
            if (!belowHollowLimit(s.LeRy[k], limit))
                r.FailModes.include(fmBuckling);
            continue;
        }
        s.gammaLT[k] = SegLambdaLT(s, r, i);
        if (cm.known) {
            // (The working lines are written for the critical segment only, below.)
            s.BmPb[k] = sec.PbValue(py, s.gammaLT[k], false);
            s.Mb[k] = static_cast<float>(n) * cm.modulus * s.BmPb[k] / 1000.0f;
        } else {
            s.BmPb[k] = 0.0f;
            s.Mb[k] = 0.0f;
        }
        if (!std::isfinite(s.Mb[k]))
            s.Mb[k] = 0.0f;
        const float meq = s.mLT[k] * s.SegMaxBM[k];
        if (s.Mb[k] > 0.0f) {
            const float ratio = std::fabs(meq / s.Mb[k]);
            if (ratio > worst) {
                s.CritSeg = i;
                worst = ratio;
            }
        } else {
            s.CritSeg = i;
        }
        s.fQAMbRd[k] = s.mLT[k] > 0.0f ? s.Mb[k] : 0.0f;
        if (!cm.known || !(s.Mb[k] > 0.0f) || !segmentHolds(segmentMx(s, k), s.mLT[k], s.Mb[k]))
            r.FailModes.include(fmBuckling);
        else
            judge(r, static_cast<double>(s.mLT[k]) * segmentMx(s, k), s.Mb[k], fmBuckling);
    }
    if (!r.CheckAll)
        return;

    // C. The report, with the critical segment.
    const int c = s.CritSeg;
    const auto kc = ix(c);
    const bool destab = s.Destabilising;
    const QString f1 = s.EndLeffText(1), f2 = s.EndLeffText(2);
    const QString inner = destab ? QStringLiteral("1.2L") : QStringLiteral("L");
    const auto cond = [&](int end) { return EndRestraintText(s.fRSup[ix(end)], false, destab); };
    const float depth = sec.Depth;
    const float ry = sec.RadMinor;
    // A segment's effective length: two decimals, or for the critical segment of a hollow section
    // (whose slenderness line prints it in the report number format) the more exact of the two.
    const auto leDecimals = [&](int k) {
        return hollow && k == c ? std::max(2, PropDecimals(s.SegEffLength(k, depth))) : 2;
    };
    const auto segLe = [&](int k) { return F(leDecimals(k), s.SegEffLength(k, depth)); };
    out.print(kHalf);
    out.print(kPrefix + QStringLiteral("<e>Lateral-torsional buckling"));
    if (s.SegCt == 1) {
        out.blank();
        out.print(QStringLiteral("Beam is laterally restrained at supports only") +
                  (destab ? QStringLiteral("; loads are destabilizing") : QString()));
        if (s.fRestCond == srcUser) {
            out.blank();
            out.print(QStringLiteral("User-entered effective length = ") + s.fUserEffLXP);
        } else if (UsableRestraintCode(s.fRSup[1]) == UsableRestraintCode(s.fRSup[2])) {
            out.blank();
            out.print(QStringLiteral("<n><@>Restraint condition at R1 and R2: ") + cond(1));
            out.blank();
            out.print(QStringLiteral("Effective length = ") + f1 + QStringLiteral(" = ") + segLe(1) +
                      QStringLiteral(" m.<r> [Table 13]"));
        } else {
            out.blank();
            out.print(QStringLiteral("<n><@>Restraint condition at R1: ") + cond(1));
            out.print(QStringLiteral("<n><@>Restraint condition at R2: ") + cond(2));
            out.blank();
            QString a = f1, b = f2;
            a.remove(QLatin1Char(' '));
            b.remove(QLatin1Char(' '));
            out.print(QStringLiteral("Effective length (L<\\>E</>) = (") + a + QStringLiteral(" + ") + b +
                      QStringLiteral(")/2 = ") + segLe(1) + QStringLiteral(" m.<r> [Table 13]"));
        }
    } else {
        QString t = QStringLiteral("Beam is laterally restrained at ");
        for (int i = 1; i <= s.SegCt - 1; ++i) {
            if (i > 1)
                t += i == s.SegCt - 1 ? QStringLiteral(" and ") : QStringLiteral(", ");
            t += F(2, s.Restraint[ix(i)]) + QStringLiteral("m");
        }
        t += QStringLiteral(" from R1");
        if (destab)
            t += QStringLiteral("; loads are destabilizing");
        out.blank();
        out.print(t);
        out.display(t);
        if (!(f1 == QStringLiteral("1.0L") && f2 == QStringLiteral("1.0L"))) {
            out.blank();
            out.print(QStringLiteral("<n><@>Restraint condition at R1: ") + cond(1));
            out.print(QStringLiteral("Segment 0 - ") + F(2, s.Restraint[1]) +
                      QStringLiteral("m    L<\\>E</> = (") + f1 + QStringLiteral(" + ") + inner +
                      QStringLiteral(")/2 = ") + segLe(1) + QStringLiteral("m <r>[Table 13]"));
            out.blank();
            out.print(QStringLiteral("<n><@>Restraint condition at R2: ") + cond(2));
            out.print(QStringLiteral("Segment ") + F(2, s.Restraint[ix(s.SegCt - 1)]) +
                      QStringLiteral("m - L    L<\\>E</> = (") + f2 + QStringLiteral(" + ") + inner +
                      QStringLiteral(")/2 = ") + segLe(s.SegCt) + QStringLiteral("m"));
        }
    }

    if (hollow) {
        const QString leText = segLe(c);
        const int lambdaDec = MagDecimals(s.LeRy[kc]);
        const QString tail =
            QStringLiteral(" x 100/") + P(ry) + QStringLiteral(" = ") + F(lambdaDec, s.LeRy[kc]);
        out.blank();
        if (s.SegCt == 1) {
            out.print(QStringLiteral("Slenderness (L<\\>E</>/r<\\>y</>) = ") + leText + tail);
        } else {
            out.print(QStringLiteral("Longest segment is between ") + F(2, s.Restraint[kc - 1]) +
                      QStringLiteral("m and ") + F(2, s.Restraint[kc]) + QStringLiteral("m"));
            out.blank();
            out.print(QStringLiteral("Effective length (L<\\>E</>) = ") + leText +
                      QStringLiteral("m        Slenderness (L<\\>E</>/r<\\>y</>) = ") + leText + tail);
        }
        out.blank();
        if (belowHollowLimit(s.LeRy[kc], limit)) {
            out.print(QStringLiteral("Check for lateral torsional buckling not required") +
                      (limit < 1000.0f ? QStringLiteral(" when L<\\>E</>/r<\\>y</> <= ") + F(0, limit)
                                       : QString()) +
                      (sec.SecCode() != QChar(u'T') ? QStringLiteral(" (Table 15)") : QString()));
        } else {
            out.both(hollowLimitLine(s.LeRy[kc], lambdaDec, limit) + K(false));
        }
        return;
    }
    if (sec.IsSFB() && sec.IMinor > sec.IMajor) {
        out.blank();
        out.print(QStringLiteral("I<\\>y</> (") + F(0, sec.IMinor) + QStringLiteral(") > I<\\>x</> (") +
                  F(0, sec.IMajor) + QStringLiteral("): check for lateral torsional buckling not required"));
        return;
    }

    const float u = sec.BuckP, x = sec.TorsIdx;
    const bool working = r.PrintFullPbCalc && cm.known;
    const bool table = s.SegCt > 1;
    // The figures of the segment table (its row formats), and of the critical segment the more
    // exact of those and of its own lines' where they print it too (one figure of each on the
    // sheet): u and betaW are the section's, alike in every row.
    const int uDec = working ? std::max(3, PropDecimals(u)) : 2;
    const int bwDec = working ? 3 : 2;
    const auto critical = [&](std::size_t k, int row, int lines) {
        return k != kc ? row : table ? std::max(row, lines) : lines;
    };
    const auto vDec = [&](std::size_t k) { return working && k == kc ? 3 : 2; };
    const auto lambdaDec = [&](std::size_t k) {
        return working ? critical(k, 2, MagDecimals(s.LeRy[k])) : 2;
    };
    const auto lambdaLTDec = [&](std::size_t k) {
        return working ? critical(k, 2, pbRulesDecimals(s.gammaLT[k])) : 2;
    };
    const auto pbDec = [&](std::size_t k) { return critical(k, 1, MagDecimals(s.BmPb[k])); };
    const auto mbDec = [&](std::size_t k) {
        return critical(k, 1, std::max(decPlaces(s.Mb[k]), MagDecimals(s.Mb[k])));
    };
    const auto mltDec = [&](std::size_t k) { return critical(k, 2, PropDecimals(s.mLT[k])); };
    const auto mxDec = [&](std::size_t k) {
        const double mx = segmentMx(s, k);
        if (const int d = spanMomentDecimals(mx); d >= 0)
            return d;
        return critical(k, 1, std::max(decPlaces(mx), MagDecimals(mx)));
    };
    // Mb/mLT of a row, worked in double precision from its single-precision figures.
    const auto rowRatio = [&](std::size_t k) {
        return s.mLT[k] != 0.0f ? static_cast<double>(s.Mb[k]) / static_cast<double>(s.mLT[k]) : 0.0;
    };
    if (s.SegCt > 1) {
        out.blank();
        out.print(QStringLiteral("!-9,-17,-24,-31,-39,-46,-53,-60,-68,-76,-86,-91"));
        out.print(
            QStringLiteral("<!>Segment<!><\\>x</>M<!>u<!>v<!><*>l<-><!><\\>W</><*>b<-><!><\\>LT</><*>l<-><!>"
                           "<\\>b</>p<!><\\>b</>M<!><\\>LT</>m<!><\\>LT</>/m<\\>b</>M"));
        out.print(QStringLiteral("!-9,-18,-25,-32,-40,-46,-54,-61,-69,-76,-85,-91"));
        QStringList ties;
        for (int i = 1; i <= s.SegCt; ++i) {
            const auto k = ix(i);
            const double mbm = rowRatio(k);
            const bool ok = cm.known && s.Mb[k] > 0.0f && segmentHolds(segmentMx(s, k), s.mLT[k], s.Mb[k]);
            const double rowMx = momentValue(segmentMx(s, k));
            // Mx against Mb/mLT on the row: where their figures would read the same or in an order
            // that hides the verdict, both with the digits that show it (this row alone).
            const int mxd = mxDec(k);
            const VerdictFigure fig =
                cm.known ? CapacityFigure(std::fabs(rowMx), mxd, mbm, 1, true) : VerdictFigure{1, {}};
            const int rowMxDec = fig.other(mxd);
            out.print(QStringLiteral("<!>") + F(2, s.Restraint[k - 1]) + QStringLiteral("-") +
                      F(2, s.Restraint[k]) + QStringLiteral("<!>") + F(rowMxDec, rowMx) +
                      QStringLiteral("<!>") + F(uDec, u) + QStringLiteral("<!>") + F(vDec(k), s.v[k]) +
                      QStringLiteral("<!>") + F(lambdaDec(k), s.LeRy[k]) + QStringLiteral("<!>") +
                      F(bwDec, s.Bw[k]) + QStringLiteral("<!>") + F(lambdaLTDec(k), s.gammaLT[k]) +
                      QStringLiteral("<!>") + F(pbDec(k), s.BmPb[k]) + QStringLiteral("<!>") +
                      F(mbDec(k), s.Mb[k]) + QStringLiteral("<!>") + F(mltDec(k), s.mLT[k]) +
                      QStringLiteral("<!>") + F(fig.decimals, mbm) + QStringLiteral("<!>") + K(ok));
            // A moment that still reads the same as Mb/mLT: which side its verdict takes, below the
            // table.
            if (cm.known && PrintedFigure(std::fabs(rowMx), rowMxDec) == PrintedFigure(mbm, fig.decimals))
                ties << QStringLiteral("Segment ") + F(2, s.Restraint[k - 1]) + QStringLiteral("-") +
                            F(2, s.Restraint[k]) + QStringLiteral(": M<\\>x</> and M<\\>b</>/m<\\>LT</>") +
                            VerdictTieWords(!ok);
        }
        for (const QString& t : ties) {
            out.blank();
            out.print(t);
        }
        // The pattern of each segment whose moments are not those of the span loaded as the
        // "Maximum B.M." line names it.
        for (int i = 1; i <= s.SegCt; ++i) {
            const auto k = ix(i);
            if (s.SegPattern[k].isEmpty())
                continue;
            out.blank();
            out.print(QStringLiteral("Segment ") + F(2, s.Restraint[k - 1]) + QStringLiteral("-") +
                      F(2, s.Restraint[k]) + QStringLiteral(": M<\\>x</>") +
                      (s.SegHogging[k] ? QStringLiteral(" hogging") : QString()) + QStringLiteral(" with ") +
                      s.SegPattern[k]);
        }
        out.blank();
        out.print(QStringLiteral("Critical segment for buckling lies between ") + F(2, s.Restraint[kc - 1]) +
                  QStringLiteral("m and ") + F(2, s.Restraint[kc]) + QStringLiteral("m"));
    }
    if (working) {
        // The working lines of the critical segment's pb, lambdaLT and pb as this sheet prints them.
        s.BmPb[kc] = sec.PbValue(py, s.gammaLT[kc], true, {lambdaLTDec(kc), pbDec(kc)});
        const QString leText = segLe(c);
        const QString lambdaText = F(lambdaDec(kc), s.LeRy[kc]);
        out.blank();
        out.print(QStringLiteral("!40,64"));
        out.print(QStringLiteral("Effective length, L<\\>E</> = ") + leText + QStringLiteral("m") +
                  QStringLiteral("<!>Slenderness, <*>l<-> = L<\\>E</>/r<\\>y</> = ") + leText +
                  QStringLiteral(" x 100/") + P(ry) + QStringLiteral(" = ") + lambdaText);
        out.print(QStringLiteral("Buckling parameter, u = ") + F(uDec, u) +
                  QStringLiteral("<!><*>b<-><\\>w</> = ") + F(bwDec, s.Bw[kc]) + QStringLiteral(" (") +
                  cm.classText + QStringLiteral(")"));
        out.blank();
        out.print(
            QStringLiteral("Slenderness factor, v = 1/(1 + 0.05(<*>l<->/x)<2>)</>0.25<\\> = 1/(1 + 0.05(") +
            lambdaText + QStringLiteral("/") + P(x) + QStringLiteral(")</>2<\\>)</>0.25<\\> = ") +
            F(vDec(kc), s.v[kc]) + QStringLiteral("  (4.3.6.7)"));
        out.print(QStringLiteral("Equivalent slenderness, <*>l<-><\\>LT</> = u.v.<*>l<->.") + kRoot +
                  QStringLiteral("<*>b<-><\\>w</> = ") + F(uDec, u) + QStringLiteral(" x ") +
                  F(vDec(kc), s.v[kc]) + QStringLiteral(" x ") + lambdaText + kRoot + QStringLiteral("(") +
                  F(bwDec, s.Bw[kc]) + QStringLiteral(") = ") + F(lambdaLTDec(kc), s.gammaLT[kc]) +
                  QStringLiteral("   (<*>l<-> = L<\\>E</>/r<\\>y</> 4.3.6.7)"));
        for (const QString& l : sec.pbLines())
            out.print(l);
    } else {
        out.blank();
        out.print(QStringLiteral("Bending strength, p<\\>b</> = ") + F(pbDec(kc), s.BmPb[kc]) +
                  QStringLiteral(" N/mm<2>"));
    }
    out.blank();
    const double mxc = segmentMx(s, kc);
    const double mxShown = momentValue(mxc);
    const QString mxText = F(mxDec(kc), mxShown);
    out.print(QStringLiteral("Maximum moment within segment, M<\\>x</> = ") + mxText +
              QStringLiteral(" kNm") +
              (s.SegPattern[kc].isEmpty()
                   ? QString()
                   : QStringLiteral(" <n>(") + (s.SegHogging[kc] ? QStringLiteral("hogging: ") : QString()) +
                         s.SegPattern[kc] + QStringLiteral(")")));
    out.blank();
    const QString mltText = F(mltDec(kc), s.mLT[kc]);
    if (s.Destabilising) {
        out.print(
            QStringLiteral("Equivalent uniform moment factor, m<\\>LT</> = 1.0 (loads are destabilizing)"));
    } else {
        // BS 5950-1 Table 18: mLT = 0.2 + (0.15M2 + 0.5M3 + 0.15M4)/Mmax (at least 0.44).
        out.print(QStringLiteral("Equivalent uniform moment factor, m<\\>LT</> = ") + mltText +
                  QStringLiteral("   (M<\\>2</> = ") + P(s.M2[kc]) + QStringLiteral(", M<\\>3</> = ") +
                  P(s.M3[kc]) + QStringLiteral(", M<\\>4</> = ") + P(s.M4[kc]) + QStringLiteral(")"));
    }
    // The critical segment once more, by magnitude (agrees with B).
    if (!cm.known || !segmentHolds(mxc, s.mLT[kc], s.Mb[kc]))
        r.FailModes.include(fmBuckling);
    else
        judge(r, static_cast<double>(s.mLT[kc]) * mxc, s.Mb[kc], fmBuckling);
    // mLT.Mx exact from its single-precision figures.
    const double meq = static_cast<double>(s.mLT[kc]) * mxc;
    const int meqDec = decPlaces(meq);
    out.blank();
    out.both(QStringLiteral("Equivalent uniform moment = ") + mltText + QStringLiteral(" x ") + mxText +
             QStringLiteral(" = ") + F(meqDec, meq) + QStringLiteral(" kNm"));
    out.blank();
    if (!cm.known) {
        out.both(noClassLine());
    } else {
        const bool ok = segmentHolds(mxc, s.mLT[kc], s.Mb[kc]);
        // Mb's figure, or on the verdict's lines the digits that show it against Meq as printed.
        const VerdictFigure mb = CapacityFigure(std::fabs(meq), meqDec, std::fabs(s.Mb[kc]), mbDec(kc));
        const QString mbText = F(mb.decimals, s.Mb[kc]) + QStringLiteral(" kNm") + mb.note;
        out.print(QStringLiteral("Buckling resistance moment, M<\\>b</> = p<\\>b</>.") + cm.name +
                  QStringLiteral(" = ") + F(pbDec(kc), s.BmPb[kc]) + QStringLiteral(" x ") + count(n) +
                  P(cm.modulus) + QStringLiteral("/1000 = ") + mbText + K(ok));
        out.display(QStringLiteral("Buckling resistance moment = ") + mbText + K(ok));
    }
    if (s.LeRy[kc] > 250.0f) {
        out.blank();
        out.print(QStringLiteral("<n><@>Slenderness, ") + FloatToStrTrim(1, false, s.LeRy[kc]) +
                  QStringLiteral(", exceeds 250: stability during construction and resistance to accidental "
                                 "impacts has not been checked but may be a relevant design consideration."));
    }
}

void CheckCantLTB(TSpanSegments& s, TLtbRun& r, int cant, QString& cantR1EffLXP, QString& cantR2EffLXP)
{
    std::optional<EvalNoDialogScope> quiet;
    if (!r.CheckAll)
        quiet.emplace();
    TStlSection& sec = r.Sec;
    TBeamLoadList& loads = r.Loads;
    Lines out{r};
    const int n = r.Members;
    const auto py = static_cast<float>(sec.GetPy(r.Grade));

    // The factored actions at the root, as the analysis gives them (the same figure in both).
    const bool left = cant == 1;
    const double length = left ? loads.LHCantLen() : loads.RHCantLen();
    // The cantilever is one segment: its moment the greatest within it (at the root for loads
    // acting down) with the worst shear where it acts.
    const CantRootActions root = CantRoot(loads, left);
    const double m = std::fabs(root.moment); // as the load sheet prints it
    // The root moment's one figure on the beam's pages.
    BeamPages pages = r.Pages;
    pages.steel = true;
    const int mDec = r.CheckAll ? BeamFiguresOf(loads, pages).rootMoment[left ? 0 : 1] : 0;
    const QString mText = F(mDec, m);
    const float shear = std::fabs(static_cast<float>(root.shearAtMoment));
    if (r.CheckAll) {
        // Where the greatest moment lies elsewhere than at the root, or a load acts up: where and
        // under which pattern.
        const QString rootLine =
            (root.momentAtRoot() ? QStringLiteral("Root moment = ") : QStringLiteral("Maximum moment = ")) +
            mText + QStringLiteral(" kNm") +
            (root.momentAtRoot()
                 ? QString()
                 : QStringLiteral(" at ") + F(2, root.momentPos) + QStringLiteral(" m. from ") +
                       (loads.IsCantOnly() ? QStringLiteral("root") : QStringLiteral("R1"))) +
            (AllLoadsActDown(loads)
                 ? QString()
                 : QStringLiteral(" <n>(") + PatternText(loads, root.momentPattern) + QStringLiteral(")"));
        const QString heading =
            QStringLiteral("<h><c>- Cantilever at R") + QString::number(left ? 1 : 2) + QStringLiteral(" -");
        out.print(kHalf);
        if (!loads.IsCantOnly()) {
            out.print(kPrefix + heading);
            out.display(heading);
        }
        out.print(QStringLiteral("<e>Bending"));
        out.display(rootLine);
        out.blank();
        out.print(rootLine);
    }

    cantR1EffLXP = cantR1EffLXP.toUpper();
    cantR2EffLXP = cantR2EffLXP.toUpper();
    const QString expr = left ? cantR1EffLXP : cantR2EffLXP;
    QString t = expr;
    t.replace(QLatin1Char('L'), QStringLiteral("*") + F(4, length));
    const auto le = static_cast<float>(EvaluateExpression(t, static_cast<int>(t.size()) + 10));
    if (r.CheckAll && le == 0.0f) {
        out.blank();
        out.print(QStringLiteral("Cantilever has full lateral restraint"));
    }

    s.Mcx = r.MomCapacity(shear, m, mDec);
    if (!(s.Mcx >= m))
        r.FailModes.include(fmBending);
    else if (r.CheckAll && s.Mcx > 0.0f && 100.0 * m / s.Mcx > static_cast<double>(r.FlagIf))
        r.FlagModes.include(fmBending);
    if (le == 0.0f)
        return;
    if (!(le > 0.0f)) {
        // Worked below 0 m with the cantilever's own length ("0.5-0.5L" on a 1.5 m cantilever):
        // no effective length, where 0 would be full restraint. Not checked, and it fails.
        r.FailModes.include(fmBuckling);
        if (r.CheckAll) {
            out.blank();
            out.print(
                QStringLiteral("Effective length (L<\\>E</>) = ") + expr + QStringLiteral(" = ") + F(2, le) +
                QStringLiteral("m: less than 0 m is no effective length - lateral-torsional buckling not "
                               "checked") +
                K(false));
        }
        return;
    }

    const float lambda = 100.0f * le / sec.RadMinor;
    const bool hollow = sec.IsHollow();
    const ClassModulus cm = classModulus(sec, r.Grade);
    float v = 0, lamLT = 0, pb = py, mb = 0;
    // lambdaLT and pb as this sheet prints them: their working lines print them alike.
    const auto lamLTDecimals = [](float x) { return pbRulesDecimals(x); };
    const auto pbDecimals = [](float x) { return mostOf({1, decPlaces(x), MagDecimals(x)}); };
    if (hollow) {
        mb = sec.SMajor * static_cast<float>(n) * py / 1000.0f;
    } else if (cm.known) {
        // As the span: betaW and the modulus by class (4.3.6.4, 4.3.6.9).
        v = slendernessFactor(lambda, sec.TorsIdx);
        lamLT = sec.BuckP * v * lambda * std::sqrt(cm.betaW);
        pb = sec.PbValue(py, lamLT, false);
        // Working lines for the report pass only.
        if (r.CheckAll && r.PrintFullPbCalc)
            pb = sec.PbValue(py, lamLT, true, {lamLTDecimals(lamLT), pbDecimals(pb)});
        mb = cm.modulus * static_cast<float>(n) * pb / 1000.0f;
    }
    if (!std::isfinite(mb))
        mb = 0.0f;
    const float limit = hollow ? sec.GetBoxLimit(r.Grade) : 0.0f;
    if (hollow) {
        // Table 15: within its limit of LE/ry a hollow section needs no buckling check (its
        // moment capacity above governs); beyond it, it is not checked, so it fails.
        if (!belowHollowLimit(lambda, limit))
            r.FailModes.include(fmBuckling);
    } else if (!cm.known) {
        r.FailModes.include(fmBuckling);
    } else {
        judge(r, m, mb, fmBuckling);
    }
    if (!r.CheckAll)
        return;

    out.print(kHalf);
    out.print(kPrefix + QStringLiteral("<e>Lateral-torsional buckling"));
    out.print(QStringLiteral("!50"));
    const QString leText = F(2, le);
    const QString leLine = QStringLiteral("Effective length (L<\\>E</>) = ") + expr + QStringLiteral(" = ") +
                           leText + QStringLiteral("m");
    const int lambdaDec = MagDecimals(lambda);
    if (hollow) {
        const QString slLine = QStringLiteral("Slenderness (L<\\>E</>/r<\\>y</>) = ") + leText +
                               QStringLiteral(" x 100/") + P(sec.RadMinor) + QStringLiteral(" = ") +
                               F(lambdaDec, lambda);
        // Why no buckling resistance is worked out, with the slenderness it rests on.
        out.blank();
        out.print(leLine);
        out.print(slLine);
        if (belowHollowLimit(lambda, limit)) {
            out.print(QStringLiteral("<n>Check for lateral torsional buckling not required") +
                      (limit < 1000.0f ? QStringLiteral(" when L<\\>E</>/r<\\>y</> <= ") + F(0, limit)
                                       : QString()) +
                      QStringLiteral(" (Table 15)"));
        } else {
            out.blank();
            out.both(hollowLimitLine(lambda, lambdaDec, limit) + K(false));
        }
        return;
    }
    if (!cm.known) {
        out.blank();
        out.both(noClassLine());
        return;
    }
    if (r.PrintFullPbCalc) {
        out.blank();
        out.print(leLine + QStringLiteral("<!>Slenderness (L<\\>E</>/r<\\>y</>) = ") + F(lambdaDec, lambda));
        out.print(QStringLiteral("Buckling parameter (u) = ") + F(3, sec.BuckP) +
                  QStringLiteral("<!>Slenderness factor (v) = ") + F(3, v) + QStringLiteral(" (x = ") +
                  P(sec.TorsIdx) + QStringLiteral("; <*>l<->/x = ") + P(lambda / sec.TorsIdx) +
                  QStringLiteral(")"));
        out.print(QStringLiteral("Equivalent slenderness = ") + F(lamLTDecimals(lamLT), lamLT) +
                  QStringLiteral("<!><*>b<-><\\>w</> = ") + F(3, cm.betaW));
        for (const QString& l : sec.pbLines())
            out.print(l);
    }
    // pb: one figure in the resistance's working and beside it (one decimal, trimmed, or its
    // magnitude's where more).
    const QString pbText = FloatToStrTrim(pbDecimals(pb), false, pb);
    out.blank();
    out.print(QStringLiteral("Maximum moment within segment = ") + mText + QStringLiteral(" kNm"));
    out.both(QStringLiteral("Equivalent uniform moment = ") + mText + QStringLiteral(" kNm (m = ") +
             F(2, 1.0) + QStringLiteral(")"));
    out.blank();
    const bool ok = mb >= m;
    // Mb: its figure, or on the verdict's lines the digits that show it against M as printed.
    const VerdictFigure mbFig = CapacityFigure(m, mDec, mb, mostOf({MagDecimals(mb), decPlaces(mb)}));
    const QString mbText = F(mbFig.decimals, mb) + QStringLiteral(" kNm") + mbFig.note;
    const QString res =
        count(n) + P(cm.modulus) + QStringLiteral(" x ") + pbText + QStringLiteral("/1000 = ") + mbText;
    out.print(QStringLiteral("Buckling resistance moment, M<\\>b</> = ") + res +
              QStringLiteral(" (p<\\>b</> = ") + pbText + QStringLiteral(")") + K(ok));
    out.display(QStringLiteral("Buckling resistance moment, M<\\>b</> = ") + mbText + K(ok));
}

} // namespace vt
