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
// A deflection in mm to a tenth; one of a metre or more (a section far too light for its span) to
// the whole mm: its tenths mean nothing, and would ask its EI x deflection figure for digits that
// figure does not hold.
int DeflectionMmDecimals(double mm)
{
    return std::fabs(mm) >= 1000.0 ? 0 : 1;
}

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
    if (!fCheckAll || !fPassKeep.active) {
        deflectionCheck(Limit, Kind, Len, DefTotal, DefLive, Senses);
        return;
    }
    // The report written again for a figure's digits (the same section, loads and limits) writes
    // each deflection check as the pass before it wrote it: none of its figures is one of those.
    const DeflectionPlace place = Kind <= 1   ? DeflectionPlace::MidSpan
                                  : Kind == 2 ? DeflectionPlace::LHTip
                                              : DeflectionPlace::RHTip;
    int& floor = place == DeflectionPlace::MidSpan ? fSheetFloors.spanDef
                 : place == DeflectionPlace::LHTip ? fSheetFloors.lhTipDef
                                                   : fSheetFloors.rhTipDef;
    float& qaLive = Kind <= 1 ? fQASpanDefLL : Kind == 2 ? fQALHCantDefLL : fQARHCantDefLL;
    float& qaTotal = Kind <= 1 ? fQASpanDefTL : Kind == 2 ? fQALHCantDefTL : fQARHCantDefTL;
    using Kept = ReportPassKeep::Deflection;
    Kept in;
    in.kind = Kind;
    in.limit = Limit;
    in.len = Len;
    in.defTotal = DefTotal;
    in.defLive = DefLive;
    in.ei = CBV.EI;
    in.senses = Senses;
    in.section = ThisStl();
    in.members = NoOfSecs();
    in.flagIf = Data->FlagIf;
    const auto same = [&in](const Kept& k) {
        // Bit for bit: a value that is not a number is never found again.
        return k.kind == in.kind && k.limit == in.limit && k.len == in.len && k.defTotal == in.defTotal &&
               k.defLive == in.defLive && k.ei == in.ei && k.senses == in.senses && k.section == in.section &&
               k.members == in.members && k.flagIf == in.flagIf;
    };
    for (const Kept& k : fPassKeep.deflections)
        if (same(k)) {
            Limit = k.limitAfter;
            PrintLines += k.printLines;
            DispLines += k.dispLines;
            FailModes = TFailModes::fromBits(FailModes.bits() | k.failBits);
            FlagModes = TFailModes::fromBits(FlagModes.bits() | k.flagBits);
            qaLive = k.qaLive;
            qaTotal = k.qaTotal;
            floor = k.floor;
            return;
        }
    const qsizetype printAt = PrintLines.size(), dispAt = DispLines.size();
    // The modes the check sets, apart from those set before it.
    const TFailModes fail = FailModes, flag = FlagModes;
    FailModes = {};
    FlagModes = {};
    const bool clean = deflectionCheck(Limit, Kind, Len, DefTotal, DefLive, Senses);
    in.failBits = FailModes.bits();
    in.flagBits = FlagModes.bits();
    FailModes = TFailModes::fromBits(fail.bits() | in.failBits);
    FlagModes = TFailModes::fromBits(flag.bits() | in.flagBits);
    // A limit in error is told of (and replaced) in every pass, as before.
    if (!clean)
        return;
    in.limitAfter = Limit;
    in.printLines = PrintLines.mid(printAt);
    in.dispLines = DispLines.mid(dispAt);
    in.qaLive = qaLive;
    in.qaTotal = qaTotal;
    in.floor = floor;
    fPassKeep.deflections.push_back(std::move(in));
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
    // Ix as the section's property line prints it (in a locale whose thousands separator is not
    // ",", without separators, beside the "205,000" of E).
    const QString I = dotLocale ? SteelPropStr(sec.IMajor) : FloatToStrDP(0, false, sec.IMajor);
    const QString figures =
        QStringLiteral(" x 1e8/(") + m + QStringLiteral("205,000 x ") + I + QStringLiteral(") = ");
    // The deflection product with the digits its printed deflection needs. The digits are chosen
    // for the report only: a section selection's trial pass writes its lines plainly (they are
    // never printed: the report pass writes them again).
    const double perProduct = 1e8 / (std::max(n, 1) * 205000.0 * ParseFloatStr(I));
    // The totals printed: in each sense that is real, each named, where an imposed load acts up;
    // else the one total.
    std::vector<PrintedTotal> totals{{DefTotal, true}};
    const bool named = Senses && Senses->liftingSense;
    if (named)
        totals = PrintedDeflectionTotals(*Senses);
    const auto totalOf = [&](const PrintedTotal& t) { return named ? t.value : DefTotal; };
    const auto totalText = [&](double def) {
        const double d = deflection(def);
        return FloatToStrFix(DeflectionMmDecimals(d), d);
    };
    // The place's deflections (EI x deflection) are printed by the load sheet too: every figure of
    // them, there and here, with the one count of decimals that each product here needs and the
    // load sheet's own (one quantity, one figure; the sheet is written with them).
    const DeflectionPlace place = Kind <= 1   ? DeflectionPlace::MidSpan
                                  : Kind == 2 ? DeflectionPlace::LHTip
                                              : DeflectionPlace::RHTip;
    int placeDecimals = -1;
    const auto product = [&](double def, const QString& result) {
        return fCheckAll ? FloatToStrDP(placeDecimals, false, def) : FloatToStrMagBy(def, mean);
    };
    const bool ok = std::isfinite(dL) && a >= std::fabs(dL);
    const double limitRatio = a > 0 ? span * 1000.0 / a : std::nan("");
    // The deflection and the limit it is checked against, with the digits that tell them apart, and
    // the relation between them (an upward deflection is compared by its size); where they read
    // the same to the last digit printed, which side the verdict takes.
    const int dd = fCheckAll ? VerdictDecimalsUpTo(std::fabs(dL), a, DeflectionMmDecimals(dL), kBeamVerdictDigits)
                             : DeflectionMmDecimals(dL);
    const QString tie = fCheckAll ? VerdictTieNote(std::fabs(dL), a, dd) : QString();
    const QString dLText = FloatToStrFix(dd, dL);
    const QString limitText = (Limit.contains(QLatin1Char('L')) ? Limit + QStringLiteral(" = ") : QString()) +
                              FloatToStrFix(std::max(dd, DeflectionMmDecimals(a)), a) + QStringLiteral(" mm");
    const QString relation =
        (dL < 0 ? QStringLiteral("; upward ") + FloatToStrFix(dd, -dL) + QStringLiteral(" mm") : QString()) +
        (ok ? QStringLiteral(" <= ") : QStringLiteral(" > ")) + limitText;
    const QString checked = dLText + QStringLiteral(" mm") +
                            ratioText(rL, fCheckAll ? limitRatio : std::nan("")) + relation + tie +
                            PassMark(ok);
    if (fCheckAll) {
        // Every product is worked from the one count: a product that follows at fewer decimals
        // need not at more (38.8 gives 67.7 where 38.81 gives 67.8), so each is asked from the
        // count as it stands, until none asks more.
        placeDecimals = std::max(OwnDeflectionDecimals(DefTotal), MagDecimals(mean));
        for (bool raised = true; raised;) {
            raised = false;
            const auto ask = [&](double def, const QString& result) {
                // A deflection read apart from its limit to four decimals may ask a coefficient of
                // five ("0.13021 x 1e8/(3 x 205,000 x 7.62) = 2.7785 mm").
                const int need = ProductDecimals(def, placeDecimals, perProduct, result, 5);
                if (need > placeDecimals) {
                    placeDecimals = need;
                    raised = true;
                }
            };
            ask(DefLive, dLText);
            for (const PrintedTotal& t : totals)
                ask(totalOf(t), totalText(totalOf(t)));
        }
        int& floor = place == DeflectionPlace::MidSpan ? fSheetFloors.spanDef
                     : place == DeflectionPlace::LHTip ? fSheetFloors.lhTipDef
                                                       : fSheetFloors.rhTipDef;
        floor = placeDecimals;
    }

    PrintLines << QStringLiteral("<\u00BD>")
               << QString(QChar(31)) + QChar(3) + QStringLiteral("<e>Deflection") << QString()
               << QString(QChar(31)) + QChar(2) + QStringLiteral("LL deflection = ") +
                      product(DefLive, dLText) + figures + checked;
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
        PrintLines << label + product(def, dText) + figures + dText + QStringLiteral(" mm") + ratioText(r);
        DispLines << label + dText + QStringLiteral(" mm") + ratioText(r);
    }
    return !bad;
}

} // namespace vt
