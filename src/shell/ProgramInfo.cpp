#include "shell/ProgramInfo.h"

namespace vt
{

QString RunCounterText(int count, const NumberLocale& locale)
{
    const QString digits = QString::number(count < 0 ? -static_cast<long long>(count) : count);
    if (locale.decimalSeparator != QLatin1Char('.'))
        return count < 0 ? QStringLiteral("-") + digits : digits;
    QString out;
    for (int i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += locale.thousandSeparator;
        out += digits.at(i);
    }
    return count < 0 ? QStringLiteral("-") + out : out;
}

namespace
{

QString label(const char* text)
{
    return QStringLiteral("<!>") + QString::fromUtf8(text) + QStringLiteral("<!>");
}

void addFontSet(QStringList& out, const std::array<QString, 6>& set)
{
    static const char* const kLabels[6] = {
        "Normal:", "Notes:", "Emphasis:", "Section name:", "Subhead:", "Code reference:"};
    for (int i = 0; i < 6; ++i)
        out << label(kLabels[i]) + set[static_cast<std::size_t>(i)];
}

} // namespace

QStringList ProgramInfoLines(const ProgramInfoEnv& env)
{
    QStringList out;
    const QString empty;
    out << QStringLiteral("<h>Vantrose 7 program information") << QStringLiteral("<½>") << empty;
    out << QStringLiteral("Information compiled ") + env.date + QLatin1Char(' ') + env.time << empty;
    out << QStringLiteral("OS: ") + env.operatingSystem + QStringLiteral("  Computer name: ") +
               env.computerName
        << empty;

    const QString window = env.mainMaximized ? QStringLiteral(" Maximized")
                                             : QString::number(env.mainWidth) + QStringLiteral(" x ") +
                                                   QString::number(env.mainHeight);
    out << (env.monitors.size() > 1 ? QStringLiteral("Current monitor") : QStringLiteral("Screen")) +
               QStringLiteral(" resolution: ") + QString::number(env.current.width) + QLatin1Char('x') +
               QString::number(env.current.height) + QLatin1Char(' ') +
               QString::number(env.current.pixelsPerInch) + QStringLiteral(" dpi   Application window: ") +
               window;
    if (!env.monitors.empty()) {
        out << empty;
        int n = 0;
        for (const MonitorInfo& m : env.monitors)
            out << QStringLiteral("Monitor %1: %2 x %3, x/y: %4/%5   %6 dpi ")
                       .arg(++n)
                       .arg(m.width)
                       .arg(m.height)
                       .arg(m.left)
                       .arg(m.top)
                       .arg(m.pixelsPerInch);
    }
    out << empty;
    if (!env.programFileDate.isEmpty())
        out << QStringLiteral("Vantrose 7 release ") + env.release + QStringLiteral(" (") +
                   env.programFileDate + QLatin1Char(')');
    out << empty;
    out << QStringLiteral("This program has been used ") + RunCounterText(env.runCounter, env.locale) +
               QStringLiteral(" times")
        << empty;
    out << QStringLiteral("Current user initials ") + env.initials;

    out << QStringLiteral("!-32,33") << QStringLiteral("Files and folders used by this program:") << empty;
    out << label("Program file:") + env.programFile;
    out << label("Help file:") + env.helpFile;
    out << label("Steel section data file:") + env.steelDataFile + QStringLiteral(": ") +
               QString::number(env.sectionCount) + QStringLiteral(" sections");
    out << label("Standard notes file:") + env.notesFile;
    out << label("Page heading folder:") + env.headingFolder;
    out << label("Current heading file:") + (env.currentHeadingFile.isEmpty()
                                                 ? QStringLiteral("none (the built-in sample heading)")
                                                 : env.currentHeadingFile);
    out << label("Project file folder:") + env.projectFolder;
    out << label("Text file folder:") + env.textFolder;
    out << label("PDF file folder:") + env.pdfFolder;
    out << label("RTF file folder:") + env.rtfFolder;
    out << label("Script import/export folder:") + env.scriptFolder;
    out << label("Processed script list:") + env.processedScriptList;
    if (!env.installLog.isEmpty())
        out << empty << label("Last install log file:") + env.installLog;

    out << empty << QStringLiteral("<!>Headings:");
    for (const auto& [name, file] : env.headings) {
        QString line = QStringLiteral("<!>") + name + QStringLiteral(":<!>") + file;
        if (file != env.currentHeadingFile)
            line += QStringLiteral(" *");
        out << line;
    }

    // The settings files are named by locator files (the registry's place on Windows).
    out << empty << QStringLiteral("<!>Program settings<!>(INI) files:") << empty;
    out << label("  Shared settings:") + env.sharedSettings;
    out << QStringLiteral("                                 <!><!> (file location stored in ") +
               env.sharedLocator + QLatin1Char(')');
    out << label("  Current user settings:") + env.userSettings;
    out << QStringLiteral("<!><!> (file location stored in ") + env.userLocator + QLatin1Char(')');

    out << empty << label("Current theme:") + env.themeName;
    static const char* const kScreenLabels[10] = {
        "Screen fonts:  Normal:", "Notes:",       "Emphasis:",         "Section name:", "Subhead:",
        "Code reference:",        "Text editor:", "Toolbar captions:", "Dialog text:",  "Project Manager:"};
    for (int i = 0; i < 10; ++i)
        out << label(kScreenLabels[i]) + env.screenFonts[static_cast<std::size_t>(i)];
    out << empty;
    out << label("Window captions:") + env.captionFont + QStringLiteral(" (set by the desktop)");
    out << label("Menu:") + env.menuFont + QStringLiteral(" (set by the desktop)");
    out << empty;
    const QString printer = env.printerName.trimmed();
    out << QStringLiteral("Printer fonts for current printer (") +
               (printer.isEmpty() ? QStringLiteral("no printer installed") : printer) + QStringLiteral("):");
    addFontSet(out, env.printerFonts);
    out << QStringLiteral("Fonts for internally generated PDF files:");
    addFontSet(out, env.pdfFonts);
    out << QStringLiteral("Fonts for RTF copy option:");
    addFontSet(out, env.rtfFonts);
    out << QStringLiteral("<½>");
    return out;
}

} // namespace vt
