#include "project/FileKeys.h"

namespace vt
{

QString WholeFileKey(const QString& line)
{
    qsizetype k = 0;
    while (k < line.size() && line.at(k) != QLatin1Char('[') && line.at(k) != QLatin1Char('='))
        ++k;
    while (k > 0 && line.at(k - 1) == QLatin1Char(' '))
        --k;
    return line.left(k);
}

FileKeyTable::FileKeyTable(const QString& letters, std::initializer_list<FileKeyRule> rules)
    : letters_(letters)
{
    for (const FileKeyRule& r : rules) {
        if (r.prefix)
            prefixes_.push_back(r);
        else if (r.pattern)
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
    for (const FileKeyRule& r : prefixes_) {
        const QString k = QString::fromUtf8(r.key);
        if (line.startsWith(k))
            return {r.use, k, r.text};
    }
    const QString key = WholeFileKey(line);
    const bool valued = line.contains(QLatin1Char('='));
    const auto fits = [&](const FileKeyRule& r) { return !(r.noValue && valued); };
    if (const auto at = exact_.constFind(key); at != exact_.constEnd() && fits(*at))
        return {at->use, at->onceKey ? QString::fromUtf8(at->onceKey) : key, at->text};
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
        return {p.rule.use, once, p.rule.text};
    }
    return {FileKeyUse::NotOwn, key, false};
}

FileKeyOfLine FileKeyOfTables(const QString& line, std::initializer_list<const FileKeyTable*> tables)
{
    for (const FileKeyTable* t : tables)
        if (t && t->Owns(line))
            return t->Of(line);
    return {};
}

} // namespace vt
