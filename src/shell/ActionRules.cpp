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

std::vector<ReopenEntry> ReopenEntries(const QStringList& history, int historyCount, bool fullPathCaption)
{
    std::vector<ReopenEntry> entries;
    if (historyCount <= 0)
        return entries;
    // Letters run to Z; the history holds at most 20 paths.
    const int n = std::min<int>(static_cast<int>(history.size()), 9 + 26);
    for (int i = 0; i < n; ++i) {
        const QString& path = history[i];
        ReopenEntry e;
        e.caption = QStringLiteral("&") + ReopenMark(i) + QStringLiteral(". ") +
                    (fullPathCaption ? path : QFileInfo(path).fileName());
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
