// vantrose-report PROJECT [--item N] [--qa FILE] [--save FILE] [--pdf FILE] [--xml FILE]
// vantrose-report PROJECT --script FILE [--item N]
// vantrose-report --calc [--dp N|F] ENTRY...
// vantrose-report --help
//
// Reads a project file with the program's own reader (no window: every question is answered with
// its default and every message goes to standard error) and the steel sections from the data file
// beside it (UKSections.dta), recalculates every item in list order and prints, for each item, a
// line "=== Item N: <caption>" (a steel beam: its steel caption) and then, as plain text, exactly
// the lines Print Project prints for it: the print lines of every print option set in its print
// options that it offers, in option order; an item whose print options are 0 prints its default
// print lines.
// --item N prints item N only; --qa FILE writes the QA lines to FILE; --save FILE saves the
// project through the normal atomic save; --pdf FILE writes Print Project's pages to a PDF file
// (the summary when the project includes it, then each marked item's sheets, its caption at the
// head of its first sheet, with the beam diagrams whose print flags are set and the drawings,
// under the page heading with the project's fields), without a display; with --item N, that
// item's sheets; --xml FILE writes the project's XML export as File > Export XML does. The PDF
// prints page for page as the program's Print Project to a PDF file: with --pdf the user's settings
// are read as the program reads them at start (both settings files, found through HOME and the XDG
// folders; nothing is written), so the heading, its fields (initials, copy allocations), the
// printer fonts, line spacing and diagram options are the program's, and the pages are the
// program's printer page (A4, its margins, its resolution). Without --pdf no settings file is read:
// the text report uses the settings' start values on every machine.
// Exit status: 0 when the project was read whole; 2 with a one-line reason when it cannot be read
// (missing, a folder, unreadable, empty, binary, no project header line, not UTF-8 text after a
// UTF-8 byte-order mark, items that cannot be read by their own numbers) or the arguments are
// wrong; nothing is saved then. 3 when it was read but is not whole (it ends before its
// end-of-file line, it does not hold what it says of itself: items out of order, counts that
// disagree, text after its end-of-file line; or lines were ignored): the reports of what was read
// are printed and the reason goes to standard error; the warning's details name the first 20
// entries of each of its lists (values refused, lines missing or not read, texts kept whole) and
// the entries after them are named one a line after it, so that each is named once; 1
// when it was read but --qa, --save, --pdf or --xml could not write. The steel section data file
// is read from the program's folder (UKSections.dta); without it --save refuses, since the
// sections of steel items would be lost.
// --calc works the calculator without its window: each ENTRY is typed as the expression and "="
// pressed ("VAT:<text>" types the text and presses VAT), with N decimal places (0..5, F free; 2
// when not given); the register is printed one line a line. Exit 0, or 1 after the register when
// an entry is refused (the refusal on standard error), 2 for wrong arguments.
// --script FILE runs the script in FILE as the script editor's "Test script" does for item N (the
// item's number; 0 or no --item: the project's first beam) after the recalculation and prints its
// Output lines instead of the reports; a script error is printed to standard error with exit 1.

#include "columns/ColumnData.h"
#include "columns/ColumnKinds.h"
#include "columns/ColumnMessages.h"
#include "connections/BaseConnect.h"
#include "core/Config.h"
#include "core/IniFileNames.h"
#include "core/MainLink.h"
#include "core/PlainText.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "core/TextUtils.h"
#include "core/UserPrompts.h"
#include "loads/Beam.h"
#include "loads/BeamMessages.h"
#include "loads/DiagramOptions.h"
#include "loads/DiagramPictures.h"
#include "notes/ScriptRun.h"
#include "platform/Cp1252.h"
#include "printing/Headings.h"
#include "printing/ProjectPrint.h"
#include "printing/ReportPaging.h"
#include "project/ItemKindRegistry.h"
#include "project/ItemList.h"
#include "project/ProjectReader.h"
#include "project/QaFile.h"
#include "project/SteelCatalogue.h"
#include "shell/CalculatorCore.h"
#include "shell/ConfigShellHooks.h"
#include "shell/MainWindowPort.h"
#include "shell/ProgramKinds.h"
#include "shell/SectionMessages.h"
#include "splices/SpliceMessages.h"
#include "steelbeam/SteelBeamKinds.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QSaveFile>
#include <QScreen>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTextStream>

#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Every item kind of the program joins here, one subsystem per line.
void RegisterKinds(vt::ItemKindRegistry& registry)
{
    vt::RegisterProgramKinds(registry); // the program's own list
}

const char* const kUsage =
    "usage: vantrose-report PROJECT [--item N] [--qa FILE] [--save FILE] [--pdf FILE] [--xml FILE]\n"
    "       vantrose-report PROJECT --script FILE [--item N]\n"
    "       vantrose-report --calc [--dp N|F] ENTRY...\n"
    "       vantrose-report --help\n"
    "\n"
    "Reads PROJECT, recalculates every item in list order and prints, for each item, a line\n"
    "\"=== Item N: <caption>\" and then, as plain text, the lines Print Project prints for it (every\n"
    "print option it is marked with; an item marked with none prints its default sheet).\n"
    "\n"
    "  --item N       print item N only (with --script: the item the script runs for, 0 the first\n"
    "                 beam)\n"
    "  --qa FILE      write the project's QA lines to FILE\n"
    "  --save FILE    save the project to FILE (needs the steel sections beside the program)\n"
    "  --pdf FILE     write Print Project's pages to the PDF file FILE (with --item N: that item's\n"
    "                 sheets), page for page as the program prints them to a PDF file: the user's\n"
    "                 settings are read as the program reads them (the files under HOME and the\n"
    "                 XDG folders; nothing is written) for the page heading, its initials and copy\n"
    "                 allocations, the printer fonts and the diagram options; point HOME and\n"
    "                 XDG_CONFIG_HOME/XDG_DATA_HOME at other folders to print with other settings.\n"
    "                 Without --pdf no settings file is read\n"
    "  --xml FILE     write the project's XML export to FILE, as File > Export XML does (readable\n"
    "                 XML when FILE ends in .qnz6)\n"
    "  --script FILE  run the script in FILE as the script editor's Test script does and print its\n"
    "                 Output lines instead of the reports\n"
    "  --calc ENTRY.. work the calculator: each ENTRY is typed and \"=\" pressed (\"VAT:<text>\"\n"
    "                 presses VAT); the register is printed\n"
    "  --dp N|F       with --calc: decimal places 0 to 5, or F for free (2 when not given)\n"
    "  --help         print this text\n"
    "\n"
    "Exit status: 0 the project was read whole; 1 --qa, --save, --pdf or --xml could not write (with\n"
    "--calc: an entry was refused; with --script: a script error); 2 the project cannot be read or\n"
    "the arguments are wrong; 3 the project was read but is not whole.\n";

QString UsageLine()
{
    return QStringLiteral(
        "usage: vantrose-report PROJECT [--item N] [--qa FILE] [--save FILE] [--pdf FILE] [--xml FILE] "
        "(--help for more)");
}

int Refuse(const QString& reason)
{
    std::fprintf(stderr, "vantrose-report: %s\n", reason.toLocal8Bit().constData());
    return 2;
}

// Reading settings files may not change them: an old grid heading is not imported into a file.
class ReadOnlyConfigHooks : public vt::ConfigShellHooks
{
public:
    bool ImportOldHeading(const vt::TNWQIniFile&, const QString&, const QString&) override { return false; }
};

// The user's settings as the program reads them while its main window is made: the settings
// hooks, both settings files' paths, the start values of the screen and program folder, the page
// headings, the diagram options and fonts, then both files. Nothing is written (the program's own
// first-start files, such as the sample heading, are not made here).
void ReadUserSettings()
{
    static ReadOnlyConfigHooks hooks;
    vt::SetConfigHooks(&hooks);
    vt::InstallTextSettingReader();
    vt::InstallUserInitialsReader();
    vt::InitIniFileNames();
    vt::ScreenSize screen;
    if (const QScreen* s = QGuiApplication::primaryScreen())
        screen = {s->size().width(), s->size().height()};
    const QString programDir = QCoreApplication::applicationDirPath();
    vt::Settings().setUnitStartValues(screen);
    vt::UseDrawingColourSettings();
    vt::Settings().setInitConfigStartValues(screen, programDir);
    vt::InitHeadings();
    vt::CreateChartFonts();
    vt::Settings().setDefaultFonts(QFontDatabase::families());
    vt::ConfigEnv& env = vt::CurrentConfigEnv();
    env.programDir = programDir;
    env.documentsDir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    env.screen = screen;
    vt::InitConfig();
    vt::ConfigRead();
}

// The report pages as a PDF file, written whole or not at all.
bool WritePdf(const QString& path, const std::vector<vt::ReportBlock>& blocks, const QString& project)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "vantrose-report: cannot write %s\n", path.toLocal8Bit().constData());
        return false;
    }
    int pages = 0;
    {
        QPdfWriter writer(&file);
        writer.setPageLayout(vt::ProgramPdfPageLayout());
        writer.setResolution(vt::kProgramPdfResolution);
        writer.setTitle(QStringLiteral("Vantrose 7 calculations"));
        writer.setCreator(QStringLiteral("Vantrose 7"));
        vt::PageHeadingJob heading;
        heading.heading = &vt::GetCurrentHeading();
        heading.fields = vt::ProgramHeadingFields(QFileInfo(project).absoluteFilePath());
        pages = vt::PrintReportPages(writer, blocks, vt::PDFChartOps(), &heading);
    }
    if (pages == 0 || !file.commit()) {
        std::fprintf(stderr, "vantrose-report: cannot write %s\n", path.toLocal8Bit().constData());
        return false;
    }
    return true;
}

// The project's XML export, as File > Export XML writes it.
bool WriteXml(vt::TItemList& list, const QString& path)
{
    bool written = false;
    try {
        written = list.SaveFileAsXML(path);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vantrose-report: XML export error: %s\n", e.what());
    }
    if (!written)
        std::fprintf(stderr, "vantrose-report: cannot write %s\n", path.toLocal8Bit().constData());
    return written;
}

int RunCalc(const QStringList& args)
{
    const QString usage = QStringLiteral("usage: vantrose-report --calc [--dp N|F] ENTRY...");
    vt::CalculatorCore calc; // the rate of a new configuration, "0.20"
    calc.setDecPl(2);
    QStringList entries;
    for (int k = 2; k < args.size(); ++k) {
        const QString& a = args.at(k);
        if (a == QLatin1String("--dp") && k + 1 < args.size() && entries.isEmpty()) {
            const QString v = args.at(++k);
            bool ok = false;
            const int n = v.toInt(&ok);
            if (v.compare(QLatin1String("F"), Qt::CaseInsensitive) == 0)
                calc.setDecPl(vt::kCalcFreeDecPl);
            else if (ok && n >= 0 && n <= 5)
                calc.setDecPl(n);
            else
                return Refuse(QStringLiteral("--dp needs 0 to 5 or F"));
        } else if (a.startsWith(QLatin1String("--"))) {
            return Refuse(usage);
        } else {
            entries << a;
        }
    }
    if (entries.isEmpty())
        return Refuse(usage);
    int status = 0;
    for (const QString& entry : entries) {
        const bool vat = entry.startsWith(QLatin1String("VAT:"));
        calc.setExpression(vat ? entry.mid(4) : entry);
        const vt::CalculatorCore::Outcome o = vat ? calc.pressVat() : calc.pressEquals();
        if (!o.ok) {
            QString message = o.error;
            message.remove(QStringLiteral("<B>")).remove(QStringLiteral("</B>"));
            std::fprintf(stderr, "vantrose-report: %s: %s\n", entry.toLocal8Bit().constData(),
                         message.toLocal8Bit().constData());
            status = 1;
            break;
        }
    }
    QTextStream out(stdout);
    out.setEncoding(QStringConverter::Utf8);
    for (const QString& line : calc.lines())
        out << line << "\n";
    return status;
}

// A script file: UTF-8 (or UTF-16) after a byte-order mark, else Windows-1252 as the program's
// script library reads them.
QStringList ScriptFileLines(const QByteArray& bytes)
{
    QString text;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        text = QString::fromUtf8(bytes.mid(3));
    else if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        text = QStringDecoder(QStringConverter::Utf16)(bytes);
    else
        text = vt::DecodeCp1252(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Every item recalculates in list order, then the script runs for item `itemNo` (0: the first beam).
int RunScript(vt::TItemList& list, int itemNo, const QStringList& script, QTextStream& out)
{
    for (int i = 0; i < list.ItemCount(); ++i) {
        try {
            list.GetItem(i)->Refresh(0);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "vantrose-report: item %d: %s\n", i + 1, e.what());
        }
    }
    if (itemNo != 0 && !list.ItemId(itemNo))
        return Refuse(QStringLiteral("the project has no item %1").arg(itemNo));
    try {
        for (const QString& line : vt::RunItemScript(itemNo, script))
            out << vt::MarkupToPlainText(line) << "\n";
    } catch (const vt::script::ScriptError& e) {
        out.flush();
        // The message as text: a raised text may hold any character, a NUL among them.
        std::fprintf(stderr, "vantrose-report: script error: %s\n",
                     vt::ShowControlChars(e.text()).toUtf8().constData());
        return 1;
    }
    out.flush();
    return 0;
}

int Run(const QStringList& args)
{
    if (args.size() > 1 && args.at(1) == QLatin1String("--calc"))
        return RunCalc(args);
    if (args.size() == 2 && (args.at(1) == QLatin1String("--help") || args.at(1) == QLatin1String("-h"))) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    QString project, qaFile, saveFile, pdfFile, xmlFile, scriptFile;
    int onlyItem = 0;
    QString itemArg;
    for (int k = 1; k < args.size(); ++k) {
        const QString& a = args.at(k);
        if ((a == QLatin1String("--item") || a == QLatin1String("--qa") || a == QLatin1String("--save") ||
             a == QLatin1String("--pdf") || a == QLatin1String("--xml") || a == QLatin1String("--script")) &&
            k + 1 < args.size()) {
            const QString v = args.at(++k);
            if (a == QLatin1String("--item")) {
                itemArg = v;
            } else if (a == QLatin1String("--script")) {
                scriptFile = v;
            } else if (a == QLatin1String("--qa")) {
                qaFile = v;
            } else if (a == QLatin1String("--pdf")) {
                pdfFile = v;
            } else if (a == QLatin1String("--xml")) {
                xmlFile = v;
            } else {
                saveFile = v;
            }
        } else if (a.startsWith(QLatin1String("--")) || !project.isEmpty()) {
            return Refuse(UsageLine());
        } else {
            project = a;
        }
    }
    if (project.isEmpty())
        return Refuse(UsageLine());
    if (!itemArg.isNull()) {
        bool ok = false;
        onlyItem = itemArg.toInt(&ok);
        const int lowest = scriptFile.isEmpty() ? 1 : 0;
        if (!ok || onlyItem < lowest)
            return Refuse(QStringLiteral("--item needs an item number from %1").arg(lowest));
    }
    QStringList script;
    if (!scriptFile.isEmpty()) {
        QFile f(scriptFile);
        if (!f.open(QIODevice::ReadOnly))
            return Refuse(QStringLiteral("cannot read %1").arg(scriptFile));
        script = ScriptFileLines(f.readAll());
    }
    if (const QString problem = vt::ProjectFileProblem(project); !problem.isEmpty())
        return Refuse(QStringLiteral("cannot read %1: %2").arg(project, problem));

    // The settings' start values, as the program has them before its settings files are read.
    vt::Settings().setLoadTimeStartValues(vt::ScreenSize{});
    // Members side by side are named as the program names them when no setting says otherwise
    // ("2No 305 x 165 x 40 UB").
    vt::SetSettingStr(vt::cfgMultSectDesc, QStringLiteral("No"));
    vt::SetTextSettingReader([](int id) { return vt::GetSettingStr(id); });
    // A PDF prints with the user's settings, as the program's print does.
    if (!pdfFile.isEmpty())
        ReadUserSettings();
    // The steel section catalogue beside the program, loaded before any project as the program
    // does; without it a steel item's section could not be found, and saving would lose it.
    QString sections = QCoreApplication::applicationDirPath() + QStringLiteral("/UKSections.dta");
    if (QFileInfo::exists(sections))
        vt::LoadSteelDataFile(sections);
    const bool sectionsLoaded = vt::SteelCatalogue().SteelLoaded();
    if (!sectionsLoaded)
        std::fprintf(stderr, "vantrose-report: no steel section data beside the program\n");
    RegisterKinds(vt::ItemKinds());
    vt::TItemList& list = vt::GetItemList();
    // Items ask each other (reactions brought forward) through the main window's messages.
    struct LinkScope {
        vt::MainLink link;
        LinkScope() { vt::MainLink::setCurrent(&link); }
        ~LinkScope() { vt::MainLink::setCurrent(nullptr); }
    } scope;
    vt::RegisterBeamMessages(scope.link, list);
    scope.link.setHandler(vt::Msg::wmGetItem, [&list](vt::MsgParam w, vt::MsgParam) -> vt::MsgResult {
        return vt::ObjectResult(list.ItemId(static_cast<int>(w)));
    });
    scope.link.setHandler(vt::Msg::wmGetItemType, [&list](vt::MsgParam w, vt::MsgParam) -> vt::MsgResult {
        vt::TBaseItem* it = list.ItemId(static_cast<int>(w));
        return it ? it->What() : vt::Nul;
    });
    // Sections and grades of items (a beam splice asks its beam's), then columns and splices.
    vt::MainWindowPort noWindow;
    vt::RegisterSectionMessages(scope.link, list, noWindow);
    // Embedded-document pages find their side file beside the project.
    scope.link.setHandler(vt::Msg::wmGetProjectFilePath,
                          [&project](vt::MsgParam, vt::MsgParam) -> vt::MsgResult {
                              vt::SetMsgStr(QFileInfo(project).absoluteFilePath());
                              return 0;
                          });
    vt::RegisterColumnMessages(scope.link, list);
    vt::RegisterSpliceMessages(scope.link, list);
    // An embedded-document page prints its picture.
    scope.link.setHandler(vt::Msg::wmGetOLEItemJPEG,
                          [&list](vt::MsgParam w, vt::MsgParam l) -> vt::MsgResult {
                              vt::TBaseItem* item = list.ItemId(static_cast<int>(w));
                              return item && item->What() == vt::OLE
                                         ? vt::ObjectResult(item->JPEG(1, vt::PictureSizeOf(l)).release())
                                         : vt::MsgResult{0};
                          });
    // A connection's drawing on a printed page reads the connection's data.
    scope.link.setHandler(vt::Msg::wmGetConnData, [&list](vt::MsgParam w, vt::MsgParam) -> vt::MsgResult {
        auto* conn = dynamic_cast<vt::TBaseConnect*>(list.ItemId(static_cast<int>(w)));
        return conn ? vt::ObjectResult(&conn->Data) : 0;
    });
    // A script sees the item's values as the program's scripts do.
    scope.link.setHandler(
        vt::Msg::wmSetScripterVars, [&list](vt::MsgParam w, vt::MsgParam l) -> vt::MsgResult {
            vt::TBaseItem* item = w == 0 ? list.FirstBeam() : list.ItemId(static_cast<int>(w));
            if (auto* scope = vt::ResultAsObject<vt::ScriptScope>(l); item && scope)
                item->SetScripterVars(*scope);
            return 0;
        });
    vt::InitChartOptions(96);
    list.SetListRefreshSuspended(true);
    if (!list.ReadProjectFile(project)) {
        const QString why = vt::LastProjectRefusal();
        return Refuse(QStringLiteral("cannot read %1: %2")
                          .arg(project, why.isEmpty() ? QStringLiteral("not a project file") : why));
    }
    vt::ProcessCommandLines(list);
    if (onlyItem > list.ItemCount())
        return Refuse(QStringLiteral("the project has no item %1").arg(onlyItem));

    QTextStream out(stdout);
    out.setEncoding(QStringConverter::Utf8);
    if (!scriptFile.isEmpty())
        return RunScript(list, onlyItem, script, out);
    for (int i = 0; i < list.ItemCount(); ++i) {
        vt::TBaseItem* item = list.GetItem(i);
        // Every item recalculates in list order (later items take reactions from earlier ones).
        QString failure;
        try {
            item->Refresh(0);
        } catch (const std::exception& e) {
            failure = QString::fromUtf8(e.what());
        } catch (...) {
            failure = QStringLiteral("unknown error");
        }
        if (onlyItem != 0 && onlyItem != i + 1)
            continue;
        out << "=== Item " << (i + 1) << ": " << vt::PrintCaption(*item) << "\n";
        if (failure.isEmpty()) {
            try {
                // Exactly what Print Project prints for the item, sheet by sheet (each sheet
                // starts with the page's own tab stops).
                // An item marked with no option prints its default sheet (DefPrintLines is the
                // lines of DefPrint; kinds without their own DefPrintLines answer an assertion).
                std::vector<QStringList> sheets;
                const int options = item->PrtPrjOps > 0 ? item->PrtPrjOps : item->DefPrint();
                for (const vt::PrintSheet& sheet : vt::ItemPrintSheets(*item, options))
                    sheets.push_back(sheet.lines);
                for (const QStringList& lines : sheets)
                    // An HTML page prints its text, as Print Project renders it; report lines
                    // print as plain text.
                    for (const QString& line : vt::IsHtmlSource(lines) ? vt::HtmlPageText(lines)
                                                                       : vt::MarkupLinesToPlainText(lines))
                        out << line << "\n";
            } catch (const std::exception& e) {
                failure = QString::fromUtf8(e.what());
            }
        }
        if (!failure.isEmpty())
            out << "Error: " << failure << "\n";
    }
    out.flush();

    std::vector<vt::ReportBlock> blocks;
    if (!pdfFile.isEmpty()) {
        try {
            if (onlyItem != 0) {
                vt::TBaseItem* item = list.GetItem(onlyItem - 1);
                const int options = item->PrtPrjOps > 0 ? item->PrtPrjOps : item->DefPrint();
                blocks = vt::PrintSheetBlocks(vt::ItemPrintSheets(*item, options));
            } else {
                blocks = vt::PrintSheetBlocks(vt::ProjectPrintSheets(list));
            }
        } catch (const std::exception& e) {
            std::fprintf(stderr, "vantrose-report: %s\n", e.what());
        }
    }

    int status = 0;
    if (!pdfFile.isEmpty() && !WritePdf(pdfFile, blocks, project))
        status = 1;
    if (!qaFile.isEmpty() && !vt::WriteQAFileTo(list, project, qaFile))
        status = 1;
    if (!xmlFile.isEmpty() && !WriteXml(list, xmlFile))
        status = 1;
    if (!saveFile.isEmpty()) {
        if (!sectionsLoaded) {
            std::fprintf(stderr, "vantrose-report: not saved: the steel sections were not loaded\n");
            status = 1;
        } else if (!list.SaveFile(saveFile)) {
            status = 1;
        }
    }
    if (const QString problem = vt::LastProjectReadCheck().Problem(); !problem.isEmpty()) {
        std::fprintf(stderr, "vantrose-report: %s: %s\n", project.toLocal8Bit().constData(),
                     problem.toLocal8Bit().constData());
        // The warning's details name the first entries of each list and how many more follow:
        // those are named here, one a line, so that every entry is named once.
        const vt::ProjectReadCheck& check = vt::LastProjectReadCheck();
        const auto rest = [](const char* what, const QStringList& entries) {
            if (entries.size() <= vt::kReadWarningListed)
                return;
            std::fprintf(stderr, "vantrose-report: %s, the %lld after the first %d:\n", what,
                         static_cast<long long>(entries.size() - vt::kReadWarningListed),
                         vt::kReadWarningListed);
            for (const QString& e : entries.mid(vt::kReadWarningListed))
                std::fprintf(stderr, "  %s\n", e.toLocal8Bit().constData());
        };
        rest("the lines after the end-of-file line", check.afterEnd);
        rest("the lines no item read, kept as read", check.unread);
        rest("the lines missing", check.missingTold);
        rest("the values refused", check.refused);
        rest("the texts kept whole", check.textsKept);
        rest("the command lines ignored", check.ignored);
        return 3;
    }
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    // A PDF needs fonts, hence a Gui application; it draws without a display.
    bool pdf = false;
    for (int k = 1; k < argc; ++k)
        pdf = pdf || std::string(argv[k]) == "--pdf";
    if (pdf && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QCoreApplication> app =
        pdf ? std::make_unique<QGuiApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    try {
        const int status = Run(QCoreApplication::arguments());
        vt::ItemsFreeOnClose();
        vt::FreeDefaultColumnData();
        vt::FreeHeadings();
        return status;
    } catch (const std::exception& e) {
        return Refuse(QStringLiteral("error: ") + QString::fromUtf8(e.what()));
    } catch (...) {
        return Refuse(QStringLiteral("unknown error"));
    }
}
