// Load patterns: the factors of each load, the patterns' names, and the envelope of the moment,
// shear and reactions at one place (the searches for the greatest values are in BeamEnvelope.cpp).

#include "loads/LoadPatterns.h"

#include "loads/BeamLoadList.h"

#include <QStringList>

#include <cmath>

namespace vt
{

TLoadFactors LoadFactors(TCustomBeamLoad& ld)
{
    return {ld.LoFactor(), ld.FullFactor()};
}

namespace
{

// A part's load acts up (its total is negative), down, or both ways (a varying load whose
// intensities have both signs).
enum class Direction { Down, Up, Both };

Direction DirectionOf(const LoadPart& p)
{
    if (p.point)
        return p.ws < 0.0 ? Direction::Up : Direction::Down;
    if (p.ws < 0.0 && p.we > 0.0)
        return Direction::Both;
    if (p.ws > 0.0 && p.we < 0.0)
        return Direction::Both;
    return p.ws < 0.0 || p.we < 0.0 ? Direction::Up : Direction::Down;
}

// "x1.4", "x1.0", "x0", "x1.53": a factor as the pattern names give it.
QString FactorText(double f)
{
    if (f == 0.0)
        return QStringLiteral("x0");
    QString s = QString::number(f, 'f', 2);
    if (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    return QStringLiteral("x") + s;
}

// The text of one group of parts (one region, one duration): the factors its acting parts take.
QString GroupText(const char* name, const std::vector<std::pair<double, Direction>>& parts)
{
    if (parts.empty())
        return {};
    std::vector<double> all, down, up;
    auto addTo = [](std::vector<double>& v, double f) {
        for (double g : v)
            if (g == f)
                return;
        v.push_back(f);
    };
    bool both = false;
    for (const auto& [f, d] : parts) {
        addTo(all, f);
        if (d == Direction::Down)
            addTo(down, f);
        else if (d == Direction::Up)
            addTo(up, f);
        else
            both = true;
    }
    QString t = QString::fromLatin1(name) + QLatin1Char(' ');
    if (all.size() == 1)
        return t + FactorText(all.front());
    if (!both && down.size() == 1 && up.size() == 1)
        return t + FactorText(down.front()) + QStringLiteral(" down, ") + FactorText(up.front()) +
               QStringLiteral(" up");
    std::sort(all.begin(), all.end(), [](double a, double b) { return a > b; });
    QStringList fs;
    for (double f : all)
        fs << FactorText(f);
    return t + fs.join(QLatin1Char('/'));
}

// The Table 2 factors the parts of a reaction brought forward take in a pattern whose factored
// value of it is `factored`: the part that pushes down at the greater factor and the part that
// lifts at the lesser where the value is its greatest (the reaction harms), the other way round
// where it is its least; a part the reaction has not is left out.
std::vector<std::pair<double, Direction>> TableFactorsOf(const BroughtForwardFactors& bf, double factored)
{
    const bool greatest = std::fabs(factored - bf.greatest) <= std::fabs(factored - bf.least);
    std::vector<std::pair<double, Direction>> out;
    const double down = bf.down, up = bf.up;
    if (down != 0.0 || up == 0.0)
        out.push_back({greatest ? bf.rowHi : bf.rowLo, Direction::Down});
    if (up != 0.0)
        out.push_back({greatest ? bf.rowLo : bf.rowHi, Direction::Up});
    return out;
}

} // namespace

bool AllLoadsActDown(TBeamLoadList& list)
{
    return list.LoadsActDown();
}

bool SpanHasNoSagging(TBeamLoadList& list)
{
    return !list.IsCantOnly() && list.SpanMaxBM().LdValue <= 0.0 && list.SpanHoggingChecked() &&
           list.SpanMaxHogBM().LdValue < 0.0;
}

QString NoSaggingLine(const QString& gap)
{
    return QStringLiteral("Maximum B.M. =") + gap +
           QStringLiteral("none: no sagging moment in the span (it hogs under every load pattern)");
}

bool TBeamLoadList::LoadsActDown()
{
    if (fDownKnown)
        return fDown;
    fDown = true;
    for (auto& up : fLoads) {
        TCustomBeamLoad& ld = *up;
        if (ld.IsInvalid())
            continue;
        // A reaction brought forward that its item can turn into a lift (a factor below 0 on it), or
        // whose item gives it a part that lifts (a load acting up, however the parts add up).
        if (ld.LoFactor() < 0.0 || ld.SenseShares()[1] != 0.0)
            fDown = false;
        for (int k = 0; k < 3 && fDown; ++k) {
            const LoadPart& p = ld.Part(PartIdx(k));
            if (p.used && (p.ws < 0.0 || (!p.point && p.we < 0.0)))
                fDown = false;
        }
    }
    fDownKnown = true;
    return fDown;
}

QString PatternText(TBeamLoadList& list, const TLoadPattern& pattern)
{
    static const char* regionNames[3] = {"LH cant", "span", "RH cant"};
    QStringList regions;
    for (int k = 0; k < 3; ++k) {
        std::vector<std::pair<double, Direction>> dead, live;
        for (int i = 0; i < list.Count() && i < static_cast<int>(pattern.f.size()); ++i) {
            const auto ui = static_cast<std::size_t>(i);
            if (!pattern.acts[ui][static_cast<std::size_t>(k)])
                continue;
            TCustomBeamLoad& ld = *list.Load(i);
            const LoadPart& p = ld.Part(PartIdx(k));
            auto& group = ld.IsDead() ? dead : live;
            const double f = pattern.f[ui][static_cast<std::size_t>(k)];
            if (const BroughtForwardFactors* bf = ld.BroughtForward()) {
                // A reaction brought forward at its item's own factored values: named by the
                // factors its parts take, never by their quotient on its value.
                for (const auto& part : TableFactorsOf(*bf, f * ld.Ld1Val()))
                    group.push_back(part);
                continue;
            }
            group.push_back({f, DirectionOf(p)});
        }
        QStringList groups;
        for (const QString& g : {GroupText("DL", dead), GroupText("LL", live)})
            if (!g.isEmpty())
                groups << g;
        if (groups.isEmpty())
            continue;
        const char* name = list.IsCantOnly() ? "cantilever" : regionNames[k];
        regions << QString::fromLatin1(name) + QLatin1Char(' ') + groups.join(QStringLiteral(", "));
    }
    return regions.join(QStringLiteral("; "));
}

TLoadPattern AllFactoredPattern(TBeamLoadList& list)
{
    TLoadPattern p;
    p.f.assign(static_cast<std::size_t>(list.Count()), {0.0, 0.0, 0.0});
    p.acts.assign(static_cast<std::size_t>(list.Count()), {false, false, false});
    for (int i = 0; i < list.Count(); ++i) {
        TCustomBeamLoad& ld = *list.Load(i);
        if (ld.IsInvalid())
            continue;
        const double hi = LoadFactors(ld).hi;
        for (int k = 0; k < 3; ++k) {
            const auto ui = static_cast<std::size_t>(i);
            const auto uk = static_cast<std::size_t>(k);
            p.f[ui][uk] = hi;
            p.acts[ui][uk] = ld.Part(PartIdx(k)).used && ld.Part(PartIdx(k)).unf != 0.0;
        }
    }
    return p;
}

// ---- the envelope at one place --------------------------------------------------------------------

namespace
{

// A pattern of the list's size, every part at 0 and acting nowhere.
TLoadPattern EmptyPattern(int n)
{
    TLoadPattern p;
    p.f.assign(static_cast<std::size_t>(n), {0.0, 0.0, 0.0});
    p.acts.assign(static_cast<std::size_t>(n), {false, false, false});
    return p;
}

} // namespace

double TBeamLoadList::EnvelopeBMat(double p, EnvelopeSide side, TLoadPattern* pattern, TLoadDurs durs)
{
    const std::pair<double, double> one[1]{{p, 1.0}};
    return EnvelopeBMSum(one, side, pattern, durs);
}

double TBeamLoadList::EnvelopeBMSum(std::span<const std::pair<double, double>> placesAndWeights,
                                    EnvelopeSide side, TLoadPattern* pattern, TLoadDurs durs)
{
    if (pattern)
        *pattern = EmptyPattern(Count());
    double sum = 0.0;
    for (int i = 0; i < Count(); ++i) {
        TCustomBeamLoad& ld = *fLoads[static_cast<std::size_t>(i)];
        if (!DurIn(ld.Dur(), durs) || ld.IsInvalid())
            continue;
        const TLoadFactors fac = LoadFactors(ld);
        double m[3];
        for (int k = 0; k < 3; ++k) {
            double c = 0.0;
            for (const auto& [place, weight] : placesAndWeights)
                c += weight * ld.RawBM(PartIdx(k), place);
            const double f = SideFactor(c, side, fac);
            m[k] = c * f;
            if (pattern) {
                pattern->f[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)] = f;
                pattern->acts[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)] = c != 0.0;
            }
        }
        sum += m[0] + m[1] + m[2];
    }
    return sum;
}

double TBeamLoadList::BMatUnder(double p, const TLoadPattern& pattern)
{
    double sum = 0.0;
    for (int i = 0; i < Count() && i < static_cast<int>(pattern.f.size()); ++i) {
        TCustomBeamLoad& ld = *fLoads[static_cast<std::size_t>(i)];
        if (ld.IsInvalid())
            continue;
        const auto& f = pattern.f[static_cast<std::size_t>(i)];
        sum += ld.RawBM(pLH, p) * f[0] + ld.RawBM(pSpan, p) * f[1] + ld.RawBM(pRH, p) * f[2];
    }
    return sum;
}

// The shear is summed region by region (left-hand cantilever, span, right-hand cantilever), each
// in list order, as the analysis always summed it.
double TBeamLoadList::EnvelopeSFat(double p, EnvelopeSide side, TLoadPattern* pattern)
{
    if (pattern)
        *pattern = EmptyPattern(Count());
    double acc[3] = {0.0, 0.0, 0.0};
    for (int i = 0; i < Count(); ++i) {
        TCustomBeamLoad& ld = *fLoads[static_cast<std::size_t>(i)];
        if (ld.IsInvalid())
            continue;
        const TLoadFactors fac = LoadFactors(ld);
        for (int k = 0; k < 3; ++k) {
            const double c = ld.RawSF(PartIdx(k), p);
            const double f = SideFactor(c, side, fac);
            acc[k] += c * f;
            if (pattern) {
                pattern->f[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)] = f;
                pattern->acts[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)] = c != 0.0;
            }
        }
    }
    double v = 0.0;
    for (double a : acc)
        v += a;
    return v;
}

double TBeamLoadList::SFatUnder(double p, const TLoadPattern& pattern)
{
    double acc[3] = {0.0, 0.0, 0.0};
    for (int i = 0; i < Count() && i < static_cast<int>(pattern.f.size()); ++i) {
        TCustomBeamLoad& ld = *fLoads[static_cast<std::size_t>(i)];
        if (ld.IsInvalid())
            continue;
        for (int k = 0; k < 3; ++k)
            acc[k] +=
                ld.RawSF(PartIdx(k), p) * pattern.f[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)];
    }
    double v = 0.0;
    for (double a : acc)
        v += a;
    return v;
}

// Both sides at once (SFat asks for the one of greater magnitude).
void TBeamLoadList::EnvelopeSFatBoth(double p, double& mx, double& mn)
{
    double a[3] = {0.0, 0.0, 0.0}, b[3] = {0.0, 0.0, 0.0};
    for (auto& up : fLoads) {
        TCustomBeamLoad& ld = *up;
        if (ld.IsInvalid())
            continue;
        const TLoadFactors fac = LoadFactors(ld);
        for (int k = 0; k < 3; ++k) {
            const double c = ld.RawSF(PartIdx(k), p);
            if (c < 0.0) {
                a[k] += c * fac.lo;
                b[k] += c * fac.hi;
            } else {
                a[k] += c * fac.hi;
                b[k] += c * (c > 0.0 ? fac.lo : fac.hi);
            }
        }
    }
    mx = mn = 0.0;
    for (int k = 0; k < 3; ++k) {
        mx += a[k];
        mn += b[k];
    }
}

// A reaction's greatest or least factored value. Each load's parts are summed as the reactions
// always were: the parts that share a factor first (R1: left-hand cantilever and span, R2: span
// and right-hand cantilever), then the other.
double TBeamLoadList::ReactionEnvelope(int reactNo, EnvelopeSide side, TLoadPattern* pattern,
                                       ReactionLoads which)
{
    if (pattern)
        *pattern = EmptyPattern(Count());
    double sum = 0.0;
    for (int i = 0; i < Count(); ++i) {
        TCustomBeamLoad& ld = *fLoads[static_cast<std::size_t>(i)];
        if (ld.IsInvalid() || (which == ReactionLoads::Dead && !ld.IsDead()) ||
            (which == ReactionLoads::Imposed && ld.IsDead()))
            continue;
        const TLoadFactors fac = LoadFactors(ld);
        const bool cantKind = ld.IsCantileverKind();
        double c[3];
        for (int k = 0; k < 3; ++k)
            c[k] = cantKind       ? (reactNo == 1 && k == pRH ? ld.LdR1Part(pRH) : 0.0)
                   : reactNo == 1 ? ld.LdR1Part(PartIdx(k))
                                  : ld.LdR2Part(PartIdx(k));
        double f[3];
        for (int k = 0; k < 3; ++k) {
            f[k] = SideFactor(c[k], side, fac);
            if (pattern) {
                pattern->f[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)] = f[k];
                pattern->acts[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)] = c[k] != 0.0;
            }
        }
        if (cantKind) {
            sum += f[pRH] * c[pRH];
        } else if (reactNo == 1) {
            sum += f[pLH] == f[pSpan] ? f[pLH] * (c[pLH] + c[pSpan]) + f[pRH] * c[pRH]
                                      : f[pLH] * c[pLH] + f[pSpan] * c[pSpan] + f[pRH] * c[pRH];
        } else {
            sum += f[pSpan] == f[pRH] ? f[pSpan] * (c[pSpan] + c[pRH]) + f[pLH] * c[pLH]
                                      : f[pLH] * c[pLH] + f[pSpan] * c[pSpan] + f[pRH] * c[pRH];
        }
    }
    return sum;
}

} // namespace vt
