#include "steelbeam/SpanSegments.h"

#include "core/Evaluator.h"
#include "core/MessageBoxes.h"
#include "core/NumberLocale.h"
#include "core/NumberText.h"
#include "loads/BeamLoadList.h"
#include "steelbeam/RestraintTable.h"

#include <cmath>
#include <stdexcept>
#include <vector>

namespace vt
{
namespace
{

// Runs one step of the restraint tidy-up; an exception leaves it with the step's own prefix in
// front, so that the one notice shown at the top names every step it passed through.
template <class F> void step(const char* prefix, F&& f)
{
    try {
        f();
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string(prefix) + e.what());
    }
}

// An effective-length text evaluated. Under the "no dialog" policy (the trial passes of a section
// selection) a text that evaluates without error gives the same value again with no notice, so
// each such text is evaluated once and its value kept (with the decimal separator it was read
// with); the candidates of a selection share their segments' texts unless the depth enters them.
// Where dialogs may open, and for a text in error, the evaluation runs as it always has.
struct EffLengthMemo {
    QString text;
    QChar separator;
    float value;
};

float evalEffLengthText(QString& t)
{
    if (CurrentExprCorrector() != nullptr)
        return static_cast<float>(EvaluateExpression(t, static_cast<int>(t.size()) + 10));
    thread_local std::vector<EffLengthMemo> memo;
    const QChar sep = CurrentNumberLocale().decimalSeparator;
    for (const EffLengthMemo& m : memo)
        if (m.separator == sep && m.text == t)
            return m.value;
    const EvalResult r = TryEvaluateExpression(t);
    if (!r.ok) // recorded as an error, as before
        return static_cast<float>(EvaluateExpression(t, static_cast<int>(t.size()) + 10));
    if (memo.size() >= 64)
        memo.clear();
    memo.push_back({t, sep, static_cast<float>(r.value)});
    return memo.back().value;
}

// Table 18: mLT = 0.2 + (0.15 M2 + 0.5 M3 + 0.15 M4)/Mmax, not less than 0.44.
float tableEighteen(float m2, float m3, float m4, float mMax)
{
    float m = 0.0f;
    if (mMax != 0.0f)
        m = 0.2f + (0.15f * std::fabs(m2) + 0.5f * std::fabs(m3) + 0.15f * std::fabs(m4)) / std::fabs(mMax);
    return m < 0.44f ? 0.44f : m;
}

} // namespace

void TSpanSegments::TidyRestraints(TRestraintInput& in, double span, int itemId)
{
    try {
        Destabilising = in.Destab;
        FullyRestrained = in.RestCond == srcFull;
        Restraint.fill(0.0f);
        SegLen.fill(0.0f);
        fSpan = static_cast<float>(span);
        if (FullyRestrained) {
            // A fully restrained span has no positions: they are erased from the data.
            for (int i = 1; i <= kMaxRestraints; ++i)
                in.RestXP[static_cast<std::size_t>(i)].clear();
            NoOfRestraints = 0;
        } else {
            if (in.RestCond == srcUser && in.UserEffLXP.isEmpty()) {
                in.RestCond = srcNone;
                WarningMsg(QStringLiteral("Item ") + QString::number(itemId) +
                           QStringLiteral(" no effective length entered: changed to unrestrained"));
            }
            EvalRestraints(in);
            CloseRestraints(in);
            DedupeRestraints(in);
            if (NoOfRestraints == 0 && in.RestCond != srcUser)
                in.RestCond = srcNone;
            if (NoOfRestraints > 1)
                SortRestraints(in);
        }
        Restraint[static_cast<std::size_t>(NoOfRestraints + 1)] = fSpan;
        for (int i = 1; i <= NoOfRestraints + 1; ++i) {
            const auto s = static_cast<std::size_t>(i);
            SegLen[s] = Restraint[s] - Restraint[s - 1];
        }
        SegCt = NoOfRestraints + 1;
        CritSeg = 1;
        M2.fill(0.0f);
        M3.fill(0.0f);
        M4.fill(0.0f);
        fRestCond = in.RestCond;
        fRSup = in.RSup;
        fUserEffLXP = in.UserEffLXP;
    } catch (const std::exception& e) {
        const QString msg = QStringLiteral("Steel beam EvalParams error: ") + QString::fromUtf8(e.what());
        TaskMessage(QStringLiteral("Error"), msg, QStringLiteral("Item ") + QString::number(itemId), pbOk,
                    PromptIcon::Error, 0, {}, 0);
        throw std::runtime_error(msg.toStdString());
    }
}

void TSpanSegments::EvalRestraints(TRestraintInput& in)
{
    step("Steel beam EvalRestraints error: ", [&] {
        for (int i = 1; i <= kMaxRestraints; ++i) {
            const auto s = static_cast<std::size_t>(i);
            // The evaluator writes a corrected text back into the data.
            const double x = EvaluateExpression(in.RestXP[s], 6);
            Restraint[s] = static_cast<float>(x);
            if (!(Restraint[s] > 0.0f)) {
                in.RestXP[s].clear();
                Restraint[s] = 0.0f;
            }
        }
        DedupeRestraints(in);
    });
}

void TSpanSegments::CloseRestraints(TRestraintInput& in)
{
    step("Steel beam CloseRestraints error: ", [&] {
        for (int i = 1; i <= kMaxRestraints; ++i) {
            // A position at or beyond the support R2 is no intermediate restraint.
            if (!(Restraint[static_cast<std::size_t>(i)] < fSpan))
                Restraint[static_cast<std::size_t>(i)] = 0.0f;
        }
        for (int i = 1; i <= kMaxRestraints - 1; ++i) {
            const auto s = static_cast<std::size_t>(i);
            if (Restraint[s] != 0.0f)
                continue;
            int j = i + 1;
            while (j <= kMaxRestraints && !(Restraint[static_cast<std::size_t>(j)] > 0.0f))
                ++j;
            if (j > kMaxRestraints)
                break;
            const auto t = static_cast<std::size_t>(j);
            in.RestXP[s] = in.RestXP[t];
            in.RestXP[t].clear();
            Restraint[s] = Restraint[t];
            Restraint[t] = 0.0f;
        }
        NoOfRestraints = kMaxRestraints;
        while (NoOfRestraints > 0 && Restraint[static_cast<std::size_t>(NoOfRestraints)] == 0.0f)
            --NoOfRestraints;
    });
}

void TSpanSegments::DedupeRestraints(TRestraintInput& in)
{
    step("Steel beam edit Dedupe error: ", [&] {
        bool cleared = false;
        for (int i = 1; i <= kMaxRestraints - 1; ++i) {
            const auto s = static_cast<std::size_t>(i);
            if (Restraint[s] == Restraint[s + 1]) {
                // The later of two equal neighbours survives.
                in.RestXP[s].clear();
                Restraint[s] = 0.0f;
                cleared = true;
            }
        }
        if (cleared)
            CloseRestraints(in);
    });
}

void TSpanSegments::SortRestraints(TRestraintInput& in)
{
    step("Steel beam SortRestraints error: ", [&] {
        bool exchanged = false;
        for (int hi = NoOfRestraints; hi >= 2; --hi) {
            const auto h = static_cast<std::size_t>(hi);
            for (int i = 1; i <= hi; ++i) {
                const auto s = static_cast<std::size_t>(i);
                if (Restraint[s] > Restraint[h]) {
                    std::swap(Restraint[s], Restraint[h]);
                    std::swap(in.RestXP[s], in.RestXP[h]);
                    exchanged = true;
                }
            }
        }
        if (exchanged)
            DedupeRestraints(in);
    });
}

void TSpanSegments::SegmentMoments(TBeamLoadList& loads)
{
    const float span = static_cast<float>(loads.Span());
    const bool down = AllLoadsActDown(loads);
    HoggingChecked = loads.SpanHoggingChecked();
    SegBM.fill(0.0f);
    SegMaxBM.fill(0.0f);
    mLT.fill(0.0f);
    M2.fill(0.0f);
    M3.fill(0.0f);
    M4.fill(0.0f);
    SegHogging.fill(false);
    SegPattern.fill(QString());

    // One side's moments of the segment from x0 to x1 (Mx with its pattern) and its mLT.
    struct SideMoments {
        float mx = 0, m2 = 0, m3 = 0, m4 = 0, mlt = 0;
    };
    const bool one = NoOfRestraints == 0;
    const auto side = [&](double x0, double x1, double len, EnvelopeSide which) {
        SideMoments m;
        int region = -1;
        if (one) {
            // The whole span: the span's greatest moment of this side.
            const TValPos v = which == EnvelopeSide::Max ? loads.SpanMaxBM() : loads.SpanMaxHogBM();
            m.mx = static_cast<float>(v.LdValue);
            region = loads.SpanRegionAt(which, v.LdPos);
        } else {
            const TPatternValue v = loads.SpanExtreme(x0, x1, which);
            m.mx = static_cast<float>(v.value);
            region = v.region;
        }
        // The quarter-point moments under the pattern that gives Mx (its side's pieces).
        const auto bm = [&](double x) {
            return static_cast<float>(loads.SpanRegionMoment(which, region, x));
        };
        m.m2 = bm(x0 + len / 4.0);
        m.m3 = bm(x0 + len / 2.0);
        m.m4 = bm(x0 + 3.0 * len / 4.0);
        if (Destabilising || (one && m.mx == 0.0f))
            m.mlt = 1.0f;
        else
            m.mlt = tableEighteen(m.m2, m.m3, m.m4, m.mx);
        return m;
    };
    // The moment at R1 is that of a left-hand cantilever's loads (0 without one).
    if (!one)
        SegBM[0] = static_cast<float>(loads.SpanRegionMoment(EnvelopeSide::Max, -1, 0.0));
    for (int i = 1; i <= SegCt; ++i) {
        const auto s = static_cast<std::size_t>(i);
        const double x0 = one ? 0.0 : Restraint[s - 1];
        const double x1 = one ? static_cast<double>(span) : static_cast<double>(Restraint[s]);
        if (!one)
            SegBM[s] = static_cast<float>(loads.SpanRegionMoment(EnvelopeSide::Max, -1, x1));
        const double len = one ? static_cast<double>(span) : static_cast<double>(SegLen[s]);
        SideMoments m = side(x0, x1, len, EnvelopeSide::Max);
        bool hogging = false;
        if (HoggingChecked) {
            SideMoments h = side(x0, x1, len, EnvelopeSide::Min);
            // The pattern of greater mLT.Mx governs the segment (its Mb is the same either way).
            if (std::fabs(h.mlt * h.mx) > std::fabs(m.mlt * m.mx)) {
                m = std::move(h);
                hogging = true;
            }
        }
        SegMaxBM[s] = m.mx;
        M2[s] = m.m2;
        M3[s] = m.m3;
        M4[s] = m.m4;
        mLT[s] = m.mlt;
        SegHogging[s] = hogging;
        if (hogging || !down) {
            const EnvelopeSide which = hogging ? EnvelopeSide::Min : EnvelopeSide::Max;
            TLoadPattern pattern;
            if (one)
                pattern = hogging ? loads.SpanMaxHogPattern() : loads.SpanMaxBMPattern();
            else
                pattern = loads.SpanExtreme(x0, x1, which).pattern;
            SegPattern[s] = PatternText(loads, pattern);
        }
    }
    if (one)
        CritSeg = 1;
}

QString TSpanSegments::EndLeffText(int end) const
{
    const int code = end == 1 || end == 2 ? fRSup[static_cast<std::size_t>(end)] : 0;
    return RestraintFactorText(UsableRestraintCode(code), Destabilising);
}

QString TSpanSegments::SegEffLengthText(int seg, float depthMm) const
{
    QString t;
    if (fRestCond == srcUser) {
        t = fUserEffLXP;
        t.replace(QLatin1Char('L'), QStringLiteral("x") + FloatToStrDP(3, false, fSpan));
    } else if (NoOfRestraints == 0) {
        t = QStringLiteral("(") + EndLeffText(1) + QStringLiteral("+") + EndLeffText(2) +
            QStringLiteral(")/2");
        t.replace(QLatin1Char('L'), QStringLiteral("x") + FloatToStrDP(3, false, fSpan));
    } else {
        // 4.3.5.2: an end segment takes the mean of its support's factor and that of an
        // intermediate restraint (1.0, or 1.2 with destabilising loads).
        const QString inner = Destabilising ? QStringLiteral("1.2L") : QStringLiteral("L");
        if (seg == 1)
            t = QStringLiteral("(") + EndLeffText(1) + QStringLiteral("+") + inner + QStringLiteral(")/2");
        else if (seg == SegCt)
            t = QStringLiteral("(") + EndLeffText(2) + QStringLiteral("+") + inner + QStringLiteral(")/2");
        else
            t = inner;
        const int s = seg < 1 ? 1 : (seg > kMaxSegments ? kMaxSegments : seg);
        const float len = Restraint[static_cast<std::size_t>(s)] - Restraint[static_cast<std::size_t>(s - 1)];
        t.replace(QLatin1Char('L'), QStringLiteral("*") + FloatToStrDP(3, false, len));
    }
    t.replace(QLatin1Char('D'),
              QStringLiteral("*") + FloatToStrDP(2, false, depthMm) + QStringLiteral("/1000"));
    t.replace(QStringLiteral("+*"), QStringLiteral("+"));
    if (t.startsWith(QLatin1Char('x')))
        t.remove(0, 1);
    return t;
}

float TSpanSegments::SegEffLength(int seg, float depthMm)
{
    QString t = SegEffLengthText(seg, depthMm);
    const float value = evalEffLengthText(t);
    if (seg >= 1 && seg <= kMaxSegments)
        fQASegLen[static_cast<std::size_t>(seg)] = value;
    return value;
}

} // namespace vt
