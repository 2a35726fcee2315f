// The steel column's block of project-file lines (written and read back, older keys included),
// its element of the XML export and its QA lines.

#include "columns/BaseColumn.h"
#include "project/FileValues.h"

#include "columns/ColumnFields.h"
#include "columns/ColumnFormats.h"
#include "columns/ColumnLoads.h"
#include "core/NumberForm.h"
#include "core/NumberText.h"
#include "core/PlainText.h"
#include "core/TextUtils.h"
#include "loads/LoadLines.h"
#include "loads/ReactionSource.h"
#include "platform/Xml.h"
#include "project/FieldDomain.h"
#include "project/ProjectReader.h"
#include "project/ProjectValues.h"
#include "project/SteelCatalogue.h"
#include "project/StlSection.h"

#include <cmath>
#include <optional>
#include <utility>

namespace vt
{

namespace
{

// An expression read from a file: "." becomes the locale's decimal separator. A text holding a
// "," is kept as read and saved back as read. In a "." locale it is refused as a decimal comma
// when it is evaluated; in a "," locale, where it would be read as decimals, it is refused on the
// column now (named with its reason in the read's warning, `key` and `field` naming it): the
// numbers of a project file are written with "." whatever the locale, so "3,5" is never 3.5.
QString ExprFromFile(TCalcItem& item, const QString& value, const QString& key, const QString& field)
{
    if (!value.contains(QLatin1Char(',')))
        return SysSeparatedStr(value);
    if (DecimalCommaRefusedOnRead(value))
        item.RefuseFileValue(key, field, value, kDecimalCommaInFile);
    return value;
}

// A load's value or offset of a form no column takes ("1e2", "5abc") or beyond its physical range:
// named in the read's warning with the reason the column's sheet gives (the column fails naming it
// when it is worked out; the text is kept as read). A reference ("#"), a text marked "?" and an
// empty one are left to their own rules.
// True when it is refused: its text is then saved back as read (never in the writer's form of the
// number it was read as, which would read without a word).
bool NoteFormRefused(int itemId, const QString& key, const QString& field, const QString& value,
                     ColumnQuantity q)
{
    if (!ReadingCurrentFormFile())
        return false;
    const QString t = value.trimmed();
    if (t.isEmpty() || t.startsWith(QLatin1Char('?')))
        return false;
    if (t.startsWith(QLatin1Char('#')) && DomainOf(q).references) {
        // A reaction brought forward: named now when it is no reference, names an item the file
        // does not hold, the column itself or a later item (a reference to an earlier item of the
        // file is worked out when the column is). Where the field takes none, its form says so.
        const QString why = ReactionRefReadProblem(t, itemId);
        if (!why.isEmpty())
            NoteValueRefusedOnRead(itemId, key, value,
                                   QStringLiteral("the ") + field + QStringLiteral(": ") + why);
        return !why.isEmpty();
    }
    // The declaration's reason, as the editor gives it: the form, the evaluator's reading and the
    // range (an expression in "L" or "W", whose value waits for the column's, is held to its form).
    // A decimal comma is the caller's (kDecimalCommaInFile).
    if (DecimalCommaRefusedOnRead(t))
        return false;
    const QString why = FieldExprProblem(DomainOf(q), t.contains(QLatin1Char(',')) ? t : SysSeparatedStr(t));
    if (!why.isEmpty())
        NoteValueRefusedOnRead(itemId, key, value,
                               QStringLiteral("the ") + field + QStringLiteral(": ") + why);
    return !why.isEmpty();
}

// Why an empty value or "N/A" of an expression field is no value: the declaration's reason.
QString NoValueReason(const FieldDomain& d, const QString& v)
{
    const QString why = FieldExprProblem(d, v);
    return why.isEmpty() ? QStringLiteral("is not a number (allowed: ") + FieldRangeText(d) + QLatin1Char(')')
                         : why;
}

// A plain number of a column's line within its field's domain (ColumnFields.h); otherwise the
// value is refused on the column (kept as read under the field's key, named as the field) and
// nothing is returned, so the column keeps what it had.
std::optional<double> ColumnFileNumber(TCalcItem& item, const QString& line, const FieldDomain& d)
{
    const QString text = PrjValueText(line);
    double v = 0;
    if (const QString why = FieldFileProblem(d, text, v); !why.isEmpty()) {
        item.RefuseFileValue(QString::fromLatin1(d.key), QString::fromLatin1(d.field), text, why);
        return std::nullopt;
    }
    return v;
}

// A whole number of a column's line within its field's domain; otherwise refused on the column
// (kept as read) and nothing is returned.
std::optional<int> ColumnFileWhole(TCalcItem& item, const QString& line, const FieldDomain& d)
{
    const QString text = PrjValueText(line);
    double v = 0;
    if (const QString why = FieldFileProblem(d, text, v); !why.isEmpty()) {
        item.RefuseFileValue(QString::fromLatin1(d.key), QString::fromLatin1(d.field), text, why);
        return std::nullopt;
    }
    return static_cast<int>(v);
}

// A whole number of a column's line with no range of its own (print options): refused beyond the
// file's whole numbers, saying so.
std::optional<int> ColumnFileInt(TCalcItem& item, const QString& line, const QString& key,
                                 const QString& field)
{
    const QString text = PrjValueText(line);
    int v = 0;
    if (const QString why = FileIntProblem(text, v); !why.isEmpty()) {
        item.RefuseFileValue(key, field, text, why);
        return std::nullopt;
    }
    return v;
}

TConcGrade ConcFromFcu(int fcu)
{
    if (fcu < 25)
        return C1620;
    if (fcu < 30)
        return C2025;
    if (fcu < 35)
        return C2530;
    if (fcu < 37)
        return C2835;
    if (fcu < 40)
        return C3037;
    if (fcu < 45)
        return C3240;
    if (fcu < 50)
        return C3545;
    return C4050;
}

// "aaf", "aw": the base plate's combined load factor (kept with the data, not used by the
// calculation, which takes 1.4 dead + 1.6 live), held to 1.4 .. 1.6 as the editor shows it; any
// other value, or a text that is not a number, becomes 1.6.
float BaseFactorFromFile(const QString& line)
{
    const float f = PrjValueFloat(line);
    return f >= 1.399999f && f <= 1.600001f ? f : 1.6f;
}

// The field of a refused older grade key (the whole line is kept as read).
const QString kOlderGradeKey = QStringLiteral("older steel grade key");
// The codes of the column's coded lines, as the writer stores them. Any other value is refused
// (kept as read and saved back) and the column is not designed.
const QStringList kGradeCodes = {QStringLiteral("43"), QStringLiteral("50"), QStringLiteral("S275"),
                                 QStringLiteral("S355")};
const QStringList kPositionCodes = {QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("2"),
                                    QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("-")};
const QStringList kOrderCodes = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")};
const QStringList kBaseCodes = {QStringLiteral("1"), QStringLiteral("0")};
const QStringList kFlagCodes = {QStringLiteral("Y"), QStringLiteral("N"), QStringLiteral("Yes"),
                                QStringLiteral("No")};

QString QANum(double v)
{
    return colfmt::R(v);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Project-file block

void TBaseStanchion::AddSaveLines(QStringList& ts)
{
    const TColumnData& d = *Data;
    QString header = GetLocation();
    header.replace(QLatin1Char(';'), QLatin1Char(' '));
    ts << QStringLiteral("Item ") + QString::number(Id()) + QStringLiteral("=A column: ") + header;
    ts << QStringLiteral("az");
    // A value refused when the file was read goes back as it was read: nothing is lost.
    const auto asRead = [this](const char* key, const QString& value) {
        return vt::AsReadText(*this, QString::fromLatin1(key), value);
    };
    ts << QStringLiteral("a# [Unique ID]=") + asRead("a#", QString::number(UniqueId()));
    ts << QStringLiteral("aj [location]=") + PrjEscapeText(GetLocation());
    ts << QStringLiteral("au [use section types]=") + asRead("au", d.GetUseWhat());
    // A refused older grade key goes back as its line was read.
    if (const RefusedValue* r = RefusedValueOf(QStringLiteral("ag")); r && r->field == kOlderGradeKey)
        ts << r->text;
    else
        ts << QStringLiteral("ag [steel grade]=") + asRead("ag", d.GetStlGrade() == TStlGrade::S355
                                                                     ? QStringLiteral("50")
                                                                     : QStringLiteral("43"));
    ts << QString();
    ts << QStringLiteral("{*** LOADS ***}");
    for (int i = 0; i < Loads->Count(); ++i) {
        const TBaseColLoad& ld = *Loads->At(i);
        ts << QString();
        ts << QStringLiteral("{Load ") + QString::number(i + 1) + QLatin1Char('}');
        if (ld.NameLineAsRead && ld.LdName().isEmpty())
            ts << *ld.NameLineAsRead; // its label does not close: as read, in its place
        else
            ts << QStringLiteral("aln [load name]=") + PrjEscapeText(ld.LdName());
        // A value refused when the file was read goes back as it was read.
        const QString value = ld.LoadAsRead.value_or(LoadDotText(ld.LoadXP()));
        if (ld.Dur() == duLive)
            ts << QStringLiteral("all [live]=") + value;
        else
            ts << QStringLiteral("ald [dead]=") + value;
        ts << QStringLiteral("alo [offset]=") + ld.OffsetAsRead.value_or(LoadDotText(ld.OffsetXP()));
        ts << QStringLiteral("alp [position]=") + (ld.PosRefused          ? ld.PosAsRead
                                                   : ld.ActsAt().isNull() ? QString()
                                                                          : QString(ld.ActsAt()));
    }
    ts << QString();
    ts << QStringLiteral("alb [length]=") + asRead("alb", FloatToDotStr(3, false, GetLengthm()));
    // An expression refused by its form or range as the file was read goes back as read while
    // the column holds what it was read as.
    const auto exprAsRead = [&](const char* key, const QString& xp) {
        const auto r = fTextsRefusedOnRead.constFind(QLatin1String(key));
        return r != fTextsRefusedOnRead.constEnd() && r->held == xp ? r->text : asRead(key, LoadDotText(xp));
    };
    ts << QStringLiteral("aex [eff length x]=") + EffLenText(true, true);
    ts << QStringLiteral("aey [eff length y]=") + EffLenText(false, true);
    // A length above the file gave is written back, 0 too.
    if (GetExtendsAbove() || Loads->LenAboveRead || RefusedValueOf(QStringLiteral("ala")))
        ts << QStringLiteral("ala [length above]=") +
                  asRead("ala", FloatToDotStr(3, false, GetLengthAbove()));
    ts << QStringLiteral("amj [additional moment desc]=") + PrjEscapeText(Loads->AddMomDesc);
    // The evaluated moments follow their expressions; while the column holds input it cannot read
    // (a load refused or brought forward from an item not designed) it has no design load W to
    // work them from, and the moments go back as the file gave them.
    const auto momentLine = [&](int axis, const QString& xp, double worked) {
        const std::optional<MomentAsRead>& read = fMomentsAsRead[static_cast<std::size_t>(axis)];
        const QString key = axis == 0 ? QStringLiteral("amx") : QStringLiteral("amy");
        if (read && read->xp == xp && HasUnreadInput())
            return vt::AsReadText(*this, key, read->text);
        return vt::AsReadText(*this, key, FloatToDotStr(3, false, worked));
    };
    ts << QStringLiteral("amx [additional moments]=") + momentLine(0, GetAddMxxXP(), Loads->AddMomentMaj());
    ts << QStringLiteral("amy [additional moments]=") + momentLine(1, GetAddMyyXP(), Loads->AddMomentMin());
    ts << QStringLiteral("ampx [additional moments]=") + exprAsRead("ampx", GetAddMxxXP());
    ts << QStringLiteral("ampy [additional moments]=") + exprAsRead("ampy", GetAddMyyXP());
    ts << QStringLiteral("aq [show details]=") +
              asRead("aq", d.ShowDetails ? QStringLiteral("Y") : QStringLiteral("N"));
    switch (d.GetStlSort()) {
    case TStlOrder::soCheck:
        ts << QStringLiteral("ao [check]=") + asRead("ao", QStringLiteral("0"));
        break;
    case TStlOrder::soDepth:
        ts << QStringLiteral("ao [sel min depth]=") + asRead("ao", QStringLiteral("2"));
        break;
    default:
        ts << QStringLiteral("ao [sel min weight]=") + asRead("ao", QStringLiteral("1"));
        break;
    }
    // A section line missing from the file read is not added by the save: it is named missing
    // when read, and again when its save is read, until a section is chosen.
    const RefusedValue* sectionRefused = RefusedValueOf(QStringLiteral("an"));
    const bool sectionMissing = sectionRefused && sectionRefused->why == kMissingFromFile;
    if (d.GetStlSort() == TStlOrder::soCheck && d.GetStlSecIdx() >= 0 && !sectionMissing)
        if (TStlSection* s = GetSection())
            ts << QStringLiteral("an [user size]=") + asRead("an", s->Name());
    ts << QStringLiteral("ap [printops]=") + asRead("ap", QString::number(PrtPrjOps));
    ts << QStringLiteral("ab [base]=") +
              asRead("ab", d.GetBase() ? QStringLiteral("1") : QStringLiteral("0"));
    ts << QStringLiteral("af [conc fcu]=") + asRead("af", QString::number(ConcGradeFcu(d.Basefcu)));
    ts << QStringLiteral("at [plate thick]=") +
              vt::AsReadText(*this, QStringLiteral("at"), QString::number(d.GetBaseT()));
    ts << QStringLiteral("ax [base dim1]=") +
              vt::AsReadText(*this, QStringLiteral("ax"), QString::number(d.GetBaseB()));
    ts << QStringLiteral("ay [base dim2]=") +
              vt::AsReadText(*this, QStringLiteral("ay"), QString::number(d.GetBaseD()));
    if (d.Notes.isEmpty()) {
        ts << QStringLiteral("a/=");
    } else {
        ts << QStringLiteral("{notes}");
        for (const QString& note : d.Notes)
            ts << QStringLiteral("a/=") + PrjEscapeText(note);
    }
    ts << QStringLiteral("a? [flag %]=") + asRead("a?", QString::number(d.FlagIf));
    ts << QStringLiteral("ac [recalc now]");
}

void TBaseStanchion::ResetForRead()
{
    Data->SetStlSecIdx(SteelCatalogue().DefColumnSecIdx());
    Data->SetUseWhat(QStringLiteral("C"));
    Data->SetStlSort(TStlOrder::soWeight);
    Loads->ExtendsAbove = false;
    Loads->LenAboveRead = false;
    fTextsRefusedOnRead.clear();
    Loads->SetAddMxxXP(QString());
    Loads->SetAddMyyXP(QString());
    Loads->ZapLoads();
    fLastDeadLoad = fLastLiveLoad = nullptr;
    fLoadBlocks = 0;
    fMomentsRead = {};
    fMomentsAsRead = {};
    fReadPairs.clear();
}

void TBaseStanchion::refuseMomentRead(int axis)
{
    // "amx"/"amy" hold the evaluated moment, written as a plain number in kN m. Overridden by
    // the expression, a value that is no number is a damaged line, never read as 0 kN m: the
    // column is not designed until it is corrected, and the text is saved back as read.
    std::optional<QString>& read = fMomentsRead[static_cast<std::size_t>(axis)];
    // The moment worked out, a number in the range of its expression's declaration.
    FieldDomain evaluated = axis == 0 ? kColumnMomentMajor : kColumnMomentMinor;
    evaluated.form = FieldForm::Number;
    double value = 0;
    if (read && !PrjFileNumber(*read))
        if (QString why = FieldFileProblem(evaluated, *read, value);
            !why.isEmpty() || read->trimmed().isEmpty())
            RefuseFileValue(axis == 0 ? QStringLiteral("amx") : QStringLiteral("amy"),
                            QString::fromLatin1(evaluated.field), *read,
                            why.isEmpty() ? QStringLiteral("is not a number") : why);
    read.reset();
}

FileKeyOfLine TBaseStanchion::FileKeyOf(const QString& line) const
{
    using U = FileKeyUse;
    // An older grade key ("ag43", no "=") refused on reading is written back as read: it is the
    // grade's line all the same.
    static const FileKeyTable keys(QStringLiteral("a"),
                                   {{.key = "az", .noValue = true},
                                    {"a#"},
                                    {.key = "aj", .text = true},
                                    {"au"},
                                    {"ag"},
                                    {.key = "ag[^ ]+", .pattern = true, .onceKey = "ag", .noValue = true},
                                    {.key = "aln", .use = U::Repeats, .text = true},
                                    {.key = "ald", .use = U::Repeats},
                                    {.key = "all", .use = U::Repeats},
                                    {.key = "alo", .use = U::Repeats},
                                    {.key = "alp", .use = U::Repeats},
                                    {"alb"},
                                    {"aex"},
                                    {"aey"},
                                    {"ala"},
                                    {.key = "amj", .text = true},
                                    {"amx"},
                                    {"amy"},
                                    {"ampx"},
                                    {"ampy"},
                                    {"aq"},
                                    {"ao"},
                                    {"an"},
                                    {"ap"},
                                    {"ab"},
                                    {"af"},
                                    {"at"},
                                    {"ax"},
                                    {"ay"},
                                    {.key = "a/", .use = U::Repeats, .text = true},
                                    {"a?"},
                                    {.key = "ac", .noValue = true}});
    return keys.Of(line);
}

void TBaseStanchion::Process(QString& Line)
{
    if (Line.isEmpty() || Line.at(0) != QLatin1Char('a') || Line.size() < 2)
        return;
    const QString line = Line;
    if (ReadingCurrentFormFile()) {
        // Read by its own key: one given a second time (but the loads' and the notes') is left to
        // the project reader, which names it and keeps it as read; so is a key of older files.
        const QString key = FileLineKey(line);
        const QChar k1 = line.at(1);
        const bool repeats =
            k1 == QLatin1Char('/') || k1 == QLatin1Char('(') || k1 == QLatin1Char(')') ||
            (k1 == QLatin1Char('l') && line.size() > 2 && QStringLiteral("ndlop").contains(line.at(2)));
        const bool olderKey = k1 == QLatin1Char('a') || k1 == QLatin1Char('w') ||
                              (k1 == QLatin1Char('e') && line.size() > 2 && line.at(2) == QLatin1Char('b')) ||
                              (k1 == QLatin1Char('m') && line.size() > 2 && line.at(2) == QLatin1Char('c')) ||
                              (k1 == QLatin1Char('g') && !line.contains(QLatin1Char('=')));
        if (olderKey || (!repeats && fBlockKeys.contains(key)))
            return;
        if (!repeats)
            fBlockKeys.insert(key);
    }
    Line.clear();
    processLine(line);
    // A key this block does not know goes back to the project-file reader.
    if (fUnknownKey)
        Line = line;
    fUnknownKey = false;
}

void TBaseStanchion::processLine(const QString& line)
{
    TColumnData& d = *Data;
    const QChar k1 = line.at(1);
    const QChar k2 = line.size() > 2 ? line.at(2) : QChar();
    const QChar k3 = line.size() > 3 ? line.at(3) : QChar();
    const QString v = PrjValueText(line);
    // A note line is kept whole; one longer than a note line is named.
    const auto notesAdd = [&](const QString& t) {
        d.Notes.append(PrjUnescapeText(t));
        CheckNoteLineRead(line.left(2), d.Notes.size(), d.Notes.back());
    };
    // An effective length of 0 or less is refused as the editor refuses it (kept as read); "L" is
    // taken as 1 here, its factor, whether or not the column's length is read yet.
    const auto refuseEffLenNotAboveZero = [&](const QString& key, const QString& field, const QString& text,
                                              const QString& xp) {
        if (const QString why = EffectiveLengthProblem(xp, 0.0); !why.isEmpty())
            RefuseFileValue(key, field, text, QStringLiteral("is no effective length: ") + why);
    };
    switch (k1.unicode()) {
    case u'#': {
        int id = 0;
        if (const QString why = FileUniqueIdProblem(v, id); why.isEmpty())
            SetUniqueId(id);
        else
            RefuseFileValue(QStringLiteral("a#"), QStringLiteral("unique ID"), v, why);
        break;
    }
    case u'(':
        d.Notes.clear();
        if (line.size() > 2)
            notesAdd(line.mid(2));
        break;
    case u')':
        if (line.size() > 2)
            notesAdd(line.mid(2));
        break;
    case u'/': {
        const QString t = PrjValueNoteText(line); // an indent is the note's own
        if (!(t.isEmpty() && d.Notes.isEmpty())) {
            d.Notes.append(t);
            CheckNoteLineRead(QStringLiteral("a/"), d.Notes.size(), t);
        }
        break;
    }
    case u'?':
        if (const std::optional<int> f = ColumnFileWhole(*this, line, kColumnFlagPercent))
            d.FlagIf = *f;
        break;
    case u'a':
        if (k2 == QLatin1Char('d') || k2 == QLatin1Char('t')) {
            TBaseColLoad* ld = Loads->AddLoad();
            ld->SetLdName(QStringLiteral("Axial load"));
            ld->SetDur(duDead);
            ld->SetActsAt(QLatin1Char('A'));
            ld->SetLoadXP(ExprFromFile(*this, v, QStringLiteral("ald") + QString::number(Loads->Count()),
                                       QStringLiteral("value of load ") + QString::number(Loads->Count())));
            if (DecimalCommaRefusedOnRead(v))
                ld->LoadAsRead = v;
        } else if (k2 == QLatin1Char('f')) {
            d.BaseFactor = BaseFactorFromFile(line);
        } else if (k2 == QLatin1Char('l')) {
            TBaseColLoad* ld = LastLoad();
            ld->SetDur(duLive);
            ld->SetLoadXP(ExprFromFile(*this, v, QStringLiteral("ald") + QString::number(Loads->Count()),
                                       QStringLiteral("value of load ") + QString::number(Loads->Count())));
            if (DecimalCommaRefusedOnRead(v))
                ld->LoadAsRead = v;
        } else if (k2 == QLatin1Char('o')) {
            if (PrjValueFloat(line) > 0.0f) {
                TBaseColLoad* ld = AddLoad();
                ld->SetLdName(QStringLiteral("o.w."));
                ld->SetActsAt(QLatin1Char('A'));
                ld->SetLoadXP(
                    ExprFromFile(*this, v, QStringLiteral("ald") + QString::number(Loads->Count()),
                                 QStringLiteral("value of load ") + QString::number(Loads->Count())) +
                    QStringLiteral(" x L"));
                if (DecimalCommaRefusedOnRead(v))
                    ld->LoadAsRead = v + QStringLiteral(" x L");
            }
        } else {
            fUnknownKey = true;
        }
        break;
    case u'b':
        if (const std::optional<int> i =
                FileCode(*this, line, QStringLiteral("ab"), QStringLiteral("base plate flag"), kBaseCodes))
            d.SetBase(*i == 0);
        break;
    case u'c':
        if (line.size() > 3 && k2 == QLatin1Char('b'))
            break;
        IsNew = false;
        // In a file of the current form the block may hold lines after this one: the column is
        // worked out once its block is read.
        if (ReadingCurrentFormFile()) {
            fRecalcAtBlockEnd = true;
            break;
        }
        // The calculation drops loads of no value: the reader's pair is not kept past it.
        fLastDeadLoad = fLastLiveLoad = nullptr;
        recalcAsRead();
        break;
    case u'e':
        if (k2 == QLatin1Char('b')) {
            // Saved as "aex" and "aey": a value refused is kept as read under both.
            const QString xp =
                ExprFromFile(*this, v, QStringLiteral("aex"), QStringLiteral("major axis effective length"));
            ExprFromFile(*this, v, QStringLiteral("aey"), QStringLiteral("minor axis effective length"));
            if (!DecimalCommaRefusedOnRead(v))
                refuseEffLenNotAboveZero(QStringLiteral("aeb"), QStringLiteral("effective length"), v, xp);
            Loads->SetEffLenXPMajor(xp);
            Loads->SetEffLenXPMinor(xp);
        } else if (k2 == QLatin1Char('x') || k2 == QLatin1Char('y')) {
            // An effective length as the editor takes it: an empty value or "N/A" is none, never
            // read as 0 m (refused by name, kept as read).
            const QString key = k2 == QLatin1Char('x') ? QStringLiteral("aex") : QStringLiteral("aey");
            const QString field = k2 == QLatin1Char('x') ? QStringLiteral("major axis effective length")
                                                         : QStringLiteral("minor axis effective length");
            const QString xp = ExprFromFile(*this, v, key, field);
            const bool formRefused = NoteFormRefused(Id(), key, field, v, ColumnQuantity::EffectiveLength);
            if (ReadingCurrentFormFile() &&
                (v.trimmed().isEmpty() ||
                 v.trimmed().compare(QLatin1String("N/A"), Qt::CaseInsensitive) == 0))
                RefuseFileValue(key, field, v, NoValueReason(kColumnEffLengthMajor, v));
            else if (!DecimalCommaRefusedOnRead(v) && !formRefused) // (refused as such)
                refuseEffLenNotAboveZero(key, field, v, xp);
            // The normalising accessor writes "l" as "L"; a unit "m" stays as typed.
            if (k2 == QLatin1Char('x'))
                Loads->SetEffLenXPMajor(xp);
            else
                Loads->SetEffLenXPMinor(xp);
            if (formRefused)
                fTextsRefusedOnRead.insert(
                    key, {k2 == QLatin1Char('x') ? GetEffLenXPMajor() : GetEffLenXPMinor(), v});
        } else {
            fUnknownKey = true;
        }
        break;
    case u'f':
        if (const std::optional<int> fcu = ColumnFileWhole(*this, line, kColumnConcreteFcu)) {
            // The current form writes the cube strength of one of the grades: any other value
            // (0, 22) is refused, never designed with the grade below it.
            const QStringList& codes = ColumnConcreteCodes();
            if (ReadingCurrentFormFile() && !codes.contains(QString::number(*fcu)))
                RefuseFileValue(QStringLiteral("af"), QStringLiteral("concrete cube strength"), v,
                                FileCodeProblem(codes));
            else
                d.Basefcu = ConcFromFcu(*fcu);
        }
        break;
    case u'g':
        // Older files wrote the grade after the key ("ag43", "ag50"; "ag4", "ag5" as well). Any
        // other such key ("ag5abc") is refused whole, never read by its third character.
        if (!line.contains(QLatin1Char('='))) {
            static const QStringList olderKeys = {QStringLiteral("ag43"), QStringLiteral("ag50"),
                                                  QStringLiteral("ag4"), QStringLiteral("ag5")};
            // The whole key, with its label if it has one ("ag43 [steel grade]"): anything else
            // after it ("ag4 50") is refused with it, never passed over.
            const qsizetype label = line.indexOf(QLatin1Char('['));
            const QString key = (label < 0 || !line.trimmed().endsWith(QLatin1Char(']')))
                                    ? line.trimmed()
                                    : line.left(label).trimmed();
            if (const std::optional<int> i = FileCodeIndex(key, olderKeys))
                d.SetStlGrade(*i % 2 == 1 ? TStlGrade::S355 : TStlGrade::S275);
            else
                RefuseFileValue(QStringLiteral("ag"), kOlderGradeKey, line, FileCodeProblem(olderKeys));
        } else if (const std::optional<int> i = FileCode(*this, line, QStringLiteral("ag"),
                                                         QStringLiteral("steel grade"), kGradeCodes)) {
            d.SetStlGrade(*i % 2 == 1 ? TStlGrade::S355 : TStlGrade::S275);
        }
        break;
    case u'j':
        Loads->Location = PrjValueFreeText(line);
        if (const QString why = FieldTextProblem(kLocationDomain, Loads->Location); !why.isEmpty())
            RefuseFileValue(QStringLiteral("aj"), QStringLiteral("location"), PrjValueText(line), why);
        IsNew = false;
        break;
    case u'l':
        // A load's lines in a file of the current form may come in any order: a key the pair
        // being read has had already begins the next pair.
        if (ReadingCurrentFormFile() && QStringLiteral("ndlop").contains(k2)) {
            // Each "aln" begins a pair, as the writer writes it; a load's other line before any
            // (or one its pair has had) begins one of its own, named when the block ends.
            if (k2 == QLatin1Char('n') || fReadPairs.empty() || !fLastDeadLoad ||
                fReadPairs.back().keys.contains(k2))
                startLoadPair();
            fReadPairs.back().keys += k2;
            if (k2 == QLatin1Char('n')) {
                setLoadNameRead(line);
                break;
            }
        }
        switch (k2.unicode()) {
        case u'a':
            if (const std::optional<double> f = ColumnFileNumber(*this, line, kColumnLengthAbove)) {
                Loads->LenAbove = float(*f);
                Loads->ExtendsAbove = *f > 0.0;
                Loads->LenAboveRead = true;
            }
            break;
        case u'b':
            if (const std::optional<double> f = ColumnFileNumber(*this, line, kColumnLength)) {
                // A column of no length is not designed: named as the file is read, kept as read.
                // The writer's own "0.000" is a new column whose length is not entered yet: its
                // sheet asks for the length, and the program's own file reads back without a word.
                if (!(*f > 0.0) && ReadingCurrentFormFile() && v.trimmed() != QLatin1String("0.000"))
                    RefuseFileValue(QStringLiteral("alb"), QStringLiteral("length"), v,
                                    QStringLiteral("is 0: the column's length is needed"));
                Loads->SetLengthm(float(*f));
            }
            break;
        case u'n':
            startLoadPair();
            setLoadNameRead(line);
            break;
        case u'd':
        case u'l': {
            bool formRefused = false;
            // A load's value as the load grid takes it: an empty value or "N/A" is no load's, never
            // read as 0 kN (refused by name, kept as read).
            if (ReadingCurrentFormFile() &&
                (v.trimmed().isEmpty() ||
                 v.trimmed().compare(QLatin1String("N/A"), Qt::CaseInsensitive) == 0)) {
                RefuseFileValue(QStringLiteral("ald") + QString::number(fLoadBlocks),
                                QStringLiteral("value of load ") + QString::number(fLoadBlocks), v,
                                NoValueReason(kColumnLoad, v));
                if (!fReadPairs.empty())
                    fReadPairs.back().refused += k2;
            } else
                formRefused = NoteFormRefused(Id(), QStringLiteral("al") + k2 + QString::number(fLoadBlocks),
                                              QStringLiteral("value of load ") + QString::number(fLoadBlocks),
                                              v, ColumnQuantity::Load);
            if (TBaseColLoad* ld = k2 == QLatin1Char('d') ? fLastDeadLoad : fLastLiveLoad) {
                const QString key = QStringLiteral("al") + k2 + QString::number(fLoadBlocks);
                ld->SetLoadXP(ExprFromFile(*this, v, key,
                                           QStringLiteral("value of load ") + QString::number(fLoadBlocks)));
                // A value of a form or range no load takes is saved as read (the calculation fails
                // on it), never in the writer's form of the number it was read as.
                if (formRefused)
                    ld->LoadAsRead = v;
                // A value refused as read is saved as read, and the load acts nowhere meanwhile.
                if (DecimalCommaRefusedOnRead(v)) {
                    ld->LoadAsRead = v;
                    if (!fReadPairs.empty())
                        fReadPairs.back().refused += k2;
                }
            }
            break;
        }
        case u'o': {
            const bool formRefused = NoteFormRefused(
                Id(), QStringLiteral("alo") + QString::number(fLoadBlocks),
                QStringLiteral("offset of load ") + QString::number(fLoadBlocks), v, ColumnQuantity::Offset);
            const QString key = QStringLiteral("alo") + QString::number(fLoadBlocks);
            const QString xp =
                ExprFromFile(*this, v, key, QStringLiteral("offset of load ") + QString::number(fLoadBlocks));
            // Saved as read: a decimal comma or a form or range no offset takes (refused), and an
            // empty offset (taken as 0, as the load grid takes it), which the save keeps empty.
            const bool asRead = DecimalCommaRefusedOnRead(v) || formRefused || v.trimmed().isEmpty();
            for (TBaseColLoad* ld : {fLastDeadLoad, fLastLiveLoad})
                if (ld) {
                    ld->SetOffsetXP(xp);
                    if (asRead)
                        ld->OffsetAsRead = v;
                }
            break;
        }
        case u'p': {
            // "A", "1" to "4", or "-" for a row without a load. Any other position is refused: the
            // load is kept with the text as read (never dropped as not acting) and saved back, and
            // the column is not designed.
            const QString text = PrjValueText(line);
            const QString key = QStringLiteral("alp") + QString::number(fLoadBlocks);
            const std::optional<int> i = FileCodeIndex(text, kPositionCodes);
            if (!i)
                RefuseFileValue(key, QStringLiteral("position of load ") + QString::number(fLoadBlocks), text,
                                FileCodeProblem(kPositionCodes));
            for (TBaseColLoad* ld : {fLastDeadLoad, fLastLiveLoad})
                if (ld) {
                    ld->SetActsAt(i ? kPositionCodes.at(*i).at(0) : QLatin1Char('-'));
                    ld->PosRefused = !i;
                    ld->PosAsRead = i ? QString() : text;
                    ld->PosKey = i ? QString() : key;
                }
            break;
        }
        default:
            fUnknownKey = true;
            break;
        }
        break;
    case u'm':
        if (k2 == QLatin1Char('c')) {
            if (Loads->Count() > 0) {
                TBaseColLoad* ld = Loads->At(Loads->Count() - 1);
                ld->SetLdName(QStringLiteral("Applied load"));
                ld->SetActsAt(QLatin1Char('1'));
                ld->SetOffsetXP(QStringLiteral("0"));
            }
        } else if (k2 == QLatin1Char('j')) {
            Loads->AddMomDesc = PrjValueFreeText(line);
            // Kept whole (saved back as read), named when longer than its box takes.
            if (const QString why = FieldTextProblem(kColumnMomentDesc, Loads->AddMomDesc); !why.isEmpty())
                RefuseFileValue(QStringLiteral("amj"), QString::fromLatin1(kColumnMomentDesc.field),
                                PrjValueText(line), why);
        } else if (k2 == QLatin1Char('p') && k3 == QLatin1Char('x')) {
            const bool formRefused =
                NoteFormRefused(Id(), QStringLiteral("ampx"), QStringLiteral("additional moment Mxx"), v,
                                ColumnQuantity::Moment);
            refuseMomentRead(0);
            Loads->SetAddMxxXP(
                ExprFromFile(*this, v, QStringLiteral("ampx"), QStringLiteral("additional moment Mxx")));
            if (formRefused)
                fTextsRefusedOnRead.insert(QStringLiteral("ampx"), {GetAddMxxXP(), v});
        } else if (k2 == QLatin1Char('p') && k3 == QLatin1Char('y')) {
            const bool formRefused =
                NoteFormRefused(Id(), QStringLiteral("ampy"), QStringLiteral("additional moment Myy"), v,
                                ColumnQuantity::Moment);
            refuseMomentRead(1);
            Loads->SetAddMyyXP(
                ExprFromFile(*this, v, QStringLiteral("ampy"), QStringLiteral("additional moment Myy")));
            if (formRefused)
                fTextsRefusedOnRead.insert(QStringLiteral("ampy"), {GetAddMyyXP(), v});
        } else if (k2 == QLatin1Char('x')) {
            // The moment as an expression for files without "ampx"; the later "ampx" overrides
            // (in a file of the current form, wherever it stands).
            if (!ReadingCurrentFormFile() || !fBlockKeys.contains(QStringLiteral("ampx")))
                Loads->SetAddMxxXP(
                    ExprFromFile(*this, v, QStringLiteral("amx"), QStringLiteral("additional moment Mxx")));
            fMomentsRead[0] = v;
            fMomentsAsRead[0] = MomentAsRead{v, {}};
        } else if (k2 == QLatin1Char('y')) {
            if (!ReadingCurrentFormFile() || !fBlockKeys.contains(QStringLiteral("ampy")))
                Loads->SetAddMyyXP(
                    ExprFromFile(*this, v, QStringLiteral("amy"), QStringLiteral("additional moment Myy")));
            fMomentsRead[1] = v;
            fMomentsAsRead[1] = MomentAsRead{v, {}};
        } else {
            fUnknownKey = true;
        }
        break;
    case u'n': {
        // A section the tables do not hold is never checked as another: the name is kept as read
        // and saved back, and the column is not designed until a section is chosen (the default
        // column section stands in meanwhile, never named).
        const int idx = SectionIndexOf(v);
        if (idx >= 0) {
            d.SetStlSecIdx(idx);
        } else {
            d.SetStlSecIdx(SteelCatalogue().DefColumnSecIdx());
            RefuseFileValue(QStringLiteral("an"), QStringLiteral("section"), v, NotInSectionTablesReason());
        }
        d.SetStlSort(TStlOrder::soCheck);
        break;
    }
    case u'o':
        // Beside the section chosen ("an", read first in a file of the current form) an order that
        // selects a section says another thing of the column: named and kept as read, never read.
        if (ReadingCurrentFormFile() && fBlockKeys.contains(QStringLiteral("an")) &&
            FileCodeIndex(v, kOrderCodes).value_or(0) != 0) {
            fUnknownKey = true;
            break;
        }
        if (const std::optional<int> i =
                FileCode(*this, line, QStringLiteral("ao"), QStringLiteral("selection order"), kOrderCodes))
            d.SetStlSort(*i == 0 ? TStlOrder::soCheck : *i == 1 ? TStlOrder::soWeight : TStlOrder::soDepth);
        break;
    case u'p':
        if (const std::optional<int> p =
                ColumnFileInt(*this, line, QStringLiteral("ap"), QStringLiteral("print options")))
            PrtPrjOps = *p;
        break;
    case u'q':
        // Older files wrote "aq+".
        if (line.size() < 3)
            d.ShowDetails = false;
        else if (k2 == QLatin1Char('+'))
            d.ShowDetails = true;
        else if (const std::optional<int> i = FileCode(*this, line, QStringLiteral("aq"),
                                                       QStringLiteral("show details flag"), kFlagCodes))
            d.ShowDetails = *i == 0 || *i == 2;
        break;
    // Base-plate sizes (mm) within their physical range; a value that is not a whole number or is
    // out of range is refused (kept as read) and the column fails naming it.
    case u't':
        if (const std::optional<int> t = ColumnFileWhole(*this, line, kColumnBaseT))
            d.SetBaseT(*t);
        break;
    case u'x':
        if (const std::optional<int> b = ColumnFileWhole(*this, line, kColumnBaseB))
            d.SetBaseB(*b);
        break;
    case u'y':
        if (const std::optional<int> dd = ColumnFileWhole(*this, line, kColumnBaseD))
            d.SetBaseD(*dd);
        break;
    case u'u': {
        // The current form writes the letters: an empty value is a value lost, never read as "C",
        // and an older file's digits are refused there, never read as the types they once were.
        QString why;
        if (const std::optional<QString> use =
                SectionTypesFromFile(v, ReadingCurrentFormFile(), QStringLiteral("C"), why))
            d.SetUseWhat(*use);
        else
            RefuseFileValue(QStringLiteral("au"), QStringLiteral("section types"), v, why);
        break;
    }
    case u'w':
        d.BaseFactor = BaseFactorFromFile(line);
        break;
    case u'z':
        // The block's reset: after other lines of the block (its lines in another order) it
        // leaves what they gave.
        if (!ProjectLoading() || FileBlockLinesRead == 0)
            ResetForRead();
        break;
    default:
        fUnknownKey = true;
        break;
    }
}

int TBaseStanchion::FileLineDecides(const QString& line) const
{
    // The block's reset first (it resets only what no line before it gave), then the section
    // chosen, which a selection order beside it never overrides (that line is named and kept).
    if (line.startsWith(QLatin1String("az")) && WholeFileKey(line) == QLatin1String("az"))
        return 1;
    return line.startsWith(QLatin1String("an")) && WholeFileKey(line) == QLatin1String("an") ? 2 : 0;
}

bool TBaseStanchion::FileLineRefusedWhole(const QString& line, const QString& key)
{
    // A load's value, offset or position refused whole is still its pair's line: the pair holds it
    // as read (the load acts nowhere meanwhile) and writes it back, with no line of its own added.
    if (!ReadingCurrentFormFile() || key.size() != 3 || !key.startsWith(QLatin1String("al")) ||
        !QStringLiteral("dlop").contains(key.at(2)))
        return false;
    const QChar k2 = key.at(2);
    if (fReadPairs.empty() || !fLastDeadLoad || fReadPairs.back().keys.contains(k2))
        startLoadPair();
    fReadPairs.back().keys += k2;
    const QString v = PrjValueText(line);
    if (k2 == QLatin1Char('d') || k2 == QLatin1Char('l')) {
        TBaseColLoad* ld = k2 == QLatin1Char('d') ? fLastDeadLoad : fLastLiveLoad;
        ld->LoadAsRead = v;
        fReadPairs.back().refused += k2;
    } else if (k2 == QLatin1Char('o')) {
        for (TBaseColLoad* ld : {fLastDeadLoad, fLastLiveLoad})
            ld->OffsetAsRead = v;
    } else {
        for (TBaseColLoad* ld : {fLastDeadLoad, fLastLiveLoad}) {
            ld->SetActsAt(QLatin1Char('-'));
            ld->PosRefused = true;
            ld->PosAsRead = v;
            ld->PosKey = QStringLiteral("alp%1").arg(fLoadBlocks);
        }
    }
    return true;
}

bool TBaseStanchion::FileLineLabelOpen(const QString& line, const QString& key)
{
    // A load's description line begins its pair, as the writer writes it: one whose label does not
    // close begins it all the same (the loads after it never join the load before), with no
    // description read; the line goes back whole in its place.
    if (!ReadingCurrentFormFile() || key != QLatin1String("aln"))
        return false;
    startLoadPair();
    fReadPairs.back().keys += QLatin1Char('n');
    fLastDeadLoad->NameLineAsRead = line;
    fLastLiveLoad->NameLineAsRead = line;
    return true;
}

void TBaseStanchion::setLoadNameRead(const QString& line)
{
    // The pair's description, kept whole (saved back as read); one longer than the grid's cell
    // takes is named by its load, and the column is not designed until it is corrected.
    const QString name = PrjValueFreeText(line);
    fLastDeadLoad->SetLdName(name);
    fLastLiveLoad->SetLdName(name);
    if (const QString why = FieldTextProblem(kColumnLoadName, name); !why.isEmpty())
        RefuseFileValue(QStringLiteral("aln%1").arg(fLoadBlocks),
                        QStringLiteral("description of load %1").arg(fLoadBlocks), PrjValueText(line), why);
}

void TBaseStanchion::startLoadPair()
{
    ++fLoadBlocks;
    fLastDeadLoad = AddLoad();
    fLastLiveLoad = AddLoad();
    fLastDeadLoad->SetDur(duDead);
    fLastLiveLoad->SetDur(duLive);
    fReadPairs.push_back({fLastDeadLoad, fLastLiveLoad, fLoadBlocks, {}, {}});
}

void TBaseStanchion::FileBlockRead(const QStringList& lines, bool currentForm)
{
    fBlockKeys.clear();
    // (The expressions the moments as read go with, once the block has given them.)
    if (fMomentsAsRead[0])
        fMomentsAsRead[0]->xp = GetAddMxxXP();
    if (fMomentsAsRead[1])
        fMomentsAsRead[1]->xp = GetAddMyyXP();
    KeepLeadingEmptyNotes(Data->Notes, lines, QStringLiteral("a/"), true);
    const std::vector<ReadPair> pairs = std::exchange(fReadPairs, {});
    // The loads read that the column still holds (a reset line may have emptied the list).
    const auto held = [this](const TBaseColLoad* ld) {
        for (int i = 0; i < Loads->Count(); ++i)
            if (Loads->At(i) == ld)
                return true;
        return false;
    };
    for (const ReadPair& p : pairs) {
        if (!held(p.dead) || !held(p.live))
            continue;
        if (!currentForm)
            continue;
        // The half the file gives a value line is the load as written, kept at 0 kN as well.
        if (p.keys.contains(QLatin1Char('d')))
            p.dead->KeptAtZero = true;
        if (p.keys.contains(QLatin1Char('l')))
            p.live->KeptAtZero = true;
        // A load with a value that is given no position acts nowhere ("-"): refused, never dropped
        // from the column and its file.
        for (TBaseColLoad* ld : {p.dead, p.live}) {
            const std::optional<double> v = PrjFileNumber(ld->LoadXP());
            const bool noValue = ld->LoadXP().trimmed().isEmpty() || (v && *v == 0.0);
            if (!ld->PosRefused && ld->ActsAt() == QLatin1Char('-') && !noValue) {
                const QString key = QStringLiteral("alp%1").arg(p.number);
                RefuseFileValue(key, QStringLiteral("position of load %1").arg(p.number), QStringLiteral("-"),
                                QStringLiteral("is \"-\" (acts nowhere) for a load of %1").arg(ld->LoadXP()));
                for (TBaseColLoad* both : {p.dead, p.live}) {
                    both->PosRefused = true;
                    both->PosAsRead = QStringLiteral("-");
                    both->PosKey = key;
                }
                break;
            }
        }
        // A value refused as read is kept with its load as read (never evaluated, so never cleared
        // or dropped as no load): the load acts nowhere meanwhile and its lines go back as read.
        for (const QChar half : p.refused) {
            TBaseColLoad* ld = half == QLatin1Char('d') ? p.dead : p.live;
            if (ld->PosRefused)
                continue;
            ld->PosRefused = true;
            ld->PosAsRead = ld->ActsAt().isNull() ? QString() : QString(ld->ActsAt());
            ld->PosKey = QStringLiteral("ald%1").arg(p.number);
        }
        if (!p.keys.contains(QLatin1Char('n')))
            NoteMissingFileLine(Id(), QStringLiteral("aln"), QStringLiteral("name of load %1").arg(p.number),
                                QStringLiteral("the load has no name"));
        const auto refuseMissing = [&](const QString& key, const QString& field) {
            RefuseFileValue(QStringLiteral("%1%2").arg(key).arg(p.number), field, QString(),
                            kMissingFromFile);
        };
        if (!p.keys.contains(QLatin1Char('d')) && !p.keys.contains(QLatin1Char('l'))) {
            // Never taken as no load: marked for correction ("?"), which is saved back.
            p.dead->SetLoadXP(QStringLiteral("?"));
            refuseMissing(QStringLiteral("ald"), QStringLiteral("value of load %1").arg(p.number));
        }
        // A load at a face needs its offset, as the load grid refuses one left empty: an empty
        // offset given for it is named, never taken as 0 mm (an axial load's is empty).
        if (p.keys.contains(QLatin1Char('o')) && !p.dead->PosRefused && p.dead->IsFace() &&
            p.dead->OffsetXP().trimmed().isEmpty() && !RefusedValueOf(QStringLiteral("alo%1").arg(p.number)))
            RefuseFileValue(QStringLiteral("alo%1").arg(p.number),
                            QStringLiteral("offset of load %1").arg(p.number), p.dead->OffsetXP(),
                            FaceOffsetNeededReason());
        // A load at a face whose offset line is missing is refused as an empty one is: never
        // designed at an offset of 0 mm (taken up to the least offset from a face) without a word.
        // Its save writes the offset empty, which reads refused again until it is given.
        if (!p.keys.contains(QLatin1Char('o'))) {
            if (!p.dead->PosRefused && p.dead->IsFace()) {
                RefuseFileValue(QStringLiteral("alo%1").arg(p.number),
                                QStringLiteral("offset of load %1").arg(p.number), QString(),
                                kMissingFromFile);
                for (TBaseColLoad* both : {p.dead, p.live}) {
                    both->SetOffsetXP(QString());
                    both->OffsetAsRead = QString();
                }
            } else {
                NoteMissingFileLine(
                    Id(), QStringLiteral("alo"), QStringLiteral("offset of load %1").arg(p.number),
                    QStringLiteral("the load is at no face of the column and takes no offset"));
            }
        }
        if (!p.keys.contains(QLatin1Char('p'))) {
            const QString key = QStringLiteral("alp%1").arg(p.number);
            RefuseFileValue(key, QStringLiteral("position of load %1").arg(p.number), QString(),
                            kMissingFromFile);
            for (TBaseColLoad* both : {p.dead, p.live}) {
                both->PosRefused = true;
                both->PosAsRead.clear();
                both->PosKey = key;
            }
        }
    }
    if (currentForm) {
        const QSet<QString> keys = FileLineKeys(lines);
        const auto has = [&](const char* k) { return keys.contains(QString::fromLatin1(k)); };
        // A moment read after its expression ("amx" after "ampx") is held to its form all the same.
        if (has("ampx"))
            refuseMomentRead(0);
        if (has("ampy"))
            refuseMomentRead(1);
        const auto refuse = [&](const char* key, const char* field) {
            RefuseFileValue(QString::fromLatin1(key), QString::fromLatin1(field), QString(),
                            kMissingFromFile);
        };
        if (!has("a#"))
            NoteMissingFileLine(Id(), QStringLiteral("a#"), QStringLiteral("unique ID"),
                                QStringLiteral("the column is given a new one"));
        if (!has("aj"))
            NoteMissingFileLine(Id(), QStringLiteral("aj"), QStringLiteral("location"),
                                QStringLiteral("the column has no location"));
        if (!has("au"))
            NoteMissingFileLine(Id(), QStringLiteral("au"), QStringLiteral("section types"),
                                QStringLiteral("the types \"") + Data->GetUseWhat() +
                                    QStringLiteral("\" are taken"));
        if (!has("ag"))
            refuse("ag", "steel grade");
        if (!has("alb"))
            refuse("alb", "length");
        if (!has("aex")) {
            Loads->SetEffLenXPMajor(QStringLiteral("?"));
            refuse("aex", "major axis effective length");
        }
        if (!has("aey")) {
            Loads->SetEffLenXPMinor(QStringLiteral("?"));
            refuse("aey", "minor axis effective length");
        }
        if (!has("amj"))
            NoteMissingFileLine(Id(), QStringLiteral("amj"), QStringLiteral("additional moment description"),
                                QStringLiteral("the moments have no description"));
        if (!has("ampx") && !has("amx"))
            refuse("amx", "additional moment Mxx");
        else if (!has("ampx"))
            NoteMissingFileLine(Id(), QStringLiteral("ampx"),
                                QStringLiteral("additional moment Mxx as typed"),
                                QStringLiteral("the moment of its \"amx\" line is taken"));
        if (!has("ampy") && !has("amy"))
            refuse("amy", "additional moment Myy");
        else if (!has("ampy"))
            NoteMissingFileLine(Id(), QStringLiteral("ampy"),
                                QStringLiteral("additional moment Myy as typed"),
                                QStringLiteral("the moment of its \"amy\" line is taken"));
        if (!has("aq"))
            NoteMissingFileLine(Id(), QStringLiteral("aq"), QStringLiteral("show details flag"),
                                Data->ShowDetails ? QStringLiteral("details are shown")
                                                  : QStringLiteral("no details are shown"));
        if (!has("ao"))
            refuse("ao", "selection order");
        else if (Data->GetStlSort() == TStlOrder::soCheck && !has("an"))
            refuse("an", "section");
        if (!has("ap"))
            NoteMissingFileLine(Id(), QStringLiteral("ap"), QStringLiteral("print options"),
                                QStringLiteral("the column prints its default pages"));
        if (!has("ab"))
            refuse("ab", "base plate flag");
        if (!has("af"))
            refuse("af", "concrete cube strength");
        if (!has("at"))
            refuse("at", "base plate thickness");
        if (!has("ax"))
            refuse("ax", "base plate dimension B");
        if (!has("ay"))
            refuse("ay", "base plate dimension D");
        if (!has("a?"))
            NoteMissingFileLine(Id(), QStringLiteral("a?"), QStringLiteral("flag percentage"),
                                QStringLiteral("%1 % is taken").arg(Data->FlagIf));
    }
    if (std::exchange(fRecalcAtBlockEnd, false)) {
        // The calculation drops loads of no value: the reader's pair is not kept past it.
        fLastDeadLoad = fLastLiveLoad = nullptr;
        recalcAsRead();
    }
}

// ---------------------------------------------------------------------------------------------
// XML element

void TBaseStanchion::XMLSaveToNode(TXmlNode& Node)
{
    const TColumnData& d = *Data;
    Node.SetAttr(QStringLiteral("ItemType"), QStringLiteral("Column"));
    Node.SetAttr(QStringLiteral("Location"), GetLocation());
    Node.SetAttr(QStringLiteral("Grade"), GradeName());
    Node.SetAttr(QStringLiteral("Length"), FloatToDotStr(3, false, GetLengthm()));
    Node.SetAttr(QStringLiteral("LeMajor"), LoadDotText(GetEffLenXPMajor()));
    Node.SetAttr(QStringLiteral("LeMinor"), LoadDotText(GetEffLenXPMinor()));
    Node.SetAttr(QStringLiteral("LengthAbove"), FloatToDotStr(3, false, GetLengthAbove()));
    Node.SetAttr(QStringLiteral("AddMomDesc"), Loads->AddMomDesc);
    Node.SetAttr(QStringLiteral("AddMomMajor"), LoadDotText(GetAddMxxXP()));
    Node.SetAttr(QStringLiteral("AddMomMinor"), LoadDotText(GetAddMyyXP()));
    Node.SetAttrFlag(QStringLiteral("ShowDetails"), d.ShowDetails);
    static const char* const orders[] = {"Check", "Weight", "Depth", "Table"};
    const int o = int(d.GetStlSort());
    Node.SetAttr(QStringLiteral("CheckOrder"), QString::fromLatin1(o >= 0 && o < 4 ? orders[o] : "Check"));
    TStlSection* s = ShownSection();
    Node.SetAttr(QStringLiteral("Section"), s ? s->Name() : QStringLiteral("(no section)"));
    Node.SetAttr(QStringLiteral("PrintPrjOps"), PrtPrjOps);
    Node.SetAttr(QStringLiteral("Flag"), d.FlagIf);
    Node.SetAttr(QStringLiteral("Base"), d.GetBase() ? QStringLiteral("1") : QStringLiteral("0"));
    if (d.GetBase()) {
        Node.SetAttr(QStringLiteral("BaseConcfcu"), FloatToStrDP(0, false, ConcGradeFcu(d.Basefcu)));
        Node.SetAttr(QStringLiteral("BaseDim1"), d.GetBaseB());
        Node.SetAttr(QStringLiteral("BaseDim2"), d.GetBaseD());
        Node.SetAttr(QStringLiteral("BaseThk"), d.GetBaseT());
    }
    Node.SetAttr(QStringLiteral("NoteLines"), int(d.Notes.size()));
    int written = 0;
    for (int i = 0; i < Loads->Count(); ++i) {
        TBaseColLoad& ld = *Loads->At(i);
        if (ld.GetLoadkN(eqNoFactor) == 0.0f)
            continue;
        ++written;
        TXmlNode child = Node.AddChild(QStringLiteral("LOAD_") + QString::number(written));
        child.SetAttr(QStringLiteral("LoadActsAt"), ld.ActsAt().isNull() ? QString() : QString(ld.ActsAt()));
        child.SetAttr(QStringLiteral("LoadDur"),
                      ld.Dur() == duLive ? QStringLiteral("QA") : QStringLiteral("G"));
        child.SetAttr(QStringLiteral("LoadName"), ld.LdName());
        child.SetAttr(QStringLiteral("LoadXP"), LoadDotText(ld.LoadXP()));
        child.SetAttr(QStringLiteral("LoadOffset"), LoadDotText(ld.OffsetXP()));
    }
    if (!d.Notes.isEmpty()) {
        TXmlNode notes = Node.AddChild(QStringLiteral("NOTES"));
        for (qsizetype i = 0; i < d.Notes.size(); ++i)
            notes.SetAttr(QStringLiteral("Line_") + QString::number(i + 1), d.Notes.at(i));
    }
    Node.SetAttr(QStringLiteral("Loads"), written);
}

// ---------------------------------------------------------------------------------------------
// QA lines

QString TBaseStanchion::EffLenText(bool major, bool file) const
{
    // An expression refused by its form or range as the file was read goes back as read while
    // the column holds what it was read as.
    const QString key = major ? QStringLiteral("aex") : QStringLiteral("aey");
    const QString xp = major ? GetEffLenXPMajor() : GetEffLenXPMinor();
    const auto r = fTextsRefusedOnRead.constFind(key);
    if (r != fTextsRefusedOnRead.constEnd() && r->held == xp)
        return r->text;
    return vt::AsReadText(*this, key, file ? LoadDotText(xp) : xp);
}

void TBaseStanchion::AddQALines(QStringList& ts)
{
    AutoSelect();
    const QString P = QString::number(UniqueId()) + QLatin1Char(',');
    TStlSection* s = ShownSection();
    // Stopped on an input that cannot be read (a value refused in the file, an input error), or
    // with no section of its types to try: no load, moment, capacity or ratio was worked out, and
    // none is written (each key keeps its line with "not designed" for its value).
    const bool stopped = HasUnreadInput() || !fNoTypeToTry.isEmpty();
    const auto V = [stopped](const QString& figure) {
        return stopped ? QStringLiteral("not designed") : figure;
    };
    // A section outside the program's limits in its grade is checked for nothing: no capacity,
    // ratio or base worked from the section is written for it.
    const bool refused = !stopped && s && s->NotMadeIn(Data->GetStlGrade());
    const auto C = [&V, refused](const QString& figure) {
        return refused ? QStringLiteral("outside program limits") : V(figure);
    };
    ts << QString() << P + QStringLiteral("ItemType,Steel column")
       << P + QStringLiteral("Col itemNo,") + QString::number(Id())
       << P + QStringLiteral("Col desc,") + GetLocation()
       // (A value refused when the file was read is given as the file holds it, as its save does.)
       << P + QStringLiteral("Col length,") +
              vt::AsReadText(*this, QStringLiteral("alb"), FloatToStrDP(3, false, GetLengthm()))
       << P + QStringLiteral("Col eff len major,") + EffLenText(true, false)
       << P + QStringLiteral("Col eff len minor,") + EffLenText(false, false)
       << P + QStringLiteral("Col section,") +
              (s                      ? MarkupToPlainText(s->ExtendedName(Data->GetStlGrade()))
               : SectionNotDesigned() ? QStringLiteral("not designed")
                                      : QStringLiteral("(no section)"))
       << P + QStringLiteral("Col load dead,") + V(QANum(TotDeadUnf()))
       << P + QStringLiteral("Col load live,") + V(QANum(TotLiveUnf()))
       << P + QStringLiteral("Col load total,") + V(QANum(TotLoadUnf()))
       << P + QStringLiteral("Col comp resist,") + C(QANum(fQAAxialCap))
       << P + QStringLiteral("Col react moment x,") + V(FloatToStrDP(2, false, GetTotMomentMaj(eqFactored)))
       << P + QStringLiteral("Col react moment y,") + V(FloatToStrDP(2, false, GetTotMomentMin(eqFactored)))
       << P + QStringLiteral("Col user moment x,") + V(FloatToStrDP(2, false, Loads->AddMomentMaj()))
       << P + QStringLiteral("Col user moment y,") + V(FloatToStrDP(2, false, Loads->AddMomentMin()))
       << P + QStringLiteral("Col design moment x,") + V(FloatToStrDP(2, false, DesTotMomentMaj()))
       << P + QStringLiteral("Col design moment y,") + V(FloatToStrDP(2, false, DesTotMomentMin()))
       << P + QStringLiteral("Col axial ratio,") + C(fQARatio1)
       << P + QStringLiteral("Col Mx ratio,") + C(fQARatio2)
       << P + QStringLiteral("Col My ratio,") + C(fQARatio3)
       << P + QStringLiteral("Col sumStress,") + C(QANum(SumStress));
    if (Data->GetBase())
        ts << P + QStringLiteral("Col base concrete,") + ConcGradeText(Data->Basefcu)
           << P + QStringLiteral("Col base k,") + C(FloatToStrDP(2, false, fQABaseK))
           << P + QStringLiteral("Col base t,") + C(FloatToStrDP(2, false, fQABaseT));
}

} // namespace vt
