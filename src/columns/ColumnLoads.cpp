#include "columns/ColumnLoads.h"

#include "columns/ColumnFields.h"
#include "core/Evaluator.h"
#include "core/NumberLocale.h"
#include "core/NumberText.h"
#include "core/TextUtils.h"
#include "loads/ReactionSource.h"
#include "project/ProjectValues.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace vt
{

namespace
{
// Loads on opposite faces cancel: a sum of moments that is nothing but the rounding of its terms
// (a dead and an imposed reaction on each of two faces, 220 x 0.2016 twice, added in another order)
// is 0, never a moment of 1e-15 kNm that would make an axially loaded column one in bending.
double cancelled(double sum, double gross)
{
    return std::fabs(sum) <= 1e-12 * gross ? 0.0 : sum;
}
} // namespace

namespace
{
constexpr double kPlaceholderkN = 0.0001;

// A character that joins a letter into a word; "x" multiplies ("0.9xL").
bool isWordChar(QChar c)
{
    return (c.isLetter() && c != QLatin1Char('x') && c != QLatin1Char('X')) || c == QLatin1Char('_');
}

// Evaluates an input text; a text whose form is not a number of the quantity (NumberForm), a text
// the evaluator refuses with no dialog to correct it, or a value outside the quantity's physical
// range (a non-finite value included) is noted on the list and gives 0. `shown` is the text as
// stored when `text` has its symbols put in: the notes name it, never the inner form.
double evalInput(TColLoadList* list, QString& text, int maxLength, const QString& field, ColumnQuantity q,
                 bool* refused = nullptr, const QString* shown = nullptr)
{
    const QString raw = shown ? *shown : text;
    const NumberForm form = ColumnNumberForm(q);
    // A form or reading refused names the range allowed, in the declaration's words as the editor
    // and the project file's reader give them (FieldExprProblem), worked out only for a refusal:
    // the range's text is no cost of a value taken.
    const auto allowed = [q] {
        return q == ColumnQuantity::Length
                   ? QString()
                   : QStringLiteral(" (allowed: ") + FieldRangeText(DomainOf(q)) + QLatin1Char(')');
    };
    const auto refuse = [&](const QString& why) {
        if (list)
            list->NoteInputError(field, raw, why);
        if (refused)
            *refused = true;
        return 0.0;
    };
    if (const QString why = NumberFormProblem(raw, form); !why.isEmpty())
        return refuse(why + allowed());
    ClearLastEvalError();
    const QString before = text;
    const double v = EvaluateExpression(text, maxLength);
    const EvalResult& err = LastEvalError();
    if (!err.ok)
        return refuse(EvalRefusalReason(err) + allowed());
    // A text corrected in the evaluator's dialog is held to the same form.
    if (text != before)
        if (const QString why = NumberFormProblem(text, form); !why.isEmpty())
            return refuse(why + allowed());
    // A negative effective length is left to the calculation's own check, which names it.
    const double ranged = q == ColumnQuantity::EffectiveLength && v < 0.0 ? 0.0 : v;
    if (const QString why = ColumnRangeProblem(q, ranged); !why.isEmpty())
        return refuse(why);
    return v;
}

// The design load W as text for a user-moment expression (no thousands separators).
QString loadText(double w)
{
    if (w == 0.0)
        return QStringLiteral("0.000");
    const double a = std::fabs(w);
    const int dp = a < 1 ? 4 : a < 10 ? 3 : a < 100 ? 2 : a < 1000 ? 1 : 0;
    return FloatToStrDP(dp, false, w);
}
} // namespace

NumberForm ColumnNumberForm(ColumnQuantity q)
{
    // The length is a plain number; the loads page's expressions take their declared form.
    if (q != ColumnQuantity::Length)
        return FieldExprForm(DomainOf(q));
    NumberForm f;
    f.unit = QString::fromLatin1(DomainOf(q).unit);
    f.symbols = QStringLiteral("L");
    return f;
}

QString ColumnInputProblem(const QString& text, const QString& evaluated, ColumnQuantity q)
{
    if (q != ColumnQuantity::Length)
        return FieldExprProblem(DomainOf(q), text, evaluated);
    if (const QString why = NumberFormProblem(text, ColumnNumberForm(q)); !why.isEmpty())
        return why;
    const EvalResult e = TryEvaluateExpression(evaluated);
    if (!e.ok)
        return EvalRefusalReason(e);
    return ColumnRangeProblem(q, e.value);
}

QString SubstituteSymbol(const QString& text, QChar symbol, const QString& value)
{
    const QChar lower = symbol.toLower(), upper = symbol.toUpper();
    QString t = text.trimmed();
    // A unit "m" after a number ("3.0 m", "3m") is not part of the expression.
    if (t.endsWith(QLatin1Char('m'))) {
        const QString head = t.left(t.size() - 1).trimmed();
        if (!head.isEmpty() &&
            (head.back().isDigit() || head.back() == CurrentNumberLocale().decimalSeparator))
            t = head;
    }
    QString out;
    out.reserve(t.size() + 16);
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        const bool alone = (c == lower || c == upper) && (i == 0 || !isWordChar(t.at(i - 1))) &&
                           (i + 1 >= t.size() || !isWordChar(t.at(i + 1)));
        if (!alone) {
            out += c;
            continue;
        }
        // Implicit multiplication: "0.85L", ")L", "L2", "L(".
        qsizetype p = out.size() - 1;
        while (p >= 0 && out.at(p) == QLatin1Char(' '))
            --p;
        if (p >= 0 && (out.at(p).isDigit() || out.at(p) == QLatin1Char(')') ||
                       out.at(p) == CurrentNumberLocale().decimalSeparator))
            out += QLatin1Char('*');
        out += QLatin1Char('(') + value + QLatin1Char(')');
        qsizetype n = i + 1;
        while (n < t.size() && t.at(n) == QLatin1Char(' '))
            ++n;
        if (n < t.size() && (t.at(n).isDigit() || t.at(n) == QLatin1Char('(')))
            out += QLatin1Char('*');
    }
    return out;
}

QString EffectiveLengthProblem(const QString& text, double length_m)
{
    if (text.trimmed().isEmpty())
        return {};
    const double l = length_m > 0.0 ? length_m : 1.0;
    const EvalResult e =
        TryEvaluateExpression(SubstituteSymbol(text, QLatin1Char('L'), FloatToStrDP(3, false, float(l))));
    if (!e.ok || !(e.value <= 0.0))
        return {};
    return ZeroEffectiveLengthReason();
}

QString ZeroEffectiveLengthReason()
{
    return QStringLiteral("0 m or less: the column would have no flexural buckling about that axis (the "
                          "least effective length of BS 5950-1 Table 22 is 0.7L)");
}

QString NormaliseEffLenText(const QString& text)
{
    QString t = text;
    if (t == QLatin1String("0"))
        return t;
    t.replace(QLatin1Char('l'), QLatin1Char('L'));
    if (!t.isEmpty() && IsAllDigits(t))
        t += QStringLiteral(".0 m");
    else if (IsPlainNumber(t))
        t += QStringLiteral(" m");
    return t;
}

// ---------------------------------------------------------------------------------------------
// One load

TBaseColLoad::TBaseColLoad(TColLoadList* owner) : Owner(owner)
{
    fData.ActsAt = QLatin1Char('-');
    fData.LoadXP = QStringLiteral("0.00");
}

void TBaseColLoad::SetEdited()
{
    Edited = true;
    fLoadkN.fill(kNaN);
    fMomMaj.fill(kNaN);
    fMomMin.fill(kNaN);
    fOffset = kNaN;
    fBFGiven = kNaN;
    fLeastkN = kNaN;
    fBF = {};
    if (Owner)
        Owner->ForgetNetMoments();
}

void TBaseColLoad::ClearMoments()
{
    fMomMaj.fill(kNaN);
    fMomMin.fill(kNaN);
    if (Owner)
        Owner->ForgetNetMoments();
}

void TBaseColLoad::SetslData(const TColumnLoadRec& d)
{
    fData = d;
    SetEdited();
}

void TBaseColLoad::SetLdName(const QString& v)
{
    if (v != fData.LdName) {
        fData.LdName = v;
        SetEdited();
    }
}

void TBaseColLoad::SetActsAt(QChar v)
{
    PosRefused = false;
    if (v != fData.ActsAt) {
        fData.ActsAt = v;
        SetEdited();
    }
}

void TBaseColLoad::SetDur(TLoadDur v)
{
    if (v != fData.Dur) {
        fData.Dur = v;
        SetEdited();
    }
}

void TBaseColLoad::SetDurStr(const QString& v)
{
    SetDur(IsDeadCode(v) ? duDead : duLive);
}

void TBaseColLoad::SetLoadXP(const QString& v)
{
    if (v != fData.LoadXP) {
        fData.LoadXP = v;
        Edited = true;
        if (Owner)
            Owner->MarkAllChanged();
        else
            SetEdited();
    }
}

void TBaseColLoad::SetOffsetXP(const QString& v)
{
    if (v != fData.OffsetXP) {
        fData.OffsetXP = v;
        SetEdited();
    }
}

bool TBaseColLoad::IsActive() const
{
    const QChar c = fData.ActsAt;
    return c == QLatin1Char('A') || (c >= QLatin1Char('1') && c <= QLatin1Char('4'));
}

bool TBaseColLoad::IsFace() const
{
    return fData.ActsAt >= QLatin1Char('1') && fData.ActsAt <= QLatin1Char('4');
}

bool TBaseColLoad::IsUnresolvedRef() const
{
    return IsActive() && fData.LoadXP.startsWith(QLatin1Char('?'));
}

void TBaseColLoad::evalLoad()
{
    if (fData.LoadXP.isEmpty())
        fData.ActsAt = QLatin1Char('-');
    fData.ActsAt = fData.ActsAt.toUpper();
    InputRefused = false;
    Unavailable.clear();
    fBFGiven = kNaN;
    fBF = {};
    double unf = 0.0;
    double fact = kNaN;  // the factored load where it is not the row's factor x the load
    double least = kNaN; // the least factored load where it is not the row's least factor x the load
    if (PosRefused) {
        // A position refused in the file: the load acts nowhere and keeps its text. It stays in
        // the list unless its expression is a plain 0 (the other half of the pair the reader
        // makes of each saved load).
        const std::optional<double> v = PrjFileNumber(fData.LoadXP);
        InputRefused = !(v && *v == 0.0);
    } else if (!IsActive()) {
        fData.ActsAt = QLatin1Char('-');
        fData.LoadXP.clear();
    } else if (const QString why = fData.LoadXP.startsWith(QLatin1Char('#'))
                                       ? ReactionDurationProblem(fData.LoadXP, fData.Dur != duLive)
                                       : QString();
               !why.isEmpty()) {
        // A reference of the other duration ("#2R2L" in a dead load) is refused as it stands: the
        // column fails naming it; the text is kept.
        Unavailable = why;
        unf = kPlaceholderkN;
    } else if (fData.LoadXP.startsWith(QLatin1Char('#'))) {
        // A reference with no duration takes the load's reaction, as a beam's load does: never
        // the item's factored total, factored again here.
        QString probe = ReferenceOfDuration(fData.LoadXP, fData.Dur != duLive);
        const ReactionRefResult r = ReactionRefValue(probe, Owner ? Owner->OwnerId : 0);
        const QString outside = r.ok ? ColumnRangeProblem(ColumnQuantity::Load, r.value) : QString();
        if (r.ok && std::isfinite(r.value) && !outside.isEmpty()) {
            // A reaction beyond any load is no load: the column fails naming it, the text is kept.
            if (Owner)
                Owner->NoteInputError(QStringLiteral("load ") +
                                          QString::number(Owner->GetLoadIndex(this) + 1),
                                      fData.LoadXP, QStringLiteral("brought-forward reaction ") + outside);
            InputRefused = true;
        } else if (!r.ok) {
            // Not a reference to any item's reaction ("#0R1D"): the text stays as written (never
            // marked, never saved otherwise) and the column fails naming it and why; nothing stands
            // in for the load.
            const QString why =
                r.missing.isEmpty() ? QStringLiteral("it names no item's reaction") : r.missing;
            if (Owner && Owner->Notify)
                Owner->Notify(QStringLiteral("B/F load data error"),
                              QStringLiteral("Invalid load expression ") + fData.LoadXP +
                                  QStringLiteral(": ") + why,
                              QStringLiteral("Item ") + QString::number(Owner->OwnerId));
            Unavailable = ReactionMissingText(fData.LoadXP, why);
            unf = kPlaceholderkN;
        } else if (!std::isfinite(r.value)) {
            // The text stays as written and the column fails with the reason until the item named
            // gives its reaction. A reference to no usable item is told; one to an item that is not
            // designed is not (that item tells its own reason).
            if (!r.waiting && Owner && Owner->Notify)
                Owner->Notify(QStringLiteral("B/F load data error"),
                              QStringLiteral("Invalid load expression ") + fData.LoadXP +
                                  QStringLiteral(": ") + r.missing,
                              QStringLiteral("Item ") + QString::number(Owner->OwnerId));
            Unavailable = ReactionMissingText(fData.LoadXP, r.missing);
            unf = kPlaceholderkN;
        } else {
            // The reaction as its item worked it (the exact value).
            unf = r.value;
            // The factored values the item named counts for this reaction where it harms and where
            // it relieves (a beam's dead load on a cantilever that lifts the support at 1.0 and 1.4,
            // its imposed load where it harms), never less harmful than this load's own factors.
            const BroughtForwardFactors bf =
                BroughtForwardFactorsOf(unf, r.factored, r.factoredLeast, factor(), leastFactor());
            // A reaction that is nothing but a rounding trace is no load.
            unf = bf.given;
            if (bf.special()) {
                fBF = bf;
                fact = bf.greatest;
                least = bf.least;
                fBFGiven = unf;
            }
        }
    } else if (fData.LoadXP.startsWith(QLatin1Char('?'))) {
        unf = kPlaceholderkN;
    } else {
        const int row = Owner ? Owner->GetLoadIndex(this) + 1 : 0;
        unf = evalInput(Owner, fData.LoadXP, 24, QStringLiteral("load ") + QString::number(row),
                        ColumnQuantity::Load, &InputRefused);
    }
    fLoadkN[eqNoFactor] = unf;
    fLoadkN[eqNoFactorAllLoads] = unf;
    fLoadkN[eqFactored] = std::isnan(fact) ? unf * sideFactor(true) : fact;
    fLeastkN = std::isnan(least) ? unf * sideFactor(false) : least;
    Edited = false;
}

double TBaseColLoad::sideFactor(bool greatest)
{
    // A load that pulls (negative) is greatest at the lesser factor.
    const bool down = !(fLoadkN[eqNoFactor] < 0.0);
    return greatest == down ? factor() : leastFactor();
}

double TBaseColLoad::GetLoadkN(TEquation eq)
{
    if (std::isnan(fLoadkN[eq]))
        evalLoad();
    return fLoadkN[eq];
}

double TBaseColLoad::LeastFactoredkN()
{
    if (std::isnan(fLeastkN))
        evalLoad();
    return fLeastkN;
}

double TBaseColLoad::LeastMomMaj()
{
    return leastMoment(true);
}

double TBaseColLoad::LeastMomMin()
{
    return leastMoment(false);
}

double TBaseColLoad::leastMoment(bool major)
{
    const QChar c = fData.ActsAt;
    const bool onAxis = major ? (c == QLatin1Char('1') || c == QLatin1Char('2'))
                              : (c == QLatin1Char('3') || c == QLatin1Char('4'));
    if (!onAxis || !Owner)
        return 0.0;
    // The least factored load (the load's least factor x the load, or the item's least value of a
    // reaction brought forward) at the lever arm.
    return LeastFactoredkN() * Owner->ReactLA(c.digitValue(), MomentOffset()) / 1000.0;
}

std::pair<double, double> TBaseColLoad::SenseMoments(bool major)
{
    if (!IsActive())
        return {0.0, 0.0};
    const double greatest = major ? GetMomMaj(eqFactored) : GetMomMin(eqFactored);
    // BS 5950-1 4.7.7: in simple construction each beam reaction acts at its face at its factored
    // value (1.4 dead, 1.6 imposed), loads on opposite faces cancel and pattern loading is not
    // considered. A load that can lift the column (its least factored value acts up: an uplift
    // brought forward, a load typed acting up) is a reversal, not a pattern of downward loads: it
    // is taken at whichever of its values harms.
    if (!CanLift())
        return {greatest, greatest};
    const double least = leastMoment(major);
    if (std::isnan(least))
        return {greatest, greatest};
    return {std::max(greatest, least), std::min(greatest, least)};
}

bool TBaseColLoad::CanLift()
{
    return IsActive() && LeastFactoredkN() < 0.0;
}

double TBaseColLoad::SenseMoment(bool major, int sense)
{
    const auto [up, down] = SenseMoments(major);
    return sense > 0 ? up : down;
}

double TBaseColLoad::UsedMoment(bool major)
{
    return Owner ? SenseMoment(major, Owner->NetMomentSense(major)) : SenseMoment(major, 1);
}

bool TBaseColLoad::AtLeastValue(bool major)
{
    return IsActive() && UsedMoment(major) != (major ? GetMomMaj(eqFactored) : GetMomMin(eqFactored));
}

double TBaseColLoad::Offset()
{
    if (std::isnan(fOffset)) {
        const QChar c = fData.ActsAt.toUpper();
        if (PosRefused) {
            fOffset = 0.0; // acts nowhere; its texts are kept as read
        } else if (c == QLatin1Char('-')) {
            fData.LoadXP.clear();
            fData.OffsetXP.clear();
            fOffset = 0.0;
        } else if (c >= QLatin1Char('1') && c <= QLatin1Char('4')) {
            if (fData.OffsetXP.trimmed().isEmpty())
                fData.OffsetXP = QStringLiteral("0");
            const int row = Owner ? Owner->GetLoadIndex(this) + 1 : 0;
            fOffset =
                evalInput(Owner, fData.OffsetXP, 4, QStringLiteral("offset of load ") + QString::number(row),
                          ColumnQuantity::Offset);
        } else if (c == QLatin1Char('Y') || c == QLatin1Char('Z')) {
            fData.OffsetXP = QStringLiteral("N/A");
            fOffset = -1.0;
        } else {
            fData.OffsetXP.clear();
            fOffset = 0.0;
        }
    }
    return fOffset;
}

double TBaseColLoad::MomentOffset()
{
    const double entered = Offset();
    return IsFace() ? std::max(entered, kMinFaceOffset_mm) : entered;
}

bool TBaseColLoad::OffsetRaised()
{
    return IsFace() && Offset() < kMinFaceOffset_mm;
}

double TBaseColLoad::GetMomMaj(TEquation eq)
{
    if (std::isnan(fMomMaj[eq])) {
        const QChar c = fData.ActsAt;
        double m = 0.0, arm = 0.0;
        if ((c == QLatin1Char('1') || c == QLatin1Char('2')) && Owner) {
            arm = Owner->ReactLA(c.digitValue(), MomentOffset());
            m = GetLoadkN(eqNoFactor) * arm / 1000.0;
        }
        fMomMaj[eqNoFactor] = fMomMaj[eqNoFactorAllLoads] = m;
        fMomMaj[eqFactored] = FactoredMoment(arm);
    }
    return fMomMaj[eq];
}

double TBaseColLoad::GetMomMin(TEquation eq)
{
    if (std::isnan(fMomMin[eq])) {
        const QChar c = fData.ActsAt;
        double m = 0.0, arm = 0.0;
        if ((c == QLatin1Char('3') || c == QLatin1Char('4')) && Owner) {
            arm = Owner->ReactLA(c.digitValue(), MomentOffset());
            m = GetLoadkN(eqNoFactor) * arm / 1000.0;
        }
        fMomMin[eqNoFactor] = fMomMin[eqNoFactorAllLoads] = m;
        fMomMin[eqFactored] = FactoredMoment(arm);
    }
    return fMomMin[eq];
}

double TBaseColLoad::FactoredMoment(double arm_mm)
{
    // The factored load (the load's own factor x the load, or, for a reaction brought forward that
    // its item factors otherwise, the item's factored value) at the lever arm: the moment follows
    // from the load table's factored load.
    return GetLoadkN(eqFactored) * arm_mm / 1000.0;
}

void TBaseColLoad::RedoColText(int loadDec, int momDec)
{
    ColText.fill(QString());
    ColText[0] = QString(fData.ActsAt);
    ColText[1] = DurStr();
    ColText[2] = ReportQuoted(fData.LdName); // the name as typed, never read as markup
    QString prefix;
    if (fData.LoadXP.startsWith(QLatin1Char('#')) || fData.LoadXP.startsWith(QLatin1Char('?')))
        prefix = QStringLiteral("[B/F] ");
    else
        prefix = ExprEqualsPrefix(fData.LoadXP);
    ColText[3] = prefix + FloatToStrDP(loadDec, true, GetLoadkN(eqNoFactor));
    ColText[4] = FloatToStrDP(loadDec, true, GetLoadkN(eqFactored));
    if (IsFace()) {
        Offset();
        ColText[6] = fData.OffsetXP;
        // The moments as the net moment takes them (a load that relieves it at its least value).
        ColText[7] = ColumnMomentText(momDec, UsedMoment(true));
        ColText[9] = ColumnMomentText(momDec, UsedMoment(false));
    }
    for (std::size_t i = 0; i < ColText.size(); ++i)
        ColWid[i] = int(ColText[i].size());
    // The name as it prints (its quoting for the report is no width), in the proportional font's
    // widths: the longest name taken keeps the columns after it in place.
    ColWid[2] = PrintedWidthInChars(ShowControlChars(fData.LdName));
}

// ---------------------------------------------------------------------------------------------
// The list

TColLoadList::TColLoadList() : fEffLenXPMajor(QStringLiteral("1.0L")), fEffLenXPMinor(QStringLiteral("1.0L"))
{
}

TColLoadList::~TColLoadList() = default;

TBaseColLoad* TColLoadList::AddLoad()
{
    fLoads.push_back(std::make_unique<TBaseColLoad>(this));
    ForgetNetMoments();
    return fLoads.back().get();
}

TBaseColLoad* TColLoadList::GetLoad(int index)
{
    if (index < 0)
        throw std::out_of_range("TColLoadList.GetLoad index " + std::to_string(index));
    while (Count() <= index)
        AddLoad();
    return At(index);
}

int TColLoadList::GetLoadIndex(const TBaseColLoad* load) const
{
    for (std::size_t i = 0; i < fLoads.size(); ++i)
        if (fLoads[i].get() == load)
            return int(i);
    return -1;
}

void TColLoadList::Delete(int index)
{
    if (index >= 0 && index < Count()) {
        fLoads.erase(fLoads.begin() + index);
        MarkAllChanged();
    }
}

void TColLoadList::ZapLoads()
{
    fLoads.clear();
    MarkAllChanged();
}

void TColLoadList::MarkAllChanged()
{
    for (auto& l : fLoads)
        l->SetEdited();
    fEffLenMajormm = fEffLenMinormm = kNaN;
    fMomProp = kNaN;
    fTotDead.fill(kNaN);
    fTotLive.fill(kNaN);
    fTotLoad.fill(kNaN);
    fAddMomentMaj = fAddMomentMin = kNaN;
    fTotMomentMaj.fill(kNaN);
    fTotMomentMin.fill(kNaN);
    ForgetNetMoments();
    Reacts = ReactLoads();
}

void TColLoadList::MarkSectionChanged()
{
    for (auto& l : fLoads)
        l->ClearMoments();
    fTotMomentMaj.fill(kNaN);
    fTotMomentMin.fill(kNaN);
    ForgetNetMoments();
}

void TColLoadList::NoteInputError(const QString& field, const QString& text, const QString& message)
{
    if (InputError.field.isEmpty())
        InputError = {field, text, message};
}

bool TColLoadList::ReactLoads() const
{
    return std::any_of(fLoads.begin(), fLoads.end(), [](const auto& l) { return l->IsFace(); });
}

double TColLoadList::ReactLA(int reactNo, double offset) const
{
    switch (reactNo) {
    case 1:
        return offset + OffDim12;
    case 2:
        return -(offset + OffDim12);
    case 3:
        return offset + OffDim3;
    case 4:
        return -(offset + OffDim4);
    default:
        throw std::logic_error("Cannot find column ReactLA " + std::to_string(reactNo));
    }
}

void TColLoadList::Assign(const TColLoadList& source)
{
    fLoads.clear();
    for (const auto& l : source.fLoads)
        AddLoad()->SetslData(l->slData());
    OwnerId = source.OwnerId;
    Location = source.Location;
    SetLengthm(source.Lengthm());
    SetEffLenXPMajor(source.EffLenXPMajor());
    SetEffLenXPMinor(source.EffLenXPMinor());
    ExtendsAbove = source.ExtendsAbove;
    LenAbove = source.LenAbove;
    AddMomDesc = source.AddMomDesc;
    SetAddMxxXP(source.AddMxxXP());
    SetAddMyyXP(source.AddMyyXP());
    MarkAllChanged();
}

void TColLoadList::SortLoads()
{
    for (int i = Count() - 1; i >= 0; --i) {
        const TBaseColLoad* l = At(i);
        const QChar c = l->ActsAt();
        const QString xp = l->LoadXP();
        if (l->PosRefused)
            continue; // a position refused in the file: kept for the engineer to correct
        if (l->KeptAtZero)
            continue; // a load the file gives as 0 kN: kept with its lines
        if (c == QLatin1Char('-') || c == QLatin1Char(' ') || c.isNull() || xp.isEmpty() ||
            xp == QLatin1String("0"))
            fLoads.erase(fLoads.begin() + i);
    }
    ForgetNetMoments();
    // The loads sorted by where they act; a load whose position the file gave refused acts
    // nowhere, so it keeps its own place in the list (and in the saved file) among the others.
    static const QString order = QStringLiteral("A1234YZ");
    const auto key = [](const auto& l) { return order.indexOf(l->ActsAt()) + 1; };
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < fLoads.size(); ++i)
        if (!fLoads[i]->PosRefused)
            at.push_back(i);
    std::vector<std::size_t> placed = at;
    std::stable_sort(placed.begin(), placed.end(),
                     [&](std::size_t a, std::size_t b) { return key(fLoads[a]) < key(fLoads[b]); });
    if (placed == at)
        return;
    std::vector<std::unique_ptr<TBaseColLoad>> moved;
    moved.reserve(placed.size());
    for (const std::size_t i : placed)
        moved.push_back(std::move(fLoads[i]));
    for (std::size_t n = 0; n < at.size(); ++n)
        fLoads[at[n]] = std::move(moved[n]);
}

void TColLoadList::FillReacts(int, TDurValueArray& values)
{
    MarkAllChanged();
    for (auto& l : fLoads)
        if (l->IsActive())
            values.SetDurVal(l->Dur(), values.GetDurVal(l->Dur()) + l->GetLoadkN(eqNoFactor));
}

bool TColLoadList::UsesId(int id) const
{
    const QString tag = QLatin1Char('#') + QString::number(id) + QLatin1Char('R');
    return std::any_of(fLoads.begin(), fLoads.end(),
                       [&](const auto& l) { return l->LoadXP().startsWith(tag); });
}

bool TColLoadList::Renumber(int oldId, int newId)
{
    if (oldId == newId)
        return false;
    bool changed = false;
    if (OwnerId == oldId) {
        OwnerId = newId;
        changed = true;
    }
    const QString oldTag = QLatin1Char('#') + QString::number(oldId) + QLatin1Char('R');
    const QString newTag = QLatin1Char('#') + QString::number(newId) + QLatin1Char('R');
    for (auto& l : fLoads) {
        if (l->LoadXP().startsWith(oldTag)) {
            QString t = l->LoadXP();
            t.replace(oldTag, newTag);
            l->SetLoadXP(t);
            l->SetEdited();
            changed = true;
        }
    }
    return changed;
}

// ---------------------------------------------------------------------------------------------
// Totals and moments

double TColLoadList::GetTotDead(TEquation eq)
{
    if (std::isnan(fTotDead[eq])) {
        double s = 0.0;
        for (auto& l : fLoads)
            if (l->IsActive() && l->Dur() != duLive)
                s += l->GetLoadkN(eq);
        fTotDead[eq] = s;
    }
    return fTotDead[eq];
}

double TColLoadList::GetTotLive(TEquation eq)
{
    if (std::isnan(fTotLive[eq])) {
        double s = 0.0;
        for (auto& l : fLoads)
            if (l->IsActive() && l->Dur() == duLive)
                s += l->GetLoadkN(eq);
        fTotLive[eq] = s;
    }
    return fTotLive[eq];
}

double TColLoadList::GetLeastLoad(int which)
{
    double s = 0.0;
    for (auto& l : fLoads)
        if (l->IsActive() && (which == 0 || (which == 2) == (l->Dur() == duLive)))
            s += l->LeastFactoredkN();
    return s;
}

bool TColLoadList::HasLiftingLoad()
{
    for (auto& l : fLoads)
        if (l->IsActive() && l->LeastFactoredkN() < 0.0f)
            return true;
    return false;
}

double TColLoadList::GetTotLoad(TEquation eq)
{
    if (std::isnan(fTotLoad[eq])) {
        double s = 0.0;
        for (auto& l : fLoads)
            if (l->IsActive())
                s += l->GetLoadkN(eq);
        fTotLoad[eq] = s;
    }
    return fTotLoad[eq];
}

namespace
{
// The net moment of the loads about one axis (cached per equation): opposite faces cancel, and a
// sum that is only rounding left by cancelling faces is 0.
template <class Loads>
double NetMoment(Loads& loads, double& cached, double (TBaseColLoad::*moment)(TEquation), TEquation eq)
{
    if (std::isnan(cached)) {
        double s = 0.0, gross = 0.0;
        for (auto& l : loads) {
            const double m = (l.get()->*moment)(eq);
            s += m;
            gross += std::fabs(m);
        }
        cached = cancelled(s, gross);
    }
    return cached;
}
} // namespace

double TColLoadList::GetTotMomentMaj(TEquation eq)
{
    return NetMoment(fLoads, fTotMomentMaj[eq], &TBaseColLoad::GetMomMaj, eq);
}

double TColLoadList::GetTotMomentMin(TEquation eq)
{
    return NetMoment(fLoads, fTotMomentMin[eq], &TBaseColLoad::GetMomMin, eq);
}

double TColLoadList::addMoment(QString& xp, const QString& field)
{
    if (xp.trimmed().isEmpty())
        return 0.0;
    QString t = SubstituteSymbol(xp, QLatin1Char('W'), loadText(DesTotLoad()));
    const QString before = t;
    const double v = evalInput(this, t, 30, field, ColumnQuantity::Moment, nullptr, &xp);
    if (t != before && !t.contains(QLatin1Char('W'), Qt::CaseInsensitive))
        xp = t; // the engineer's correction replaces the text
    return v;
}

double TColLoadList::AddMomentMaj()
{
    if (std::isnan(fAddMomentMaj))
        fAddMomentMaj = addMoment(fAddMxxXP, QStringLiteral("additional moment Mxx"));
    return fAddMomentMaj;
}

double TColLoadList::AddMomentMin()
{
    if (std::isnan(fAddMomentMin))
        fAddMomentMin = addMoment(fAddMyyXP, QStringLiteral("additional moment Myy"));
    return fAddMomentMin;
}

double TColLoadList::DesTotMomentMaj()
{
    return std::fabs(NetLoadMoment(true) + AddMomentMaj());
}

double TColLoadList::DesTotMomentMin()
{
    return std::fabs(NetLoadMoment(false) + AddMomentMin());
}

void TColLoadList::ForgetNetMoments()
{
    fNetLoadMoment.fill(kNaND);
    fNetSense.fill(0);
}

double TColLoadList::netLoadMoment(bool major, int& sense)
{
    // Worked once until an input changes: the checks, the load table's rows and the summary each
    // ask it, and a selection asks it several times for every section it tries.
    const std::size_t axis = major ? 0 : 1;
    if (fNetSense[axis] != 0) {
        sense = fNetSense[axis];
        return fNetLoadMoment[axis];
    }
    // Loads on opposite faces cancel; a load that can lift the column gives its moment at each of
    // its values, and the sense in which the net moment is the greater governs. The loads' moments
    // in that sense are the net moment.
    double upLoads = 0.0, downLoads = 0.0, upGross = 0.0, downGross = 0.0;
    for (auto& l : fLoads) {
        const auto [u, d] = l->SenseMoments(major);
        upLoads += u;
        downLoads += d;
        upGross += std::fabs(u);
        downGross += std::fabs(d);
    }
    upLoads = cancelled(upLoads, upGross);
    downLoads = cancelled(downLoads, downGross);
    const double added = major ? AddMomentMaj() : AddMomentMin();
    const double up = added + upLoads, down = added + downLoads;
    sense = std::fabs(down) > std::fabs(up) ? -1 : 1;
    fNetSense[axis] = sense;
    fNetLoadMoment[axis] = sense > 0 ? upLoads : downLoads;
    return fNetLoadMoment[axis];
}

int TColLoadList::NetMomentSense(bool major)
{
    int sense = 1;
    netLoadMoment(major, sense);
    return sense;
}

double TColLoadList::NetLoadMoment(bool major)
{
    int sense = 1;
    return netLoadMoment(major, sense);
}

QString MomentShareLine(const QString& lengthAbove, const QString& length, const QString& share)
{
    return QStringLiteral("This section carries ") + lengthAbove + QStringLiteral("/(") + length +
           QLatin1Char('+') + lengthAbove + QStringLiteral(")  = ") + share +
           QStringLiteral(" of applied moment  <r>[§4.7.7]");
}

// BS 5950-1 4.7.7: a member continuous through the level of the loads shares the net moment
// between the lengths above and below in proportion to their stiffness (taken by length).
float TColLoadList::MomProp()
{
    if (std::isnan(fMomProp)) {
        if (!(LenAbove > 0.0f))
            ExtendsAbove = false;
        if (!ExtendsAbove) {
            fMomProp = 1.0f;
        } else {
            fMomProp = LenAbove / (LenAbove + fLengthm);
            if (fMomProp >= 0.4f && fMomProp <= 0.6f) {
                fMomProp = 0.5f;
                fMomPropLine = QStringLiteral("Ratio of column lengths above/below <= 1.5:1 so lower section "
                                              "carries 0.5 x applied moment  <r>[§4.7.7]");
            } else {
                fMomPropLine =
                    MomentShareLine(FloatToStrDP(2, false, LenAbove), FloatToStrDP(2, false, fLengthm),
                                    FloatToStrTrim(3, false, fMomProp));
            }
        }
    }
    return fMomProp;
}

double TColLoadList::NetMomentMaj()
{
    return std::fabs(DesTotMomentMaj()) * MomProp();
}

double TColLoadList::NetMomentMin()
{
    return std::fabs(DesTotMomentMin()) * MomProp();
}

// ---------------------------------------------------------------------------------------------
// Effective lengths

void TColLoadList::SetEffLenXPMajor(const QString& v)
{
    if (v != fEffLenXPMajor) {
        fEffLenXPMajor = NormaliseEffLenText(v);
        fEffLenMajormm = kNaN;
    }
}

void TColLoadList::SetEffLenXPMinor(const QString& v)
{
    if (v != fEffLenXPMinor) {
        fEffLenXPMinor = NormaliseEffLenText(v);
        fEffLenMinormm = kNaN;
    }
}

void TColLoadList::SetLengthm(float v)
{
    if (v != fLengthm) {
        fLengthm = v;
        fEffLenMajormm = fEffLenMinormm = kNaN;
        fMomProp = kNaN;
    }
}

void TColLoadList::SetAddMxxXP(const QString& v)
{
    if (v != fAddMxxXP) {
        fAddMxxXP = v;
        fAddMomentMaj = kNaN;
        ForgetNetMoments();
    }
}

void TColLoadList::SetAddMyyXP(const QString& v)
{
    if (v != fAddMyyXP) {
        fAddMyyXP = v;
        fAddMomentMin = kNaN;
        ForgetNetMoments();
    }
}

// The text in metres ("L" the column length, a plain number metres), worked out in mm. A text
// read without fault is kept with its length: the next calculation of the column (every trial
// section of a selection, and the sheet that ends it) takes it again without reading it again.
float TColLoadList::effLenmm(const QString& xp, const QString& field)
{
    QString t = SubstituteSymbol(xp, QLatin1Char('L'), FloatToStrDP(3, false, fLengthm));
    const QChar separator = CurrentNumberLocale().decimalSeparator;
    for (const EffLenRead& r : fEffLenRead)
        if (r.separator == separator && r.text == t)
            return r.mm;
    const QString asked = t;
    bool refused = false;
    const float mm =
        float(evalInput(this, t, 15, field, ColumnQuantity::EffectiveLength, &refused, &xp) * 1000.0);
    if (!refused && t == asked) {
        fEffLenRead[fNextEffLenRead] = {asked, separator, mm};
        fNextEffLenRead = (fNextEffLenRead + 1) % fEffLenRead.size();
    }
    return mm;
}

float TColLoadList::EffLenMajormm()
{
    if (std::isnan(fEffLenMajormm))
        fEffLenMajormm = effLenmm(fEffLenXPMajor, QStringLiteral("major axis effective length"));
    return fEffLenMajormm;
}

float TColLoadList::EffLenMinormm()
{
    if (std::isnan(fEffLenMinormm))
        fEffLenMinormm = effLenmm(fEffLenXPMinor, QStringLiteral("minor axis effective length"));
    return fEffLenMinormm;
}

float TColLoadList::EffLenMajorm()
{
    return EffLenMajormm() / 1000.0f;
}

float TColLoadList::EffLenMinorm()
{
    return EffLenMinormm() / 1000.0f;
}

} // namespace vt
