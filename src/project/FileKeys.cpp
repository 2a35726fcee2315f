/*
 * Matches a line of an item's block against the keys its writer may write, and tells how the line
 * is to be treated. A FileKeyTable sorts its rules in its constructor into four stores by kind,
 * and Of tries them in a fixed order: prefix, exact, numbered, pattern. FileKeyOfTables picks the
 * table by the line's first character. The FileKeyOfLine that comes back also carries the joined
 * key, from which FileLineSplit decides whether a ";" divides the line.
 */
#include "project/FileKeys.h"

#include <algorithm>

namespace vt
{

// Blanks inside the key stay ("a b=1" gives "a b"), and a line that begins with "[" or "=" has an
// empty key.
QString WholeFileKey(const QString& line)
{
    qsizetype k = 0;
    while (k < line.size() && line.at(k) != QLatin1Char('[') && line.at(k) != QLatin1Char('='))
        ++k;
    while (k > 0 && line.at(k - 1) == QLatin1Char(' '))
        --k;
    return line.left(k);
}

bool FileLabelOpen(const QString& line)
{
    // One pass up to the first "=" (every line of a file is asked): the first "[", the next "["
    // after it, and whether a "]" closes it before the "=" (or the line's end).
    const char16_t* const begin = reinterpret_cast<const char16_t*>(line.constData());
    const char16_t* const end = begin + line.size();
    const char16_t* p = begin;
    while (p != end && *p != u'[' && *p != u'=')
        ++p;
    if (p == end || *p == u'=')
        return false;
    const char16_t* const open = p;
    const char16_t* next = nullptr;
    // For "bb1w [width[=100" the loop ends at "=" with next on the "[" just before it, so the
    // label counts as closed. For "bd [destabilising=N" next stays null and the label is open.
    for (++p; p != end && *p != u'='; ++p) {
        if (*p == u']')
            return false;
        if (*p == u'[' && !next)
            next = p;
    }
    // A bearing's width line has always been written with its label closed by "[" ("bb1w
    // [width[=100"): that form is the writer's own.
    return !(p != end && p > open + 1 && next == p - 1);
}

FileKeyTable::FileKeyTable(const QString& letters, std::initializer_list<FileKeyRule> rules)
    : letters_(letters)
{
    // A rule goes into one store: prefix wins over numbered, numbered over pattern, and a rule
    // with none of these flags is matched exactly.
    for (const FileKeyRule& r : rules) {
        if (r.prefix) {
            prefixes_.push_back({QString::fromUtf8(r.key), r});
        } else if (r.numbered) {
            const QString key = QString::fromUtf8(r.key);
            const qsizetype at = key.indexOf(QLatin1Char('#'));
            Q_ASSERT(at >= 0);
            // "ld#de" is stored as head "ld" and tail "de"; "ld#" gets an empty tail, which
            // numberedOf takes as "a word follows".
            numbered_.push_back({key.left(at), key.mid(at + 1), r});
        } else if (r.pattern)
            patterns_.push_back(
                {QRegularExpression(QRegularExpression::anchoredPattern(QString::fromUtf8(r.key))), r});
        else
            exact_.insert(QString::fromUtf8(r.key), r);
    }
}

bool FileKeyTable::Owns(const QString& line) const
{
    return !line.isEmpty() && letters_.contains(line.at(0));
}

FileKeyOfLine FileKeyTable::Of(const QString& line) const
{
    if (!Owns(line))
        return {};
    // Prefixes come before the label check because their text follows directly and may hold a "["
    // that never closes. The key returned is the prefix alone, without the text.
    for (const Prefix& p : prefixes_)
        if (line.startsWith(p.key))
            return {p.rule.use, p.key, p.rule.text, p.rule.joined};
    const QString key = WholeFileKey(line);
    // A label that does not close is no line of the writer's, whatever its key.
    if (FileLabelOpen(line))
        return {FileKeyUse::NotOwn, key, false, nullptr, true};
    const bool valued = line.contains(QLatin1Char('='));
    // A noValue rule passes over a line with "=", which may still match a rule tried later.
    const auto fits = [&](const FileKeyRule& r) { return !(r.noValue && valued); };
    if (const auto at = exact_.constFind(key); at != exact_.constEnd() && fits(*at))
        return {at->use, at->onceKey ? QString::fromUtf8(at->onceKey) : key, at->text, at->joined};
    if (QStringView number; const Numbered* n = numberedOf(key, number)) {
        if (fits(n->rule)) {
            QString once = key;
            if (n->rule.onceKey) {
                once = QString::fromUtf8(n->rule.onceKey);
                // With the once key "ld#*", the key "ld12UD" becomes "ld12*", so the headers of
                // one number share a key.
                once.replace(QLatin1Char('#'), number.toString());
            }
            return {n->rule.use, once, n->rule.text, n->rule.joined};
        }
    }
    for (const Pattern& p : patterns_) {
        if (!fits(p.rule))
            continue;
        const QRegularExpressionMatch m = p.re.match(key);
        if (!m.hasMatch())
            continue;
        QString once = key;
        if (p.rule.onceKey) {
            once = QString::fromUtf8(p.rule.onceKey);
            once.replace(QStringLiteral("\\1"), m.captured(1));
        }
        return {p.rule.use, once, p.rule.text, p.rule.joined};
    }
    return {FileKeyUse::NotOwn, key, false};
}

const FileKeyTable::Numbered* FileKeyTable::numberedOf(const QString& key, QStringView& number) const
{
    const auto isAsciiLetter = [](QChar c) {
        return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
               (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
    };
    for (const Numbered& n : numbered_) {
        if (!key.startsWith(n.head))
            continue;
        // The number: every digit that follows, at most six, the first not 0 (fewer digits would
        // leave a digit where the ending or the word's letter must be).
        qsizetype end = n.head.size();
        // isDigit also accepts digits of other scripts, hence the limit to ASCII.
        while (end < key.size() && key.at(end).isDigit() && key.at(end).unicode() < 128)
            ++end;
        const qsizetype digits = end - n.head.size();
        if (digits < 1 || digits > 6 || key.at(n.head.size()) == QLatin1Char('0'))
            continue;
        const QStringView rest = QStringView(key).mid(end);
        if (!n.tail.isEmpty()) {
            if (rest != n.tail)
                continue;
        } else {
            if (rest.isEmpty() || !isAsciiLetter(rest.at(0)) || rest.contains(QLatin1Char(' ')))
                continue;
            // Looks through all numbered rules, so their order does not matter: with "ld#de" in
            // the table, "ld1dex" is refused as a header because "dex" begins with "de".
            const bool valueKey = std::any_of(numbered_.begin(), numbered_.end(), [&](const Numbered& o) {
                return o.head == n.head && !o.tail.isEmpty() && rest.startsWith(o.tail);
            });
            if (valueKey)
                continue;
        }
        // A view into key, valid only while the caller's string lives unchanged.
        number = QStringView(key).mid(n.head.size(), digits);
        return &n;
    }
    return nullptr;
}

qsizetype FileLineSplit(const QString& line, const FileKeyOfLine& key, qsizetype semi)
{
    if (semi < 0 || key.text || !key.joined)
        return -1;
    // The writer's ";" is the first of the line, followed by its joined key.
    const QLatin1StringView joined(key.joined);
    qsizetype k = semi + 1;
    while (k < line.size() && line.at(k) == QLatin1Char(' '))
        ++k;
    if (!QStringView(line).mid(k).startsWith(joined))
        return -1;
    // The joined key must end here, or "ffx=2" would pass for "ff". In "fs [x]=1; ff=2" semi is 8,
    // the key spans 10 to 11, and the "=" at 12 confirms the split.
    const qsizetype end = k + joined.size();
    if (end == line.size() || line.at(end) == QLatin1Char(' ') || line.at(end) == QLatin1Char('[') ||
        line.at(end) == QLatin1Char('='))
        return semi;
    return -1;
}

QString SemicolonInValueProblem()
{
    return QStringLiteral("holds a \";\", which only a text may hold: no part of it is read as another line");
}

// Null tables are skipped. The first owner's answer is final even when it is NotOwn, so table
// order matters where letters overlap.
FileKeyOfLine FileKeyOfTables(const QString& line, std::initializer_list<const FileKeyTable*> tables)
{
    for (const FileKeyTable* t : tables)
        if (t && t->Owns(line))
            return t->Of(line);
    return {};
}

} // namespace vt
