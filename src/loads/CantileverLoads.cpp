#include "loads/CantileverLoads.h"

#include "loads/LoadMessages.h"

#include <cmath>

namespace vt
{

QString CantileverPositionsReason()
{
    return QStringLiteral("enter positions for cantilever loads");
}

QString NegativeCantileverPositionReason()
{
    return QStringLiteral("negative load positions not valid for cantilevers");
}

QString CantileverUdlReason()
{
    return QStringLiteral("enter a UDL on a cantilever as a part UDL");
}

double TCantLoadBase::BMat(double p, TEquation eq)
{
    ensure();
    if (p < 0.0)
        return 0.0;
    return factorFor(eq) * RawBM(pRH, p);
}

// Cantilever fixed at 0: the tip deflection at x by the unit-load deflections of the cantilever.
double TCantLoadBase::LdRHCantLoadRHCantDef(double x)
{
    ensure();
    const LoadPart& pt = fParts[pRH];
    if (!(x > 0.0) || !pt.used)
        return 0.0;
    return pt.integrate([x](double xi) { return CantileverUnitDeflection(xi, x); }, x, x);
}

double TCantLoadBase::ReactR1(TEquation eq)
{
    ensure();
    return factorFor(eq) * fParts[pRH].unf;
}

bool TCantLoadBase::CheckBlankPositions(const QString& kindText)
{
    if (fData.FromXP.trimmed().isEmpty()) {
        if (!BlankStartTakesDefault())
            return false;
        fData.FromXP = QStringLiteral("0 ?");
        LoadTaskMessage(QStringLiteral("Invalid load position"),
                        fData.LdName + QStringLiteral(": ") + kindText +
                            QStringLiteral(" start position not entered: taken as 0"),
                        ItemFooter());
    }
    if (fData.ThruXP.trimmed().isEmpty()) {
        LoadTaskMessage(QStringLiteral("Invalid load position"),
                        fData.LdName + QStringLiteral(": ") + kindText +
                            QStringLiteral(" end position not entered: ") + CantileverPositionsReason(),
                        ItemFooter());
        fInvalidReason = CantileverPositionsReason();
        return false;
    }
    return true;
}

// A negative position lies on no cantilever that has only a root at 0: the load fails with the
// reason and counts nowhere. Its texts stay as entered, so that the load is whole again as soon as
// the member has a span (on which it lies on the left cantilever).
void TCantLoadBase::RefuseNegativePositions()
{
    if (fFrom < 0.0 || std::isnan(fFrom)) {
        LoadTaskMessage(QStringLiteral("Invalid load position"),
                        fData.LdName +
                            QStringLiteral(":  negative load start positions not valid for cantilevers"),
                        ItemFooter());
        fFrom = 0.0;
        fInvalidReason = NegativeCantileverPositionReason();
    }
    if (fThru < 0.0 || std::isnan(fThru)) {
        LoadTaskMessage(QStringLiteral("Invalid load position"),
                        fData.LdName +
                            QStringLiteral(": negative load end positions not valid for cantilevers"),
                        ItemFooter());
        fThru = 0.0;
        fInvalidReason = NegativeCantileverPositionReason();
    }
}

// ---- part UDL -----------------------------------------------------------------------------------------

void TCantLoadRL::EvalInputs()
{
    fLdRoC = 0.0;
    fLdWhereActs = waOnCant;
    fFrom = fThru = 0.0;
    fLd1Val = fLd2Val = 0.0;
    if (fData.TypChr == QLatin1Char('U')) {
        fInvalidReason = CantileverUdlReason();
        return;
    }
    if (!CheckBlankPositions(QStringLiteral("Part UDL")))
        return;
    fFrom = EvalFromXP();
    fThru = EvalThruXP();
    SwapPositionsIfReversed();
    fData.Ld2XP.clear();
    if (fData.Ld1XP.isEmpty())
        fData.Ld1XP = QStringLiteral("0");
    fLd1Val = EvalValue(fData.Ld1XP);
    fLd2Val = fLd1Val;
    fData.Ld2XP = QStringLiteral(" ");
    RefuseNegativePositions();
}

void TCantLoadRL::CalcParts()
{
    if (fInvalidReason == CantileverPositionsReason())
        return;
    fParts[pRH] = LoadPart::Linear(fFrom, fThru, fLd1Val, fLd1Val);
}

TCantLoadOW::TCantLoadOW(const TBeamLoadRec& source, TCustomBeamLoadList* owner) : TCantLoadRL(source, owner)
{
    fData.TypChr = QLatin1Char('O');
    // The program's name for it, unless the record names it (a file's description, kept as read).
    if (fData.LdName.isEmpty())
        fData.LdName = QStringLiteral("o.w.");
    fData.Dur = duDead;
}

// ---- varying load -------------------------------------------------------------------------------------

void TCantLoadVL::EvalInputs()
{
    fLdRoC = 0.0;
    fLdWhereActs = waOnCant;
    fFrom = fThru = 0.0;
    fLd1Val = fLd2Val = 0.0;
    if (!CheckBlankPositions(QStringLiteral("Cantilever VL")))
        return;
    fFrom = EvalFromXP();
    fThru = EvalThruXP();
    SwapPositionsIfReversed();
    if (fData.Ld1XP.isEmpty())
        fData.Ld1XP = QStringLiteral("0");
    fLd1Val = EvalValue(fData.Ld1XP);
    if (fData.Ld2XP.isEmpty())
        fData.Ld2XP = QStringLiteral(" ");
    fLd2Val = EvalValue(fData.Ld2XP);
    RefuseNegativePositions();
    if (fInvalidReason.isEmpty() && fThru < fFrom) {
        LoadTaskMessage(QStringLiteral("Invalid load position corrected"),
                        fData.LdName + QStringLiteral(": Start position (") + fData.FromXP +
                            QStringLiteral(") cannot be greater than end position (") + fData.ThruXP +
                            QStringLiteral(") - positions swapped"),
                        ItemFooter());
        std::swap(fData.FromXP, fData.ThruXP);
        std::swap(fFrom, fThru);
    }
    fLdRoC = fThru == fFrom ? 0.0 : (fLd2Val - fLd1Val) / (fThru - fFrom);
}

void TCantLoadVL::CalcParts()
{
    if (fInvalidReason == CantileverPositionsReason())
        return;
    fParts[pRH] = LoadPart::Linear(fFrom, fThru, fLd1Val, fLd2Val);
}

// ---- point load ---------------------------------------------------------------------------------------

void TCantLoadPL::CheckStatus()
{
    try {
        if (fData.Dur == duBF)
            SetDur(duLive);
        Redo();
    } catch (const std::exception& e) {
        LoadTaskMessage(QStringLiteral("Cant PL error"),
                        QStringLiteral("CheckStatus error: ") + QString::fromUtf8(e.what()), ItemFooter());
    }
}

void TCantLoadPL::EvalInputs()
{
    fLdWhereActs = waRHCant;
    EvalPointInputs(false);
}

void TCantLoadPL::CalcParts()
{
    if (fFrom < 0.0 || std::isnan(fFrom)) {
        LoadTaskMessage(QStringLiteral("Invalid load position"),
                        fData.LdName +
                            QStringLiteral(":  negative load start positions not valid for cantilevers"),
                        ItemFooter());
        fFrom = fThru = 0.0;
        fInvalidReason = NegativeCantileverPositionReason();
        return; // counts nowhere until the position is entered again, or the member has a span
    }
    fParts[pRH] = LoadPart::Point(fFrom, fLd1Val);
}

} // namespace vt
