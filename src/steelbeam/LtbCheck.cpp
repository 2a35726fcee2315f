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

int MomentFigureBook::use(Quantity q, int own)
{
    const int d = at(q, own);
    least_[q] = least_[q] < 0 ? d : std::min(least_[q], d);
    most_[q] = std::max(most_[q], d);
    pass_[q] = d;
    return d;
}

int MomentFigureBook::hold(Quantity q, int own)
{
    const int d = at(q, own);
    pass_[q] = d;
    return d;
}

int MomentFigureBook::release(Quantity q, int first)
{
    const int d = use(q, first);
    raised_ = raised_ || d > first;
    return d;
}

void MomentFigureBook::startPass()
{
    most_.fill(-1);
    least_.fill(-1);
    pass_.fill(-1);
    raised_ = false;
}

bool MomentFigureBook::settled() const
{
    for (std::size_t q = 0; q < kQuantities; ++q)
        if (least_[q] != most_[q])
            return false;
    return true;
}

void MomentFigureBook::settle()
{
    for (std::size_t q = 0; q < kQuantities; ++q)
        floor_[q] = std::max(floor_[q], most_[q]);
}

void MomentFigureBook::clear()
{
    floor_.fill(-1);
    startPass();
}

namespace
{

const QString kHalf = QStringLiteral("<\u00BD>");
const QString kPrefix = QString(QChar(31)) + QChar(5);
const QString kRoot = QStringLiteral("<`>");

// Number texts of the report (locale decimal separator).
QString V(double x)
{
    return SteelSizeStr(x);
}
QString P(double x)
{
    return SteelMagnitudeStr(x);
}
// The bending strength pb, one decimal, as the segment table and every line that uses it print it.
QString Pb(double x)
{
    return FloatToStrDP(1, false, x);
}
// pb as a figure of "Mb = pb x n x modulus/1000 = mb", with the digits the printed Mb needs.
QString PbFigure(double pb, int members, const QString& modulusText, const QString& mbText, int decimals)
{
    return ProductFigure(pb, decimals, std::max(members, 1) * ParseFloatStr(modulusText) / 1000.0, mbText);
}
// The decimals of a number as printed.
int DecimalsIn(const QString& text)
{
    const qsizetype at = text.indexOf(CurrentNumberLocale().decimalSeparator);
    return at < 0 ? 0 : static_cast<int>(text.size() - at - 1);
}
// A buckling resistance moment as printed (mb) with the bending strength it is worked from (pb).
struct PbMb {
    double pb;
    QString mb;
};
// The modulus (cm3) of "Mb = pb x n x modulus/1000 = mb" as printed: as the section's properties
// print it, with more decimals (up to three) where a computed modulus (Sx,eff, Zx,eff) rounded so
// would not give each printed Mb from its pb, so that pb need not take up the modulus's rounding.
QString ModulusFigure(double modulus, int members, const std::vector<PbMb>& rows)
{
    const QString base = SteelPropStr(modulus);
    const auto gives = [&](const QString& text) {
        const double factor = std::max(members, 1) * ParseFloatStr(text) / 1000.0;
        return std::all_of(rows.begin(), rows.end(), [&](const PbMb& r) {
            return FloatToStrDP(DecimalsIn(r.mb), false, r.pb * factor) == r.mb;
        });
    };
    if (gives(base))
        return base;
    const int from = DecimalsIn(base);
    for (int d = from + 1; d <= from + 3; ++d)
        if (const QString t = FloatToStrDP(d, false, modulus); gives(t))
            return t;
    return base;
}
// The decimals P prints a value with.
int LengthPropDecimals(double x)
{
    const double a = std::fabs(x);
    return a == 0 || a >= 1.0 ? (a < 10.0 ? 2 : a < 100.0 ? 1 : 0) : 3;
}
// The effective length (m) as a figure of "LE x 100/ry = lambda": `decimals`, or the digits the
// printed slenderness needs (a short segment's length to two decimals would miss it).
QString LeFigure(double le, int decimals, const QString& ryText, const QString& lambdaText)
{
    const double ry = ParseFloatStr(ryText);
    return ry > 0 ? ProductFigure(le, decimals, 100.0 / ry, lambdaText) : FloatToStrDP(decimals, false, le);
}
QString LtbD(double x)
{
    return FloatToStrDP(DecPlacesForValue(static_cast<float>(x)), false, x);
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

// Where a demand line stands in the print and display lines, to be written again with the digits
// that tell it from its capacity.
struct DemandLine {
    qsizetype print = -1, display = -1;
    void set(TLtbRun& r, const QString& text) const
    {
        if (print >= 0 && print < r.PrintLines.size())
            r.PrintLines[print] = text;
        if (display >= 0 && display < r.DispLines.size())
            r.DispLines[display] = text;
    }
};

// A moment's line printed before its check's verdict and the places after it that may ask the
// moment more digits (MomentFigureBook::hold): written again with the verdict's digits, and with
// the digits the moment is left with once every place of the check has printed it (release, on
// every way out of the check).
struct HeldMomentLine {
    TLtbRun& r;
    MomentFigureBook::Quantity q;
    std::function<QString(int)> text; // the line with the moment to the decimals given
    DemandLine at{};
    int first = -1, shown = -1;
    bool held = false;

    bool noted() const { return r.Moments && r.CheckAll; }
    // The line as first printed, the moment with `own` decimals (or more where asked before).
    QString print(int own)
    {
        first = shown = noted() ? r.Moments->hold(q, own) : own;
        held = true;
        return text(shown);
    }
    // The verdict asks `decimals` of the moment (more than the line asked).
    void verdict(int decimals)
    {
        shown = noted() ? r.Moments->hold(q, decimals) : decimals;
        at.set(r, text(shown));
    }
    void release()
    {
        if (!held)
            return;
        held = false;
        if (!noted())
            return;
        if (const int d = r.Moments->release(q, first); d != shown) {
            shown = d;
            at.set(r, text(d));
        }
    }
};

// Releases a held line however the check ends (not while an exception leaves it: that sheet is
// not kept).
struct ReleaseOnExit {
    HeldMomentLine& line;
    int exceptions = std::uncaught_exceptions();
    ~ReleaseOnExit()
    {
        if (std::uncaught_exceptions() == exceptions)
            line.release();
    }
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

// The decimals of the figures of one row of the segment table, so that the row's own figures give
// its results as printed (lambdaLT = u.v.lambda.sqrt(betaW) and Mb/mLT) and its moment Mx reads
// apart from Mb/mLT, the capacity it is checked against, with as many more digits as that takes at a
// verdict's edge, but never more than each figure carries (SingleFigureDecimals): where Mx and
// Mb/mLT are closer than that, they read the same and the tie note says which side the row takes.
struct SegmentRowDecimals {
    int mx, u, v, lambda, betaW, lambdaLT, mb, mLT, ratio;
};

SegmentRowDecimals workSegmentRowDecimals(double u, double v, double lambda, double betaW, double lambdaLT,
                                          double mb, double mLT, double ratio, double mx)
{
    const int carried = std::max(SingleFigureDecimals(mx), SingleFigureDecimals(ratio));
    const VerdictFigureDecimals apart =
        VerdictFiguresUpTo(mx, 1, ratio, 1, 1, std::clamp(carried - 1, 0, kBeamVerdictDigits));
    const int verdict = std::max(apart.demand, apart.capacity);
    FigureSheet sheet;
    const int iu = sheet.add(u, 2), iv = sheet.add(v, 2), il = sheet.add(lambda, 2), ib = sheet.add(betaW, 2);
    // lambdaLT with the decimals pb is worked from, never more (LambdaLTAsPrinted).
    const int ilt = sheet.add(lambdaLT, kLambdaLTDecimals);
    sheet.most(ilt, kLambdaLTDecimals);
    sheet.formula(ilt, {iu, iv, il, ib},
                  [](const std::vector<double>& x) { return x[0] * x[1] * x[2] * std::sqrt(x[3]); });
    const int imb = sheet.add(mb, 1), im = sheet.add(mLT, 3), ir = sheet.add(ratio, verdict);
    if (mLT != 0.0)
        sheet.formula(ir, {imb, im}, [](const std::vector<double>& x) { return x[0] / x[1]; });
    // No figure beyond the digits it carries (a single-precision u, v, lambda, betaW, Mb or mLT;
    // Mb/mLT as many as Mx and it need to read apart).
    for (const auto& [i, x] : {std::pair{iu, u}, std::pair{iv, v}, std::pair{il, lambda},
                               std::pair{ib, betaW}, std::pair{imb, mb}, std::pair{im, mLT}})
        sheet.most(i, std::max(SingleFigureDecimals(x), sheet.decimals(i)));
    sheet.most(ir, std::max(carried, verdict));
    // (Each figure is bounded by the digits it carries, not by a count of its own: an mLT of
    // 0.7267445 carries seven decimals, and at six Mb/mLT of 11,668.1 does not follow from it.)
    sheet.settle(std::max(9, verdict + 2));
    // Mx with as many digits as Mb/mLT where the working asked more of it than the verdict did.
    return {std::max(verdict, sheet.decimals(ir)),
            sheet.decimals(iu),
            sheet.decimals(iv),
            sheet.decimals(il),
            sheet.decimals(ib),
            sheet.decimals(ilt),
            sheet.decimals(imb),
            sheet.decimals(im),
            sheet.decimals(ir)};
}

// The same, remembered for the last rows worked: a row's figures are worked again with the same
// values by each pass over the sheet (the modulus, the table, a pass that only raises a moment's
// digits), and the search for their decimals is the costly part of the table.
SegmentRowDecimals segmentRowDecimals(double u, double v, double lambda, double betaW, double lambdaLT,
                                      double mb, double mLT, double ratio, double mx)
{
    using Key = std::array<double, 9>;
    struct Entry {
        Key key;
        SegmentRowDecimals d;
    };
    constexpr std::size_t kKept = 32;
    thread_local std::array<Entry, kKept> kept{};
    thread_local std::size_t filled = 0, next = 0;
    const Key key{u, v, lambda, betaW, lambdaLT, mb, mLT, ratio, mx};
    // Bit for bit (a NaN finds itself; -0 and 0 are told apart).
    for (std::size_t i = 0; i < filled; ++i)
        if (std::memcmp(kept[i].key.data(), key.data(), sizeof(Key)) == 0)
            return kept[i].d;
    const SegmentRowDecimals d = workSegmentRowDecimals(u, v, lambda, betaW, lambdaLT, mb, mLT, ratio, mx);
    kept[next] = {key, d};
    next = (next + 1) % kKept;
    filled = std::max(filled, next == 0 ? kKept : next);
    return d;
}

QString hollowLimitLine(float lambda, float limit)
{
    return QStringLiteral("Lateral torsional buckling not checked: L<\\>E</>/r<\\>y</> = ") + F(1, lambda) +
           QStringLiteral(" is not below the limit of ") + F(1, limit) + QStringLiteral(" (Table 15)");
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
    // lambdaLT as the segment table and the working print it: pb and Mb are worked from it.
    return static_cast<float>(LambdaLTAsPrinted(sec.BuckP * s.v[ix(seg)] * leRy * std::sqrt(s.Bw[ix(seg)])));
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
    // The moments as the analysis gives them (double), so that each prints here as the load sheet
    // prints it.
    const double sag = std::fabs(loads.SpanMaxBM().LdValue);
    const bool down = AllLoadsActDown(loads);
    const bool hogChecked = loads.SpanHoggingChecked();
    const TValPos hog = hogChecked ? loads.SpanMaxHogBM() : TValPos{};
    const double hogM = std::fabs(hog.LdValue);
    const bool hogGoverns = hogChecked && hogM > sag;
    const double m = hogGoverns ? hogM : sag;
    // Each moment with the digits the load sheet prints it with (never fewer than its own), and
    // with one count wherever this sheet prints it.
    const SpanResultDecimals sheet = SpanResultDecimalsOf(loads);
    using Moment = MomentFigureBook::Quantity;
    const auto momentDp = [&](Moment q, int own) {
        return r.Moments && r.CheckAll ? r.Moments->use(q, own) : own;
    };
    // The span's greatest moments as the quantities a segment's moment may be: that moment, with
    // the analysis's figure of it (double precision, as the lines above print it).
    const auto sameMoment = [](double a, double b) {
        return b > 0.0 && std::fabs(std::fabs(a) - b) <= 1e-6 * b;
    };
    const auto momentOf = [&](double v) -> std::optional<Moment> {
        if (!SpanHasNoSagging(loads) && sameMoment(v, sag))
            return MomentFigureBook::Sagging;
        if (hogChecked && sameMoment(v, hogM))
            return MomentFigureBook::Hogging;
        return std::nullopt;
    };
    const auto momentValue = [&](double v) {
        const std::optional<Moment> q = momentOf(v);
        return !q ? v : std::copysign(*q == MomentFigureBook::Sagging ? sag : hogM, v);
    };
    QString note, hogNote;
    const auto sagLine = [&](const QString& value) {
        return QStringLiteral("Maximum B.M. = ") + value + QStringLiteral(" kNm <n>") + note;
    };
    const auto hogLine = [&](const QString& value) {
        return QStringLiteral("Maximum B.M. = ") + value + QStringLiteral(" kNm hogging <n>") + hogNote;
    };
    // The span's greatest moments: each line is held until the segments (and, for the moment
    // checked against the moment capacity, the verdict) have said which digits it keeps.
    HeldMomentLine sagHeld{r, MomentFigureBook::Sagging,
                           [&](int decimals) { return sagLine(F(decimals, sag)); }};
    HeldMomentLine hogHeld{r, MomentFigureBook::Hogging,
                           [&](int decimals) { return hogLine(F(decimals, hogM)); }};
    const ReleaseOnExit releaseSag{sagHeld}, releaseHog{hogHeld};
    HeldMomentLine& demand = hogGoverns ? hogHeld : sagHeld;
    const auto heldLine = [&](HeldMomentLine& line, int own) {
        line.at = {r.PrintLines.size(), r.DispLines.size()};
        out.both(line.print(own));
    };
    if (r.CheckAll) {
        if (!loads.IsCantBeam())
            out.print(kHalf);
        out.print(QStringLiteral("<e>Bending"));
        if (!down)
            note = QStringLiteral("(") + PatternText(loads, loads.SpanMaxBMPattern()) + QStringLiteral(")");
        else if (loads.IsLHCantBeam() && loads.IsRHCantBeam())
            note = QStringLiteral("(span loaded, unfactored DLs only on cants)");
        else if (loads.IsLHCantBeam() || loads.IsRHCantBeam())
            note = QStringLiteral("(span loaded, unfactored DLs only on cant)");
        out.both(QString());
        // The moment checked stands last, just above its moment capacity.
        if (hogChecked) {
            hogNote =
                QStringLiteral("(") + PatternText(loads, loads.SpanMaxHogPattern()) + QStringLiteral(")");
            if (!hogGoverns)
                heldLine(hogHeld, sheet.hogging);
        }
        // A span that hogs under every pattern has no sagging maximum to print (its greatest
        // moment is a hogging one, or the 0 at a pinned support); the hogging moment governs.
        if (hogGoverns && SpanHasNoSagging(loads))
            out.both(NoSaggingLine());
        else
            heldLine(sagHeld, sheet.moment);
        if (hogGoverns)
            heldLine(hogHeld, sheet.hogging);
        if (s.FullyRestrained) {
            out.blank();
            out.print(QStringLiteral("Beam has full lateral restraint"));
        }
    }
    int verdictDp = -1;
    const double coexisting = hogGoverns ? loads.SFatNear(hog.LdPos) : loads.SFatMaxBM();
    s.Mcx = r.MomCapacity(std::fabs(static_cast<float>(coexisting)), m,
                          hogGoverns ? sheet.hogging : sheet.moment, &verdictDp);
    if (r.CheckAll && verdictDp >= 0)
        demand.verdict(verdictDp);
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
    // A segment's effective length as the slenderness worked from it prints it, in every line
    // (0.85L of 3.5 m is 2.975 m in its Table 13 line as in its slenderness, not 2.97 there).
    const auto segLe = [&](int k) {
        const float le = s.SegEffLength(k, depth);
        return LeFigure(le, hollow && s.SegCt == 1 ? LengthPropDecimals(le) : 2, SteelPropStr(sec.RadMinor),
                        V(s.LeRy[ix(k)]));
    };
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

    const float ry = sec.RadMinor;
    if (hollow) {
        const float le = s.SegEffLength(c, depth);
        const QString ryText = SteelPropStr(ry), lambdaText = V(s.LeRy[kc]);
        out.blank();
        if (s.SegCt == 1) {
            out.print(QStringLiteral("Slenderness (L<\\>E</>/r<\\>y</>) = ") +
                      LeFigure(le, LengthPropDecimals(le), ryText, lambdaText) + QStringLiteral(" x 100/") +
                      ryText + QStringLiteral(" = ") + lambdaText);
        } else {
            const QString leText = LeFigure(le, 2, ryText, lambdaText);
            out.print(QStringLiteral("Longest segment is between ") + F(2, s.Restraint[kc - 1]) +
                      QStringLiteral("m and ") + F(2, s.Restraint[kc]) + QStringLiteral("m"));
            out.blank();
            out.print(QStringLiteral("Effective length (L<\\>E</>) = ") + leText +
                      QStringLiteral("m        Slenderness (L<\\>E</>/r<\\>y</>) = ") + leText +
                      QStringLiteral(" x 100/") + ryText + QStringLiteral(" = ") + lambdaText);
        }
        out.blank();
        if (belowHollowLimit(s.LeRy[kc], limit)) {
            out.print(QStringLiteral("Check for lateral torsional buckling not required") +
                      (limit < 1000.0f ? QStringLiteral(" when L<\\>E</>/r<\\>y</> <= ") + F(0, limit)
                                       : QString()) +
                      (sec.SecCode() != QChar(u'T') ? QStringLiteral(" (Table 15)") : QString()));
        } else {
            out.both(hollowLimitLine(s.LeRy[kc], limit) + K(false));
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
    // Mb/mLT of a row, worked in double precision from its single-precision figures.
    const auto rowRatio = [&](std::size_t k) {
        return s.mLT[k] != 0.0f ? static_cast<double>(s.Mb[k]) / static_cast<double>(s.mLT[k]) : 0.0;
    };
    const auto rowDecimals = [&](std::size_t k) {
        const double mbm = rowRatio(k);
        return segmentRowDecimals(u, s.v[k], s.LeRy[k], s.Bw[k], s.gammaLT[k], s.Mb[k], s.mLT[k], mbm,
                                  std::fabs(segmentMx(s, k)));
    };
    // The critical segment's moment and resistance to the digits that tell them apart (its
    // figures with as many more), never beyond the digits they carry (then the tie note says which
    // side the verdict takes). mLT.Mx exact from its single-precision figures.
    const double mxc = segmentMx(s, kc);
    const double meq = static_cast<double>(s.mLT[kc]) * mxc;
    const int base = std::max(DecPlacesForValue(static_cast<float>(meq)), DecPlacesForValue(s.Mb[kc]));
    const int carried = std::max(SingleFigureDecimals(meq), SingleFigureDecimals(s.Mb[kc]));
    const int dp = cm.known ? VerdictDecimalsUpTo(std::fabs(meq), std::fabs(s.Mb[kc]), base,
                                                  std::clamp(carried - base, 0, kBeamVerdictDigits))
                            : base;
    const int extra = dp - base;
    const QString mb = extra > 0 ? F(dp, s.Mb[kc]) : LtbD(s.Mb[kc]);
    // The modulus as each row's Mb and the critical segment's working take it.
    QString modulusText;
    if (cm.known) {
        std::vector<PbMb> worked{{s.BmPb[kc], mb}};
        for (int i = 1; s.SegCt > 1 && i <= s.SegCt; ++i)
            worked.push_back({s.BmPb[ix(i)], F(rowDecimals(ix(i)).mb, s.Mb[ix(i)])});
        modulusText = ModulusFigure(cm.modulus, n, worked);
    }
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
            const SegmentRowDecimals d = rowDecimals(k);
            const bool ok = cm.known && s.Mb[k] > 0.0f && segmentHolds(segmentMx(s, k), s.mLT[k], s.Mb[k]);
            // A row's moment that is the span's greatest as the lines above print it.
            const std::optional<Moment> rowMoment =
                momentOf(segmentMx(s, k)) ? momentOf(segmentMx(s, k))
                : k == kc                 ? std::optional<Moment>(MomentFigureBook::CriticalMx)
                                          : std::nullopt;
            const int mxDp = rowMoment ? momentDp(*rowMoment, d.mx) : d.mx;
            const double rowMx = momentValue(segmentMx(s, k));
            // pb with the digits from which the row's Mb follows, with the modulus the working
            // below prints (Mb = N.pb.Sx/1000).
            const QString mbText = F(d.mb, s.Mb[k]);
            const QString pbText =
                cm.known ? PbFigure(s.BmPb[k], n, modulusText, mbText, 1) : F(1, s.BmPb[k]);
            out.print(QStringLiteral("<!>") + F(2, s.Restraint[k - 1]) + QStringLiteral("-") +
                      F(2, s.Restraint[k]) + QStringLiteral("<!>") + F(mxDp, rowMx) +
                      QStringLiteral("<!>") + F(d.u, u) + QStringLiteral("<!>") + F(d.v, s.v[k]) +
                      QStringLiteral("<!>") + F(d.lambda, s.LeRy[k]) + QStringLiteral("<!>") +
                      F(d.betaW, s.Bw[k]) + QStringLiteral("<!>") + F(d.lambdaLT, s.gammaLT[k]) +
                      QStringLiteral("<!>") + pbText + QStringLiteral("<!>") + mbText +
                      QStringLiteral("<!>") + F(d.mLT, s.mLT[k]) + QStringLiteral("<!>") + F(d.ratio, mbm) +
                      QStringLiteral("<!>") + K(ok));
            // A moment that reads the same as Mb/mLT to the last digit printed: which side its
            // verdict takes, below the table.
            const bool same =
                cm.known && PrintedFigure(std::fabs(rowMx), mxDp) == PrintedFigure(mbm, d.ratio);
            if (const QString tie = same ? VerdictTieWords(!ok) : QString(); !tie.isEmpty())
                ties << QStringLiteral("Segment ") + F(2, s.Restraint[k - 1]) + QStringLiteral("-") +
                            F(2, s.Restraint[k]) + QStringLiteral(": M<\\>x</> and M<\\>b</>/m<\\>LT</>") +
                            tie;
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
    if (r.PrintFullPbCalc && cm.known) {
        s.BmPb[kc] = sec.Pb(py, s.gammaLT[kc]);
        const float le = s.SegEffLength(c, depth);
        const QString ryText = SteelPropStr(ry), lambdaText = V(s.LeRy[kc]);
        const QString leText = LeFigure(le, 2, ryText, lambdaText);
        out.blank();
        out.print(QStringLiteral("!40,64"));
        out.print(QStringLiteral("Effective length, L<\\>E</> = ") + leText + QStringLiteral("m") +
                  QStringLiteral("<!>Slenderness, <*>l<-> = L<\\>E</>/r<\\>y</> = ") + leText +
                  QStringLiteral(" x 100/") + ryText + QStringLiteral(" = ") + lambdaText);
        out.print(QStringLiteral("Buckling parameter, u = ") + F(3, u) +
                  QStringLiteral("<!><*>b<-><\\>w</> = ") + F(3, s.Bw[kc]) + QStringLiteral(" (") +
                  cm.classText + QStringLiteral(")"));
        out.blank();
        out.print(
            QStringLiteral("Slenderness factor, v = 1/(1 + 0.05(<*>l<->/x)<2>)</>0.25<\\> = 1/(1 + 0.05(") +
            F(2, s.LeRy[kc]) + QStringLiteral("/") + F(2, x) + QStringLiteral(")</>2<\\>)</>0.25<\\> = ") +
            F(3, s.v[kc]) + QStringLiteral("  (4.3.6.7)"));
        // u, v, lambda and betaW with the digits from which lambdaLT follows as printed.
        FigureSheet sheet;
        const int iu = sheet.add(u, 4), iv = sheet.add(s.v[kc], 4), il = sheet.add(s.LeRy[kc], 2);
        // lambdaLT with the decimals pb is worked from (as in the segment table).
        const int ib = sheet.add(s.Bw[kc], 4), ilt = sheet.add(s.gammaLT[kc], kLambdaLTDecimals);
        sheet.most(ilt, kLambdaLTDecimals);
        sheet.formula(ilt, {iu, iv, il, ib},
                      [](const std::vector<double>& f) { return f[0] * f[1] * f[2] * std::sqrt(f[3]); });
        sheet.settle();
        out.print(QStringLiteral("Equivalent slenderness, <*>l<-><\\>LT</> = u.v.<*>l<->.") + kRoot +
                  QStringLiteral("<*>b<-><\\>w</> = ") + F(sheet.decimals(iu), u) + QStringLiteral(" x ") +
                  F(sheet.decimals(iv), s.v[kc]) + QStringLiteral(" x ") + F(sheet.decimals(il), s.LeRy[kc]) +
                  kRoot + QStringLiteral("(") + F(sheet.decimals(ib), s.Bw[kc]) + QStringLiteral(") = ") +
                  F(sheet.decimals(ilt), s.gammaLT[kc]) +
                  QStringLiteral("   (<*>l<-> = L<\\>E</>/r<\\>y</> 4.3.6.7)"));
        for (const QString& l : sec.pbLines())
            out.print(l);
    } else {
        out.blank();
        out.print(QStringLiteral("Bending strength, p<\\>b</> = ") + Pb(s.BmPb[kc]) +
                  QStringLiteral(" N/mm<2>"));
    }
    out.blank();
    const std::optional<Moment> mxMoment = momentOf(mxc) ? momentOf(mxc) : MomentFigureBook::CriticalMx;
    const double mxShown = momentValue(mxc);
    const QString mxLineText = mxMoment
                                   ? F(momentDp(*mxMoment, DecPlacesForValue(static_cast<float>(mxc))), mxShown)
                                   : LtbD(mxc);
    out.print(QStringLiteral("Maximum moment within segment, M<\\>x</> = ") + mxLineText + QStringLiteral(" kNm") +
              (s.SegPattern[kc].isEmpty()
                   ? QString()
                   : QStringLiteral(" <n>(") + (s.SegHogging[kc] ? QStringLiteral("hogging: ") : QString()) +
                         s.SegPattern[kc] + QStringLiteral(")")));
    out.blank();
    if (s.Destabilising) {
        out.print(
            QStringLiteral("Equivalent uniform moment factor, m<\\>LT</> = 1.0 (loads are destabilizing)"));
    } else {
        // BS 5950-1 Table 18: mLT = 0.2 + (0.15M2 + 0.5M3 + 0.15M4)/Mmax (at least 0.44). The
        // quarter-point moments with the decimals Mx is printed with (M3 is Mx where the greatest
        // moment is at mid-segment), all with more (Mx too) where mLT would not follow from them.
        const int mxd = DecimalsIn(mxLineText);
        int qd = mxd;
        const QString mltText = P(s.mLT[kc]);
        if (mxShown != 0.0) {
            const auto table18 = [](const std::vector<double>& m) {
                return std::max(0.44, 0.2 + (0.15 * std::fabs(m[0]) + 0.5 * std::fabs(m[1]) +
                                             0.15 * std::fabs(m[2])) /
                                                std::fabs(m[3]));
            };
            // The three with one count (raised where any one needs it), until the figures so
            // printed give mLT.
            std::vector<int> d{mxd, mxd, mxd, mxd};
            for (int pass = 0; pass < 4; ++pass) {
                const std::vector<int> raised =
                    FormulaFigureDecimals({s.M2[kc], s.M3[kc], s.M4[kc], mxShown}, d, table18, s.mLT[kc],
                                          DecimalsIn(mltText), mxd + 2);
                const int m = std::max({raised[0], raised[1], raised[2]});
                const std::vector<int> next{m, m, m, raised[3]};
                if (next == d)
                    break;
                d = next;
            }
            qd = d[0];
            // Mx asked with the decimals it needs where it is one of the sheet's moments (the check
            // is then worked again, every line printing it with them).
            if (d[3] > mxd && mxMoment)
                momentDp(*mxMoment, d[3]);
        }
        out.print(QStringLiteral("Equivalent uniform moment factor, m<\\>LT</> = ") + mltText +
                  QStringLiteral("   (M<\\>2</> = ") + F(qd, s.M2[kc]) + QStringLiteral(", M<\\>3</> = ") +
                  F(qd, s.M3[kc]) + QStringLiteral(", M<\\>4</> = ") + F(qd, s.M4[kc]) + QStringLiteral(")"));
    }
    // The critical segment once more, by magnitude (agrees with B).
    if (!cm.known || !segmentHolds(mxc, s.mLT[kc], s.Mb[kc]))
        r.FailModes.include(fmBuckling);
    else
        judge(r, meq, s.Mb[kc], fmBuckling);
    // mLT and Mx with more digits at the edge, but never more than they carry.
    const int mLTCarried = std::max(SingleFigureDecimals(s.mLT[kc]), 3);
    const int mxCarried = std::max(SingleFigureDecimals(mxc), MagDecimals(mxc));
    QString mLTText = extra > 0 ? F(std::min(3 + extra, mLTCarried), s.mLT[kc]) : P(s.mLT[kc]);
    // Mx with at least the decimals of the product: 0.992 x 100.2 printed as "0.992 x 100" would
    // not give 99.4. (Rounded as every other line rounds it: 31.95 is 32.0 here as in "Maximum
    // moment within segment".)
    const int productDp = DecPlacesForValue(static_cast<float>(meq));
    // (With the count the span's greatest moment is printed with elsewhere, where it is that.)
    const int mxOwn = extra > 0 ? std::min(MagDecimals(mxc) + extra + 1, mxCarried)
                      : productDp > DecPlacesForValue(s.SegMaxBM[kc]) ? productDp
                                                                      : MagDecimals(mxc);
    QString mxText = F(mxMoment && r.Moments ? r.Moments->at(*mxMoment, mxOwn) : mxOwn, mxShown);
    // Both figures with the decimals the product needs (0.925 x 221 would not give 205).
    const int meqDp = extra > 0 ? dp : DecPlacesForValue(static_cast<float>(meq));
    const QString meqText = F(meqDp, meq);
    const std::vector<int> figures = FormulaFigureDecimals(
        {s.mLT[kc], mxShown}, {DecimalsIn(mLTText), DecimalsIn(mxText)},
        [](const std::vector<double>& v) { return v[0] * v[1]; }, meq, meqDp,
        std::max({DecimalsIn(mLTText), DecimalsIn(mxText), mLTCarried, mxCarried}));
    if (figures[0] > DecimalsIn(mLTText))
        mLTText = F(figures[0], s.mLT[kc]);
    if (figures[1] > DecimalsIn(mxText))
        mxText = F(figures[1], mxShown);
    if (mxMoment)
        momentDp(*mxMoment, DecimalsIn(mxText));
    out.blank();
    out.both(QStringLiteral("Equivalent uniform moment = ") + mLTText + QStringLiteral(" x ") + mxText +
             QStringLiteral(" = ") + meqText + QStringLiteral(" kNm"));
    out.blank();
    if (!cm.known) {
        out.both(noClassLine());
    } else {
        const bool ok = segmentHolds(mxc, s.mLT[kc], s.Mb[kc]);
        const QString tie = VerdictTieNote(std::fabs(meq), std::fabs(s.Mb[kc]), dp);
        out.print(QStringLiteral("Buckling resistance moment, M<\\>b</> = p<\\>b</>.") + cm.name +
                  QStringLiteral(" = ") +
                  PbFigure(s.BmPb[kc], n, modulusText, mb, extra > 0 ? 2 + extra : 1) +
                  QStringLiteral(" x ") + count(n) + modulusText + QStringLiteral("/1000 = ") + mb +
                  QStringLiteral(" kNm") + tie + K(ok));
        out.display(QStringLiteral("Buckling resistance moment = ") + (extra > 0 ? mb : V(s.Mb[kc])) +
                    QStringLiteral(" kNm") + tie + K(ok));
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
    // One count of decimals wherever the sheet prints it.
    const MomentFigureBook::Quantity rootQ = left ? MomentFigureBook::LHRoot : MomentFigureBook::RHRoot;
    const auto rootDp = [&](int own) { return r.Moments && r.CheckAll ? r.Moments->use(rootQ, own) : own; };
    const float shear = std::fabs(static_cast<float>(root.shearAtMoment));
    // Where the greatest moment lies elsewhere than at the root, or a load acts up: where and under
    // which pattern.
    const QString rootHead =
        root.momentAtRoot() ? QStringLiteral("Root moment = ") : QStringLiteral("Maximum moment = ");
    const QString rootTail =
        (root.momentAtRoot() ? QString()
                             : QStringLiteral(" at ") + F(2, root.momentPos) + QStringLiteral(" m. from ") +
                                   (loads.IsCantOnly() ? QStringLiteral("root") : QStringLiteral("R1"))) +
        (AllLoadsActDown(loads)
             ? QString()
             : QStringLiteral(" <n>(") + PatternText(loads, root.momentPattern) + QStringLiteral(")"));
    const QString heading =
        QStringLiteral("<h><c>- Cantilever at R") + QString::number(left ? 1 : 2) + QStringLiteral(" -");
    // The root line is held until the verdict and the buckling check have said which digits it keeps.
    HeldMomentLine rootLine{r, rootQ, [&](int decimals) {
                                return rootHead + F(decimals, std::fabs(root.moment)) +
                                       QStringLiteral(" kNm") + rootTail;
                            }};
    const ReleaseOnExit releaseRoot{rootLine};
    if (r.CheckAll) {
        out.print(kHalf);
        if (!loads.IsCantOnly()) {
            out.print(kPrefix + heading);
            out.display(heading);
        }
        out.print(QStringLiteral("<e>Bending"));
        const QString line = rootLine.print(root.decimals);
        rootLine.at.display = r.DispLines.size();
        out.display(line);
        out.blank();
        rootLine.at.print = r.PrintLines.size();
        out.print(line);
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

    int verdictDp = -1;
    s.Mcx = r.MomCapacity(shear, m, root.decimals, &verdictDp);
    if (r.CheckAll && verdictDp >= 0)
        rootLine.verdict(verdictDp);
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
    if (hollow) {
        mb = sec.SMajor * static_cast<float>(n) * py / 1000.0f;
    } else if (cm.known) {
        // As the span: betaW and the modulus by class (4.3.6.4, 4.3.6.9).
        v = slendernessFactor(lambda, sec.TorsIdx);
        lamLT = static_cast<float>(LambdaLTAsPrinted(sec.BuckP * v * lambda * std::sqrt(cm.betaW)));
        // Working lines for the report pass only; the same strength of the same section is not
        // worked again when the sheet is written again (a failed working, 1e-7, is).
        const TKeptPb* kept = nullptr;
        if (r.KeptPbs && r.CheckAll)
            for (const TKeptPb& k : *r.KeptPbs)
                if (k.sec == &sec && k.py == py && k.lamLT == lamLT)
                    kept = &k;
        if (kept) {
            pb = kept->pb;
            sec.pbLines() = kept->lines;
        } else {
            pb = sec.PbValue(py, lamLT, r.CheckAll);
            if (r.KeptPbs && r.CheckAll && lamLT != 0.0f && pb != 1E-7f)
                r.KeptPbs->push_back(TKeptPb{&sec, py, lamLT, pb, sec.pbLines()});
        }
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
    const QString leText = LeFigure(le, 2, SteelPropStr(sec.RadMinor), V(lambda));
    const QString leLine = QStringLiteral("Effective length (L<\\>E</>) = ") + expr + QStringLiteral(" = ") +
                           leText + QStringLiteral("m");
    if (hollow) {
        const QString slLine = QStringLiteral("Slenderness (L<\\>E</>/r<\\>y</>) = ") + leText +
                               QStringLiteral(" x 100/") + SteelPropStr(sec.RadMinor) +
                               QStringLiteral(" = ") + V(lambda);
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
            out.both(hollowLimitLine(lambda, limit) + K(false));
        }
        return;
    }
    if (!cm.known) {
        out.blank();
        out.both(noClassLine());
        return;
    }
    if (r.PrintFullPbCalc) {
        // u, v, lambda and betaW with the digits from which lambdaLT = u.v.lambda.sqrt(betaW)
        // follows as printed.
        FigureSheet sheet;
        const int iu = sheet.add(sec.BuckP, 3), iv = sheet.add(v, 3), ib = sheet.add(cm.betaW, 3);
        const int il = sheet.add(lambda, MagDecimals(lambda)), ilt = sheet.add(lamLT, kLambdaLTDecimals);
        sheet.most(ilt, kLambdaLTDecimals);
        sheet.formula(ilt, {iu, iv, il, ib},
                      [](const std::vector<double>& x) { return x[0] * x[1] * x[2] * std::sqrt(x[3]); });
        sheet.settle();
        out.blank();
        out.print(leLine + QStringLiteral("<!>Slenderness (L<\\>E</>/r<\\>y</>) = ") +
                  F(sheet.decimals(il), lambda));
        out.print(QStringLiteral("Buckling parameter (u) = ") + F(sheet.decimals(iu), sec.BuckP) +
                  QStringLiteral("<!>Slenderness factor (v) = ") + F(sheet.decimals(iv), v) +
                  QStringLiteral(" (x = ") + P(sec.TorsIdx) + QStringLiteral("; <*>l<->/x = ") +
                  P(lambda / sec.TorsIdx) + QStringLiteral(")"));
        out.print(QStringLiteral("Equivalent slenderness = ") + F(sheet.decimals(ilt), lamLT) +
                  QStringLiteral("<!><*>b<-><\\>w</> = ") + F(sheet.decimals(ib), cm.betaW));
        for (const QString& l : sec.pbLines())
            out.print(l);
    }
    // The moment and the resistance to the digits that tell them apart (pb in the resistance's
    // figures with as many more); the moment with at least the digits of its root moment line.
    const int mDec = std::max(DecPlacesForValue(static_cast<float>(m)), root.decimals);
    const int base = std::max(mDec, DecPlacesForValue(mb));
    const int dp = VerdictDecimalsUpTo(m, mb, base, kBeamVerdictDigits);
    const int extra = dp - base;
    const QString mText = F(rootDp(extra > 0 ? dp : mDec), m);
    const QString mbText = extra > 0 ? F(dp, mb) : V(mb);
    const QString tie = VerdictTieNote(m, mb, dp);
    const QString modulusText = ModulusFigure(cm.modulus, n, {{pb, mbText}});
    const QString pbText = PbFigure(pb, n, modulusText, mbText, extra > 0 ? 2 + extra : 1);
    out.blank();
    out.print(QStringLiteral("Maximum moment within segment = ") + mText + QStringLiteral(" kNm"));
    out.both(QStringLiteral("Equivalent uniform moment = ") + mText + QStringLiteral(" kNm (m = ") +
             F(2, 1.0) + QStringLiteral(")"));
    out.blank();
    const bool ok = mb >= m;
    const QString res = count(n) + modulusText + QStringLiteral(" x ") + pbText + QStringLiteral("/1000 = ") +
                        mbText + QStringLiteral(" kNm");
    out.print(QStringLiteral("Buckling resistance moment, M<\\>b</> = ") + res +
              QStringLiteral(" (p<\\>b</> = ") + pbText + QStringLiteral(")") + tie + K(ok));
    out.display(QStringLiteral("Buckling resistance moment, M<\\>b</> = ") + (extra > 0 ? mbText : LtbD(mb)) +
                QStringLiteral(" kNm") + tie + K(ok));
}

} // namespace vt
