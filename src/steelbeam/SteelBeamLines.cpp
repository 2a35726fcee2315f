// The steel beam's lines in the project file (writer and reader), its XML element and its QA lines.

#include "core/MessageBoxes.h"
#include "core/NumberText.h"
#include "core/PlainText.h"
#include "core/TextUtils.h"
#include "loads/BeamLoadList.h"
#include "loads/LoadExpr.h"
#include "loads/ReactionSource.h"
#include "platform/Xml.h"
#include "project/FieldDomain.h"
#include "project/FileKeys.h"
#include "project/FileValues.h"
#include "project/ProjectReader.h"
#include "project/ProjectValues.h"
#include "project/SteelCatalogue.h"
#include "steelbeam/BeamEditChecks.h"
#include "steelbeam/BeamFields.h"
#include "steelbeam/Bearings.h"
#include "steelbeam/BearingsEditPage.h"
#include "steelbeam/Masonry.h"
#include "steelbeam/SteelBeamText.h"
#include "steelbeam/StlBeam.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <utility>

namespace vt
{

namespace
{

// End restraint conditions 0..7 as the letters of the file ("?" for 0, "A".."G" for 1..7).
const QString kRestraintLetters = QStringLiteral("?ABCDEFG");

QChar RestraintLetter(std::uint8_t code)
{
    return code < kRestraintLetters.size() ? kRestraintLetters.at(code) : QLatin1Char('?');
}

// The codes an end restraint line may hold: the letters the writer stores ("?" for an unset
// condition, read as E), the digits of older files, and an empty value (read as E).
const QStringList kRestraintCodes = {QStringLiteral("?"), QStringLiteral("A"),
                                     QStringLiteral("B"), QStringLiteral("C"),
                                     QStringLiteral("D"), QStringLiteral("E"),
                                     QStringLiteral("F"), QStringLiteral("G"),
                                     QStringLiteral("0"), QStringLiteral("1"),
                                     QStringLiteral("2"), QStringLiteral("3"),
                                     QStringLiteral("4"), QString()};

// The condition a restraint letter (or older digit) stands for; condition E for "?".
std::uint8_t RestraintCode(QChar c)
{
    switch (c.toUpper().unicode()) {
    case u'0':
    case u'A':
        return 1;
    case u'B':
        return 2;
    case u'C':
        return 3;
    case u'1':
    case u'D':
        return 4;
    case u'2':
    case u'E':
        return 5;
    case u'3':
    case u'F':
        return 6;
    case u'4':
    case u'G':
        return 7;
    default:
        return 5;
    }
}

QString Flag(bool b)
{
    return b ? QStringLiteral("Y") : QStringLiteral("N");
}

// The values a flag line may hold: "Y" or "N" as written, "Yes" or "No" (either case).
const QStringList kFlagCodes = {QStringLiteral("Y"), QStringLiteral("N"), QStringLiteral("Yes"),
                                QStringLiteral("No")};
bool FlagOfCode(int i)
{
    return i == 0 || i == 2;
}

QChar CharAt(const QString& s, int i)
{
    return i < s.size() ? s.at(i) : QChar();
}

const char16_t kMinWidthKey = 0xF2; // "ò"
const char16_t kMaxWidthKey = 0xF3; // "ó"

// The bit of a masonry line's key in TBearingData::MasonryLinesRead; 0 for any other key.
std::uint8_t MasonryLineBit(QChar key)
{
    const qsizetype i = QStringLiteral("mswlput").indexOf(key);
    return i < 0 ? 0 : static_cast<std::uint8_t>(1u << i);
}

void BearingSaveLines(TBearingData& d, int k, QStringList& ts)
{
    const std::size_t e = TBearingData::idx(k);
    const QString B = QStringLiteral("bb") + QString::number(k);
    // (Most ends have no refused value: their keys are then not made.)
    const auto asRead = [&](const char* key, const QString& value) {
        return d.Refused.Empty() ? value : d.Refused.AsRead(B + QLatin1String(key), value);
    };
    // A type refused in the file is written back as read, with the masonry lines the file held
    // after it (and no others), so that nothing the file gave is lost and nothing is added.
    const bool typeRefused = !d.Refused.Empty() && d.Refused.Find(B + QStringLiteral("t")) != nullptr;
    const auto held = [&](char key) {
        return !typeRefused || (d.MasonryLinesRead[e] & MasonryLineBit(QLatin1Char(key))) != 0;
    };
    ts << QString();
    ts << B + QStringLiteral("t [bearing type]=") +
              asRead("t", QString::number(d.BTyp[e] <= 3 ? d.BTyp[e] : 0));
    if (d.IncAddLoad[e]) {
        // Free text: a ";" (a brought-forward location's) written as "`", never splitting the line.
        ts << B + QStringLiteral("+ [add desc]=") + PrjEscapeText(d.AddLoadDesc[e]);
        ts << B + QStringLiteral("+dead [add dead]=") + asRead("+dead", d.AddLoadDeadXP[e]);
        ts << B + QStringLiteral("+live [add live]=") + asRead("+live", d.AddLoadLiveXP[e]);
    }
    if (d.BTyp[e] == kBearPadstone || d.BTyp[e] == kBearPlate || typeRefused) {
        if (held('m'))
            ts << B + QStringLiteral("m [masonry desc]=") + d.MasRef[e];
        if (held('s'))
            ts << B + QStringLiteral("s [masonry strength]=") +
                      asRead("s", FloatToDotStr(3, false, d.MasonryStress[e]));
        if (held('w'))
            ts << B + QStringLiteral("w [width[=") + asRead("w", QString::number(d.BearWid[e]));
        if (held('l'))
            ts << B + QStringLiteral("l [length]=") + asRead("l", QString::number(d.BearLen[e]));
        // Of a refused type, the padstone's lines when the file held its "u" line.
        if (typeRefused ? held('u') : d.BTyp[e] == kBearPadstone) {
            if (held('p'))
                ts << B + QStringLiteral("p [pad ht]=") + asRead("p", QString::number(d.BearHt[e]));
            ts << B + QStringLiteral("u [unreinf]=") +
                      asRead("u", d.UnreinfPS[e] ? QStringLiteral("1") : QStringLiteral("0"));
        } else if (held('p')) {
            ts << B + QStringLiteral("p [plate thk]=") + asRead("p", QString::number(d.BearHt[e]));
        }
    }
    const QStringList details = d.DetailLinesOrEmpty(k);
    if (details.isEmpty()) {
        ts << B + QStringLiteral("/=");
    } else {
        ts << QStringLiteral("{bearing ") + QString::number(k) + QStringLiteral(" notes}");
        for (const QString& line : details)
            ts << B + QStringLiteral("/=") + PrjEscapeText(line);
    }
}

// A number of a steel beam's line, read in its declared domain (BeamFields.h) as the editor reads
// it; otherwise the reason, with the field left as it was.
template <typename T> QString ReadFileField(T& field, const QString& v, const FieldDomain& d)
{
    double n = 0;
    const QString why = FieldFileProblem(d, v, n);
    if (why.isEmpty())
        field = static_cast<T>(n);
    return why;
}

// A bearing line; a value that cannot be read is kept in d.Refused and its notice given back.
QString BearingProcess(TBearingData& d, const QString& line, bool& taken)
{
    const int k = CharAt(line, 2) == QLatin1Char('2') ? 2 : 1;
    // While a file of the current form is read, a line read after other lines of its bearing (its
    // lines in another order) keeps what they gave.
    const bool currentForm = ReadingCurrentFormFile();
    const std::size_t e = TBearingData::idx(k);
    taken = true;
    // A masonry line of a bearing whose type (read before it) takes none of it (a plate height on a
    // bearing of no type, a padstone's flag on a plate) is left to be named and kept as read: never
    // read into a field the bearing does not use, nor dropped by the save.
    if (currentForm && (d.MasonryLinesRead[e] & MasonryLineBit(QLatin1Char('t'))) != 0 &&
        d.Refused.Find(QStringLiteral("bb%1t").arg(k)) == nullptr) {
        const QChar c = CharAt(line, 3);
        const QString uses = d.BTyp[e] == kBearPadstone ? QStringLiteral("mswlpu")
                             : d.BTyp[e] == kBearPlate  ? QStringLiteral("mswlp")
                                                        : QString();
        if (!c.isNull() && QStringLiteral("mswlpu").contains(c) && !uses.contains(c)) {
            taken = false;
            return {};
        }
    }
    const QString v = PrjValueText(line);
    QString key = line.left(4).toLower();
    const QString end = QStringLiteral("R%1 ").arg(k);
    d.MasonryLinesRead[e] |= MasonryLineBit(CharAt(line, 3));
    QString why, field;
    const auto size = [&](int& target, const FieldDomain& domain) {
        field = end + QString::fromLatin1(domain.field);
        why = ReadFileField(target, v, domain);
    };
    switch (CharAt(line, 3).unicode()) {
    case u't': {
        // "0" to "3" as written; an empty value (older files) is no bearing check.
        // An empty value is an older file's; the current form writes the digit.
        static const QStringList codes = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                                          QStringLiteral("3"), QString()};
        field = end + QStringLiteral("bearing type");
        if (const std::optional<int> i = FileCodeIndex(v, currentForm ? codes.mid(0, 4) : codes))
            d.BTyp[e] = static_cast<std::uint8_t>(*i == 4 ? 0 : *i);
        else
            why = FileCodeProblem(codes.mid(0, 4));
        if (!currentForm) {
            d.IncAddLoad[e] = false;
            d.DetailLines(k).clear();
            d.MasonryLinesRead[e] = 0;
        }
        d.MasonryLinesRead[e] |= MasonryLineBit(QLatin1Char('t'));
        break;
    }
    case u'+':
        d.IncAddLoad[e] = true;
        if (CharAt(line, 4) == QLatin1Char('d') || CharAt(line, 4) == QLatin1Char('l')) {
            const bool dead = CharAt(line, 4) == QLatin1Char('d');
            (dead ? d.AddLoadDeadXP[e] : d.AddLoadLiveXP[e]) = v;
            key = FileLineKey(line);
            // As the bearings page takes it: empty is no load of that duration; "N/A" is none of
            // a load's texts, never read as 0 kN.
            field = end +
                    (dead ? QStringLiteral("additional dead load") : QStringLiteral("additional live load"));
            const QString t = v.trimmed();
            if (currentForm && t.compare(QLatin1String("N/A"), Qt::CaseInsensitive) == 0)
                why = QStringLiteral("is not a load: a value, or nothing for no load, is needed");
            else if (DecimalCommaRefusedOnRead(v))
                why = kDecimalCommaInFile; // kept as read, never read as decimals
            // The calculation writes "0" for no load: an empty value in a file of the current form
            // is a value lost, never read as 0 kN.
            else if (currentForm && t.isEmpty())
                why = QStringLiteral("is empty: a load, or 0 for none, is needed");
            else if (currentForm && t.startsWith(QLatin1Char('#'))) {
                // A reaction of an item the file does not hold, or of the other duration: named
                // now, in the words of the beam's sheet.
                const ReactionRef r = ParseReactionRef(t);
                if (!r.valid)
                    why = QStringLiteral("is not a reaction reference: ") + r.problem;
                else if (ItemBeyondProject(r.item))
                    why = QStringLiteral("is not a reaction reference: there is no item %1").arg(r.item);
                else
                    why = ReactionDurationProblem(t, dead);
            } else if (currentForm)
                if (const QString problem = BearingAddLoadProblem(v); !problem.isEmpty())
                    why = QStringLiteral("is not a load: ") + problem; // as the bearings page reads it
        } else {
            // Kept as read; one longer than its domain is named (never cut).
            d.AddLoadDesc[e] = PrjUnescapeText(v);
            key = FileLineKey(line);
            field = end + QString::fromLatin1(kBeamBearingLoadDesc.field);
            double unused = 0;
            why = FieldFileProblem(kBeamBearingLoadDesc, d.AddLoadDesc[e], unused);
        }
        break;
    case u'/': {
        const QString t = PrjValueNoteText(line); // an indent is the note's own
        if (t.isEmpty() && d.DetailLinesOrEmpty(k).isEmpty())
            break;
        // An older file's note made the bearing a user-defined one; the current form writes the
        // type, which a note never changes (a bearing of no type keeps its notes as read).
        if (d.BTyp[e] == kBearNone && !currentForm)
            d.BTyp[e] = kBearUser;
        d.DetailLines(k).append(t);
        CheckNoteLineRead(QStringLiteral("bb%1/").arg(k), d.DetailLines(k).size(), t);
        break;
    }
    case u'd':
        d.DetailLines(k).clear();
        if (!v.isEmpty()) {
            d.DetailLines(k).append(PrjUnescapeText(v));
            CheckNoteLineRead(QStringLiteral("bb%1d").arg(k), 1, d.DetailLines(k).front());
        }
        break;
    case u'l':
        size(d.BearLen[e], kBeamBearingLength);
        break;
    case u'm': {
        // Kept as read (and saved so); a code that is not valid is named in the read's warning, and
        // its bearing alone is not designed until it is corrected (TBearings::Redo: the bearing's
        // lines, its summary and the beam's verdict say so); the beam's own checks are made. A code
        // is read whole: a blank before it is part of it, as one after it is.
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        const QString code = eq < 0 ? QString() : line.mid(eq + 1);
        d.MasRef[e] = code;
        if (const QString problem = MasonryCodeProblem(code); !problem.isEmpty())
            NotePartValueRefusedOnRead(key, code,
                                       QStringLiteral("the ") + end + QStringLiteral("masonry code ") +
                                           QStringLiteral("is not valid: ") + problem,
                                       QStringLiteral("its ") + end + QStringLiteral("bearing"));
        break;
    }
    case u'p':
        size(d.BearHt[e], kBeamBearingHeight);
        break;
    case u's': {
        field = end + QString::fromLatin1(kBeamMasonryStrength.field);
        // Below 0.01 N/mm2 the calculation cannot size a bearing: refused, never replaced. With a
        // masonry code the strength is the code's (the code decides, and is read in its own
        // domain): the line, which the program writes from the code, is read down to 0.
        static constexpr FieldDomain withCode{kBeamMasonryStrength.kind,
                                              kBeamMasonryStrength.key,
                                              kBeamMasonryStrength.field,
                                              kBeamMasonryStrength.form,
                                              0,
                                              kBeamMasonryStrength.hi,
                                              kBeamMasonryStrength.unit};
        why = ReadFileField(d.MasonryStress[e], v, d.MasRef[e].isEmpty() ? kBeamMasonryStrength : withCode);
        break;
    }
    case u'u': {
        static const QStringList codes = {QStringLiteral("1"), QStringLiteral("0")};
        field = end + QStringLiteral("unreinforced padstone flag");
        if (const std::optional<int> i = FileCodeIndex(v, codes))
            d.UnreinfPS[e] = *i == 0;
        else
            why = FileCodeProblem(codes);
        break;
    }
    case u'w':
        size(d.BearWid[e], kBeamBearingWidth);
        break;
    default: // "f": older files' overall load factor, no longer used
        break;
    }
    if (why.isEmpty()) {
        if (!field.isEmpty())
            d.Refused.Drop(key);
        return {};
    }
    d.Refused.Set({key, field, v, why});
    return QStringLiteral("the %1 \"%2\" %3").arg(field, ShowControlChars(v), why);
}

// An older file's note line ("b(", "b)"): read whole (never cut) from its third character; one
// longer than a note line is named.
void AddNoteLine(QStringList& notes, const QString& line)
{
    notes.append(line.mid(2));
    CheckNoteLineRead(line.left(2), notes.size(), notes.back());
}

} // namespace

// ---- project file: reader ------------------------------------------------------------------------

void TBaseStlBeam::Process(QString& Line)
{
    // Older files wrote the steel lines beginning with "s".
    if (Line.startsWith(QLatin1String("sc")))
        Line.replace(0, 2, QStringLiteral("bf"));
    if (Line.size() >= 2 && Line.at(0) == QLatin1Char('s') &&
        QStringLiteral("eilmou\u00F2\u00F3()").contains(Line.at(1)))
        Line[0] = QLatin1Char('b');
    if (Line.isEmpty())
        return;

    const bool currentForm = ReadingCurrentFormFile();
    if (Line.at(0) == QLatin1Char('c')) {
        // "ct" makes the splice of its type; the splice reads the "c" lines after it. Without the
        // splice kinds the lines are kept as read and written back. In a file of the current form
        // the splice's lines read before its type line are read once it has made the splice.
        if (CharAt(Line, 1) == QLatin1Char('t') && currentForm && fBlockKeys.contains(QStringLiteral("ct")))
            return; // given twice: named and kept by the project reader
        if (CharAt(Line, 1) == QLatin1Char('t')) {
            if (currentForm)
                fBlockKeys.insert(QStringLiteral("ct"));
            // "End plate" or "Flange plate" as written ("E" or "F" alone as well). Any other type is
            // refused: the beam is not designed, and the line with the splice's lines after it is kept
            // as read and saved back.
            static const QStringList codes = {QStringLiteral("End plate"), QStringLiteral("Flange plate"),
                                              QStringLiteral("E"), QStringLiteral("F")};
            const QString v = PrjValueText(Line);
            const std::optional<int> i = FileCodeIndex(v, codes);
            if (!i) {
                const QString why = FileCodeProblem(codes);
                if (!ReadingProjectFile() && FirstNoticeOfRead(OwnerId, QStringLiteral("file value")))
                    NoteReadNotice(
                        QStringLiteral("Item %1: the splice type \"%2\" %3 in the project file. The "
                                       "item is not designed until the value is corrected.")
                            .arg(OwnerId)
                            .arg(ShowControlChars(v), why));
                readSpliceType(Line, sptNone, why);
            } else {
                readSpliceType(Line, *i % 2 == 0 ? sptBeamEndPlate : sptBeamFlangePlate, QString());
            }
            Line.clear();
        } else if (currentForm && !Splice && fKeptSpliceLines.isEmpty() &&
                   !fBlockKeys.contains(QStringLiteral("ct"))) {
            fHeldSpliceLines << Line;
            Line.clear();
        } else if (Splice) {
            Splice->Process(Line);
        } else if (!fKeptSpliceLines.isEmpty()) {
            fKeptSpliceLines << Line;
            Line.clear();
        }
        return;
    }
    if (Line.at(0) != QLatin1Char('b'))
        return;

    const QString line = Line;
    if (line.size() < 2)
        throw std::runtime_error("steel line too short for its key");
    const QChar c2 = line.at(1);
    if (QStringLiteral("bfimqr").contains(c2) && line.size() < 3)
        throw std::runtime_error("steel line too short for its key");
    const QChar c3 = CharAt(line, 2);
    const QString v = PrjValueText(line);
    TBeamSteelData& d = *Data;
    if (currentForm) {
        // Read by its own key: a key the current form never writes (older files' keys read as
        // nothing, a bearing of no end), or one given a second time, is left to the project
        // reader, which names it and keeps it as read.
        const QString key = FileLineKey(line);
        const bool repeats = c2 == QLatin1Char('/') || c2 == QLatin1Char('(') || c2 == QLatin1Char(')') ||
                             (c2 == QLatin1Char('b') && CharAt(line, 3) == QLatin1Char('/'));
        const bool olderKey =
            QStringLiteral("hce").contains(c2) ||
            (c2 == QLatin1Char('i') && (c3 == QLatin1Char('+') || c3 == QLatin1Char('-'))) ||
            (c2 == QLatin1Char('b') && (c3 != QLatin1Char('1') && c3 != QLatin1Char('2'))) ||
            (c2 == QLatin1Char('b') && QStringLiteral("fd").contains(CharAt(line, 3)));
        if (olderKey || (!repeats && fBlockKeys.contains(key)))
            return;
        if (!repeats)
            fBlockKeys.insert(key);
    } else if (c2 == QLatin1Char('b') && c3 != QLatin1Char('1') && c3 != QLatin1Char('2')) {
        return; // a bearing of no end is none of the beam's
    }
    Line.clear();
    // A value that cannot be read is kept as read: the beam fails with the reason (one notice per
    // beam and read) and saves the text back unchanged.
    const auto noteFileRefusal = [this](const QString& what) {
        // While a file is read its warning names the value (FileRefusals::Set) and the sheet does.
        if (!ReadingProjectFile() && FirstNoticeOfRead(OwnerId, QStringLiteral("file value")))
            NoteReadNotice(QStringLiteral("Item %1: %2 in the project file. The item is not designed until "
                                          "the value is corrected.")
                               .arg(OwnerId)
                               .arg(what));
    };
    const auto readSteelWhole = [&](const QString& key, const FieldDomain& domain, int& target,
                                    const QString& text) {
        const QString field = QString::fromLatin1(domain.field);
        const QString why = ReadFileField(target, text, domain);
        if (why.isEmpty()) {
            d.Refused.Drop(key);
            return;
        }
        d.Refused.Set({key, field, text, why});
        noteFileRefusal(QStringLiteral("the %1 \"%2\" %3").arg(field, ShowControlChars(text), why));
    };
    // A coded value (grade, flag, order, restraint) is read only from the codes the writer stores:
    // any other text is refused, kept as read, and the beam is not designed.
    const auto readSteelCode = [&](const QString& key, const QString& field, const QString& text,
                                   const QStringList& codes) -> std::optional<int> {
        if (const std::optional<int> i = FileCodeIndex(text, codes)) {
            d.Refused.Drop(key);
            return i;
        }
        const QString why = FileCodeProblem(codes);
        d.Refused.Set({key, field, text, why});
        noteFileRefusal(QStringLiteral("the %1 \"%2\" %3").arg(field, ShowControlChars(text), why));
        return std::nullopt;
    };
    // An expression field keeps its text as the file holds it (saved back so). A decimal comma in
    // it is refused where the locale's decimal separator is "," (it would be read as decimals
    // there): a project file's numbers are written with "." whatever the locale.
    const auto readSteelExpr = [&](const QString& key, const QString& field, QString& target,
                                   const QString& text) {
        target = text;
        if (!DecimalCommaRefusedOnRead(text))
            return;
        d.Refused.Set({key, field, text, kDecimalCommaInFile});
        noteFileRefusal(
            QStringLiteral("the %1 \"%2\" %3").arg(field, ShowControlChars(text), kDecimalCommaInFile));
    };
    const auto readSteelFlag = [&](const QString& key, const QString& field, bool& target) {
        if (const std::optional<int> i = readSteelCode(key, field, v, kFlagCodes))
            target = FlagOfCode(*i);
    };

    switch (c2.unicode()) {
    case u'1':
    case u'2':
    case u'3':
        d.Multi = c2.unicode() - u'1';
        break;
    case u'?':
        readSteelWhole(QStringLiteral("b?"), kBeamFlagPercent, d.FlagIf, v);
        break;
    case u'c':
        AutoSelect();
        break;
    case u'd':
        readSteelFlag(QStringLiteral("bd"), QStringLiteral("destabilising load flag"), d.Destab);
        break;
    case u'e':
        readSteelExpr(QStringLiteral("be"), QStringLiteral("span effective length"), d.SpanEffLXP,
                      v.left(14));
        break;
    case u'f':
        if (c3 == QLatin1Char('1'))
            readSteelExpr(QStringLiteral("bf1"), QStringLiteral("R1 cantilever effective length"),
                          d.CantR1EffLXP, v);
        else
            readSteelExpr(QStringLiteral("bf2"), QStringLiteral("R2 cantilever effective length"),
                          d.CantR2EffLXP, v);
        break;
    case u'g': {
        // "43" (S275) or "50" (S355) as written, or the grade's name.
        static const QStringList codes = {QStringLiteral("43"), QStringLiteral("50"), QStringLiteral("S275"),
                                          QStringLiteral("S355")};
        if (const std::optional<int> i =
                readSteelCode(QStringLiteral("bg"), QStringLiteral("steel grade"), v, codes))
            d.StlGrade = *i % 2 == 1 ? TStlGrade::S355 : TStlGrade::S275;
        // (Older files' notes follow their grade line; in the current form they may come first.)
        if (!currentForm)
            d.Notes.clear();
        break;
    }
    case u'h':
        break;
    case u'i':
        switch (c3.unicode()) {
        case u'+':
            d.Destab = true;
            break;
        case u'-':
            d.Destab = false;
            break;
        case u'0':
        case u'f':
        case u'u':
            if (currentForm && std::any_of(fBlockKeys.begin(), fBlockKeys.end(), [](const QString& k) {
                    return k.size() == 3 && k.startsWith(QLatin1String("bi")) &&
                           k.at(2) >= QLatin1Char('1') && k.at(2) <= QLatin1Char('5');
                })) {
                Line = line;
                break;
            }
            d.RestCond = c3 == QLatin1Char('0') ? srcNone : c3 == QLatin1Char('f') ? srcFull : srcUser;
            break;
        case u'1':
        case u'2':
        case u'3':
        case u'4':
        case u'5': {
            // Restraint positions beside a condition of none, full or user-given restraint (or the
            // reverse, below) say two things of one beam: the condition is left to be named and
            // kept as read, never read over the positions (which a file of the current form gives
            // the beam first, wherever they stand).
            if (currentForm &&
                (fBlockKeys.contains(QStringLiteral("bi0")) || fBlockKeys.contains(QStringLiteral("bif")) ||
                 fBlockKeys.contains(QStringLiteral("biu")))) {
                Line = line;
                break;
            }
            const int i = c3.unicode() - u'0';
            // A file's restraint lines give the positions in any order: the second is never
            // cleared by the first read after it.
            if (i == 1 && !ProjectLoading())
                d.RestXP[2].clear();
            d.RestCond = srcSome;
            readSteelExpr(QStringLiteral("bi%1").arg(i), QStringLiteral("restraint position %1").arg(i),
                          d.RestXP[static_cast<std::size_t>(i)], v);
            break;
        }
        case u'l':
            readSteelExpr(QStringLiteral("bil"), QStringLiteral("effective length"), d.UserEffLXP, v);
            break;
        default:
            break;
        }
        break;
    case u'l':
        readSteelExpr(QStringLiteral("bl"), QStringLiteral("span deflection limit"), d.SpanMaxDefXP, v);
        break;
    case u'm':
        if (c3 == QLatin1Char('s'))
            readSteelFlag(QStringLiteral("bmsn"), QStringLiteral("multi-section note flag"),
                          d.AutoAddMultiSecNote);
        else if (c3 == QLatin1Char('1'))
            readSteelExpr(QStringLiteral("bm1"), QStringLiteral("R1 cantilever deflection limit"),
                          d.CantR1MaxDefXP, v);
        else
            readSteelExpr(QStringLiteral("bm2"), QStringLiteral("R2 cantilever deflection limit"),
                          d.CantR2MaxDefXP, v);
        break;
    case u'n': {
        // A section to check beside a design order (lightest, shallowest) read before it says two
        // things of one beam: left to be named and kept as read (and "bo" after it the same way).
        if (currentForm && fBlockKeys.contains(QStringLiteral("bo")) && d.SSort != TStlOrder::soCheck) {
            Line = line;
            break;
        }
        // A section the tables do not hold (withdrawn, or from other tables) is never checked as
        // another: the name is kept as read and saved back, and the beam is not designed until a
        // section is chosen. The catalogue's placeholder stands in meanwhile, never named.
        int idx = SectionIndexOf(v);
        if (idx < 0) {
            idx = SectionIndexOf(QStringLiteral("305x165x40 UB"));
            const QString why = NotInSectionTablesReason();
            d.Refused.Set({QStringLiteral("bn"), QStringLiteral("section"), v, why});
            noteFileRefusal(QStringLiteral("the section \"%1\" %2").arg(ShowControlChars(v), why));
        } else {
            d.Refused.Drop(QStringLiteral("bn"));
        }
        d.SetStlSecIdx(idx);
        Chk = idx >= 0;
        d.SSort = idx >= 0 ? TStlOrder::soCheck : TStlOrder::soWeight;
        break;
    }
    case u'o': {
        // "0" check, "1" lightest, "2" shallowest; older files gave the code after the key.
        static const QStringList codes = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")};
        const QString code = v.isEmpty() && !line.contains(QLatin1Char('=')) ? QString(c3) : v;
        if (currentForm && fBlockKeys.contains(QStringLiteral("bn")) &&
            FileCodeIndex(code, codes).value_or(0) != 0) {
            Line = line;
            break;
        }
        if (const std::optional<int> i =
                readSteelCode(QStringLiteral("bo"), QStringLiteral("selection order"), code, codes))
            d.SSort = *i == 1 ? TStlOrder::soWeight : *i == 2 ? TStlOrder::soDepth : TStlOrder::soCheck;
        break;
    }
    case u'p':
        readSteelFlag(QStringLiteral("bpb"), QStringLiteral("full buckling calculation flag"),
                      d.PrintFullPbCalc);
        break;
    case u'q': {
        // Older files wrote "bq+" or "1"/"0" (the current form writes the letter: a digit there is
        // refused, never read as one).
        static const QStringList codes = kFlagCodes + QStringList{QStringLiteral("1"), QStringLiteral("0")};
        if (c3 == QLatin1Char('+'))
            d.ShowDetails = true;
        else if (const std::optional<int> i =
                     readSteelCode(QStringLiteral("bq"), QStringLiteral("show details flag"), v,
                                   currentForm ? kFlagCodes : codes))
            d.ShowDetails = FlagOfCode(*i) || *i == 4;
        break;
    }
    case u'r': {
        const int end = c3 == QLatin1Char('1') ? 1 : 2;
        // An empty value or a digit is an older file's (a digit for a letter, empty for condition
        // E); the current form writes the letter, so a digit there is refused, never read as one.
        if (const std::optional<int> i =
                readSteelCode(QStringLiteral("br%1").arg(end), QStringLiteral("R%1 end restraint").arg(end),
                              v, currentForm ? kRestraintCodes.mid(0, 8) : kRestraintCodes))
            d.RSup[static_cast<std::size_t>(end)] = RestraintCode(
                kRestraintCodes.at(*i).isEmpty() ? QLatin1Char('?') : kRestraintCodes.at(*i).at(0));
        break;
    }
    case u'u':
        // The current form writes the letters of the section types: an empty value is a value
        // lost, never read as the default types.
        // In that form every character is a type letter, as for a column's section types (an
        // older file's digits, "BC,5" or "nan" are refused, never designed as the letters they hold).
        if (currentForm) {
            QString why;
            if (const std::optional<QString> use = SectionTypesFromFile(v, true, QString(), why)) {
                d.Refused.Drop(QStringLiteral("bu"));
                d.UseWhat = *use;
            } else {
                d.Refused.Set({QStringLiteral("bu"), QStringLiteral("section types"), v, why});
                noteFileRefusal(QStringLiteral("the section types \"") + ShowControlChars(v) +
                                QStringLiteral("\" ") + why);
            }
        } else {
            d.Refused.Drop(QStringLiteral("bu"));
            d.UseWhat = v;
        }
        break;
    case u'w': {
        // Two letters (R1, R2) as written; one letter for both ends; an empty value checks both.
        static const QStringList codes = {QStringLiteral("YY"),
                                          QStringLiteral("YN"),
                                          QStringLiteral("NY"),
                                          QStringLiteral("NN"),
                                          QStringLiteral("Y"),
                                          QStringLiteral("N"),
                                          QString()};
        if (const std::optional<int> i =
                readSteelCode(QStringLiteral("bw"), QStringLiteral("web check flags"), v,
                              currentForm ? codes.mid(0, 6) : codes)) {
            const QString t = codes.at(*i) + codes.at(*i) + QStringLiteral("YY");
            d.WebCheckR1 = t.at(0) == QLatin1Char('Y');
            d.WebCheckR2 = t.at(1) == QLatin1Char('Y');
        }
        break;
    }
    case kMinWidthKey:
        readSteelWhole(line.left(2), kBeamMinWidth, d.MinW, v);
        break;
    case kMaxWidthKey:
        readSteelWhole(line.left(2), kBeamMaxWidth, d.MaxW, v);
        break;
    case u'(':
        d.Notes.clear();
        if (line.size() >= 3)
            AddNoteLine(d.Notes, PrjUnescapeText(line));
        break;
    case u')':
        AddNoteLine(d.Notes, PrjUnescapeText(line));
        break;
    case u'/': {
        const QString t = PrjValueNoteText(line); // an indent is the note's own
        if (!t.isEmpty() || !d.Notes.isEmpty()) {
            d.Notes.append(t);
            CheckNoteLineRead(QStringLiteral("b/"), d.Notes.size(), t);
        }
        break;
    }
    case u'b': {
        bool taken = true;
        if (const QString notice = BearingProcess(Bearings().Data, line, taken); !notice.isEmpty())
            noteFileRefusal(notice);
        if (!taken)
            Line = line; // named and kept as read by the project's reader
        break;
    } break;
    default:
        Line = line; // not a steel key
        break;
    }
}

FileKeyOfLine TBaseStlBeam::FileKeyOf(const QString& line) const
{
    using U = FileKeyUse;
    // The members ("b1" to "b3") and the restraint condition ("bi0", "bif", "biu") are one key
    // each, whichever form the line takes; restraint positions are numbered 1 to 5.
    static const FileKeyTable steelKeys(
        QStringLiteral("b"), {{"bg"},
                              {.key = "b1", .onceKey = "b1", .noValue = true},
                              {.key = "b2", .onceKey = "b1", .noValue = true},
                              {.key = "b3", .onceKey = "b1", .noValue = true},
                              {"bmsn"},
                              {"bu"},
                              {"b\u00F2"},
                              {"b\u00F3"},
                              {"bl"},
                              {"bf1"},
                              {"bf2"},
                              {"bm1"},
                              {"bm2"},
                              {"bd"},
                              {"bo"},
                              {"bpb"},
                              {"b?"},
                              {"bq"},
                              {"bw"},
                              {"br1"},
                              {"br2"},
                              {.key = "bi0", .onceKey = "bi0", .noValue = true},
                              {.key = "bif", .onceKey = "bi0", .noValue = true},
                              {.key = "biu", .onceKey = "bi0", .noValue = true},
                              {"bil"},
                              {.key = "bi[1-5]", .pattern = true},
                              {"bn"},
                              {.key = "b/", .use = U::Repeats, .text = true},
                              {.key = "bb[12](t|\\+dead|\\+live|s|w|l|p|u)", .pattern = true},
                              {.key = "bb[12]\\+", .text = true, .pattern = true},
                              // A masonry description is a code, not free text.
                              {.key = "bb[12]m", .pattern = true},
                              {.key = "bb[12]/", .use = U::Repeats, .text = true, .pattern = true}});
    // A beam's splice: its type, its two positions, the bolt grade and the sizes of either kind.
    static const FileKeyTable spliceKeys(QStringLiteral("c"),
                                         {{"ct"},
                                          {"cx1"},
                                          {"cx2"},
                                          {"cbg"},
                                          {"ceh"},
                                          {"cew"},
                                          {"cet"},
                                          {"cne"},
                                          {"cde"},
                                          {"che"},
                                          {"cve"},
                                          {"co1"},
                                          {"co2"},
                                          {"cfl"},
                                          {"cfb"},
                                          {"cft"},
                                          {"cnf"},
                                          {"cdf"},
                                          {"cof"},
                                          {"cvf"},
                                          {"chf"},
                                          {"cwb"},
                                          {"cwh"},
                                          {"cwt"},
                                          {"cnw"},
                                          {"cdw"},
                                          {"cvw"},
                                          {"chw"},
                                          {.key = "c/", .use = FileKeyUse::Repeats, .text = true}});
    // Each opening's lines (the opening list reads them opening by opening), then the list's flags.
    static const FileKeyTable openingKeys(QStringLiteral("o"), {{.key = "ox", .use = U::Repeats},
                                                                {.key = "ol", .use = U::Repeats},
                                                                {.key = "od", .use = U::Repeats},
                                                                {.key = "oy", .use = U::Repeats},
                                                                {.key = "os", .use = U::Repeats},
                                                                {.key = "ot", .use = U::Repeats},
                                                                {.key = "ow", .use = U::Repeats},
                                                                {"on"},
                                                                {"op"}});
    return FileKeyOfTables(line, {&steelKeys, &spliceKeys, &openingKeys});
}

void TBaseStlBeam::readSpliceType(const QString& line, TSpliceType type, const QString& why)
{
    fKeptSpliceLines.clear();
    Data->Refused.Drop(QStringLiteral("ct"));
    SetSpliceType(type);
    if (!why.isEmpty())
        Data->Refused.Set({QStringLiteral("ct"), QStringLiteral("splice type"), PrjValueText(line), why});
    // Without a splice the line and the splice's lines after it are kept as read and saved back.
    if (!Splice)
        fKeptSpliceLines << line;
    for (QString held : std::exchange(fHeldSpliceLines, {})) {
        Process(held);
        if (!held.isEmpty()) {
            TBaseItem* beam = GetItemById(OwnerId);
            KeepUnreadBlockLine(beam ? *beam : static_cast<TBaseItem&>(*this), held);
        }
    }
}

int TBaseStlBeam::FileLineDecides(const QString& line) const
{
    // A bearing's type decides which of its masonry lines it takes, and then its masonry
    // description (a line of the type's) whether its masonry strength is the engineer's (held to
    // its range) or worked out from a masonry code; the splice's type decides which splice reads
    // the "c" lines. Restraint positions are read before a restraint condition ("bi0", "bif",
    // "biu"), which beside them is a second account of the beam's restraints: named and kept.
    // The section chosen ("bn") is read before a selection order, which beside it is named and kept.
    if (line.size() < 2)
        return 0;
    const QChar first = line.at(0);
    const QChar second = line.at(1);
    if (first == QLatin1Char('c'))
        return second == QLatin1Char('t') && WholeFileKey(line) == QLatin1String("ct") ? 1 : 0;
    if (first != QLatin1Char('b'))
        return 0;
    if (second == QLatin1Char('i'))
        return line.size() > 2 && line.at(2) >= QLatin1Char('1') && line.at(2) <= QLatin1Char('5') &&
                       WholeFileKey(line).size() == 3
                   ? 1
                   : 0;
    if (second == QLatin1Char('n'))
        return WholeFileKey(line) == QLatin1String("bn") ? 1 : 0;
    if (second == QLatin1Char('b')) {
        if (line.size() < 4 || (line.at(2) != QLatin1Char('1') && line.at(2) != QLatin1Char('2')) ||
            WholeFileKey(line).size() != 4)
            return 0;
        return line.at(3) == QLatin1Char('t') ? 1 : line.at(3) == QLatin1Char('m') ? 2 : 0;
    }
    return 0;
}

bool TBaseStlBeam::FileLineRefusedWhole(const QString& line, const QString& key)
{
    // The splice's type or a bearing's type refused whole: the beam holds no splice of another
    // type, nor a bearing's lines of another type, in its place; the lines the file gives after
    // it are kept and written back as read.
    static const QString why = SemicolonInValueProblem();
    if (key == QLatin1String("ct")) {
        fBlockKeys.insert(key);
        readSpliceType(line, sptNone, why);
        return true;
    }
    if (key == QLatin1String("bb1t") || key == QLatin1String("bb2t")) {
        TBearingData& d = Bearings().Data;
        d.Refused.Set({key, QStringLiteral("R%1 bearing type").arg(key.at(2)), PrjValueText(line), why});
        return true;
    }
    return false;
}

void TBaseStlBeam::FileBlockRead(const QStringList& lines, bool currentForm)
{
    fBlockKeys.clear();
    KeepLeadingEmptyNotes(Data->Notes, lines, QStringLiteral("b/"), true);
    for (int end = 1; end <= 2; ++end) {
        const QString key = QStringLiteral("bb%1/").arg(end);
        QStringList details = Bearings().Data.DetailLinesOrEmpty(end);
        const qsizetype had = details.size();
        KeepLeadingEmptyNotes(details, lines, key, true);
        if (details.size() != had)
            Bearings().Data.DetailLines(end) = details;
    }
    // Splice lines held for a type line that never came are named and kept as read (with the
    // beam, whose block is saved).
    TBaseItem* beam = GetItemById(OwnerId);
    for (const QString& held : std::exchange(fHeldSpliceLines, {}))
        KeepUnreadBlockLine(beam ? *beam : static_cast<TBaseItem&>(*this), held);
    if (!currentForm)
        return;
    const QSet<QString> keys = FileLineKeys(lines);
    TBeamSteelData& d = *Data;
    // A line the beam needs, missing: refused as read empty, so that the beam is not designed and
    // a save writes the line empty (named again when read) until the editor gives its value.
    const auto refuseKey = [&](const QString& k, const char* field) {
        if (d.Refused.Find(k))
            return;
        d.Refused.Set({k, QString::fromLatin1(field), QString(), kMissingFromFile});
        // Told once: in the read's warning while a project file is read, else in a notice.
        if (!NoteLineMissingFromFile(OwnerId, k,
                                     MissingLineTold(QString::fromLatin1(field), kNotDesignedUntilGiven)) &&
            FirstNoticeOfRead(OwnerId, QStringLiteral("missing ") + k))
            NoteReadNotice(
                QStringLiteral("Item %1: the line \"%2\" (%3) is missing from the project file. The "
                               "item is not designed until the value is given.")
                    .arg(OwnerId)
                    .arg(k, QString::fromLatin1(field)));
    };
    const auto refuse = [&](const char* key, const char* field) {
        refuseKey(QString::fromLatin1(key), field);
    };
    const auto has = [&](const char* key) { return keys.contains(QString::fromLatin1(key)); };
    const auto noteFileRefusal = [this](const QString& what) {
        // While a file is read its warning names the value (FileRefusals::Set) and the sheet does.
        if (!ReadingProjectFile() && FirstNoticeOfRead(OwnerId, QStringLiteral("file value")))
            NoteReadNotice(QStringLiteral("Item %1: %2 in the project file. The item is not designed until "
                                          "the value is corrected.")
                               .arg(OwnerId)
                               .arg(what));
    };
    const bool designs = d.SSort != TStlOrder::soCheck;
    if (!has("bg"))
        refuse("bg", "steel grade");
    if (!has("b1") && !has("b2") && !has("b3"))
        refuse("b1", "number of members");
    if (!has("bl")) {
        d.SpanMaxDefXP.clear();
        refuse("bl", "span deflection limit");
    }
    struct Text {
        const char* key;
        const char* field;
        QString* value;
    };
    for (const Text& t : {Text{"bf1", "R1 cantilever effective length", &d.CantR1EffLXP},
                          Text{"bf2", "R2 cantilever effective length", &d.CantR2EffLXP},
                          Text{"bm1", "R1 cantilever deflection limit", &d.CantR1MaxDefXP},
                          Text{"bm2", "R2 cantilever deflection limit", &d.CantR2MaxDefXP}})
        if (!has(t.key)) {
            t.value->clear();
            refuse(t.key, t.field);
        }
    if (!has("bd"))
        refuse("bd", "destabilising load flag");
    if (!has("bo"))
        refuse("bo", "selection order");
    if (!has("bw"))
        refuse("bw", "web check flags");
    if (!has("br1"))
        refuse("br1", "R1 end restraint");
    if (!has("br2"))
        refuse("br2", "R2 end restraint");
    // The restraint lines: the condition, or the positions 1 to n each given.
    int highest = 0;
    for (int i = 1; i <= 5; ++i)
        if (keys.contains(QStringLiteral("bi%1").arg(i)))
            highest = i;
    if (!has("bi0") && !has("bif") && !has("biu") && highest == 0)
        refuse("bi", "restraints");
    for (int i = 1; i < highest; ++i)
        if (!keys.contains(QStringLiteral("bi%1").arg(i))) {
            d.RestXP[static_cast<std::size_t>(i)].clear();
            refuse(QStringLiteral("bi%1").arg(i).toLatin1().constData(), "restraint position");
        }
    if (has("biu") && !has("bil")) {
        d.UserEffLXP.clear();
        refuse("bil", "effective length");
    }
    if (d.SSort == TStlOrder::soCheck && has("bo") && !has("bn")) {
        // A beam checked names its section: without it no other section stands in.
        refuse("bn", "section");
        Chk = true;
        if (d.StlSecIdx() < 0)
            d.SetStlSecIdx(SectionIndexOf(QStringLiteral("305x165x40 UB")));
    }
    const QString minKey = QStringLiteral("b") + QChar(kMinWidthKey);
    const QString maxKey = QStringLiteral("b") + QChar(kMaxWidthKey);
    if (!has("bu"))
        NoteMissingFileLine(OwnerId, QStringLiteral("bu"), QStringLiteral("section types"),
                            QStringLiteral("the types \"") + ConsiderSecs() + QStringLiteral("\" are taken"));
    if (designs) {
        for (const auto& [key, field] :
             {std::pair{minKey, "minimum section width"}, std::pair{maxKey, "maximum section width"}})
            if (!keys.contains(key))
                refuseKey(key, field);
    } else {
        if (!keys.contains(minKey) || !keys.contains(maxKey))
            NoteMissingFileLine(OwnerId, minKey + QLatin1Char('/') + maxKey, QStringLiteral("section widths"),
                                QStringLiteral("the beam, checked, chooses no section"));
    }
    // The expression fields read as the steel page takes them typed (the calculation holds them to
    // their form and range): an empty value or "N/A" is refused, never taken as a default or as
    // 0 mm; a restraint position at a support, or at the place of another, is refused, never
    // dropped by the calculation without a word.
    {
        const auto refuseText = [&](const QString& key, const QString& field, const QString& text,
                                    const QString& why) {
            if (d.Refused.Find(key))
                return;
            d.Refused.Set({key, field, text, why});
            noteFileRefusal(QStringLiteral("the %1 \"%2\" %3").arg(field, ShowControlChars(text), why));
        };
        const auto blank = [](const QString& t) {
            return t.trimmed().isEmpty() ||
                   t.trimmed().compare(QLatin1String("N/A"), Qt::CaseInsensitive) == 0;
        };
        struct Needed {
            const char* key;
            const char* pageKey; // the steel page's key of the field
            const char* field;
            const QString* text;
            bool needed;
        };
        // Named as the steel page's Apply names the same text.
        for (const Needed& n :
             {Needed{"bf1", "CantEffL1", "R1 cantilever effective length", &d.CantR1EffLXP, true},
              Needed{"bf2", "CantEffL2", "R2 cantilever effective length", &d.CantR2EffLXP, true},
              Needed{"bl", "SpanMaxDef", "span deflection limit", &d.SpanMaxDefXP, true},
              Needed{"bm1", "CantMaxDef1", "R1 cantilever deflection limit", &d.CantR1MaxDefXP, true},
              Needed{"bm2", "CantMaxDef2", "R2 cantilever deflection limit", &d.CantR2MaxDefXP, true},
              Needed{"bil", "UserEffL", "effective length", &d.UserEffLXP, d.RestCond == srcUser}})
            if (n.needed && has(n.key) && blank(*n.text))
                refuseText(QString::fromLatin1(n.key), QString::fromLatin1(n.field), *n.text,
                           SteelExprNeededReason(QString::fromLatin1(n.pageKey)));
        if (d.RestCond == srcSome) {
            const double span = Loads ? Loads->Span() : 0.0;
            const bool spanKnown = span > 0.0;
            const QString allowed = QStringLiteral(" (allowed: more than 0 and less than %1 m%2)")
                                        .arg(QString::number(spanKnown ? span : kMaxLoadReach_m),
                                             spanKnown ? QStringLiteral(", the span") : QString());
            std::array<float, 6> at{};
            for (int i = 1; i <= highest; ++i) {
                const QString key = QStringLiteral("bi%1").arg(i);
                const QString field = QStringLiteral("restraint position %1").arg(i);
                const QString& t = d.RestXP[static_cast<std::size_t>(i)];
                if (!keys.contains(key))
                    continue;
                if (blank(t)) {
                    refuseText(
                        key, field, t,
                        QStringLiteral("a value is needed: a place between the supports, in m from R1"));
                    continue;
                }
                // Its value as the calculation takes it (single precision); a text that is no
                // position is refused by the calculation with its reason.
                const std::optional<double> plain = PrjFileNumber(t);
                double v = plain.value_or(0.0);
                if (!plain) {
                    if (!ExprTextProblem(t, &RestraintPositionForm()).isEmpty())
                        continue;
                    v = ExprTextValue(t, &RestraintPositionForm());
                }
                const float vf = static_cast<float>(v);
                at[static_cast<std::size_t>(i)] = vf;
                if (vf == 0.0f)
                    refuseText(key, field, t,
                               QStringLiteral("at the support R1, not between the supports") + allowed);
                else if (spanKnown && vf == static_cast<float>(span))
                    refuseText(key, field, t,
                               QStringLiteral("at the support R2, not between the supports") + allowed);
                else
                    for (int j = 1; j < i; ++j)
                        if (at[static_cast<std::size_t>(j)] > 0.0f && at[static_cast<std::size_t>(j)] == vf) {
                            refuseText(
                                key, field, t,
                                QStringLiteral("the same place as restraint position %1 (each place once)")
                                    .arg(j));
                            break;
                        }
            }
        }
        // A text the calculation cannot take (its form, its range: "abc" for an effective length)
        // is refused as it is read as well, with the reason the beam's sheet gives, so that the
        // read's warning names it. The span must be known to hold a place or length to it.
        const double span = Loads ? Loads->Span() : std::nan("");
        if (std::isfinite(span)) {
            static const std::array<std::pair<const char*, const char*>, 6> fileKeys{
                {{"CantEffL1", "bf1"},
                 {"CantEffL2", "bf2"},
                 {"UserEffL", "bil"},
                 {"SpanMaxDef", "bl"},
                 {"CantMaxDef1", "bm1"},
                 {"CantMaxDef2", "bm2"}}};
            // Read through the shared memo: beams with the same texts and span share one reading.
            SteelExprProblemsMemo memo;
            for (const PageFieldProblem& p : memo.Problems(d, span)) {
                QString key;
                for (const auto& [page, file] : fileKeys)
                    if (p.key == QLatin1String(page))
                        key = QString::fromLatin1(file);
                if (p.key.startsWith(QLatin1String("RestPos")) && d.RestCond == srcSome)
                    key = QStringLiteral("bi") + p.key.mid(7);
                if (key.isEmpty() || !keys.contains(key))
                    continue;
                // Named as the calculation names it (StlDesign), so that the sheet tells it once.
                QString field = p.field;
                if (field.size() > 1 && field.at(1).isLower())
                    field[0] = field.at(0).toLower();
                refuseText(key, field, p.text, p.reason);
            }
        }
    }
    if (!has("bmsn"))
        NoteMissingFileLine(OwnerId, QStringLiteral("bmsn"), QStringLiteral("multi-section note flag"),
                            d.AutoAddMultiSecNote ? QStringLiteral("the note is added")
                                                  : QStringLiteral("no note is added"));
    if (!has("bpb"))
        NoteMissingFileLine(OwnerId, QStringLiteral("bpb"), QStringLiteral("full buckling calculation flag"),
                            d.PrintFullPbCalc ? QStringLiteral("it is printed")
                                              : QStringLiteral("it is not printed"));
    if (!has("b?"))
        NoteMissingFileLine(OwnerId, QStringLiteral("b?"), QStringLiteral("flag percentage"),
                            QStringLiteral("%1 % is taken").arg(d.FlagIf));
    if (!has("bq"))
        NoteMissingFileLine(OwnerId, QStringLiteral("bq"), QStringLiteral("show details flag"),
                            d.ShowDetails ? QStringLiteral("details are shown")
                                          : QStringLiteral("no details are shown"));

    // The bearings: the type of each end, and the lines its type writes.
    TBearingData& b = Bearings().Data;
    for (int k = 1; k <= 2; ++k) {
        const std::size_t e = TBearingData::idx(k);
        const QString B = QStringLiteral("bb") + QString::number(k);
        const QString end = QStringLiteral("R%1 ").arg(k);
        const auto refuseBearing = [&](const QString& key, const QString& field) {
            if (b.Refused.Find(key))
                return;
            b.Refused.Set({key, end + field, QString(), kMissingFromFile});
            // Told once: in the read's warning while a project file is read, else in a notice.
            if (!NoteLineMissingFromFile(OwnerId, key,
                                         MissingLineTold(end + field, kNotDesignedUntilGiven)) &&
                FirstNoticeOfRead(OwnerId, QStringLiteral("missing ") + key))
                NoteReadNotice(
                    QStringLiteral("Item %1: the line \"%2\" (%3) is missing from the project file. "
                                   "The item is not designed until the value is given.")
                        .arg(OwnerId)
                        .arg(key, end + field));
        };
        if (!keys.contains(B + QStringLiteral("t"))) {
            refuseBearing(B + QStringLiteral("t"), QStringLiteral("bearing type"));
            continue;
        }
        const bool addLoad = keys.contains(B + QStringLiteral("+")) ||
                             keys.contains(B + QStringLiteral("+dead")) ||
                             keys.contains(B + QStringLiteral("+live"));
        if (addLoad) {
            if (!keys.contains(B + QStringLiteral("+")))
                NoteMissingFileLine(OwnerId, B + QStringLiteral("+"),
                                    end + QStringLiteral("additional load description"),
                                    QStringLiteral("the load has no description"));
            // An additional load missing is never taken as none (an empty one is none): it is
            // marked for correction ("?"), which is saved back, and the beam is not designed.
            for (const char* dl : {"dead", "live"})
                if (!keys.contains(B + QLatin1Char('+') + QLatin1String(dl))) {
                    (QLatin1String(dl) == QLatin1String("dead") ? b.AddLoadDeadXP[e] : b.AddLoadLiveXP[e]) =
                        QStringLiteral("?");
                    NoteMissingFileLine(
                        OwnerId, B + QLatin1Char('+') + QLatin1String(dl),
                        end + QStringLiteral("additional %1 load").arg(QLatin1String(dl)),
                        QStringLiteral("it is marked \"?\" and the beam is not designed until "
                                       "it is given"));
                }
        }
        if (b.BTyp[e] != kBearPadstone && b.BTyp[e] != kBearPlate)
            continue;
        if (!keys.contains(B + QStringLiteral("m")))
            NoteMissingFileLine(OwnerId, B + QStringLiteral("m"), end + QStringLiteral("masonry description"),
                                QStringLiteral("the masonry strength is taken as entered"));
        const std::pair<const char*, QString> sizes[] = {
            {"s", QStringLiteral("masonry strength")},
            {"w", QStringLiteral("bearing width")},
            {"l", QStringLiteral("bearing length")},
            {"p", QStringLiteral("padstone height or plate thickness")}};
        for (const auto& [key, field] : sizes)
            if (!keys.contains(B + QLatin1String(key)))
                refuseBearing(B + QLatin1String(key), field);
        if (b.BTyp[e] == kBearPadstone && !keys.contains(B + QStringLiteral("u")))
            refuseBearing(B + QStringLiteral("u"), QStringLiteral("unreinforced padstone flag"));
    }

    // The splice's lines, as its type writes them.
    if (Splice && SpliceType() != sptNone) {
        QStringList spliceLines;
        for (const QString& l : lines)
            if (l.startsWith(QLatin1Char('c')))
                spliceLines << l;
        Splice->FileBlockRead(spliceLines, currentForm);
    }
    // The openings' lines, opening by opening.
    if (TVTHoleList* holes = Holes(false))
        holes->FileBlockRead(currentForm, Loads ? Loads->Span() : std::nan(""));
}

// ---- project file: writer ------------------------------------------------------------------------

int TStlBeam::SavedRestraintCount() const
{
    // Positions refused when the file was read go back as read, each in its line.
    int refused = 0;
    for (int i = 1; i <= 5 && !Data->Refused.Empty(); ++i)
        if (Data->Refused.Find(QStringLiteral("bi%1").arg(i)))
            refused = i;
    if (refused > 0) {
        for (int i = refused + 1; i <= 5; ++i)
            if (!Data->RestXP[static_cast<std::size_t>(i)].isEmpty())
                refused = i;
        return refused;
    }
    if (NoOfRestraints > 0)
        return std::min(NoOfRestraints, 5);
    // Before the restraints are evaluated the entered positions are the count, so that a beam
    // saved before its first check keeps them.
    if (Data->RestCond != srcSome)
        return 0;
    int n = 0;
    while (n < 5 && !Data->RestXP[static_cast<std::size_t>(n + 1)].isEmpty())
        ++n;
    return n;
}

void TStlBeam::AddSaveLines(QStringList& ts)
{
    const TBeamSteelData& d = *Data;
    ts << QString() << QStringLiteral("{steel}") << QString();
    // A value refused when the file was read goes back as it was read: nothing is lost.
    const auto asRead = [&d](const char* key, const QString& value) {
        return d.Refused.AsRead(QString::fromLatin1(key), value);
    };
    ts << QStringLiteral("bg [steel grade]=") +
              asRead("bg", d.StlGrade == TStlGrade::S355 ? QStringLiteral("50") : QStringLiteral("43"));
    const int n = NoOfSecs();
    // A line missing from the file it was read from stays missing (it is named again), until the
    // editor gives its value: the members and the restraints have no value to keep as read.
    if (!d.Refused.Find(QStringLiteral("b1")))
        ts << (n == 3   ? QStringLiteral("b3 [triple section beam]")
               : n == 2 ? QStringLiteral("b2 [twin section beam]")
                        : QStringLiteral("b1 [single section]"));
    ts << QStringLiteral("bmsn [multi-sec note]=") + asRead("bmsn", Flag(d.AutoAddMultiSecNote));
    ts << QStringLiteral("bu [use sections]=") + asRead("bu", d.UseWhat);
    const QString minKey = QStringLiteral("b") + QChar(kMinWidthKey);
    const QString maxKey = QStringLiteral("b") + QChar(kMaxWidthKey);
    ts << minKey + QStringLiteral(" [min width]=") + d.Refused.AsRead(minKey, QString::number(d.MinW));
    ts << maxKey + QStringLiteral(" [max width]=") + d.Refused.AsRead(maxKey, QString::number(d.MaxW));
    ts << QStringLiteral("bl [span max def]=") + d.SpanMaxDefXP;
    ts << QStringLiteral("bf1 [R1 cant eff len]=") + d.CantR1EffLXP;
    ts << QStringLiteral("bf2 [R2 cant eff len]=") + d.CantR2EffLXP;
    ts << QStringLiteral("bm1 [R1 cant max def]=") + d.CantR1MaxDefXP;
    ts << QStringLiteral("bm2 [R2 cant max def]=") + d.CantR2MaxDefXP;
    ts << QStringLiteral("bd [destabilising]=") + asRead("bd", Flag(d.Destab));
    const int order = d.SSort == TStlOrder::soWeight ? 1 : d.SSort == TStlOrder::soDepth ? 2 : 0;
    ts << QStringLiteral("bo [check order]=") + asRead("bo", QString::number(order));
    ts << QStringLiteral("bpb [full pb calc]=") + asRead("bpb", Flag(d.PrintFullPbCalc));
    ts << QStringLiteral("b? [flag %]=") + d.Refused.AsRead(QStringLiteral("b?"), QString::number(d.FlagIf));
    ts << QStringLiteral("bq [show details]=") + asRead("bq", Flag(d.ShowDetails));
    ts << QStringLiteral("bw [check web]=") + asRead("bw", Flag(d.WebCheckR1) + Flag(d.WebCheckR2));
    ts << QStringLiteral("br1[end restraint]=") + asRead("br1", RestraintLetter(d.RSup[1]));
    ts << QStringLiteral("br2[end restraint]=") + asRead("br2", RestraintLetter(d.RSup[2]));
    const int restraints = SavedRestraintCount();
    if (d.Refused.Find(QStringLiteral("bi"))) {
        // (missing from the file read)
    } else if (restraints > 0) {
        for (int i = 1; i <= restraints; ++i)
            ts << QStringLiteral("bi") + QString::number(i) + QStringLiteral("[restraint ") +
                      QString::number(i) + QStringLiteral("]=") + d.RestXP[static_cast<std::size_t>(i)];
    } else if (d.RestCond == srcFull) {
        ts << QStringLiteral("bif[fully restrained]");
    } else if (d.RestCond == srcUser) {
        ts << QStringLiteral("biu[user-entered LEff]");
        ts << QStringLiteral("bil[eff len]=") + d.UserEffLXP;
    } else {
        ts << QStringLiteral("bi0[unrestrained]");
    }
    // A beam set to check its section names it from the moment it is chosen, calculated or not:
    // the reader refuses a checked beam without it.
    // (A section line missing from the file read is not added: it is named missing when read, and
    // again when its save is read, until a section is chosen.)
    const FileRefusal* sectionRefused = d.Refused.Find(QStringLiteral("bn"));
    const bool sectionMissing = sectionRefused && sectionRefused->why == kMissingFromFile;
    if ((Chk || d.SSort == TStlOrder::soCheck) && d.StlSecIdx() >= 0 && !sectionMissing) {
        TStlSection* sec = ThisStl();
        ts << QStringLiteral("bn [use section]=") +
                  d.Refused.AsRead(QStringLiteral("bn"), sec ? sec->Name() : QString());
    }
    ts << QString() << QStringLiteral("{bearings}");
    BearingSaveLines(Bearings().Data, 1, ts);
    BearingSaveLines(Bearings().Data, 2, ts);
    ts << QStringLiteral("{steel notes}");
    if (d.Notes.isEmpty())
        ts << QStringLiteral("b/=");
    for (const QString& note : d.Notes)
        ts << QStringLiteral("b/=") + PrjEscapeText(note);
    if (GetIfSpliced() && Splice)
        Splice->AddSaveLines(ts);
    ts << fKeptSpliceLines;
}

namespace
{
struct StlBeamSaveInputs final : TSaveInputs {
    TBeamSteelFields data;
    int restraints = 0;
    std::optional<QString> section; // the "bn" line's section, when it is written
    QStringList lines;              // bearings, splice and kept splice lines, as written
    bool Same(const TSaveInputs& other) const override
    {
        const auto* o = dynamic_cast<const StlBeamSaveInputs*>(&other);
        return o && data == o->data && restraints == o->restraints && section == o->section &&
               lines == o->lines;
    }
};
} // namespace

std::unique_ptr<TSaveInputs> TStlBeam::SaveInputs()
{
    auto in = std::make_unique<StlBeamSaveInputs>();
    const TBeamSteelData& d = *Data;
    in->data = static_cast<const TBeamSteelFields&>(d);
    in->restraints = SavedRestraintCount();
    // The section counts where the file names it (a checked beam). A designed beam's selection
    // walks the catalogue from its first section whatever the beam held before.
    in->data.fStlSecIdx = -1;
    if ((Chk || d.SSort == TStlOrder::soCheck) && d.StlSecIdx() >= 0) {
        TStlSection* sec = ThisStl();
        in->section = sec ? sec->Name() : QString();
        in->data.fStlSecIdx = d.StlSecIdx();
    }
    // The bearing lines as written: an end writes its masonry values only for its kind of bearing.
    BearingSaveLines(Bearings().Data, 1, in->lines);
    BearingSaveLines(Bearings().Data, 2, in->lines);
    if (GetIfSpliced() && Splice)
        Splice->AddSaveLines(in->lines);
    in->lines << fKeptSpliceLines;
    return in;
}

// ---- XML -----------------------------------------------------------------------------------------

void TStlBeam::XMLSaveToNode(TXmlNode& Node)
{
    const TBeamSteelData& d = *Data;
    Node.SetAttr(QStringLiteral("Grade"), GradeName());
    Node.SetAttr(QStringLiteral("Sections"), NoOfSecs());
    Node.SetAttr(QStringLiteral("MinW"), d.MinW);
    Node.SetAttr(QStringLiteral("MaxW"), d.MaxW);
    Node.SetAttr(QStringLiteral("MaxDefSpan"), DotSeparatedStr(d.SpanMaxDefXP));
    Node.SetAttr(QStringLiteral("MaxDefCantR1"), DotSeparatedStr(d.CantR1MaxDefXP));
    Node.SetAttr(QStringLiteral("MaxDefCantR2"), DotSeparatedStr(d.CantR2MaxDefXP));
    const int restraints = SavedRestraintCount();
    if (restraints <= 0) {
        if (d.RestCond == srcFull) {
            Node.SetAttr(QStringLiteral("Restrained"), QStringLiteral("Full"));
            Node.SetAttr(QStringLiteral("Restraints"), 0);
        } else if (d.RestCond == srcUser) {
            Node.SetAttr(QStringLiteral("Restrained"), QStringLiteral("User-entered Leff"));
            Node.SetAttr(QStringLiteral("Restraints"), 0);
            Node.SetAttr(QStringLiteral("Leff"), DotSeparatedStr(d.UserEffLXP));
        } else {
            Node.SetAttr(QStringLiteral("Restrained"), QStringLiteral("No"));
            Node.SetAttr(QStringLiteral("Restraints"), 0);
        }
    } else {
        Node.SetAttr(QStringLiteral("Restrained"), QStringLiteral("Part"));
        Node.SetAttr(QStringLiteral("Restraints"), restraints);
        for (int i = 1; i <= restraints; ++i)
            Node.SetAttr(QStringLiteral("Restraint_") + QString::number(i),
                         DotSeparatedStr(d.RestXP[static_cast<std::size_t>(i)]));
    }
    Node.SetAttr(QStringLiteral("EndRestraint1"), QString(RestraintLetter(d.RSup[1])));
    Node.SetAttr(QStringLiteral("EndRestraint2"), QString(RestraintLetter(d.RSup[2])));
    Node.SetAttr(QStringLiteral("LeffCantR1"), d.CantR1EffLXP);
    Node.SetAttr(QStringLiteral("LeffCantR2"), d.CantR2EffLXP);
    Node.SetAttrFlag(QStringLiteral("Destabilising"), d.Destab);
    static const char* const kOrders[] = {"Check", "Weight", "Depth", "Table"};
    Node.SetAttr(QStringLiteral("CheckOrder"), kOrders[static_cast<int>(d.SSort) & 3]);
    // A beam that chose no section (not designed) exports none.
    TStlSection* sec = SectionNotChosen() ? nullptr : ThisStl();
    Node.SetAttr(QStringLiteral("Section"), sec ? sec->Name() : QString());
    Node.SetAttr(QStringLiteral("ConsiderSecTypes"), d.UseWhat);
    Node.SetAttrFlag(QStringLiteral("WebCheckR1"), d.WebCheckR1);
    Node.SetAttrFlag(QStringLiteral("WebCheckR2"), d.WebCheckR2);
    Node.SetAttr(QStringLiteral("PrintPrjOps"), PrtPrjOps);
    Node.SetAttr(QStringLiteral("Flag"), d.FlagIf);
    Node.SetAttrFlag(QStringLiteral("ShowDetails"), d.ShowDetails);
    Node.SetAttrFlag(QStringLiteral("Spliced"), GetIfSpliced());
    Node.SetAttr(QStringLiteral("NoteLines"), static_cast<int>(d.Notes.size()));
    Bearings().XMLSaveToNode(Node);
    if (GetIfSpliced() && Splice) {
        TXmlNode splices = Node.AddChild(QStringLiteral("SPLICES"));
        Splice->XMLSaveToNode(splices);
    }
    if (!d.Notes.isEmpty()) {
        TXmlNode notes = Node.AddChild(QStringLiteral("NOTES"));
        for (int i = 0; i < d.Notes.size(); ++i)
            notes.SetAttr(QStringLiteral("Line_") + QString::number(i + 1), d.Notes.at(i));
    }
}

// ---- QA ------------------------------------------------------------------------------------------

void TStlBeam::AddQALines(QStringList& ts)
{
    AutoSelect();
    const QString P = QString::number(UniqueId()) + QStringLiteral(",Stl ");
    // Stopped on an input that cannot be read, or not designed at all: no capacity or deflection was worked
    // out, and none is written (each key keeps its line with "not designed" for its value).
    const bool stopped = HasUnreadInput() || DesignRefused();
    // A section outside the program's limits in its grade is checked for nothing: no figure is
    // written for it.
    const bool refused = !stopped && GradeRefused();
    auto V = [stopped, refused](float x) {
        return stopped   ? QStringLiteral("not designed")
               : refused ? QStringLiteral("outside program limits")
                         : FloatToStrMag(static_cast<double>(x));
    };
    ts << QString();
    ts << P + QStringLiteral("section,") + MarkupToPlainText(ExtSectName());
    ts << P + QStringLiteral("shear cap,") + V(fQAShearCap);
    ts << P + QStringLiteral("mom cap,") + V(fQAMomCap);
    for (int i = 1; i <= std::min(SegCt, 6); ++i) {
        ts << P + QStringLiteral("segLen") + QString::number(i) + QLatin1Char(',') +
                  V(fQASegLen[static_cast<std::size_t>(i)]);
        ts << P + QStringLiteral("buckCap") + QString::number(i) + QLatin1Char(',') +
                  V(fQAMbRd[static_cast<std::size_t>(i)]);
    }
    const bool cantOnly = Loads && Loads->IsCantOnly();
    if (!cantOnly) {
        if (Data->WebCheckR1)
            ts << P + QStringLiteral("web cap R1,") + V(fQAWebCapR1);
        if (Data->WebCheckR2)
            ts << P + QStringLiteral("web cap R2,") + V(fQAWebCapR2);
        ts << P + QStringLiteral("span LL def,") + V(fQASpanDefLL);
        ts << P + QStringLiteral("span TL def,") + V(fQASpanDefTL);
    }
    if (Loads && Loads->IsLHCantBeam()) {
        ts << P + QStringLiteral("LHCant LL def,") + V(fQALHCantDefLL);
        ts << P + QStringLiteral("LHCant TL def,") + V(fQALHCantDefTL);
    }
    if (Loads && Loads->IsRHCantBeam()) {
        ts << P + QStringLiteral("RHCant LL def,") + V(fQARHCantDefLL);
        ts << P + QStringLiteral("RHCant TL def,") + V(fQARHCantDefTL);
    }
    if (cantOnly) {
        ts << P + QStringLiteral("Cant LL def,") + V(fQARHCantDefLL);
        ts << P + QStringLiteral("Cant TL def,") + V(fQARHCantDefTL);
    }
}

} // namespace vt
