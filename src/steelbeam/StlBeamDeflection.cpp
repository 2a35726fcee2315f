// Imposed-load deflection of a steel beam's span or cantilever tip against the limit the engineer
// gave as an expression in the length "L" (BS 5950-1:2000 2.5.2, Table 8). The span value is the
// deflection at midspan; a cantilever's is at its tip. The total deflection is reported, not checked.

#include "core/Evaluator.h"
#include "core/MessageBoxes.h"
#include "core/NumberLocale.h"
#include "core/NumberText.h"
#include "core/NumberTextFigures.h"
#include "loads/LoadReport.h"
#include "project/SteelCatalogue.h"
#include "project/SteelUtils.h"
#include "steelbeam/SteelBeamText.h"
#include "steelbeam/StlBeam.h"

#include <cmath>
#include <optional>
#include <vector>

namespace vt
{

namespace
{

// "  (L/600)" for 1 <= r < 10000, with the decimals that tell r from the limit's ratio where both
// would read the same (L/359.8 against a limit of L/360); a deflection larger than the span keeps its
// ratio with two decimals ("  (L/0.83)") down to L/0.01, and beyond that reads "  (more than 100 L)"
// (never "L/0"); empty for r <= 0 or 10000 and more.
QString ratioText(double r, double limitRatio = std::nan(""))
{
    if (r >= 1 && r < 10000)
        return QStringLiteral("  (L/") +
               FloatToStrFix(VerdictDecimalsUpTo(r, limitRatio, 0, kBeamVerdictDigits), r) +
               QStringLiteral(")");
    if (r >= 0.01 && r < 1)
        return QStringLiteral("  (L/") + FloatToStrFix(2, r) + QStringLiteral(")");
    if (r > 0 && r < 0.01)
        return QStringLiteral("  (more than 100 L)");
    return {};
}

// A limit's expression with its length put in ("1000*6.000/360") and the value it evaluates to
// cleanly (a formula read as written, no error), kept so that the same text is evaluated once per
// locale however many sections and passes ask for it.
struct KeptLimit {
    QString text;
    QChar decimalSeparator, thousandSeparator;
    double value = 0;
};

std::vector<KeptLimit>& keptLimits()
{
    thread_local std::vector<KeptLimit> kept;
    return kept;
}

// As ClearLastEvalError and EvaluateExpression(X) would leave it: the value when X was read cleanly
// before (the text is left as it is and no error is set), else nothing.
std::optional<double> keptLimitValue(const QString& X)
{
    const NumberLocale& loc = CurrentNumberLocale();
    for (const KeptLimit& k : keptLimits())
        if (k.decimalSeparator == loc.decimalSeparator && k.thousandSeparator == loc.thousandSeparator &&
            k.text == X) {
            ClearLastEvalError();
            return k.value;
        }
    return std::nullopt;
}

// Keeps X's value when it was read cleanly: a formula (no plain number that may be refused with a
// message), not rewritten by a correction, no error.
void keepLimitValue(const QString& X, const QString& X0, double value)
{
    if (X != X0 || !LastEvalError().ok || !IsFormulaText(X0))
        return;
    std::vector<KeptLimit>& kept = keptLimits();
    if (kept.size() == 16)
        kept.erase(kept.begin());
    kept.push_back(
        {X0, CurrentNumberLocale().decimalSeparator, CurrentNumberLocale().thousandSeparator, value});
}

} // namespace

QString DeflectionLimitExpr(const QString& Limit, float Len)
{
    QString X = Limit;
    X.replace(QStringLiteral("L"), QStringLiteral("*1000*") + FloatToStrFix(3, Len));
    if (X.startsWith(QLatin1Char('*')))
        X.remove(0, 1);
    return X;
}

std::optional<double> DeflectionLimitMm(QString Limit, float Len)
{
    Limit.replace(QLatin1Char('l'), QLatin1Char('L'));
    QString X = DeflectionLimitExpr(Limit, Len);
    const QString X0 = X;
    EvalNoDialogScope quiet;
    if (const std::optional<double> kept = keptLimitValue(X0))
        return std::isfinite(*kept) ? kept : std::nullopt;
    ClearLastEvalError();
    const double a = EvaluateExpression(X, static_cast<int>(X.size()) + 10);
    keepLimitValue(X, X0, a);
    if (X != X0 || (!LastEvalError().ok && LastEvalError().errorCode >= 0) || !std::isfinite(a))
        return std::nullopt;
    return a;
}

void TStlBeam::CheckDeflection(QString& Limit, int Kind, float Len, double DefTotal, double DefLive,
                               const PlaceDeflections* Senses)
{
    deflectionCheck(Limit, Kind, Len, DefTotal, DefLive, Senses);
}

bool TStlBeam::deflectionCheck(QString& Limit, int Kind, float Len, double DefTotal, double DefLive,
                               const PlaceDeflections* Senses)
{
    TStlSection& sec = *ThisStl();
    const int n = NoOfSecs();
    Limit.replace(QLatin1Char('l'), QLatin1Char('L'));
    QString X = DeflectionLimitExpr(Limit, Len);
    const QString X0 = X;

    double a = 0;
    bool bad = false;
    {
        // No correction dialog in the quick pass; the report pass may ask the engineer.
        std::optional<EvalNoDialogScope> quiet;
        if (!fCheckAll)
            quiet.emplace();
        if (const std::optional<double> kept = keptLimitValue(X0)) {
            a = *kept;
        } else {
            ClearLastEvalError();
            a = EvaluateExpression(X, static_cast<int>(X.size()) + 10);
            keepLimitValue(X, X0, a);
        }
        bad = X != X0 || (!LastEvalError().ok && LastEvalError().errorCode >= 0);
    }
    if (bad) {
        Limit = QStringLiteral("L/360");
        NoteNotice(
            QStringLiteral("Steel beam deflection limit error"),
            QStringLiteral("Maximum deflection factor ") + X0 +
                QStringLiteral(" contains an error so has been changed to L/360. Please amend if necessary"));
        a = static_cast<double>(Len) * 1000.0 / 360.0;
    }

    // Every deflection and ratio worked in double precision from the unrounded EI x deflection, so
    // that each printed figure is rounded once from its value (a deflection of thousands of mm
    // worked in single precision prints digits it does not hold).
    const double EI = CBV.EI;
    const double span = Len;
    const auto deflection = [EI](double def) { return def != 0 ? 1000.0 * def / EI : 0.0; };
    const double dL = deflection(DefLive);
    const double rL = dL != 0 ? std::fabs(span * 1000.0 / dL) : 0.0;
    const double mean =
        std::isnan(DefTotal) ? std::fabs(DefLive) : (std::fabs(DefLive) + std::fabs(DefTotal)) / 2.0;
    const QString m = n >= 2 ? QString::number(n) + QStringLiteral(" x ") : QString();
    const bool dotLocale = CurrentNumberLocale().decimalSeparator == QLatin1Char('.');
    // Ix with no decimals, with thousands separators where the locale's decimal separator is "."
    // (beside the "205,000" of E).
    const QString I = FloatToStrDP(0, dotLocale, sec.IMajor);
    const QString figures =
        QStringLiteral(" x 1e8/(") + m + QStringLiteral("205,000 x ") + I + QStringLiteral(") = ");
    // The totals printed: in each sense that is real, each named, where an imposed load acts up;
    // else the one total.
    std::vector<PrintedTotal> totals{{DefTotal, true}};
    const bool named = Senses && Senses->liftingSense;
    if (named)
        totals = PrintedDeflectionTotals(*Senses);
    const auto totalOf = [&](const PrintedTotal& t) { return named ? t.value : DefTotal; };
    const auto totalText = [&](double def) { return FloatToStrFix(1, deflection(def)); };
    // The place's deflections (EI x deflection) are printed by the load sheet too: one figure of
    // them (their decimals from this check's format and the sheet's, BeamFigures.h).
    const int placeDecimals = std::max(Senses ? DeflectionDecimals(*Senses, figurePages())
                                              : DecPlacesForValue(static_cast<float>(DefTotal)),
                                       MagDecimals(mean));
    const auto product = [&](double def) { return FloatToStrFix(placeDecimals, def); };
    const bool ok = std::isfinite(dL) && a >= std::fabs(dL);
    const double limitRatio = a > 0 ? span * 1000.0 / a : std::nan("");
    // The deflection and the limit it is checked against, to a tenth of a millimetre, or on this
    // line the digits that tell them apart (an upward deflection is compared by its size); where
    // they read the same to the last digit printed, which side the verdict takes.
    const int dd = fCheckAll ? VerdictDecimalsUpTo(std::fabs(dL), a, 1, kBeamVerdictDigits) : 1;
    const QString tie = fCheckAll ? VerdictTieNote(std::fabs(dL), a, dd) : QString();
    const QString dLText = FloatToStrFix(dd, dL);
    const QString limitText = (Limit.contains(QLatin1Char('L')) ? Limit + QStringLiteral(" = ") : QString()) +
                              FloatToStrFix(dd, a) + QStringLiteral(" mm");
    const QString relation =
        (dL < 0 ? QStringLiteral("; upward ") + FloatToStrFix(dd, -dL) + QStringLiteral(" mm") : QString()) +
        (ok ? QStringLiteral(" <= ") : QStringLiteral(" > ")) + limitText;
    const QString checked = dLText + QStringLiteral(" mm") +
                            ratioText(rL, fCheckAll ? limitRatio : std::nan("")) + relation + tie +
                            PassMark(ok);

    PrintLines << QStringLiteral("<\u00BD>")
               << QString(QChar(31)) + QChar(3) + QStringLiteral("<e>Deflection") << QString()
               << QString(QChar(31)) + QChar(2) + QStringLiteral("LL deflection = ") + product(DefLive) +
                      figures + checked;
    if (Kind == 0)
        DispLines << QString();
    const TFailMode mode = Kind <= 1 ? fmDeflection : fmCantDef;
    if (!ok)
        AddFailMode(mode);
    else if (a != 0 && 100.0 * std::fabs(dL) / a > Data->FlagIf)
        AddFlagMode(mode);
    DispLines << QStringLiteral("LL deflection = ") + checked;

    const float dT = static_cast<float>(deflection(DefTotal));
    switch (Kind) {
    case 0:
    case 1:
        fQASpanDefLL = dL;
        fQASpanDefTL = dT;
        break;
    case 2:
        fQALHCantDefLL = dL;
        fQALHCantDefTL = dT;
        break;
    default:
        fQARHCantDefLL = dL;
        fQARHCantDefTL = dT;
        break;
    }
    for (const PrintedTotal& t : totals) {
        const double def = totalOf(t);
        const double d = deflection(def);
        const double r = d != 0 ? std::fabs(span * 1000.0 / d) : 0.0;
        const QString label = named ? QStringLiteral("TL deflection (") +
                                          TotalDeflectionSenseText(t.pushingDown) + QStringLiteral(") = ")
                                    : QStringLiteral("TL deflection = ");
        const QString dText = totalText(def);
        PrintLines << label + product(def) + figures + dText + QStringLiteral(" mm") + ratioText(r);
        DispLines << label + dText + QStringLiteral(" mm") + ratioText(r);
    }
    return !bad;
}

} // namespace vt
