#pragma once

// The process-wide settings store: every value that more than one part of the program needs,
// addressed by a numeric id (core/SettingIds.h). Five consecutive id ranges hold flags, colours
// ($00BBGGRR, red in the low byte), font descriptions ("name,size,styles,colour"), 32-bit integers
// and texts. An id outside the range of the accessor used is a programming error: the accessor
// throws SettingRangeError ("Range check error") and reads or writes nothing.
//
// Start values are set in three stages: when the program loads (SetLoadTimeStartValues), still
// while loading by the units that own them (SetUnitStartValues), and when the main window is made,
// before the settings files are read (SetInitConfigStartValues, SetViewerColourStartValues, then
// the diagram options, then SetDefaultFonts). Only the user-interface thread uses the store.

#include "core/SettingIds.h"

#include <QString>
#include <QStringList>

#include <array>
#include <stdexcept>

class QFont;

namespace vt
{

// The maker's home page: the start value of the web-site setting and what an empty one becomes.
inline constexpr const char* kMakerHomePage = "https://www.orvandell.example/";

// The run-time range error of the store's accessors.
class SettingRangeError : public std::out_of_range
{
public:
    explicit SettingRangeError(int id);
    int id() const { return id_; }

private:
    int id_;
};

// Screen size in pixels, injected so that start values need no screen.
struct ScreenSize {
    int width = 0;
    int height = 0;
};

// The default steel section data file in the program folder.
inline constexpr const char* kDefaultSteelDataFileName = "UKSections.dta";

class SettingsStore
{
public:
    // Every flag off, every colour and integer 0, every text empty.
    SettingsStore() = default;

    bool flag(int id) const;
    void setFlag(int id, bool value);
    int colour(int id) const;
    void setColour(int id, int value);
    QString fontStr(int id) const;
    void setFontStr(int id, const QString& description);
    int integer(int id) const;
    void setInteger(int id, int value);
    QString text(int id) const;
    // For cfgMultSectDesc the member-count prefixes are rebuilt first.
    void setText(int id, const QString& value);

    // Prefix of a section name for 1, 2 or 3 identical members ("", "2x ", "3x " for "x").
    QString multSectPrefix(int members) const;

    // Stage 1: flags, font descriptions 4079..4084, every integer not owned by another unit or
    // by the main window's start-up, and the listed texts. W = width*2/5, H = height/5.
    void setLoadTimeStartValues(ScreenSize screen);
    // Stage 2: tab and flash colours, the drawing colours (with their lighter and darker shades),
    // the window values other units own (4100, 4133, 4171, 4172, 4179..4182) and the web site.
    void setUnitStartValues(ScreenSize screen);
    // Stage 3a: main-window rectangle, project-details position, project extensions, the steel
    // and timber data files (programDir + "/" + steel data file name, "DEFAULT").
    void setInitConfigStartValues(
        ScreenSize screen, const QString& programDir,
        const QString& steelDataFileName = QString::fromLatin1(kDefaultSteelDataFileName));
    // Stage 3b: the report-window ground colours 21..39 (ids 4036..4054).
    void setViewerColourStartValues();
    // Stage 3d: the default fonts 4085..4094 from the installed font families.
    void setDefaultFonts(const QStringList& installedFamilies);

private:
    std::array<bool, kLastFlagId - kFirstFlagId + 1> flags_{};
    std::array<int, kLastIntId - kFirstColourId + 1> cells_{}; // colours and integers
    std::array<QString, kLastFontId - kFirstFontId + 1> fonts_{};
    std::array<QString, kLastTextId - kFirstTextId + 1> texts_{};
    std::array<QString, 3> multSectPrefixes_{};
};

// The store of the running program.
SettingsStore& Settings();

// The accessors every part uses.
bool SettingFlag(int id);
void SetSettingFlag(int id, bool value);
int SettingColor(int id);
void SetSettingColor(int id, int value);
QString GetSettingFontStr(int id);
// Stores a font description as given (descriptions are checked only when applied to a font).
void SetSettingFontStr(int id, const QString& description);
// Sets face, size, styles and (when colour is given) colour from the description; an invalid size
// gives 10, an invalid or negative colour black. Does nothing, not even the range test, when font
// is null.
void ApplySettingFont(int id, QFont* font, int* colour = nullptr);
// Stores the description of the font and its colour.
void SetSettingFont(int id, const QFont& font, int colour = 0);
int SettingInt(int id);
void SetSettingInt(int id, int value);
QString GetSettingStr(int id);
void SetSettingStr(int id, const QString& value);
QString MultSectPrefix(int members);
// From now on the engineering drawings of connections and splices take their fill colours from
// the store (DrawingColour, DrawPrims.h), so a colour changed in the colour dialog reaches every
// drawing on screen and on paper. The program and the report tool call it at start-up.
void UseDrawingColourSettings();

// The font-description text of a font: name, size in points, "B", "I", "U" for the styles present,
// and the colour in decimal ("Arial,10,BI,0").
QString FontDescriptionText(const QFont& font, int colour);

// The installed face that the report fonts use: "Tahoma", else "Trebuchet MS", else "Arial".
QString ReportBaseFamily(const QStringList& installedFamilies);
// The program's dialog font: "Segoe UI" 9 points, else "Tahoma" 8, else "Arial" 8.
struct FontChoice {
    QString family;
    int pointSize = 0;
};
FontChoice DialogFontChoice(const QStringList& installedFamilies);

} // namespace vt
