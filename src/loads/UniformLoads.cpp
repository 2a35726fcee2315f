#include "loads/UniformLoads.h"

namespace vt
{

void SplitLinearLoad(std::array<LoadPart, 3>& parts, TWhereActs wa, double from, double thru, double w1,
                     double roc, double span)
{
    auto w = [&](double x) { return w1 + (x - from) * roc; };
    auto add = [&](PartIdx k, double s, double e) {
        if (e >= s)
            parts[k] = LoadPart::Linear(s, e, w(s), w(e));
    };
    if (wa == waLHCant || wa == waLHCantSpan || wa == waSpanBothCants)
        add(pLH, from, thru < 0.0 ? thru : 0.0);
    if (wa == waLHCantSpan || wa == waSpanOnly || wa == waSpanRHCant || wa == waSpanBothCants)
        add(pSpan, std::max(from, 0.0), std::min(thru, span));
    if (wa == waSpanRHCant || wa == waRHCant || wa == waSpanBothCants)
        add(pRH, std::max(from, span), thru);
}

// ---- full-span load -------------------------------------------------------------------------------

void TBeamLoadUDL::SetFromXP(const QString&)
{
    TCustomBeamLoad::SetFromXP(QStringLiteral("0"));
}

void TBeamLoadUDL::SetThruXP(const QString&)
{
    TCustomBeamLoad::SetThruXP(QStringLiteral("L"));
}

void TBeamLoadUDL::EvalInputs()
{
    fData.Ld2XP.clear();
    fLdRoC = 0.0;
    fData.FromXP = QStringLiteral("0");
    fData.ThruXP = QStringLiteral("L");
    fFrom = 0.0;
    fThru = fSpan;
    fLd1Val = EvalValue(fData.Ld1XP);
    fLd2Val = fLd1Val;
}

void TBeamLoadUDL::CalcParts()
{
    if (fSpan > 0.0)
        fParts[pSpan] = LoadPart::Linear(0.0, fSpan, fLd1Val, fLd1Val);
}

double TBeamLoadUDL::BMat(double p, TEquation eq)
{
    ensure();
    if (!(p > 0.0 && p < fSpan))
        return 0.0;
    return factorFor(eq) * RawBM(pSpan, p);
}

// ---- part load --------------------------------------------------------------------------------------

void TBeamLoadRL::EvalInputs()
{
    fLdRoC = 0.0;
    if (!RefuseBlankPositions())
        return;
    fFrom = EvalFromXP();
    fThru = EvalThruXP();
    SwapPositionsIfReversed();
    fLdRoC = 0.0;
    fLd1Val = EvalValue(fData.Ld1XP);
    fLd2Val = fLd1Val;
}

void TBeamLoadRL::CalcParts()
{
    SplitLinearLoad(fParts, fLdWhereActs, fFrom, fThru, fLd1Val, 0.0, fSpan);
}

TBeamLoadOW::TBeamLoadOW(const TBeamLoadRec& source, TCustomBeamLoadList* owner) : TBeamLoadRL(source, owner)
{
    fData.TypChr = QLatin1Char('O');
    // The program's name for it, unless the record names it (a file's description, kept as read).
    if (fData.LdName.isEmpty())
        fData.LdName = QStringLiteral("o.w.");
    fData.Dur = duDead;
}

} // namespace vt
