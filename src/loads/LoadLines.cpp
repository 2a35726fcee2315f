#include "loads/LoadLines.h"

#include "core/NumberLocale.h"
#include "core/NumberText.h"
#include "core/TextUtils.h"
#include "loads/BeamLoadList.h"
#include "loads/CantileverLoads.h"
#include "loads/LoadExpr.h"
#include "loads/LoadMessages.h"
#include "loads/PointLoads.h"
#include "loads/UniformLoads.h"
#include "loads/VaryingLoads.h"
#include "project/BaseItem.h"
#include "project/FileValues.h"

#include <QStringList>

#include <cmath>
#include <stdexcept>

namespace vt
{

QString LoadDotText(const QString& text)
{
    if (!text.trimmed().startsWith(QLatin1Char('?')))
        return DotSeparatedStr(text);
    // Held in error: only the decimal separator changes, so "2,5" is never written as "25".
    NumberLocale keepGroups = CurrentNumberLocale();
    keepGroups.thousandSeparator = QChar();
    return DotSeparatedStr(text, keepGroups);
}

QString LoadValueFromFile(const QString& value, int maxLength, int itemId, int loadNo, LoadFileField field,
                          double span)
{
    // A value longer than its field is never cut (that would read a different number): like a
    // value that is not a number text it is kept whole, marked for correction.
    const bool tooLong = value.size() > maxLength;
    bool outOfRange = false;
    if (!tooLong && !value.trimmed().startsWith(QLatin1Char('?'))) {
        bool isNumber = false;
        const double v = value.trimmed().toDouble(&isNumber); // the file's own "." form
        if (isNumber)
            outOfRange =
                field == LoadFileField::Position ? !LoadPositionInRange(v, span) : !LoadValueInRange(v);
    }
    if (!tooLong && !outOfRange && !value.contains(QLatin1Char(',')))
        return SysSeparatedStr(value);
    QString why;
    if (tooLong)
        why = QStringLiteral("is longer than the %1 characters of its field").arg(maxLength);
    else if (outOfRange && field == LoadFileField::Position)
        why = QStringLiteral("is more than %1 m beyond a support").arg(kMaxLoadReach_m);
    else if (outOfRange)
        why = QStringLiteral("is over 1,000,000 kN (kN/m)");
    else
        why = QStringLiteral("cannot be read as a number text");
    LoadWarning(
        QStringLiteral("Item %1, load %2: the value \"%3\" %4; it is kept marked \"?\" for correction")
            .arg(itemId)
            .arg(loadNo)
            .arg(value, why));
    if (value.trimmed().startsWith(QLatin1Char('?')))
        return value;
    return QStringLiteral("? ") + value;
}

const QStringList& LoadDurationCodes()
{
    static const QStringList codes = {QStringLiteral("D"), QStringLiteral("L")};
    return codes;
}

std::optional<TLoadDur> LoadDurationOf(const QString& text)
{
    const std::optional<int> i = FileCodeIndex(text, LoadDurationCodes());
    if (!i)
        return std::nullopt;
    return *i == 0 ? duDead : duLive;
}

QString LoadDurationRefusal(const QString& text)
{
    return QStringLiteral("duration \"%1\" in the project file cannot be read: it %2")
        .arg(ShowControlChars(text), FileCodeProblem(LoadDurationCodes()));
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

} // namespace

void TBeamLoadList::AddSaveLines(QStringList& ts) const
{
    const bool simpleSpan = fSpan > 0.0 && fLHCantLen == 0.0 && fRHCantLen == 0.0;
    int n = 0;
    for (const auto& up : fLoads) {
        const TCustomBeamLoad& ld = *up;
        const QChar letter = ld.TypChar();
        if (!IsLoadLetter(letter))
            continue; // an undefined row holds no load
        ++n;
        const QString ldn = QStringLiteral("ld") + QString::number(n);
        // A duration the file gave as none of the letters goes back as it was read.
        const QString dur = ld.Data().DurAsRead  ? *ld.Data().DurAsRead
                            : ld.Dur() == duDead ? QStringLiteral("D")
                                                 : QStringLiteral("L");
        ts << QString();
        if (ld.GetIsOWLoad()) {
            // Over a span that could not be read the own weight keeps the form its positions show.
            const bool full = std::isnan(fSpan) ? ld.FromXP().trimmed() == QLatin1String("0") &&
                                                      ld.ThruXP().trimmed() == QLatin1String("L")
                                                : simpleSpan;
            ts << ldn + (full ? QStringLiteral("U") : QStringLiteral("R")) + dur +
                      QStringLiteral(" [ow load]");
        } else
            ts << ldn + letter + dur + QStringLiteral(" [new load]");
        ts << ldn + QStringLiteral("de [load desc]=") + Escaped(ld.LdName());
        ts << ldn +
                  (letter == QLatin1Char('V') ? QStringLiteral("w1 [start load]=")
                                              : QStringLiteral("w1 [load]=")) +
                  LoadDotText(ld.Ld1XP());
        const KindLines k = LinesOf(ld);
        if (k.start)
            ts << ldn + QStringLiteral("x1 [start pos]=") + LoadDotText(ld.FromXP());
        if (k.endLoad)
            ts << ldn + QStringLiteral("w2 [end load]=") + LoadDotText(ld.Ld2XP());
        if (k.end)
            ts << ldn + QStringLiteral("x2 [end pos]=") + LoadDotText(ld.ThruXP());
    }
    ts << QString();
}

void TBeamLoadList::Process(QString& lcm)
{
    if (lcm.isEmpty())
        throw TItemAssertion(QStringLiteral("TBeamLoadList.Process nul string"), "LoadLines", __LINE__);
    if (!lcm.startsWith(QLatin1String("ld")))
        return;
    fEdited = true;
    int i = 2;
    while (i < lcm.size() && lcm[i].isDigit() && lcm[i].unicode() < 128)
        ++i;
    QString s = lcm.mid(i);
    // The header's duration: the text between the type letter and the bracketed label.
    const qsizetype label = s.indexOf(QLatin1Char('['));
    const QString durText = s.mid(1, label < 0 ? -1 : label - 1).trimmed();
    if (s.size() < 2)
        s += QStringLiteral("  ");
    const QChar c0 = s[0];
    if (IsLoadLetter(c0)) {
        TBeamLoadRec rec;
        rec.TypChr = s.contains(QLatin1String(" [ow load]")) ? QLatin1Char('O') : c0;
        if (const std::optional<TLoadDur> dur = LoadDurationOf(durText)) {
            rec.Dur = *dur;
        } else {
            // Never read as one or the other: the load is kept with the text as read, its other
            // lines are read, and it is counted nowhere until a duration is given.
            rec.Dur = duLive;
            rec.DurAsRead = durText;
            LoadWarning(
                QStringLiteral("Item %1, load %2 (line \"%3\"): the %4; the load is kept as read and is "
                               "not counted until a duration is given")
                    .arg(fOwnerId)
                    .arg(Count() + 1)
                    .arg(ShowControlChars(lcm), LoadDurationRefusal(durText)));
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
        lcm.clear();
        return;
    }
    const QChar c1 = s[1];
    if (c0 != QLatin1Char('d') && c0 != QLatin1Char('w') && c0 != QLatin1Char('x')) {
        // A header whose kind is none of the letters (a lower-case one among them) is a line the
        // beam cannot read: it fails naming it, and the load is never dropped while its value
        // lines go to the load before it.
        if (s.contains(QLatin1String(" [new load]")) || s.contains(QLatin1String(" [ow load]")))
            throw std::runtime_error(QStringLiteral("load kind \"%1\" is none of U, R, V, P, O")
                                         .arg(ShowControlChars(QString(c0)))
                                         .toStdString());
        return;
    }
    const QString line = lcm;
    lcm.clear();
    const int q = static_cast<int>(s.indexOf(QLatin1Char('='))) + 1; // 1-based, 0 when none
    if (fLoads.empty()) {
        // A value line before any load header: nothing to set. The file is damaged; say so once.
        LoadWarning(
            QStringLiteral("Item %1: the project-file line \"%2\" comes before any load and was ignored")
                .arg(fOwnerId)
                .arg(line));
        return;
    }
    // A line numbered for a load that was not read (its header refused) sets no other load.
    bool numbered = false;
    if (const int n = line.mid(2, i - 2).toInt(&numbered); numbered && n != Count())
        throw std::runtime_error(QStringLiteral("the line is for load %1, and the last load read is load %2")
                                     .arg(n)
                                     .arg(Count())
                                     .toStdString());
    if (q <= 2)
        return;
    TCustomBeamLoad& ld = *fLoads.back();
    const int loadNo = Count();
    const QString v = s.mid(q);
    if (c0 == QLatin1Char('d')) {
        if (c1 == QLatin1Char('e')) {
            QString name = v;
            int b = 0;
            while (b < name.size() && name[b] == QLatin1Char(' '))
                ++b;
            // Kept whole: a description brought forward from another item ("Col: Stair core at
            // level 2 R1") can be longer than the 24 characters typed in the grid, and is saved so.
            name = name.mid(b);
            name.replace(QLatin1Char('`'), QLatin1Char(';'));
            ld.SetLdName(name);
        }
    } else if (c0 == QLatin1Char('w')) {
        if (c1 == QLatin1Char('1'))
            ld.SetLd1XP(LoadValueFromFile(v, 24, fOwnerId, loadNo));
        else if (c1 == QLatin1Char('2'))
            ld.SetLd2XP(LoadValueFromFile(v, 24, fOwnerId, loadNo));
    } else {
        if (ld.IsCantileverKind() && ld.TypChar() == QLatin1Char('U') &&
            (c1 == QLatin1Char('1') || c1 == QLatin1Char('2'))) {
            // A uniform load that carries its own positions on a member without span is the part
            // UDL an older file wrote that way.
            TBeamLoadRec r = ld.Data();
            r.TypChr = QLatin1Char('R');
            r.FromXP.clear();
            r.ThruXP.clear();
            ld.SetData(r);
        }
        if (c1 == QLatin1Char('1')) {
            ld.SetStartUntouched(false);
            ld.SetFromXP(LoadValueFromFile(v, 14, fOwnerId, loadNo, LoadFileField::Position,
                                           std::isfinite(fSpan) ? fSpan : kMaxLoadReach_m));
        } else if (c1 == QLatin1Char('2'))
            ld.SetThruXP(LoadValueFromFile(v, 14, fOwnerId, loadNo, LoadFileField::Position,
                                           std::isfinite(fSpan) ? fSpan : kMaxLoadReach_m));
    }
}

} // namespace vt
