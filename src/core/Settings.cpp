#include "core/Settings.h"

#include "core/Fonts.h"

#include "core/Colours.h"
#include "core/ConnColours.h"
#include "core/DrawPrims.h"

#include <QFont>

namespace vt
{

namespace
{

void checkRange(int id, int first, int last)
{
    if (id < first || id > last)
        throw SettingRangeError(id);
}

bool installed(const QStringList& families, const QString& name)
{
    return families.contains(name, Qt::CaseInsensitive);
}

QString fontText(const QString& name, int size, const char* styles)
{
    return QStringLiteral("%1,%2,%3,0").arg(name).arg(size).arg(QLatin1String(styles));
}

} // namespace

SettingRangeError::SettingRangeError(int id) : std::out_of_range("Range check error"), id_(id) {}

int ViewerColourId(int colourNo)
{
    checkRange(colourNo, 21, 39);
    return 4015 + colourNo;
}

int DrawingColourId(int k)
{
    checkRange(k, 1, 14);
    return 4054 + k;
}

int TabColourId(int t)
{
    checkRange(t, 0, 7);
    return cfgTabColourBase + t;
}

int CopyAllocId(int n)
{
    checkRange(n, 1, 8);
    return cfgCopyAllocBase + n;
}

int LoadDescId(int i)
{
    checkRange(i, 0, 39);
    return cfgLoadDescBase + i;
}

// ---- accessors ----------------------------------------------------------------------------

bool SettingsStore::flag(int id) const
{
    checkRange(id, kFirstFlagId, kLastFlagId);
    return flags_[id - kFirstFlagId];
}

void SettingsStore::setFlag(int id, bool value)
{
    checkRange(id, kFirstFlagId, kLastFlagId);
    flags_[id - kFirstFlagId] = value;
}

int SettingsStore::colour(int id) const
{
    checkRange(id, kFirstColourId, kLastColourId);
    return cells_[id - kFirstColourId];
}

void SettingsStore::setColour(int id, int value)
{
    checkRange(id, kFirstColourId, kLastColourId);
    cells_[id - kFirstColourId] = value;
}

QString SettingsStore::fontStr(int id) const
{
    checkRange(id, kFirstFontId, kLastFontId);
    return fonts_[id - kFirstFontId];
}

void SettingsStore::setFontStr(int id, const QString& description)
{
    checkRange(id, kFirstFontId, kLastFontId);
    fonts_[id - kFirstFontId] = description;
}

int SettingsStore::integer(int id) const
{
    checkRange(id, kFirstIntId, kLastIntId);
    return cells_[id - kFirstColourId];
}

void SettingsStore::setInteger(int id, int value)
{
    checkRange(id, kFirstIntId, kLastIntId);
    cells_[id - kFirstColourId] = value;
}

QString SettingsStore::text(int id) const
{
    checkRange(id, kFirstTextId, kLastTextId);
    return texts_[id - kFirstTextId];
}

void SettingsStore::setText(int id, const QString& value)
{
    checkRange(id, kFirstTextId, kLastTextId);
    if (id == cfgMultSectDesc) {
        multSectPrefixes_[0].clear();
        multSectPrefixes_[1] = QStringLiteral("2") + value + QStringLiteral(" ");
        multSectPrefixes_[2] = QStringLiteral("3") + value + QStringLiteral(" ");
    }
    texts_[id - kFirstTextId] = value;
}

QString SettingsStore::multSectPrefix(int members) const
{
    checkRange(members, 1, 3);
    return multSectPrefixes_[members - 1];
}

// ---- start values -------------------------------------------------------------------------

void SettingsStore::setLoadTimeStartValues(ScreenSize screen)
{
    const int W = screen.width * 2 / 5;
    const int H = screen.height / 5;

    for (int id : {4001, cfgExitPrompt, cfgShowPrjMgrButtons, cfgShowUpdateOption, cfgWebSiteAccess})
        setFlag(id, true);

    setFontStr(4079, QStringLiteral("Arial 10"));
    setFontStr(4082, QStringLiteral("Arial 12"));
    setFontStr(4083, QStringLiteral("Arial 11"));
    setFontStr(cfgConnDwgFont, QStringLiteral("Arial,12,,"));

    struct IntStart {
        int id;
        int value;
    };
    const IntStart ints[] = {
        {cfgAutoSaveMinutes, 0},
        {cfgBMSFDiagHeight, 400},
        {cfgBMSFDiagLeft, 140},
        {cfgBMSFDiagTop, 120},
        {cfgBMSFDiagWidth, 500},
        {cfgBeamEditLeft, W},
        {cfgBeamEditTop, H},
        {cfgBeamEditSplit, 400},
        {4104, 0},
        {4105, 330},
        {4106, 300},
        {4107, 200},
        {4108, 0},
        {4109, 2},
        {4110, 0},
        {4111, 50},
        {4112, 0},
        {4113, 80},
        {cfgColourPicker, 0},
        {cfgConnDwgBorder, 1},
        {cfgConnEditHeight, 600},
        {cfgConnEditLeft, W},
        {cfgConnEditTop, H},
        {cfgEPSpliceEditHeight, 600},
        {cfgEditorHeight, 400},
        {cfgEditorLeft, W},
        {cfgEditorTop, H},
        {cfgEditorWidth, 500},
        {cfgFPSpliceEditHeight, 600},
        {4125, 1000},
        {4126, 400},
        {4127, W},
        {4128, H},
        {4129, 5},
        {4130, 5},
        {cfgHistoryCount, 10},
        {cfgLibraryHeight, 200},
        {cfgLibraryTop, 100},
        {cfgLoadDiagHeight, 300},
        {cfgLoadDiagLeft, W},
        {cfgLoadDiagTop, H},
        {cfgLoadDiagWidth, 400},
        {cfgPDFBlankLinePC, 30},
        {cfgPDFLineSpacePC, 100},
        {cfgPostEditHeight, 440},
        {cfgPostEditLeft, W},
        {cfgPostEditTop, H},
        {4148, 400},
        {4149, 400},
        {cfgPrjMgrDockWidth, 0},
        {cfgPrinterBlankLinePC, 30},
        {cfgPrinterLineSpacePC, 100},
        {cfgBlankLinePC, 30},
        {4156, 0},
        {cfgLineSpacePC, 100},
        {cfgScriptEditorHeight, 650},
        {cfgScriptEditorLeft, 100},
        {cfgScriptEditorOutputHeight, 200},
        {cfgScriptEditorLeftPanelWidth, 160},
        {cfgScriptEditorTop, 110},
        {cfgScriptEditorWidth, 800},
        {cfgScriptPageEditorHeight, 700},
        {cfgScriptPageEditorLeft, 100},
        {cfgScriptPageEditorLeftPanelWidth, 160},
        {cfgScriptPageEditorOutputHeight, 200},
        {cfgScriptPageEditorRightPanelWidth, 160},
        {cfgScriptPageEditorTop, 100},
        {cfgScriptPageEditorWidth, 800},
        {cfgStanchionEditHeight, 550},
        {cfgStanchionEditLeft, W},
        {cfgStanchionEditTop, H},
        {cfgStlChkHeight, 400},
        {cfgStlChkLeft, W},
        {cfgStlChkTop, H},
        {cfgTileCount, 12},
        {cfgUserStatus, 0},
    };
    for (const IntStart& s : ints)
        setInteger(s.id, s.value);

    struct TextStart {
        int id;
        const char* value;
    };
    static const char* const kTimDepths = "?,70mm,75mm,95mm,100mm,120mm,125mm,145mm,150mm,170mm,175mm,195mm,"
                                          "200mm,220mm,225mm,245mm,250mm,300mm";
    static const char* const kTimWidths = "?,38,45,47,50,63,75,100,2no 47,3no 47";
    const TextStart texts[] = {
        {4185, "S355"},
        {4186, "QA"},
        {CopyAllocId(1), "File copy"},
        {CopyAllocId(2), "Client copy"},
        {CopyAllocId(3), "L.A. copy"},
        {4216, "qvxz;zkb"},
        {4221, "0"},
        {cfgDefMasonry, "20000_7.00_000"},
        {LoadDescId(0), "o.w.|U|G|0.5"},
        {LoadDescId(1), "Cavity wall|U|G|3.0x!"},
        {LoadDescId(2), "Brick/TF wall|U|G|2.6x!"},
        {LoadDescId(3), "Floor dead|U|G|0.5x!/2"},
        {LoadDescId(4), "Floor live|U|QA|1.5x!/2"},
        {LoadDescId(5), "Roof"},
        {LoadDescId(6), "Stud partition|U|G|0.5x!"},
        {LoadDescId(7), "UDL|U"},
        {LoadDescId(8), "VL|V"},
        {LoadDescId(9), "PL|P"},
        {LoadDescId(10), "Column over"},
        {LoadDescId(11), "Beam"},
        {LoadDescId(12), "-"},
        {LoadDescId(13), "CHANGE THESE IN"},
        {LoadDescId(14), "CONFIG, LIBRARY"},
        {4270, "qvxv;vt7;vtw"},
        {cfgProjectField1, "Site address"},
        {cfgProjectField2, "Job"},
        {cfgProjectField3, "Client"},
        {cfgProjectField4, "Job number"},
        {4277, "qvxq;qxw;prj"},
        {4280, "S"},
        {cfgTimDepths, kTimDepths},
        {cfgTimWidths, kTimWidths},
        {cfgTimPostDepths, kTimDepths},
        {cfgTimPostWidths, kTimWidths},
        {cfgSteelSecTypes, "BCPRSTUVWYZ"},
        {4291, "0.20"},
        {cfgWebSiteCaption, "Orvandell website"},
    };
    for (const TextStart& s : texts)
        setText(s.id, QString::fromUtf8(s.value));
}

void SettingsStore::setUnitStartValues(ScreenSize screen)
{
    const int SW = screen.width;
    const int SH = screen.height;

    // Owner-drawn page-control tabs, then the flash message's blend.
    const int tabs[8] = {0x2020FF, 0xFFFF60, 0x80FF00, 0x00FFFF, 0xFC89E2, 0x3399FF, 0xFF0000, 0xC0C0C0};
    for (int t = 0; t < 8; ++t)
        setColour(TabColourId(t), tabs[t]);
    setColour(cfgFlashColour, 0x00A5FF);
    setColour(cfgFlashColourTo, 0x00FFFF);

    // Drawing colours: each part's section colour with its darker edge and lighter face.
    const ConnColourSet drawing = ConnColourDefaults();
    for (int n = 1; n <= kConnColourCount; ++n)
        setColour(DrawingColourId(n), drawing[static_cast<size_t>(n - 1)]);

    // Window places that their own units start.
    setInteger(cfgBeamEditHeight, 475);
    setInteger(cfgLibraryLeft, (SW - 520) / 2);
    setInteger(cfgSpliceEditLeft, (SW - 530) / 2);
    setInteger(cfgSpliceEditTop, 200);
    setInteger(cfgStlDataViewerHeight, 400);
    setInteger(cfgStlDataViewerLeft, (SW - 600) / 2);
    setInteger(cfgStlDataViewerTop, (SH - 400) / 3);
    setInteger(cfgStlDataViewerWidth, 750);
    setText(cfgWebSite, QString::fromLatin1(kMakerHomePage));
}

void SettingsStore::setInitConfigStartValues(ScreenSize screen, const QString& programDir,
                                             const QString& steelDataFileName)
{
    setInteger(cfgMainLeft, 50);
    setInteger(cfgMainWidth, screen.width - 100);
    setInteger(cfgMainTop, 40);
    setInteger(cfgMainHeight, screen.height - 100);
    setInteger(cfgPrjInfLeft, (screen.width - 476) / 2);
    setInteger(cfgPrjInfTop, 200);
    setText(cfgPrjExtensions, QStringLiteral("vt7;vt5;vtw"));
    QString dir = programDir;
    if (!dir.isEmpty() && !dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    setText(cfgSteelDataFile, dir + steelDataFileName);
    setText(cfgTimberDataFile, QStringLiteral("DEFAULT"));
}

void SettingsStore::setViewerColourStartValues()
{
    const int colours[19] = {0xF9E7F9, 0xF5EED9, 0xF4F7F5, 0xC9F3EE, 0xFFFFE1, 0xDAD8F1, 0xEAEEF4,
                             0xFCEEE9, 0xE3F8E2, 0xE0FEFE, 0xFADBBE, 0xFFF0F0, 0xFFE0E0, 0xFEB4C2,
                             0xFADBBE, 0xF4F7F5, 0xC0C0C0, 0xFFFFFF, 0xFFFFFF};
    for (int n = 21; n <= 39; ++n)
        setColour(ViewerColourId(n), colours[n - 21]);
}

void SettingsStore::setDefaultFonts(const QStringList& installedFamilies)
{
    const QString base = ReportBaseFamily(installedFamilies);
    setFontStr(cfgNormalFont, fontText(base, 10, ""));
    setFontStr(cfgNoteFont, fontText(base, 9, "I"));
    setFontStr(cfgEmphasisFont, fontText(base, 9, "B"));
    setFontStr(cfgSectionFont, fontText(base, 10, "B"));
    setFontStr(cfgSubheadFont, fontText(base, 11, "B"));
    setFontStr(cfgECRefFont, fontText(base, 8, ""));
    const QString condensed = QStringLiteral("QuickType II Condensed");
    const QString toolbar = installed(installedFamilies, condensed) ? condensed : base;
    setFontStr(cfgToolbarFont, fontText(toolbar, 11, "B"));
    setFontStr(cfgPrjMgrFont, fontText(toolbar, 10, ""));
    setFontStr(cfgEditorFont, fontText(QStringLiteral("Courier New"), 10, "B"));
    const FontChoice dialog = DialogFontChoice(installedFamilies);
    setFontStr(cfgDialogFont, fontText(dialog.family, dialog.pointSize, ""));
}

QString ReportBaseFamily(const QStringList& installedFamilies)
{
    for (const char* name : {"Tahoma", "Trebuchet MS"}) {
        const QString family = QString::fromLatin1(name);
        if (installed(installedFamilies, family))
            return family;
    }
    return QStringLiteral("Arial");
}

FontChoice DialogFontChoice(const QStringList& installedFamilies)
{
    if (installed(installedFamilies, QStringLiteral("Segoe UI")))
        return {QStringLiteral("Segoe UI"), 9};
    if (installed(installedFamilies, QStringLiteral("Tahoma")))
        return {QStringLiteral("Tahoma"), 8};
    return {QStringLiteral("Arial"), 8};
}

// ---- fonts --------------------------------------------------------------------------------

QString FontDescriptionText(const QFont& font, int colour)
{
    return FontToStr(font, colour);
}

// ---- the program's store and its free accessors --------------------------------------------

SettingsStore& Settings()
{
    static SettingsStore store;
    return store;
}

bool SettingFlag(int id)
{
    return Settings().flag(id);
}
void SetSettingFlag(int id, bool value)
{
    Settings().setFlag(id, value);
}
int SettingColor(int id)
{
    return Settings().colour(id);
}

void UseDrawingColourSettings()
{
    SetDrawingColourSource([](int id) { return static_cast<Colour>(SettingColor(id)); });
}

void SetSettingColor(int id, int value)
{
    Settings().setColour(id, value);
}
QString GetSettingFontStr(int id)
{
    return Settings().fontStr(id);
}
void SetSettingFontStr(int id, const QString& description)
{
    Settings().setFontStr(id, description);
}

void ApplySettingFont(int id, QFont* font, int* colour)
{
    if (!font)
        return;
    Colour c = colour ? *colour : clBlack;
    StrToFont(*font, c, Settings().fontStr(id));
    if (colour)
        *colour = c;
}

void SetSettingFont(int id, const QFont& font, int colour)
{
    Settings().setFontStr(id, FontDescriptionText(font, colour));
}

int SettingInt(int id)
{
    return Settings().integer(id);
}
void SetSettingInt(int id, int value)
{
    Settings().setInteger(id, value);
}
QString GetSettingStr(int id)
{
    return Settings().text(id);
}
void SetSettingStr(int id, const QString& value)
{
    Settings().setText(id, value);
}
QString MultSectPrefix(int members)
{
    return Settings().multSectPrefix(members);
}

} // namespace vt
