#pragma once

// Copies the shipped sample project, with its embedded-document side file (Sample.OLE) when there
// is one, to a project path, so that a test opens it as the program opens data/Sample.vt7; and
// changes one line of one item of a project's text.

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QString>

namespace vt::test
{

inline bool CopyShippedSample(const QString& to)
{
    const QString dir = QStringLiteral(VANTROSE_SHIPPED_DATA_DIR);
    if (!QFile::copy(dir + QStringLiteral("/Sample.vt7"), to))
        return false;
    const QString side = dir + QStringLiteral("/Sample.OLE");
    if (!QFileInfo::exists(side))
        return true;
    const QFileInfo project(to);
    return QFile::copy(side, project.path() + QLatin1Char('/') + project.completeBaseName() +
                                 QStringLiteral(".OLE"));
}

// The project text with `from` replaced by `to` inside item `item`'s block only; empty when the
// block does not hold `from`. Lines added or removed are counted in the end-of-file line's "[N
// lines written]", as a save would write it: the file still holds what it says of itself.
inline QString WithItemLine(QString text, int item, const QString& from, const QString& to)
{
    const QString head = QStringLiteral("\r\nItem %1=").arg(item);
    const qsizetype start = text.indexOf(head);
    if (start < 0)
        return {};
    qsizetype end = text.indexOf(QStringLiteral("\r\nItem "), start + head.size());
    if (end < 0)
        end = text.size();
    const qsizetype at = text.indexOf(from, start);
    if (at < 0 || at + from.size() > end)
        return {};
    text.replace(at, from.size(), to);
    const qsizetype added = to.count(QStringLiteral("\r\n")) - from.count(QStringLiteral("\r\n"));
    static const QRegularExpression count(QStringLiteral("- END OF FILE - \\[(\\d+) lines written\\]"));
    if (const QRegularExpressionMatch m = count.match(text); added != 0 && m.hasMatch())
        text.replace(m.capturedStart(1), m.capturedLength(1),
                     QString::number(m.captured(1).toLongLong() + added));
    return text;
}

} // namespace vt::test
