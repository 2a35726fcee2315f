// The marked-up load table of a column report.

#include "columns/ColumnLoads.h"

#include "columns/ColumnFigures.h"
#include "columns/ColumnFormats.h"

#include "core/Evaluator.h"
#include "core/NumberText.h"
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
// Half-way values go to the even neighbour.
int roundHalfEven(double v)
{
    return int(std::nearbyint(v));
}
} // namespace

QString ColumnMomentText(int momDec, double v)
{
    return FloatToStrDP(momDec, false, v);
}

void TColLoadList::AddLoadLines(QStringList& lines, ColumnFigures* figures)
{
    if (fLoads.empty()) {
        lines << QString() << QStringLiteral("<e>No loads entered");
        return;
    }
    const int n = Count();
    // One count of decimals for the table's loads and one for its moments, from their means.
    const int loadDec = colfmt::LoadTableDecimals(DesTotLoad(), n);
    const int momDec = colfmt::MomentTableDecimals(DesTotMomentMaj(), DesTotMomentMin());
    // A total that the column's pages print elsewhere too is one figure with them.
    const auto total = [figures](ColumnQ q, double v, int dec) {
        return figures && figures->isSet(q) ? figures->mark(q, v, dec, false) : FloatToStrDP(dec, false, v);
    };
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

    QString totals = QStringLiteral("<e><!>Total load  <!><e><O>") +
                     total(ColumnQ::LoadUnf, GetTotLoad(eqNoFactor), loadDec) +
                     QStringLiteral("<o><!><e><O>") + total(ColumnQ::Fc, GetTotLoad(eqFactored), loadDec) +
                     QStringLiteral("<o><!><!>");
    const double mx = NetLoadMoment(true), my = NetLoadMoment(false);
    if (mx != 0.0 || my != 0.0)
        totals += QStringLiteral("<!><O>") + total(ColumnQ::MxLoads, mx, momDec) +
                  QStringLiteral("<o><!><!><O>") + total(ColumnQ::MyLoads, my, momDec) +
                  QStringLiteral("<o>");
    lines << totals;

    if (AddMomentMaj() != 0.0 || AddMomentMin() != 0.0) {
        lines << QString()
              << QStringLiteral("<!><!><!><!><!>Additional user-entered moments (factored) : <!>") +
                     ExprEqualsPrefix(fAddMxxXP) + ColumnMomentText(momDec, AddMomentMaj()) +
                     QStringLiteral("<!><!>") + ExprEqualsPrefix(fAddMyyXP) +
                     ColumnMomentText(momDec, AddMomentMin())
              << QStringLiteral("<!><!><!><!><!><!><e><O>") +
                     total(ColumnQ::DesMx, DesTotMomentMaj(), momDec) + QStringLiteral("<o><!><!><O>") +
                     total(ColumnQ::DesMy, DesTotMomentMin(), momDec) + QStringLiteral("<o>");
    }
    lines << QStringLiteral("<!>Dead:<!>") + total(ColumnQ::DeadUnf, GetTotDead(eqNoFactor), loadDec) +
                 QStringLiteral("<!>") + total(ColumnQ::DeadFact, GetTotDead(eqFactored), loadDec)
          << QStringLiteral("<!>Live:<!>") + total(ColumnQ::LiveUnf, GetTotLive(eqNoFactor), loadDec) +
                 QStringLiteral("<!>") + total(ColumnQ::LiveFact, GetTotLive(eqFactored), loadDec)
          << QString();
    // A load that can pull (an uplift brought forward, a load acting up): the column's least axial
    // load, each load at the factor that lowers the compression (BS 5950-1:2000 2.4.1: dead 1.0
    // or 1.4, imposed 0 or 1.6, a reaction at the least value its item counts for it).
    if (HasLiftingLoad()) {
        // In the table's form, as its loads.
        const double dead = GetLeastLoad(1), live = GetLeastLoad(2), least = GetLeastLoad(0);
        const int dec = loadDec;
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
