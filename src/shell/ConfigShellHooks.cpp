#include "shell/ConfigShellHooks.h"

#include "steelbeam/BeamSteelData.h"

#include "core/Fonts.h"
#include "core/MainFlags.h"
#include "loads/DiagramOptions.h"
#include "printing/Headings.h"
#include "project/SteelUtils.h"
#include "shell/Themes.h"

namespace vt
{

namespace
{

QString describe(const DiagramFont& f)
{
    return FontToStr(f.font, f.colour);
}

void apply(DiagramFont& f, const QString& text)
{
    if (text.isEmpty())
        return;
    Colour c = f.colour;
    StrToFont(f.font, c, text);
    f.colour = c;
}

} // namespace

ChartSettings ConfigShellHooks::GetChartSettings()
{
    const ChartOptions& scn = ScnChartOps();
    const ChartOptions& pdf = PDFChartOps();
    ChartSettings s;
    s.scnColours = {scn.TotalFillColour, scn.DeadHatchColour, scn.LiveHatchColour, scn.SFLineColour,
                    scn.BMLineColour,    scn.LoadBackColour,  scn.BMSFBackColour};
    s.scnLineWidth = scn.SFLineWidth;
    s.scnTitleFont = describe(scn.TitleFont);
    s.scnLegendFont = describe(scn.LegendFont);
    s.pdfColours = {pdf.TotalFillColour, pdf.DeadHatchColour, pdf.LiveHatchColour, pdf.SFLineColour,
                    pdf.BMLineColour};
    s.pdfLine1 = pdf.SFLineWidth;
    s.pdfLine2 = pdf.BMLineWidth;
    s.pdfTitleFont = describe(pdf.TitleFont);
    s.pdfLegendFont = describe(pdf.LegendFont);
    s.pdfWidthMm = pdf.WidthMm;
    s.pdfHeightMm = pdf.HeightMm;
    s.pdfBorderWidth = pdf.BorderWidth;
    s.pdfSideBySide = pdf.SideBySide;
    return s;
}

void ConfigShellHooks::SetChartSettings(const ChartSettings& s)
{
    ChartOptions& scn = ScnChartOps();
    ChartOptions& pdf = PDFChartOps();
    int* scnColours[] = {&scn.TotalFillColour, &scn.DeadHatchColour, &scn.LiveHatchColour, &scn.SFLineColour,
                         &scn.BMLineColour,    &scn.LoadBackColour,  &scn.BMSFBackColour};
    for (std::size_t i = 0; i < 7; ++i)
        *scnColours[i] = s.scnColours[i];
    // One screen width for all three lines.
    scn.SFLineWidth = scn.BMLineWidth = scn.ExtraLineWidth = s.scnLineWidth;
    apply(scn.TitleFont, s.scnTitleFont);
    apply(scn.LegendFont, s.scnLegendFont);
    int* pdfColours[] = {&pdf.TotalFillColour, &pdf.DeadHatchColour, &pdf.LiveHatchColour, &pdf.SFLineColour,
                         &pdf.BMLineColour};
    for (std::size_t i = 0; i < 5; ++i)
        *pdfColours[i] = s.pdfColours[i];
    pdf.SFLineWidth = s.pdfLine1;
    pdf.BMLineWidth = s.pdfLine2;
    apply(pdf.TitleFont, s.pdfTitleFont);
    apply(pdf.LegendFont, s.pdfLegendFont);
    pdf.WidthMm = s.pdfWidthMm;
    pdf.HeightMm = s.pdfHeightMm;
    pdf.BorderWidth = s.pdfBorderWidth;
    pdf.SideBySide = s.pdfSideBySide;
}

void ConfigShellHooks::AdvanceNamesChanged(bool on)
{
    SetSteelAdvanceNames(on);
}

// The table name of the theme in use; before any theme is applied, the program's start-up style
// ("Lavender Classico"), which is no table name and so reads back as Lavender.
QString ConfigShellHooks::CurrentThemeName()
{
    const int index = Flags().ThemeIndex;
    return index >= 0 && index < kThemeCount ? ThemeTableName(index) : DefaultThemeStyleName();
}

// The main window's creation applies the theme read here (once, even when it is the default).
void ConfigShellHooks::ApplyThemeByName(const QString& name)
{
    Flags().ThemeIndex = ThemeIndexOfName(name);
}

void ConfigShellHooks::ResetDefaultMemberData()
{
    SetDefaultBeamSteelData();
}

void ConfigShellHooks::ClearHeadings()
{
    ClearHeadingRegister();
}

void ConfigShellHooks::RegisterHeading(const QString& name, const QString& file)
{
    RegisterHeadingName(name, file);
}

std::map<QString, QString> ConfigShellHooks::Headings()
{
    return HeadingRegister();
}

QString ConfigShellHooks::HeadingFolder()
{
    return vt::HeadingFolder();
}

// A folder given without its trailing "/" is still a folder, whatever dots its name holds.
void ConfigShellHooks::SetHeadingFolder(const QString& folder)
{
    if (!folder.isEmpty())
        vt::SetHeadingFolder(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'));
}

void ConfigShellHooks::ReadHeading(const QString& file)
{
    GetCurrentHeading().ReadFromSVGFile(file);
}

bool ConfigShellHooks::ImportOldHeading(const TNWQIniFile& ini, const QString& name, const QString& svgFile)
{
    TAdvHeading heading;
    heading.ImportINI(ini, QStringLiteral("H_") + name);
    return heading.SaveToSVGFile(svgFile);
}

void InstallConfigShellHooks()
{
    static ConfigShellHooks hooks;
    SetConfigHooks(&hooks);
    InstallTextSettingReader();
    InstallUserInitialsReader();
}

} // namespace vt
