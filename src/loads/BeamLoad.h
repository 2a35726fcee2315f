#pragma once

// One load on a beam's load list: its inputs as texts (kind letter, duration, name, value and
// position expressions with "L" for the span), their evaluation, the split into up to three parts
// (left-hand cantilever, span between R1 and R2, right-hand cantilever) and, per part and
// unfactored, the reactions, moments, shears and deflections from which the list builds the
// member's results with the BS 5950-1:2000 load factors (1.4 dead, 1.6 imposed) and patterns.
//
// Every part is either a point load or a linearly varying distributed load; the statics of the
// simply supported span (or, for a member without span, of a cantilever fixed at 0) are worked out
// from the part's total load and its first moment about R1, so a part whose intensities cancel
// (a couple) keeps its moment. Deflections (EI x deflection, kN m^3, downward positive) are the
// exact integrals of the unit-load influence functions over the load (Gauss-Legendre on the
// pieces between kinks), which equals the closed forms for uniform, varying and point loads.
// Units and sign conventions: see LoadTypes.h.

#include "loads/LoadTypes.h"
#include "loads/ReactionSource.h"

#include <QString>

#include <array>
#include <limits>
#include <memory>
#include <utility>

namespace vt
{

class TBeamLoadList;
using TCustomBeamLoadList = TBeamLoadList;

// One part of a load: a point load or a linearly varying distributed load.
struct LoadPart {
    bool used = false;
    bool point = false;
    double from = 0.0, thru = 0.0; // extent (a point load: from = thru = its position)
    double ws = 0.0, we = 0.0;     // intensities at from and thru (kN/m); a point load: ws = P
    double unf = 0.0;              // total load (kN)
    double m0 = 0.0;               // first moment about R1 (kNm)
    double actsAt = 0.0;           // position of the resultant (the midpoint when unf is 0)

    static LoadPart Point(double a, double p);
    static LoadPart Linear(double s, double e, double wStart, double wEnd);
    double intensityAt(double x) const;
    // Load with positions < x: its total and its moment about x (sum of w (x - xi)).
    void leftOf(double x, double& w, double& mx) const;
    // Load with positions >= x: its total and its moment about x (sum of w (xi - x)).
    void rightOf(double x, double& w, double& mx) const;
    // The integral of intensity x f over the part, exact for f of degree <= 3 on each piece
    // between the kinks k1, k2 of f.
    template <class F> double integrate(F f, double k1, double k2) const;
};

enum PartIdx { pLH = 0, pSpan = 1, pRH = 2 };

// A load part that stands on a support: a point load at R1 (x = 0) or R2 (x = span) of a span, or
// at the root (x = 0) of a cantilever on its own (positions within 1e-9 of the member's length, the
// rounding of the arithmetic, are at the support). It goes straight into that support: its reaction,
// the web bearing and buckling there and its bearing take it; the web beside the support carries
// none of it, so it is no shear in the span or on a cantilever. The one rule every shear of the
// analysis, the design checks and the diagrams asks (TCustomBeamLoad::RawSF, the envelope's
// searches, the cantilevers' root shears). A point 1 mm inside a span or a cantilever is in the web.
bool PartStandsOnSupport(const LoadPart& p, double span, bool cantileverAlone);

class TCustomBeamLoad
{
public:
    TCustomBeamLoad(const TBeamLoadRec& source, TCustomBeamLoadList* owner);
    virtual ~TCustomBeamLoad();
    TCustomBeamLoad(const TCustomBeamLoad&) = delete;
    TCustomBeamLoad& operator=(const TCustomBeamLoad&) = delete;

    // Inputs.
    void SetData(const TBeamLoadRec& rec);
    TBeamLoadRec DataRec(); // evaluates first when edited
    const TBeamLoadRec& Data() const { return fData; }
    void Zero();
    void SetSpans(double spanM, double lhcM, double rhcM);
    void SetLd1XP(const QString& t);
    virtual void SetLd2XP(const QString& t);
    virtual void SetFromXP(const QString& t);
    virtual void SetThruXP(const QString& t);
    virtual void SetDur(TLoadDur d);
    void SetDurXP(const QString& code);
    void SetLdName(const QString& name);
    // A value of a project file's line refused as it was read (LoadValueFromFile): the field
    // ('1' Ld1XP, '2' Ld2XP, 'f' FromXP, 't' ThruXP) holds `text` as read, never evaluated, and the
    // load is counted nowhere, failing with `why`, while the field holds that text. Nothing is
    // kept when the field does not hold it (a full UDL takes no positions).
    void RefuseTextOnRead(char field, const QString& text, const QString& why);
    // A load read from a project file whose start-position line is absent: a blank start there is
    // one the engineer never touched, and takes the default ("L/2 ?" for a point load, "0 ?" on a
    // cantilever) with its message. A start given blank (a line present but empty, or an entered
    // record) is never replaced: the load fails, "start position not entered".
    void SetStartUntouched(bool untouched) { fStartUntouched = untouched; }
    // A position of the load was read from a project file: an own weight's position there that is
    // no position (empty, "nan", "1e308", "0,5") is kept as read, never replaced by the own
    // weight's placing, so that the beam is not designed and the save writes it back as read.
    bool PositionReadFromFile = false;

    TCustomBeamLoadList* OwnerList() const { return fOwnerList; }
    int OwnerId() const;
    TBeamLoadTyp Typ() const { return fTyp; }
    QChar TypChar() const { return fData.TypChr; }
    TLoadDur Dur() const { return fData.Dur; }
    QString DurXP() const { return DurCode(fData.Dur); }
    const QString& LdName() const { return fData.LdName; }
    const QString& Ld1XP() const { return fData.Ld1XP; }
    const QString& Ld2XP() const { return fData.Ld2XP; }
    const QString& FromXP() const { return fData.FromXP; }
    const QString& ThruXP() const { return fData.ThruXP; }
    bool Edited() const { return fEdited; }
    virtual void SetEdited(bool changed);
    // Why the text of a field was refused when the file was read, while the field still holds it
    // (TBeamLoadRec::RefusedOnRead); empty otherwise.
    QString RefusedOnReadReason(const QString& fieldText) const;
    double Span() const { return fSpan; }
    double LHCantLen() const { return fLHCantLen; }
    double RHCantLen() const { return fRHCantLen; }

    // Evaluated inputs (evaluated first when edited).
    virtual double GetFrom();
    virtual double GetThru();
    double From() const { return fFrom; } // the stored value
    double Thru() const { return fThru; }
    bool IsDead()
    {
        ensure();
        return fLdIsDead;
    }
    bool IsLive()
    {
        ensure();
        return !fLdIsDead;
    }
    // The factors on the load where it adds to an effect (FullFactor) and where it relieves one
    // (LoFactor): 1.4 and 1.0 for dead load, 1.6 and 0 for imposed load; a point load brought forward
    // from an item that counts the reaction otherwise (a beam's load on a cantilever beyond the other
    // support lifts this one; its imposed load only where it harms) takes the item's factored values
    // (BroughtForwardFactorsOf), never less harmful than its own row's factors.
    double FullFactor()
    {
        ensure();
        return fHiFactor;
    }
    double LoFactor()
    {
        ensure();
        return fLoFactor;
    }
    // A point load brought forward whose factored values are the item's own, not its row's factors
    // times its value: the reaction as given, the values the load carries and its factors (its value
    // is the reaction given, or the factored value / its row's factor when that is 0). Null otherwise.
    const BroughtForwardFactors* BroughtForward()
    {
        ensure();
        return fBF.special() ? &fBF : nullptr;
    }
    // The shares of the load's value that push down and that lift, each a load of its own wherever
    // the sense of a load decides (an imposed load's deflection, the parts a reaction gives on, the
    // pattern's names): a reaction brought forward whose item pushes its support down under some
    // loads and lifts it under others carries the two apart, {down / value, up / value}; any other
    // load is one, {1, 0}.
    std::array<double, 2> SenseShares()
    {
        ensure();
        if (!fBF.special() || fLd1Val == 0.0)
            return {1.0, 0.0};
        if (!fBF.twoSenses())
            return {fBF.givenShare(), 0.0};
        return {fBF.down / fLd1Val, fBF.up / fLd1Val};
    }
    // The load as given over the value it is analysed at (BroughtForwardFactors::givenShare): 1 for
    // every load but a reaction brought forward whose parts cancel (then 0, or the trace left). Every
    // unfactored figure of the load (its reactions, moments, shears, dead deflection, table row) is
    // its raw figure times this; the factored ones take its factors, which carry the parts.
    double GivenShare()
    {
        ensure();
        return fBF.givenShare();
    }
    // The value as given (a reaction brought forward as its item gives it, 0 where its parts cancel).
    double GivenVal()
    {
        ensure();
        return fLd1Val * fBF.givenShare();
    }
    double Ld1Val()
    {
        ensure();
        return fLd1Val;
    }
    double Ld2Val()
    {
        ensure();
        return fLd2Val;
    }
    double LdRoC()
    {
        ensure();
        return fLdRoC;
    }
    TWhereActs LdWhereActs()
    {
        ensure();
        return fLdWhereActs;
    }
    virtual bool GetIsOWLoad() const { return false; }
    // A member without span (the load describes its whole self as the right-hand cantilever).
    virtual bool IsCantileverKind() const { return false; }

    // A load that cannot be analysed as entered (it then contributes nothing); the reason is
    // for the report, e.g. "enter positions for cantilever loads".
    bool IsInvalid()
    {
        ensure();
        return !fInvalidReason.isEmpty();
    }
    QString InvalidReason()
    {
        ensure();
        return fInvalidReason;
    }

    // Parts.
    const LoadPart& Part(PartIdx k)
    {
        ensure();
        return fParts[k];
    }
    double LdLHCantLoadUnf() { return Part(pLH).unf; }
    double LdSpanLoadUnf() { return Part(pSpan).unf; }
    double LdRHCantLoadUnf() { return Part(pRH).unf; }
    double LdLHCantLoadActsAt() { return Part(pLH).actsAt; }
    double LdSpanLoadActsAt() { return Part(pSpan).actsAt; }
    double LdRHCantLoadActsAt() { return Part(pRH).actsAt; }
    double LdLHCantLoadFrom() { return Part(pLH).from; }
    double LdLHCantLoadThru() { return Part(pLH).thru; }
    double LdSpanLoadFrom() { return Part(pSpan).from; }
    double LdSpanLoadThru() { return Part(pSpan).thru; }
    double LdRHCantLoadFrom() { return Part(pRH).from; }
    double LdRHCantLoadThru() { return Part(pRH).thru; }

    // Unfactored reaction components of each part at R1 and R2, and their sums.
    double LdR1Part(PartIdx k)
    {
        ensure();
        return fR1[k];
    }
    double LdR2Part(PartIdx k)
    {
        ensure();
        return fR2[k];
    }
    double LdR1UnfLHCantLoad() { return LdR1Part(pLH); }
    double LdR1UnfSpanLoad() { return LdR1Part(pSpan); }
    double LdR1UnfRHCantLoad() { return LdR1Part(pRH); }
    double LdR2UnfLHCantLoad() { return LdR2Part(pLH); }
    double LdR2UnfSpanLoad() { return LdR2Part(pSpan); }
    double LdR2UnfRHCantLoad() { return LdR2Part(pRH); }
    double LdR1comp()
    {
        ensure();
        return fR1[0] + fR1[1] + fR1[2];
    }
    double LdR2comp()
    {
        ensure();
        return fR2[0] + fR2[1] + fR2[2];
    }

    // Cantilever root actions (unfactored): moments hogging negative; shears signed.
    double LdRootBMUnfLHCant();
    double LdRootBMUnfRHCant();
    double LdRootSFUnfLHCant() { return -WebShearUnf(pLH); }
    double LdRootSFUnfRHCant() { return WebShearUnf(pRH); }
    // The part's load the web carries (unfactored): its whole load, or none where it stands on a
    // support (PartStandsOnSupport).
    bool OnSupport(PartIdx k);
    double WebShearUnf(PartIdx k) { return OnSupport(k) ? 0.0 : Part(k).unf; }

    // EI x end slopes of the simply supported span under the span part (positive for downward load).
    double LdSpanLoadSlopeR1()
    {
        ensure();
        return fSlopeR1;
    }
    double LdSpanLoadSlopeR2()
    {
        ensure();
        return fSlopeR2;
    }
    // EI x midspan deflection from each part, and the load's dead, live and total contributions
    // (the live one its span part alone: the list decides which of a live load's parts the span's
    // imposed deflection takes).
    double LdLHCantLoadSpanDef()
    {
        ensure();
        return fSpanDef[pLH];
    }
    double LdSpanLoadSpanDef()
    {
        ensure();
        return fSpanDef[pSpan];
    }
    double LdRHCantLoadSpanDef()
    {
        ensure();
        return fSpanDef[pRH];
    }
    double LdSpanDefDead();
    double LdSpanDefLive();
    double LdSpanDefTotal() { return LdSpanDefDead() + LdSpanDefLive(); }

    // Load factors for the moment at p (the pattern that maximises the moment there).
    double LHCantFactor(double p, TEquation eq);
    double SpanFactor(double p, TEquation eq);
    double RHCantFactor(double p, TEquation eq);
    double SFMaxFactor(TEquation eq);
    double SFMinFactor();

    // Raw unfactored actions of each part alone (span simply supported at R1 and R2).
    double RawBM(PartIdx k, double x);
    double RawSF(PartIdx k, double x);
    double RawBMLHCantLoadOnly(double x) { return RawBM(pLH, x); }
    double RawBMSpanLoadOnly(double x) { return RawBM(pSpan, x); }
    double RawBMRHCantLoadOnly(double x) { return RawBM(pRH, x); }
    double RawSFLHCantLoadOnly(double x) { return RawSF(pLH, x); }
    double RawSFSpanLoadOnly(double x) { return RawSF(pSpan, x); }
    double RawSFRHCantLoadOnly(double x) { return RawSF(pRH, x); }

    virtual void CheckStatus();
    virtual double BMat(double p, TEquation eq);
    virtual double BMatEx(double p, TLiveOn ll, TEquation eq);
    virtual double DistLoadAt(double p, TLoadDurs durs, TEquation eq);
    // The span moment under the hogging pattern: dead load on the span x 1.0 and on the
    // cantilevers x 1.4; imposed load on the span 0 and on the cantilevers x 1.6.
    virtual double HoggingSpanBMat(double p, TEquation eq);
    virtual double LdUnfLoadBetween(double p1, double p2);

    // Tip deflections (EI x) at p caused by each part; left tip p <= 0, right tip p >= span.
    virtual double LdLHCantLoadLHCantDef(double p);
    double LdLHCantLoadRHCantDef(double p);
    double LdRHCantLoadLHCantDef(double p);
    virtual double LdRHCantLoadRHCantDef(double p);
    double LdSpanLoadLHCantDef(double p);
    double LdSpanLoadRHCantDef(double p);

    // The load's own reactions with the maximum-reaction pattern.
    virtual double ReactR1(TEquation eq);
    virtual double ReactR2(TEquation eq);

    void Redo();
    bool Renumber(int oldId, int newId);
    bool UsesId(int x) const;

    // The load table line: ten columns joined by "<!>".
    QString TableLine();
    QString CantLine() { return TableLine(); }
    const std::array<QString, 10>& Txt()
    {
        ensure();
        return fTxt;
    }
    void SetDeflectionText(const QString& t) { fTxt[9] = t; }

protected:
    virtual void EvalInputs() = 0;
    virtual void CalcParts() = 0;
    virtual void CalcWhereActs();
    virtual bool DistIncludesEnd() const { return false; }

    // Evaluates first when edited, works the results out again when they were invalidated.
    void ensure()
    {
        if (fInRedo)
            return;
        if (fEdited)
            Redo();
        else if (!fResultsValid)
            computeResults();
    }
    void computeResults();
    double EvalValue(QString& xp);
    double EvalPosition(QString& xp, const QString& changedText);
    double EvalFromXP();
    double EvalThruXP();
    void SwapPositionsIfReversed();
    // A part or varying load on a span whose start or end is blank (a project file that gave no
    // position line) lies nowhere: it fails saying which is missing, and false. The own weight,
    // whose positions the list keeps, is not refused.
    bool RefuseBlankPositions();
    QString ItemFooter() const;
    void EvalPointValue(bool storeSuffix);
    // A point load's inputs: no second value, a blank position becomes "L/2 ?" with a message
    // when it was never touched (else the load fails), one position, one value.
    void EvalPointInputs(bool storeSuffix);
    // A blank start position: true when it may take the default (see SetStartUntouched);
    // otherwise the load is marked failing and false.
    bool BlankStartTakesDefault();
    void MakeTableTexts();
    double factorFor(TEquation eq) const;

    bool fEdited = true;
    bool fResultsValid = false;
    bool fInRedo = false;
    bool fNoReference = false; // a point load's "#" text that is no reaction reference
    TBeamLoadRec fData;
    double fSpan = 0.0, fLHCantLen = 0.0, fRHCantLen = 0.0;
    TWhereActs fLdWhereActs = waUnknown;
    TBeamLoadTyp fTyp = aUndefined;
    double fFrom = 0.0, fThru = 0.0;
    double fLdRoC = 0.0;
    bool fLdIsDead = true;
    double fHiFactor = kDeadFactor, fLoFactor = 1.0;
    BroughtForwardFactors fBF;
    double fLd1Val = 0.0, fLd2Val = 0.0;
    std::array<LoadPart, 3> fParts{};
    std::array<double, 3> fR1{}, fR2{}, fSpanDef{};
    double fSlopeR1 = 0.0, fSlopeR2 = 0.0;
    std::array<QString, 10> fTxt;
    QString fInvalidReason;
    bool fStartUntouched = false;
    TCustomBeamLoadList* fOwnerList;
};

// EI x deflection at distance t from the root of a cantilever under a unit load at distance d.
double CantileverUnitDeflection(double d, double t);

template <class F> double LoadPart::integrate(F f, double k1, double k2) const
{
    if (!used)
        return 0.0;
    if (point)
        return ws * f(from);
    if (!(thru > from))
        return 0.0;
    // Three-point Gauss-Legendre on each piece: exact for intensity x cubic.
    static constexpr double g = 0.7745966692414834; // sqrt(3/5)
    static constexpr double w0 = 8.0 / 9.0, w1 = 5.0 / 9.0;
    double cuts[4] = {from, 0.0, 0.0, thru};
    int n = 1;
    if (k1 > from && k1 < thru)
        cuts[n++] = k1;
    if (k2 > from && k2 < thru && k2 != k1)
        cuts[n++] = k2;
    if (n == 3 && cuts[1] > cuts[2])
        std::swap(cuts[1], cuts[2]);
    cuts[n] = thru;
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        const double a = cuts[i], b = cuts[i + 1];
        const double m = 0.5 * (a + b), h = 0.5 * (b - a);
        const double xa = m - g * h, xb = m + g * h;
        sum += h * (w1 * intensityAt(xa) * f(xa) + w0 * intensityAt(m) * f(m) + w1 * intensityAt(xb) * f(xb));
    }
    return sum;
}

} // namespace vt
