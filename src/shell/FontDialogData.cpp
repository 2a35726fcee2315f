#include "shell/FontDialogData.h"

#include "core/SettingIds.h"
#include "core/Settings.h"
#include "printing/ReportFontSets.h"
#include "printing/ReportPaging.h"

#include <algorithm>
#include <cmath>

namespace vt
{
namespace
{

constexpr int kScreenFontIds[kFontColumnCount] = {cfgNormalFont,  cfgNoteFont,    cfgEmphasisFont,
                                                  cfgSectionFont, cfgSubheadFont, cfgECRefFont,
                                                  cfgToolbarFont, cfgPrjMgrFont,  cfgDialogFont};
constexpr int kLineSpaceIds[3] = {cfgLineSpacePC, cfgPrinterLineSpacePC, cfgPDFLineSpacePC};
constexpr int kBlankLineIds[3] = {cfgBlankLinePC, cfgPrinterBlankLinePC, cfgPDFBlankLinePC};

ReportFontSet* SetOfMedium(int medium)
{
    switch (medium) {
    case fmPrinter:
        return &PrinterFonts();
    case fmPDF:
        return &PdfFonts();
    case fmRTF:
        return &RtfFonts();
    default:
        return nullptr;
    }
}

bool SameFont(const StyledFont& a, const StyledFont& b)
{
    return a.colour == b.colour && a.font.family() == b.font.family() &&
           a.font.pointSize() == b.font.pointSize() && a.font.bold() == b.font.bold() &&
           a.font.italic() == b.font.italic() && a.font.underline() == b.font.underline();
}

double Rounded(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

} // namespace

QString FontColumnCaption(int column)
{
    static const char* const captions[kFontColumnCount] = {"Normal",       "Notes",       "Emphasis",
                                                           "Section name", "Subhead",     "Code Ref",
                                                           "Toolbar",      "Project mgr", "Dialogs"};
    if (column < 0 || column >= kFontColumnCount)
        return {};
    return QString::fromLatin1(captions[column]);
}

int ScreenFontSettingId(int column)
{
    if (column < 0 || column >= kFontColumnCount)
        return 0;
    return kScreenFontIds[column];
}

std::optional<int> ScreenFontNumber(int column)
{
    // The main window's numbers of wmScreenFontChanged; the project manager is 5, the toolbar 6.
    switch (column) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
        return column;
    case kColToolbar:
        return 6;
    case kColPrjMgr:
        return 5;
    default:
        return std::nullopt;
    }
}

bool HasFontColumn(int medium, int column)
{
    if (medium < 0 || medium >= kFontMediumCount || column < 0)
        return false;
    return column < (medium == fmScreen ? kFontColumnCount : kReportFontColumns);
}

int RtfDecimals(bool unitCm)
{
    return unitCm ? 1 : 2;
}

StyledFont& FontDialogData::font(int medium, int column)
{
    return BufferFont.at(static_cast<std::size_t>(medium)).at(static_cast<std::size_t>(column));
}

const StyledFont& FontDialogData::font(int medium, int column) const
{
    return BufferFont.at(static_cast<std::size_t>(medium)).at(static_cast<std::size_t>(column));
}

FontDialogData FontDialogData::FromSettings()
{
    FontDialogData d;
    for (std::size_t m = 0; m < 3; ++m) {
        d.lineSpacePC[m] = std::clamp(SettingInt(kLineSpaceIds[m]), kMinLineSpacePC, kMaxLineSpacePC);
        d.blankLinePC[m] = std::clamp(SettingInt(kBlankLineIds[m]), kMinBlankLinePC, kMaxBlankLinePC);
    }
    for (int c = 0; c < kFontColumnCount; ++c) {
        StyledFont& f = d.font(fmScreen, c);
        ApplySettingFont(kScreenFontIds[c], &f.font, &f.colour);
    }
    for (int m = fmPrinter; m <= fmRTF; ++m) {
        const ReportFontSet& set = *SetOfMedium(m);
        for (int c = 0; c < kReportFontColumns; ++c)
            d.font(m, c) = StyledFont{set[static_cast<std::size_t>(c)].font,
                                      FromQColor(set[static_cast<std::size_t>(c)].colour)};
    }
    const RtfExportValues& rtf = RtfExport();
    d.rtfUnitCm = rtf.unitCm;
    // The unit change with the values still 0, then the stored values.
    d.SetRtfUnit(rtf.unitCm);
    d.rtfBlankLine =
        std::clamp(Rounded(rtf.blankLine, RtfDecimals(d.rtfUnitCm)), kMinRtfBlankLine, kMaxRtfBlankLine);
    d.rtfPrintWidth =
        std::clamp(Rounded(rtf.printWidth, RtfDecimals(d.rtfUnitCm)), kMinRtfPrintWidth, kMaxRtfPrintWidth);
    return d;
}

void FontDialogData::Store() const
{
    for (std::size_t m = 0; m < 3; ++m) {
        SetSettingInt(kLineSpaceIds[m], lineSpacePC[m]);
        SetSettingInt(kBlankLineIds[m], blankLinePC[m]);
    }
    for (int c = 0; c < kFontColumnCount; ++c) {
        const StyledFont& f = font(fmScreen, c);
        StyledFont stored{f.font, f.colour};
        ApplySettingFont(kScreenFontIds[c], &stored.font, &stored.colour);
        if (GetSettingFontStr(kScreenFontIds[c]).isEmpty() || !SameFont(f, stored))
            SetSettingFont(kScreenFontIds[c], f.font, f.colour);
    }
    for (int m = fmPrinter; m <= fmRTF; ++m) {
        ReportFontSet& set = *SetOfMedium(m);
        for (int c = 0; c < kReportFontColumns; ++c) {
            const StyledFont& f = font(m, c);
            set[static_cast<std::size_t>(c)] = MarkupFont{f.font, ToQColor(f.colour)};
        }
    }
    RtfExportValues& rtf = RtfExport();
    rtf.unitCm = rtfUnitCm;
    rtf.printWidth = static_cast<float>(rtfPrintWidth);
    rtf.blankLine = static_cast<float>(rtfBlankLine);
}

bool FontDialogData::KeypadSizeChange(int shownMedium, int delta)
{
    if (delta == 0 || (delta > 0 && shownMedium != fmScreen))
        return false;
    bool changed = false;
    for (int c = 0; c < kReportFontColumns; ++c) {
        QFont& f = font(fmScreen, c).font;
        const int size = std::max(1, f.pointSize() + delta);
        if (size != f.pointSize()) {
            f.setPointSize(size);
            changed = true;
        }
    }
    return changed;
}

bool FontDialogData::DropFontName(int medium, int fromColumn, int toColumn)
{
    if (!HasFontColumn(medium, fromColumn) || !HasFontColumn(medium, toColumn))
        return false;
    font(medium, toColumn).font.setFamily(font(medium, fromColumn).font.family());
    return true;
}

void FontDialogData::ResetScreenFonts(const QString& baseFamily, const QFont& dialogFont)
{
    const struct {
        int size;
        bool bold;
        bool italic;
    } rows[kReportFontColumns] = {{11, false, false}, {11, false, true}, {11, true, false},
                                  {12, true, false},  {14, true, false}, {8, true, false}};
    for (int c = 0; c < kReportFontColumns; ++c) {
        StyledFont& f = font(fmScreen, c);
        QFont reset(baseFamily);
        reset.setPointSize(rows[c].size);
        reset.setBold(rows[c].bold);
        reset.setItalic(rows[c].italic);
        f.font = reset;
    }
    font(fmScreen, kColDialogs).font = dialogFont;
}

void FontDialogData::SetRtfUnit(bool cm)
{
    if (cm != rtfUnitCm) {
        const double factor = cm ? kCmPerInch : 1.0 / kCmPerInch;
        rtfPrintWidth *= factor;
        rtfBlankLine *= factor;
        rtfUnitCm = cm;
    }
    const int decimals = RtfDecimals(rtfUnitCm);
    rtfPrintWidth = std::clamp(Rounded(rtfPrintWidth, decimals), kMinRtfPrintWidth, kMaxRtfPrintWidth);
    rtfBlankLine = std::clamp(Rounded(rtfBlankLine, decimals), kMinRtfBlankLine, kMaxRtfBlankLine);
}

} // namespace vt
