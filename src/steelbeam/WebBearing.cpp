#include "steelbeam/WebBearing.h"

#include "core/NumberLocale.h"
#include "core/NumberText.h"
#include "core/NumberTextFigures.h"
#include "project/SteelUtils.h"
#include "steelbeam/BearingsText.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace vt
{

namespace
{

// Beyond any real bearing: the search gives up here (a section with no web strength).
constexpr int kSearchLimit = 10'000'000;

float bucklingCapacity(float C1, float C2, float C4, float d, bool continuous, int b)
{
    const float Pw = C1 + static_cast<float>(b) * C2;
    const float a = static_cast<float>(b) / 2.0f;
    const float K = continuous ? 1.0f : std::min(a / (1.4f * d) + 0.5f, 1.0f);
    return K * std::sqrt(C4 * Pw);
}

QString tag5()
{
    return QString(QChar(31)) + QChar(5);
}

QString prop(float v)
{
    return SteelMagnitudeStr(v);
}

// v in the report number format, as a figure or result of a formula line.
QString propText(double v)
{
    return DecimalsText(v, PropDecimals(v), true);
}

// The load per member: "120.00/2 = 60.0 kN" for twin members (the reaction with its sign, as its
// one figure on the beam's pages, `rDec`), "60.00 kN" for one (the reaction itself).
QString perMemberText(double R, double F, int n, int rDec)
{
    if (n == 1)
        return DecimalsText(F, rDec, true) + QStringLiteral(" kN");
    return DecimalsText(R, rDec, true) + QStringLiteral("/") + QString::number(n) + QStringLiteral(" = ") +
           propText(F) + QStringLiteral(" kN");
}

QString failMark()
{
    return QStringLiteral(" <e>FAIL<->");
}

// The working of the web beyond the stiff bearing where a cantilever is too short for P325's n = 5
// and K = 1.0 (BS 5950-1 4.5.2.1 and 4.5.3.1).
QString runOnWorking(const WebEndGeometry& g, const WebEndResult& e, int end)
{
    // 4.5.3.1: K < 1.0 where ae < 0.7d; the run-on and 0.7d printed with the digits that tell them
    // apart, the run-on with the same digits wherever the line prints it.
    const double limit = 0.7 * static_cast<double>(g.d);
    const int decimals = e.K < 1.0f ? VerdictDecimals(g.runOn, limit, 1) : 1;
    const QString a = FloatToStrTrim(decimals, false, g.runOn);
    QString l = QStringLiteral("<!>The beam runs on ") + a + QStringLiteral("mm past R") +
                QString::number(end) + QStringLiteral(": ");
    if (e.be > 0.0f) {
        l += QStringLiteral("b<\\>e</> = ") + a + QStringLiteral(" - ") + FloatToStrDP(0, false, e.b1) +
             QStringLiteral("/2 = ") + FloatToStrTrim(1, false, e.be) + QStringLiteral("mm; ");
        l += e.n < 5.0f
                 ? QStringLiteral("n = 2 + 0.6 x ") + FloatToStrTrim(1, false, e.be) + QStringLiteral("/") +
                       FloatToStrTrim(1, false, g.k) + QStringLiteral(" = ") + prop(e.n)
                 : QStringLiteral("n = 5");
    } else {
        l += QStringLiteral("the stiff bearing reaches the end of the beam, b<\\>e</> = 0; n = 2");
    }
    l += QStringLiteral(" (BS 5950-1 4.5.2.1, k = T + r)");
    if (e.K < 1.0f)
        l += QStringLiteral("; a<\\>e</> = ") + a + QStringLiteral("mm < 0.7d = ") +
             FloatToStrDP(decimals, false, limit) + QStringLiteral("mm: K = 0.5 + ") + a +
             QStringLiteral("/(1.4 x ") + FloatToStrDP(1, false, g.d) + QStringLiteral(") = ") + prop(e.K) +
             QStringLiteral(" (4.5.3.1)");
    return l;
}

} // namespace

namespace
{

// The first whole millimetre b at or above bMin for which `enough` holds, `enough` holding for every
// b above one it holds for: the same result as trying bMin, bMin + 1, ... in turn.
template <class Enough> int firstEnough(const Enough& enough, int bMin)
{
    if (enough(bMin))
        return bMin;
    // Double the step until it suffices, then halve back to the first b that does.
    int lo = bMin; // not enough
    int step = 1;
    int hi = bMin + step;
    while (!enough(hi)) {
        lo = hi;
        if (hi >= kSearchLimit)
            return kSearchLimit;
        step = std::min(step * 2, kSearchLimit);
        hi = std::min(bMin + step, kSearchLimit);
    }
    while (hi - lo > 1) {
        const int mid = lo + (hi - lo) / 2;
        if (enough(mid))
            hi = mid;
        else
            lo = mid;
    }
    return hi;
}

// A cantilever beyond the support shorter than any length that changes n or K.
bool runOnGiven(const WebEndGeometry& g)
{
    return g.continuous && std::isfinite(g.runOn);
}

} // namespace

int MinStiffBearing(double F, float C1, float C2, float C4, float d, bool continuous, int bMin)
{
    return firstEnough([&](int b) { return !(F > bucklingCapacity(C1, C2, C4, d, continuous, b)); }, bMin);
}

WebEndResult WebOverStiffBearing(const WebEndGeometry& g, float C2, float C4, int b)
{
    WebEndResult e;
    const float bf = static_cast<float>(b);
    if (g.continuous) {
        // BS 5950-1 4.5.2.1: n = 2 + 0.6 be/k, at most 5; 4.5.3.1: K = (ae + 0.7d)/1.4d, at most 1.0.
        e.be = std::max(g.runOn - bf / 2.0f, 0.0f);
        e.n = g.k > 0.0f ? std::min(2.0f + 0.6f * e.be / g.k, 5.0f) : (e.be > 0.0f ? 5.0f : 2.0f);
        e.K = std::min(g.runOn / (1.4f * g.d) + 0.5f, 1.0f);
        e.shortRunOn = e.n < 5.0f || e.K < 1.0f;
        e.ae = e.K < 1.0f ? g.runOn : bf / 2.0f;
    } else {
        e.n = 2.0f;
        e.ae = bf / 2.0f;
        e.K = std::min(e.ae / (1.4f * g.d) + 0.5f, 1.0f);
    }
    e.C1 = e.n * g.k * C2;
    e.Pw = e.C1 + bf * C2;
    e.Px = e.K * std::sqrt(C4 * e.Pw);
    return e;
}

float StiffBearingCovered(const WebEndGeometry& g, float width)
{
    return runOnGiven(g) ? width / 2.0f + std::min(g.runOn, width / 2.0f) : width;
}

int MinStiffBearingAt(double F, float C2, float C4, const WebEndGeometry& g, int bMin)
{
    return firstEnough(
        [&](int b) {
            const WebEndResult e = WebOverStiffBearing(g, C2, C4, b);
            return !(F > e.Px) && !(F > e.Pw);
        },
        bMin);
}

WebCheckResult WebBearingBuckling(const WebCheckInput& in, bool reportLines)
{
    WebCheckResult res;
    if (in.channelOrHollow || (!in.checkR1 && !in.checkR2)) {
        res.lines << QString() << QStringLiteral("Web buckling and crushing have not been checked");
        return res;
    }
    res.checked = true;
    const int n = std::max(in.members, 1);
    const std::array<double, 2> R{in.R1, in.R2};
    const std::array<bool, 2> cant{in.cantAtR1, in.cantAtR2};
    const std::array<bool, 2> wanted{in.checkR1, in.checkR2};
    const double F1 = in.R1 / n;
    const double F2 = in.R2 / n;

    // Equal reactions on a simple span: one end stands for both.
    const bool standsForBoth = std::fabs(F1 - F2) <= 0.01 && !in.cantAtR1 && !in.cantAtR2;
    int first = 1;
    int last = standsForBoth ? 1 : 2;
    if (in.checkR1 && !in.checkR2)
        last = 1;
    if (in.checkR2 && !in.checkR1) {
        // Only R2 asked for: check R2 itself, also when R1 would have stood for it.
        first = 2;
        last = 2;
    }
    res.first = first;
    res.last = last;

    res.C2 = static_cast<float>(in.pyw) * in.t / 1000.0f;
    const float c = 25.0f * std::sqrt(275.0f) * in.t;
    res.C4 = c * c / in.dOverT / 1000.0f;

    // The web at each support: an end support, or one the beam runs on past as a cantilever (its
    // length where given).
    std::array<WebEndGeometry, 2> geom{};
    for (std::size_t ix = 0; ix < 2; ++ix) {
        geom[ix].continuous = cant[ix];
        geom[ix].runOn = in.cantLen[ix] > 0.0f ? in.cantLen[ix] : std::numeric_limits<float>::infinity();
        geom[ix].k = in.T + in.r;
        geom[ix].d = in.d;
    }
    for (int i = first; i <= last; ++i) {
        const auto ix = static_cast<std::size_t>(i - 1);
        WebEndResult& e = res.ends[ix];
        const double F = R[ix] / n;
        // The least b: the bearing capacity with the most the web beyond it can give (n = 5 where the
        // beam runs on).
        const float kMost = cant[ix] ? 5.0f : 2.0f;
        double bMin = (F - double(kMost * (in.T + in.r) * res.C2)) / double(res.C2);
        if (!(bMin > 0.0))
            bMin = 0.0;
        bMin = std::ceil(std::min(bMin, static_cast<double>(kSearchLimit)));
        const int b = runOnGiven(geom[ix])
                          ? MinStiffBearingAt(F, res.C2, res.C4, geom[ix], static_cast<int>(bMin))
                          : MinStiffBearing(F, kMost * (in.T + in.r) * res.C2, res.C2, res.C4, in.d, cant[ix],
                                            static_cast<int>(bMin));
        e = WebOverStiffBearing(geom[ix], res.C2, res.C4, b);
        e.F = F;
        e.b1 = static_cast<float>(b);
    }
    res.qaCapR1 = std::min(res.ends[0].Pw, res.ends[0].Px);
    res.qaCapR2 = last == 1 ? res.qaCapR1 : std::min(res.ends[1].Pw, res.ends[1].Px);

    // The ends each checked end answers for, and the verdicts against the bearing provided (the part
    // of its width under the beam's flange).
    struct Short {
        int end;
        int width;
        float covered;
        float b1;
    };
    std::array<std::vector<Short>, 2> shortOf;
    std::array<bool, 2> notANumber{};
    for (int i = first; i <= last; ++i) {
        const auto ix = static_cast<std::size_t>(i - 1);
        const WebEndResult& e = res.ends[ix];
        if (std::isnan(e.F)) {
            notANumber[ix] = true;
            res.fails = true;
            continue;
        }
        for (int j = 1; j <= 2; ++j) {
            const auto jx = static_cast<std::size_t>(j - 1);
            if (j != i && !standsForBoth)
                continue;
            if (wanted[jx]) {
                res.b1At[jx] = std::max(res.b1At[jx], e.b1);
                // A beam that runs on only a past the support covers half the width and a.
                const float width = runOnGiven(geom[jx]) && geom[jx].runOn < e.b1 / 2.0f
                                        ? 2.0f * (e.b1 - geom[jx].runOn)
                                        : e.b1;
                res.widthFor[jx] = std::max(res.widthFor[jx], width);
            }
            if (!wanted[jx] || in.bearingProvided[jx] <= 0)
                continue;
            const float covered = StiffBearingCovered(geom[jx], static_cast<float>(in.bearingProvided[jx]));
            if (e.b1 > covered) {
                shortOf[ix].push_back({j, in.bearingProvided[jx], covered, e.b1});
                res.fails = true;
            }
        }
    }

    if (!reportLines)
        return res;

    QStringList& L = res.lines;
    const QString t5 = tag5();
    L << QStringLiteral("<\u00BD>") << t5 + QStringLiteral("<e>Web capacity") << QString()
      << QStringLiteral("!2");

    const bool oneEnd = first == last;
    QString load;
    const auto loadOf = [&](int end) {
        const auto ix = static_cast<std::size_t>(end - 1);
        return perMemberText(end == 1 ? in.R1 : in.R2, end == 1 ? F1 : F2, n, in.reactDecimals[ix]);
    };
    if (oneEnd && F1 == F2) {
        load = QStringLiteral("Check unstiffened web capacity with load of ") + loadOf(1);
    } else if (in.checkR1 && in.checkR2) {
        load = QStringLiteral("Check unstiffened web capacities with loads of ") + loadOf(1) +
               QStringLiteral(" and ") + loadOf(2);
    } else if (in.checkR1) {
        load = QStringLiteral("Check unstiffened R1 web capacity with load of ") + loadOf(1);
    } else {
        load = QStringLiteral("Check unstiffened R2 web capacity with load of ") + loadOf(2);
    }
    L << t5 + load;

    const WebEndResult& e1 = res.ends[static_cast<std::size_t>(first - 1)];
    QString constants = QStringLiteral("<!>C1 = ") + prop(e1.C1);
    if (!oneEnd && res.ends[0].C1 != res.ends[1].C1)
        constants += QStringLiteral("/") + prop(res.ends[1].C1);
    constants += QStringLiteral(" kN;  ") + QStringLiteral("C2 = ") + prop(res.C2) +
                 QStringLiteral(" kN/mm;  C4 = ") + prop(res.C4) +
                 QStringLiteral(";  K = min{0.5+(a<\\>e</>/1.4d),1.0};  p<\\>yw</> = ") + prop(in.pyw) +
                 QStringLiteral("N/mm<2>");
    L << constants;
    L << QStringLiteral(
        "<!><I>For derivation of C factors see SCI Steelwork Design Guide to BS5950-1:2000 6th ed. (P325)");

    const QString root = QStringLiteral("<`>");
    for (int i = first; i <= last; ++i) {
        const auto ix = static_cast<std::size_t>(i - 1);
        const WebEndResult& e = res.ends[ix];
        L << QString();
        const QString label =
            oneEnd ? QStringLiteral("<!>") : QStringLiteral("R") + QString::number(i) + QStringLiteral(": ");
        if (notANumber[ix]) {
            L << t5 + label + QStringLiteral("Reaction at R") + QString::number(i) +
                     QStringLiteral(" is not a number: web capacity not checked") + failMark();
            continue;
        }
        // An end that lifts does not bear on its support: the web is not crushed there, and what
        // holds the end down is not designed here.
        if (e.F < 0.0) {
            // The greatest reaction lifts the end; the least (the uplift pattern) lifts it most,
            // and that is the hold-down's load.
            // With one member the loads are the reactions, printed as the beam's pages print them
            // (the least as the uplift check does, with the digits that tell it from 0).
            const double least = (i == 1 ? in.R1Least : in.R2Least) / n;
            QString leastText = propText(least), loadText = propText(e.F);
            if (n == 1) {
                leastText = EdgeOfZeroText(least, in.leastDecimals[ix]);
                loadText = DecimalsText(e.F, in.reactDecimals[ix], true);
            }
            const QString most = least < e.F ? QStringLiteral(" (") + leastText +
                                                   QStringLiteral(" kN with each load at the factor that "
                                                                  "lifts the end)")
                                             : QString();
            L << t5 + label + QStringLiteral("Load ") + loadText + QStringLiteral(" kN is upward") + most +
                     QStringLiteral(": <e>the end lifts<-> - web bearing and buckling not checked; hold-down "
                                    "required (not designed)");
            continue;
        }
        L << t5 + label + QStringLiteral("Minimum required stiff bearing length, b<\\>1</> = ") +
                 FloatToStrDP(0, false, e.b1) + QStringLiteral("mm:  a<\\>e</> = ") +
                 FloatToStrTrim(1, false, e.ae) + QStringLiteral("mm; d = ") + FloatToStrDP(1, false, in.d) +
                 QStringLiteral("mm ; K = ") + prop(e.K);
        QString bearing = QStringLiteral("<!>Bearing capacity, P<\\>w</> = C1 + b<\\>1</>.C2 = ");
        if (e.b1 > 0.0f)
            bearing += propText(e.C1) + QStringLiteral(" + ") + FloatToStrDP(0, false, e.b1) +
                       QStringLiteral(" x ") + propText(res.C2) + QStringLiteral(" = ");
        bearing += propText(e.Pw) + QStringLiteral(" kN");
        if (e.Px >= e.Pw)
            bearing += QStringLiteral("<*> \u00AC");
        L << bearing;
        QString buckling = QStringLiteral("<!>Buckling capacity, P<\\>x</>  = K") + root +
                           QStringLiteral("(C4.P<\\>w</>) = ") + propText(e.K) + root + QStringLiteral("(") +
                           propText(res.C4) + QStringLiteral(" x ") + propText(e.Pw) +
                           QStringLiteral(") = ") + propText(e.Px) + QStringLiteral(" kN");
        if (e.Pw > e.Px)
            buckling += QStringLiteral("<*> \u00AC");
        L << buckling;
        if (e.shortRunOn)
            L << runOnWorking(geom[ix], e, i);
        for (const Short& s : shortOf[ix]) {
            QString provided = QStringLiteral("Stiff bearing provided at R") + QString::number(s.end) +
                               QStringLiteral(" = ");
            if (s.covered < static_cast<float>(s.width)) {
                // The beam's end stops on the bearing: only what its flange covers bears.
                const WebEndGeometry& g = geom[static_cast<std::size_t>(s.end - 1)];
                provided += FloatToStrTrim(1, false, s.covered) + QStringLiteral("mm (the beam runs on ") +
                            FloatToStrTrim(1, false, g.runOn) + QStringLiteral("mm past R") +
                            QString::number(s.end) + QStringLiteral(": its flange covers ") +
                            FloatToStrTrim(1, false, static_cast<float>(s.width) / 2.0f) +
                            QStringLiteral(" + ") + FloatToStrTrim(1, false, g.runOn) +
                            QStringLiteral(" = ") + FloatToStrTrim(1, false, s.covered) +
                            QStringLiteral("mm of the ") + QString::number(s.width) +
                            QStringLiteral("mm bearing)");
            } else {
                provided += QString::number(s.width) + QStringLiteral("mm");
            }
            L << provided + QStringLiteral(" < b<\\>1</> = ") + FloatToStrDP(0, false, s.b1) +
                     QStringLiteral("mm: web capacity inadequate") + failMark();
        }
    }
    L << (in.isBeam && (in.cantAtR1 || in.cantAtR2) ? QStringLiteral("!14,18") : QStringLiteral("!0,0"));
    return res;
}

} // namespace vt
