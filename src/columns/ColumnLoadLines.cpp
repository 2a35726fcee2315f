// The marked-up load table of a column report.

#include "columns/ColumnLoads.h"

#include "columns/ColumnFigures.h"

#include "core/Evaluator.h"
#include "core/NumberText.h"
#include "core/NumberTextFigures.h"
#include "loads/ReactionSource.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <vector>

namespace vt
{

namespace
{
// The decimals a beam's sheet prints its reactions with.
constexpr int kBroughtForwardDecimals = 2;

// Half-way values go to the even neighbour.
int roundHalfEven(double v)
{
    return int(std::nearbyint(v));
}
} // namespace

QString ColumnMomentText(int momDec, double v)
{
    return FloatToStrDP(v == 0.0 ? std::min(momDec, 3) : momDec, false, v);
}

void TColLoadList::AddLoadLines(QStringList& lines)
{
    if (fLoads.empty()) {
        lines << QString() << QStringLiteral("<e>No loads entered");
        return;
    }
    const int n = Count();
    // The table's decimals.
    const auto tableDecimals = [this, n](int& momDecOut) {
        int loadDec = DecPlacesForValue(float(std::fabs(DesTotLoad() / double(n))));
        int momDec =
            DecPlacesForValue(float((std::fabs(DesTotMomentMaj()) + std::fabs(DesTotMomentMin())) / 2.0));
        // A reaction brought forward: the table's loads take at least two decimals.
        for (const auto& l : fLoads)
            if (l->IsActive() && l->LoadXP().startsWith(QLatin1Char('#')))
                loadDec = std::max(loadDec, kBroughtForwardDecimals);
        // The totals are the sums of the rows as printed: the rows (and the totals) take the decimals
        // with which they add up (unfactored and factored, dead and live, each moment).
        {
            std::array<std::vector<double>, 6> rows; // unf, fact, dead unf, dead fact, live unf, live fact
            std::vector<double> mx, my;
            for (auto& l : fLoads) {
                if (!l->IsActive())
                    continue;
                const bool live = l->Dur() == duLive;
                const double u = l->GetLoadkN(eqNoFactor), f = l->GetLoadkN(eqFactored);
                rows[0].push_back(u);
                rows[1].push_back(f);
                rows[live ? 4 : 2].push_back(u);
                rows[live ? 5 : 3].push_back(f);
                if (l->IsFace()) {
                    mx.push_back(l->UsedMoment(true));
                    my.push_back(l->UsedMoment(false));
                }
            }
            const std::array<double, 6> totals{GetTotLoad(eqNoFactor), GetTotLoad(eqFactored),
                                               GetTotDead(eqNoFactor), GetTotDead(eqFactored),
                                               GetTotLive(eqNoFactor), GetTotLive(eqFactored)};
            const int mFrom = momDec;
            momDec = std::max(momDec, SumDecimals(mx, NetLoadMoment(true), mFrom));
            momDec = std::max(momDec, SumDecimals(my, NetLoadMoment(false), mFrom));
            // Each moment of a load at a face is its factored load (the least value of a load that can
            // lift, where its lift harms the net moment, printed in the note below the table) times its
            // eccentricity: the loads take
            // the decimals with which that product, worked from the load as printed, gives the moment as
            // printed (a load brought forward as 20.8 kN is not printed 21 beside its 3.72 kNm).
            for (const auto& l : fLoads) {
                if (!l->IsActive() || !l->IsFace())
                    continue;
                for (const bool major : {true, false}) {
                    const double m = l->UsedMoment(major);
                    const double f = l->AtLeastValue(major) ? l->LeastFactoredkN() : l->GetLoadkN(eqFactored);
                    if (!(m != 0.0) || !std::isfinite(m) || !(f != 0.0) || !std::isfinite(f))
                        continue;
                    const std::vector<int> d = FormulaFigureDecimals(
                        {f, m / f}, {loadDec, -1}, [](const std::vector<double>& v) { return v[0] * v[1]; },
                        m, momDec);
                    loadDec = std::max(loadDec, d[0]);
                }
            }
            const int from = loadDec;
            for (std::size_t k = 0; k < rows.size(); ++k)
                loadDec = std::max(loadDec, SumDecimals(rows[k], totals[k], from));
            loadDec = std::max(loadDec, SumDecimals({totals[2], totals[4]}, totals[0], from));
            loadDec = std::max(loadDec, SumDecimals({totals[3], totals[5]}, totals[1], from));
        }
        momDecOut = momDec;
        return loadDec;
    };
    int momDec = 0;
    const int loadDec = tableDecimals(momDec);
    for (auto& l : fLoads)
        l->RedoColText(loadDec, momDec);

    std::array<int, 11> w{3, 3, 6, 6, 7, 7, 7, 7, 7, 7, 7};
    for (auto& l : fLoads)
        for (std::size_t k = 0; k < w.size(); ++k)
            w[k] = std::max(w[k], l->ColWid[k]);
    if (!fAddMxxXP.isEmpty()) {
        w[6] = std::max(w[6], 6);
        w[7] = std::max(w[7], int(ExprEqualsPrefix(fAddMxxXP).size()) + 5);
        w[9] = std::max(w[9], 8);
    }
    if (!fAddMyyXP.isEmpty())
        w[9] = std::max(w[9], int(ExprEqualsPrefix(fAddMyyXP).size()) + 5);
    w[4] += 2;

    int sum = 0, positive = 0;
    for (int v : w)
        if (v > 0) {
            sum += v;
            ++positive;
        }
    int gap = positive > 1 ? roundHalfEven(double(90 - sum) / double(positive - 1)) : 1;
    gap = std::clamp(gap, 1, 5);
    for (std::size_t k = 2; k < w.size(); ++k)
        if (w[k] > 0)
            w[k] += gap;

    Reacts = ReactLoads();
    QString tabs = QStringLiteral("!1002,1006,10");
    int run = 10;
    for (std::size_t k = 2; k < w.size(); ++k) {
        run += w[k];
        if (k >= 3)
            tabs += QLatin1Char(',') + QString::number(-run);
    }
    tabs += QLatin1Char(',') + QString::number(-(run + (Reacts ? 20 : 5)));

    lines << tabs << QStringLiteral("<½>");
    if (NetMomentMaj() != 0.0 || NetMomentMin() != 0.0)
        lines << QStringLiteral("<!>Pos<!>Dur<!>Load<!>kN <!>Fact<!><!>Offset<!><\\>xx</>M<!><!><\\>yy</>M");
    else
        lines << QStringLiteral("<!>Pos<!>Dur<!>Load<!>kN  <!>Fact");
    lines << QString();
    for (auto& l : fLoads) {
        QString line = QStringLiteral("<!>");
        for (const QString& c : l->ColText)
            line += c + QStringLiteral("<!>");
        lines << line;
    }
    lines << QLatin1Char('!') + tabs.section(QLatin1Char(','), 2) << QString();

    QString total = QStringLiteral("<e><!>Total load  <!><e><O>") +
                    FloatToStrDP(loadDec, false, GetTotLoad(eqNoFactor)) + QStringLiteral("<o><!><e><O>") +
                    FloatToStrDP(loadDec, false, GetTotLoad(eqFactored)) + QStringLiteral("<o><!><!>");
    const double mx = NetLoadMoment(true), my = NetLoadMoment(false);
    if (mx != 0.0 || my != 0.0)
        total += QStringLiteral("<!><O>") + ColumnMomentText(momDec, mx) + QStringLiteral("<o><!><!><O>") +
                 ColumnMomentText(momDec, my) + QStringLiteral("<o>");
    lines << total;

    if (AddMomentMaj() != 0.0 || AddMomentMin() != 0.0) {
        lines << QString()
              << QStringLiteral("<!><!><!><!><!>Additional user-entered moments (factored) : <!>") +
                     ExprEqualsPrefix(fAddMxxXP) + ColumnMomentText(momDec, AddMomentMaj()) +
                     QStringLiteral("<!><!>") + ExprEqualsPrefix(fAddMyyXP) +
                     ColumnMomentText(momDec, AddMomentMin())
              << QStringLiteral("<!><!><!><!><!><!><e><O>") + ColumnMomentText(momDec, DesTotMomentMaj()) +
                     QStringLiteral("<o><!><!><O>") + ColumnMomentText(momDec, DesTotMomentMin()) +
                     QStringLiteral("<o>");
    }
    lines << QStringLiteral("<!>Dead:<!>") + FloatToStrDP(loadDec, false, GetTotDead(eqNoFactor)) +
                 QStringLiteral("<!>") + FloatToStrDP(loadDec, false, GetTotDead(eqFactored))
          << QStringLiteral("<!>Live:<!>") + FloatToStrDP(loadDec, false, GetTotLive(eqNoFactor)) +
                 QStringLiteral("<!>") + FloatToStrDP(loadDec, false, GetTotLive(eqFactored))
          << QString();
    // A load that can pull (an uplift brought forward, a load acting up): the column's least axial
    // load, each load at the factor that lowers the compression (BS 5950-1:2000 2.4.1: dead 1.0
    // or 1.4, imposed 0 or 1.6, a reaction at the least value its item counts for it).
    if (HasLiftingLoad()) {
        const double dead = GetLeastLoad(1), live = GetLeastLoad(2), least = GetLeastLoad(0);
        const int dec = std::max(loadDec, SumDecimals({dead, live}, least, loadDec));
        QString line = QStringLiteral("Least axial load (each load at the factor that lowers it) = ") +
                       FloatToStrDP(dec, false, dead) +
                       (live < 0.0 ? QStringLiteral(" - ") : QStringLiteral(" + ")) +
                       FloatToStrDP(dec, false, std::fabs(live)) + QStringLiteral(" = ") +
                       FloatToStrDP(dec, false, least) + QStringLiteral(" kN");
        if (least < 0.0)
            lines << QStringLiteral("<e>") + line + QStringLiteral(": tension<->")
                  << QStringLiteral(
                         "<n>N.B. The column is designed as a compression member: its tension of ") +
                         FloatToStrDP(dec, false, -least) +
                         QStringLiteral(" kN, and the connections and base that carry it, are not checked");
        else
            lines << line;
        lines << QString();
    }
    if (Reacts)
        lines << QString()
              << QStringLiteral(
                     "<n><c>Load offsets are measured in mm. from faces of member; moments in kNm");

    // BS 5950-1 4.7.6: a beam reaction acts at least 100 mm from the face of the column; the
    // moments above are taken there when a smaller offset was entered.
    for (int i = 0; i < n; ++i) {
        TBaseColLoad* l = At(i);
        if (l->OffsetRaised())
            lines << QStringLiteral("<n>N.B. Load ") + QString::number(i + 1) +
                         QStringLiteral(" is entered ") + FloatToStrTrim(1, false, l->Offset()) +
                         QStringLiteral(" mm from the face: offset taken as ") +
                         FloatToStrTrim(1, false, l->MomentOffset()) + QStringLiteral(" mm <r>[§4.7.6]");
    }
    // A load that can lift the column (an uplift brought forward, a load typed acting up) counts in
    // the net moment at its least value where its lift harms it (BS 5950-1:2000 Table 2); the axial
    // load above takes it at its factored value. Downward loads are never taken otherwise than at
    // their factored values (BS 5950-1 4.7.7).
    for (int i = 0; i < n; ++i) {
        TBaseColLoad* l = At(i);
        for (const bool major : {true, false}) {
            if (!l->AtLeastValue(major))
                continue;
            const double least = l->LeastFactoredkN();
            const bool special = !std::isnan(l->BroughtForwardGiven());
            const QString worked = special ? QStringLiteral("the least value its item counts for it, ")
                                           : FloatToStrMin1Dec(l->LeastFactor()) + QStringLiteral(" x ") +
                                                 FloatToStrDP(loadDec, false, l->GetLoadkN(eqNoFactor)) +
                                                 QStringLiteral(" = ");
            lines << QStringLiteral("<n>Load ") + QString::number(i + 1) +
                         QStringLiteral(" can act up: its moment about ") +
                         (major ? QStringLiteral("x-x") : QStringLiteral("y-y")) +
                         QStringLiteral(" is taken with the load at ") + worked +
                         FloatToStrDP(loadDec, false, least) +
                         QStringLiteral(" kN, where its lift harms the net moment <r>[Table 2]");
        }
    }
    // A reaction brought forward that its item factors otherwise than this load's factor would:
    // where the factored value in the table comes from.
    for (int i = 0; i < n; ++i) {
        TBaseColLoad* l = At(i);
        // A reference given without its duration: how it was taken.
        if (l->IsActive())
            if (const QString note = DurationTakenNote(l->LoadXP(), l->Dur() != duLive); !note.isEmpty())
                lines << QStringLiteral("<n>Load ") + QString::number(i + 1) + QStringLiteral(", ") + note;
        if (l->IsActive() && l->Unavailable.isEmpty() && !std::isnan(l->BroughtForwardGiven())) {
            const QString ref = ReferenceOfDuration(l->LoadXP(), l->Dur() != duLive);
            lines << QStringLiteral("<n>Load ") + QString::number(i + 1) + QStringLiteral(", ") +
                         (l->BroughtForward().leastSpecial
                              ? BroughtForwardRangeNote(ref, l->BroughtForward(), loadDec)
                              : BroughtForwardFactoredNote(ref, l->BroughtForwardGiven(),
                                                           l->GetLoadkN(eqFactored), loadDec));
        }
    }
    for (int i = 0; i < n; ++i) {
        TBaseColLoad* l = At(i);
        if (l->IsUnresolvedRef()) {
            QString ref = l->LoadXP().mid(1).trimmed();
            lines << QStringLiteral("<e>Load ") + QString::number(i + 1) + QStringLiteral(": reaction ") +
                         ref + QStringLiteral(" not found; taken as 0.0001 kN<->");
        } else if (l->IsActive() && !l->Unavailable.isEmpty()) {
            lines << QStringLiteral("<e>Load ") + QString::number(i + 1) + QStringLiteral(": ") +
                         l->Unavailable + QStringLiteral("<->");
        }
    }
}

} // namespace vt
