#include "loads/BeamLoad.h"

#include "core/Evaluator.h"
#include "core/NumberLocale.h"
#include "core/NumberText.h"
#include "core/TextUtils.h"
#include "loads/BeamLoadList.h"
#include "loads/LoadExpr.h"
#include "loads/LoadLines.h"
#include "loads/LoadMessages.h"
#include "loads/ReactionSource.h"
#include "project/ProjectReader.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vt
{

namespace
{
// The reason shown under the load table for a value held marked "?" (not read, not counted).
const QString kNotReadReason = QStringLiteral("value marked \"?\" is not read: correct it");
const QString kPositionRangeReason = LoadPositionRangeReason();
const QString kBroughtForwardOnPointsOnly = QStringLiteral("# (B/F) only valid for point loads");
const QString kValueRangeReason = LoadValueRangeReason();

// A text of nothing but white space (as trimmed() would make it empty), asked of every position at
// every analysis: a look at its first characters, no copy.
bool BlankText(const QString& s)
{
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c.isSpace(); });
}
} // namespace

// ---- construction and inputs --------------------------------------------------------------------

TCustomBeamLoad::TCustomBeamLoad(const TBeamLoadRec& source, TCustomBeamLoadList* owner) : fOwnerList(owner)
{
    Zero();
    if (owner) {
        fSpan = owner->Span();
        fLHCantLen = owner->LHCantLen();
        fRHCantLen = owner->RHCantLen();
    }
    SetData(source);
    fEdited = true;
}

TCustomBeamLoad::~TCustomBeamLoad() = default;

void TCustomBeamLoad::Zero()
{
    fData = TBeamLoadRec{};
    fData.Dur = duDead;
    fData.TypChr = QLatin1Char('-');
}

void TCustomBeamLoad::SetData(const TBeamLoadRec& rec)
{
    fData = rec;
    const QChar c = rec.TypChr.toUpper();
    fData.TypChr = c;
    if (c == QLatin1Char('P')) {
        fData.ThruXP.clear();
        fData.Ld2XP.clear();
    } else if (c == QLatin1Char('R')) {
        fData.Ld2XP.clear();
    } else if (c == QLatin1Char('U')) {
        fData.FromXP = QStringLiteral("0");
        fData.ThruXP = QStringLiteral("L");
        fData.Ld2XP.clear();
    }
    SetEdited(true);
}

TBeamLoadRec TCustomBeamLoad::DataRec()
{
    ensure();
    return fData;
}

void TCustomBeamLoad::SetSpans(double spanM, double lhcM, double rhcM)
{
    const bool spanChanged = spanM != fSpan;
    fLHCantLen = lhcM;
    fRHCantLen = rhcM;
    if (spanChanged) {
        fSpan = spanM;
        // Positions and values may be written in L: evaluate again.
        fEdited = true;
        fResultsValid = false;
    }
}

void TCustomBeamLoad::SetLd1XP(const QString& t)
{
    if (t != fData.Ld1XP) {
        fData.Ld1XP = t;
        SetEdited(true);
    }
}

void TCustomBeamLoad::SetLd2XP(const QString& t)
{
    if (t != fData.Ld2XP) {
        fData.Ld2XP = t;
        SetEdited(true);
    }
}

void TCustomBeamLoad::SetFromXP(const QString& t)
{
    if (t != fData.FromXP) {
        fData.FromXP = t;
        // An own weight laid out anew (not a file's own line giving it) is no longer at the
        // positions its header was read with.
        if (!ReadingProjectFile()) {
            fData.OWFormAsRead = QChar();
            fData.OWFromAsRead.clear();
            fData.OWThruAsRead.clear();
        }
        SetEdited(true);
    }
}

void TCustomBeamLoad::SetThruXP(const QString& t)
{
    if (t != fData.ThruXP) {
        fData.ThruXP = t;
        // An own weight laid out anew (not a file's own line giving it) is no longer at the
        // positions its header was read with.
        if (!ReadingProjectFile()) {
            fData.OWFormAsRead = QChar();
            fData.OWFromAsRead.clear();
            fData.OWThruAsRead.clear();
        }
        SetEdited(true);
    }
}

void TCustomBeamLoad::RefuseTextOnRead(char field, const QString& text, const QString& why)
{
    const QString& held = field == '1'   ? fData.Ld1XP
                          : field == '2' ? fData.Ld2XP
                          : field == 'f' ? fData.FromXP
                                         : fData.ThruXP;
    if (held != text)
        return;
    auto& refused = fData.RefusedOnRead;
    refused.erase(std::remove_if(refused.begin(), refused.end(),
                                 [field](const TBeamLoadRec::RefusedText& r) { return r.field == field; }),
                  refused.end());
    refused.push_back({field, text, why});
    SetEdited(true);
}

QString TCustomBeamLoad::RefusedOnReadReason(const QString& fieldText) const
{
    const char field = &fieldText == &fData.Ld1XP    ? '1'
                       : &fieldText == &fData.Ld2XP  ? '2'
                       : &fieldText == &fData.FromXP ? 'f'
                       : &fieldText == &fData.ThruXP ? 't'
                                                     : '\0';
    for (const TBeamLoadRec::RefusedText& r : fData.RefusedOnRead)
        if (r.field == field && r.text == fieldText)
            return r.why;
    return {};
}

void TCustomBeamLoad::SetDur(TLoadDur d)
{
    if (d != fData.Dur) {
        fData.Dur = d;
        SetEdited(true);
    }
}

void TCustomBeamLoad::SetDurXP(const QString& code)
{
    if (code != DurCode(fData.Dur))
        SetDur(IsDeadCode(code) ? duDead : duLive);
}

void TCustomBeamLoad::SetLdName(const QString& name)
{
    if (name != fData.LdName) {
        fData.LdName = name;
        SetEdited(true);
    }
}

void TCustomBeamLoad::SetEdited(bool changed)
{
    if (changed)
        fResultsValid = false;
    fEdited = changed;
}

int TCustomBeamLoad::OwnerId() const
{
    return fOwnerList ? fOwnerList->OwnerId() : 0;
}

QString TCustomBeamLoad::ItemFooter() const
{
    return QStringLiteral("Item %1").arg(OwnerId());
}

double TCustomBeamLoad::GetFrom()
{
    ensure();
    return fFrom;
}

double TCustomBeamLoad::GetThru()
{
    ensure();
    return fThru;
}

void TCustomBeamLoad::CheckStatus()
{
    if (fData.Dur == duBF) {
        SetDur(duLive);
        SetEdited(true);
    }
}

// ---- evaluation ---------------------------------------------------------------------------------

void TCustomBeamLoad::Redo()
{
    fInRedo = true;
    fEdited = false;
    fNoReference = false;
    fInvalidReason.clear();
    if (fOwnerList)
        fSpan = fOwnerList->Span();
    // Kind from the letter.
    const QChar c = fData.TypChr.toUpper();
    if (c == QLatin1Char('O'))
        fTyp = aOW;
    else if (c == QLatin1Char('P'))
        fTyp = aPL;
    else if (c == QLatin1Char('R'))
        fTyp = aRL;
    else if (c == QLatin1Char('U'))
        fTyp = aUDL;
    else if (c == QLatin1Char('V'))
        fTyp = aVL;
    else {
        fTyp = aUndefined;
        Zero();
    }
    // A reaction brought forward on a load other than a point load: told, and the load fails with
    // the reason (EvalValue); the text stays as entered, so the save writes it back unchanged.
    if (fTyp != aPL && fTyp != aUndefined && fData.Ld1XP.startsWith(QLatin1Char('#'))) {
        LoadTaskMessage(QStringLiteral("Invalid load expression"),
                        fData.LdName + QStringLiteral(": ") + kBroughtForwardOnPointsOnly, ItemFooter());
    }
    if (fTyp == aPL && BlankText(fData.FromXP) && BlankStartTakesDefault()) {
        fData.FromXP = QStringLiteral("L/2 ?");
        LoadTaskMessage(QStringLiteral("Invalid load position"),
                        fData.LdName + QStringLiteral(": PL position was blank: changed to L/2"),
                        ItemFooter());
    }
    if (fData.Ld1XP.isEmpty())
        fData.Ld1XP = QStringLiteral("0");
    const int brace = fData.LdName.indexOf(QLatin1Char('{'));
    if (brace > 0)
        fData.LdName = fData.LdName.left(brace).trimmed();
    // Dead is dead; every other duration counts as imposed load.
    fLdIsDead = fData.Dur == duDead;
    fHiFactor = fLdIsDead ? kDeadFactor : kLiveFactor;
    fLoFactor = fLdIsDead ? 1.0 : 0.0;
    fBF = {};
    fLdRoC = 0.0;
    fParts = {};
    if (fTyp != aUndefined) {
        EvalInputs();
        CalcWhereActs();
        // A duration the project file gave as none of its letters: counted nowhere, as dead or live.
        if (fData.DurAsRead)
            fInvalidReason = LoadDurationRefusal(*fData.DurAsRead) +
                             (fInvalidReason.isEmpty() ? QString() : QStringLiteral("; ") + fInvalidReason);
        // Lines of its block that could not be read: the load is not known as the file gave it.
        for (const QString& line : std::as_const(fData.UnreadLines))
            fInvalidReason +=
                (fInvalidReason.isEmpty() ? QString() : QStringLiteral("; ")) + LoadLineRefusal(line);
        // A load that cannot be analysed as entered counts nowhere: no part, so no reaction,
        // moment, shear or deflection takes it (its position may stand anywhere, even at R1).
        if (fInvalidReason.isEmpty())
            CalcParts();
    } else {
        fFrom = fThru = 0.0;
        fLd1Val = fLd2Val = 0.0;
        fLdWhereActs = waSpanOnly;
    }
    fInRedo = false;
    computeResults();
}

double TCustomBeamLoad::EvalValue(QString& xp)
{
    // A value refused as the file was read: never evaluated (nothing corrects or rewrites it).
    if (const QString why = RefusedOnReadReason(xp); !why.isEmpty()) {
        fInvalidReason = why;
        return 0.0;
    }
    // Only a point load takes a reaction brought forward (EvalPointValue).
    if (xp.startsWith(QLatin1Char('#'))) {
        fInvalidReason = kBroughtForwardOnPointsOnly;
        return 0.0;
    }
    if (xp.startsWith(QLatin1Char('?'))) {
        // An input the program could not read: taken as 0 without asking again, and said so
        // under the load table, so that it never passes for a load that was counted.
        fInvalidReason = kNotReadReason;
        return 0.0;
    }
    // Letters alone are no load: the evaluator drops letters as units and would read "X" or
    // "kN" as 0 kN, a load gone without a word (the editor refuses such a text the same way).
    if (!HoldsANumber(xp)) {
        if (const QStringView t = QStringView(xp).trimmed();
            !t.isEmpty() && t.compare(QLatin1String("N/A"), Qt::CaseInsensitive) != 0) {
            fInvalidReason = QStringLiteral("invalid load expression: not a number");
            return 0.0;
        }
    }
    const LoadExprResult r = EvaluateLoadText(xp, kLoadValueMaxLength, fSpan);
    if (r.failed) {
        // What is wrong, in the words of the editor's refusal.
        fInvalidReason = QStringLiteral("invalid load expression") +
                         (r.reason.isEmpty() ? QString() : QStringLiteral(": ") + r.reason);
        return 0.0;
    }
    if (!LoadValueInRange(r.value)) {
        fInvalidReason = kValueRangeReason;
        return 0.0;
    }
    return r.value;
}

double TCustomBeamLoad::EvalPosition(QString& xp, const QString& changedText)
{
    if (const QString why = RefusedOnReadReason(xp); !why.isEmpty()) {
        fInvalidReason = why;
        return 0.0;
    }
    const LoadExprResult r = EvaluateLoadText(xp, kLoadPosMaxLength, fSpan);
    if (r.corrected)
        LoadWarning(changedText);
    if (r.notRead) {
        fInvalidReason = kNotReadReason;
        return 0.0;
    }
    if (r.failed) {
        fInvalidReason = QStringLiteral("invalid load position") +
                         (r.reason.isEmpty() ? QString() : QStringLiteral(": ") + r.reason);
        return 0.0;
    }
    if (!LoadPositionInRange(r.value, fSpan)) {
        fInvalidReason = kPositionRangeReason;
        return 0.0;
    }
    return r.value;
}

double TCustomBeamLoad::EvalFromXP()
{
    return EvalPosition(fData.FromXP, QStringLiteral("Beam load start position has been changed"));
}

double TCustomBeamLoad::EvalThruXP()
{
    return EvalPosition(fData.ThruXP, QStringLiteral("Beam load end position has been changed"));
}

bool TCustomBeamLoad::RefuseBlankPositions()
{
    // The own weight is placed over the member by the program; one whose blank position a
    // project file gave is kept as read, and refused as any load's.
    if (GetIsOWLoad() && !PositionReadFromFile)
        return true;
    const bool noStart = BlankText(fData.FromXP);
    const bool noEnd = BlankText(fData.ThruXP);
    if (!noStart && !noEnd)
        return true;
    fInvalidReason = noStart && noEnd ? QStringLiteral("no start or end position")
                     : noStart        ? QStringLiteral("no start position")
                                      : QStringLiteral("no end position");
    fFrom = fThru = 0.0;
    fLd1Val = fLd2Val = 0.0;
    return false;
}

void TCustomBeamLoad::SwapPositionsIfReversed()
{
    // A position that could not be read has no place to compare: nothing is swapped (the texts
    // stay in their fields as entered).
    if (fInvalidReason.isEmpty() && fThru < fFrom) {
        std::swap(fData.FromXP, fData.ThruXP);
        std::swap(fFrom, fThru);
        LoadTaskMessage(QStringLiteral("Invalid load position"),
                        fData.LdName + QStringLiteral(": start cannot be greater than end. ") +
                            QStringLiteral("Positions have been swapped"),
                        ItemFooter());
    }
}

// The value of a point load: a number, an expression, or a reaction brought forward ("#").
void TCustomBeamLoad::EvalPointInputs(bool storeSuffix)
{
    fData.Ld2XP.clear();
    fLdRoC = 0.0;
    if (fData.FromXP.trimmed().isEmpty()) {
        if (!BlankStartTakesDefault()) {
            fFrom = fThru = 0.0;
            fLd1Val = fLd2Val = 0.0;
            return;
        }
        fData.FromXP = QStringLiteral("L/2 ?");
        LoadTaskMessage(QStringLiteral("Invalid load position"),
                        fData.LdName + QStringLiteral(": PL position was blank: changed to L/2"),
                        ItemFooter());
    }
    fFrom = EvalFromXP();
    fThru = fFrom;
    EvalPointValue(storeSuffix);
    fLd2Val = fLd1Val;
}

bool TCustomBeamLoad::BlankStartTakesDefault()
{
    if (fStartUntouched)
        return true;
    fInvalidReason = QStringLiteral("start position not entered");
    return false;
}

void TCustomBeamLoad::EvalPointValue(bool storeSuffix)
{
    QString& xp = fData.Ld1XP;
    if (const QString why = RefusedOnReadReason(xp); !why.isEmpty()) {
        fLd1Val = 0.0;
        fInvalidReason = why;
        return;
    }
    if (xp.startsWith(QLatin1Char('?'))) {
        fLd1Val = 0.0;
        const QString refProblem = MarkedReactionRefProblem(xp);
        fInvalidReason = refProblem.isEmpty()
                             ? kNotReadReason
                             : kNotReadReason + QStringLiteral(" (") + refProblem + QLatin1Char(')');
        return;
    }
    if (!xp.startsWith(QLatin1Char('#'))) {
        fLd1Val = EvalValue(xp);
        return;
    }
    // A reference of the other duration ("#2R2L" in a dead load) is refused as it stands: taken as
    // the load's own duration it would be another reaction than the one typed.
    if (const QString why = ReactionDurationProblem(xp, fLdIsDead); !why.isEmpty()) {
        fLd1Val = 0.0;
        fInvalidReason = why;
        return;
    }
    // A reference without a duration takes the load's: a dead load takes the dead reaction. The
    // text stays as typed (the load table says how it was taken).
    (void)storeSuffix;
    const QString ref = ReferenceOfDuration(xp, fLdIsDead);
    QString probe = ref;
    const ReactionRefResult r = ReactionRefValue(probe, OwnerId());
    if (!r.ok) {
        // Not a reference at all: told, and the load fails naming why until it is corrected. The
        // text stays as written (never marked), so the save writes it back unchanged.
        LoadTaskMessage(QStringLiteral("Point load data error"),
                        QStringLiteral("Invalid load expression ") + xp + QStringLiteral(": ") + r.missing,
                        ItemFooter());
        fNoReference = true;
        fLd1Val = 0.0;
        fInvalidReason = QStringLiteral("not a reaction reference: ") + r.missing;
        return;
    }
    if (!std::isfinite(r.value)) {
        // The text stays as written: the load is taken again as soon as the item named gives its
        // reaction. A reference to no usable item is told; one to an item that is not designed
        // is not (that item tells its own reason), and this load fails with the reason.
        if (!r.waiting)
            LoadTaskMessage(QStringLiteral("Point load data error"),
                            QStringLiteral("Invalid load expression ") + xp, ItemFooter());
        fLd1Val = 0.0;
        fInvalidReason = ReactionMissingText(xp, r.missing); // the reference as typed
        return;
    }
    if (!LoadValueInRange(r.value)) {
        fLd1Val = 0.0;
        fInvalidReason = kValueRangeReason;
        return;
    }
    // The reaction as given, carried at the factors the item named counts it with where they are
    // more harmful than the load's own (BS 5950-1:2000 2.4.1): a beam's dead load beyond the other
    // support, which lifts this one, at 1.0 where the reaction harms and 1.4 where its lifting does;
    // its imposed load at 1.6 only where it harms, pushing down or lifting.
    const double rowHi = fLdIsDead ? kDeadFactor : kLiveFactor, rowLo = fLdIsDead ? 1.0 : 0.0;
    const BroughtForwardFactors bf =
        BroughtForwardFactorsOf(r.value, r.factored, r.factoredLeast, rowHi, rowLo);
    fLd1Val = bf.value;
    if (bf.special()) {
        fBF = bf;
        fHiFactor = bf.hi;
        fLoFactor = bf.lo;
    }
}

void TCustomBeamLoad::CalcWhereActs()
{
    const double L = fSpan;
    if (fFrom >= 0.0 && fThru <= L)
        fLdWhereActs = waSpanOnly;
    else if (fFrom < 0.0 && fThru <= 0.0)
        fLdWhereActs = waLHCant;
    else if (fFrom > L && fThru > L)
        fLdWhereActs = waRHCant;
    else if (fFrom < 0.0 && fThru > L)
        fLdWhereActs = waSpanBothCants;
    else if (fFrom < 0.0)
        fLdWhereActs = waLHCantSpan;
    else
        fLdWhereActs = waSpanRHCant;
}

// Reactions, span deflections and end slopes from the parts.
void TCustomBeamLoad::computeResults()
{
    fResultsValid = true;
    const double L = fSpan;
    fR1 = {};
    fR2 = {};
    fSpanDef = {};
    fSlopeR1 = fSlopeR2 = 0.0;
    if (IsCantileverKind()) {
        fR1[pRH] = fParts[pRH].unf; // the root carries the whole load
    } else if (L > 0.0) {
        for (int k = 0; k < 3; ++k) {
            if (!fParts[k].used)
                continue;
            fR2[k] = fParts[k].m0 / L;
            fR1[k] = fParts[k].unf - fR2[k];
        }
        // The cantilever root moments bend the span: midspan M L^2 / 16.
        fSpanDef[pLH] = fParts[pLH].m0 * L * L / 16.0;
        fSpanDef[pRH] = (L * fParts[pRH].unf - fParts[pRH].m0) * L * L / 16.0;
        const LoadPart& sp = fParts[pSpan];
        if (sp.used) {
            const double h = L / 2.0;
            if (sp.point && std::abs(sp.from - h) < 0.01) {
                fSpanDef[pSpan] = sp.unf * L * L * L / 48.0;
            } else {
                fSpanDef[pSpan] = sp.integrate(
                    [L, h](double a) {
                        const double d = a < h ? a : L - a;
                        return (3.0 * L * L - 4.0 * d * d) * d / 48.0;
                    },
                    h, h);
            }
            fSlopeR1 = sp.integrate([L](double a) { return a * (L - a) * (2.0 * L - a) / (6.0 * L); }, L, L);
            fSlopeR2 = sp.integrate([L](double a) { return a * (L - a) * (L + a) / (6.0 * L); }, L, L);
        }
    }
    MakeTableTexts();
}

// ---- results ------------------------------------------------------------------------------------

double TCustomBeamLoad::LdRootBMUnfLHCant()
{
    ensure();
    return fParts[pLH].m0;
}

double TCustomBeamLoad::LdRootBMUnfRHCant()
{
    ensure();
    if (IsCantileverKind())
        return -fParts[pRH].m0;
    return fSpan * fParts[pRH].unf - fParts[pRH].m0;
}

double TCustomBeamLoad::LdSpanDefDead()
{
    ensure();
    if (fSpan == 0.0 || !fLdIsDead)
        return 0.0;
    return (fSpanDef[0] + fSpanDef[1] + fSpanDef[2]) * fBF.givenShare();
}

double TCustomBeamLoad::LdSpanDefLive()
{
    ensure();
    if (fSpan == 0.0 || fLdIsDead)
        return 0.0;
    return fSpanDef[pSpan] * fBF.givenShare();
}

double TCustomBeamLoad::factorFor(TEquation eq) const
{
    if (eq == eqFactored)
        return fHiFactor;
    return fBF.givenShare();
}

namespace
{
enum class Where { Left, Span, Right };
Where PartAt(double p, double span)
{
    if (p < 0.0 || std::isnan(p))
        return Where::Left;
    if (p <= span || std::isnan(span))
        return Where::Span;
    return Where::Right;
}
} // namespace

// Moment pattern at p: full factored load on the part where p lies, dead load alone (x 1.0)
// on the span for a cantilever position's neighbours and no live load elsewhere.
double TCustomBeamLoad::LHCantFactor(double p, TEquation eq)
{
    ensure();
    const bool f = eq == eqFactored;
    switch (PartAt(p, fSpan)) {
    case Where::Left:
        return f ? fHiFactor : fBF.givenShare();
    case Where::Span:
        return fLoFactor;
    case Where::Right:
        return 0.0;
    }
    return 0.0;
}

double TCustomBeamLoad::SpanFactor(double p, TEquation eq)
{
    ensure();
    if (PartAt(p, fSpan) != Where::Span)
        return 0.0;
    return factorFor(eq);
}

double TCustomBeamLoad::RHCantFactor(double p, TEquation eq)
{
    ensure();
    const bool f = eq == eqFactored;
    switch (PartAt(p, fSpan)) {
    case Where::Left:
        return 0.0;
    case Where::Span:
        return fLoFactor;
    case Where::Right:
        return f ? fHiFactor : fBF.givenShare();
    }
    return 0.0;
}

double TCustomBeamLoad::SFMaxFactor(TEquation)
{
    ensure();
    return fHiFactor;
}

double TCustomBeamLoad::SFMinFactor()
{
    ensure();
    return fLoFactor;
}

double TCustomBeamLoad::RawBM(PartIdx k, double x)
{
    ensure();
    const LoadPart& pt = fParts[k];
    if (!pt.used)
        return 0.0;
    double w = 0.0, mx = 0.0;
    if (IsCantileverKind()) {
        if (x < 0.0)
            return 0.0;
        pt.rightOf(x, w, mx);
        return -mx;
    }
    const double L = fSpan;
    if (x < 0.0) {
        pt.leftOf(x, w, mx);
        return -mx;
    }
    if (x > L || L <= 0.0) {
        pt.rightOf(x, w, mx);
        return -mx;
    }
    pt.leftOf(x, w, mx);
    return fR1[k] * x - mx;
}

bool PartStandsOnSupport(const LoadPart& p, double span, bool cantileverAlone)
{
    if (!p.used || !p.point)
        return false;
    const auto at = [&p](double support) {
        return std::isfinite(support) && std::fabs(p.from - support) <= 1e-9 * (1.0 + std::fabs(support));
    };
    return at(0.0) || (!cantileverAlone && span > 0.0 && at(span));
}

bool TCustomBeamLoad::OnSupport(PartIdx k)
{
    ensure();
    return PartStandsOnSupport(fParts[k], fSpan, IsCantileverKind());
}

double TCustomBeamLoad::RawSF(PartIdx k, double x)
{
    ensure();
    const LoadPart& pt = fParts[k];
    // A load on a support goes into it: no shear in the web on either side.
    if (!pt.used || PartStandsOnSupport(pt, fSpan, IsCantileverKind()))
        return 0.0;
    double w = 0.0, mx = 0.0;
    if (IsCantileverKind()) {
        if (x < 0.0)
            return 0.0;
        pt.rightOf(x, w, mx);
        return w;
    }
    const double L = fSpan;
    if (x < 0.0) {
        pt.leftOf(x, w, mx);
        return -w;
    }
    if (x > L || L <= 0.0) {
        pt.rightOf(x, w, mx);
        return w;
    }
    pt.leftOf(x, w, mx);
    return fR1[k] - w;
}

double TCustomBeamLoad::BMat(double p, TEquation eq)
{
    ensure();
    if (eq == eqNoFactorAllLoads)
        return (RawBM(pLH, p) + RawBM(pSpan, p) + RawBM(pRH, p)) * fBF.givenShare();
    if (fLdWhereActs == waSpanOnly)
        return RawBM(pSpan, p) * SpanFactor(p, eq);
    return RawBM(pLH, p) * LHCantFactor(p, eq) + RawBM(pSpan, p) * SpanFactor(p, eq) +
           RawBM(pRH, p) * RHCantFactor(p, eq);
}

double TCustomBeamLoad::BMatEx(double, TLiveOn, TEquation)
{
    Q_ASSERT_X(false, "TCustomBeamLoad.BMatEx", "TCustomBeamLoad.BMatEx called");
    return 0.0;
}

double TCustomBeamLoad::DistLoadAt(double p, TLoadDurs durs, TEquation eq)
{
    ensure();
    if (!fInvalidReason.isEmpty() || !DurIn(fData.Dur, durs) || p < fFrom || p > fThru ||
        (!DistIncludesEnd() && p >= fThru))
        return 0.0;
    double w = fLd1Val;
    if (fTyp == aVL)
        w = fLd1Val + (p - fFrom) * fLdRoC;
    else if (fTyp == aPL)
        return 0.0;
    return factorFor(eq) * w;
}

double TCustomBeamLoad::HoggingSpanBMat(double p, TEquation eq)
{
    ensure();
    if (IsCantileverKind() || p < 0.0 || p > fSpan)
        return 0.0;
    double fs = fBF.givenShare(), fc = fs;
    if (eq == eqFactored) {
        // Hogging in the span: least load on the span, most on the cantilevers.
        fs = fLoFactor;
        fc = fHiFactor;
    }
    const double span = fs * RawBM(pSpan, p);
    if (fLdWhereActs == waSpanOnly)
        return span;
    return span + fc * (RawBM(pLH, p) + RawBM(pRH, p));
}

double TCustomBeamLoad::LdUnfLoadBetween(double p1, double p2)
{
    ensure();
    double total = 0.0;
    for (const LoadPart& pt : fParts) {
        if (!pt.used)
            continue;
        if (pt.point) {
            if (p1 < pt.from && pt.from < p2)
                total += pt.unf;
            continue;
        }
        const double a = std::max(p1, pt.from), b = std::min(p2, pt.thru);
        if (b > a)
            total += (pt.intensityAt(a) + pt.intensityAt(b)) * (b - a) / 2.0;
    }
    return total * fBF.givenShare();
}

// ---- deflections of the cantilever tips -----------------------------------------------------------

double TCustomBeamLoad::LdLHCantLoadLHCantDef(double p)
{
    ensure();
    const LoadPart& pt = fParts[pLH];
    if (!(p < 0.0) || !pt.used)
        return 0.0;
    const double t = -p, L = fSpan;
    // Rotation of R1 under the root moment plus the cantilever's own bending.
    return pt.integrate(
        [t, L](double xi) {
            const double d = -xi;
            return t * d * L / 3.0 + CantileverUnitDeflection(d, t);
        },
        p, p);
}

double TCustomBeamLoad::LdRHCantLoadRHCantDef(double p)
{
    ensure();
    const LoadPart& pt = fParts[pRH];
    const double L = fSpan;
    if (!(p > L) || !pt.used)
        return 0.0;
    const double t = p - L;
    return pt.integrate(
        [t, L](double xi) {
            const double d = xi - L;
            return t * d * L / 3.0 + CantileverUnitDeflection(d, t);
        },
        p, p);
}

double TCustomBeamLoad::LdLHCantLoadRHCantDef(double p)
{
    ensure();
    if (p < fSpan)
        return 0.0;
    return (fSpan - p) * (fParts[pLH].m0 * fSpan / 6.0);
}

double TCustomBeamLoad::LdRHCantLoadLHCantDef(double p)
{
    ensure();
    if (p > 0.0)
        return 0.0;
    return p * (LdRootBMUnfRHCant() * fSpan / 6.0);
}

double TCustomBeamLoad::LdSpanLoadLHCantDef(double p)
{
    ensure();
    return p > 0.0 ? 0.0 : p * fSlopeR1;
}

double TCustomBeamLoad::LdSpanLoadRHCantDef(double p)
{
    ensure();
    return p < fSpan ? 0.0 : fSlopeR2 * (fSpan - p);
}

// ---- reactions of the load alone -------------------------------------------------------------------

double TCustomBeamLoad::ReactR1(TEquation eq)
{
    ensure();
    const double ls = fR1[pLH] + fR1[pSpan], r = fR1[pRH];
    if (eq == eqFactored)
        return fHiFactor * ls + fLoFactor * r;
    return (fLdIsDead ? ls + r : ls) * fBF.givenShare();
}

double TCustomBeamLoad::ReactR2(TEquation eq)
{
    ensure();
    const double sr = fR2[pSpan] + fR2[pRH], l = fR2[pLH];
    if (eq == eqFactored)
        return fHiFactor * sr + fLoFactor * l;
    return (fLdIsDead ? sr + l : sr) * fBF.givenShare();
}

// ---- references and table line ------------------------------------------------------------------

bool TCustomBeamLoad::UsesId(int x) const
{
    const QString key = QStringLiteral("#%1R").arg(x);
    return fData.Ld1XP.startsWith(key) || fData.Ld2XP.startsWith(key);
}

bool TCustomBeamLoad::Renumber(int oldId, int newId)
{
    if (oldId == newId)
        return false;
    bool changed = false;
    if (fData.Ld1XP.startsWith(QLatin1Char('#')) || fData.Ld2XP.startsWith(QLatin1Char('#'))) {
        const QString from = QStringLiteral("#%1R").arg(oldId);
        const QString to = newId < 1 ? QStringLiteral("#?R") : QStringLiteral("#%1R").arg(newId);
        for (QString* t : {&fData.Ld1XP, &fData.Ld2XP}) {
            // Whole item numbers only: "#3R" must not match inside "#13R".
            if (t->startsWith(from)) {
                t->replace(0, from.size(), to);
                changed = true;
            }
        }
        SetEdited(true);
    }
    return changed;
}

namespace
{
// The sheets' writer (half-way digits round as their decimals read, the locale's decimal
// separator, no grouping): a reaction in a load's row prints as the totals under the table print
// it.
QString Fixed(double v, int dec)
{
    if (!std::isfinite(v))
        return QStringLiteral("?"); // never "nan" or "inf" in a report
    return FloatToStrDP(dec, false, v);
}
} // namespace

void TCustomBeamLoad::MakeTableTexts()
{
    fTxt[0] = QString(fData.TypChr);
    fTxt[1] = fData.DurAsRead.value_or(DurCode(fData.Dur)); // a refused duration shows as read
    fTxt[2] = fData.LdName;
    // A reaction brought forward shows its value; a "#" text that brings none forward (no
    // reference, or not a point load) shows as entered.
    if (fData.Ld1XP.startsWith(QLatin1Char('#')) && fTyp == aPL && !fNoReference) {
        // The reaction brought forward, two decimals, grouped in thousands where the decimal
        // separator is ".". The reaction as given (0.00 where its parts cancel; the note under
        // the table gives them).
        const double given = fLd1Val * fBF.givenShare();
        const QString v =
            std::isfinite(given)
                ? FloatToStrDP(2, CurrentNumberLocale().decimalSeparator == QLatin1Char('.'), given)
                : QStringLiteral("?");
        fTxt[3] = v + QStringLiteral(" [B/F]");
    } else {
        fTxt[3] = fData.Ld1XP;
    }
    fTxt[4] = fData.FromXP;
    fTxt[5] = fData.Ld2XP;
    fTxt[6] = fData.ThruXP;
    const double share = fBF.givenShare();
    if (fSpan > 0.0 || std::isnan(fSpan)) {
        fTxt[7] = Fixed((fR1[0] + fR1[1] + fR1[2]) * share, 2);
        fTxt[8] = Fixed((fR2[0] + fR2[1] + fR2[2]) * share, 2);
        fTxt[9] = Fixed(LdSpanDefTotal(), 1);
    } else {
        fTxt[7] = Fixed(fParts[pRH].unf * share, 2);
        fTxt[8].clear();
        fTxt[9] = Fixed(LdRHCantLoadRHCantDef(fRHCantLen) * share, 1);
    }
}

QString TCustomBeamLoad::TableLine()
{
    ensure();
    QString s;
    for (int i = 0; i < 10; ++i) {
        if (i)
            s += QStringLiteral("<!>");
        // The kind, duration, name and expressions are texts as entered or read: printed as
        // themselves.
        s += i < 7 ? ReportQuoted(fTxt[i]) : fTxt[i];
    }
    return s;
}

} // namespace vt
