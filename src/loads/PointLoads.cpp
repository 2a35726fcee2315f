#include "loads/PointLoads.h"

#include "loads/LoadMessages.h"

#include <cmath>

namespace vt
{

void TBeamLoadPL::CheckStatus()
{
    if (fData.Dur == duBF)
        SetDur(duLive);
}

void TBeamLoadPL::SetLd2XP(const QString&)
{
    TCustomBeamLoad::SetLd2XP(QString());
}

void TBeamLoadPL::EvalInputs()
{
    EvalPointInputs(true);
}

void TBeamLoadPL::CalcWhereActs()
{
    if (fFrom < 0.0 || std::isnan(fFrom))
        fLdWhereActs = waLHCant;
    else if (fFrom <= fSpan || std::isnan(fSpan))
        fLdWhereActs = waSpanOnly;
    else
        fLdWhereActs = waRHCant;
}

void TBeamLoadPL::CalcParts()
{
    const PartIdx k = fLdWhereActs == waLHCant ? pLH : fLdWhereActs == waRHCant ? pRH : pSpan;
    fParts[k] = LoadPart::Point(fFrom, fLd1Val);
}

// The point load's moment with a live-load pattern: live load on a cantilever is left out when
// only the span is loaded, live load on the span when only the cantilevers are.
double TBeamLoadPL::BMatEx(double p, TLiveOn ll, TEquation eq)
{
    ensure();
    double f = factorFor(eq);
    const bool live = !fLdIsDead;
    const bool onCant = fLdWhereActs == waLHCant || fLdWhereActs == waRHCant;
    if (live && onCant && ll == loSpanOnly)
        f = 0.0;
    if (live && !onCant && ll == loCantOnly)
        f = 0.0;
    const PartIdx k = fLdWhereActs == waLHCant ? pLH : fLdWhereActs == waRHCant ? pRH : pSpan;
    return f * RawBM(k, p);
}

} // namespace vt
