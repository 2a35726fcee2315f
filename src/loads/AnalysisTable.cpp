#include "loads/AnalysisTable.h"

#include "core/NumberLocale.h"
#include "core/NumberText.h"
#include "core/TextUtils.h"
#include "loads/CustomBeam.h"

#include <cmath>

namespace vt
{

QString FixedText(int decimals, double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("-");
    // The sheets' writer: a figure prints here as on the loads report (half-way digits as their
    // decimals read, no "-0").
    return FloatToStrDP(decimals, false, value);
}

QString Min1DecText(double value)
{
    QString s = FixedText(3, value);
    const QChar dec = CurrentNumberLocale().decimalSeparator;
    const int d = static_cast<int>(s.indexOf(dec));
    if (d < 0)
        return s;
    while (s.size() > d + 2 && s.endsWith(QLatin1Char('0')))
        s.chop(1);
    return s;
}

// ---- point lists ------------------------------------------------------------------------------------

QString TChartDataList::KeyOf(double x)
{
    return QStringLiteral("%1").arg(x + 500.0, 8, 'f', 4, QLatin1Char(' '));
}

ChartPointKey::ChartPointKey(double x) : fX(x)
{
    const double d = x + 500.0;
    if (!(d >= 100.0 && d < 1000.0))
        return;
    // d = m 2^e exactly; its ten-thousandths m 10000 2^e rounded to the nearest whole number, a
    // half away from zero, in whole-number arithmetic (exact, as the figures are).
    int e = 0;
    const double frac = std::frexp(d, &e);                                // d = frac 2^e, frac in [0.5, 1)
    const auto m = static_cast<unsigned long long>(std::ldexp(frac, 53)); // d = m 2^(e - 53)
    // 10000 = 625 x 2^4: d x 10000 = (m x 625) 2^-shift, m x 625 below 2^63.
    const int shift = 53 - e - 4; // 39 to 42 for d in [100, 1000)
    const unsigned long long scaled = m * 625u;
    const unsigned long long half = 1ull << (shift - 1);
    const auto units = static_cast<long long>((scaled + half) >> shift);
    if (units >= 1000000 && units <= 9999999)
        fUnits = units;
}

bool ChartPointKey::operator<(const ChartPointKey& other) const
{
    if (usual() && other.usual())
        return fUnits < other.fUnits;
    return Text() < other.Text();
}

QString ChartPointKey::Text() const
{
    return TChartDataList::KeyOf(fX);
}

bool TChartDataList::Add(std::unique_ptr<TChartPoint> point)
{
    const ChartPointKey key(point->Dist);
    if (fPoints.count(key))
        return false;
    fPoints.emplace(key, std::move(point));
    return true;
}

TChartPoint* TChartDataList::At(int i) const
{
    if (i < 0 || i >= Count())
        return nullptr;
    auto it = fPoints.begin();
    std::advance(it, i);
    return it->second.get();
}

// ---- deflection profile ------------------------------------------------------------------------------

// The deflected shape of the span by moment areas: the unfactored moment integrated twice over
// 120 strips (trapezium areas, centroids at the strip centres), with the slope constant fixed by
// zero deflection at both supports. Values are EI x deflection (kN m^3, downward positive) at the
// 21 points i x span / 20. The rounding residual at R2 is spread linearly over the span.
void TCustomBeam::DeflectionProfile(TLiveOn part, TLoadDurs durs, std::array<float, 21>& values)
{
    values.fill(0.0f);
    EnsureCalc();
    TBeamLoadList& l = Loads();
    const float span = static_cast<float>(l.Span());
    if (!(span > 0.0f))
        return;
    constexpr int kStrips = 120;
    const float h = span / kStrips;
    std::array<float, kStrips + 1> A{}, c{};
    float mPrev = 0.0f, S = 0.0f, T = 0.0f;
    for (int i = 1; i <= kStrips; ++i) {
        const float x = static_cast<float>(i) * h;
        c[i] = x - h / 2.0f;
        const float m = static_cast<float>(l.BMat(x, part, durs, eqNoFactor));
        A[i] = (mPrev + m) * h / 2.0f;
        S += A[i] * c[i];
        T += A[i];
        mPrev = m;
    }
    const float K = S / span - T;
    float S2 = 0.0f;
    for (int i = 1; i <= kStrips; ++i)
        S2 += (span - c[i]) * A[i];
    const float R = -(span * K + S2);
    for (int i = 1; i <= 19; ++i) {
        const float x = span * static_cast<float>(i) / 20.0f;
        float S3 = 0.0f;
        for (int j = 1; j <= 6 * i; ++j)
            S3 += (x - c[j]) * A[j];
        // The residual is a deflection at R2: taken out in proportion to x / span.
        values[static_cast<size_t>(i)] = -(K * x + S3) - (R / span) * x;
    }
}

// ---- analysis table -----------------------------------------------------------------------------------

namespace
{

int TableDecimals(double v)
{
    const double a = std::abs(v);
    if (!(a > 100.0))
        return 2;
    if (a <= 1000.0)
        return 1;
    return 0;
}

const QString kTabs = QStringLiteral("!-10,-20,-28,-40,-48,-60,-68,-76,100");

} // namespace

QStringList TCustomBeam::AnalysisLines(const ABlock& block)
{
    EnsureCalc();
    TBeamLoadList& l = Loads();
    QStringList ts;
    if (l.IsBeam()) {
        DeflectionProfile(loSpanOnly, TLoadDurs{duDead}, fProfiles[0]);
        DeflectionProfile(loSpanOnly, TLoadDurs{duLive}, fProfiles[1]);
        DeflectionProfile(loSpanOnly, kAllDurs, fProfiles[2]);
    }
    QString loc = l.Location();
    loc.replace(QLatin1String("$QAId"), QString::number(UniqueId()));
    ts << QStringLiteral("Beam: ") + ReportQuoted(loc) << QString();
    if (l.IsBeam()) {
        QString line;
        if (l.IsLHCantBeam())
            line += Min1DecText(l.LHCantLen()) + QStringLiteral(" m.") + QStringLiteral(" LH cantilever + ");
        line += QStringLiteral(" ") + Min1DecText(l.Span()) + QStringLiteral(" m.") + QStringLiteral(" span");
        if (l.IsRHCantBeam())
            line += QStringLiteral(" + ") + Min1DecText(l.RHCantLen()) + QStringLiteral(" m.") +
                    QStringLiteral(" RH cantilever");
        ts << line;
    }
    ts << QString() << QString() << QStringLiteral("!-47,90") << QStringLiteral("<e><!>Analysis")
       << QString();
    ts << QStringLiteral("!-10,-20,-28,-40,-48,-60,-73,-76,100")
       << QStringLiteral("<I><!>From<!>B.M<!><\\>bc</>f<!>S.F<!><\\>s</>f<!><!>Deflection mm.")
       << QStringLiteral("!-10,-20,-30,-40,-50,-60,-68,-76,100")
       << QStringLiteral("<I><!>R1 m.<!>kNm<!><2>N/mm<!>kN<!><2>N/mm<!>Dead<!>Live<!>Total") << kTabs;
    if (l.IsBeam()) {
        for (int row = 0; row <= 20; ++row) {
            if (row == 0 || row == 5 || row == 10 || row == 11 || row == 16)
                ts << QString();
            ts << AnalysisRow(row, block);
        }
    }
    const bool hasCant = l.IsLHCantBeam() || l.IsRHCantBeam();
    ts << QString() << QStringLiteral("!1036");
    ts << (hasCant ? QStringLiteral(
                         "<n><c>Above figures are calculated ignoring any imposed load(s) on cantilevers")
                   : QStringLiteral("<n><c>Values are calculated with all loads applied"));
    auto cantBlock = [&](const QString& heading, int rowA, int rowB) {
        ts << QString() << QStringLiteral("!1036") << heading << QString() << kTabs;
        ts << AnalysisRow(rowA, block) << AnalysisRow(rowB, block);
    };
    if (l.IsLHCantBeam())
        cantBlock(QStringLiteral("<e><!>Cantilever extension of beam before R1"), 21, 22);
    if (l.IsRHCantBeam())
        cantBlock(QStringLiteral("<e><!>Cantilever extension of beam beyond R2"), 23, 24);
    if (l.IsCantOnly())
        cantBlock(QStringLiteral("<e><!>Cantilever"), 23, 24);
    ts << QString() << QStringLiteral("!1036");
    if (hasCant) {
        // The tips' imposed deflections take the loads that push the tip down (or lift it) together,
        // wherever they stand: where that is on the span too, the note says so.
        bool spanLoads = false;
        if (l.IsLHCantBeam())
            spanLoads = spanLoads || (l.LHCantDefs().liveFrom() & kOnSpan) != 0;
        if (l.IsRHCantBeam() || l.IsCantOnly())
            spanLoads = spanLoads || (l.RHCantDefs().liveFrom() & kOnSpan) != 0;
        ts << (spanLoads
                   ? QStringLiteral("<n><!>Above moments and shears are calculated ignoring imposed load(s) "
                                    "on span; tip deflections take imposed loads where they move the tip "
                                    "most, on the span or a cantilever.")
                   : QStringLiteral("<n><!>Above figures are calculated ignoring imposed load(s) on span."));
    }
    ts << QStringLiteral("<n><c>Bending moment and shear force figures are factored");
    return ts;
}

QString TCustomBeam::AnalysisRow(int row, const ABlock& block)
{
    EnsureCalc();
    TBeamLoadList& l = Loads();
    const double span = l.Span();
    double x = 0.0;
    if (row == 0)
        x = 0.00001;
    else if (row >= 1 && row <= 19)
        x = span * row / 20.0;
    else if (row == 20)
        x = span - 0.00001;
    else if (row == 21)
        x = -0.0001;
    else if (row == 22)
        x = -l.LHCantLen();
    else if (row == 23)
        x = span + 0.00001;
    else
        x = span + l.RHCantLen() + 0.00001;
    const TLiveOn part = row <= 20 ? loSpanOnly : loCantOnly;
    // The analysis's own double figures: a moment or shear prints here as on the loads report.
    const double bm = l.BMat(x, part, kAllDurs, eqFactored);
    const double sf = l.SFat(x, part, eqFactored);
    const int dBM = TableDecimals(l.SpanMaxBM().LdValue);
    const int dSF = TableDecimals(l.SpanMaxSF(loMax).LdValue);
    const QString sep = QStringLiteral("<!>");
    QString t = sep + FixedText(3, x) + sep + FixedText(dBM, bm) + sep +
                FixedText(dBM, bm * 1000.0 / double(block.Z)) + sep + FixedText(dSF, sf) + sep +
                FixedText(dSF, sf * 1000.0 / double(block.ShrArea));
    float dead = 0, live = 0, total = 0;
    if (row <= 20) {
        const size_t i = static_cast<size_t>(std::max(0, row));
        dead = fProfiles[0][i];
        live = fProfiles[1][i];
        total = fProfiles[2][i];
    } else if (row == 22) {
        dead = static_cast<float>(l.LHCantDefDead());
        live = static_cast<float>(l.LHCantDefLive());
        total = static_cast<float>(l.LHCantDefTotal());
    } else if (row == 24) {
        // As the left tip's row and the deflection check: the greater imposed deflection and the
        // greater total, each worked both ways.
        dead = static_cast<float>(l.RHCantDefDead());
        live = static_cast<float>(l.RHCantDefLive());
        total = static_cast<float>(l.RHCantDefTotal());
    }
    for (float d : {dead, live, total})
        t += sep + FixedText(1, 1000.0f * d / block.EI);
    return t;
}

// ---- diagram point lists --------------------------------------------------------------------------------

void TCustomBeam::FillChartData()
{
    EnsureCalc();
    TBeamLoadList& l = Loads();
    fDeadPoints.Clear();
    fLivePoints.Clear();
    fAllPoints.Clear();
    auto addPos = [&](double pos) {
        for (TChartDataList* list : {&fDeadPoints, &fLivePoints, &fAllPoints}) {
            auto p = std::make_unique<TChartPoint>();
            p->Dist = pos;
            list->Add(std::move(p));
        }
    };
    auto signOf = [](double v) { return v < 0.0 ? -1 : v > 0.0 ? 1 : 0; };
    for (int i = 0; i <= l.LastVL() && i < l.Count(); ++i) {
        TCustomBeamLoad* ld = l.Load(i);
        if (ld->IsInvalid())
            continue; // counts nowhere, drawn nowhere
        const double from = ld->GetFrom(), thru = ld->GetThru();
        for (double pos : {from - 0.001, from + 0.001, thru - 0.001, thru + 0.001})
            addPos(pos);
        if (ld->Typ() == aVL) {
            const double w1 = ld->Ld1Val(), w2 = ld->Ld2Val();
            if (signOf(w1) != signOf(w2) && thru - from > 0.0)
                addPos(from + w1 / ((w1 - w2) / (thru - from)));
        }
    }
    const TLoadDurs imposed{duLive, duTotal, duBF};
    for (auto& [key, p] : fDeadPoints.Points())
        p->Value = l.DistLoadAt(p->Dist, TLoadDurs{duDead}, eqNoFactor);
    for (auto& [key, p] : fLivePoints.Points())
        p->Value = l.DistLoadAt(p->Dist, imposed, eqNoFactor);
    for (auto& [key, p] : fAllPoints.Points())
        p->Value = l.DistLoadAt(p->Dist, kAllDurs, eqNoFactor);
    fPLPoints.Clear();
    for (int i = l.FirstPL(); i <= l.LastPL() && i >= 0 && i < l.Count(); ++i) {
        if (l.Load(i)->IsInvalid())
            continue;
        const double x = l.Load(i)->GetFrom();
        auto m = std::make_unique<TChartPLPoint>();
        m->Dist = x;
        m->Value = x;
        fPLPoints.Add(std::move(m));
    }
    for (auto& [key, p] : fPLPoints.Points()) {
        auto* m = static_cast<TChartPLPoint*>(p.get());
        const double x = m->Dist;
        m->PLDead = l.PLDeadAt(x);
        m->PLLive = l.PLLiveAt(x);
        m->PLTot = m->PLDead + m->PLLive;
        m->DLTot = std::max(l.DistLoadAt(x - 0.001, kAllDurs, eqNoFactor),
                            l.DistLoadAt(x + 0.001, kAllDurs, eqNoFactor));
    }
}

} // namespace vt
