#include "loads/LoadReport.h"

#include "core/NumberText.h"
#include "core/NumberTextFigures.h"
#include "core/TextUtils.h"
#include "loads/LoadMessages.h"
#include "project/BaseItem.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace vt
{

namespace
{

// A reaction column: 2 decimals, "0.00" for a value that is not a number.
QString Two(double v)
{
    if (std::isnan(v))
        return QStringLiteral("0.00");
    return std::isfinite(v) ? FloatToStrDP(2, false, v) : QStringLiteral("?");
}

// A reaction with the decimals of its one figure on the beam's pages (BeamFiguresOf).
QString ReactionText(double v, int decimals)
{
    if (std::isnan(v))
        return FloatToStrDP(decimals, false, 0.0);
    return std::isfinite(v) ? FloatToStrDP(decimals, false, v) : QStringLiteral("?");
}

// Every number of the loads report goes through here: one that is not finite is shown as "?"
// (never "NAN" or "INF"); the load table says which load could not be analysed.
QString Fixed(int decimals, double v)
{
    return std::isfinite(v) ? FloatToStrDP(decimals, false, v) : QStringLiteral("?");
}

const QString kDef8 = QStringLiteral(" x 10<8>/EI");
const QString kEIUnits = QStringLiteral(" <n>(E in N/mm<2>, I in cm<4>)");

// A place's total deflection lines after their label: where an imposed load acts up, each sense
// that is real with its name (both where one pushes the place down and the other lifts it);
// otherwise the one total as always. A total whose imposed part is not the imposed deflection the
// sheet prints above it (the imposed load lifting the place governs that, the total takes the loads
// pushing it down, or the other way round) says what it adds, so that the lines add up: "(dead with
// live loads pushing down: 57.8 + 17.6)".
QStringList totalTexts(const PlaceDeflections& d, const std::function<QString(double)>& fmt,
                       const QString& units = kDef8)
{
    QStringList lines;
    for (const PrintedTotal& t : PrintedDeflectionTotals(d)) {
        QString sense;
        if (d.liftingSense) {
            sense = TotalDeflectionSenseText(t.pushingDown);
            const double part = t.pushingDown ? d.liveDown : d.liveUp;
            if (fmt(part) != fmt(d.live()))
                sense += QStringLiteral(": ") + fmt(d.dead) +
                         (part < 0.0 ? QStringLiteral(" - ") : QStringLiteral(" + ")) + fmt(std::fabs(part));
            sense = QStringLiteral("<n> (") + sense + QStringLiteral(")");
        }
        lines << fmt(t.value) + units + sense;
    }
    return lines;
}

// Set while RunLoadReport writes the table of loads that cannot all be analysed: the table ends
// with the loads and the lines naming those not read, without the totals (reactions and
// deflections of the loads that could be read only).
bool g_loadTableWithoutTotals = false;

} // namespace

QString EquationName(TEquation eq)
{
    switch (eq) {
    case eqNoFactor:
        return QStringLiteral("unfactored");
    case eqNoFactorAllLoads:
        return QStringLiteral("unfactored (all loads applied)");
    case eqFactored:
        return QStringLiteral("factored");
    }
    return {};
}

CantRootActions CantRoot(TBeamLoadList& loads, bool left)
{
    CantRootActions r;
    const bool cantOnly = loads.IsCantOnly();
    const bool lh = left && !cantOnly;
    const TPatternValue m = loads.CantMax(lh, true);
    const TPatternValue v = loads.CantMax(lh, false);
    r.moment = m.value;
    // The shear as SFat gives it: beside R1 on the left-hand cantilever the load beyond acts down
    // on the section's left.
    r.shear = lh ? -v.value : v.value;
    r.momentPos = m.pos;
    r.shearPos = v.pos;
    r.root = lh ? 0.0 : (cantOnly ? 0.0 : loads.Span());
    r.momentPattern = m.pattern;
    r.shearPattern = v.pattern;
    if (m.pos == r.root) {
        r.shearAtMoment = r.shear;
    } else {
        // A greatest moment away from the root (loads acting up): the worst shear beside it.
        const double eps = 1e-6 * (1.0 + std::abs(m.pos));
        const double a = loads.SFat(m.pos - eps), b = loads.SFat(m.pos + eps);
        r.shearAtMoment = std::abs(a) > std::abs(b) ? a : b;
    }
    if (cantOnly)
        r.decimals = DecPlacesForValue(static_cast<float>((std::abs(r.moment) + std::abs(r.shear)) / 2.0));
    else
        r.decimals = MeanMagnitudeDecimals(r.moment, r.shear);
    return r;
}

QString LiveDeflectionTakesText(const PlaceDeflections& d, DeflectionPlace place, bool bothCantilevers)
{
    const unsigned from = d.liveFrom();
    if (place == DeflectionPlace::MidSpan) {
        if ((from & (kOnLHCant | kOnRHCant)) == 0)
            return QStringLiteral("Live loads on span only");
        return d.liveUpGoverns()
                   ? QStringLiteral("Live loads where they lift the span, on the span or a cantilever")
                   : QStringLiteral("Live loads where they push the span down, on the span or a cantilever");
    }
    const unsigned own = place == DeflectionPlace::LHTip ? kOnLHCant : kOnRHCant;
    if (from == 0)
        return bothCantilevers ? QStringLiteral("Live loads on cantilevers only")
                               : QStringLiteral("Live loads on cantilever only");
    if (from == own)
        return QStringLiteral("Live loads on cantilever only");
    if ((from & kOnSpan) == 0)
        return QStringLiteral("Live loads on cantilevers only");
    return d.liveUpGoverns()
               ? QStringLiteral("Live loads where they lift the tip, on the span or a cantilever")
               : QStringLiteral("Live loads where they push the tip down, on the span or a cantilever");
}

QString TotalDeflectionSenseText(bool pushingDown)
{
    return pushingDown ? QStringLiteral("dead with live loads pushing down")
                       : QStringLiteral("dead with live loads lifting");
}

std::vector<PrintedTotal> PrintedDeflectionTotals(const PlaceDeflections& d)
{
    if (d.bothSensesReal())
        return {{d.downTotal(), true}, {d.upTotal(), false}};
    const double t = d.total();
    return {{t, !d.hasUpTotal()}};
}

QString StandardPositionText(double x, double span)
{
    if (x == 0.0)
        return QStringLiteral(" at R1");
    if (std::abs(x - span) < 0.0005)
        return QStringLiteral(" at R2");
    // Two decimals, or as many more (up to four) as tell a place a few millimetres from a support
    // from the support itself: " at 0.003 m. from R1", never " at 0.00 m. from R1".
    int d = 2;
    QString t = Fixed(d, x);
    while (d < 4 && std::isfinite(x) &&
           (ParseFloatStr(t) == 0.0 || (std::isfinite(span) && t == Fixed(d, span))))
        t = Fixed(++d, x);
    return QStringLiteral(" at ") + t + QStringLiteral(" m. from R1");
}

// ---- the writer ---------------------------------------------------------------------------------------

LoadReportWriter::LoadReportWriter(TBeamLoadList& loads, const LoadReportBeam& beam, QStringList& display,
                                   QStringList& print)
    : loads_(loads), beam_(beam), display_(display), print_(print)
{
}

void LoadReportWriter::addLine(const QString& s)
{
    display_ << s;
    print_ << s;
}

void LoadReportWriter::addSpacedLine(const QString& s)
{
    addLine(QString());
    addLine(s);
}

const BeamFigureDecimals& LoadReportWriter::figures()
{
    if (!figures_)
        figures_ = BeamFiguresOf(loads_);
    return *figures_;
}

QString LoadReportWriter::positionText(double x) const
{
    return beam_.positionText ? beam_.positionText(x) : StandardPositionText(x, loads_.Span());
}

QString LoadReportWriter::location() const
{
    QString loc = loads_.Location();
    loc.replace(QStringLiteral("$QAId"), QString::number(beam_.uniqueId));
    // The engineer's text, printed as typed (no markup of it read, control characters by code).
    return ReportQuoted(loc);
}

void LoadReportWriter::AddHeadingAndTable()
{
    if (loads_.Count() == 0) {
        addLine(QStringLiteral("NO LOAD ENTERED"));
        return;
    }
    AddHeadingLines();
    AddLoadTableLines();
}

void LoadReportWriter::AddHeadingLines()
{
    w_ = {2, 4, 11, 11, 8, 11, 6, 7, 7, 8};
    for (int i = 0; i < loads_.Count(); ++i) {
        const auto& txt = loads_.Load(i)->Txt();
        for (std::size_t j = 0; j < w_.size(); ++j) {
            const int len = static_cast<int>(txt[j].size());
            if (len >= w_[j])
                w_[j] = len + 1;
        }
    }
    w_[2] = loads_.LoadNameMaxLength() + 2;
    w_[7] += 1;
    w_[8] += 1;
    // The widths count average characters; the headings are proportional text with capitals and
    // "w"s, about a third wider than their count. Each column leaves them that room and a gap, so
    // that no heading runs into the next ("R2compSpanDef") at any report font size: "Loading w1"
    // and "Loading w2" 14, "Start x1" 12, "End x2" 9, "R1comp" 7 + 2, "R2comp" 9 + 1, "SpanDef" 11.
    constexpr std::array<int, 10> kHeadingRoom{0, 0, 0, 14, 12, 14, 9, 7, 9, 11};
    for (std::size_t j = 0; j < w_.size(); ++j)
        w_[j] = std::max(w_[j], kHeadingRoom[j]);

    // The columns together are at least as wide as the heading's location and span.
    const int target =
        static_cast<int>((loads_.Location() + Fixed(3, loads_.Span()) + QStringLiteral(" m.")).size()) + 14;
    int sum = 0;
    for (int v : w_)
        sum += v;
    for (int k = 9; sum < target; k = (k == 0) ? 9 : k - 1) {
        ++w_[static_cast<std::size_t>(k)];
        ++sum;
    }

    std::array<int, 6> c{};
    int run = 0;
    for (std::size_t k = 0; k < c.size(); ++k) {
        run += w_[k];
        c[k] = run;
    }
    b1_ = c[5] + w_[6] + w_[7] + 2;
    b2_ = loads_.IsBeam() ? b1_ + w_[8] + 1 : b1_;
    b3_ = b2_ + w_[9];
    t_ = QStringLiteral("!");
    for (int v : c)
        t_ += QString::number(v) + QLatin1Char(',');
    t_ += QStringLiteral("-%1,-%2,-%3").arg(b1_).arg(b2_).arg(b3_);

    const QString lastStop = QStringLiteral("!-") + QString::number(b3_);
    display_ << lastStop;
    print_ << lastStop;

    if (loads_.IsBeam()) {
        print_ << QString();
        addLine(QStringLiteral("<e>Beam<->: <e>") + location() + QStringLiteral("<-><!><e>Span: ") +
                FloatToStrMin1Dec(loads_.Span()) + QStringLiteral(" m."));
        if (loads_.IsLHCantBeam() || loads_.IsRHCantBeam()) {
            QString l = QStringLiteral("<!><e>");
            if (loads_.IsLHCantBeam())
                l += QStringLiteral(" + LH Cantilever: ") + FloatToStrMin1Dec(loads_.LHCantLen()) +
                     QStringLiteral(" m.");
            if (loads_.IsRHCantBeam())
                l += QStringLiteral(" + RH Cantilever: ") + FloatToStrMin1Dec(loads_.RHCantLen()) +
                     QStringLiteral(" m.");
            print_ << l;
            display_ << l;
        }
    } else {
        const QString l = QStringLiteral("<e>Cantilever: ") + location() +
                          QStringLiteral("<-><!><e>Length: ") + FloatToStrMin1Dec(loads_.RHCantLen()) +
                          QStringLiteral(" m.");
        display_ << l;
        print_ << QString() << l;
    }
}

void LoadReportWriter::AddLoadTableLines()
{
    const bool beam = loads_.IsBeam();
    const bool lh = loads_.IsLHCantBeam();
    const bool rh = loads_.IsRHCantBeam();

    addSpacedLine(t_);
    QString h = QStringLiteral("<!><!>Load name<!>Loading w1<!>Start x1<!>Loading w2<!>End x2");
    if (beam)
        h += QStringLiteral("<!>R1comp<!>R2comp<!>") +
             (loads_.IsBeamNoCants() ? QStringLiteral("Defl.") : QStringLiteral("SpanDef"));
    else
        h += QStringLiteral("<!>Total kN<!><!>Defl");
    print_ << QStringLiteral("<I>") + h;
    display_ << h;

    if (loads_.Count() > 0) {
        addLine(t_);
        if (beam) {
            loads_.AddTableLines(display_);
            loads_.AddTableLines(print_);
        } else {
            loads_.AddCantLines(display_);
            loads_.AddCantLines(print_);
        }
        // A load that cannot be analysed as entered adds nothing to the results: say so under
        // the table rather than leave a row that looks counted.
        for (const QString& bad : loads_.InvalidLoadLines())
            addLine(QStringLiteral("<e>") + bad + QStringLiteral("<->"));
        for (const QString& note : loads_.BroughtForwardLines())
            addLine(QStringLiteral("<n>") + note);
    }
    if (g_loadTableWithoutTotals)
        return;

    const QString t2 =
        QStringLiteral("!%1,%2,-%3,-%4,-%5").arg(20 - b1_).arg(10 - b1_).arg(b1_).arg(b2_).arg(b3_);
    // The totals below are laid out on these stops: the label right-aligned 20 columns before R1,
    // the total load 10 before it, then R1, R2 and the deflection under their headings. Set them
    // before the first totals line; on the load table's stops the totals would stand under
    // "Loading w1" and "Start x1" and run into each other.
    addLine(t2);

    const double r1f = loads_.ReactR1(eqFactored);
    const double r2f = loads_.ReactR2(eqFactored);
    const int g = DecPlacesForValue(static_cast<float>(r1f > r2f ? r1f : r2f));

    // Unfactored totals with every load applied.
    {
        const double r1 = loads_.ReactR1(eqNoFactorAllLoads);
        const double r2 = loads_.ReactR2(eqNoFactorAllLoads);
        const QString s = (std::isnan(r1) || std::isnan(r2))
                              ? QStringLiteral("0.00")
                              : QStringLiteral("<e>") + Fixed(g, r1 + r2) + QStringLiteral(" kN");
        // The deflection column's total: the sum of the rows above it (dead, and each imposed load's
        // parts that move the place the way the imposed deflection goes); the totals of each sense
        // are printed with the deflections below the table.
        const PlaceDeflections& place =
            (loads_.Span() > 0.0 || std::isnan(loads_.Span())) ? loads_.SpanDefs() : loads_.RHCantDefs();
        const double def = place.dead + place.live();
        addLine(QStringLiteral("<!><!>") + s + QStringLiteral("<->Total load (unfactored") +
                ((lh || rh) ? QStringLiteral(", all loads applied") : QString()) + QStringLiteral("): ") +
                QStringLiteral("<!><e><O>") + Two(r1) + QStringLiteral("<o>") +
                (beam ? QStringLiteral("<!><O>") + Two(r2) + QStringLiteral("<o>") : QStringLiteral("<!>")) +
                QStringLiteral("<!><-><O>") + Fixed(loads_.DefDP(), def) + QStringLiteral("<o>"));
    }

    const auto sumText = [g](double a, double b) {
        return Fixed(g, (std::isnan(a) || std::isnan(b)) ? 0.0 : a + b);
    };
    const auto r2Col = [beam](double b, int decimals) {
        return beam ? QStringLiteral("<!>") + ReactionText(b, decimals) : QStringLiteral("<!>");
    };
    const BeamFigureDecimals& fig = figures();
    const bool spanDefs = !(loads_.Span() <= 0.0);

    {
        const double a = loads_.R1UnfAllDeadLoads();
        const double b = loads_.R2UnfAllDeadLoads();
        addSpacedLine(QStringLiteral("<!>Dead/Permanent (unfactored):<!>") + sumText(a, b) +
                      QStringLiteral(" kN") + QStringLiteral("<!>") + ReactionText(a, fig.dead[0]) +
                      r2Col(b, fig.dead[1]) + QStringLiteral("<!><->") +
                      Fixed(loads_.DefDP(), spanDefs ? loads_.SpanDefDead() : loads_.RHCantDefDead()));
    }
    {
        const double a = loads_.R1UnfAllLiveLoads();
        const double b = loads_.R2UnfAllLiveLoads();
        addLine(QStringLiteral("<!>Live/Variable (unfactored):<!>") + sumText(a, b) + QStringLiteral(" kN") +
                QStringLiteral("<!>") + ReactionText(a, fig.live[0]) + r2Col(b, fig.live[1]) +
                QStringLiteral("<!><->") +
                Fixed(loads_.DefDP(), spanDefs ? loads_.SpanDefLive() : loads_.RHCantDefLive()));
        // Live load on one cantilever (or acting up) lifts a support. An item taking a live reaction
        // takes the part that pushes the support down at 1.6 where that harms and the part that
        // lifts it at 1.6 where that harms: show the parts when a reaction has one that lifts.
        if (beam && (lh || rh || !AllLoadsActDown(loads_))) {
            const double da = loads_.UnfLivePart(1, true), ua = loads_.UnfLivePart(1, false);
            const double db = loads_.UnfLivePart(2, true), ub = loads_.UnfLivePart(2, false);
            if (Two(std::fabs(ua)) != Two(0.0) || Two(std::fabs(ub)) != Two(0.0)) {
                addLine(QStringLiteral("<!>Live/Variable brought forward, pushing down:<!><!>") + Two(da) +
                        QStringLiteral("<!>") + Two(db));
                addLine(QStringLiteral("<!>Live/Variable brought forward, lifting:<!><!>") + Two(ua) +
                        QStringLiteral("<!>") + Two(ub));
            }
        }
    }

    // Loads acting up: every reaction and check names the pattern that gives it.
    const bool down = AllLoadsActDown(loads_);
    const auto named = [this](int reactNo, EnvelopeSide side) {
        TLoadPattern p;
        loads_.ReactionEnvelope(reactNo, side, &p);
        return PatternText(loads_, p);
    };
    if (!lh && !rh) {
        addLine(QStringLiteral("<!>Total load (factored): <!><e>") + sumText(r1f, r2f) +
                QStringLiteral(" kN") + QStringLiteral("<!>") + ReactionText(r1f, fig.worst[0]) +
                r2Col(r2f, fig.worst[1]));
        if (!down && beam)
            addLine(QStringLiteral("<c><n>Greatest factored reactions (") + named(1, EnvelopeSide::Max) +
                    QStringLiteral(")"));
    } else {
        addSpacedLine(QStringLiteral("Worst case factored reactions:"));
        QString r1, r2, note;
        if (!down) {
            r1 = QStringLiteral("  R1: ") + named(1, EnvelopeSide::Max) + QStringLiteral("<!><!><!><e>");
            r2 = QStringLiteral("  R2: ") + named(2, EnvelopeSide::Max) + QStringLiteral("<!><!><!><!><e>");
            note = QStringLiteral("<c><n>Factored reactions take each load at 1.4 or 1.0 (dead), 1.6 or 0 "
                                  "(live), whichever increases the reaction");
        } else if (lh && rh) {
            r1 = QStringLiteral(
                "  R1: factored DL+LL on LH cant and span, unfactored DL on RH cant<!><!><!><e>  ");
            r2 = QStringLiteral(
                "  R2: factored DL+LL on span and RH cant, unfactored DL on LH cant<!><!><!><!><e>  ");
            note = QStringLiteral("<c><n>Factored reactions are calculated applying factors of 1.0/0.0 to "
                                  "dead/live loads on opposing cantilevers");
        } else if (lh) {
            r1 = QStringLiteral("  R1: factored DL+LL on LH cant and span<!><!><!><e>");
            r2 = QStringLiteral("  R2: factored DL+LL on span, unfactored DL on LH cant<!><!><!><!><e>");
            note = QStringLiteral("<c><n>Factored reaction R2 calculated applying factors of 1.0/0.0 to "
                                  "dead/live loads on LH cantilever");
        } else {
            r1 = QStringLiteral("  R1: factored DL+LL on span, unfactored DL on RH cant<!><!><!><e>");
            r2 = QStringLiteral("  R2: factored DL+LL on span and RH cant<!><!><!><!><e>");
            note = QStringLiteral("<c><n>Factored reaction R1 calculated applying factors of 1.0/0.0 to "
                                  "dead/live loads on RH cantilever");
        }
        addLine(r1 + ReactionText(loads_.R1FactMax(), fig.worst[0]));
        addLine(r2 + ReactionText(loads_.R2FactMax(), fig.worst[1]));
        addLine(note);
    }

    // Loads acting down lift a support only through the cantilever beyond the other; a load acting
    // up may lift either support.
    if (rh || (!down && beam))
        addUpliftCheck(true);
    if (lh || (!down && beam))
        addUpliftCheck(false);

    const QString a = loads_.LoadTypesKey();
    const QString b = TBeamLoadList::LoadDurationsKey();
    if (a.size() + b.size() > 95) {
        addLine(QString());
        print_ << QStringLiteral("<c><n>") + a;
        addLine(QStringLiteral("<c><n>") + b);
    } else {
        addSpacedLine(QStringLiteral("<c><n>") + a + QStringLiteral(";  ") + b);
    }
}

// The least factored reaction at a support with dead load alone on the span (and the other
// cantilever) and full factored load on the cantilever beyond the far support. A reaction of 0 or
// less means the support must hold the beam down; it is flagged. A value that is not a number
// cannot show that the support stays down, so it is flagged too.
void LoadReportWriter::addUpliftCheck(bool atR1)
{
    const bool lh = loads_.IsLHCantBeam();
    const bool rh = loads_.IsRHCantBeam();
    TLoadPattern least;
    const double v = loads_.ReactionEnvelope(atR1 ? 1 : 2, EnvelopeSide::Min, &least);
    const bool lifts = std::isnan(v) || v <= 0.0;
    uplift_ = uplift_ || lifts;
    // The check's verdict is the reaction's side of 0: a reaction that would print 0 on the other
    // side of it prints with the digits that tell it from 0.
    const QString value = (v < 0.0 ? QStringLiteral("<e>") : QString()) +
                          (std::isnan(v) ? Two(v) : EdgeOfZeroText(v, figures().least[atR1 ? 0 : 1])) +
                          QStringLiteral("<!>");
    const bool down = AllLoadsActDown(loads_);
    if (atR1) {
        addSpacedLine(QStringLiteral("Check for uplift at R1 with worst case loading"));
        const QString pattern = down ? QStringLiteral("  Unfactored DL on span") +
                                           (lh ? QStringLiteral(" + LH cant") : QString()) +
                                           QStringLiteral("; factored DL+LL on RH cantilever")
                                     : QStringLiteral("  ") + PatternText(loads_, least);
        addLine(pattern + QStringLiteral("<!><!><!>") + value +
                (lifts ? QStringLiteral("<- N.B.") : QStringLiteral("OK")));
    } else {
        addSpacedLine(QStringLiteral("Check for uplift at R2 with worst case loading"));
        const QString pattern = down ? QStringLiteral("  Unfactored DL on span") +
                                           (rh ? QStringLiteral(" + RH cant") : QString()) +
                                           QStringLiteral("; factored DL+LL on LH cantilever")
                                     : QStringLiteral("  ") + PatternText(loads_, least);
        addLine(pattern + QStringLiteral("<!><!><!><!>") + value +
                (lifts ? QStringLiteral("<-N.B.") : QStringLiteral("OK")));
    }
}

void LoadReportWriter::AddResultLines()
{
    if (loads_.IsBeam() && !loads_.IsLHCantBeam() && !loads_.IsRHCantBeam())
        AddSpanResultLines();
    else if (loads_.IsBeam())
        AddCantBeamResultLines();
    else if (loads_.IsCantOnly() && loads_.Count() > 0)
        AddCantResultLines();
}

// The pattern's name after "factored" where a load acts up (loads acting down keep the texts that
// have always named their patterns).
QString LoadReportWriter::factoredText(const TLoadPattern& pattern) const
{
    if (AllLoadsActDown(loads_))
        return QStringLiteral("factored");
    return QStringLiteral("factored: ") + PatternText(loads_, pattern);
}

void LoadReportWriter::AddSpanResultLines()
{
    const TValPos m = loads_.SpanMaxBM();
    TValPos v = loads_.SpanMaxSF(loMax);
    if (std::isnan(v.LdValue))
        v.LdValue = 0.0;
    const BeamFigureDecimals& fig = figures();
    const int d = fig.spanShear;
    const bool down = AllLoadsActDown(loads_);
    const auto eqText = [&](TEquation eq, const TLoadPattern& p) {
        return eq == eqFactored && !down ? factoredText(p) : EquationName(eq);
    };
    if (SpanHasNoSagging(loads_))
        addSpacedLine(NoSaggingLine());
    else
        addSpacedLine(QStringLiteral("Maximum B.M. = ") + Fixed(fig.spanMoment, m.LdValue) +
                      QStringLiteral(" kNm (") + eqText(m.Eqn, loads_.SpanMaxBMPattern()) +
                      QStringLiteral(")") + positionText(m.LdPos));
    if (loads_.SpanHoggingChecked()) {
        const TValPos h = loads_.SpanMaxHogBM();
        addLine(QStringLiteral("Maximum hogging B.M. = ") + Fixed(fig.spanHogging, h.LdValue) +
                QStringLiteral(" kNm (") + eqText(h.Eqn, loads_.SpanMaxHogPattern()) + QStringLiteral(")") +
                positionText(h.LdPos));
    }
    print_ << QString();
    addLine(QStringLiteral("Maximum S.F. = ") + Fixed(d, v.LdValue) + QStringLiteral(" kN (") +
            eqText(v.Eqn, loads_.SpanMaxSFPattern()) + QStringLiteral(")") + positionText(v.LdPos));
    if (beam_.rcBeam)
        return;

    print_ << QString();
    const int o = fig.deflection[0];
    const auto def = [o](double x) {
        return std::isfinite(x) ? FloatToStrDP(o, true, x) : QStringLiteral("?");
    };
    addLine(QStringLiteral("Mid-span deflections: Dead:<<> <>>") + def(loads_.SpanDefDead()) + kDef8 +
            kEIUnits);
    addLine(QStringLiteral("<!>Live:<!>") + def(loads_.SpanDefLive()) + kDef8);
    for (const QString& t : totalTexts(loads_.SpanDefs(), def))
        addLine(QStringLiteral("<!>Total:<!>") + t);
}

void LoadReportWriter::AddCantBeamResultLines()
{
    const bool lh = loads_.IsLHCantBeam();
    const bool rh = loads_.IsRHCantBeam();
    const bool down = AllLoadsActDown(loads_);
    addLine(QStringLiteral("!-32,33,42,52"));
    addLine(QString());

    const TValPos m = loads_.SpanMaxBM();
    TValPos v = loads_.SpanMaxSF(loMax);
    if (std::isnan(v.LdValue))
        v.LdValue = 0.0;
    const BeamFigureDecimals& fig = figures();
    const int d = fig.spanShear;
    if (SpanHasNoSagging(loads_))
        addLine(QStringLiteral("<e>Span:<-><!>") + NoSaggingLine(QStringLiteral("<!>")));
    else
        addLine(QStringLiteral("<e>Span:<-><!>Maximum B.M. =<!>") + Fixed(fig.spanMoment, m.LdValue) +
                QStringLiteral(" kNm") + positionText(m.LdPos) + QStringLiteral(" (") + EquationName(m.Eqn) +
                QStringLiteral(")") +
                (down ? QStringLiteral("<n> (Cant DLs factored by 1.0, Cant LLs ignored)")
                      : QStringLiteral("<n> (") + PatternText(loads_, loads_.SpanMaxBMPattern()) +
                            QStringLiteral(")")));
    // The span unloaded and the cantilevers loaded hog the span more than the span loaded bends it
    // (or a load acting up hogs it): that pattern's moment, which the steel check checks too.
    if (loads_.SpanHoggingChecked()) {
        const TValPos h = loads_.SpanMaxHogBM();
        addLine(QStringLiteral("<!>Hogging B.M. =<!>") + Fixed(fig.spanHogging, h.LdValue) +
                QStringLiteral(" kNm") + positionText(h.LdPos) + QStringLiteral(" (") + EquationName(h.Eqn) +
                QStringLiteral(")") + QStringLiteral("<n> (") +
                PatternText(loads_, loads_.SpanMaxHogPattern()) + QStringLiteral(")"));
    }
    print_ << QString();
    addLine(
        QStringLiteral("<!>Maximum S.F. =<!>") + Fixed(d, v.LdValue) + QStringLiteral(" kN") +
        positionText(v.LdPos) + QStringLiteral(" (") + EquationName(v.Eqn) + QStringLiteral(") <n>") +
        (down ? QString()
              : QStringLiteral("(") + PatternText(loads_, loads_.SpanMaxSFPattern()) + QStringLiteral(")")));
    print_ << QString();

    {
        const int t = fig.deflection[0];
        addLine(QStringLiteral("<!>Mid-span deflections: Dead =<!>") + Fixed(t, loads_.SpanDefDead()) +
                kDef8 + kEIUnits);
        const QString takes = LiveDeflectionTakesText(loads_.SpanDefs(), DeflectionPlace::MidSpan);
        addLine(QStringLiteral("<!>Live =<!>") + Fixed(t, loads_.SpanDefLive()) + kDef8 +
                QStringLiteral("<n> (") + takes + QStringLiteral(")"));
        for (const QString& line : totalTexts(loads_.SpanDefs(), [t](double x) { return Fixed(t, x); }))
            addLine(QStringLiteral("<!>Total =<!>") + line);
    }

    const auto cantilever = [&](bool left) {
        const CantRootActions root = CantRoot(loads_, left);
        const double mr = root.moment, vr = root.shear;
        // The moment and the shear as the one figure of each on the beam's pages.
        const int dm = fig.rootMoment[left ? 0 : 1];
        const int ds = fig.rootShear[left ? 0 : 1];
        addLine(QString());
        // Loads acting down: the root's actions. A load acting up may give the greatest moment or
        // shear elsewhere on the cantilever; each names its place and pattern.
        const QString head =
            left ? QStringLiteral("<e>LH cantilever:<-><!>") : QStringLiteral("<e>RH cantilever:<-><!>");
        if (down) {
            addLine(head + QStringLiteral("B.M. at root =<!>") + Fixed(dm, mr) +
                    QStringLiteral(" kNm (factored)"));
            print_ << QString();
            addLine(QStringLiteral("<!>S.F. at root =<!>") + Fixed(ds, vr) +
                    QStringLiteral(" kN (factored)"));
        } else {
            addLine(head +
                    (root.momentAtRoot() ? QStringLiteral("B.M. at root =<!>")
                                         : QStringLiteral("Maximum B.M. =<!>")) +
                    Fixed(dm, mr) + QStringLiteral(" kNm") +
                    (root.momentAtRoot() ? QString() : positionText(root.momentPos)) +
                    QStringLiteral(" (factored)") + QStringLiteral("<n> (") +
                    PatternText(loads_, root.momentPattern) + QStringLiteral(")"));
            print_ << QString();
            addLine((root.shearPos == root.root ? QStringLiteral("<!>S.F. at root =<!>")
                                                : QStringLiteral("<!>Maximum S.F. =<!>")) +
                    Fixed(ds, vr) + QStringLiteral(" kN") +
                    (root.shearPos == root.root ? QString() : positionText(root.shearPos)) +
                    QStringLiteral(" (factored)") + QStringLiteral("<n> (") +
                    PatternText(loads_, root.shearPattern) + QStringLiteral(")"));
        }
        print_ << QString();
        const PlaceDeflections& tip = left ? loads_.LHCantDefs() : loads_.RHCantDefs();
        const int s = fig.deflection[left ? 1 : 2];
        // With both cantilevers the units stand once, in the left's lines; each tip's imposed
        // deflection names the loads it takes.
        const QString takes =
            LiveDeflectionTakesText(tip, left ? DeflectionPlace::LHTip : DeflectionPlace::RHTip, lh && rh);
        const bool units = left || !lh;
        addLine(QStringLiteral("<!>End deflections: Dead =<!>") + Fixed(s, tip.dead) + kDef8 +
                (units ? kEIUnits : QString()));
        addLine(QStringLiteral("<!>Live =<!>") + Fixed(s, tip.live()) + kDef8 + QStringLiteral("<n> (") +
                takes + QStringLiteral(")"));
        for (const QString& t : totalTexts(tip, [s](double x) { return Fixed(s, x); }))
            addLine(QStringLiteral("<!>Total =<!>") + t);
    };
    if (lh)
        cantilever(true);
    if (rh)
        cantilever(false);
}

void LoadReportWriter::AddCantResultLines()
{
    const CantRootActions root = CantRoot(loads_, false);
    const BeamFigureDecimals& fig = figures();
    const int dm = fig.rootMoment[1];
    const int ds = fig.rootShear[1];
    print_ << QString();
    if (AllLoadsActDown(loads_)) {
        const TValPos m = loads_.RHCantMaxBM();
        const TValPos v = loads_.RHCantMaxSF();
        addLine(QStringLiteral("B.M. at cantilever root = ") + Fixed(dm, m.LdValue) +
                QStringLiteral(" kNm (") + EquationName(m.Eqn) + QStringLiteral(")"));
        addLine(QStringLiteral("S.F. at cantilever root = ") + Fixed(ds, v.LdValue) +
                QStringLiteral(" kN (") + EquationName(v.Eqn) + QStringLiteral(")"));
    } else {
        // A load acting up: the greatest moment and shear where they act, with their patterns.
        const auto where = [](double x) {
            return x == 0.0 ? QString()
                            : QStringLiteral(" at ") + Fixed(2, x) + QStringLiteral(" m. from root");
        };
        addLine((root.momentAtRoot() ? QStringLiteral("B.M. at cantilever root = ")
                                     : QStringLiteral("Maximum B.M. = ")) +
                Fixed(dm, root.moment) + QStringLiteral(" kNm") + where(root.momentPos) +
                QStringLiteral(" (") + factoredText(root.momentPattern) + QStringLiteral(")"));
        addLine((root.shearPos == 0.0 ? QStringLiteral("S.F. at cantilever root = ")
                                      : QStringLiteral("Maximum S.F. = ")) +
                Fixed(ds, root.shear) + QStringLiteral(" kN") + where(root.shearPos) + QStringLiteral(" (") +
                factoredText(root.shearPattern) + QStringLiteral(")"));
    }
    addLine(QStringLiteral("!-22,23"));
    const int f = fig.deflection[2];
    const QString e8 = QStringLiteral(" x 1E8/EI");
    addLine(QStringLiteral("End deflections:<!>Dead:<!>") + Fixed(f, loads_.RHCantDefDead()) + e8 + kEIUnits);
    addLine(QStringLiteral("<!>Live:<!>") + Fixed(f, loads_.RHCantDefLive()) + e8);
    for (const QString& t : totalTexts(
             loads_.RHCantDefs(), [f](double x) { return Fixed(f, x); }, e8))
        addLine(QStringLiteral("<!>Total:<!>") + t);
}

void LoadReportWriter::AddNotes(const std::function<NotesScriptResult(const QStringList&)>& runScript)
{
    if (loads_.Notes().isEmpty())
        return;
    if (runScript && loads_.NoteFormat() == nfPascal) {
        const NotesScriptResult r = runScript(loads_.Notes());
        if (!r.ok) {
            // The text a script raised prints as itself, never read as markup.
            addSpacedLine(QStringLiteral("<e>") + ReportQuoted(r.error) + QStringLiteral("<->"));
            return;
        }
        const QStringList lines = ScriptOutputLines(r.output);
        if (lines.isEmpty())
            return;
        print_ << QString() << lines;
        display_ << QString() << lines;
        return;
    }
    // The printed and the shown report take the same merged lines: merged once, until the notes
    // change.
    const QStringList& merged = loads_.MergedNotes();
    print_ << QString() << merged;
    display_ << QString() << merged;
}

// ---- the guarded groups ------------------------------------------------------------------------------

QString LoadReportGroupPrefix(LoadReportGroup group)
{
    switch (group) {
    case LoadReportGroup::LoadList:
        return QStringLiteral("Loads RedoAll error: ");
    case LoadReportGroup::Table:
        return QStringLiteral("RedoAll span calculation error: ");
    case LoadReportGroup::Results:
        return QStringLiteral("RedoAll output assembly error : ");
    case LoadReportGroup::DiagramData:
        return QStringLiteral("Beam RedoAll diagram setup error : ");
    case LoadReportGroup::Notes:
        return QStringLiteral("Beam RedoAll note processing error : ");
    case LoadReportGroup::Steel:
        return QStringLiteral("Beam RedoAll steel calculation error : ");
    }
    return {};
}

QString LoadReportGroupTitle(LoadReportGroup group, int itemId)
{
    if (group == LoadReportGroup::Notes)
        return QStringLiteral("Error");
    return QStringLiteral("Beam ") + QString::number(itemId) + QStringLiteral(" error");
}

LoadReportOutcome RunLoadReport(TBeamLoadList& loads, const LoadReportBeam& beam, QStringList& display,
                                QStringList& print, const LoadReportSteps& steps)
{
    LoadReportOutcome out;
    const auto run = [&](LoadReportGroup group, const auto& body) {
        QString message;
        try {
            body();
            return;
        } catch (const std::exception& e) {
            message = QString::fromUtf8(e.what());
        } catch (...) {
            message = QStringLiteral("unknown error");
        }
        const QString text = LoadReportGroupPrefix(group) + message;
        // One box per failed group; the later groups still run, so the rest of the report stands.
        LoadTaskMessage(LoadReportGroupTitle(group, beam.itemId), text, QString());
        out.errors << text;
    };

    run(LoadReportGroup::LoadList, [&] {
        if (steps.recalcLoads)
            steps.recalcLoads();
        else
            loads.RedoAll();
    });

    display.clear();
    print.clear();
    LoadReportWriter writer(loads, beam, display, print);
    const bool stopResults = steps.stopResults && steps.stopResults();
    run(LoadReportGroup::Table, [&] {
        struct TotalsOff {
            explicit TotalsOff(bool off) { g_loadTableWithoutTotals = off; }
            ~TotalsOff() { g_loadTableWithoutTotals = false; }
        } totals(stopResults);
        writer.AddHeadingAndTable();
    });
    if (!stopResults) {
        run(LoadReportGroup::Results, [&] { writer.AddResultLines(); });
        run(LoadReportGroup::DiagramData, [&] {
            if (loads.Count() > 0 && steps.fillChartData)
                steps.fillChartData();
        });
    }
    run(LoadReportGroup::Notes, [&] { writer.AddNotes(steps.runNotesScript); });
    run(LoadReportGroup::Steel, [&] {
        if (steps.refreshSteel)
            steps.refreshSteel();
    });

    // A report with a failed group is incomplete: say so at its top, where it cannot be missed.
    if (!out.errors.isEmpty()) {
        QStringList head;
        for (const QString& e : out.errors)
            head << QStringLiteral("<e>Beam ") + QString::number(beam.itemId) + QStringLiteral(": ") +
                        ReportQuoted(e) + QStringLiteral("<->");
        head << QString();
        display = head + display;
        print = head + print;
    }
    out.uplift = writer.Uplift();
    return out;
}

} // namespace vt
