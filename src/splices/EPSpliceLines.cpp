#include "splices/EPSpliceLines.h"

#include "core/NumberLocale.h"
#include "core/NumberText.h"
#include "core/NumberTextFigures.h"
#include "splices/SpliceFormats.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vt
{

namespace epfmt
{

// The shared splice formats where they exist; [2] and [N1] here.
QString F(double v, int n)
{
    if (n == 0)
        return splfmt::F0(v);
    if (n == 1)
        return splfmt::F1(v);
    return FloatToStrDP(n, false, v);
}

QString N(double v, int n)
{
    if (n == 0)
        return splfmt::N0(v);
    return FloatToStrDP(n, CurrentNumberLocale().decimalSeparator == QLatin1Char('.'), v);
}

QString T(double v)
{
    return splfmt::T(v);
}

QString A(double v, double ref)
{
    return splfmt::A(v, ref);
}

QString B(double v)
{
    return splfmt::B(v);
}

QString C(double v)
{
    return splfmt::C(v);
}

QString Marker()
{
    return QStringLiteral("<*> ¬");
}

QString Verdict(bool ok)
{
    return ok ? QStringLiteral(" OK") : QStringLiteral(" <e>FAIL<->");
}

} // namespace epfmt

namespace
{

using namespace epfmt;

QString I(int v)
{
    return QString::number(v);
}

QString controlLine(int code)
{
    return QString(QChar(31)) + QChar(static_cast<char16_t>(code));
}

} // namespace

bool EPAlphaAtCap(float alpha)
{
    return std::fabs(double(alpha) - 2.0 * std::numbers::pi) < 0.0001;
}

EPWorkingDigits EPWorkingDigitsFor(const EPSpliceInput& in, const EPBoltCaps& caps, const EPTStub& ts,
                                   const EPEffLengths& len, float lambda1, float lambda2, float alpha,
                                   const EPRowTables& rt, int ptDecimals)
{
    using X = std::vector<double>;
    const double pi = std::numbers::pi;
    FigureSheet sh;
    // The bolt and web figures, in their own formats to start with.
    const int iPt = sh.add(caps.PtPrime, splfmt::ADecimals(caps.PtPrime));
    const int iLt = sh.add(caps.Lt, splfmt::BDecimals(caps.Lt));
    const int iPtw = sh.add(caps.Ptw, splfmt::ADecimals(caps.Ptw));
    // The edge distance as the detailing lines print it (a half millimetre at most).
    const int ie = sh.add(ts.e, 1);
    const int im1 = sh.add(ts.m1, 1), im2 = sh.add(ts.m2, 1);
    const int inn = ts.n == ts.e ? ie : sh.add(ts.n, 1);
    if (inn != ie)
        sh.formula(inn, {im1}, [](const X& x) { return 1.25 * x[0]; });
    const int il1 = sh.add(lambda1, 2), il2 = sh.add(lambda2, 2);
    sh.formula(il1, {im1, ie}, [](const X& x) { return x[0] / (x[0] + x[1]); });
    sh.formula(il2, {im2, im1, ie}, [](const X& x) { return x[0] / (x[1] + x[2]); });
    const bool cap = EPAlphaAtCap(alpha);
    // alpha is one figure wherever the sheet prints it: as the effective lengths take it.
    const int ia = cap ? sh.add(2 * pi, -1) : sh.add(EPAlphaAsWorked(alpha), kEPAlphaDecimals);
    if (!cap)
        sh.most(ia, kEPAlphaDecimals);
    // Leff(iii) = alpha m is Leff(i) = 2 pi m where alpha reaches 2 pi: one length, one figure, so
    // that both print alike and the bottom row's min{max(ii,iii),i} follows from them as printed.
    const int iLi = sh.add(len.Li, 1), iLii = sh.add(len.Lii, 1);
    const int iLiii = len.Liii == len.Li ? iLi : sh.add(len.Liii, 1);
    sh.formula(iLi, {im1}, [pi](const X& x) { return 2 * pi * x[0]; });
    sh.formula(iLii, {im1, ie}, [](const X& x) { return 4 * x[0] + 1.25 * x[1]; });
    sh.formula(iLiii, {ia, im1}, [](const X& x) { return x[0] * x[1]; });
    // The rows acting alone (Table 2.5): where a row's length is one of the three, the same figure
    // (one quantity, one figure); else (case X, the mean of (ii) and (iii)) its own, worked by the
    // whole rule from the three as printed (a mean printed 175.93 read 175.9 where (ii) printed above
    // the mean of the printed figures).
    const auto same = [&](double v) {
        return v == len.Li ? iLi : v == len.Lii ? iLii : v == len.Liii ? iLiii : -1;
    };
    int iLbot = same(len.Lbot);
    if (iLbot < 0) {
        iLbot = sh.add(len.Lbot, 1);
        if (len.caseX)
            sh.formula(iLbot, {iLi, iLii, iLiii},
                       [](const X& x) { return std::min(x[0], std::max(x[1], (x[1] + x[2]) / 2)); });
        else
            sh.formula(iLbot, {iLi, iLii, iLiii},
                       [](const X& x) { return std::min(x[0], std::max(x[1], x[2])); });
    }
    int iLother = same(len.Lother);
    if (iLother < 0) {
        iLother = sh.add(len.Lother, 1);
        sh.formula(iLother, {iLi, iLii}, [](const X& x) { return std::min(x[0], x[1]); });
    }
    const double p = in.vPitch;
    const int iGbot = sh.add(len.Gbot, 1), iGend = sh.add(len.Gend, 1);
    if (len.caseX)
        sh.formula(iGbot, {iLii, iLiii}, [p](const X& x) { return std::max(x[0] / 2, x[1] / 2) + p / 2; });
    else
        sh.formula(iGbot, {iLii, iLiii},
                   [p](const X& x) { return std::max(x[0] / 2, x[1] - x[0] / 2) + p / 2; });
    sh.formula(iGend, {iLii}, [p](const X& x) { return x[0] / 2 + p / 2; });

    // The row table. The plastic moment per mm of effective length, t² py/4000, from the plate's
    // thickness and design strength as the plastic moment's line prints them.
    const double fM = double(in.plateThk) * in.plateThk * caps.pyp / 4000.0;
    using Index = std::array<std::array<int, kEPMaxPairs + 1>, kEPMaxPairs + 1>;
    Index iLeff{}, iMp{}, iP1{}, iP2{}, iP3{}, iLweb{}, iPweb{};
    for (int k = 1; k <= rt.rows; ++k)
        for (int j = 1; j <= k; ++j) {
            const int N = k - j + 1;
            if (j == k) {
                iLeff[j][k] = k == 1 ? iLbot : iLother;
            } else {
                iLeff[j][k] = sh.add(rt.Leff[j][k], 0);
                const double inner = (k - j - 1) * p;
                if (j == 1)
                    sh.formula(iLeff[j][k], {iGbot, iGend},
                               [inner](const X& x) { return x[0] + x[1] + inner; });
                else
                    sh.formula(iLeff[j][k], {iGend}, [inner](const X& x) { return 2 * x[0] + inner; });
            }
            iMp[j][k] = sh.add(rt.Mp[j][k], 0);
            sh.formula(iMp[j][k], {iLeff[j][k]}, [fM](const X& x) { return x[0] * fM; });
            iP1[j][k] = sh.add(rt.P1[j][k], 0);
            sh.formula(iP1[j][k], {iMp[j][k], im1}, [](const X& x) { return 4 * x[0] / x[1]; });
            iP2[j][k] = sh.add(rt.P2[j][k], 0);
            sh.formula(iP2[j][k], {iMp[j][k], inn, iPt, im1},
                       [N](const X& x) { return (2 * x[0] + 2 * x[1] * N * x[2]) / (x[3] + x[1]); });
            iP3[j][k] = sh.add(rt.P3[j][k], 0);
            sh.formula(iP3[j][k], {iPt}, [N](const X& x) { return 2.0 * N * x[0]; });
            if (j > 1 || k > 1) {
                iLweb[j][k] = sh.add(rt.Lweb[j][k], 0);
                const double pitches = (k - j) * p;
                sh.formula(iLweb[j][k], {iLt}, [pitches](const X& x) { return pitches + 2 * x[0]; });
                iPweb[j][k] = sh.add(rt.Pweb[j][k], 0);
                sh.formula(iPweb[j][k], {iLweb[j][k], iPtw}, [](const X& x) { return x[0] * x[1]; });
            }
        }
    // The groups' resistances (the least of their modes and web) and their differences, one column:
    // the fewest decimals, from one (or `ptDecimals`) to three, with which each difference that gives
    // a row's potential resistance (which the capacity table prints too), as the difference of its
    // two resistances as printed, reads as that resistance does. The table prints every difference
    // as the difference of its two resistances as printed.
    const auto consistent = [&rt](int decimals) {
        for (int k = 2; k <= rt.rows; ++k)
            for (int j = 1; j < k; ++j) {
                if (rt.Pr[j][k] - rt.Pr[j][k - 1] != rt.Pt[k])
                    continue;
                const double printed =
                    PrintedFigure(rt.Pr[j][k], decimals) - PrintedFigure(rt.Pr[j][k - 1], decimals);
                if (std::fabs(printed - PrintedFigure(double(rt.Pr[j][k] - rt.Pr[j][k - 1]), decimals)) >
                    0.1 * std::pow(10.0, -decimals))
                    return false;
            }
        return true;
    };
    const int from = std::max(1, ptDecimals);
    int column = from;
    while (column < from + 2 && !consistent(column))
        ++column;
    if (!consistent(column))
        column = from;
    // Each group's resistance is the least of its modes and web: the figure it comes from prints
    // with its decimals at least, and so do the figures that give that one (a web resistance of
    // 225.7 reads from 104 x 2.17, not 225.8 from the unrounded length and capacity per mm).
    Index iSource{};
    for (int k = 1; k <= rt.rows; ++k)
        for (int j = 1; j <= k; ++j) {
            const double pr = rt.Pr[j][k];
            const bool web = (j > 1 || k > 1) && pr == rt.Pweb[j][k];
            const int source = pr == rt.P1[j][k]   ? iP1[j][k]
                               : pr == rt.P2[j][k] ? iP2[j][k]
                               : pr == rt.P3[j][k] ? iP3[j][k]
                               : web               ? iPweb[j][k]
                                                   : -1;
            iSource[j][k] = source;
            if (source < 0)
                continue;
            // The resistance prints as the figure it is, the same way: that figure with the column's
            // decimals at least.
            sh.atLeast(source, column);
        }
    sh.settle();
    EPWorkingDigits d;
    d.PtPrime = sh.decimals(iPt);
    d.Lt = sh.decimals(iLt);
    d.Ptw = sh.decimals(iPtw);
    d.m1 = sh.decimals(im1);
    d.m2 = sh.decimals(im2);
    d.n = sh.decimals(inn);
    d.lambda1 = sh.decimals(il1);
    d.lambda2 = sh.decimals(il2);
    d.Li = sh.decimals(iLi);
    d.Lii = sh.decimals(iLii);
    d.Liii = sh.decimals(iLiii);
    d.Lbot = sh.decimals(iLbot);
    d.Lother = sh.decimals(iLother);
    d.Gbot = sh.decimals(iGbot);
    d.Gend = sh.decimals(iGend);
    for (int k = 1; k <= rt.rows; ++k)
        for (int j = 1; j <= k; ++j) {
            d.Leff[j][k] = sh.decimals(iLeff[j][k]);
            d.Mp[j][k] = sh.decimals(iMp[j][k]);
            d.P1[j][k] = sh.decimals(iP1[j][k]);
            d.P2[j][k] = sh.decimals(iP2[j][k]);
            d.P3[j][k] = sh.decimals(iP3[j][k]);
            if (j > 1 || k > 1) {
                d.Lweb[j][k] = sh.decimals(iLweb[j][k]);
                d.Pweb[j][k] = sh.decimals(iPweb[j][k]);
            }
        }
    for (int k = 1; k <= rt.rows; ++k)
        for (int j = 1; j <= k; ++j) {
            // The resistance is the least of its modes and web as printed: the same figure, with
            // the decimals of the one it comes from where that prints with more than the column.
            d.Pr[j][k] = iSource[j][k] < 0 ? column : sh.decimals(iSource[j][k]);
            d.diff[j][k] = column;
        }
    d.Pt = column;
    // Each row's potential resistance as the table prints it: its own row's resistance, or the
    // difference of two groups' resistances as printed.
    for (int k = 1; k <= rt.rows; ++k) {
        const auto ik = static_cast<std::size_t>(k);
        d.PtDecimals[ik] = d.Pr[k][k];
        d.PtFigure[ik] = PrintedFigure(rt.Pr[k][k], d.Pr[k][k]);
        d.PtSource[ik] = 0;
        if (rt.Pr[k][k] == rt.Pt[k])
            continue;
        for (int j = 1; j < k; ++j)
            if (rt.Pr[j][k] - rt.Pr[j][k - 1] == rt.Pt[k]) {
                const int dd = std::max({d.diff[j][k], d.Pr[j][k], d.Pr[j][k - 1]});
                d.PtDecimals[ik] = dd;
                d.PtSource[ik] = j;
                d.PtFigure[ik] =
                    PrintedFigure(PrintedFigure(rt.Pr[j][k], dd) - PrintedFigure(rt.Pr[j][k - 1], dd), dd);
                break;
            }
    }
    return d;
}

EPRowFigures EPRowFiguresOf(const EPRowTables& rt, const EPWorkingDigits& dg)
{
    EPRowFigures f;
    f.given = true;
    for (int k = 1; k <= rt.rows; ++k) {
        const auto ik = static_cast<std::size_t>(k);
        f.Pt[ik] = dg.PtFigure[ik];
        f.decimals[ik] = dg.PtDecimals[ik];
    }
    return f;
}

EPCapacity EPCapacityAsPrinted(const EPSpliceInput& in, const EPBoltCaps& caps, const EPTStub& ts,
                               const EPRowTables& rt, const EPWorkingDigits& dg)
{
    return EPMomentShearCapacity(in, caps, ts, rt, EPRowFiguresOf(rt, dg));
}

EPCapacity EPCapacityAsPrinted(const EPSpliceInput& in, const EPBoltCaps& caps, const EPTStub& ts,
                               const EPEffLengths& len, float lambda1, float lambda2, float alpha,
                               const EPRowTables& rt)
{
    return EPCapacityAsPrinted(
        in, caps, ts, rt, EPWorkingDigitsFor(in, caps, ts, len, lambda1, lambda2, alpha, rt, kEPRowDecimals));
}

EPWorkingDigits EPWorkingDigitsOf(const EPSpliceInput& in)
{
    const EPBoltCaps caps = EPBoltCapacities(in);
    const EPTStub ts = EPTStubGeometry(in);
    float lambda1 = 0, lambda2 = 0;
    const float alpha = EPAlphaCoefficient(ts.m1, ts.m2, ts.e, lambda1, lambda2);
    const EPEffLengths len = EPEffectiveLengths(in, ts, alpha);
    const EPRowTables rt =
        in.pairs >= 1 && in.pairs <= kEPMaxPairs ? EPRowResistances(in, caps, ts, len) : EPRowTables{};
    return EPWorkingDigitsFor(in, caps, ts, len, lambda1, lambda2, alpha, rt);
}

QString EPWholeMmBelowText(float dim, int whole)
{
    return EPWholeMmText(dim, whole);
}

QString EPWholeMmText(float dim, int whole)
{
    const double given = HundredthsMm(dim);
    if (given == double(whole))
        return I(whole) + QStringLiteral(" mm");
    return FloatToStrTrim(2, false, given) +
           (double(whole) > given ? QStringLiteral(" mm taken up to the whole mm = ")
                                  : QStringLiteral(" mm taken down to the whole mm = ")) +
           I(whole) + QStringLiteral(" mm");
}

QStringList EPDetailingLines(const EPSpliceInput& in, const EPDetailing& d)
{
    QStringList ts;
    ts << QStringLiteral("<h>Basic detailing checks") << QString()
       << QStringLiteral("Using M") + I(in.boltDiam) + QStringLiteral(" bolts (") + I(d.hole) +
              QStringLiteral(" mm holes), washer diameter ") + I(d.washer) + QStringLiteral(" mm")
       << QString();
    // Each relation is printed as it stands: ">=" (or "<=") when the rule holds, the strict
    // opposite when it does not.
    const auto atLeast = [](bool holds) { return holds ? QStringLiteral(">= ") : QStringLiteral("< "); };
    // The plate is held to the section's depth and width taken down to the whole millimetre (the
    // nominal depth of a rolled section is itself within a few millimetres' rolling tolerance): the
    // figure compared is printed, with the dimension it is taken from.
    ts << QStringLiteral("Check plate height (") + I(in.plateHt) + QStringLiteral(" mm) ") +
              atLeast(d.heightOK) + QStringLiteral("section depth (") + EPWholeMmBelowText(in.D, d.depth0) +
              QStringLiteral(") ") + Verdict(d.heightOK);
    // Written when it fails only (a plate narrower than the flange it is welded to).
    if (!d.widthOK)
        ts << QStringLiteral("Check plate width (") + I(in.plateWid) +
                  QStringLiteral(" mm) < section width (") + EPWholeMmBelowText(in.B, d.width0) +
                  QStringLiteral(") ") + Verdict(false);
    // A plate shorter than the section does not reach the flanges: there is no flange weld for the
    // washers to clear and the clearance rules cannot be met.
    const QString shortPlate = QStringLiteral("cannot be met, the plate (") + I(in.plateHt) +
                               QStringLiteral(" mm) is shorter than the section depth (") +
                               EPWholeMmBelowText(in.D, d.depth0) + QStringLiteral(") ");
    if (d.flangeWeldsReached && in.bolt1Down < 0)
        ts << QStringLiteral(
                  "Check top bolt washer clears top flange weld: the top bolts fall above the plate by ") +
                  I(-in.bolt1Down) + QStringLiteral(" mm (") + EPWholeMmText(d.topClearAt, d.topClear) +
                  QStringLiteral(" required) ") + Verdict(d.topOK);
    else if (d.flangeWeldsReached)
        ts << QStringLiteral("Check top bolt washer clears top flange weld: top of plate to top bolt (") +
                  I(in.bolt1Down) + QStringLiteral(" mm) ") + atLeast(d.topOK) +
                  EPWholeMmText(d.topClearAt, d.topClear) + QStringLiteral(" ") + Verdict(d.topOK);
    else
        ts << QStringLiteral("Check top bolt washer clears top flange weld: ") + shortPlate + Verdict(false);
    if (d.flangeWeldsReached)
        ts << QStringLiteral(
                  "Check bottom bolt washer clears bottom flange weld: top of plate to bottom bolt (") +
                  I(d.yBot) + QStringLiteral(" mm)") +
                  (d.botOK ? QStringLiteral(" <= ") : QStringLiteral(" > ")) +
                  EPWholeMmText(d.botClearAt, d.botClear) + QStringLiteral(" ") + Verdict(d.botOK);
    else
        ts << QStringLiteral("Check bottom bolt washer clears bottom flange weld: ") + shortPlate +
                  Verdict(false);
    ts << QStringLiteral("Check bolt washers clear web welds: bolt cross centres (") + I(in.hPitch) +
              QStringLiteral(" mm) ") + atLeast(d.webOK) + EPWholeMmText(d.webClearAt, d.webClear) +
              Verdict(d.webOK);
    ts << QStringLiteral("Check bolt cross centres ") + atLeast(d.crossOK) + QStringLiteral("2.5D (") +
              T(d.cross) + QStringLiteral(" mm) ") + Verdict(d.crossOK);
    ts << QStringLiteral("Check bolt vertical centres (") + I(d.vCentres) + QStringLiteral(" mm) ") +
              atLeast(d.vertOK) + QStringLiteral("2.5D (") + T(d.cross) + QStringLiteral(" mm) ") +
              Verdict(d.vertOK);
    // BS 5950-1 Table 29: edge and end distances against the hole diameter.
    const QString limit = QStringLiteral("1.25D<\\>h</>");
    ts << splfmt::MinDistanceText(QStringLiteral("Bolt edge distance "), d.edge, d.endLimit, d.edgeOK, limit,
                                  splfmt::F1, QStringLiteral("the bolts fall outside the plate")) +
              Verdict(d.edgeOK);
    ts << splfmt::MinDistanceText(QStringLiteral("Top bolt end distance  "), d.topEnd, d.endLimit, d.topEndOK,
                                  limit, splfmt::T, QStringLiteral("the top bolts fall above the plate")) +
              Verdict(d.topEndOK);
    ts << splfmt::MinDistanceText(QStringLiteral("Bottom bolt end distance  "), d.botEnd, d.endLimit,
                                  d.botEndOK, limit, splfmt::T,
                                  QStringLiteral("the bottom bolts fall below the plate")) +
              Verdict(d.botEndOK);
    // BS 5950-1 6.2.2.5: and none further from an edge than 11te.
    bool maxOK = true;
    ts << MaxEdgeLines(QStringLiteral("End plate bolts"), EPEdgeDistances(d), d.maxEdge, maxOK);
    if (!d.pairsOK)
        ts << QStringLiteral("Bolt pairs (") + I(in.pairs) + QStringLiteral(") > ") + I(kEPMaxPairs) +
                  Verdict(false);
    return ts;
}

QStringList EPBoltBearingShearLines(int d, int tp, float Pbb, float At, int ps, float Ps)
{
    QStringList ts;
    ts << QStringLiteral("Bolt bearing capacity on plate = ") + I(d) + QStringLiteral(" x ") + I(tp) +
              QStringLiteral(" x 460/1000 = ") + A(Pbb) + QStringLiteral(" kN") +
              (Pbb <= Ps ? Marker() : QString());
    ts << QStringLiteral("Bolt shear capacity = ") + B(At) + QStringLiteral(" x ") + I(ps) +
              QStringLiteral("/1000 = ") + A(Ps) + QStringLiteral(" kN") + (Ps <= Pbb ? Marker() : QString());
    return ts;
}

QStringList EPBoltLines(const EPSpliceInput& in, const EPBoltCaps& caps, const EPWorkingDigits& digits)
{
    QStringList ts = EPBoltBearingShearLines(in.boltDiam, in.plateThk, caps.Pbb, caps.At, caps.ps, caps.Ps);
    ts << QStringLiteral("Enhanced bolt tension capacity, P<\\>t</>' = ") + B(caps.At) +
              QStringLiteral(" x ") + I(caps.pt) + QStringLiteral("/1000 = ") +
              F(caps.PtPrime, digits.PtPrime) + QStringLiteral(" kN");
    ts << QString() << controlLine(3)
       << QStringLiteral("Max tensile length of web per bolt row, L<\\>t</> = (") + I(in.hPitch) +
              QStringLiteral("/2) x tan 60 = ") + FloatToStrDP(digits.Lt, true, caps.Lt) +
              QStringLiteral(" mm above and below each row")
       << QStringLiteral("N.B. the length below may not extend into the length above from the row below");
    ts << QString()
       << QStringLiteral("Web tensile capacity per mm = ") + F(in.t, 1) + QStringLiteral(" x ") + B(in.pyb) +
              QStringLiteral("/1000 = ") + F(caps.Ptw, digits.Ptw) + QStringLiteral(" kN/mm");
    return ts;
}

QStringList EPBoltLines(const EPSpliceInput& in, const EPBoltCaps& caps)
{
    return EPBoltLines(in, caps, EPWorkingDigitsOf(in));
}

QString EPAlphaText(float alpha)
{
    if (EPAlphaAtCap(alpha))
        return QStringLiteral("2<*>p<->");
    // alpha as the effective lengths take it (EPAlphaAsWorked): the figure rounded once from the
    // chart's fit, with all its decimals (to fewer it would be rounded twice, and read apart from
    // the same coefficient printed elsewhere on the sheet).
    return FloatToStrDP(kEPAlphaDecimals, true, EPAlphaAsWorked(alpha));
}

QStringList EPTStubLines(const EPSpliceInput& in, const EPTStub& ts, const EPEffLengths& len, float lambda1,
                         float lambda2, float alpha)
{
    return EPTStubLines(in, ts, len, lambda1, lambda2, alpha, EPWorkingDigitsOf(in));
}

QStringList EPTStubLines(const EPSpliceInput& in, const EPTStub& ts, const EPEffLengths& len, float lambda1,
                         float lambda2, float alpha, const EPWorkingDigits& dg)
{
    const QString at = EPAlphaText(alpha);
    QStringList out;
    out << QStringLiteral("!38,-86,-96") << QString();
    out << QStringLiteral("m<\\>1</>, bolt centre to 20% into web weld = ") + F(ts.m1, dg.m1) +
               QStringLiteral(" mm (") + I(in.webWeld) + QStringLiteral("mm fillet welds assumed)");
    out << QStringLiteral("m<\\>2</>, bolt centre to 20% into bottom flange weld = ") + F(ts.m2, dg.m2) +
               QStringLiteral(" mm (") + I(in.bfWeld) + QStringLiteral("mm fillet welds assumed)");
    out << QStringLiteral("<*>l<-><\\>1</> = m<\\>1</>/(m<\\>1</> + e) = ") + F(lambda1, dg.lambda1) +
               QStringLiteral("    <*>l<-><\\>2</> = m<\\>2</>/(m<\\>1</> + e) = ") + F(lambda2, dg.lambda2) +
               QStringLiteral("    <*>a<-> = ") + at + QStringLiteral(" (P207 Appendix iii)");
    out << QStringLiteral("n, effective edge distance = min {edge distance, 1.25m} = ") + F(ts.n, dg.n) +
               QStringLiteral(" mm");
    out << controlLine(2);
    out << QStringLiteral("L<\\>eff</>(i) = 2<*>p<->m = ") + F(len.Li, dg.Li) + QStringLiteral("mm     ") +
               QStringLiteral("L<\\>eff</>(ii) = 4m + 1.25e = ") + F(len.Lii, dg.Lii) +
               QStringLiteral("mm     ") + QStringLiteral("L<\\>eff</>(iii)") +
               QStringLiteral(" = <*>a<->m = ") + F(len.Liii, dg.Liii) +
               QStringLiteral("mm (Table 2.4, <*>a<-> = ") + at + QStringLiteral(")");
    out << QString();
    out << QStringLiteral("L<\\>eff</> for bolts acting alone (Table 2.5)<!>Bottom row:<!> = min{max(") +
               (len.caseX ? QStringLiteral("[ii+iii]/2,ii)") : QStringLiteral("ii,iii)")) +
               QStringLiteral(",i} = ") + F(len.Lbot, dg.Lbot) + QStringLiteral(" mm<\\>eff</>L");
    out << QStringLiteral("<!>Other rows:<!> = min{ii,i} = ") + F(len.Lother, dg.Lother) +
               QStringLiteral(" mm<\\>eff</>L");
    out << controlLine(in.pairs >= 4 ? 3 : 2);
    out << QStringLiteral(
               "L<\\>eff</> for bolts acting as a group (Table 2.6)<!>Bottom row:<!> = max{ii/2,") +
               (len.caseX ? QStringLiteral("iii/2") : QStringLiteral("iii-ii/2")) +
               QStringLiteral("} + p/2 = ") + F(len.Gbot, dg.Gbot) + QStringLiteral(" mm<\\>eff</>L");
    if (in.pairs >= 4)
        out << QStringLiteral("<!>Intermediate rows:<!> = p = ") + F(len.Gint, 1) +
                   QStringLiteral(" mm<\\>eff</>L");
    out << QStringLiteral("<!>Non-bottom end row:<!> = ii/2+ p/2 = ") + F(len.Gend, dg.Gend) +
               QStringLiteral(" mm<\\>eff</>L");
    // The plate's thickness and design strength, from which the table's plastic moments follow.
    out << QStringLiteral("M<\\>p</>, end plate T-stub plastic moment capacity = L<\\>eff</> x t<2> x "
                          "p<\\>y</>/4 (t = ") +
               I(in.plateThk) + QStringLiteral(" mm, p<\\>y</> = ") +
               I(SteelFy(TStlGrade::S275, float(in.plateThk))) + QStringLiteral(" N/mm<2>)");
    return out;
}

QStringList EPRowTableLines(const EPSpliceInput& in, const EPRowTables& rt, const EPRowLabelFn& label)
{
    return EPRowTableLines(in, rt, label, EPWorkingDigitsOf(in));
}

QStringList EPRowTableLines(const EPSpliceInput& in, const EPRowTables& rt, const EPRowLabelFn& label,
                            const EPWorkingDigits& dg)
{
    const QString sep = QStringLiteral("<!>");
    QStringList out;
    // The heading, the modes, the note, the table's heading rows and its first row stay on one page:
    // the heading starts a block of kRowTableLead lines, itself to the first row.
    constexpr int kRowTableLead = 16;
    out << QStringLiteral("<½>") << controlLine(kRowTableLead) + QStringLiteral("<h>Row capacity")
        << QString();
    out << QStringLiteral("Mode 1 (end plate yields at bolt positions and either side of web): P<\\>r</> = "
                          "4M<\\>p</>/m");
    out << QStringLiteral("Mode 2 (end plate yields either side of web; bolts fail in tension): P<\\>r</> = "
                          "(2M<\\>p</> + n(<*>S<->P<\\>t</>'))/(m + n)");
    out << QStringLiteral("Mode 3 (bolt tensile failure): P<\\>r</> = <*>S<->P<\\>t</>' ");
    out << QString()
        << QStringLiteral("<n>Bolt rows are numbered from the bottom (bottom pair = 1; top pair = ") +
               I(in.pairs) + QStringLiteral(")")
        << QString() << QString();
    // The heading names each column on one line and gives its unit on the next, under the same
    // stops, so that no name runs into its neighbour or its unit.
    out << QStringLiteral("!1005,-20,-30,1038,1049,1059,-70,-80,-90,-100,-104")
        << QStringLiteral("<!>Row<!><\\>eff</>L<!><\\>p</>M<!>Mode 1<!>Mode 2<!>Mode 3<!><\\>t,web</>L<!>"
                          "<\\>t,web</>P<!><\\>t,group</>P<!><\\>t</>P")
        << QStringLiteral("<!><!>mm<!>kNmm<!>kN<!>kN<!>kN<!>mm<!>kN<!>kN<!>kN")
        << QStringLiteral("!1005,-20,-30,-40,-50,-60,-70,-80,-90,-100,-104") << QString();
    // Each figure with the decimals its formulas need (EPWorkingDigits); grouped as [N0].
    const bool grouped = CurrentNumberLocale().decimalSeparator == QLatin1Char('.');
    const auto G = [grouped](double v, int decimals) { return FloatToStrDP(decimals, grouped, v); };
    const auto modes = [&](int j, int k) {
        return G(rt.Mp[j][k], dg.Mp[j][k]) + sep + G(rt.P1[j][k], dg.P1[j][k]) + sep +
               G(rt.P2[j][k], dg.P2[j][k]) + sep + G(rt.P3[j][k], dg.P3[j][k]) + sep;
    };
    const auto web = [&](int j, int k, bool shown) {
        return shown ? F(rt.Lweb[j][k], dg.Lweb[j][k]) + sep + F(rt.Pweb[j][k], dg.Pweb[j][k]) : sep;
    };
    // The first row follows its own control line after these: the heading's block ends with it.
    Q_ASSERT(out.size() + 1 == kRowTableLead);
    for (int k = 1; k <= rt.rows; ++k) {
        // The row, its groups with the rows below and the rule after them stay on one page: a blank
        // control line that keeps the lines after it together.
        out << controlLine(2 + 3 * (k - 1) + (in.pairs >= 3 ? 1 : 0));
        out << sep + I(k) + sep + F(rt.Leff[k][k], dg.Leff[k][k]) + sep + modes(k, k) + web(k, k, k > 1) +
                   sep + sep + G(rt.Pr[k][k], dg.Pr[k][k]) +
                   (dg.PtSource[static_cast<std::size_t>(k)] == 0 ? QStringLiteral(" <!>") + Marker()
                                                                  : QString());
        out << QString();
        for (int j = 1; j < k; ++j) {
            out << sep + label(j, k) + sep + F(rt.Leff[j][k], dg.Leff[j][k]) + sep + modes(j, k) +
                       web(j, k, j > 1) + sep + G(rt.Pr[j][k], dg.Pr[j][k]);
            // The difference of the two resistances as printed.
            const int dd = std::max({dg.diff[j][k], dg.Pr[j][k], dg.Pr[j][k - 1]});
            out << sep + label(j, k) + QStringLiteral("-") + label(j, k - 1) + sep.repeated(9) +
                       G(PrintedFigure(rt.Pr[j][k], dd) - PrintedFigure(rt.Pr[j][k - 1], dd), dd) +
                       (dg.PtSource[static_cast<std::size_t>(k)] == j ? sep + Marker() : QString());
            out << QString();
        }
        if (in.pairs >= 3)
            out << QStringLiteral("<¨>");
    }
    return out;
}

namespace
{

QString shearFactorText(bool bearing, float factor)
{
    return bearing ? QStringLiteral("Bearing") : F(factor, 2);
}

} // namespace

QString EPLeverArmText(float LA)
{
    return FloatToStrTrim(2, false, LA);
}

namespace
{

// The decimals of a table's shear capacities: at least `decimals`, more where the rows as printed
// would not add up to their printed total.
template <class Row> int shearDecimals(const std::vector<Row>& rows, double total, int decimals)
{
    std::vector<double> Fv;
    for (const Row& r : rows)
        Fv.push_back(r.Fv);
    return SumDecimals(Fv, total, std::max(1, decimals));
}

} // namespace

EPColumnDigits EPCapacityDigits(const EPCapacity& cap, int sumFvDecimals)
{
    return {cap.frDecimals, kEPRowDecimals, shearDecimals(cap.rows, cap.sumFv, sumFvDecimals)};
}

EPColumnDigits EPActionDigits(const EPActionTable& t, int shearDecimals_)
{
    return {t.frDecimals, kEPRowDecimals, shearDecimals(t.rows, t.sumFv, shearDecimals_)};
}

QStringList EPCapacityLines(const EPSpliceInput& in, const EPCapacity& cap, const EPColumnDigits& digits)
{
    const QString sep = QStringLiteral("<!>");
    QStringList out;
    // The heading, its working, the table's heading and its first row stay on one page: the heading
    // starts a block of kCapacityLead lines, itself to the first row.
    constexpr int kCapacityLead = 9;
    out << QString() << QString() << QString()
        << controlLine(kCapacityLead) + QStringLiteral("<h>Check moment and shear capacity of splice")
        << QString();
    const qsizetype head = out.size() - 2;
    out << QStringLiteral("!-7,-22,-36,-57,-74,-90,-96");
    out << QString()
        << QStringLiteral("Compressive resistance of top flange = 1.4 x ") + F(in.pyb, 0) +
               QStringLiteral(" x ") + T(cap.bc) + QStringLiteral(" x ") + F(in.T, 1) +
               QStringLiteral("/1000 = ") +
               // Where it limits the rows ("#"), the figure their tensions add up to: one figure for both.
               (cap.anyCompression ? F(cap.PcPrinted, kEPRowDecimals) : A(cap.Pc)) + QStringLiteral(" kN")
        << QString();
    out << controlLine(in.pairs + 3) +
               QStringLiteral("<!>Bolt line<!>Bolt LA mm<!> kN<\\>r</>P<!>Row RM kNm<!>") +
               QStringLiteral("<\\>v</>/P<\\>v</>Bolt F<!> kN<\\>v</>F");
    out << QStringLiteral("!-3,-18,-36,-54,-72,-90,-96");
    for (std::size_t i = 0; i < cap.rows.size(); ++i) {
        const EPCapacityRow& r = cap.rows[i];
        out << sep + I(int(i) + 1) + sep + EPLeverArmText(r.LA) + sep +
                   (r.compression ? QStringLiteral("#") : QString()) +
                   (r.elastic ? QStringLiteral("*") : QString()) + N(r.Fr, r.frDecimals) +
                   QStringLiteral("<->") + sep + F(r.Mr, digits.Mr) + sep +
                   shearFactorText(r.bearing, r.factor) + sep + F(r.Fv, digits.Fv);
        if (i == 0)
            Q_ASSERT(out.size() - head == kCapacityLead);
    }
    out << QStringLiteral("Totals<!><!><!><O>") + F(cap.sumFr, digits.Fr) + QStringLiteral("<o><!><O>") +
               F(cap.Mcap, digits.Mr) + QStringLiteral("<o>") + QStringLiteral("<!><!><O><e>") +
               F(cap.sumFv, digits.Fv) + QStringLiteral("<o><!>");
    if (cap.anyCompression || cap.anyElastic) {
        QString note;
        if (cap.anyCompression)
            note += QStringLiteral("<n># tension limited by compressive resistance of beam flange");
        if (cap.anyCompression && cap.anyElastic)
            note += QStringLiteral(";");
        if (cap.anyElastic)
            note += QStringLiteral("<n> * tension reduced to be within elastic limit");
        out << QString() << note;
    }
    return out;
}

QString EPSectionComparisonLine(TSectClass cls, int pyb, float Zx, float Sx, float SxEff, double Mcap,
                                int mcapDecimals)
{
    // The splice moment capacity as the capacity table's total prints it (one value for one quantity).
    const QString mcapText = splfmt::Fn(Mcap, mcapDecimals >= 0 ? mcapDecimals : kEPRowDecimals);
    double Mult = 0;
    QString symbol;
    switch (cls) {
    case TSectClass::sePlastic:
    case TSectClass::seCompact:
        // BS 5950-1 4.2.5.2: Mc = py Sx, not above 1.2 py Z.
        Mult = pyb * std::min(1.2 * Zx, double(Sx)) / 1000.0;
        symbol = QStringLiteral("p<\\>y</>S<\\>x</> = ");
        break;
    case TSectClass::seSemiCompact:
        Mult = pyb * double(SxEff) / 1000.0;
        symbol = QStringLiteral("p<\\>y</>S<\\>x,eff</> = ");
        break;
    case TSectClass::seSlender:
        Mult = pyb * double(Zx) / 1000.0;
        symbol = QStringLiteral("p<\\>y</>Z<\\>x</> = ");
        break;
    default:
        return {};
    }
    const float MultF = static_cast<float>(Mult);
    // The splice's share of the section's capacity (information, no verdict) as the two capacities
    // printed give it, so that it follows from them; the section's capacity with the decimals that
    // make that share the splice's own (93.2/171 is 54.5%, where 93.23/171.33 is 54.4%: 171.3 is
    // printed, and 93.2/171.3 gives 54.4%).
    const double mcapPrinted = ParseFloatStr(mcapText);
    const auto shareText = [&](int decimals) {
        return F(100.0 * mcapPrinted / PrintedFigure(MultF, decimals), 1);
    };
    const QString trueShare = F(100.0 * double(Mcap) / double(MultF), 1);
    int multDecimals = splfmt::ADecimals(MultF);
    for (int more = multDecimals; more <= 3; ++more)
        if (shareText(more) == trueShare) {
            multDecimals = more;
            break;
        }
    const QString ratio = shareText(multDecimals);
    const QString head = QStringLiteral("Section ultimate moment capacity = ") + symbol +
                         F(MultF, multDecimals) + QStringLiteral(" kNm; ");
    if (cls == TSectClass::sePlastic || cls == TSectClass::seCompact)
        return head + QStringLiteral("Splice moment capacity =<e> ") + mcapText +
               QStringLiteral("<-> kNm (") + ratio + QStringLiteral("%)");
    return head + QStringLiteral("Splice moment capacity = <e>") + mcapText + QStringLiteral(" kNm<-> (") +
           ratio + QStringLiteral("%)");
}

QStringList EPActionTableLines(const EPSpliceInput& in, const EPActionTable& t, const EPColumnDigits& digits,
                               const QString& momentNote, const QString& shearNote)
{
    const QString sep = QStringLiteral("<!>");
    QStringList out;
    out << QString() << QStringLiteral("!-7,-17,-27,-41,-54,-66,-75,-84");
    out << QString()
        << controlLine(in.pairs + 3) + QStringLiteral("<!>Bolt line<!>Bolt LA<!><\\>r</>P<!>Row RM<!>") +
               QStringLiteral("<\\>t</>/P<\\>t</>Bolt F<!><\\>v</>/P<\\>v</>Bolt F<!><\\>v</>F");
    out << QStringLiteral("!-3,-15,-28,29,-40,41,-52,-64,-76,77,-84");
    for (std::size_t i = 0; i < t.rows.size(); ++i) {
        const EPActionRow& r = t.rows[i];
        const QString marks = QString(r.required ? QStringLiteral("#") : QString()) +
                              (r.flange ? QStringLiteral("c") : QString()) +
                              (r.elastic ? QStringLiteral("*") : QString());
        out << sep + I(int(i) + 1) + sep + EPLeverArmText(r.LA) + sep + marks + F(r.Fr, r.frDecimals) +
                   QStringLiteral("<->") + sep + sep + F(r.Mr, digits.Mr) + sep + sep + F(r.util, 1) + sep +
                   shearFactorText(r.bearing, r.factor) + sep + F(r.Fv, digits.Fv);
    }
    out << QStringLiteral("Totals<!><!><!><O>") + F(t.sumFr, digits.Fr) + QStringLiteral("<o><!>kN<!><O>") +
               F(t.Mused, digits.Mr) + QStringLiteral("<o><!>kNm") + Verdict(t.momentOK) + momentNote +
               QStringLiteral("<!><!><!><O>") + F(t.sumFv, digits.Fv) + QStringLiteral("<o><!>kN") +
               Verdict(t.shearOK) + shearNote;
    if (t.anyRequired || t.anyFlange || t.anyElastic) {
        QStringList parts;
        if (t.anyRequired)
            parts << QStringLiteral("<n># tension reduced to required figure");
        if (t.anyFlange)
            parts << QStringLiteral("<n>c tension limited by compressive resistance of beam flange");
        if (t.anyElastic)
            parts << QStringLiteral("<n> * tension reduced to keep within elastic limit");
        out << QString() << parts.join(QStringLiteral("; "));
    }
    return out;
}

QString EPDesignActionLine(int position, double BM, double SF, double momentRef, double shearRef,
                           int bmDecimals, int sfDecimals)
{
    const QString bm =
        splfmt::Fn(BM, std::max(bmDecimals, splfmt::ADecimals(std::isnan(momentRef) ? BM : momentRef)));
    const QString sf =
        splfmt::Fn(SF, std::max(sfDecimals, splfmt::ADecimals(std::isnan(shearRef) ? SF : shearRef)));
    return QStringLiteral("<e>Splice ") + I(position) + QStringLiteral(": <->Design moment:  ") + bm +
           QStringLiteral(" kNm   ") + QStringLiteral("Design SF: ") + sf + QStringLiteral(" kN");
}

} // namespace vt
