/*
 * Reads whole numbers and coded values from project-file lines, and keeps a value it cannot accept
 * as text instead of altering it. The checks return an empty reason on success; otherwise the
 * reason goes to the calculation item, to KeptFileCodes for a page, or to a handler registered for
 * the item's kind. Lines refused whole are recorded on the item by RefuseItemLineOnRead, and
 * PutLinesHeldAsRead later puts them back among the lines the item writes. The handlers sit in one
 * table shared by the whole program, so a kind must be registered before its lines are refused.
 */
#include "project/FileValues.h"

#include <algorithm>

#include "core/NumberLocale.h"
#include "core/TextUtils.h"
#include "project/CalcItem.h"
#include "project/FileKeys.h"
#include "project/ProjectReader.h"
#include "project/ProjectValues.h"

#include <QHash>

#include <array>

namespace vt
{

// value is written only on success, so a caller's earlier number survives a refusal.
QString FileWholeNumberProblem(const QString& text, int lo, int hi, int& value)
{
    if (const std::optional<int> v = PrjFileInt(text)) {
        if (*v >= lo && *v <= hi) {
            value = *v;
            return {};
        }
        return QStringLiteral("is outside %1 to %2").arg(lo).arg(hi);
    }
    // Digits alone (with a sign) are a whole number too large for any field.
    const QString t = text.trimmed();
    // Reached when PrjFileInt gives no number; this only chooses the wording. A long run such as
    // "99999999999" is called out of range, while "", "-" and "1-2" are called no whole number.
    bool digits = !t.isEmpty() && t != QLatin1String("-");
    for (qsizetype i = 0; i < t.size() && digits; ++i)
        digits = t.at(i).isDigit() || (i == 0 && t.at(i) == QLatin1Char('-'));
    return digits ? QStringLiteral("is outside %1 to %2").arg(lo).arg(hi)
                  : QStringLiteral("is not a whole number");
}

QString FileUniqueIdProblem(const QString& text, int& value)
{
    const QString why = FileWholeNumberProblem(text, 1, kMaxFileUniqueId, value);
    // The general reason would show the bound as 1000000, so it is replaced by one with
    // separators. The figures are written out here and must be changed together with
    // kMaxFileUniqueId.
    return why.startsWith(QLatin1String("is outside")) ? QStringLiteral("is outside 1 to 1,000,000") : why;
}

QString FileIntProblem(const QString& text, int& value)
{
    const QString why = FileWholeNumberProblem(text, -kMaxFileInt, kMaxFileInt, value);
    // The limits are spelled out in this text too, so it has to follow any change of kMaxFileInt.
    return why.startsWith(QLatin1String("is outside")) ? QStringLiteral("is outside -1,000,000 to 1,000,000")
                                                       : why;
}

std::optional<int> FileWholeNumber(TCalcItem& item, const QString& line, const QString& key,
                                   const QString& field, int lo, int hi)
{
    const QString text = PrjValueText(line);
    int v = 0;
    if (const QString why = FileWholeNumberProblem(text, lo, hi, v); !why.isEmpty()) {
        item.RefuseFileValue(key, field, text, why);
        return std::nullopt;
    }
    return v;
}

// The index returned is the place in codes, so reordering a caller's list changes what its files
// mean. A blank value matches if the list holds an empty code, and of equal codes the first wins.
std::optional<int> FileCodeIndex(const QString& text, const QStringList& codes)
{
    const QString t = text.trimmed();
    for (qsizetype i = 0; i < codes.size(); ++i)
        if (t.compare(codes.at(i), Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return std::nullopt;
}

QString FileCodeProblem(const QStringList& codes)
{
    QStringList shown;
    for (const QString& c : codes)
        shown << (c.isEmpty() ? QStringLiteral("(empty)") : c);
    return QStringLiteral("is none of ") + shown.join(QStringLiteral(", "));
}

std::optional<int> FileCode(TCalcItem& item, const QString& line, const QString& key, const QString& field,
                            const QStringList& codes)
{
    const QString text = PrjValueText(line);
    if (const std::optional<int> i = FileCodeIndex(text, codes))
        return i;
    item.RefuseFileValue(key, field, text, FileCodeProblem(codes));
    return std::nullopt;
}

std::optional<int> KeptFileCodes::Read(int itemId, const QString& line, const QString& key,
                                       const QString& field, const QStringList& codes,
                                       const QString& meanwhile)
{
    const QString text = PrjValueText(line);
    const std::optional<int> i = FileCodeIndex(text, codes);
    // Any text kept earlier for the key is dropped first, whether the new value is good or not. A
    // good value thus replaces the old refusal, and a bad one leaves no second entry for the key.
    Accept(key);
    if (i)
        return i;
    Keep(itemId, key, field, text, FileCodeProblem(codes),
         meanwhile.isEmpty() ? QStringLiteral("the default is shown until a value is given") : meanwhile);
    return std::nullopt;
}

std::optional<int> KeptFileCodes::ReadWhole(int itemId, const QString& line, const QString& key,
                                            const QString& field, int lo, int hi, const QString& meanwhile)
{
    const QString text = PrjValueText(line);
    int v = 0;
    const QString why = FileWholeNumberProblem(text, lo, hi, v);
    // As in Read, the old entry goes before the result is looked at, so Keep can append without
    // searching for the key.
    Accept(key);
    if (why.isEmpty())
        return v;
    Keep(itemId, key, field, text, why,
         meanwhile.isEmpty() ? QStringLiteral("the page keeps its own until a value is given") : meanwhile);
    return std::nullopt;
}

// The value is kept as read, to be saved back, and named once.
void KeptFileCodes::Keep(int itemId, const QString& key, const QString& field, const QString& text,
                         const QString& problem, const QString& meanwhile)
{
    // keys_ and texts_ are parallel: the text of a key stands at the same index, so both must be
    // changed together. Both callers run Accept first, which keeps a key from appearing twice.
    keys_ << key;
    texts_ << text;
    // While a file is read its warning names the value; the notice tells it otherwise.
    if (!NoteValueRefusedOnRead(itemId, key, text,
                                QStringLiteral("the ") + field + QLatin1Char(' ') + problem) &&
        FirstNoticeOfRead(itemId, QStringLiteral("file code ") + key))
        NoteReadNotice(QStringLiteral("Item %1: the %2 \"%3\" in the project file %4. It is kept as read and "
                                      "%5.")
                           .arg(itemId)
                           .arg(field, ShowControlChars(text), problem, meanwhile));
}

QString KeptFileCodes::AsRead(const QString& key, const QString& value) const
{
    // Meant for saving: the refused text wins over the page's current value until Accept removes
    // it.
    const qsizetype i = keys_.indexOf(key);
    return i < 0 ? value : texts_.at(i);
}

void KeptFileCodes::Accept(const QString& key)
{
    const qsizetype i = keys_.indexOf(key);
    // A key with nothing kept is left alone, so this may be called for any key.
    if (i >= 0) {
        keys_.removeAt(i);
        texts_.removeAt(i);
    }
}

QString AsReadText(const TCalcItem& item, const QString& key, const QString& value)
{
    // A null pointer means the item holds no refusal for the key, and the caller's own value is
    // used.
    const TCalcItem::RefusedValue* r = item.RefusedValueOf(key);
    return r ? r->text : value;
}

// Stops at the first blank, unlike WholeFileKey: "a b=1" gives "a" here and "a b" there.
QString FileLineKey(const QString& line)
{
    qsizetype k = 0;
    while (k < line.size() && line.at(k) != QLatin1Char(' ') && line.at(k) != QLatin1Char('[') &&
           line.at(k) != QLatin1Char('='))
        ++k;
    return line.left(k);
}

QSet<QString> FileLineKeys(const QStringList& lines)
{
    QSet<QString> keys;
    QString last; // a run of lines of one key (notes) is looked at once
    for (const QString& l : lines) {
        // The character after the shared start must end the key, so after "n" a line "n1=5" is
        // still looked at. The test for an empty last keeps a first line with an empty key from
        // being skipped before its key is stored.
        if (!last.isEmpty() && l.startsWith(last) &&
            (l.size() == last.size() || l.at(last.size()) == QLatin1Char(' ') ||
             l.at(last.size()) == QLatin1Char('[') || l.at(last.size()) == QLatin1Char('=')))
            continue;
        last = FileLineKey(l);
        keys.insert(last);
    }
    return keys;
}

bool DecimalCommaRefusedOnRead(const QString& text)
{
    // Where the locale's separator is "." this answers false even for "3,5", and the text is left
    // to the number reader.
    return text.contains(QLatin1Char(',')) && CurrentNumberLocale().decimalSeparator != QLatin1Char('.');
}

QString MissingLineNamed(const QString& field)
{
    return QStringLiteral("the line of the %1 is missing from the file").arg(field);
}

QString MissingLineTold(const QString& field, const QString& follows)
{
    return MissingLineNamed(field) + QStringLiteral("; ") + follows;
}

void NoteMissingFileLine(int itemId, const QString& key, const QString& field, const QString& taken)
{
    // A true result means the read's own warning has taken the message, so no separate notice is
    // made.
    if (NoteLineMissingFromFile(itemId, key, MissingLineTold(field, taken)))
        return;
    if (FirstNoticeOfRead(itemId, QStringLiteral("missing line ") + key))
        NoteReadNotice(QStringLiteral("Item %1: the line \"%2\" (%3) is missing from the project file; %4.")
                           .arg(itemId)
                           .arg(key, field, taken));
}

void NoteCalculationError(TCalcItem& item, const QString& what)
{
    item.NoteUnreadInput(QStringLiteral("Calculation"),
                         QStringLiteral("stopped with an error (") + what + QStringLiteral(")"));
    // Done last, so the item ends unmarked whatever noting the error did to its edited state.
    item.SetEdited(false);
}

namespace
{

// Long lines are named by their start; each line read with an error is kept apart by its key.
QString LineShownInNotice(const QString& line)
{
    // A line of 60 characters is shown whole; one of 61 shows its first 60 and "...".
    constexpr qsizetype kShown = 60;
    return line.size() > kShown ? line.left(kShown) + QStringLiteral("...") : line;
}

std::array<LineReadErrorHandler, kItemTypeCount>& LineReadErrorHandlers()
{
    // Built on first use, so a kind can be registered during static initialisation whatever the
    // order of the source files. The empty braces set each slot to null, which the callers test
    // before calling.
    static std::array<LineReadErrorHandler, kItemTypeCount> handlers{};
    return handlers;
}

} // namespace

// The key holds the full line while the message shows its start, so two long lines that differ
// only near the end remain separate refusals.
void NoteLineReadError(TCalcItem& item, const QString& line, const QString& what)
{
    // The read's "Project read with errors" notice names the item and the line: no second one.
    item.RefuseFileValue(QStringLiteral("line:") + line, QStringLiteral("line"), LineShownInNotice(line),
                         QStringLiteral("could not be read (") + what + QLatin1Char(')'), false);
}

// A kind outside the table is ignored. A second call for a kind replaces its handler, and null
// removes it.
void SetLineReadErrorHandler(int kind, LineReadErrorHandler handler)
{
    if (kind >= 0 && kind < kItemTypeCount)
        LineReadErrorHandlers()[static_cast<std::size_t>(kind)] = handler;
}

void RefuseItemLineOnRead(TBaseItem& item, const QString& line, const QString& key, int nth,
                          const QString& why, const QString& joinedTo)
{
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    // Without "=" the value is what follows the key, so "f(abc" with key "f(" gives "abc". With
    // "=" the text after it is kept untrimmed.
    const QString text = eq < 0 ? line.mid(key.size()).trimmed() : line.mid(eq + 1);
    // Recorded before the branches below, two of which return early, so that the line can be saved
    // back whichever way the item is told.
    item.LinesHeldAsRead.push_back({line, key, nth, joinedTo});
    const QString field = QStringLiteral("value of \"%1\"").arg(key);
    if (auto* calc = dynamic_cast<TCalcItem*>(&item)) {
        calc->RefuseFileValue(key, field, text, why);
        return;
    }
    const int kind = static_cast<int>(item.What());
    // The range is tested before indexing; a kind outside the table is treated like one without a
    // handler and falls through to the warning or notice.
    const LineReadErrorHandler handler = kind >= 0 && kind < kItemTypeCount
                                             ? LineReadErrorHandlers()[static_cast<std::size_t>(kind)]
                                             : nullptr;
    if (handler) {
        handler(item, key, text, why);
        return;
    }
    if (!NoteValueRefusedOnRead(item.Id(), key, text,
                                QStringLiteral("the ") + field + QLatin1Char(' ') + why) &&
        FirstNoticeOfRead(item.Id(), QStringLiteral("line held ") + key))
        NoteReadNotice(QStringLiteral("Item %1: the %2 \"%3\" in the project file %4. It is kept as read.")
                           .arg(item.Id())
                           .arg(field, ShowControlChars(text), why));
}

void PutLinesHeldAsRead(const TBaseItem& item, QStringList& lines)
{
    QStringList added;
    for (const TBaseItem::HeldLine& held : item.LinesHeldAsRead) {
        // Once the item no longer refuses the key, its own line stands and the held one is left
        // out.
        if (!item.HoldsFileValueAsRead(held.key))
            continue;
        int seen = 0;
        bool put = false;
        const QString joined = QStringLiteral("; ") + held.key;
        for (QString& l : lines) {
            if (l.startsWith(held.key) && WholeFileKey(l) == held.key) {
                // seen counts the lines of this key passed so far. With nth 1 the first match is
                // stepped over and the second replaced, so repeated keys keep their places.
                if (seen++ == held.nth) {
                    l = held.line;
                    put = true;
                    break;
                }
                continue;
            }
            // A key the writer joins to another's line ("fs ...; ff="): the rest of that line.
            const qsizetype at = l.indexOf(joined);
            if (at > 0 && WholeFileKey(l.mid(at + 2)) == held.key) {
                // For "fs [x]=1; ff=2" and key "ff", at is 8 and the first 10 characters, through
                // the blank after ";", are kept before the held line. With joinedTo set, the whole
                // line as read goes in instead, both keys together.
                l = held.joinedTo.isEmpty() ? l.left(at + 2) + held.line : held.joinedTo;
                put = true;
                break;
            }
        }
        // Collected apart from lines, so that the search for the next held line does not match it.
        if (!put)
            added << (held.joinedTo.isEmpty() ? held.line : held.joinedTo);
    }
    if (!item.BlockLinesAsRead.isEmpty()) {
        // The lines of each key written (a key joined to another's line counted too).
        // (A line held as read is one key's, whatever its ";" is followed by.)
        QHash<QString, int> written;
        for (const QString& l : std::as_const(lines)) {
            ++written[WholeFileKey(l)];
            const bool held = std::any_of(item.LinesHeldAsRead.begin(), item.LinesHeldAsRead.end(),
                                          [&](const TBaseItem::HeldLine& h) { return h.line == l; });
            // The second key of a joined line counts as written too, or its line as read would be
            // added again below.
            if (const qsizetype at = l.indexOf(QStringLiteral("; ")); at > 0 && !held)
                ++written[WholeFileKey(l.mid(at + 2))];
        }
        // Held lines about to be appended count as written, so the block as read does not bring
        // them in twice.
        for (const QString& l : std::as_const(added))
            ++written[WholeFileKey(l)];
        QHash<QString, int> seen;
        for (const QString& l : item.BlockLinesAsRead) {
            const QString key = WholeFileKey(l);
            // (A line no reader took is saved back with the item's kept lines, once.)
            if (++seen[key] > written.value(key) && !lines.contains(l) && !added.contains(l) &&
                !item.KeptFileLines.contains(l))
                added << l;
        }
    }
    lines << added;
}

// A calculation always has a way to fail; for any other item the result depends on a handler being
// set for its kind, and on false nothing has been recorded here.
bool NoteItemLineReadError(TBaseItem& item, const QString& line, const QString& what)
{
    if (auto* calc = dynamic_cast<TCalcItem*>(&item)) {
        NoteLineReadError(*calc, line, what);
        return true;
    }
    const int kind = static_cast<int>(item.What());
    if (kind < 0 || kind >= kItemTypeCount)
        return false;
    const LineReadErrorHandler handler = LineReadErrorHandlers()[static_cast<std::size_t>(kind)];
    if (!handler)
        return false;
    // Uses the same "line:" key and wording as NoteLineReadError, so both sorts of item name the
    // line alike.
    handler(item, QStringLiteral("line:") + line, LineShownInNotice(line),
            QStringLiteral("could not be read (") + what + QLatin1Char(')'));
    return true;
}

} // namespace vt
