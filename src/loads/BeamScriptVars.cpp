// The beam's values that load-notes scripts read: the results of its load analysis, registered
// as read-only constants after the item's own ones. Units as the loads report shows them: lengths
// in m, loads and reactions in kN, moments in kNm, deflections as EI x deflection in kN m3 (the
// report's "x 10^8/EI" figure: divide by E in N/mm2 times I in cm4, times 10^8, for mm).
//
// "u" marks the factored (ultimate) value of BS 5950-1:2000 Table 2 (1.4 dead + 1.6 imposed):
//   Span, CantLenR1, CantLenR2       span and the cantilevers at R1 and at R2
//   TotLoadu, TotLoad                total load, factored and unfactored (all loads applied)
//   R1u, R1, R2u, R2                 worst factored and unfactored (all loads applied) reactions
//   MaxBMu, MaxBM, MaxSFu, MaxSF     maximum moment and shear of the span, factored and not
//   MaxDefDead, MaxDefLive, MaxDefTot  mid-span deflections, dead, live and total
// A cantilever without a span (a member fixed at R1) gives its root actions and end deflections
// instead of the span's. A value that is not a number (a span that could not be read) is left
// out, so a script that uses it stops with an unknown name instead of comparing with nothing.

#include "loads/CustomBeam.h"

#include "loads/BeamLoad.h"

#include <cmath>

namespace vt
{

namespace
{

// The span's largest unfactored shear with every load applied, signed, searched at the places the
// factored search uses: just inside each support and at 119 points between; the span's own, as
// the factored one is (a cantilever's root shear is its cantilever's). (The analysis keeps only
// the factored worst shear.)
double UnfactoredSpanMaxSF(TBeamLoadList& l)
{
    const double L = l.Span();
    const auto sf = [&l](double p) {
        double s = 0.0;
        for (int i = 0; i < l.LoadCount(); ++i)
            for (int k = 0; k < 3; ++k) // each load as given (parts that cancel give none)
                s += l.Load(i)->RawSF(PartIdx(k), p) * l.Load(i)->GivenShare();
        return s;
    };
    double best = sf(0.0);
    const auto consider = [&](double p) {
        const double v = sf(p);
        if (std::abs(v) > std::abs(best))
            best = v;
    };
    consider(L - 0.00001);
    consider(0.00001);
    for (int i = 1; i <= 119; ++i)
        consider(i * L / 120.0);
    return best;
}

} // namespace

void TCustomBeam::SetScripterVars(ScriptScope& scripter)
{
    TCalcItem::SetScripterVars(scripter);
    EnsureCalc();
    TBeamLoadList& l = Loads();
    const auto add = [&scripter](const char* name, double value) {
        if (std::isfinite(value))
            scripter.addConstant(QString::fromLatin1(name), value);
    };
    const bool cantOnly = l.IsCantOnly();

    add("Span", l.Span());
    add("CantLenR1", l.LHCantLen());
    add("CantLenR2", l.RHCantLen());
    add("TotLoadu", l.TotLoad(eqFactored));
    add("TotLoad", l.TotLoad(eqNoFactorAllLoads));
    add("R1u", l.R1FactMax());
    add("R1", l.ReactR1(eqNoFactorAllLoads));
    add("R2u", l.R2FactMax());
    add("R2", l.ReactR2(eqNoFactorAllLoads));
    if (cantOnly) {
        add("MaxBMu", l.RHCantMaxBM().LdValue);
        add("MaxBM", l.RHCantMaxBMUnf().LdValue);
        add("MaxSFu", l.RHCantMaxSF().LdValue);
        add("MaxSF", l.RHCantMaxSFUnf().LdValue);
        add("MaxDefDead", l.RHCantDefDead());
        add("MaxDefLive", l.RHCantDefLive());
        add("MaxDefTot", l.RHCantDefTotal());
    } else {
        add("MaxBMu", l.SpanMaxBM().LdValue);
        add("MaxBM", l.SpanMaxBMunf().LdValue);
        add("MaxSFu", l.SpanMaxSF(loMax).LdValue);
        add("MaxSF", UnfactoredSpanMaxSF(l));
        add("MaxDefDead", l.SpanDefDead());
        add("MaxDefLive", l.SpanDefLive());
        add("MaxDefTot", l.SpanDefTotal());
    }
}

} // namespace vt
