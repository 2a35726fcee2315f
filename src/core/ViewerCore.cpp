#include "core/ViewerCore.h"

#include "core/Markup.h"
#include "core/Settings.h"

#include <QFont>

#include <algorithm>

namespace vt
{

ViewerRect& ViewerDefaultRect()
{
    static ViewerRect rect;
    return rect;
}

int CheckedViewerColourId(int colourNo)
{
    if (colourNo < kFirstViewerColourNo || colourNo > kLastViewerColourNo)
        throw ViewerAssertion("Invalid Viewer colour " + std::to_string(colourNo));
    return ViewerColourId(colourNo);
}

Colour ViewerGroundColour(int colourNo)
{
    return ResolveColor(SettingColor(CheckedViewerColourId(colourNo)));
}

void ChangeReportFontSizes(int delta)
{
    if (delta == 0)
        return;
    for (const int id : {cfgNormalFont, cfgNoteFont, cfgEmphasisFont, cfgSectionFont, cfgSubheadFont}) {
        QFont font;
        int colour = 0;
        ApplySettingFont(id, &font, &colour);
        const int size = font.pointSize() + delta;
        if (size > 4) {
            font.setPointSize(size);
            SetSettingFont(id, font, colour);
        }
    }
}

TPDFOptions DefaultPDFOptions()
{
    TPDFOptions o;
    o.Title = QStringLiteral("Vantrose 7 calculations");
    o.OpenOnCreate = true;
    o.CanCopy = true;
    o.CanModify = true;
    o.CanPrint = true;
    o.CanAnnotate = true;
    o.CanAccess = true;
    o.CanAssemble = true;
    o.CanHiResPrint = true;
    o.JPEGQuality = 100;
    return o;
}

TPDFOptions& PDFOptions()
{
    static TPDFOptions options = DefaultPDFOptions();
    return options;
}

void InitViewWin()
{
    ViewerDefaultRect() = ViewerRect{};
    Settings().setViewerColourStartValues();
    PDFOptions() = DefaultPDFOptions();
}

ViewerBar HorzViewerBar(int extentW, double charWidth, int clientWidth, int avgCharWidth, int position)
{
    ViewerBar bar;
    bar.position = std::clamp(position, 0, std::max(0, extentW));
    if (extentW > clientWidth) {
        bar.maximum = extentW + RoundPixel(charWidth);
    } else {
        bar.maximum = extentW;
        bar.position = 0;
    }
    bar.visible = bar.maximum >= clientWidth;
    if (bar.visible) {
        bar.pageSize = std::max(0, clientWidth - avgCharWidth);
        bar.smallChange = std::max(1, avgCharWidth);
        bar.largeChange = std::max(1, clientWidth - avgCharWidth);
    }
    bar.position = std::min(bar.position, bar.lastPosition());
    return bar;
}

ViewerBar VertViewerBar(int contentHeight, int lineSpace, int clientHeight, int textHeight, int position)
{
    ViewerBar bar;
    bar.position = std::clamp(position, 0, std::max(0, contentHeight));
    if (contentHeight > clientHeight) {
        bar.maximum = contentHeight + lineSpace;
    } else {
        bar.maximum = contentHeight;
        bar.position = 0;
    }
    bar.visible = contentHeight >= clientHeight;
    if (bar.visible) {
        bar.pageSize = std::max(0, clientHeight - textHeight);
        bar.smallChange = std::max(1, textHeight);
        bar.largeChange = std::max({1, textHeight, clientHeight - textHeight});
    }
    bar.position = std::min(bar.position, bar.lastPosition());
    return bar;
}

ShrinkResult ShrinkViewerSize(const ShrinkInput& in)
{
    ShrinkResult r{in.windowWidth, in.windowHeight, false};
    if (in.horzMaximum <= in.clientWidth) {
        r.width = std::max(100, in.windowWidth + (in.horzMaximum - in.clientWidth) + 1);
        r.changed = true;
    }
    if (in.vertMaximum <= in.clientHeight) {
        const int frame = in.windowHeight - in.clientHeight;
        r.height = frame + in.textHeightX + in.vertMaximum;
        if (in.mainClientHeight > 0 && r.height > in.mainClientHeight)
            r.height = in.mainClientHeight - 2 * in.textHeightX;
        r.height = std::max(100, r.height);
        r.changed = true;
    }
    r.changed = r.changed && (r.width != in.windowWidth || r.height != in.windowHeight);
    return r;
}

} // namespace vt
