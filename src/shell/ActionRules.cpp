#include "shell/ActionRules.h"

#include <QFileInfo>

#include <algorithm>
#include <initializer_list>

namespace vt
{

namespace
{

bool oneOf(int c, std::initializer_list<int> set)
{
    return std::find(set.begin(), set.end(), c) != set.end();
}

bool within(int c, int from, int to)
{
    return c >= from && c <= to;
}

} // namespace

ItemActionStates ItemActionRules(const ActionContext& ctx)
{
    const int c = ctx.content;
    ItemActionStates s;
    s.showLoads =
        oneOf(c, {vcStlAnalysis, vcTimAnalysis, vcBeamSplice, vcWebHoles, vcLoadDiagram, vcBMSFDiagram});
    s.showStl = oneOf(c, {vcTimABeam, vcBeamSplice, vcWebHoles}) ||
                (ctx.hasActiveItem && ctx.activeIsSteelBeam &&
                 oneOf(c, {vcLoads, vcStlAnalysis, vcLoadDiagram, vcBMSFDiagram}));
    s.showOpenings = oneOf(c, {vcLoads, vcStlBeam, vcStlABeam, vcStlAnalysis, vcBeamSplice, vcSpliceDwg,
                               vcLoadDiagram, vcBMSFDiagram}) &&
                     ctx.hasActiveItem && ctx.activeIsBeam && ctx.activeHasOpenings;
    s.steelCheck = ctx.sectionsLoaded && (oneOf(c, {vcStlBeam, vcStlABeam, vcStanchion}) ||
                                          (c == vcBeamSplice && ctx.hasActiveItem && ctx.activeIsSteelBeam));
    s.loadDiag = within(c, vcLoads, vcTimAnalysis) || c == vcBMSFDiagram;
    s.bmsfDiag = within(c, vcLoads, vcTimAnalysis) || c == vcLoadDiagram;
    s.edit = within(c, vcPrtPrj, vcTimAnalysis) || within(c, vcBeamSplice, vcConnection) ||
             within(c, vcEPSplice, vcBMSFDiagram) || (ctx.hasActiveItem && ctx.activeIsItemDrawing);
    s.connToggle = oneOf(c, {vcConnection, vcConnDwg});
    s.connCaption = c == vcConnection ? QStringLiteral("Dwg") : QStringLiteral("Conn");
    s.splice = ctx.sectionsLoaded &&
               (oneOf(c, {vcEPSplice, vcFPSplice}) || (ctx.hasActiveItem && ctx.activeIsSpliced));
    s.spliceCaption =
        oneOf(c, {vcBeamSplice, vcEPSplice, vcFPSplice}) ? QStringLiteral("Dwg") : QStringLiteral("Splice");
    s.spliceHint =
        c == vcBeamSplice ? QStringLiteral("Splice drawing") : QStringLiteral("Splice calculation");
    s.summary = ctx.projectHasItems;
    s.printProject = ctx.projectHasItems;
    s.tileAll = ctx.projectHasItems;
    s.print = ctx.activeIsPrintable;
    return s;
}

bool SectionActionEnabled(bool sectionsLoaded)
{
    return sectionsLoaded;
}

QString ReopenMark(int i)
{
    if (i < 9)
        return QString::number(i + 1);
    return QString(QChar(u'A' + (i - 9)));
}

namespace
{

// Where the file name of a path begins, after its last separator (either).
qsizetype NameStart(const QString& path)
{
    return std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\'))) + 1;
}

// The folder of a path, without the last separator.
QString FolderOf(const QString& path)
{
    return path.left(std::max<qsizetype>(NameStart(path) - 1, 0));
}

// The folders of a path, outermost first.
QStringList FolderParts(const QString& path)
{
    const QString folder = FolderOf(path);
    QStringList parts;
    QString part;
    for (const QChar c : folder) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\')) {
            if (!part.isEmpty())
                parts << part;
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.isEmpty())
        parts << part;
    return parts;
}

// The last n folders of a path, joined by "/".
QString FolderTail(const QStringList& parts, qsizetype n)
{
    return parts.mid(std::max<qsizetype>(0, parts.size() - n)).join(QLatin1Char('/'));
}

// The file name, and when another entry has the same name, as many of its last folders as tell
// it from every such entry: "Sample.vt7  (.../jobs/A)"; the whole folder when nothing shorter
// does. Ampersands are doubled so that they show and make no mnemonic.
QStringList ReopenNames(const QStringList& paths)
{
    QStringList names;
    for (const QString& p : paths)
        names << p.mid(NameStart(p));
    QStringList shown;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        QString text = names[i];
        std::vector<QStringList> others;
        for (qsizetype j = 0; j < paths.size(); ++j)
            if (j != i && names[j].compare(names[i], Qt::CaseInsensitive) == 0)
                others.push_back(FolderParts(paths[j]));
        if (!others.empty()) {
            const QStringList mine = FolderParts(paths[i]);
            qsizetype n = 1;
            for (; n < mine.size(); ++n) {
                const QString tail = FolderTail(mine, n);
                bool apart = true;
                for (const QStringList& o : others)
                    apart = apart && FolderTail(o, n).compare(tail, Qt::CaseInsensitive) != 0;
                if (apart)
                    break;
            }
            QString where =
                n < mine.size() ? QStringLiteral(".../") + FolderTail(mine, n) : FolderOf(paths[i]);
            if (where.isEmpty())
                where = paths[i].left(NameStart(paths[i])); // the root folder
            if (where.isEmpty())
                where = QStringLiteral("no folder");
            text += QStringLiteral("  (") + where + QLatin1Char(')');
        }
        shown << text.replace(QLatin1Char('&'), QStringLiteral("&&"));
    }
    return shown;
}

} // namespace

std::vector<ReopenEntry> ReopenEntries(const QStringList& history, int historyCount, bool fullPathCaption)
{
    std::vector<ReopenEntry> entries;
    if (historyCount <= 0)
        return entries;
    // Letters run to Z; the history holds at most 20 paths.
    const int n = std::min<int>(static_cast<int>(history.size()), 9 + 26);
    const QStringList names = ReopenNames(history.mid(0, n));
    for (int i = 0; i < n; ++i) {
        const QString& path = history[i];
        ReopenEntry e;
        e.caption =
            QStringLiteral("&") + ReopenMark(i) + QStringLiteral(". ") +
            (fullPathCaption ? QString(path).replace(QLatin1Char('&'), QStringLiteral("&&")) : names[i]);
        e.hint = path;
        e.path = path;
        entries.push_back(e);
    }
    return entries;
}

ProgressValues ClampProgress(long long position, long long maximum)
{
    constexpr long long kMax = 0x7FFFFFFF;
    ProgressValues v;
    v.maximum = static_cast<int>(maximum <= 0 ? 1 : std::min(maximum, kMax));
    v.position = static_cast<int>(std::clamp<long long>(position, 0, v.maximum));
    return v;
}

int NextItemPosition(int active, int n, bool next)
{
    if (n <= 0)
        return -1;
    if (active < -1 || active >= n)
        active = -1;
    return next ? (active + 1) % n : (active + n - 1) % n;
}

std::optional<QString> PrintOptionText(long long option, int content, const QString& activeCaption,
                                       const std::optional<QString>& loadsOnlyDesc)
{
    switch (option) {
    case 0:
        switch (content) {
        case vcReport:
            return activeCaption;
        case vcSummary:
            return QStringLiteral("Project summary");
        case vcCatalogue:
            return QStringLiteral("Catalogue");
        case vcPrtPrj:
            return QStringLiteral("Project");
        default:
            return QStringLiteral("Page heading only");
        }
    case 1:
        return loadsOnlyDesc ? *loadsOnlyDesc : QStringLiteral("Loads only");
    case 2:
        return QStringLiteral("Loads + steel beam");
    case 3:
        return QStringLiteral("Steel beam analysis");
    case 4:
        return QStringLiteral("Beam web openings");
    case 5:
        return content == vcEPSplice   ? QStringLiteral("End plate splice")
               : content == vcFPSplice ? QStringLiteral("Flange plate splice")
                                       : QStringLiteral("Splice(s)");
    case 6:
        return QStringLiteral("Steel column");
    case 7:
        return QStringLiteral("Connection");
    case 8:
        return QStringLiteral("Text page/OLE object");
    case 9:
        return QStringLiteral("N/A");
    default:
        return std::nullopt;
    }
}

} // namespace vt
