#include "loads/LoadLines.h"

#include "core/Evaluator.h"
#include "core/NumberForm.h"
#include "core/NumberLocale.h"
#include "core/NumberText.h"
#include "core/TextUtils.h"
#include "loads/BeamLoadList.h"
#include "loads/CantileverLoads.h"
#include "loads/LoadExpr.h"
#include "loads/LoadMessages.h"
#include "loads/PointLoads.h"
#include "loads/ReactionSource.h"
#include "loads/UniformLoads.h"
#include "loads/VaryingLoads.h"
#include "project/BaseItem.h"
#include "project/FileValues.h"
#include "project/ProjectReader.h"
#include "project/ProjectValues.h"

#include <QScopeGuard>
#include <QStringList>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <map>
#include <stdexcept>
#include <utility>

namespace vt
{

QString LoadDotText(const QString& text)
{
    // Only the decimal separator changes: no expression that is read holds a thousands separator,
    // and one that is refused is saved as read ("2,5" never written as "25"; in a "," locale a
    // typed "1.5", read as 1.5, never written as "15").
    NumberLocale keepGroups = CurrentNumberLocale();
    keepGroups.thousandSeparator = QChar();
    return DotSeparatedStr(text, keepGroups);
}

LoadFileValue LoadValueFromFile(const QString& value, int maxLength, int itemId, int loadNo,
                                LoadFileField field, double span, const QString& position)
{
    // A value longer than its field is never cut (that would read a different number): like a
    // value that is not a number text it is kept whole and refused.
    const bool tooLong = value.size() > maxLength;
    bool outOfRange = false;
    if (!tooLong && !value.trimmed().startsWith(QLatin1Char('?'))) {
        // A number in the file's own "." form (not "inf", "NaN" or an exponent: those are refused
        // when the value is read, as typed ones are).
        if (const std::optional<double> v = PrjFileNumber(value))
            outOfRange =
                field == LoadFileField::Position ? !LoadPositionInRange(*v, span) : !LoadValueInRange(*v);
    }
    // A text of a number's form that the evaluator cannot read ("=100", "2**3"), as the load grid
    // refuses it typed and the beam's sheet when it is analysed (its span stands in as 1 m: only
    // the reading is asked here, the range when the beam is analysed).
    const auto evaluatorRefusal = [&]() -> QString {
        const QString t = value.trimmed();
        if (t.isEmpty() || t.startsWith(QLatin1Char('#')) || t.startsWith(QLatin1Char('?')))
            return {};
        EvalNoDialogScope noDialog;
        QString probe = t;
        const LoadExprResult r = EvaluateLoadText(probe, maxLength, 1.0);
        return r.failed && !r.reason.isEmpty() ? r.reason : QString();
    };
    // A value of a form no load takes ("1e2", "5abc", "12?"), and a position the same way ("7,5",
    // "2m5", an empty one), is refused as it is read, with the words of the beam's sheet: named in
    // the read's warning and held by the load as read, which is never evaluated (the evaluator
    // would read "12?" as 12), so that the beam is not analysed with it and the save writes it back.
    QString formRefusal;
    bool leftToTheLoad = false;
    if (!tooLong && !outOfRange && field == LoadFileField::Value && ReadingCurrentFormFile()) {
        static const NumberForm loadForm{QString(), QStringLiteral("L"), true};
        const QString t = value.trimmed();
        if (const QString why = NumberFormProblem(t, loadForm); !why.isEmpty())
            formRefusal = QStringLiteral("invalid load expression: ") + why;
        else if (t.startsWith(QLatin1Char('#'))) {
            // A reaction of an item the file does not hold, of the beam itself or of a later item
            // is named now (one of an earlier item of the file is worked out when the beam is).
            if (const QString why = ReactionRefReadProblem(t, itemId); !why.isEmpty())
                formRefusal = QStringLiteral("invalid load expression: ") + why;
            leftToTheLoad = true;
        } else if (const QString why = evaluatorRefusal(); !why.isEmpty())
            formRefusal = QStringLiteral("invalid load expression: ") + why;
        if (!formRefusal.isEmpty())
            NoteValueRefusedOnRead(itemId, QStringLiteral("load %1").arg(loadNo), value, formRefusal);
    }
    if (!tooLong && !outOfRange && field == LoadFileField::Position && ReadingCurrentFormFile()) {
        static const NumberForm positionForm{QString(), QStringLiteral("L"), false};
        if (value.trimmed().isEmpty())
            formRefusal = QStringLiteral("no %1").arg(position);
        else if (const QString why = NumberFormProblem(value.trimmed(), positionForm); !why.isEmpty())
            formRefusal = QStringLiteral("invalid load position: ") + why;
        else if (const QString why = evaluatorRefusal(); !why.isEmpty())
            formRefusal = QStringLiteral("invalid load position: ") + why;
        if (!formRefusal.isEmpty())
            NoteValueRefusedOnRead(itemId, QStringLiteral("load %1 %2").arg(loadNo).arg(position), value,
                                   formRefusal);
    }
    // A text marked "?" and a reaction brought forward are never read as numbers: the load's own
    // evaluation refuses them in its sheet's words ("value marked ... not read", "reaction ... not
    // available"), so they are named here and left to it.
    if (!formRefusal.isEmpty() && !leftToTheLoad && !value.trimmed().startsWith(QLatin1Char('?')))
        return {value, formRefusal};
    if (!tooLong && !outOfRange && !value.contains(QLatin1Char(',')))
        return {SysSeparatedStr(value), {}};
    // In a "." locale a comma is kept as read: the value is refused as a decimal comma when it is
    // evaluated, with its reason, and saved as read. (In a "," locale it would be read as decimals.)
    if (!tooLong && !outOfRange && CurrentNumberLocale().decimalSeparator == QLatin1Char('.'))
        return {value, {}};
    QString why;
    if (tooLong)
        why = QStringLiteral("is longer than %1 characters").arg(maxLength);
    else if (outOfRange && field == LoadFileField::Position)
        why = LoadPositionOutsideReason();
    else if (outOfRange)
        why = LoadValueOutsideReason();
    else
        why = kDecimalCommaInFile;
    const QString refusal = QStringLiteral("the value ") + why;
    // Told once: in the read's warning (its one entry per value refused) and on the beam's sheet,
    // with the same words. Outside the read of a file (lines pasted) the load's own notice tells it.
    if (!NoteValueRefusedOnRead(itemId, QStringLiteral("load %1").arg(loadNo), value, refusal))
        LoadWarning(
            QStringLiteral("Item %1, load %2: the value \"%3\" %4; it is kept as read and the load is "
                           "not counted until it is corrected")
                .arg(itemId)
                .arg(loadNo)
                .arg(value, why));
    return {value, refusal};
}

namespace
{

// A load line refused while a project file is read: named in the read's warning under its key, with
// its value. False outside the read of a file (the caller tells it in a notice of its own).
bool LineRefusedOnRead(int owner, const QString& line, const QString& why)
{
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    return NoteValueRefusedOnRead(owner, FileLineKey(line), eq < 0 ? QString() : line.mid(eq + 1), why);
}

} // namespace

const QStringList& LoadDurationCodes()
{
    static const QStringList codes = {QStringLiteral("D"), QStringLiteral("L")};
    return codes;
}

namespace
{

// Dead for the first code ("D"), live for any other of `codes`.
std::optional<TLoadDur> DurationOfCode(const QString& text, const QStringList& codes)
{
    const std::optional<int> i = FileCodeIndex(text, codes);
    if (!i)
        return std::nullopt;
    return *i == 0 ? duDead : duLive;
}

} // namespace

std::optional<TLoadDur> LoadDurationOf(const QString& text)
{
    return DurationOfCode(text, LoadDurationCodes());
}

const QStringList& LoadFileDurationCodes()
{
    static const QStringList codes = {QStringLiteral("D"), QStringLiteral("L"), QStringLiteral("T")};
    return codes;
}

std::optional<TLoadDur> LoadFileDurationOf(const QString& text)
{
    return DurationOfCode(text, LoadFileDurationCodes());
}

QString LoadDurationRefusal(const QString& text)
{
    return QStringLiteral("duration \"%1\" in the project file cannot be read: it %2")
        .arg(ShowControlChars(text), FileCodeProblem(LoadFileDurationCodes()));
}

namespace
{

QString Escaped(QString name)
{
    return name.replace(QLatin1Char(';'), QLatin1Char('`'));
}

// The letters of the start and end lines each kind writes.
struct KindLines {
    bool start = false, endLoad = false, end = false;
};

KindLines LinesOf(const TCustomBeamLoad& ld)
{
    if (ld.GetIsOWLoad())
        return {true, false, true};
    switch (ld.TypChar().unicode()) {
    case 'R':
        return {true, false, true};
    case 'V':
        return {true, true, true};
    case 'P':
        return {true, false, false};
    default:
        return {};
    }
}

bool IsLoadLetter(QChar c)
{
    return c == QLatin1Char('U') || c == QLatin1Char('R') || c == QLatin1Char('O') || c == QLatin1Char('V') ||
           c == QLatin1Char('P');
}

// The keys of a load's value lines, as the writer writes them.
const QStringList& LoadValueKeys()
{
    static const QStringList keys = {QStringLiteral("de"), QStringLiteral("w1"), QStringLiteral("w2"),
                                     QStringLiteral("x1"), QStringLiteral("x2")};
    return keys;
}

// The label (lower-case ASCII holding no "=") in any case before the line's first "=": each
// character compared case-folded in place, as a case-blind search compares it.
bool HasHeaderLabel(const QString& s, const char* label)
{
    const qsizetype eq = s.indexOf(QLatin1Char('='));
    const qsizetype n = eq < 0 ? s.size() : eq;
    const qsizetype m = static_cast<qsizetype>(std::strlen(label));
    const QChar* c = s.constData();
    const auto folded = [](QChar ch) {
        const char16_t u = ch.unicode();
        if (u < 0x80)
            return u >= u'A' && u <= u'Z' ? char16_t(u + 0x20) : u;
        return ch.toCaseFolded().unicode();
    };
    for (qsizetype i = 0; i + m <= n; ++i) {
        qsizetype j = 0;
        while (j < m && folded(c[i + j]) == static_cast<char16_t>(label[j]))
            ++j;
        if (j == m)
            return true;
    }
    return false;
}

bool IsOwnWeightHeader(const QString& s)
{
    return HasHeaderLabel(s, "[ow load]");
}

// A load's header (the text after "ld" and its number): a load letter first, a header's label,
// or no "=" and none of the value keys. Any other line sets a value of the load before it.
bool IsLoadHeader(const QString& s)
{
    if (!s.isEmpty() && IsLoadLetter(s[0]))
        return true;
    if (HasHeaderLabel(s, "[new load]") || IsOwnWeightHeader(s))
        return true;
    return !s.contains(QLatin1Char('=')) && !LoadValueKeys().contains(s.left(2));
}

} // namespace

QString LoadLineNumber(const QString& line)
{
    qsizetype i = 2;
    while (i < line.size() && line[i].isDigit() && line[i].unicode() < 128)
        ++i;
    return line.mid(2, i - 2);
}

QString LoadHeaderRefusal(const QString& line)
{
    const QString number = LoadLineNumber(line);
    const QString s = line.mid(2 + number.size());
    if (number.isEmpty())
        return QStringLiteral("has no load number");
    // The own weight is read only from an "[ow load]" header (the writer's "U" or "R", or "O");
    // every other header is a load of one of the four kinds.
    const QChar c0 = s.isEmpty() ? QChar() : s[0];
    const bool ownWeight = IsOwnWeightHeader(s);
    const bool known = ownWeight
                           ? (c0 == QLatin1Char('U') || c0 == QLatin1Char('R') || c0 == QLatin1Char('O'))
                           : (IsLoadLetter(c0) && c0 != QLatin1Char('O'));
    if (known)
        return {};
    const QString kind = s.isEmpty() ? QStringLiteral("(empty)") : ShowControlChars(QString(c0));
    return QStringLiteral("load kind \"%1\" is none of %2")
        .arg(kind, ownWeight ? QStringLiteral("U, R, O for an own weight") : QStringLiteral("U, R, V, P"));
}

QString LoadLineRefusal(const QString& line)
{
    const QString s = line.mid(2 + LoadLineNumber(line).size());
    const qsizetype eq = s.indexOf(QLatin1Char('='));
    const QString key = s.left(2);
    if (!LoadValueKeys().contains(key) || (eq >= 0 && eq < 2))
        return QStringLiteral("line \"%1\": its key is none of de, w1, w2, x1, x2")
            .arg(ShowControlChars(line));
    if (eq < 0)
        return QStringLiteral("line \"%1\": it holds no \"=\" and no value").arg(ShowControlChars(line));
    // An empty load is no load of 0 kN: a value is needed.
    if (key.startsWith(QLatin1Char('w')) && s.mid(eq + 1).trimmed().isEmpty())
        return QStringLiteral("line \"%1\": its value is empty: a value is needed")
            .arg(ShowControlChars(line));
    return {};
}

void TBeamLoadList::AddSaveLines(QStringList& ts) const
{
    const bool simpleSpan = fSpan > 0.0 && fLHCantLen == 0.0 && fRHCantLen == 0.0;
    // Lines kept as read carry their own numbers: the loads written around them take others, so
    // that reading the file again gives every line to the block it came from.
    QList<int> taken;
    for (const TKeptLoadLines& k : fKept) {
        bool isNumber = false;
        const int n = k.number.toInt(&isNumber);
        if (isNumber)
            taken << n;
    }
    const auto writeKept = [&](int after) {
        for (const TKeptLoadLines& k : fKept)
            if (k.after == after || (after == Count() && k.after > Count())) {
                ts << QString();
                ts << k.lines;
            }
    };
    int n = 0;
    int index = 0;
    for (const auto& up : fLoads) {
        writeKept(index++);
        const TCustomBeamLoad& ld = *up;
        const QChar letter = ld.TypChar();
        if (!IsLoadLetter(letter))
            continue; // an undefined row holds no load
        ++n;
        while (taken.contains(n))
            ++n;
        const QString ldn = QStringLiteral("ld") + QString::number(n);
        // A duration the file gave as none of the letters goes back as it was read.
        const QString dur = ld.Data().DurAsRead  ? *ld.Data().DurAsRead
                            : ld.Dur() == duDead ? QStringLiteral("D")
                                                 : QStringLiteral("L");
        ts << QString();
        if (ld.Data().DurAsRead && !ld.Data().HeaderAsRead.isEmpty()) {
            ts << ldn + ld.Data().HeaderAsRead; // a refused header goes back whole, as read
        } else if (ld.GetIsOWLoad()) {
            // An own weight laid out over the member takes the form the span gives. One still at
            // the positions a file gave it keeps the form its header was read with, whatever the
            // other loads now reach (a save writes back the header it read); one that keeps
            // positions the program gave it, the form its positions show.
            QChar form = simpleSpan ? QLatin1Char('U') : QLatin1Char('R');
            if (!ld.Data().OWFormAsRead.isNull())
                form = ld.Data().OWFormAsRead;
            else if (OWKeepsPositionsAsRead(*up))
                form =
                    ld.FromXP().trimmed() == QLatin1String("0") && ld.ThruXP().trimmed() == QLatin1String("L")
                        ? QLatin1Char('U')
                        : QLatin1Char('R');
            ts << ldn + form + dur + QStringLiteral(" [ow load]");
        } else
            ts << ldn + letter + dur + QStringLiteral(" [new load]");
        ts << ldn + QStringLiteral("de [load desc]=") + Escaped(ld.LdName());
        // A value line kept as read because its value is empty goes back in place of the written one.
        const auto keptAsRead = [&](const char* key) {
            for (const QString& line : ld.Data().UnreadLines) {
                const QString rest = line.mid(2 + LoadLineNumber(line).size());
                const qsizetype eq = rest.indexOf(QLatin1Char('='));
                if (FileLineKey(rest) == QLatin1String(key) && eq >= 0 &&
                    rest.mid(eq + 1).trimmed().isEmpty())
                    return true;
            }
            return false;
        };
        // A value refused as the file was read goes back as read: in a "," locale LoadDotText
        // would write its decimal comma as a point ("2,5" saved as "2.5").
        const auto fileText = [&](char field, const QString& xp) {
            for (const TBeamLoadRec::RefusedText& r : ld.Data().RefusedOnRead)
                if (r.field == field && r.text == xp)
                    return xp;
            return LoadDotText(xp);
        };
        if (!keptAsRead("w1"))
            ts << ldn +
                      (letter == QLatin1Char('V') ? QStringLiteral("w1 [start load]=")
                                                  : QStringLiteral("w1 [load]=")) +
                      fileText('1', ld.Ld1XP());
        const KindLines k = LinesOf(ld);
        // An own weight laid out over the member as the file was read, its header kept as read:
        // its positions go back as read with it.
        const bool owAsRead = ld.GetIsOWLoad() && !ld.Data().OWFormAsRead.isNull();
        const QString& fromText =
            owAsRead && !ld.Data().OWFromAsRead.isEmpty() ? ld.Data().OWFromAsRead : ld.FromXP();
        const QString& thruText =
            owAsRead && !ld.Data().OWThruAsRead.isEmpty() ? ld.Data().OWThruAsRead : ld.ThruXP();
        if (k.start)
            ts << ldn + QStringLiteral("x1 [start pos]=") + fileText('f', fromText);
        if (k.endLoad && !keptAsRead("w2"))
            ts << ldn + QStringLiteral("w2 [end load]=") + fileText('2', ld.Ld2XP());
        if (k.end)
            ts << ldn + QStringLiteral("x2 [end pos]=") + fileText('t', thruText);
        // Its lines that could not be read go back as read, under the number it has now.
        for (const QString& line : ld.Data().UnreadLines)
            ts << ldn + line.mid(2 + LoadLineNumber(line).size());
    }
    writeKept(Count());
    ts << QString();
}

TLoadListInputs TBeamLoadList::SaveInputs() const
{
    TLoadListInputs in;
    in.lengthBits = {std::bit_cast<std::uint64_t>(fSpan), std::bit_cast<std::uint64_t>(fLHCantLen),
                     std::bit_cast<std::uint64_t>(fRHCantLen)};
    in.location = fLocation;
    in.notes = fNotes;
    in.noteFormatChosen = fNoteFormatChosen;
    in.kept = fKept;
    in.loads.reserve(fLoads.size());
    in.ownWeight.reserve(fLoads.size());
    for (const auto& ld : fLoads) {
        in.loads.push_back(ld->Data());
        in.ownWeight.push_back(ld->GetIsOWLoad());
    }
    return in;
}

void TBeamLoadList::Process(QString& lcm)
{
    if (lcm.isEmpty())
        throw TItemAssertion(QStringLiteral("TBeamLoadList.Process nul string"), "LoadLines", __LINE__);
    if (!lcm.startsWith(QLatin1String("ld")))
        return;
    fEdited = true;
    if (ReadingProjectFile())
        fBlockOpen = true;
    const QString line = lcm;
    lcm.clear();
    const QString number = LoadLineNumber(line);
    const QString s = line.mid(2 + number.size());
    // A line that cannot be read as a load's is kept as read, with the lines numbered as it is,
    // and told once.
    const auto keep = [&](const QString& why) {
        fReadNumber = number;
        fReadingKept = true;
        fKept.push_back({Count(), number, {line}, why});
        LoadWarning(
            QStringLiteral("Item %1: the load line \"%2\" in the project file cannot be read (%3); it "
                           "is kept with its lines as read and the loads are not analysed until it "
                           "is corrected")
                .arg(fOwnerId)
                .arg(ShowControlChars(line), why));
    };
    if (IsLoadHeader(s)) {
        // The header's duration: the text between the type letter and the bracketed label.
        const qsizetype label = s.indexOf(QLatin1Char('['));
        const QString durText = s.mid(1, label < 0 ? -1 : label - 1).trimmed();
        fReadNumber = number;
        fReadingKept = false;
        if (const QString why = LoadHeaderRefusal(line); !why.isEmpty()) {
            keep(why); // never read as another kind or number
            return;
        }
        TBeamLoadRec rec;
        const QChar c0 = s[0];
        rec.TypChr = IsOwnWeightHeader(s) ? QLatin1Char('O') : c0;
        if (IsOwnWeightHeader(s))
            rec.OWFormAsRead = c0;
        if (const std::optional<TLoadDur> dur = LoadFileDurationOf(durText)) {
            rec.Dur = *dur;
        } else {
            // Never read as one or the other: the load is kept with the text as read, its other
            // lines are read, and it is counted nowhere until a duration is given.
            rec.Dur = duLive;
            rec.DurAsRead = durText;
            rec.HeaderAsRead = s;
            LoadWarning(
                QStringLiteral("Item %1, load %2 (line \"%3\"): the %4; the load is kept as read and is "
                               "not counted until a duration is given")
                    .arg(fOwnerId)
                    .arg(Count() + 1)
                    .arg(ShowControlChars(line), LoadDurationRefusal(durText)));
        }
        const bool hasSpan = fSpan > 0.0 || std::isnan(fSpan);
        TCustomBeamLoad* ld = nullptr;
        switch (rec.TypChr.unicode()) {
        case 'O':
            // The own weight of a member without span is the cantilever's own-weight kind: a beam
            // kind there would carry nothing, and the list would add a second own weight.
            ld = hasSpan ? static_cast<TCustomBeamLoad*>(new TBeamLoadOW(rec, this))
                         : new TCantLoadOW(rec, this);
            break;
        case 'P':
            ld = hasSpan ? static_cast<TCustomBeamLoad*>(new TBeamLoadPL(rec, this))
                         : new TCantLoadPL(rec, this);
            break;
        case 'V':
            ld = hasSpan ? static_cast<TCustomBeamLoad*>(new TBeamLoadVL(rec, this))
                         : new TCantLoadVL(rec, this);
            break;
        case 'R':
            ld = hasSpan ? static_cast<TCustomBeamLoad*>(new TBeamLoadRL(rec, this))
                         : new TCantLoadRL(rec, this);
            break;
        default: // 'U'
            // On a member without span a full-span UDL has no length: it is kept as written and
            // fails until it is entered as a part UDL (or the member is given a span).
            ld = hasSpan ? static_cast<TCustomBeamLoad*>(new TBeamLoadUDL(rec, this))
                         : new TCantLoadRL(rec, this);
            break;
        }
        ld->SetEdited(true);
        ld->SetStartUntouched(true); // until its start-position line is read
        fLoads.emplace_back(ld);
        if (ReadingCurrentFormFile()) {
            // Its value lines read before it are read now.
            fReadLoads.push_back({number, ld, {}});
            QStringList held;
            held.swap(fHeldLines);
            for (const QString& h : held) {
                if (LoadLineNumber(h) != number) {
                    fHeldLines << h;
                    continue;
                }
                QString again = h;
                Process(again);
            }
        }
        return;
    }
    // In a file of the current form a value line is read by its load's number, wherever it stands
    // in the block; one whose header is still to come is held until the block ends.
    if (ReadingCurrentFormFile() && !(fReadingKept && number == fReadNumber)) {
        const auto r = std::find_if(fReadLoads.rbegin(), fReadLoads.rend(),
                                    [&](const ReadLoad& l) { return l.number == number; });
        if (r == fReadLoads.rend()) {
            fHeldLines << line;
            return;
        }
        const int loadNo =
            static_cast<int>(std::find_if(fLoads.begin(), fLoads.end(),
                                          [&](const auto& up) { return up.get() == r->load; }) -
                             fLoads.begin()) +
            1;
        const QString key = s.left(2);
        if (LoadLineRefusal(line).isEmpty() && r->keys.contains(key)) {
            // Given twice: the load is not counted until one of the two is taken away, and the
            // second is kept as read.
            TBeamLoadRec rec = r->load->Data();
            rec.UnreadLines << line;
            r->load->SetData(rec);
            r->load->SetEdited(true);
            if (!LineRefusedOnRead(
                    fOwnerId, line,
                    QStringLiteral("load %1: its \"%2\" given a second time").arg(loadNo).arg(key)))
                LoadWarning(
                    QStringLiteral("Item %1, load %2: the line \"%3\" gives its \"%4\" a second time; it is "
                                   "kept as read and the load is not counted until it is corrected")
                        .arg(fOwnerId)
                        .arg(loadNo)
                        .arg(ShowControlChars(line), key));
            return;
        }
        r->keys << key;
        readValueLine(*r->load, line, loadNo);
        return;
    }
    // A value line belongs to the block of the last header when it carries that header's number.
    if (fKept.empty() && fLoads.empty()) {
        keep(QStringLiteral("it comes before any load"));
        return;
    }
    if (number != fReadNumber) {
        keep(QStringLiteral("it is numbered for load \"%1\", and the load before it is \"%2\"")
                 .arg(ShowControlChars(number), ShowControlChars(fReadNumber)));
        return;
    }
    if (fReadingKept) {
        fKept.back().lines << line;
        return;
    }
    readValueLine(*fLoads.back(), line, Count());
}

void TBeamLoadList::readValueLine(TCustomBeamLoad& ld, const QString& line, int loadNo)
{
    const QString s = line.mid(2 + LoadLineNumber(line).size());
    const QChar c0 = s.size() > 0 ? s[0] : QChar();
    const QChar c1 = s.size() > 1 ? s[1] : QChar();
    const qsizetype eq = s.indexOf(QLatin1Char('='));
    const bool emptyOfOlderFile =
        c0 == QLatin1Char('w') && eq >= 0 && s.mid(eq + 1).trimmed().isEmpty() && !ReadingCurrentFormFile();
    if (const QString why = LoadLineRefusal(line); !why.isEmpty() && !emptyOfOlderFile) {
        // A key none of the writer's, or no value: kept on the load, which is not counted.
        TBeamLoadRec r = ld.Data();
        r.UnreadLines << line;
        ld.SetData(r);
        ld.SetEdited(true);
        // Told once: in the read's warning while a file is read, else in the load's notice.
        if (!NoteValueRefusedOnRead(fOwnerId, FileLineKey(line), eq < 0 ? QString() : s.mid(eq + 1),
                                    QStringLiteral("load %1 ").arg(loadNo) + why))
            LoadWarning(
                QStringLiteral("Item %1, load %2: the %3; it is kept as read and the load is not counted "
                               "until it is corrected")
                    .arg(fOwnerId)
                    .arg(loadNo)
                    .arg(why));
        return;
    }
    // A line of a key the load's kind does not take (a point load's "w2" or "x2", a full UDL's
    // positions) is never read into a field the load does not use, nor dropped by the save: kept on
    // the load as read, which is not counted until it is taken away, and named.
    if (ReadingCurrentFormFile() && c0 != QLatin1Char('d') &&
        !(ld.IsCantileverKind() && ld.TypChar() == QLatin1Char('U'))) {
        const KindLines k = LinesOf(ld);
        const bool taken = c0 == QLatin1Char('w') ? (c1 == QLatin1Char('1') || k.endLoad)
                                                  : (c1 == QLatin1Char('1') ? k.start : k.end);
        if (!taken) {
            TBeamLoadRec r = ld.Data();
            r.UnreadLines << line;
            ld.SetData(r);
            ld.SetEdited(true);
            const QString why = QStringLiteral("line \"%1\": a load of its kind takes no \"%2\"")
                                    .arg(ShowControlChars(line), s.left(2));
            if (!NoteValueRefusedOnRead(fOwnerId, FileLineKey(line), s.mid(eq + 1),
                                        QStringLiteral("load %1 ").arg(loadNo) + why))
                LoadWarning(QStringLiteral("Item %1, load %2: the %3; it is kept as read and the load is not "
                                           "counted until it is corrected")
                                .arg(fOwnerId)
                                .arg(loadNo)
                                .arg(why));
            return;
        }
    }
    const QString v = s.mid(eq + 1);
    if (c0 == QLatin1Char('d')) {
        QString name = v;
        int b = 0;
        while (b < name.size() && name[b] == QLatin1Char(' '))
            ++b;
        // Kept whole: a description brought forward from another item ("Col: Stair core at
        // level 2 R1") can be longer than the 24 characters typed in the grid, and is saved so.
        name = name.mid(b);
        name.replace(QLatin1Char('`'), QLatin1Char(';'));
        ld.SetLdName(name);
        // One longer than its domain is named in the read's warning (kept whole, saved as read).
        CheckTextRead(kBeamLoadName, FileLineKey(line), name);
    } else if (c0 == QLatin1Char('w')) {
        const LoadFileValue fv = LoadValueFromFile(v, kBeamLoadValue.length, fOwnerId, loadNo);
        if (c1 == QLatin1Char('1'))
            ld.SetLd1XP(fv.text);
        else
            ld.SetLd2XP(fv.text);
        if (!fv.refusal.isEmpty())
            ld.RefuseTextOnRead(c1 == QLatin1Char('1') ? '1' : '2', fv.text, fv.refusal);
        // A reaction brought forward as any value but a point load's is named as the load grid
        // names it (the beam's sheet refuses it as well): never left to a sheet alone.
        else if (ReadingCurrentFormFile() && !ld.GetIsOWLoad() &&
                 ld.TypChar().toUpper() != QLatin1Char('P') && v.trimmed().startsWith(QLatin1Char('#'))) {
            const QString why = QStringLiteral("invalid load expression: ") + BroughtForwardPointOnlyReason();
            NoteValueRefusedOnRead(fOwnerId, QStringLiteral("load %1").arg(loadNo), v, why);
            ld.RefuseTextOnRead(c1 == QLatin1Char('1') ? '1' : '2', fv.text, why);
        }
    } else {
        if (ld.IsCantileverKind() && ld.TypChar() == QLatin1Char('U')) {
            // A uniform load that carries its own positions on a member without span is the part
            // UDL an older file wrote that way.
            TBeamLoadRec r = ld.Data();
            r.TypChr = QLatin1Char('R');
            r.FromXP.clear();
            r.ThruXP.clear();
            ld.SetData(r);
        }
        const LoadFileValue fv = LoadValueFromFile(
            v, kBeamLoadPosition.length, fOwnerId, loadNo, LoadFileField::Position,
            std::isfinite(fSpan) ? fSpan : kMaxLoadReach_m,
            c1 == QLatin1Char('1') ? QStringLiteral("start position") : QStringLiteral("end position"));
        if (c1 == QLatin1Char('1')) {
            ld.SetStartUntouched(false);
            ld.SetFromXP(fv.text);
        } else
            ld.SetThruXP(fv.text);
        ld.PositionReadFromFile = true;
        // An own weight's positions as read: its laying out over the member, and the ordering of
        // reversed positions, leave them to the save (with its header as read).
        if (ld.GetIsOWLoad() && ReadingProjectFile()) {
            TBeamLoadRec r = ld.Data();
            (c1 == QLatin1Char('1') ? r.OWFromAsRead : r.OWThruAsRead) = fv.text;
            ld.SetData(r);
        }
        if (!fv.refusal.isEmpty())
            ld.RefuseTextOnRead(c1 == QLatin1Char('1') ? 'f' : 't', fv.text, fv.refusal);
    }
}

void TBeamLoadList::FileBlockRead(bool currentForm)
{
    // (The block is whole once its lines are marked, whichever way this returns.)
    const auto closed = qScopeGuard([this] { fBlockOpen = false; });
    // Lines numbered for a load the block holds no header of are kept as read, in their place.
    for (const QString& line : std::exchange(fHeldLines, {})) {
        const QString number = LoadLineNumber(line);
        const QString why = QStringLiteral("it is numbered for load \"%1\", which has no header in the block")
                                .arg(ShowControlChars(number));
        fKept.push_back({Count(), number, {line}, why});
        fEdited = true;
        if (!LineRefusedOnRead(fOwnerId, line, QStringLiteral("the load line cannot be read: ") + why))
            LoadWarning(
                QStringLiteral("Item %1: the load line \"%2\" in the project file cannot be read (%3); it "
                               "is kept as read and the loads are not analysed until it is corrected")
                    .arg(fOwnerId)
                    .arg(ShowControlChars(line), why));
    }
    const std::vector<ReadLoad> read = std::exchange(fReadLoads, {});
    if (!currentForm)
        return;
    // Loads are read by their own numbers: a header that stands after another load's lines takes
    // its load's place by its number, never the place it stood in, so that the loads list and the
    // save number every load as the file does. (While lines are kept as read in their places,
    // which the loads around them count, nothing is moved.)
    if (fKept.empty() && read.size() == fLoads.size()) {
        std::map<const TCustomBeamLoad*, long long> numberOf;
        for (const ReadLoad& r : read)
            numberOf[r.load] = r.number.toLongLong();
        std::stable_sort(fLoads.begin(), fLoads.end(), [&numberOf](const auto& a, const auto& b) {
            return numberOf[a.get()] < numberOf[b.get()];
        });
    }
    for (const ReadLoad& r : read) {
        TCustomBeamLoad& ld = *r.load;
        const auto at =
            std::find_if(fLoads.begin(), fLoads.end(), [&](const auto& up) { return up.get() == &ld; });
        if (at == fLoads.end())
            continue;
        const int loadNo = static_cast<int>(at - fLoads.begin()) + 1;
        const KindLines k = LinesOf(ld);
        struct Need {
            const char* key;
            const char* field;
            bool needed;
        };
        const Need needs[] = {{"de", "description", true},
                              {"w1", ld.TypChar() == QLatin1Char('V') ? "start load" : "value", true},
                              {"x1", "start position", k.start},
                              {"w2", "end load", k.endLoad},
                              {"x2", "end position", k.end}};
        TBeamLoadRec rec = ld.Data();
        bool changed = false;
        for (const Need& n : needs) {
            const QString key = QString::fromLatin1(n.key);
            if (!n.needed || r.keys.contains(key))
                continue;
            // A value or position that is missing is never taken as 0: the load is marked for
            // correction ("?"), which is saved back, and the beam is not analysed until it is given.
            QString taken = QStringLiteral("it has no description");
            if (key != QLatin1String("de")) {
                (key == QLatin1String("w1")   ? rec.Ld1XP
                 : key == QLatin1String("w2") ? rec.Ld2XP
                 : key == QLatin1String("x1") ? rec.FromXP
                                              : rec.ThruXP) = QStringLiteral("?");
                taken = QStringLiteral("it is marked \"?\" and the loads are not analysed until it is given");
                changed = true;
            }
            // Told once: in the read's warning while a project file is read, else in a notice.
            if (!NoteLineMissingFromFile(
                    fOwnerId, QStringLiteral("ld") + r.number + key,
                    MissingLineTold(
                        QStringLiteral("load %1 %2").arg(loadNo).arg(QString::fromLatin1(n.field)), taken)))
                LoadWarning(
                    QStringLiteral("Item %1, load %2: the line \"ld%3%4\" (%5) is missing from the project "
                                   "file; %6")
                        .arg(fOwnerId)
                        .arg(loadNo)
                        .arg(r.number, key, QString::fromLatin1(n.field), taken));
        }
        if (changed) {
            const bool untouched = rec.FromXP == QLatin1String("?");
            ld.SetData(rec);
            if (untouched)
                ld.SetStartUntouched(false);
            ld.SetEdited(true);
            fEdited = true;
        }
    }
}

} // namespace vt
