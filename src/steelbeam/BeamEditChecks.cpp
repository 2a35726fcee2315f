#include "steelbeam/BeamEditChecks.h"

#include "core/Evaluator.h"
#include "core/NumberLocale.h"
#include "core/NumberText.h"
#include "core/TypedNumber.h"
#include "loads/LoadExpr.h"
#include "loads/ReactionSource.h"
#include "project/FieldDomain.h"
#include "project/ItemTypes.h"
#include "project/SteelCatalogue.h"
#include "project/SteelUtils.h"
#include "project/StlSection.h"
#include "splices/SpliceFields.h"
#include "steelbeam/BeamFields.h"
#include "steelbeam/BeamSteelData.h"
#include "steelbeam/Masonry.h"
#include "steelbeam/SteelBeamText.h"
#include "steelbeam/StlBeam.h"
#include "steelbeam/WebOpeningLimits.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace vt
{
namespace
{

const QString kChecksNA = QStringLiteral("N/A");

// "N/A": no value of any field (the evaluator would read it as 0, a full restraint or no limit).
bool NotApplicable(const QString& text)
{
    return text.trimmed().compare(QLatin1String("N/A"), Qt::CaseInsensitive) == 0;
}

PageFieldProblem problem(const QString& key, const QString& field, const QString& text, const QString& reason)
{
    return PageFieldProblem{key, field, text.trimmed(), reason};
}

QString rangeReason(double v, double lo, double hi, const QString& unit, const QString& source = {})
{
    return RangeReason(v, lo, hi, unit, source);
}

// A number box of the page: its text as typed when the editor gave it (empty, letters or a number
// that is not whole are refused as such), else the value the page holds; then its range. Every
// refusal names the range allowed.
PageFieldProblem numberField(const TypedTexts& typed, const QString& key, const QString& field, double v,
                             bool whole, double lo, double hi, const QString& unit,
                             const QString& source = {})
{
    if (const auto it = typed.constFind(key); it != typed.constEnd()) {
        const QString why = TypedNumberProblem(*it, whole, lo, hi, unit, source);
        return why.isEmpty() ? PageFieldProblem{} : problem(key, field, *it, why);
    }
    const QString why = rangeReason(v, lo, hi, unit, source);
    return why.isEmpty() ? PageFieldProblem{}
                         : problem(key, field, whole ? QString::number(v, 'f', 0) : QString::number(v), why);
}

PageFieldProblem intField(const TypedTexts& typed, const QString& key, const QString& field, int v, int lo,
                          int hi, const QString& unit, const QString& source = {})
{
    return numberField(typed, key, field, v, true, lo, hi, unit, source);
}

// A number box of a field declared in BeamFields.h: its text as typed (else the value the page
// holds) in the field's domain, refused in the words the project file's reader gives for the same
// value.
PageFieldProblem declaredField(const TypedTexts& typed, const QString& key, const QString& field, double v,
                               const FieldDomain& d)
{
    if (const auto it = typed.constFind(key); it != typed.constEnd()) {
        const QString why = FieldTypedProblem(d, *it);
        return why.isEmpty() ? PageFieldProblem{} : problem(key, field, *it, why);
    }
    const QString why = FieldValueProblem(d, v);
    return why.isEmpty()
               ? PageFieldProblem{}
               : problem(key, field,
                         d.form == FieldForm::WholeNumber ? QString::number(v, 'f', 0) : QString::number(v),
                         why);
}

// An effective-length text with "L" (and "D") put in as the calculation puts them in. A span's
// text takes the span where it is known (3.000 m makes "3-1L" 0 m, no effective length), else
// 1 m; a cantilever's takes 1 m (its length is the calculation's).
QString effLengthProbe(QString t, bool cantilever, double spanM = 0.0)
{
    t = t.toUpper();
    if (cantilever) {
        t.replace(QLatin1Char('L'), QStringLiteral("*1"));
    } else {
        t.replace(QLatin1Char('L'),
                  QStringLiteral("x") + (spanM > 0.0 ? FloatToStrDP(3, false, static_cast<float>(spanM))
                                                     : QStringLiteral("1")));
        t.replace(QLatin1Char('D'), QStringLiteral("*500/1000"));
        t.replace(QStringLiteral("+*"), QStringLiteral("+"));
        if (t.startsWith(QLatin1Char('x')))
            t.remove(0, 1);
    }
    if (t.startsWith(QLatin1Char('*')))
        t.remove(0, 1);
    return t;
}

// A text read as an expression: its form and the evaluator's reading of its probe, else the
// value's range. Without a form the text is read as the evaluator reads it.
PageFieldProblem exprField(const QString& key, const QString& field, const QString& text,
                           const QString& probe, const NumberForm* form, double lo, double hi,
                           const QString& unit, bool loOpen, const QString& source = {})
{
    if (const QString why = ExprTextProblem(text, form, probe); !why.isEmpty())
        return problem(key, field, text, why);
    // The text has passed its checks: only its value is read here (the checks are not run twice).
    const double v = TryEvaluateExpression(probe.isEmpty() ? text.trimmed() : probe.trimmed()).value;
    if (loOpen && v <= lo)
        return problem(key, field, text, QStringLiteral("must be more than %1").arg(lo));
    const QString why = rangeReason(v, lo, hi, unit, source);
    return why.isEmpty() ? PageFieldProblem{} : problem(key, field, text, why);
}

PageFieldProblem firstOf(std::initializer_list<PageFieldProblem> list)
{
    for (const PageFieldProblem& p : list)
        if (p.Refused())
            return p;
    return {};
}

// An expression field of the steel page in its declared domain: its length, form, reading and
// range in the declaration's words, as the project file's reader gives them (FieldExprProblem,
// with the page's probe standing for its symbols). `moreThanLo`: a length or a limit, whose value
// at the domain's least (0) is none: named by what 0 would mean.
PageFieldProblem declaredExprField(const QString& key, const QString& field, const QString& text,
                                   const QString& probe, const FieldDomain& d, bool moreThanLo,
                                   double* value = nullptr)
{
    // A value kept marked "?" for correction (the evaluator would drop the mark as a unit letter).
    if (text.contains(QLatin1Char('?')))
        return problem(key, field, text, QStringLiteral("value marked \"?\" is not read: correct it"));
    double v = 0;
    if (const QString why = FieldExprProblem(d, text, probe.isEmpty() ? text : probe, &v); !why.isEmpty())
        return problem(key, field, text, why);
    if (moreThanLo && v <= d.lo)
        return problem(key, field, text,
                       QStringLiteral("is 0 or less: ") + QString::fromLatin1(d.zero) +
                           QStringLiteral(" (allowed: more than ") + FieldRangeText(d) + QLatin1Char(')'));
    if (value)
        *value = v;
    return {};
}

} // namespace

QString PageFieldProblem::Message() const
{
    return TypedFieldMessage(field, text, reason);
}

QString ExprTextProblem(const QString& text, const NumberForm* form, const QString& probe)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return QStringLiteral("a value is needed");
    // A value kept marked "?" for correction (the evaluator would drop the mark as a unit letter).
    if (t.contains(QLatin1Char('?')))
        return QStringLiteral("value marked \"?\" is not read: correct it");
    if (form) {
        if (const QString why = NumberFormProblem(t, *form); !why.isEmpty())
            return why;
    } else if (!HoldsANumber(t)) {
        // The evaluator drops letters as units: letters alone would read as 0.
        return QStringLiteral("not a number");
    }
    const EvalResult e = TryEvaluateExpression(probe.isEmpty() ? t : probe.trimmed());
    if (e.ok && std::isfinite(e.value))
        return {};
    return e.ok ? QStringLiteral("too large") : EvalRefusalReason(e);
}

double ExprTextValue(const QString& text, const NumberForm* form, const QString& probe)
{
    if (!ExprTextProblem(text, form, probe).isEmpty())
        return std::numeric_limits<double>::quiet_NaN();
    return TryEvaluateExpression(probe.isEmpty() ? text.trimmed() : probe.trimmed()).value;
}

const NumberForm& CantEffLengthForm()
{
    static const NumberForm f = FieldExprForm(kBeamCantEffLength);
    return f;
}

const NumberForm& RestraintPositionForm()
{
    static const NumberForm f = FieldExprForm(kBeamRestraintPosition);
    return f;
}

const NumberForm& UserEffLengthForm()
{
    static const NumberForm f = FieldExprForm(kBeamUserEffLength);
    return f;
}

const NumberForm& DeflectionLimitForm()
{
    static const NumberForm f = FieldExprForm(kBeamDeflectionLimit);
    return f;
}

const NumberForm& OpeningLevelForm()
{
    static const NumberForm f = FieldExprForm(kBeamOpeningLevel);
    return f;
}

const NumberForm& BearingAddLoadForm()
{
    static const NumberForm f = FieldExprForm(kBeamBearingAddLoad);
    return f;
}

QString BearingAddLoadProblem(const QString& text)
{
    // "N/A" is none of a load's texts: never read as 0 kN (empty is no load of that duration).
    if (NotApplicable(text))
        return QStringLiteral("a value, or nothing for no load, is needed");
    EvalNoDialogScope noDialog;
    if (const QString why = ExprTextProblem(text, &BearingAddLoadForm()); !why.isEmpty())
        return why;
    return FieldValueProblem(kBeamBearingAddLoad, ExprTextValue(text, &BearingAddLoadForm()));
}

QString SteelExprNeededReason(const QString& pageKey)
{
    const QString usual = pageKey.startsWith(QLatin1String("CantEffL")) ? QStringLiteral("2.5L is usual")
                          : pageKey == QLatin1String("UserEffL")        ? QStringLiteral("1.0L is the span")
                          : pageKey == QLatin1String("SpanMaxDef")      ? QStringLiteral("L/360 is usual")
                          : pageKey.startsWith(QLatin1String("CantMaxDef")) ? QStringLiteral("L/180 is usual")
                                                                            : QString();
    return usual.isEmpty() ? QStringLiteral("a value is needed")
                           : QStringLiteral("a value is needed (") + usual + QLatin1Char(')');
}

namespace
{

// Texts longer than the project file keeps are refused, typed or read (the reader keeps a text as
// written rather than cut it to a different value). `typed`: the page as the engineer applies it,
// where the restraint positions are held to what the calculation takes as typed (at least one,
// each inside the span, none twice), since it drops any other without a word.
std::vector<PageFieldProblem> steelExprProblems(const SteelPageFields& f, double spanM, bool typed)
{
    EvalNoDialogScope noDialog;
    std::vector<PageFieldProblem> out;
    const auto add = [&out](PageFieldProblem p) {
        if (p.Refused())
            out.push_back(std::move(p));
    };
    // An empty text takes its default only where it was read empty; one the engineer cleared is
    // refused (the default is never put in its place without a word).
    const auto cleared = [&f](const char* key, const QString& text) {
        return text.trimmed().isEmpty() && !f.EmptyWhenRead.contains(QString::fromLatin1(key));
    };
    // Cantilever effective lengths ("2.5L"; empty takes 2.5L; 0 is full restraint).
    const QString cantNames[2] = {QStringLiteral("R1 cantilever effective length"),
                                  QStringLiteral("R2 cantilever effective length")};
    const QString* cant[2] = {&f.CantR1EffL, &f.CantR2EffL};
    const char* cantKeys[2] = {"CantEffL1", "CantEffL2"};
    for (int i = 0; i < 2; ++i) {
        const QString& t = *cant[i];
        const QString key = QString::fromLatin1(cantKeys[i]);
        if (cleared(cantKeys[i], t) || NotApplicable(t)) {
            add(problem(key, cantNames[i], t, SteelExprNeededReason(key)));
            continue;
        }
        if (t.trimmed().isEmpty())
            continue;
        add(declaredExprField(key, cantNames[i], t, effLengthProbe(t, true), kBeamCantEffLength, false));
    }
    // Restraint positions: on the span. Typed, each is an intermediate restraint (BS 5950-1:2000
    // 4.3.5: the segment lengths between restraints): inside the span, at least one, none twice.
    if (f.Restraint == srcSome && f.PositionsEnabled) {
        const bool spanKnown = spanM > 0.0;
        const double hi = spanKnown ? spanM : kMaxLoadReach_m;
        // On the span, the beam's own bound, in the domain's words on every path (page, reader,
        // sheet): "is outside 0 to 6 m, the span".
        const FieldDomain onSpan = ItemBounded(kBeamRestraintPosition, spanM);
        std::array<double, 6> at{};
        int given = 0;
        for (int i = 1; i <= 5; ++i) {
            const QString& t = f.RestPos[static_cast<std::size_t>(i)];
            if (t.trimmed().isEmpty() || t == kChecksNA)
                continue;
            ++given;
            const QString key = QStringLiteral("RestPos%1").arg(i);
            const QString name = QStringLiteral("Restraint position %1").arg(i);
            // The calculation takes a restraint between the supports only; one at or beyond either
            // is dropped.
            const QString allowed =
                QStringLiteral(" (allowed: more than 0 and less than %1 m%2)")
                    .arg(QString::number(hi), spanKnown ? QStringLiteral(", the span") : QString());
            // Its length, form, reading and range on the span: the declaration's.
            double v = 0;
            PageFieldProblem p = declaredExprField(key, name, t, {}, onSpan, false, &v);
            if (!p.Refused()) {
                // At a support, compared as the calculation compares them, in single precision.
                const float vf = static_cast<float>(v), hf = static_cast<float>(hi);
                if (typed && vf == 0.0f)
                    p = problem(key, name, t,
                                QStringLiteral("at the support R1, not between the supports") + allowed);
                else if (typed && spanKnown && vf == hf)
                    p = problem(key, name, t,
                                QStringLiteral("at the support R2, not between the supports") + allowed);
                for (int j = 1; j < i && typed && !p.Refused(); ++j)
                    if (at[static_cast<std::size_t>(j)] > 0.0 &&
                        static_cast<float>(at[static_cast<std::size_t>(j)]) == vf)
                        p = problem(
                            key, name, t,
                            QStringLiteral("the same place as restraint position %1 (each place once)")
                                .arg(j));
                at[static_cast<std::size_t>(i)] = v;
            }
            add(std::move(p));
        }
        if (typed && given == 0)
            add(problem(
                QStringLiteral("RestPos1"), QStringLiteral("Restraint positions"), QString(),
                QStringLiteral("none given: \"Restrained at ...\" needs at least one place between the "
                               "supports, in m from R1 (or choose \"Unrestrained\")")));
    }
    // The user's effective length ("1.0L", "6.0 m", "0.9L+2D"; empty takes 1.0L).
    if (f.Restraint == srcUser) {
        if (cleared("UserEffL", f.UserEffL) || NotApplicable(f.UserEffL))
            add(problem(QStringLiteral("UserEffL"), QStringLiteral("Effective length"), f.UserEffL,
                        SteelExprNeededReason(QStringLiteral("UserEffL"))));
        else if (!f.UserEffL.trimmed().isEmpty())
            add(declaredExprField(QStringLiteral("UserEffL"), QStringLiteral("Effective length"), f.UserEffL,
                                  effLengthProbe(f.UserEffL, false, spanM), kBeamUserEffLength, true));
    }
    // Deflection limits ("L/360", "20"; empty takes the default).
    const struct {
        const QString* text;
        const char* key;
        const char* name;
        const char* usual;
    } defl[] = {{&f.SpanMaxDef, "SpanMaxDef", "Span deflection limit", "L/360"},
                {&f.CantR1MaxDef, "CantMaxDef1", "R1 cantilever deflection limit", "L/180"},
                {&f.CantR2MaxDef, "CantMaxDef2", "R2 cantilever deflection limit", "L/180"}};
    for (const auto& d : defl) {
        const QString t = d.text->trimmed();
        const QString key = QString::fromLatin1(d.key), name = QString::fromLatin1(d.name);
        if (cleared(d.key, t) || NotApplicable(t)) {
            add(problem(key, name, t, SteelExprNeededReason(key)));
            continue;
        }
        if (t.isEmpty())
            continue;
        QString probe = t;
        probe.replace(QLatin1Char('l'), QLatin1Char('L'));
        probe = probe.contains(QLatin1Char('L')) ? DeflectionLimitExpr(probe, 1.0f) : probe;
        PageFieldProblem p = declaredExprField(key, name, t, probe, kBeamDeflectionLimit, true);
        if (!p.Refused() && !DeflectionLimitMm(t, 1.0f))
            p = problem(key, name, t, QStringLiteral("cannot be read"));
        add(std::move(p));
    }
    return out;
}

} // namespace

std::vector<PageFieldProblem> SteelExprFieldProblems(const SteelPageFields& f, double spanM)
{
    return steelExprProblems(f, spanM, true);
}

std::vector<PageFieldProblem> SteelDataExprProblems(const TBeamSteelData& d, double spanM)
{
    // The fields as the page holds them, without the rest of the page (section, notes, memos). An
    // empty text of the data takes its default: it is read empty.
    SteelPageFields f;
    f.CantR1EffL = d.CantR1EffLXP;
    f.CantR2EffL = d.CantR2EffLXP;
    f.Restraint = d.RestCond;
    f.PositionsEnabled = d.RestCond == srcSome;
    for (int i = 1; i <= 5; ++i)
        f.RestPos[static_cast<std::size_t>(i)] = d.RestXP[static_cast<std::size_t>(i)];
    f.UserEffL = d.UserEffLXP;
    f.SpanMaxDef = d.SpanMaxDefXP;
    f.CantR1MaxDef = d.CantR1MaxDefXP;
    f.CantR2MaxDef = d.CantR2MaxDefXP;
    for (const char* key : {"CantEffL1", "CantEffL2", "UserEffL", "SpanMaxDef", "CantMaxDef1", "CantMaxDef2"})
        f.EmptyWhenRead.insert(QString::fromLatin1(key));
    return steelExprProblems(f, spanM, false);
}

SteelExprProblemsMemo::Inputs SteelExprProblemsMemo::inputsOf(const TBeamSteelData& d, double spanM)
{
    Inputs in;
    in.texts = {d.CantR1EffLXP, d.CantR2EffLXP,   d.RestXP[1],     d.RestXP[2],
                d.RestXP[3],    d.RestXP[4],      d.RestXP[5],     d.UserEffLXP,
                d.SpanMaxDefXP, d.CantR1MaxDefXP, d.CantR2MaxDefXP};
    in.restraint = static_cast<int>(d.RestCond);
    in.spanM = spanM;
    in.decimalSeparator = CurrentNumberLocale().decimalSeparator;
    in.thousandSeparator = CurrentNumberLocale().thousandSeparator;
    return in;
}

const std::vector<PageFieldProblem>& SteelExprProblemsMemo::Problems(const TBeamSteelData& d, double spanM)
{
    Inputs in = inputsOf(d, spanM);
    if (fInputs && *fInputs == in)
        return fProblems;
    // The readings of the last beams asked, most recent last.
    constexpr std::size_t kShared = 32;
    thread_local std::vector<std::pair<Inputs, std::vector<PageFieldProblem>>> shared;
    const auto found =
        std::find_if(shared.rbegin(), shared.rend(), [&in](const auto& entry) { return entry.first == in; });
    if (found != shared.rend()) {
        fProblems = found->second;
    } else {
        fProblems = SteelDataExprProblems(d, spanM);
        if (shared.size() == kShared)
            shared.erase(shared.begin());
        shared.emplace_back(in, fProblems);
    }
    fInputs = std::move(in);
    return fProblems;
}

namespace
{

// The overall widths a design by weight or depth takes sections from, as the selection takes
// them: one member of width B from MinW to MaxW; n side by side span B (2n - 1) with their gaps,
// which must reach MinW, and take B n of MaxW. A minimum above the maximum is refused, and so is a
// pair that no section of the types ticked fits (the selection would find none and report the
// heaviest allowed instead).
PageFieldProblem widthsProblem(const SteelPageFields& f)
{
    if (f.MinW > f.MaxW)
        return problem(QStringLiteral("MaxW"), QStringLiteral("Maximum section width"),
                       f.Typed.value(QStringLiteral("MaxW"), QString::number(f.MaxW)),
                       QStringLiteral("less than the minimum width, %1 mm (allowed: %1 to %2 mm)")
                           .arg(f.MinW)
                           .arg(kMaxDimension_mm));
    if (f.Consider == TStlOrder::soCheck)
        return {};
    const QString types = f.Ticked.isEmpty() ? QStringLiteral("BC") : f.Ticked;
    const int n = std::clamp(f.Members, 1, 3);
    bool anyOfTypes = false;
    float narrowest = 0, widest = 0;
    for (int i = 0; i < SectionCount(); ++i) {
        const TStlSection* s = SectionAt(i);
        if (!s || !types.contains(s->SecCode()))
            continue;
        if (s->IsAdvance() && PRJInfo().UseAdvSteel == uAdvIgnore)
            continue;
        if (s->NotMadeIn(f.Grade))
            continue;
        const float b = s->Width;
        const bool fits = n == 1 ? b >= static_cast<float>(f.MinW) && b <= static_cast<float>(f.MaxW)
                                 : b * static_cast<float>(2 * n - 1) >= static_cast<float>(f.MinW) &&
                                       b * static_cast<float>(n) <= static_cast<float>(f.MaxW);
        if (fits)
            return {};
        narrowest = anyOfTypes ? std::min(narrowest, b) : b;
        widest = anyOfTypes ? std::max(widest, b) : b;
        anyOfTypes = true;
    }
    if (!anyOfTypes)
        return {}; // no section of these types at all: the selection says so itself
    QStringList codes;
    for (QChar c : types)
        if (const QString code = SectionTypeCode(c); !code.isEmpty())
            codes << code;
    // "UB, UC or PFC"; "UB, UC and PFC".
    const auto listed = [&codes](const QString& last) {
        return codes.size() < 2
                   ? codes.join(QString())
                   : codes.mid(0, codes.size() - 1).join(QStringLiteral(", ")) + last + codes.last();
    };
    const auto mm = [](float v) { return QString::number(static_cast<double>(v), 'f', 1); };
    const QString members =
        n == 1 ? QStringLiteral("one member") : QStringLiteral("%1 members side by side").arg(n);
    return problem(QStringLiteral("MinW"), QStringLiteral("Section widths"),
                   QStringLiteral("%1 to %2").arg(f.MinW).arg(f.MaxW),
                   QStringLiteral("no %1 section fits them as %2 (the %3 sections are %4 to %5 mm wide; "
                                  "allowed: widths that take at least one of them)")
                       .arg(listed(QStringLiteral(" or ")), members, listed(QStringLiteral(" and ")),
                            mm(narrowest), mm(widest)));
}

} // namespace

PageFieldProblem FirstSteelFieldProblem(const SteelPageFields& f, double spanM)
{
    EvalNoDialogScope noDialog;
    const QString mm = QStringLiteral("mm");
    if (PageFieldProblem p = firstOf({
            declaredField(f.Typed, QStringLiteral("MinW"), QStringLiteral("Minimum section width"), f.MinW,
                          kBeamMinWidth),
            declaredField(f.Typed, QStringLiteral("MaxW"), QStringLiteral("Maximum section width"), f.MaxW,
                          kBeamMaxWidth),
        });
        p.Refused())
        return p;
    if (PageFieldProblem p = widthsProblem(f); p.Refused())
        return p;
    if (std::vector<PageFieldProblem> expr = SteelExprFieldProblems(f, spanM); !expr.empty())
        return expr.front();
    if (f.SectionRefused && f.Consider == TStlOrder::soCheck)
        return problem(QStringLiteral("Section"), QStringLiteral("Section to check"), f.SectionName,
                       QStringLiteral("not in the section tables: choose the section to check, or let the "
                                      "beam choose its own by weight or depth"));
    return declaredField(f.Typed, QStringLiteral("FlagIf"), QStringLiteral("Flag percentage"), f.FlagIf,
                         kBeamFlagPercent);
}

PageFieldProblem FirstBearingFieldProblem(const BearingPageFields& f, int ownerId)
{
    EvalNoDialogScope noDialog;
    const QString mm = QStringLiteral("mm");
    for (int end = 1; end <= 2; ++end) {
        const BearingEndFields& e = f.End[static_cast<std::size_t>(end - 1)];
        const QString r = QStringLiteral("R%1").arg(end);
        const QString k = r + QLatin1Char('.');
        if (e.MasonryEnabled()) {
            const bool plate = e.Type == 3;
            // A masonry code read from the file that is not valid gives no strength: the strength
            // beside it was never typed, and the code is named.
            if (const QString why = MasonryCodeProblem(e.MasRef); !why.isEmpty())
                return {k + QStringLiteral("Masonry"), r + QStringLiteral(" masonry code"), e.MasRef,
                        QStringLiteral("not valid: ") + why +
                            QStringLiteral("; choose the masonry with \"...\" or type its strength")};
            if (PageFieldProblem p = firstOf({
                    declaredField(f.Typed, k + QStringLiteral("Masonry"),
                                  r + QStringLiteral(" masonry strength"), e.Masonry, kBeamMasonryStrength),
                    // The sizes as the project file takes them: one the calculation cannot use as
                    // typed (a width below 25 mm, a length below the beam's width) is laid out by it,
                    // which says so with both, on the page and the sheet alike.
                    declaredField(f.Typed, k + QStringLiteral("Wid"), r + QStringLiteral(" bearing width"),
                                  e.Wid, kBeamBearingWidth),
                    declaredField(f.Typed, k + QStringLiteral("Len"), r + QStringLiteral(" bearing length"),
                                  e.Len, kBeamBearingLength),
                    declaredField(
                        f.Typed, k + QStringLiteral("Plate"),
                        r + (plate ? QStringLiteral(" plate thickness") : QStringLiteral(" padstone height")),
                        e.Plate, kBeamBearingHeight),
                });
                p.Refused())
                return p;
        }
        if (!e.IncAddLoad)
            continue;
        // The description in its declared domain, as the project file's reader takes it.
        if (const QString why = FieldTypedProblem(kBeamBearingLoadDesc, e.AddDesc); !why.isEmpty())
            return problem(k + QStringLiteral("AddDesc"), r + QStringLiteral(" additional load description"),
                           e.AddDesc, why);
        const QString* texts[2] = {&e.AddDead, &e.AddLive};
        const char* names[2] = {" additional dead load", " additional live load"};
        const char* keys[2] = {"AddDead", "AddLive"};
        for (int i = 0; i < 2; ++i) {
            const QString t = texts[i]->trimmed();
            const QString key = k + QString::fromLatin1(keys[i]);
            const QString name = r + QString::fromLatin1(names[i]);
            if (t.isEmpty())
                continue; // no load of that duration
            if (t.startsWith(QLatin1Char('#'))) {
                const ReactionRef ref = ParseReactionRef(t);
                if (!ref.valid)
                    return problem(
                        key, name, t,
                        QStringLiteral("not a reaction reference (#<item>R1 or #<item>R2, then D or L)"));
                if (ownerId > 0 && ref.item >= ownerId)
                    return problem(
                        key, name, t,
                        QStringLiteral("a reaction can be brought forward from an earlier item only"));
                if (const QString why = ReactionDurationProblem(t, i == 0); !why.isEmpty())
                    return problem(key, name, t, why);
                QString probe = t;
                const ReactionRefResult v = ReactionRefValue(probe, ownerId);
                if (v.ok && std::isfinite(v.value) && !LoadValueInRange(v.value))
                    return problem(key, name, t,
                                   QStringLiteral("the reaction brought forward ") +
                                       FieldValueProblem(kBeamBearingAddLoad, v.value));
                continue;
            }
            if (const QString why = BearingAddLoadProblem(t); !why.isEmpty())
                return problem(key, name, t, why);
        }
    }
    return {};
}

PageFieldProblem FirstOpeningFieldProblem(const OpeningPageFields& f, double spanM)
{
    if (!f.HasData || f.Selected < 0)
        return {};
    EvalNoDialogScope noDialog;
    const QString mm = QStringLiteral("mm");
    const bool spanKnown = spanM > 0.0;
    // The sizes the beam can take (the section's, or those of the deepest section a beam that
    // chooses its section may be given), else the physical range; an opening of 0 mm is none.
    const bool limits = f.HasLimits && f.WidthMax > 0 && f.HeightMax > 0;
    // The declared domain first (the project file's reader takes the same), then what this beam
    // can take: a position on its span, sizes its section allows.
    const auto size = [&](const QString& key, const QString& field, int v, const FieldDomain& d, int hi,
                          const QString& source) {
        if (PageFieldProblem p = declaredField(f.Typed, key, field, v, d); p.Refused())
            return p;
        return intField(f.Typed, key, field, v, 1, hi, mm, source);
    };
    // The whole opening on the span (up to the span less its width, the beam's own bound), in the
    // domain's words.
    const auto position = [&]() {
        return declaredField(f.Typed, QStringLiteral("X1"), QStringLiteral("Opening position"), f.X1,
                             OpeningPositionDomain(spanM, f.Len));
    };
    if (PageFieldProblem p = firstOf({
            position(),
            size(QStringLiteral("Len"), QStringLiteral("Opening width"), f.Len, kBeamOpeningLength,
                 limits ? f.WidthMax : kMaxDimension_mm, limits ? f.WidthSource : QString()),
            size(QStringLiteral("Ht"), QStringLiteral("Opening height"), f.Ht, kBeamOpeningDepth,
                 limits ? f.HeightMax : kMaxDimension_mm, limits ? f.HeightSource : QString()),
        });
        p.Refused())
        return p;
    // An opening no beam can take: one that runs past R2 (the check takes the position as the
    // opening's record holds it, in single precision).
    if (spanKnown) {
        if (const QString outside = OpeningSpanProblem(static_cast<float>(f.X1), f.Len, spanM);
            !outside.isEmpty()) {
            const double last = std::floor((spanM - f.Len / 1000.0) * 100.0 + 1e-6) / 100.0;
            const auto it = f.Typed.constFind(QStringLiteral("X1"));
            const QString text = it != f.Typed.constEnd() ? *it : FloatToStrFix(2, f.X1);
            return problem(QStringLiteral("X1"), QStringLiteral("Opening position"), text,
                           QStringLiteral("the opening ") +
                               (outside.startsWith(QLatin1String("it ")) ? outside.mid(3) : outside) +
                               (last >= 0.0 ? QStringLiteral(" (allowed for this width: 0 to ") +
                                                  FloatToStrFix(2, last) + QStringLiteral(" m)")
                                            : QStringLiteral(" (the span is shorter than the opening)")));
        }
    }
    // "=" centres the opening; otherwise mm from the top of the beam to the top of the opening.
    if (const QString why = OpeningLevelProblem(f.VPos); !why.isEmpty())
        return problem(QStringLiteral("VPos"), QStringLiteral("Opening level from the top of the beam"),
                       f.VPos, why);
    // On a section that is the beam's for good, a level that leaves the web depths above and below
    // the opening more than a factor of two apart is one the beam can never take.
    if (const QString v = f.VPos.trimmed(); !v.startsWith(QLatin1Char('=')) && f.FixedD > 0.0 && f.Ht > 0) {
        // The level as the check reads it (the text has passed its checks above).
        const double y = TryEvaluateExpression(v).value;
        const double above = y - f.FixedT, below = f.FixedD - 2.0 * f.FixedT - above - f.Ht;
        if (const QString why = OpeningPositionProblem(v, f.Ht, above, below, f.FixedT, f.FixedR);
            !why.isEmpty()) {
            const OpeningLevelRange r = OpeningLevelsTaken(f.FixedD, f.FixedT, f.FixedR, f.Ht);
            return problem(
                QStringLiteral("VPos"), QStringLiteral("Opening level from the top of the beam"), v,
                why + QStringLiteral(" in ") + f.FixedName +
                    (r.lo <= r.hi ? QStringLiteral(" (allowed for a %1 mm deep opening: %2 to %3 mm, or "
                                                   "\"=\" to centre it)")
                                        .arg(f.Ht)
                                        .arg(r.lo)
                                        .arg(r.hi)
                                  : QStringLiteral(" (allowed: \"=\" to centre it)")));
        }
    }
    return {};
}

QString OpeningLevelProblem(const QString& text)
{
    const QString v = text.trimmed();
    // Centred: "=", or "= (150)" as the check writes the level it centred the opening at. Any other
    // text after "=" ("=,5", "=100") is neither a centred opening nor a level, and is refused.
    if (v.startsWith(QLatin1Char('='))) {
        static const QRegularExpression centred(
            QStringLiteral("^=(?:\\s*\\(\\s*-?[0-9]+(?:\\.[0-9]+)?\\s*\\))?$"));
        if (centred.match(v).hasMatch())
            return {};
        return QStringLiteral("is not a level: \"=\" alone centres the opening on the beam's depth");
    }
    // Read as every number field is: "100 kN", "100abc" or "N/A" is no level in mm.
    EvalNoDialogScope noDialog;
    if (v.compare(QLatin1String("N/A"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("a value is needed");
    return exprField(QStringLiteral("VPos"), QStringLiteral("Opening level from the top of the beam"), text,
                     v, &OpeningLevelForm(), kBeamOpeningLevel.lo, kBeamOpeningLevel.hi,
                     QString::fromLatin1(kBeamOpeningLevel.unit), false)
        .reason;
}

PageFieldProblem FirstSpliceFieldProblem(const SplicePageFields& f, double spanM)
{
    if (f.Type == spNone)
        return {};
    // The positions on the span, the beam's own bound, and the sizes in the splice fields' declared
    // domains: in the words the project file's reader and the splice editors give.
    if (PageFieldProblem p = firstOf({
            declaredField(f.Typed, QStringLiteral("Pos1"), QStringLiteral("Splice position 1"), f.Pos1,
                          ItemBounded(kSplicePos1, spanM)),
            declaredField(f.Typed, QStringLiteral("Pos2"), QStringLiteral("Splice position 2"), f.Pos2,
                          ItemBounded(kSplicePos2, spanM)),
        });
        p.Refused())
        return p;
    for (const SpliceFieldDef& d : SpliceFieldDefs()) {
        if (d.type != f.Type)
            continue;
        if (d.max == 0)
            continue; // a diameter is chosen from the list (one not in it is shown as 16)
        if (PageFieldProblem p = declaredField(f.Typed, QString::fromLatin1(d.key),
                                               QString::fromLatin1(d.name), f.*(d.member), *d.domain);
            p.Refused())
            return p;
    }
    return {};
}

const std::vector<SpliceFieldDef>& SpliceFieldDefs()
{
    // The ranges are the splice fields' declared domains (SpliceFields.h), as the stand-alone splice
    // editors and the project-file reader take them.
    const auto hi = [](const FieldDomain& d) { return static_cast<int>(d.hi); };
    static const std::vector<SpliceFieldDef> defs{
        {spEndPlate, "EPPlateHt", "End plate height", &SplicePageFields::EPPlateHt, hi(kSpliceEPPlateHt),
         &kSpliceEPPlateHt},
        {spEndPlate, "EPPlateWid", "End plate width", &SplicePageFields::EPPlateWid, hi(kSpliceEPPlateWid),
         &kSpliceEPPlateWid},
        {spEndPlate, "EPPlateThk", "End plate thickness", &SplicePageFields::EPPlateThk,
         hi(kSpliceEPPlateThk), &kSpliceEPPlateThk},
        {spEndPlate, "EPBolt1Down", "Top of plate to first bolt pair", &SplicePageFields::EPBolt1Down,
         hi(kSpliceEPBolt1Down), &kSpliceEPBolt1Down},
        {spEndPlate, "EPBolt2Down", "Top of plate to second bolt pair", &SplicePageFields::EPBolt2Down,
         hi(kSpliceEPBolt2Down), &kSpliceEPBolt2Down},
        {spEndPlate, "EPBoltPairs", "End plate bolt pairs", &SplicePageFields::EPBoltPairs,
         hi(kSpliceEPBoltPairs), &kSpliceEPBoltPairs},
        {spEndPlate, "EPBoltHPitch", "End plate horizontal bolt pitch", &SplicePageFields::EPBoltHPitch,
         hi(kSpliceEPBoltHPitch), &kSpliceEPBoltHPitch},
        {spEndPlate, "EPBoltVPitch", "End plate vertical bolt pitch", &SplicePageFields::EPBoltVPitch,
         hi(kSpliceEPBoltVPitch), &kSpliceEPBoltVPitch},
        {spEndPlate, "EPBoltDiam", "End plate bolt diameter", &SplicePageFields::EPBoltDiam, 0, nullptr},
        {spFlangePlate, "FPPlateLen", "Flange plate length", &SplicePageFields::FPPlateLen,
         hi(kSpliceFPPlateLen), &kSpliceFPPlateLen},
        {spFlangePlate, "FPPlateWid", "Flange plate width", &SplicePageFields::FPPlateWid,
         hi(kSpliceFPPlateWid), &kSpliceFPPlateWid},
        {spFlangePlate, "FPPlateThk", "Flange plate thickness", &SplicePageFields::FPPlateThk,
         hi(kSpliceFPPlateThk), &kSpliceFPPlateThk},
        {spFlangePlate, "FPBoltPairs", "Bolt pairs per flange", &SplicePageFields::FPBoltPairs,
         hi(kSpliceFPBoltPairs), &kSpliceFPBoltPairs},
        {spFlangePlate, "FPBolt1Pitch", "Distance between the bolt pairs nearest the splice",
         &SplicePageFields::FPBolt1Pitch, hi(kSpliceFPBolt1Pitch), &kSpliceFPBolt1Pitch},
        {spFlangePlate, "FPBoltHPitch", "Flange plate cross pitch", &SplicePageFields::FPBoltHPitch,
         hi(kSpliceFPBoltHPitch), &kSpliceFPBoltHPitch},
        {spFlangePlate, "FPBoltLPitch", "Flange plate longitudinal pitch", &SplicePageFields::FPBoltLPitch,
         hi(kSpliceFPBoltLPitch), &kSpliceFPBoltLPitch},
        {spFlangePlate, "FPBoltDiam", "Flange plate bolt diameter", &SplicePageFields::FPBoltDiam, 0,
         nullptr},
        {spFlangePlate, "FPWPWid", "Web plate width", &SplicePageFields::FPWPWid, hi(kSpliceFPWPWid),
         &kSpliceFPWPWid},
        {spFlangePlate, "FPWPHt", "Web plate height", &SplicePageFields::FPWPHt, hi(kSpliceFPWPHt),
         &kSpliceFPWPHt},
        {spFlangePlate, "FPWPThk", "Web plate thickness", &SplicePageFields::FPWPThk, hi(kSpliceFPWPThk),
         &kSpliceFPWPThk},
        {spFlangePlate, "FPWPBoltPairs", "Web plate bolt pairs", &SplicePageFields::FPWPBoltPairs,
         hi(kSpliceFPWPBoltPairs), &kSpliceFPWPBoltPairs},
        {spFlangePlate, "FPWPBoltHPitch", "Web plate horizontal bolt pitch",
         &SplicePageFields::FPWPBoltHPitch, hi(kSpliceFPWPBoltHPitch), &kSpliceFPWPBoltHPitch},
        {spFlangePlate, "FPWPBoltVPitch", "Web plate vertical bolt pitch", &SplicePageFields::FPWPBoltVPitch,
         hi(kSpliceFPWPBoltVPitch), &kSpliceFPWPBoltVPitch},
        {spFlangePlate, "FPWPBoltDiam", "Web plate bolt diameter", &SplicePageFields::FPWPBoltDiam, 0,
         nullptr},
    };
    return defs;
}

} // namespace vt
