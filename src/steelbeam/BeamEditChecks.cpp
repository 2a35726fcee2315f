#include "steelbeam/BeamEditChecks.h"

#include "core/Evaluator.h"
#include "core/TypedNumber.h"
#include "loads/LoadExpr.h"
#include "loads/ReactionSource.h"
#include "steelbeam/BeamSteelData.h"
#include "steelbeam/StlBeam.h"


#include <algorithm>
#include <cmath>
#include <limits>

namespace vt
{
namespace
{

const QString kChecksNA = QStringLiteral("N/A");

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

PageFieldProblem floatField(const TypedTexts& typed, const QString& key, const QString& field, double v,
                            double lo, double hi, const QString& unit, const QString& source = {})
{
    return numberField(typed, key, field, v, false, lo, hi, unit, source);
}

// A text the project file keeps to `chars` characters: a longer one would not come back as typed.
PageFieldProblem lengthField(const QString& key, const QString& field, const QString& text, int chars)
{
    if (text.trimmed().size() <= chars)
        return {};
    return problem(key, field, text,
                   QStringLiteral("longer than %1 characters (the most the project file keeps)").arg(chars));
}

// An effective-length text with "L" (and "D") put in as the calculation puts them in.
QString effLengthProbe(QString t, bool cantilever)
{
    t = t.toUpper();
    if (cantilever) {
        t.replace(QLatin1Char('L'), QStringLiteral("*1"));
    } else {
        t.replace(QLatin1Char('L'), QStringLiteral("x1"));
        t.replace(QLatin1Char('D'), QStringLiteral("*500/1000"));
        t.replace(QStringLiteral("+*"), QStringLiteral("+"));
        if (t.startsWith(QLatin1Char('x')))
            t.remove(0, 1);
    }
    if (t.startsWith(QLatin1Char('*')))
        t.remove(0, 1);
    return t;
}

// A text read as an expression: its problem, else the value's range problem.
PageFieldProblem exprField(const QString& key, const QString& field, const QString& text,
                           const QString& probe, double lo, double hi, const QString& unit, bool loOpen,
                           const QString& source = {})
{
    if (const QString why = ExprTextProblem(probe); !why.isEmpty())
        return problem(key, field, text, why);
    const double v = ExprTextValue(probe);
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

} // namespace

QString PageFieldProblem::Message() const
{
    return TypedFieldMessage(field, text, reason);
}

QString ExprTextProblem(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return QStringLiteral("a value is needed");
    // A value kept marked "?" for correction (the evaluator would drop the mark as a unit letter).
    if (t.contains(QLatin1Char('?')))
        return QStringLiteral("value marked \"?\" is not read: correct it");
    // The evaluator drops letters as units: letters alone would read as 0.
    if (!HoldsANumber(t))
        return QStringLiteral("not a number");
    const EvalResult e = TryEvaluateExpression(t);
    if (e.ok && std::isfinite(e.value))
        return {};
    const QString m = EvalErrorPlain(e.message);
    return m.isEmpty() ? QStringLiteral("cannot be read") : m;
}

double ExprTextValue(const QString& text)
{
    if (!ExprTextProblem(text).isEmpty())
        return std::numeric_limits<double>::quiet_NaN();
    return TryEvaluateExpression(text.trimmed()).value;
}

namespace
{

// Texts longer than the project file keeps are refused, typed or read (the reader keeps a text as
// written rather than cut it to a different value).
std::vector<PageFieldProblem> steelExprProblems(const SteelPageFields& f, double spanM)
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
    const QString needed = QStringLiteral("a value is needed");
    // Cantilever effective lengths ("2.5L"; empty takes 2.5L; 0 is full restraint).
    const QString cantNames[2] = {QStringLiteral("R1 cantilever effective length"),
                                  QStringLiteral("R2 cantilever effective length")};
    const QString* cant[2] = {&f.CantR1EffL, &f.CantR2EffL};
    const char* cantKeys[2] = {"CantEffL1", "CantEffL2"};
    for (int i = 0; i < 2; ++i) {
        const QString& t = *cant[i];
        const QString key = QString::fromLatin1(cantKeys[i]);
        if (cleared(cantKeys[i], t)) {
            add(problem(key, cantNames[i], t, needed + QStringLiteral(" (2.5L is usual)")));
            continue;
        }
        if (t.trimmed().isEmpty())
            continue;
        if (PageFieldProblem p = lengthField(key, cantNames[i], t, kCantEffLChars); p.Refused()) {
            add(std::move(p));
            continue;
        }
        add(exprField(key, cantNames[i], t, effLengthProbe(t, true), 0.0, kMaxLoadReach_m, {}, false));
    }
    // Restraint positions: on the span.
    if (f.Restraint == srcSome && f.PositionsEnabled) {
        for (int i = 1; i <= 5; ++i) {
            const QString& t = f.RestPos[static_cast<std::size_t>(i)];
            if (t.trimmed().isEmpty() || t == kChecksNA)
                continue;
            const QString key = QStringLiteral("RestPos%1").arg(i);
            const QString name = QStringLiteral("Restraint position %1").arg(i);
            if (PageFieldProblem p = lengthField(key, name, t, kRestPosChars); p.Refused()) {
                add(std::move(p));
                continue;
            }
            const bool spanKnown = spanM > 0.0;
            add(exprField(key, name, t, t, 0.0, spanKnown ? spanM : kMaxLoadReach_m, QStringLiteral("m"),
                          false, spanKnown ? QStringLiteral("the span") : QString()));
        }
    }
    // The user's effective length ("1.0L", "6.0 m", "0.9L+2D"; empty takes 1.0L).
    if (f.Restraint == srcUser) {
        if (cleared("UserEffL", f.UserEffL))
            add(problem(QStringLiteral("UserEffL"), QStringLiteral("Effective length"), f.UserEffL,
                        needed + QStringLiteral(" (1.0L is the span)")));
        else if (!f.UserEffL.trimmed().isEmpty())
            add(exprField(QStringLiteral("UserEffL"), QStringLiteral("Effective length"), f.UserEffL,
                          effLengthProbe(f.UserEffL, false), 0.0, kMaxLoadReach_m, QStringLiteral("m"),
                          true));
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
        if (cleared(d.key, t)) {
            add(problem(key, name, t, needed + QStringLiteral(" (%1 is usual)").arg(QLatin1String(d.usual))));
            continue;
        }
        if (t.isEmpty())
            continue;
        if (PageFieldProblem p = lengthField(key, name, t, kDeflLimitChars); p.Refused()) {
            add(std::move(p));
            continue;
        }
        QString probe = t;
        probe.replace(QLatin1Char('l'), QLatin1Char('L'));
        probe = probe.contains(QLatin1Char('L')) ? DeflectionLimitExpr(probe, 1.0f) : probe;
        PageFieldProblem p = exprField(key, name, t, probe, 0.0, std::numeric_limits<double>::max(),
                                       QStringLiteral("mm"), true);
        if (!p.Refused() && !DeflectionLimitMm(t, 1.0f))
            p = problem(key, name, t, QStringLiteral("cannot be read"));
        add(std::move(p));
    }
    return out;
}

} // namespace

std::vector<PageFieldProblem> SteelExprFieldProblems(const SteelPageFields& f, double spanM)
{
    return steelExprProblems(f, spanM);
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
    return steelExprProblems(f, spanM);
}

PageFieldProblem FirstSteelFieldProblem(const SteelPageFields& f, double spanM)
{
    EvalNoDialogScope noDialog;
    const QString mm = QStringLiteral("mm");
    if (PageFieldProblem p = firstOf({
            intField(f.Typed, QStringLiteral("MinW"), QStringLiteral("Minimum section width"), f.MinW, 0,
                     kMaxDimension_mm, mm),
            intField(f.Typed, QStringLiteral("MaxW"), QStringLiteral("Maximum section width"), f.MaxW, 0,
                     kMaxDimension_mm, mm),
        });
        p.Refused())
        return p;
    if (std::vector<PageFieldProblem> expr = SteelExprFieldProblems(f, spanM); !expr.empty())
        return expr.front();
    if (f.SectionRefused && f.Consider == TStlOrder::soCheck)
        return problem(QStringLiteral("Section"), QStringLiteral("Section to check"), f.SectionName,
                       QStringLiteral("not in the section tables: choose the section to check, or let the "
                                      "beam choose its own by weight or depth"));
    return intField(f.Typed, QStringLiteral("FlagIf"), QStringLiteral("Flag percentage"), f.FlagIf, 0, 100,
                    QStringLiteral("%"));
}

namespace
{

// A bearing length: 0 (the calculation puts in the least length it needs) or from the overall width
// of the beam's members up to the largest bearing.
PageFieldProblem bearingLength(const TypedTexts& typed, const QString& key, const QString& field, int len,
                               int minLen)
{
    if (PageFieldProblem p = intField(typed, key, field, len, 0, kMaxBearingSizeMm, QStringLiteral("mm"));
        p.Refused())
        return p;
    double v = len;
    QString text = QString::number(len);
    if (const auto it = typed.constFind(key); it != typed.constEnd()) {
        v = ReadTypedNumber(*it, true).value;
        text = *it;
    }
    if (v == 0.0 || minLen <= 0 || v >= minLen)
        return {};
    return problem(key, field, text,
                   QStringLiteral("less than %1 mm, the overall width of the beam (allowed: 0 for the least "
                                  "length needed, or %1 to %2 mm)")
                       .arg(minLen)
                       .arg(kMaxBearingSizeMm));
}

} // namespace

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
            if (PageFieldProblem p = firstOf({
                    floatField(f.Typed, k + QStringLiteral("Masonry"),
                               r + QStringLiteral(" masonry strength"), e.Masonry, kMasonryMin, kMasonryMax,
                               QStringLiteral("N/mm2")),
                    intField(f.Typed, k + QStringLiteral("Wid"), r + QStringLiteral(" bearing width"), e.Wid,
                             kMinBearingWidthMm, kMaxBearingSizeMm, mm),
                    bearingLength(f.Typed, k + QStringLiteral("Len"), r + QStringLiteral(" bearing length"),
                                  e.Len, e.LenMin),
                    intField(
                        f.Typed, k + QStringLiteral("Plate"),
                        r + (plate ? QStringLiteral(" plate thickness") : QStringLiteral(" padstone height")),
                        e.Plate, 0, kMaxBearingHeightMm, mm),
                });
                p.Refused())
                return p;
        }
        if (!e.IncAddLoad)
            continue;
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
                                   QStringLiteral("the reaction brought forward is over 1,000,000 kN"));
                continue;
            }
            if (const QString why = ExprTextProblem(t); !why.isEmpty())
                return problem(key, name, t, why);
            if (!LoadValueInRange(ExprTextValue(t)))
                return problem(key, name, t, QStringLiteral("over 1,000,000 kN"));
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
    // The sizes the section takes (the limits shown on the page), else the physical range.
    const bool limits = f.HasLimits && f.WidthMax > 0 && f.HeightMax > 0;
    if (PageFieldProblem p = firstOf({
            floatField(f.Typed, QStringLiteral("X1"), QStringLiteral("Opening position"), f.X1, 0.0,
                       spanKnown ? spanM : kMaxLoadReach_m, QStringLiteral("m"),
                       spanKnown ? QStringLiteral("the span") : QString()),
            intField(f.Typed, QStringLiteral("Len"), QStringLiteral("Opening width"), f.Len, 0,
                     limits ? f.WidthMax : kMaxDimension_mm, mm, limits ? f.WidthSource : QString()),
            intField(f.Typed, QStringLiteral("Ht"), QStringLiteral("Opening height"), f.Ht, 0,
                     limits ? f.HeightMax : kMaxDimension_mm, mm, limits ? f.HeightSource : QString()),
        });
        p.Refused())
        return p;
    // "=" centres the opening; otherwise mm from the top of the beam to the top of the opening.
    const QString v = f.VPos.trimmed();
    if (v.startsWith(QLatin1Char('=')))
        return {};
    return exprField(QStringLiteral("VPos"), QStringLiteral("Opening level from the top of the beam"), f.VPos,
                     v, 0.0, kMaxDimension_mm, mm, false);
}

PageFieldProblem FirstSpliceFieldProblem(const SplicePageFields& f, double spanM)
{
    if (f.Type == spNone)
        return {};
    const bool spanKnown = spanM > 0.0;
    const double hi = spanKnown ? spanM : kMaxLoadReach_m;
    const QString m = QStringLiteral("m");
    const QString source = spanKnown ? QStringLiteral("the span") : QString();
    if (PageFieldProblem p = firstOf({
            floatField(f.Typed, QStringLiteral("Pos1"), QStringLiteral("Splice position 1"), f.Pos1, 0.0, hi,
                       m, source),
            floatField(f.Typed, QStringLiteral("Pos2"), QStringLiteral("Splice position 2"), f.Pos2, 0.0, hi,
                       m, source),
        });
        p.Refused())
        return p;
    for (const SpliceFieldDef& d : SpliceFieldDefs()) {
        if (d.type != f.Type)
            continue;
        const int v = f.*(d.member);
        const QString key = QString::fromLatin1(d.key), name = QString::fromLatin1(d.name);
        if (d.max == 0)
            continue; // a diameter is chosen from the list (one not in it is shown as 16)
        const bool count = key.contains(QLatin1String("Pairs"));
        if (PageFieldProblem p =
                intField(f.Typed, key, name, v, 0, d.max, count ? QString() : QStringLiteral("mm"));
            p.Refused())
            return p;
    }
    return {};
}

const std::vector<SpliceFieldDef>& SpliceFieldDefs()
{
    const int D = kMaxDimension_mm, T = kMaxSplicePlateThk_mm, P = kMaxBoltPairs;
    static const std::vector<SpliceFieldDef> defs{
        {spEndPlate, "EPPlateHt", "End plate height", &SplicePageFields::EPPlateHt, D},
        {spEndPlate, "EPPlateWid", "End plate width", &SplicePageFields::EPPlateWid, D},
        {spEndPlate, "EPPlateThk", "End plate thickness", &SplicePageFields::EPPlateThk, T},
        {spEndPlate, "EPBolt1Down", "Top of plate to first bolt pair", &SplicePageFields::EPBolt1Down, D},
        {spEndPlate, "EPBolt2Down", "Top of plate to second bolt pair", &SplicePageFields::EPBolt2Down, D},
        {spEndPlate, "EPBoltPairs", "End plate bolt pairs", &SplicePageFields::EPBoltPairs, P},
        {spEndPlate, "EPBoltHPitch", "End plate horizontal bolt pitch", &SplicePageFields::EPBoltHPitch, D},
        {spEndPlate, "EPBoltVPitch", "End plate vertical bolt pitch", &SplicePageFields::EPBoltVPitch, D},
        {spEndPlate, "EPBoltDiam", "End plate bolt diameter", &SplicePageFields::EPBoltDiam, 0},
        {spFlangePlate, "FPPlateLen", "Flange plate length", &SplicePageFields::FPPlateLen, D},
        {spFlangePlate, "FPPlateWid", "Flange plate width", &SplicePageFields::FPPlateWid, D},
        {spFlangePlate, "FPPlateThk", "Flange plate thickness", &SplicePageFields::FPPlateThk, T},
        {spFlangePlate, "FPBoltPairs", "Bolt pairs per flange", &SplicePageFields::FPBoltPairs, P},
        {spFlangePlate, "FPBolt1Pitch", "Distance between the bolt pairs nearest the splice",
         &SplicePageFields::FPBolt1Pitch, D},
        {spFlangePlate, "FPBoltHPitch", "Flange plate cross pitch", &SplicePageFields::FPBoltHPitch, D},
        {spFlangePlate, "FPBoltLPitch", "Flange plate longitudinal pitch", &SplicePageFields::FPBoltLPitch,
         D},
        {spFlangePlate, "FPBoltDiam", "Flange plate bolt diameter", &SplicePageFields::FPBoltDiam, 0},
        {spFlangePlate, "FPWPWid", "Web plate width", &SplicePageFields::FPWPWid, D},
        {spFlangePlate, "FPWPHt", "Web plate height", &SplicePageFields::FPWPHt, D},
        {spFlangePlate, "FPWPThk", "Web plate thickness", &SplicePageFields::FPWPThk, T},
        {spFlangePlate, "FPWPBoltPairs", "Web plate bolt pairs", &SplicePageFields::FPWPBoltPairs, P},
        {spFlangePlate, "FPWPBoltHPitch", "Web plate horizontal bolt pitch",
         &SplicePageFields::FPWPBoltHPitch, D},
        {spFlangePlate, "FPWPBoltVPitch", "Web plate vertical bolt pitch", &SplicePageFields::FPWPBoltVPitch,
         D},
        {spFlangePlate, "FPWPBoltDiam", "Web plate bolt diameter", &SplicePageFields::FPWPBoltDiam, 0},
    };
    return defs;
}

} // namespace vt
