#include "splices/EPSpliceReversal.h"

#include "splices/EPSpliceLines.h"
#include "splices/FPSpliceText.h"
#include "splices/SpliceFormats.h"
#include "splices/VTEPSplice.h"

#include "core/NumberTextFigures.h"

#include <cmath>

namespace vt
{

namespace
{

using splfmt::Length;
using splfmt::RowFigure;

// A demand and its capacity: "capacity >= demand" or "capacity < demand", each figure as the sheet
// prints it, or both with the digits that tell them apart where so printed they would not, and the
// words where they read alike to the last digit printable.
QString verdictPair(double capacity, int capacityDecimals, double demand, int demandDecimals,
                    const QString& unit)
{
    const splfmt::ComparedFigures c =
        splfmt::CompareFigures(capacity, capacityDecimals, demand, demandDecimals);
    return c.capacity + unit + (capacity >= demand ? QStringLiteral(" >= ") : QStringLiteral(" < ")) +
           c.demand + unit + c.tie;
}

void checkPosition(TVTEPSplice& sp, const EPSpliceInput& in, const EPBoltCaps& caps, const EPHogging& h,
                   int position, float x, double checked, double sagging, double hogging, double shear)
{
    const splfmt::ActionFigures& f = sp.Actions();
    QStringList& out = sp.PrintLines;
    if (out.isEmpty() || out.back() != QStringLiteral("<½>"))
        out << QStringLiteral("<½>");
    const QString at = splfmt::Position(x) + QStringLiteral(" m. from R1");
    if (sagging > 0 && checked >= 0)
        out << QStringLiteral("<e>Splice ") + QString::number(position) +
                   QStringLiteral(": the moment reverses<->: sagging ") + f.text(sagging) +
                   QStringLiteral(" kNm (checked above), hogging ") + f.text(hogging) +
                   QStringLiteral(" kNm under another load pattern, at ") + at;
    else if (sagging > 0)
        out << QStringLiteral("<e>Splice ") + QString::number(position) +
                   QStringLiteral(": the moment reverses<->: hogging ") + f.text(hogging) +
                   QStringLiteral(" kNm (the larger), sagging ") + f.text(sagging) +
                   QStringLiteral(" kNm under another load pattern (checked above), at ") + at;
    else
        out << QStringLiteral("<e>Splice ") + QString::number(position) +
                   QStringLiteral(": the moment hogs under every load pattern<->: hogging ") +
                   f.text(hogging) + QStringLiteral(" kNm at ") + at;
    sp.AddSpacedPrintLine(
        QStringLiteral("Hogging: tension in the top flange. The same plates and bolts turned over: rows "
                       "numbered from the top, the bottom pair in shear only, the compression zone at the "
                       "centre of the bottom flange; design S.F. ") +
        f.text(std::fabs(shear)) + QStringLiteral(" kN (the greatest at the splice)"));
    const EPTStub& ts = h.ts;
    // m1 is the sagging working's (the web and its welds are the same turned over): one figure.
    out << QStringLiteral("m<\\>1</> = ") + splfmt::F1(ts.m1) +
               QStringLiteral(" mm; m<\\>2</>, top bolt row to 20% into "
                              "top flange weld = ") +
               QString::number(h.y[0], 'f', 0) + QStringLiteral(" - (") + Length(ts.ep) +
               QStringLiteral(" + ") + splfmt::F1(in.T) + QStringLiteral(" + 0.8 x ") +
               QString::number(in.tfWeld) + QStringLiteral(") = ") + Length(ts.m2) +
               QStringLiteral(" mm; <*>a<-> = ") + EPAlphaText(h.alpha) +
               QStringLiteral("; L<\\>eff</> top row alone = ") +
               Length(h.rt.rows >= 1 ? h.rt.Leff[1][1] : 0.0) + QStringLiteral(" mm");
    // The limit that holds rows ("#": the bottom flange or the top flange weld) is their tensions'
    // sum: a figure of the rows' column too.
    const double M = std::fabs(hogging);
    const bool weldLimits = h.cap.anyCompression && h.cap.Pc < h.Pc;
    const bool flangeLimits = h.cap.anyCompression && !weldLimits;
    const auto limitText = [&](double v, bool limits) {
        return splfmt::Fn(v, std::max(splfmt::ADecimals(v), limits ? splfmt::kRowFigureDecimals : 0));
    };
    out << QStringLiteral("Compressive resistance of bottom flange = 1.4 x ") + QString::number(in.pyb) +
               QStringLiteral(" x ") + EPFlangeWidthText(in, h.cap.bc) + QStringLiteral(" x ") +
               splfmt::F1(in.T) + QStringLiteral("/1000 = ") + limitText(h.Pc, flangeLimits) +
               QStringLiteral(" kN");
    // The leg against T/1.4 with the digits that tell them apart (a 9 mm leg against 9.03 mm).
    const QString full = [&] {
        const VerdictFigureDecimals g = splfmt::VerdictDigits(h.weldFull, 1, in.tfWeld, 0);
        return h.weldFullStrength == (double(in.tfWeld) >= PrintedFigure(h.weldFull, 1))
                   ? splfmt::F1(h.weldFull)
                   : splfmt::Fn(h.weldFull, std::max(g.demand, g.capacity));
    }();
    if (h.weldFullStrength)
        out << QStringLiteral("Top flange weld ") + QString::number(in.tfWeld) + QStringLiteral(" mm >= ") +
                   full + QStringLiteral(" mm (T/1.4): full strength");
    else
        out << QStringLiteral("Top flange weld ") + QString::number(in.tfWeld) + QStringLiteral(" mm < ") +
                   full + QStringLiteral(" mm (T/1.4), not full strength: resistance = 220 x 0.7 x ") +
                   QString::number(in.tfWeld) + QStringLiteral(" x ") + Length(h.Lw) +
                   QStringLiteral("/1000 = ") + limitText(h.Fw, weldLimits) +
                   QStringLiteral(" kN (BS 5950-1 6.8.7.3; L = 2B - t - 2r), a limit on the "
                                  "total bolt tension");
    // The symbols of the rows, each explained here: the lever arm from the compression centre, the
    // row's tension and its moment.
    out << QStringLiteral(
               "Compression centre at the centre of the bottom flange, y<\\>c</> = e<\\>p</> + D - "
               "T/2 = ") +
               Length(h.ts.ep) + QStringLiteral(" + ") + splfmt::F1(in.D) + QStringLiteral(" - ") +
               splfmt::F1(in.T) + QStringLiteral("/2 = ") + Length(h.cap.yc) +
               QStringLiteral(" mm below the top of the plate; for each row: LA, its lever arm, y<\\>c</> - "
                              "its depth below the top of the plate; F<\\>r</>, its tension, the least of "
                              "its T-stub resistance turned over (P207 modes 1 to 3; the rows below the top "
                              "one also within the web's tensile capacity) ") +
               (h.cap.anyElastic ? QStringLiteral("and of the elastic limit F<\\>r</> of row 1 x LA/LA of "
                                                  "row 1 (*), ")
                                 : QString()) +
               (h.cap.anyCompression
                    ? QStringLiteral("and of what the limit on the total tension leaves of it "
                                     "(#); ")
                    : QStringLiteral("; ")) +
               QStringLiteral("its moment = F<\\>r</> x LA/1000; the hogging moment "
                              "capacity, the sum of the rows' moments");
    for (std::size_t i = 0; i < h.cap.rows.size(); ++i) {
        const EPCapacityRow& r = h.cap.rows[i];
        const QString la = Length(r.LA);
        const QString fr = RowFigure(r.Fr);
        out << QStringLiteral("Row ") + QString::number(i + 1) + QStringLiteral(": LA = ") +
                   Length(h.cap.yc) + QStringLiteral(" - ") + QString::number(h.y[i], 'f', 0) +
                   QStringLiteral(" = ") + la + QStringLiteral(" mm, F<\\>r</> = ") +
                   (r.compression ? QStringLiteral("#") : QString()) +
                   (r.elastic ? QStringLiteral("*") : QString()) + fr + QStringLiteral(" kN, moment = ") +
                   fr + QStringLiteral(" x ") + la + QStringLiteral("/1000 = ") + RowFigure(r.Mr) +
                   QStringLiteral(" kNm");
    }
    // The marks explained: a line of the report that starts with "#" is a directive, not text, so
    // the explanation opens with the normal-font code as the design table's does.
    if (h.cap.anyCompression || h.cap.anyElastic)
        out << QStringLiteral("<n>") +
                   (h.cap.anyCompression ? QStringLiteral("# tension limited by ") +
                                               (h.cap.Pc < h.Pc ? QStringLiteral("the top flange weld")
                                                                : QStringLiteral("the bottom flange"))
                                         : QString()) +
                   (h.cap.anyCompression && h.cap.anyElastic ? QStringLiteral("; ") : QString()) +
                   (h.cap.anyElastic ? QStringLiteral("* tension reduced to be within elastic limit")
                                     : QString());

    // The rows loaded only as far as the hogging moment needs, for the shear left to the bolts.
    const EPHoggingVerdict v = EPCheckHogging(in, caps, h, M, shear);
    out << QStringLiteral("Hogging moment capacity = ") +
               verdictPair(h.cap.Mcap, splfmt::kRowFigureDecimals, M, f.decimals(M), QStringLiteral(" kNm")) +
               fpsplice::OKFailText(v.momentOK);
    out << QStringLiteral("Shear capacity with the rows in tension the hogging moment needs = ") +
               verdictPair(v.t.sumFv, splfmt::kRowFigureDecimals, std::fabs(shear), f.decimals(shear),
                           QStringLiteral(" kN")) +
               fpsplice::OKFailText(v.shearOK);
    if (!v.momentOK)
        sp.AddFailMode(fmSpliceBending);
    if (!v.shearOK)
        sp.AddFailMode(fmSpliceShear);
    if (!v.momentOK || !v.shearOK)
        sp.fHogFailed = true;
}

} // namespace

void EPCheckReversedMoments(TVTEPSplice& sp, const EPSpliceInput& in, const EPBoltCaps& caps)
{
    if (sp.GetSpliceType() != sptBeamEndPlate || in.pairs < 1 || in.pairs > kEPMaxPairs)
        return;
    TEPSpliceData& d = sp.Data();
    struct Position {
        int n;
        float x;
        double bm, sf;
    };
    std::vector<Position> positions{{1, d.xPos1, d.BM1, d.SF1}};
    if (d.xPos2 > 0 && d.xPos2 != d.xPos1)
        positions.push_back({2, d.xPos2, d.BM2, d.SF2});
    bool any = false;
    EPHogging h;
    for (const Position& p : positions) {
        if (!(std::isfinite(p.bm) && std::isfinite(p.sf)))
            continue;
        const TBaseSplice::MomentSenses senses = sp.SensesAt(p.x, p.bm);
        if (!(senses.hog < 0.0))
            continue;
        if (!any)
            h = EPHoggingCapacity(in, caps);
        any = true;
        checkPosition(sp, in, caps, h, p.n, p.x, p.bm, senses.sag, senses.hog, p.sf);
    }
}

} // namespace vt
