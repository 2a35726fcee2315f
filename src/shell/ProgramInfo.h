#pragma once

// The lines of the "Program information" page (report window 22), in the report markup: the
// environment, the release, the run counter, the files and folders in use, the page headings,
// the settings files, the theme and the fonts. Built from a ProgramInfoEnv so that the lines can
// be produced and checked without a window; CurrentProgramInfoEnv (shell/ui) gathers the running
// program's values.

#include "core/NumberLocale.h"

#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <vector>

namespace vt
{

struct MonitorInfo {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    int pixelsPerInch = 96;
};

struct ProgramInfoEnv {
    QString date; // today's date as the program writes it
    QString time;
    QString operatingSystem;
    QString computerName;

    // The monitor the main window is on, every monitor, and the main window.
    MonitorInfo current;
    std::vector<MonitorInfo> monitors;
    bool mainMaximized = false;
    int mainWidth = 0;
    int mainHeight = 0;

    QString release;
    QString programFileDate; // empty when unknown
    int runCounter = 0;
    NumberLocale locale;
    QString initials;

    QString programFile;
    QString helpFile;
    QString steelDataFile;
    int sectionCount = 0;
    QString notesFile;
    QString headingFolder;
    QString currentHeadingFile;
    QString projectFolder;
    QString textFolder;
    QString pdfFolder;
    QString rtfFolder;
    QString scriptFolder;
    QString processedScriptList;
    QString installLog; // empty: no line

    std::map<QString, QString> headings; // name -> file

    // The settings files and the locator files that name them.
    QString sharedSettings;
    QString sharedLocator;
    QString userSettings;
    QString userLocator;

    QString themeName;
    // Readable font descriptions: the ten screen fonts in the page's order (normal, notes,
    // emphasis, section name, subhead, code reference, text editor, toolbar captions, dialog text,
    // project manager), the program's own caption and menu fonts, and the three report font sets
    // (normal, notes, emphasis, section name, subhead, code reference).
    std::array<QString, 10> screenFonts;
    QString captionFont;
    QString menuFont;
    QString printerName;
    std::array<QString, 6> printerFonts;
    std::array<QString, 6> pdfFonts;
    std::array<QString, 6> rtfFonts;
};

// A whole number with the locale's thousands separator when its decimal separator is ".",
// without one otherwise (12345 gives "12,345" or "12345").
QString RunCounterText(int count, const NumberLocale& locale);

QStringList ProgramInfoLines(const ProgramInfoEnv& env);

} // namespace vt
