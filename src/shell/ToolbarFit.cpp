#include "shell/ToolbarFit.h"

namespace vt
{

const std::vector<ToolbarCaption>& ShortToolbarCaptions()
{
    static const std::vector<ToolbarCaption> list = {
        {QStringLiteral("acProjectPrintProject"), QStringLiteral("PrtPrj")},
        {QStringLiteral("acProjectAddConn"), QStringLiteral("... Conn")},
        {QStringLiteral("acProjectSummary"), QStringLiteral("Summ")},
        {QStringLiteral("acProjectTileAll"), QStringLiteral("All")},
        {QStringLiteral("acProjectAddStanch"), QStringLiteral("... Col")},
        {QStringLiteral("acItemSteelCheck"), QStringLiteral("StlChk")},
        {QStringLiteral("acItemShowOpenings"), QStringLiteral("Open")},
        {QStringLiteral("acProjectAddBeam"), QStringLiteral("+Beam")},
    };
    return list;
}

const std::vector<LongToolbarCaption>& LongToolbarCaptions()
{
    static const std::vector<LongToolbarCaption> list = {
        {QStringLiteral("Add"), {QStringLiteral("acProjectAddBeam"), QStringLiteral("Add Beam")}},
        {QStringLiteral("ings"), {QStringLiteral("acItemShowOpenings"), QStringLiteral("Openings")}},
        {QStringLiteral("ary"), {QStringLiteral("acProjectSummary"), QStringLiteral("Summary")}},
        {QStringLiteral("Tile "), {QStringLiteral("acProjectTileAll"), QStringLiteral("Tile All")}},
        {QStringLiteral("umn"), {QStringLiteral("acProjectAddStanch"), QStringLiteral("... Column")}},
        {QStringLiteral("ee ec"), {QStringLiteral("acItemSteelCheck"), QStringLiteral("Steel Check")}},
        {QStringLiteral("in oect"), {QStringLiteral("acProjectPrintProject"), QStringLiteral("Print Project")}},
    };
    return list;
}

void FitToolbarCaptions(const std::function<int()>& spare, const std::function<int(const QString&)>& textWidth,
                        const std::function<void(const ToolbarCaption&)>& set)
{
    for (const ToolbarCaption& c : ShortToolbarCaptions())
        if (spare() < 2)
            set(c);
    for (const LongToolbarCaption& c : LongToolbarCaptions())
        if (textWidth(c.fragment) < spare())
            set(c.caption);
}

ToolbarFontFit FitToolbarFontSize(int size, int toolbarWidth, bool startingUp,
                                  const std::function<int(int)>& spareAtSize)
{
    ToolbarFontFit fit{size, false};
    while (fit.size < 11 && spareAtSize(fit.size) > toolbarWidth / 3)
        ++fit.size;
    if (!startingUp)
        while (spareAtSize(fit.size) < 0 && fit.size > 6) {
            --fit.size;
            fit.shrunk = true;
        }
    return fit;
}

int StatusBarFontSize(int clientHeight, const std::function<int(int)>& heightOfXAtSize)
{
    int size = 12;
    while (size > 6 && heightOfXAtSize(size) > clientHeight * 3 / 4)
        --size;
    return size;
}

} // namespace vt
