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
    // 2.5d is one quantity in the two spacing lines, and 1.25 D_h in the three distance lines: each
    // one figure, to its tenth ([1], the more exact of the two marks the lines give it). The bolt
    // centres are whole millimetres and the limits on tenths: never alike where they differ.
    ts << QStringLiteral("Check bolt cross centres ") + atLeast(d.crossOK) + QStringLiteral("2.5D (") +
              F(d.cross, 1) + QStringLiteral(" mm) ") + Verdict(d.crossOK);
    ts << QStringLiteral("Check bolt vertical centres (") + I(d.vCentres) + QStringLiteral(" mm) ") +
              atLeast(d.vertOK) + QStringLiteral("2.5D (") + F(d.cross, 1) + QStringLiteral(" mm) ") +
              Verdict(d.vertOK);
    // BS 5950-1 Table 29: edge and end distances against the hole diameter.
    const QString limit = QStringLiteral("1.25D<\\>h</>");
    ts << splfmt::MinDistanceText(QStringLiteral("Bolt edge distance "), d.edge, d.endLimit, d.edgeOK, limit,
                                  splfmt::F1, splfmt::F1,
                                  QStringLiteral("the bolts fall outside the plate")) +
              Verdict(d.edgeOK);
    ts << splfmt::MinDistanceText(QStringLiteral("Top bolt end distance  "), d.topEnd, d.endLimit, d.topEndOK,
                                  limit, splfmt::T, splfmt::F1,
                                  QStringLiteral("the top bolts fall above the plate")) +
              Verdict(d.topEndOK);
    ts << splfmt::MinDistanceText(QStringLiteral("Bottom bolt end distance  "), d.botEnd, d.endLimit,
                                  d.botEndOK, limit, splfmt::T, splfmt::F1,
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

QStringList EPBoltLines(const EPSpliceInput& in, const EPBoltCaps& caps)
{
    QStringList ts = EPBoltBearingShearLines(in.boltDiam, in.plateThk, caps.Pbb, caps.At, caps.ps, caps.Ps);
    ts << QStringLiteral("Enhanced bolt tension capacity, P<\\>t</>' = ") + B(caps.At) +
              QStringLiteral(" x ") + I(caps.pt) + QStringLiteral("/1000 = ") + A(caps.PtPrime) +
              QStringLiteral(" kN");
    ts << QString() << controlLine(3)
       << QStringLiteral("Max tensile length of web per bolt row, L<\\>t</> = (") + I(in.hPitch) +
              QStringLiteral("/2) x tan 60 = ") + B(caps.Lt) + QStringLiteral(" mm above and below each row")
       << QStringLiteral("N.B. the length below may not extend into the length above from the row below");
    ts << QString()
       << QStringLiteral("Web tensile capacity per mm = ") + F(in.t, 1) + QStringLiteral(" x ") + B(in.pyb) +
              QStringLiteral("/1000 = ") + A(caps.Ptw) + QStringLiteral(" kN/mm");
    return ts;
}

QString EPAlphaText(float alpha)
{
    if (EPAlphaAtCap(alpha))
        return QStringLiteral("2<*>p<->");
    return C(alpha);
}

QStringList EPTStubLines(const EPSpliceInput& in, const EPTStub& ts, const EPEffLengths& len, float lambda1,
                         float lambda2, float alpha)
{
    const QString at = EPAlphaText(alpha);
    QStringList out;
    out << QStringLiteral("!38,-86,-96") << QString();
    out << QStringLiteral("m<\\>1</>, bolt centre to 20% into web weld = ") + F(ts.m1, 1) +
               QStringLiteral(" mm (") + I(in.webWeld) + QStringLiteral("mm fillet welds assumed)");
    out << QStringLiteral("m<\\>2</>, bolt centre to 20% into bottom flange weld = ") + F(ts.m2, 1) +
               QStringLiteral(" mm (") + I(in.bfWeld) + QStringLiteral("mm fillet welds assumed)");
    out << QStringLiteral("<*>l<-><\\>1</> = m<\\>1</>/(m<\\>1</> + e) = ") + F(lambda1, 2) +
               QStringLiteral("    <*>l<-><\\>2</> = m<\\>2</>/(m<\\>1</> + e) = ") + F(lambda2, 2) +
               QStringLiteral("    <*>a<-> = ") + at + QStringLiteral(" (P207 Appendix iii)");
    out << QStringLiteral("n, effective edge distance = min {edge distance, 1.25m} = ") + F(ts.n, 1) +
               QStringLiteral(" mm");
    out << controlLine(2);
    out << QStringLiteral("L<\\>eff</>(i) = 2<*>p<->m = ") + F(len.Li, 1) + QStringLiteral("mm     ") +
               QStringLiteral("L<\\>eff</>(ii) = 4m + 1.25e = ") + F(len.Lii, 1) + QStringLiteral("mm     ") +
               QStringLiteral("L<\\>eff</>(iii)") + QStringLiteral(" = <*>a<->m = ") + F(len.Liii, 1) +
               QStringLiteral("mm (Table 2.4, <*>a<-> = ") + at + QStringLiteral(")");
    out << QString();
    out << QStringLiteral("L<\\>eff</> for bolts acting alone (Table 2.5)<!>Bottom row:<!> = min{max(") +
               (len.caseX ? QStringLiteral("[ii+iii]/2,ii)") : QStringLiteral("ii,iii)")) +
               QStringLiteral(",i} = ") + F(len.Lbot, 1) + QStringLiteral(" mm<\\>eff</>L");
    out << QStringLiteral("<!>Other rows:<!> = min{ii,i} = ") + F(len.Lother, 1) +
               QStringLiteral(" mm<\\>eff</>L");
    out << controlLine(in.pairs >= 4 ? 3 : 2);
    out << QStringLiteral(
               "L<\\>eff</> for bolts acting as a group (Table 2.6)<!>Bottom row:<!> = max{ii/2,") +
               (len.caseX ? QStringLiteral("iii/2") : QStringLiteral("iii-ii/2")) +
               QStringLiteral("} + p/2 = ") + F(len.Gbot, 1) + QStringLiteral(" mm<\\>eff</>L");
    if (in.pairs >= 4)
        out << QStringLiteral("<!>Intermediate rows:<!> = p = ") + F(len.Gint, 1) +
                   QStringLiteral(" mm<\\>eff</>L");
    out << QStringLiteral("<!>Non-bottom end row:<!> = ii/2+ p/2 = ") + F(len.Gend, 1) +
               QStringLiteral(" mm<\\>eff</>L");
    // The plate's thickness and design strength, from which the table's plastic moments follow.
    out << QStringLiteral("M<\\>p</>, end plate T-stub plastic moment capacity = L<\\>eff</> x t<2> x "
                          "p<\\>y</>/4 (t = ") +
               I(in.plateThk) + QStringLiteral(" mm, p<\\>y</> = ") +
               I(SteelFy(TStlGrade::S275, float(in.plateThk))) + QStringLiteral(" N/mm<2>)");
    return out;
}

std::array<int, kEPMaxPairs + 1> EPPotentialSources(const EPRowTables& rt)
{
    std::array<int, kEPMaxPairs + 1> source{};
    for (int k = 1; k <= rt.rows; ++k) {
        const auto ik = static_cast<std::size_t>(k);
        source[ik] = 0;
        if (rt.Pr[k][k] == rt.Pt[k])
            continue;
        for (int j = 1; j < k; ++j)
            if (rt.Pr[j][k] - rt.Pr[j][k - 1] == rt.Pt[k]) {
                source[ik] = j;
                break;
            }
    }
    return source;
}

QStringList EPRowTableLines(const EPSpliceInput& in, const EPRowTables& rt, const EPRowLabelFn& label)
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
    const std::array<int, kEPMaxPairs + 1> source = EPPotentialSources(rt);
    // A row's resistance prints with one decimal ([1]), a group's with none ([0]); the mode or web
    // resistance that gives it is the same quantity and prints as one figure with it.
    const auto modes = [&](int j, int k, int prDecimals) {
        const auto mode = [&](double v) { return N(v, v == rt.Pr[j][k] ? prDecimals : 0); };
        return N(rt.Mp[j][k], 0) + sep + mode(rt.P1[j][k]) + sep + mode(rt.P2[j][k]) + sep +
               mode(rt.P3[j][k]) + sep;
    };
    const auto web = [&](int j, int k, bool shown, int prDecimals) {
        return shown ? F(rt.Lweb[j][k], 0) + sep +
                           F(rt.Pweb[j][k], rt.Pweb[j][k] == rt.Pr[j][k] ? prDecimals : 0)
                     : sep;
    };
    // The first row follows its own control line after these: the heading's block ends with it.
    Q_ASSERT(out.size() + 1 == kRowTableLead);
    for (int k = 1; k <= rt.rows; ++k) {
        // The row, its groups with the rows below and the rule after them stay on one page: a blank
        // control line that keeps the lines after it together.
        out << controlLine(2 + 3 * (k - 1) + (in.pairs >= 3 ? 1 : 0));
        // A row's effective length is the bottom row's or the other rows' of the T-stub lines: one
        // figure, to the tenth.
        out << sep + I(k) + sep + F(rt.Leff[k][k], 1) + sep + modes(k, k, 1) + web(k, k, k > 1, 1) + sep +
                   sep + F(rt.Pr[k][k], 1) +
                   (source[static_cast<std::size_t>(k)] == 0 ? QStringLiteral(" <!>") + Marker() : QString());
        out << QString();
        for (int j = 1; j < k; ++j) {
            out << sep + label(j, k) + sep + F(rt.Leff[j][k], 0) + sep + modes(j, k, 0) +
                       web(j, k, j > 1, 0) + sep + F(rt.Pr[j][k], 0);
            out << sep + label(j, k) + QStringLiteral("-") + label(j, k - 1) + sep.repeated(9) +
                       F(rt.Pr[j][k] - rt.Pr[j][k - 1], 1) +
                       (source[static_cast<std::size_t>(k)] == j ? sep + Marker() : QString());
            out << QString();
        }
        if (in.pairs >= 3)
            out << QStringLiteral("<¨>");
    }
    return out;
}

namespace
{

QString shearFactorText(bool bearing, double factor)
{
    return bearing ? QStringLiteral("Bearing") : F(factor, 2);
}

} // namespace

QString EPFlangeWidthText(const EPSpliceInput& in, double bc)
{
    // The section's width is printed to its tenth with its dimensions: where it is the width in
    // compression, one figure with it; the plate's, a whole millimetre, by [T].
    return bc == double(in.plateWid) ? T(bc) : F(bc, 1);
}

QString EPLeverArmText(double LA)
{
    return F(LA, 0);
}

EPCapacityFigures EPCapacityFiguresOf(const EPCapacity& cap, bool actionTable, double summaryRef)
{
    EPCapacityFigures f;
    f.Pc = splfmt::ADecimals(cap.Pc);
    // Holding rows, it is their tensions' sum: a figure of the rows' column too.
    if (cap.anyCompression)
        f.Pc = std::max(f.Pc, 1);
    f.Fv = actionTable ? 2 : 1;
    // The moment capacity: the table's total, the comparison with the section's ([A]) and the
    // summary's; the shear capacity: the total and the summary's.
    const int summary = std::isnan(summaryRef) ? 0 : splfmt::ADecimals(summaryRef);
    f.Mcap = std::max({1, splfmt::ADecimals(cap.Mcap), summary});
    f.sumFv = std::max(1, summary);
    return f;
}

QStringList EPCapacityLines(const EPSpliceInput& in, const EPCapacity& cap, const EPCapacityFigures& figures)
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
               QStringLiteral(" x ") + EPFlangeWidthText(in, cap.bc) + QStringLiteral(" x ") + F(in.T, 1) +
               QStringLiteral("/1000 = ") + F(cap.Pc, figures.Pc) + QStringLiteral(" kN")
        << QString();
    out << controlLine(in.pairs + 3) +
               QStringLiteral("<!>Bolt line<!>Bolt LA mm<!> kN<\\>r</>P<!>Row RM kNm<!>") +
               QStringLiteral("<\\>v</>/P<\\>v</>Bolt F<!> kN<\\>v</>F");
    out << QStringLiteral("!-3,-18,-36,-54,-72,-90,-96");
    for (std::size_t i = 0; i < cap.rows.size(); ++i) {
        const EPCapacityRow& r = cap.rows[i];
        out << sep + I(int(i) + 1) + sep + EPLeverArmText(r.LA) + sep +
                   (r.compression ? QStringLiteral("#") : QString()) +
                   (r.elastic ? QStringLiteral("*") : QString()) + N(r.Fr, 1) + QStringLiteral("<->") + sep +
                   F(r.Mr, 1) + sep + shearFactorText(r.bearing, r.factor) + sep + F(r.Fv, figures.Fv);
        if (i == 0)
            Q_ASSERT(out.size() - head == kCapacityLead);
    }
    out << QStringLiteral("Totals<!><!><!><O>") + F(cap.sumFr, 1) + QStringLiteral("<o><!><O>") +
               F(cap.Mcap, figures.Mcap) + QStringLiteral("<o>") + QStringLiteral("<!><!><O><e>") +
               F(cap.sumFv, figures.sumFv) + QStringLiteral("<o><!>");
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
    const QString mcapText = splfmt::Fn(Mcap, mcapDecimals);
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
    // The splice's share of the section's capacity (information, no verdict), from the two.
    const QString ratio = F(100.0 * Mcap / Mult, 1);
    const QString head =
        QStringLiteral("Section ultimate moment capacity = ") + symbol + A(Mult) + QStringLiteral(" kNm; ");
    if (cls == TSectClass::sePlastic || cls == TSectClass::seCompact)
        return head + QStringLiteral("Splice moment capacity =<e> ") + mcapText +
               QStringLiteral("<-> kNm (") + ratio + QStringLiteral("%)");
    return head + QStringLiteral("Splice moment capacity = <e>") + mcapText + QStringLiteral(" kNm<-> (") +
           ratio + QStringLiteral("%)");
}

QStringList EPActionTableLines(const EPSpliceInput& in, const EPActionTable& t, int musedDecimals,
                               const QString& momentClause, const QString& shearClause)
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
        out << sep + I(int(i) + 1) + sep + EPLeverArmText(r.LA) + sep + marks + F(r.Fr, 1) +
                   QStringLiteral("<->") + sep + sep + F(r.Mr, 1) + sep + sep + F(r.util, 1) + sep +
                   shearFactorText(r.bearing, r.factor) + sep + F(r.Fv, 2);
    }
    out << QStringLiteral("Totals<!><!><!><O>") + F(t.sumFr, 1) + QStringLiteral("<o><!>kN<!><O>") +
               F(t.Mused, musedDecimals) + QStringLiteral("<o><!>kNm") + Verdict(t.momentOK) + momentClause +
               QStringLiteral("<!><!><!><O>") + F(t.sumFv, 1) + QStringLiteral("<o><!>kN") +
               Verdict(t.shearOK) + shearClause;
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

QString EPDesignActionLine(int position, const QString& BM, const QString& SF)
{
    return QStringLiteral("<e>Splice ") + I(position) + QStringLiteral(": <->Design moment:  ") + BM +
           QStringLiteral(" kNm   ") + QStringLiteral("Design SF: ") + SF + QStringLiteral(" kN");
}

} // namespace vt
