#include "project/ProjectReader.h"

#include "core/MainLink.h"
#include "core/MessageBoxes.h"
#include "core/TextUtils.h"
#include "core/UserPrompts.h"
#include "platform/Cp1252.h"
#include "platform/script/ScriptBudget.h"
#include "project/CalcItem.h"
#include "project/FileKeys.h"
#include "project/FileValues.h"
#include "project/ItemList.h"
#include "project/ProjectFields.h"
#include "project/ProjectFileLayout.h"
#include "project/ProjectValues.h"
#include "project/ProjectWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSet>

#include <algorithm>
#include <deque>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace vt
{

namespace
{

// A project file's bytes decoded, converted and checked (CheckProjectLayout), as the queue takes
// them; or why they cannot be read, with the "File error" box that says so.
struct PreparedFile {
    QByteArray bytes;
    QString refusal; // empty: the lines can be read
    QString boxText;
    QString boxDetails;
    QStringList lines; // converted, in the order of the items' numbers
    int fileLines = 0;
    int otherLineEnds = 0; // line ends that are not CR LF
    ProjectLayoutCheck layout;
};

struct ReaderState {
    std::deque<QString> queue;
    bool loading = false;
    QString readFolder;
    QString lastCommandFile;
    std::set<QString> commandFilesRead; // in the current run of the interpreter
    int commandFilesInRun = 0;
    bool fileQueued = false;  // the queue holds a file's lines, not yet interpreted
    bool currentForm = false; // ProcessCommandLines reads a project file of the current form
    ProjectReadCheck check;
    QString lastRefusal;                      // why the last file offered to QueueProjectBytes was refused
    std::optional<PreparedFile> prepared;     // the file ProjectFileProblem found readable, for its read
    std::vector<TaskMessageArgs> readNotices; // raised by items during the current read
    std::set<QString> readNoticeKeys;         // their titles, texts and footers, each told once
    bool noticesOpen = false;                 // FirstNoticeOfRead counts (read + its refresh)
    std::set<QString> noticesSeen;            // "item|problem" told in the current read
    int passDepth = 0;                        // NoticePass scopes open
    int blockItemId = 0;                      // the item whose block ProcessCommandLines reads
    std::set<QString> passSeen;               // "item|problem" told in the current pass
};

ReaderState& state()
{
    static ReaderState s;
    return s;
}

// At most this many command files in one run of the interpreter.
constexpr int kMaxCommandFiles = 16;
// Lines longer than this are cut when an error names them.
constexpr int kShownLineLength = 60;
// Errors listed by name in the one report at the end of a read.
constexpr int kListedErrors = kReadWarningListed;

void ShowBox(const QString& title, const QString& text, const QString& footer, PromptIcon icon,
             const QString& expanded = {})
{
    TaskMessage(title, text, footer, pbOk, icon, 0, expanded, 0);
}

void Warn(const QString& text)
{
    Prompts().messageDlgCentred(text, MsgDlgType::Warning, pbOk, 0);
}

QString Shown(const QString& line)
{
    return line.size() > kShownLineLength ? line.left(kShownLineLength) + QStringLiteral("...") : line;
}

// The first `n` entries of a list joined by `sep`, then how many more follow when it is cut.
QString FirstOfList(const QStringList& list, qsizetype n, const QString& sep)
{
    QString t = list.mid(0, n).join(sep);
    if (list.size() > n)
        t += QStringLiteral(" and %1 more").arg(list.size() - n);
    return t;
}

// The same, one entry a line, for a box's details.
QString ListedLines(const QStringList& list)
{
    QString t = list.mid(0, kListedErrors).join(QLatin1Char('\n'));
    if (list.size() > kListedErrors)
        t += QStringLiteral("\n... and %1 more").arg(list.size() - kListedErrors);
    return t;
}

bool IsUpperAZ(QChar c)
{
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z');
}

QString LeftTrimBlanks(const QString& s)
{
    qsizetype k = 0;
    while (k < s.size() && s.at(k) == QLatin1Char(' '))
        ++k;
    return s.mid(k);
}

// Inline comments: any "{...}" in older files, as they were always read. The current format's
// writers put no comment inside a line: a "{" there is the value's own ("{!...}" typed in a note
// or a location is kept as typed).
QString StripInlineComments(const QString& line, bool currentFormat)
{
    if (line.startsWith(QLatin1String("l/")) || line.startsWith(QLatin1Char('"')))
        return line;
    if (currentFormat)
        return line;
    const qsizetype open = line.indexOf(QLatin1Char('{'));
    if (open < 0)
        return line;
    const qsizetype close = line.indexOf(QLatin1Char('}'), open);
    if (close < 0)
        return line;
    return line.left(open) + line.mid(close + 1);
}

QString ResolveAgainst(const QString& folder, const QString& name)
{
    if (name.isEmpty() || QFileInfo(name).isAbsolute() || folder.isEmpty())
        return name;
    return QDir(folder).filePath(name);
}

} // namespace

QStringList SplitFileLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype k = 0; k < n; ++k) {
        const QChar c = text.at(k);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lines << text.mid(start, k - start);
            if (c == QLatin1Char('\r') && k + 1 < n && text.at(k + 1) == QLatin1Char('\n'))
                ++k;
            start = k + 1;
        }
    }
    if (start < n)
        lines << text.mid(start);
    return lines;
}

void PushPrjLine(const QString& line)
{
    if (line.isEmpty() || line.startsWith(QLatin1Char('{')))
        return;
    state().queue.push_front(line);
}

void AppendPrjLine(const QString& line)
{
    state().queue.push_back(line);
}

int TokenizePrjLine(const QString& line)
{
    if (line.startsWith(QLatin1Char('"'))) {
        state().queue.push_back(line);
        return 1;
    }
    if (line.startsWith(QLatin1Char('$'))) {
        Warn(QStringLiteral("System error 233"));
        return 0;
    }
    int added = 0;
    for (const QString& part : line.split(QLatin1Char(';'))) {
        if (part.isEmpty() || part.startsWith(QLatin1Char('$')) || part.startsWith(QLatin1Char('{')))
            continue;
        state().queue.push_back(part);
        ++added;
    }
    return added;
}

void ClearPrjLines()
{
    state().queue.clear();
    EndReadNotices(); // a new read, or none: the last read's notices are done with
}

int PendingPrjLineCount()
{
    return static_cast<int>(state().queue.size());
}

QStringList PendingPrjLines()
{
    QStringList out;
    for (const QString& l : state().queue)
        out << l;
    return out;
}

bool ProjectLoading()
{
    return state().loading;
}

int ItemsOfFileBeingRead()
{
    const ReaderState& s = state();
    return s.loading && s.check.fromFile && s.check.headersExpected >= 0 ? s.check.headersExpected : -1;
}

bool ItemBeyondProject(int item)
{
    if (const int items = ItemsOfFileBeingRead(); items >= 0)
        return item > items;
    return SendToMain(Msg::wmGetItemType, item, 0) == Nul;
}

bool ReadingCurrentFormFile()
{
    return state().currentForm;
}

QString ProjectReadFolder()
{
    return state().readFolder;
}

QString LastCommandFile()
{
    return state().lastCommandFile;
}

bool ConvertProjectLines(QStringList& list)
{
    if (!ConvertProjectLinesInPlace(list))
        return false;
    list.removeAll(QString());
    return true;
}

bool ConvertProjectLinesInPlace(QStringList& list)
{
    if (list.isEmpty() || list.first().isEmpty())
        return false;
    const bool currentFormat = LeftTrimBlanks(list.first()).startsWith(QChar(kHeaderCodeCurrent));
    for (qsizetype i = 0; i < list.size(); ++i) {
        // Most lines are in the current form already: their first two characters, tested in
        // place, and a line without both braces need nothing below.
        if (i > 0) {
            const QString& line = list.at(i);
            const char16_t c0 = line.size() > 0 ? line.at(0).unicode() : u'\0';
            const char16_t c1 = line.size() > 1 ? line.at(1).unicode() : u'\0';
            const bool upper =
                line.size() >= 2 && c0 != u'"' && ((c0 >= u'A' && c0 <= u'Z') || (c1 >= u'A' && c1 <= u'Z'));
            if (c0 != u' ' && !upper && !(c0 == u'a' && c1 == u' ') && !(c0 == u'b' && c1 == u'j') &&
                !(c0 == u's' && c1 == u'p') &&
                !(line.contains(QLatin1Char('{')) && line.contains(QLatin1Char('}'))))
                continue;
        }
        QString s = LeftTrimBlanks(list.at(i));
        // A line commented out ("#") or a stray line ("-") is read by no item: it is kept as the
        // file holds it.
        if (i > 0 && (s.startsWith(QLatin1Char('#')) || s.startsWith(QLatin1Char('-')))) {
            list[i] = s;
            continue;
        }
        if (s.contains(QLatin1Char('{')) && s.contains(QLatin1Char('}')))
            s = StripInlineComments(s, currentFormat);
        // An older header is recognised on the first line only.
        if (i == 0 && (s.startsWith(QLatin1Char('o')) || s.startsWith(QLatin1Char('?'))) &&
            s.indexOf(QLatin1String("project file"), 1) >= 1) {
            if (s.indexOf(QLatin1String("Quorvanex"), 1) >= 1)
                s[0] = QChar(23);
            else if (s.indexOf(QLatin1String("Vantrose"), 1) >= 1)
                s[0] = QChar(24);
        }
        if (s.startsWith(QLatin1String("a "))) {
            if (s.contains(QLatin1String("project started")))
                s = QChar(0xE0) + QStringLiteral("=") + PrjValueText(s);
            else if (s.contains(QLatin1String("last saved")))
                s.clear();
        }
        // Older files' keys in either case, and their older key pairs. A file of the current form
        // is read as it stands: each key whole, as its writer writes it ("Item", "L:"), and a line
        // is quoted as the file holds it.
        if (!currentFormat) {
            if (s.size() >= 2 && !s.startsWith(QLatin1Char('"'))) {
                if (IsUpperAZ(s.at(0)))
                    s[0] = QChar(s.at(0).unicode() + 32);
                if (IsUpperAZ(s.at(1)))
                    s[1] = QChar(s.at(1).unicode() + 32);
            }
            if (s.startsWith(QLatin1String("bj")))
                s = QStringLiteral("lj") + s.mid(2);
            else if (s.startsWith(QLatin1String("sp")))
                s = QStringLiteral("l:") + s.mid(2);
        }
        list[i] = s;
    }
    return true;
}

namespace
{

// Decodes, converts and checks a file's bytes: once for each open of a file, whether or not
// ProjectFileProblem tested it first.
PreparedFile PrepareProjectFile(const QByteArray& bytes)
{
    PreparedFile f;
    f.bytes = bytes;
    const QString cannot = QStringLiteral("Vantrose 7 cannot read this file");
    // A project file is text: a NUL byte means binary data, whose "lines" mean nothing.
    if (bytes.contains('\0')) {
        f.refusal = QStringLiteral("it is not a project file (binary data)");
        f.boxText = cannot;
        f.boxDetails = QStringLiteral("It is not a project file (binary data).");
        return f;
    }
    ProjectFileText text = DecodeProjectFileBytes(bytes);
    if (!text.refusal.isEmpty()) {
        f.refusal = text.refusal;
        f.boxText = cannot + QStringLiteral(": ") + text.refusal;
        f.boxDetails = QStringLiteral("Nothing was read; the file is left as it is.");
        return f;
    }
    f.lines = std::move(text.lines);
    f.fileLines = static_cast<int>(f.lines.size());
    f.otherLineEnds = text.otherLineEnds;
    if (!ConvertProjectLinesInPlace(f.lines)) {
        f.refusal = bytes.isEmpty() ? QStringLiteral("it is empty")
                                    : QStringLiteral("it is not a project file (its first line is empty)");
        f.boxText = cannot;
        f.boxDetails = f.refusal.left(1).toUpper() + f.refusal.mid(1) + QLatin1Char('.');
        f.lines.clear();
        return f;
    }
    // Items are read by their own numbers or not at all.
    f.layout = CheckProjectLayout(f.lines);
    if (!f.layout.refusal.isEmpty()) {
        f.refusal = f.layout.refusal;
        f.boxText = cannot + QStringLiteral(": ") + f.layout.refusal;
        f.boxDetails =
            QStringLiteral("Nothing was read; the file is left as it is. It does not hold what it says of "
                           "itself (its item headers, its item count, its line count): it may have been "
                           "edited or damaged.");
        f.lines.clear();
    }
    return f;
}

} // namespace

bool QueueProjectBytes(const QByteArray& bytes, const QString& fileName)
{
    ReaderState& s = state();
    s.lastRefusal.clear();
    // The file ProjectFileProblem has just tested, when these are its bytes; otherwise these bytes.
    PreparedFile f =
        s.prepared && s.prepared->bytes == bytes ? std::move(*s.prepared) : PrepareProjectFile(bytes);
    s.prepared.reset();
    if (!f.refusal.isEmpty()) {
        // Nothing is queued for a file refused.
        s.lastRefusal = f.refusal;
        ShowBox(QStringLiteral("File error"), f.boxText, fileName, PromptIcon::Error, f.boxDetails);
        return false;
    }
    for (QString& l : f.lines)
        if (!l.isEmpty() && l.front() != QLatin1Char('{'))
            s.queue.push_back(std::move(l));
    s.fileQueued = true;
    s.check = ProjectReadCheck{};
    s.check.fromFile = true;
    s.check.fileLines = f.fileLines;
    s.check.otherLineEnds = f.otherLineEnds;
    s.check.layout = f.layout.problems;
    s.check.headersExpected = f.layout.headerLine ? f.layout.headerLines : -1;
    s.check.afterEnd = f.layout.afterEnd;
    return true;
}

QString LastProjectRefusal()
{
    return state().lastRefusal;
}

QString ProjectFileProblem(const QString& path)
{
    state().prepared.reset();
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return QStringLiteral("no such file");
    if (info.isDir())
        return QStringLiteral("it is a folder");
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return f.error() == QFileDevice::OpenError && !info.isReadable() ? QStringLiteral("permission denied")
                                                                         : f.errorString();
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return f.errorString();
    if (bytes.isEmpty())
        return QStringLiteral("it is empty");
    PreparedFile prepared = PrepareProjectFile(bytes);
    if (!prepared.refusal.isEmpty())
        return prepared.refusal;
    // The first line that is not empty once converted decides.
    if (!prepared.layout.headerLine)
        return QStringLiteral("it is not a project file (no project header line)");
    // Kept for the read that follows (QueueProjectBytes takes it for the same bytes).
    state().prepared = std::move(prepared);
    return {};
}

QString ProjectReadCheck::Problem() const
{
    if (fromFile && !headerSeen)
        return QStringLiteral("This is not a Vantrose project file: it has no project header line, and %1 of "
                              "its %2 lines were ignored")
            .arg(ignored.size())
            .arg(fileLines);
    // Lines no reader took: named after whatever else is wrong.
    const QString notRead =
        unread.isEmpty() ? QString()
                         : QStringLiteral("%1 of its lines %2 not read by any item or key: %3 (kept as read)")
                               .arg(unread.size())
                               .arg(unread.size() == 1 ? QStringLiteral("was") : QStringLiteral("were"))
                               .arg(FirstOfList(unread, 3, QStringLiteral(", ")));
    // Lines its items need, missing.
    const QString lacking = missing.isEmpty()
                                ? QString()
                                : QStringLiteral("%1 of the lines it needs %2 missing: %3")
                                      .arg(missing.size())
                                      .arg(missing.size() == 1 ? QStringLiteral("is") : QStringLiteral("are"))
                                      .arg(FirstOfList(missing, 3, QStringLiteral(", ")));
    // Values refused, each with its reason.
    const QString refusedValues =
        refused.isEmpty()
            ? QString()
            : QStringLiteral("%1 of its values %2 refused (saved back as the file holds them; the items "
                             "are not designed until they are corrected): %3")
                  .arg(refused.size())
                  .arg(refused.size() == 1 ? QStringLiteral("was") : QStringLiteral("were"))
                  .arg(FirstOfList(refused, 3, QStringLiteral("; ")));
    // Values refused that leave only a part of their item undesigned.
    const QString partValues =
        refusedParts.isEmpty()
            ? QString()
            : QStringLiteral("%1 of its values %2 refused, leaving a part of %3 not designed (saved back as "
                             "the file holds %4; the rest of %3 is designed): %5")
                  .arg(refusedParts.size())
                  .arg(refusedParts.size() == 1 ? QStringLiteral("was") : QStringLiteral("were"))
                  .arg(refusedParts.size() == 1 ? QStringLiteral("its item") : QStringLiteral("each item"))
                  .arg(refusedParts.size() == 1 ? QStringLiteral("it") : QStringLiteral("them"))
                  .arg(FirstOfList(refusedParts, 3, QStringLiteral("; ")));
    // Texts outside their domain that the design does not read, kept whole.
    const QString kept =
        textsKept.isEmpty()
            ? QString()
            : QStringLiteral("%1 of its texts %2 longer than the field takes (kept whole and saved back as "
                             "the file holds them; the items are designed): %3")
                  .arg(textsKept.size())
                  .arg(textsKept.size() == 1 ? QStringLiteral("is") : QStringLiteral("are"))
                  .arg(FirstOfList(textsKept, 3, QStringLiteral("; ")));
    QString lines = notRead;
    if (!lacking.isEmpty())
        lines += (lines.isEmpty() ? QString() : QStringLiteral("; ")) + lacking;
    if (!refusedValues.isEmpty())
        lines += (lines.isEmpty() ? QString() : QStringLiteral("; ")) + refusedValues;
    if (!partValues.isEmpty())
        lines += (lines.isEmpty() ? QString() : QStringLiteral("; ")) + partValues;
    if (!kept.isEmpty())
        lines += (lines.isEmpty() ? QString() : QStringLiteral("; ")) + kept;
    if (fromFile && !endSeen)
        return QStringLiteral("The file ends early: it may be incomplete (%1 lines read)").arg(fileLines) +
               (layout.isEmpty() ? QString() : QStringLiteral("; ") + layout.join(QStringLiteral("; "))) +
               (lines.isEmpty() ? QString() : QStringLiteral("; ") + lines);
    if (!layout.isEmpty())
        return QStringLiteral("The project file does not hold what it says of itself: ") +
               layout.join(QStringLiteral("; ")) +
               (lines.isEmpty() ? QString() : QStringLiteral("; ") + lines) + QLatin1Char('.');
    if (!lines.isEmpty())
        return QStringLiteral("The project file does not hold every line of its items: ") + lines +
               QLatin1Char('.');
    if (!ignored.isEmpty())
        return QStringLiteral("This project holds %1 command line(s), which a project file may not run; they "
                              "were ignored: %2")
            .arg(ignored.size())
            .arg(FirstOfList(ignored, 3, QStringLiteral(", ")));
    return {};
}

const ProjectReadCheck& LastProjectReadCheck()
{
    return state().check;
}

bool TItemList::ReadProjectFile(const QString& fn)
{
    // The project takes its options from its own file, never from the project open before it.
    PRJInfo().MakeQAFile = false;
    PRJInfo().ClearOptions();
    PRJInfo().PrtLoadDiagram = false;
    PRJInfo().PrtBMSFDiagram = false;
    PRJInfo().ForgetKeptLines();
    // (Nor its notes.)
    UserNotes.clear();
    // (Nor when it was started: a file without the line is given today's at its first save.)
    PRJInfo().Started.clear();
    ReadWithErrors = false;
    PinnedBackupOf.clear();
    ForgetAgreedQuestionMarks();
    state().lastRefusal.clear();
    ReadFolder = QFileInfo(fn).absolutePath();
    QFile f(fn);
    if (!f.open(QIODevice::ReadOnly)) {
        ShowBox(QStringLiteral("File error"), QStringLiteral("Vantrose 7 cannot read this file"), fn,
                PromptIcon::Error, f.errorString());
        return false;
    }
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        ShowBox(QStringLiteral("File error"), QStringLiteral("Vantrose 7 cannot read this file"), fn,
                PromptIcon::Error, f.errorString());
        return false;
    }
    return QueueProjectBytes(bytes, fn);
}

namespace
{

// The letters of the project options line ("js"), as the writer stores them.
const QString kOptionLetters = QStringLiteral("NSOFI");

// A project line whose value is none of its codes: kept as read (saved back while the settings it
// carries are unchanged) and named in the read's notices.
void RefuseProjectLine(const QString& key, const QString& field, const QString& text, const QString& problem,
                       const QString& meanwhile)
{
    PRJInfo().KeepLineAsRead(key, text);
    // Told once: the read's warning names it; lines queued outside a file's read get the notice.
    if (!NoteValueRefusedOnRead(0, key, text, QStringLiteral("the ") + field + QLatin1Char(' ') + problem))
        NoteReadNotice(QStringLiteral("The %1 \"%2\" in the project file %3. It is kept as read, and %4.")
                           .arg(field, ShowControlChars(text), problem, meanwhile));
}

} // namespace

void ReadProjectJLine(QString& line)
{
    if (line.size() < 2 || !line.startsWith(QLatin1Char('j')))
        return;
    TPRJInfo& prj = PRJInfo();
    const QChar c2 = line.at(1);
    const QChar c3 = line.size() > 2 ? line.at(2) : QChar(0);
    if (c2 == QLatin1Char('g')) {
        prj.PrtLoadDiagram = line.indexOf(QLatin1Char('L'), 1) >= 1;
        prj.PrtBMSFDiagram = line.indexOf(QLatin1Char('B'), 1) >= 1;
        // Written back whole while the two settings are as it set them (an "L" or "B" in its
        // label counts as in its value).
        prj.KeepLineAsRead(QStringLiteral("jg"), line);
    } else if (c2 == QLatin1Char('i')) {
        prj.SetProjectId(PrjValueText(line));
    } else if (c2 == QLatin1Char('q') && c3 == QLatin1Char('a')) {
        static const QStringList codes = {QStringLiteral("Y"), QStringLiteral("N"), QStringLiteral("Yes"),
                                          QStringLiteral("No")};
        const QString v = PrjValueText(line);
        if (const std::optional<int> i = FileCodeIndex(v, codes)) {
            prj.AcceptLine(QStringLiteral("jqa"));
            prj.MakeQAFile = *i % 2 == 0;
        } else {
            prj.MakeQAFile = false;
            RefuseProjectLine(QStringLiteral("jqa"), QStringLiteral("QA file flag"), v,
                              FileCodeProblem(codes), QStringLiteral("no QA file is made"));
        }
    } else if (c2 == QLatin1Char('l')) {
        // Load entry is always dead and live: the line says so, or is kept as read.
        static const QStringList codes = {QStringLiteral("dead/live")};
        const QString v = PrjValueText(line);
        if (FileCodeIndex(v, codes))
            prj.AcceptLine(QStringLiteral("jl"));
        else
            RefuseProjectLine(QStringLiteral("jl"), QStringLiteral("load entry"), v, FileCodeProblem(codes),
                              QStringLiteral("loads are entered as dead and live"));
    } else if (c2 == QLatin1Char('s')) {
        const QString v = PrjValueText(line).toUpper();
        // The option letters as written, in any order and case; any other character refuses the
        // whole value (never read as some of the options).
        const bool letters =
            std::all_of(v.begin(), v.end(), [](QChar c) { return kOptionLetters.contains(c); });
        // F (flag the advanced steel) and I (ignore it) are one setting's two values: both is
        // neither (never read as one of them).
        const bool flagAndIgnore = v.contains(QLatin1Char('F')) && v.contains(QLatin1Char('I'));
        if (!v.isEmpty() && (!letters || flagAndIgnore)) {
            prj.ClearOptions();
            RefuseProjectLine(QStringLiteral("js"), QStringLiteral("project options"), PrjValueText(line),
                              letters
                                  ? QStringLiteral("hold both F and I, which are two values of one option")
                                  : QStringLiteral("hold characters other than the letters N, S, O, F and I"),
                              QStringLiteral("the project has none of these options until they are set"));
        } else if (!v.isEmpty()) {
            prj.AcceptLine(QStringLiteral("js"));
            prj.SummaryNotes = v.contains(QLatin1Char('N'));
            prj.PrtPrjIncSummary = v.contains(QLatin1Char('S'));
            prj.NewBeamAutoOW = v.contains(QLatin1Char('O'));
            prj.UseAdvSteel = v.contains(QLatin1Char('I'))   ? uAdvIgnore
                              : v.contains(QLatin1Char('F')) ? uAdvFlag
                                                             : uAdvUse;
        } else if (line.size() >= 4) {
            const bool plus = line.at(3) == QLatin1Char('+');
            if (c3 == QLatin1Char('n'))
                prj.SummaryNotes = plus;
            else if (c3 == QLatin1Char('s'))
                prj.PrtPrjIncSummary = plus;
        }
    } else if (c2 == QLatin1Char('t') && c3 >= QLatin1Char('1') && c3 <= QLatin1Char('4')) {
        const int n = c3.unicode() - u'0';
        const QString text = PrjUnescapeField(PrjValueText(line));
        // Kept whole either way (shown, printed and saved back as read); one longer than the
        // details dialog takes is named.
        prj.Field[static_cast<std::size_t>(n)] = text;
        if (const QString why = FieldTextProblem(kProjectFieldDomain, text); !why.isEmpty())
            RefuseProjectLine(QStringLiteral("jt%1").arg(n), ProjectFieldLabel(n), PrjValueText(line), why,
                              QStringLiteral("it is shown and printed as read until it is corrected"));
    }
    // "jp" is read and ignored; anything else needs nothing.
    line.clear();
}

void ReadPrjTextFile(const QString& name, const QString& what)
{
    if (name.isEmpty())
        return;
    ReaderState& s = state();
    const QFileInfo info(name);
    if (!info.exists()) {
        Warn(QStringLiteral("File ") + name + QStringLiteral(" not found"));
        return;
    }
    const QString key = info.canonicalFilePath();
    if (s.commandFilesRead.count(key) > 0 || s.commandFilesInRun >= kMaxCommandFiles) {
        Warn(QStringLiteral("File ") + name +
             QStringLiteral(" has already been read or too many files are named: not read again"));
        return;
    }
    QFile f(name);
    if (!f.open(QIODevice::ReadOnly)) {
        Warn(QStringLiteral("Cannot access ") + name);
        return;
    }
    s.commandFilesRead.insert(key);
    ++s.commandFilesInRun;
    Prompts().flashMessage(QStringLiteral(" Reading ") + what + QLatin1Char(' '),
                           QStringLiteral("  ") + name + QStringLiteral("  "), 0);
    for (const QString& l : DecodeCp1252Lines(f.readAll()))
        TokenizePrjLine(l);
    s.lastCommandFile = name;
}

void NoteReadNotice(const TaskMessageArgs& notice)
{
    ReaderState& s = state();
    if (!s.loading) {
        Prompts().taskMessage(notice);
        return;
    }
    // Looked up, not compared with every notice before it: a file of many items may raise as many.
    if (!s.readNoticeKeys.insert(notice.title + QChar(0) + notice.text + QChar(0) + notice.footer).second)
        return;
    s.readNotices.push_back(notice);
}

bool FirstNoticeOfRead(int itemId, const QString& problem)
{
    ReaderState& s = state();
    const QString key = QString::number(itemId) + QLatin1Char('|') + problem;
    if (s.noticesOpen)
        return s.noticesSeen.insert(key).second;
    if (s.passDepth > 0)
        return s.passSeen.insert(key).second;
    return true;
}

NoticePass::NoticePass()
{
    ++state().passDepth;
}

NoticePass::~NoticePass()
{
    ReaderState& s = state();
    if (--s.passDepth == 0)
        s.passSeen.clear();
}

bool ReadNoticesOpen()
{
    return state().noticesOpen;
}

void EndReadNotices()
{
    ReaderState& s = state();
    if (s.noticesOpen)
        script::SharedScriptBudget::Close();
    s.noticesOpen = false;
    s.noticesSeen.clear();
}

void NoteReadNotice(const QString& text)
{
    if (text.isEmpty())
        return;
    TaskMessageArgs a;
    a.title = QStringLiteral("Warning");
    a.text = text;
    NoteReadNotice(a);
}

bool NoteLineMissingFromFile(int itemId, const QString& key, const QString& told)
{
    ReaderState& s = state();
    if (!s.loading || !s.check.fromFile)
        return false;
    const QString place = QStringLiteral("item %1 \"%2\"").arg(itemId).arg(ShowControlChars(key));
    // One entry a line (an opening's key is each opening's: its field tells them apart).
    const QString entry = place + QStringLiteral(": ") + told;
    if (!s.check.missingTold.contains(entry)) {
        s.check.missing << place;
        s.check.missingTold << entry;
    }
    return true;
}

bool ReadingProjectFile()
{
    const ReaderState& s = state();
    return s.loading && s.check.fromFile;
}

bool NoteValueRefusedOnRead(int itemId, const QString& key, const QString& text, const QString& why)
{
    ReaderState& s = state();
    if (!s.loading || !s.check.fromFile)
        return false;
    const QString head =
        (itemId > 0 ? QStringLiteral("item %1").arg(itemId) : QStringLiteral("the project's")) +
        QStringLiteral(" \"%1\"").arg(ShowControlChars(key));
    const QString entry = head + QStringLiteral(" \"%1\": %2").arg(Shown(ShowControlChars(text)), why);
    for (QString& e : s.check.refused)
        if (e.startsWith(head + QLatin1Char(' '))) {
            // A line refused whole for its ";" stays named so: what its item makes of the missing
            // value follows from it.
            if (!e.endsWith(SemicolonInValueProblem()))
                e = entry;
            return true;
        }
    s.check.refused << entry;
    return true;
}

bool NoteValueRefusedOnRead(const QString& key, const QString& text, const QString& why)
{
    if (state().blockItemId > 0)
        return NoteValueRefusedOnRead(state().blockItemId, key, text, why);
    return false;
}

bool NotePartValueRefusedOnRead(const QString& key, const QString& text, const QString& why,
                                const QString& part)
{
    ReaderState& s = state();
    if (!s.loading || !s.check.fromFile || s.blockItemId <= 0)
        return false;
    const QString head = QStringLiteral("item %1 \"%2\"").arg(s.blockItemId).arg(ShowControlChars(key));
    const QString entry = head + QStringLiteral(" \"%1\": %2; %3 is not designed until it is corrected")
                                     .arg(Shown(ShowControlChars(text)), why, part);
    for (QString& e : s.check.refusedParts)
        if (e.startsWith(head + QLatin1Char(' '))) {
            e = entry;
            return true;
        }
    s.check.refusedParts << entry;
    return true;
}

void CheckNoteLineRead(const QString& key, qsizetype lineNo, const QString& text)
{
    ReaderState& s = state();
    if (!s.loading || !s.check.fromFile)
        return;
    const QString why = FieldTextProblem(kNoteLineDomain, text);
    if (why.isEmpty())
        return;
    const QString where =
        s.blockItemId > 0 ? QStringLiteral("item %1").arg(s.blockItemId) : QStringLiteral("the project's");
    s.check.textsKept << QStringLiteral("%1 \"%2\" line %3 \"%4\": the note line %5")
                             .arg(where, ShowControlChars(key))
                             .arg(lineNo)
                             .arg(Shown(ShowControlChars(text)), why);
}

void CheckTextRead(const FieldDomain& d, const QString& key, const QString& text)
{
    ReaderState& s = state();
    if (!s.loading || !s.check.fromFile)
        return;
    const QString why = FieldTextProblem(d, text);
    if (why.isEmpty())
        return;
    const QString where =
        s.blockItemId > 0 ? QStringLiteral("item %1").arg(s.blockItemId) : QStringLiteral("the project's");
    s.check.textsKept << QStringLiteral("%1 \"%2\" \"%3\": the %4 %5")
                             .arg(where, ShowControlChars(key), Shown(ShowControlChars(text)),
                                  QString::fromLatin1(d.field), why);
}

void KeepUnreadBlockLine(TBaseItem& item, const QString& line)
{
    item.KeptFileLines << line;
    ReaderState& s = state();
    if (s.loading && s.check.fromFile)
        s.check.unread << QStringLiteral("item %1 \"%2\"").arg(item.Id()).arg(Shown(ShowControlChars(line)));
}

namespace
{

// A block of a file of the current form: the lines that decide how the item reads its other lines
// (TBaseItem::FileLineDecides) are read first, by rank and then in the order the file holds them,
// and the other lines after them in theirs. The block ends at the next item header or the
// end-of-file line.
void ReadDecidingLinesFirst(const TBaseItem& item, std::deque<QString>& queue)
{
    const auto blockEnd = [](const QString& l) {
        if (l.isEmpty())
            return false;
        const QChar first = l.at(0);
        return first == QLatin1Char('I') || first == QLatin1Char('i') ||
               (first == QLatin1Char('-') && l.startsWith(QLatin1String("- END OF FILE")));
    };
    // Each line's rank is asked once. The deciding lines (a few in a block) are moved to the
    // front one by one, each after those of its rank or lower already there: a stable order with
    // no copy of the block, and no move at all for a block already in order.
    std::vector<int> ranks;
    auto end = queue.begin();
    for (; end != queue.end() && !blockEnd(*end); ++end)
        ranks.push_back(item.FileLineDecides(*end));
    std::size_t placed = 0;
    for (std::size_t i = 0; i < ranks.size(); ++i) {
        if (ranks[i] <= 0)
            continue;
        const auto at =
            std::upper_bound(ranks.begin(), ranks.begin() + static_cast<std::ptrdiff_t>(placed), ranks[i]);
        const auto j = static_cast<std::size_t>(at - ranks.begin());
        if (j != i) {
            const auto first = queue.begin() + static_cast<std::ptrdiff_t>(j);
            const auto line = queue.begin() + static_cast<std::ptrdiff_t>(i);
            std::rotate(first, line, line + 1);
            std::rotate(ranks.begin() + static_cast<std::ptrdiff_t>(j),
                        ranks.begin() + static_cast<std::ptrdiff_t>(i),
                        ranks.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        }
        ++placed;
    }
}

} // namespace

void ProcessCommandLines()
{
    ProcessCommandLines(GetItemList());
}

void ProcessCommandLines(TItemList& list)
{
    ReaderState& s = state();
    s.loading = true;
    if (!s.noticesOpen) {
        s.noticesOpen = true;
        s.noticesSeen.clear();
        // The read and its refresh share one budget of script time (closed with the notices).
        script::SharedScriptBudget::Open();
    }
    s.readFolder = list.ReadFolder;
    const bool fromFile = s.fileQueued;
    s.fileQueued = false;
    if (!fromFile)
        s.check = ProjectReadCheck{};
    ProjectReadCheck& check = s.check;
    QStringList unknownLines; // lines nothing read, named when the file has no header line
    int total = 0;
    for (const QString& l : s.queue)
        total += l.startsWith(QLatin1Char('i')) || l.startsWith(QLatin1Char('I')) ? 1 : 0;

    QStringList ignoredCommands;
    QStringList lineErrors;
    int errorCount = 0;
    QStringList skippedItems;
    int headersRead = 0;   // item header lines met, to compare with those the file's lines hold
    bool skipping = false; // inside the block of an item that could not be made
    bool first = true;
    // The item whose block is being read, and the lines its block gave it.
    TBaseItem* blockItem = nullptr;
    QStringList blockLines;
    // The whole line a ";" of the writer's was split from, while its rest is read.
    QString splitFrom;
    // A guard against a line reader that keeps putting lines back.
    const std::size_t limit = 64 * s.queue.size() + 100000;
    std::size_t taken = 0;

    auto noteError = [&](const QString& where, const QString& line, const QString& why) {
        ++errorCount;
        if (lineErrors.size() < kListedErrors)
            lineErrors << where + QStringLiteral(", line \"") + Shown(line) + QStringLiteral("\": ") + why;
    };
    // A line of a project file that no reader takes stays with the block that holds it: kept as
    // read on its item (or the project's lines before the first item) and named once the file is
    // read. It is never read again elsewhere.
    // A line no reader takes is named in the read's warning ...
    const auto nameUnreadLine = [&](const QString& line, const QString& why = QString()) {
        const QString reason = why.isEmpty() ? QString() : QStringLiteral(" (") + why + QLatin1Char(')');
        if (blockItem)
            check.unread
                << QStringLiteral("item %1 \"%2\"").arg(blockItem->Id()).arg(Shown(ShowControlChars(line))) +
                       reason;
        else
            check.unread << QStringLiteral("the project's lines \"%1\"").arg(Shown(ShowControlChars(line))) +
                                reason;
    };
    // ... and kept with its block, whose save writes it back as read.
    const auto keepUnread = [&](const QString& line, const QString& why = QString()) {
        nameUnreadLine(line, why);
        if (blockItem)
            blockItem->KeptFileLines << line;
        else
            PRJInfo().UnreadLines << line;
    };
    // The keys read in the block being read, and the project's own keys read (each read once).
    QSet<QString> blockKeys;
    QSet<QString> projectKeys;
    bool startedRead = false; // the project-started line, read once
    // The block of the item being read has ended: the item takes stock of its lines.
    const auto endBlock = [&]() {
        TBaseItem* item = std::exchange(blockItem, nullptr);
        const QStringList lines = std::exchange(blockLines, {});
        blockKeys.clear();
        if (!item)
            return;
        if (!item->LinesHeldAsRead.empty())
            item->BlockLinesAsRead = lines;
        // (Values its block end refuses are still the item's.)
        s.blockItemId = item->Id();
        const auto done = qScopeGuard([&s] { s.blockItemId = 0; });
        try {
            item->FileBlockRead(lines, s.currentForm);
        } catch (const std::exception& e) {
            noteError(QStringLiteral("Item %1").arg(item->Id()), QString(), QString::fromUtf8(e.what()));
            NoteItemLineReadError(*item, QString(), QString::fromUtf8(e.what()));
        } catch (...) {
            noteError(QStringLiteral("Item %1").arg(item->Id()), QString(), QStringLiteral("unknown error"));
            NoteItemLineReadError(*item, QString(), QStringLiteral("unknown error"));
        }
    };

    while (!s.queue.empty()) {
        if (++taken > limit) {
            noteError(QStringLiteral("Project"), s.queue.front(),
                      QStringLiteral("the lines could not be read to the end"));
            s.queue.clear();
            break;
        }
        QString line = s.queue.front();
        // A line commented out ("#") or a stray line ("-") of a project file is kept whole, never
        // split into lines that would be read.
        bool whole = line.startsWith(QLatin1Char('"')) ||
                     (check.fromFile && check.headerSeen &&
                      (line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char('-'))));
        // In a file of the current form a line of an item's block is read by its own key (looked
        // up once), and a ";" splits it only where the writer writes one (the connection's "fs ...;
        // ff="): anywhere else the ";" is the value's, read whole where the key takes text, else
        // refused with the line. Older files and command files are split at every ";".
        const bool currentFile = check.fromFile && s.currentForm;
        TBaseItem* const keyedItem =
            currentFile && !skipping && blockItem && list.LastItem() == blockItem ? blockItem : nullptr;
        const FileKeyOfLine k = keyedItem ? keyedItem->FileKeyOf(line) : FileKeyOfLine{};
        qsizetype semi = whole ? -1 : line.indexOf(QLatin1Char(';'));
        bool semicolonInValue = false;
        if (semi >= 0 && currentFile) {
            const qsizetype split = keyedItem ? FileLineSplit(line, k, semi) : -1;
            semicolonInValue = split < 0 && keyedItem && !k.text && k.use != FileKeyUse::Unchecked;
            semi = split;
        }
        // The line as the queue held it, before a ";" split it.
        const QString unsplit = semi >= 0 ? line : QString();
        // The whole line the last split left this line of.
        const QString joinedTo = std::exchange(splitFrom, unsplit);
        if (semi >= 0) {
            s.queue.front() = line.mid(semi + 1).trimmed();
            line.truncate(semi);
        } else {
            s.queue.pop_front();
        }
        const bool isFirst = first;
        first = false;
        if (line.isEmpty())
            continue;

        const QChar c0 = line.at(0);
        if (c0 == QLatin1Char('#')) {
            // A command file's line to read again after everything else. In a project file the
            // line is commented out: it stays with its block, named, and is never read by another
            // item.
            if (check.fromFile && check.headerSeen)
                keepUnread(line);
            else
                s.queue.push_back(line.mid(1));
            continue;
        }
        if (c0 == QLatin1Char('I') || c0 == QLatin1Char('i')) {
            ++headersRead;
            const TItemTypes kind = ItemTypeFromLetter(PrjValueChar(line));
            skipping = false;
            if (kind != Nul) {
                TBaseItem* made = nullptr;
                endBlock();
                try {
                    made = list.CreateItem(kind);
                } catch (const std::exception& e) {
                    noteError(QStringLiteral("Project"), line, QString::fromUtf8(e.what()));
                } catch (...) {
                    noteError(QStringLiteral("Project"), line, QStringLiteral("unknown error"));
                }
                if (!made && ItemTypeIsCreatable(kind)) {
                    // Its lines must not reach the item before it.
                    skipping = true;
                    skippedItems << Shown(line);
                }
                blockItem = made;
                s.blockItemId = made ? made->Id() : 0;
                if (made && check.fromFile && s.currentForm)
                    ReadDecidingLinesFirst(*made, s.queue);
            }
            SendToMain(Msg::wmSetProgress, list.ItemCount(), total);
            list.CurrentItemIndex = list.ItemCount() - 1;
            continue;
        }
        if (skipping)
            continue;

        if (list.ItemCount() > 0) {
            TBaseItem* item = list.LastItem();
            const QString original = line;
            // A line its item could not take is a read error, and the item fails naming it: it is
            // never designed without what the line held.
            const auto lineFailed = [&](const QString& why) {
                noteError(QStringLiteral("Item %1").arg(item->Id()), original, why);
                NoteItemLineReadError(*item, original, why);
                line.clear();
            };
            // In a file of the current form a line of the item's letters is read only by a key of
            // its own, whole, and a key written once only once: any other is named and kept.
            if (item == keyedItem) {
                // A line kept is kept whole, with what a ";" split from it.
                const auto keepWhole = [&](const QString& why) {
                    if (!unsplit.isEmpty() && !s.queue.empty()) {
                        s.queue.pop_front();
                        keepUnread(unsplit, why);
                    } else {
                        keepUnread(line, why);
                    }
                };
                if (k.use == FileKeyUse::NotOwn) {
                    // A label that does not close on a line that begins an entry of the item's
                    // (a column load): named, and kept whole by the item in its place.
                    if (k.labelOpen) {
                        const bool joined = !unsplit.isEmpty() && !s.queue.empty();
                        const QString whole = joined ? unsplit : line;
                        if (item->FileLineLabelOpen(whole, k.key)) {
                            if (joined)
                                s.queue.pop_front();
                            nameUnreadLine(whole, QStringLiteral("its label does not close"));
                            ++item->FileBlockLinesRead;
                            continue;
                        }
                    }
                    keepWhole(k.labelOpen ? QStringLiteral("its label does not close")
                                          : QStringLiteral("no key of the item's"));
                    continue;
                }
                if (k.use == FileKeyUse::Once && blockKeys.contains(k.key)) {
                    keepWhole(QStringLiteral("its key given twice"));
                    continue;
                }
                if (k.use == FileKeyUse::Once)
                    blockKeys.insert(k.key);
                if (semicolonInValue) {
                    // Never read as the key's value cut short, nor its rest as another line: the
                    // line is refused whole, named, and saved back as read.
                    const QString key = WholeFileKey(line);
                    int nth = 0;
                    for (const QString& l : std::as_const(blockLines))
                        nth += l.startsWith(key) && WholeFileKey(l) == key ? 1 : 0;
                    blockLines << line;
                    RefuseItemLineOnRead(*item, line, key, nth, SemicolonInValueProblem(), joinedTo);
                    try {
                        if (item->FileLineRefusedWhole(line, key))
                            item->LinesHeldAsRead.pop_back();
                    } catch (const std::exception& e) {
                        noteError(QStringLiteral("Item %1").arg(item->Id()), line,
                                  QString::fromUtf8(e.what()));
                    }
                    ++item->FileBlockLinesRead;
                    continue;
                }
            }
            if (item == blockItem)
                blockLines << original;
            try {
                item->Process(line);
            } catch (const std::exception& e) {
                lineFailed(QString::fromUtf8(e.what()));
            } catch (...) {
                lineFailed(QStringLiteral("unknown error"));
            }
            ++item->FileBlockLinesRead;
            if (line.isEmpty())
                continue;
        }
        // In a file of the current form every line is read by its own key: what neither the item
        // nor the project's lines take is named and kept.
        const bool nameUnread = check.fromFile && s.currentForm;

        const char16_t c = line.at(0).unicode();
        // A line of the project's (its details, when it was started and last saved) is read only
        // in the project's own lines, before the first item: in an item's block it is named and
        // kept with that item, never read as the project's.
        if (nameUnread && headersRead > 0 && (c == u'j' || c == 0x00E0 || c == 0x00E1)) {
            keepUnread(line, QStringLiteral("a line of the project's, in an item's block"));
            continue;
        }
        if (IsHeaderCode(c)) {
            // A header counts only as the first line of a file; later it is an unknown line.
            if (!isFirst) {
                if (nameUnread)
                    keepUnread(line);
                continue;
            }
            check.headerSeen = true;
            check.currentForm = c == kHeaderCodeCurrent;
            s.currentForm = check.fromFile && check.currentForm;
            ResetUniqueIdCounter();
            const QChar kind = FileKindOfHeader(c);
            list.ZapItems();
            if (kind == QLatin1Char('S'))
                ShowBox(QStringLiteral("Warning"),
                        QStringLiteral("This is a Quorvanex file: some data may not be recognised"), {},
                        PromptIcon::Warning);
            continue;
        }
        switch (c) {
        case u'*':
        case u'x':
        case 0x00FE: // "þ": read another project
            ignoredCommands << Shown(line);
            // Never run, and never lost: in a file of the current form the line stays with the
            // block that holds it (an item's, or the project's lines) and the save writes it back.
            if (nameUnread) {
                if (blockItem)
                    blockItem->KeptFileLines << line;
                else
                    PRJInfo().UnreadLines << line;
            }
            break;
        case u'-':
            // In a file of the current form only its end-of-file line ends it: another line that
            // begins with "-" is a stray line, and a file cut short is still said to be.
            if (nameUnread && !line.contains(QLatin1String("END OF FILE"), Qt::CaseInsensitive)) {
                keepUnread(line);
                break;
            }
            // The end-of-file line is no line of the last item's block.
            if (!blockLines.isEmpty() && blockLines.constLast() == line)
                blockLines.removeLast();
            endBlock();
            check.endSeen = true;
            PostToMain(Msg::wmProjectSaved);
            s.loading = false;
            PostToMain(Msg::wmStatusTotal);
            PostToMain(Msg::wmRebuildReopenMenu);
            PostToMain(Msg::wmPrjMgrUpdate);
            break;
        case u'j':
            // The project's notes (the project details' notes box), one line each, as written:
            // an empty line and an indent are the notes' own.
            if (line.size() >= 2 && line.at(1) == QLatin1Char('/')) {
                if (FileLabelOpen(line)) {
                    if (nameUnread)
                        keepUnread(line, QStringLiteral("its label does not close"));
                    break;
                }
                list.UserNotes.append(PrjValueNoteText(line));
                CheckNoteLineRead(QStringLiteral("j/"), list.UserNotes.size(), list.UserNotes.constLast());
                break;
            }
            if (nameUnread) {
                // The project's keys as the writer writes them, each once.
                static const QSet<QString> keys = {
                    QStringLiteral("jt1"), QStringLiteral("jt2"), QStringLiteral("jt3"),
                    QStringLiteral("jt4"), QStringLiteral("jid"), QStringLiteral("js"),
                    QStringLiteral("jg"),  QStringLiteral("jl"),  QStringLiteral("jqa")};
                const QString key = WholeFileKey(line);
                // A label that does not close is no line of the writer's, as in an item's block:
                // named and kept as read, the project taking what it takes for a missing line.
                if (FileLabelOpen(line)) {
                    keepUnread(line, QStringLiteral("its label does not close"));
                    break;
                }
                if (!keys.contains(key)) {
                    keepUnread(line, QStringLiteral("no key of the project's"));
                    break;
                }
                if (projectKeys.contains(key)) {
                    keepUnread(line, QStringLiteral("its key given twice"));
                    break;
                }
                projectKeys.insert(key);
            }
            ReadProjectJLine(line);
            break;
        case u'u':
            if (line.size() >= 3 && line.at(1) == QLatin1Char('r') && list.CurrentItemIndex >= 0) {
                TBaseItem* item = list.GetItem(list.CurrentItemIndex);
                if (nameUnread && !(item && item->What() == UTP))
                    keepUnread(line);
                if (item && item->What() == UTP) {
                    const QString name = ResolveAgainst(list.ReadFolder, line.mid(2, 255));
                    try {
                        item->ReadUTP(name);
                        item->Disp(false);
                    } catch (const std::exception& e) {
                        noteError(QStringLiteral("Item %1").arg(item->Id()), line,
                                  QString::fromUtf8(e.what()));
                    }
                }
            } else if (nameUnread) {
                keepUnread(line);
            }
            break;
        case 0x00E0: // "à": project started
            if (nameUnread && std::exchange(startedRead, true)) {
                keepUnread(line, QStringLiteral("its key given twice"));
                break;
            }
            // A label that does not close is named; the line goes back whole in its place, the
            // project taking no started text from it.
            if (nameUnread && FileLabelOpen(line)) {
                nameUnreadLine(line, QStringLiteral("its label does not close"));
                PRJInfo().Started.clear();
                PRJInfo().KeepStartedAsRead(QString(), line);
                break;
            }
            PRJInfo().Started = PrjValueText(line);
            PRJInfo().KeepStartedAsRead(PRJInfo().Started);
            if (const QString why = FieldTextProblem(kProjectStartedDomain, PRJInfo().Started);
                !why.isEmpty())
                RefuseProjectLine(QStringLiteral("\u00E0"), QStringLiteral("project started text"),
                                  PRJInfo().Started, why,
                                  QStringLiteral("it is shown and printed as read until it is corrected"));
            break;
        default:
            // "!", "c", "e", "w", "á" (last saved), "a", "b", "s", "t" and anything unknown. Older
            // files' lines of these keys are dropped as they always were.
            if (nameUnread && c != 0x00E1)
                keepUnread(line);
            else if (!QStringLiteral("!cewabst\u00E1").contains(line.at(0)))
                unknownLines << Shown(line);
            break;
        }
    }
    endBlock();
    s.loading = false;
    s.currentForm = false;
    s.readFolder.clear();
    s.commandFilesRead.clear();
    s.commandFilesInRun = 0;

    // A project file's lines end in CR LF, and a save writes them so: lines that ended otherwise
    // (an LF or a CR alone, as another editor may leave them) are read as lines all the same, and
    // the change the next save makes to them is told, never made without a word.
    if (check.fromFile && check.headerSeen && check.otherLineEnds > 0) {
        TaskMessageArgs a;
        a.title = QStringLiteral("Line ends");
        a.text = QStringLiteral("%1 of the file's %2 lines %3 in LF or CR alone, not in CR LF as a project "
                                "file's lines do: %4 read as lines all the same, and a save writes CR LF.")
                     .arg(check.otherLineEnds)
                     .arg(check.fileLines)
                     .arg(check.otherLineEnds == 1 ? QStringLiteral("ends") : QStringLiteral("end"))
                     .arg(check.otherLineEnds == 1 ? QStringLiteral("it is") : QStringLiteral("they are"));
        s.readNotices.push_back(a);
    }
    const std::vector<TaskMessageArgs> notices = std::exchange(s.readNotices, {});
    s.readNoticeKeys.clear();
    if (notices.size() == 1) {
        Prompts().taskMessage(notices.front());
    } else if (!notices.empty()) {
        QStringList shown;
        for (const TaskMessageArgs& a : notices)
            shown << a.title + QStringLiteral(": ") + a.text +
                         (a.footer.isEmpty() ? QString()
                                             : QStringLiteral(" (") + a.footer + QLatin1Char(')'));
        ShowBox(QStringLiteral("Warning"),
                QStringLiteral("%1 notices were raised while the project was read:").arg(notices.size()), {},
                PromptIcon::Warning, shown.join(QLatin1Char('\n')));
    }

    if (check.fromFile && check.currentForm && check.headerSeen && !projectKeys.isEmpty()) {
        // The writer writes every line of the project's: one missing from the project's lines is
        // named with what the project takes in its place.
        struct ProjectLine {
            const char* key;
            QString field;
            const char* taken;
        };
        const ProjectLine lines[] = {
            {"jt1", ProjectFieldLabel(1), "it is taken as empty"},
            {"jt2", ProjectFieldLabel(2), "it is taken as empty"},
            {"jt3", ProjectFieldLabel(3), "it is taken as empty"},
            {"jt4", ProjectFieldLabel(4), "it is taken as empty"},
            {"jid", QStringLiteral("project id"), "the next save writes a new one"},
            {"js", QStringLiteral("project options"), "the project has none of its options"},
            {"jl", QStringLiteral("load entry"), "loads are entered as dead and live"},
            {"jqa", QStringLiteral("QA file flag"), "no QA file is made"},
        };
        for (const ProjectLine& l : lines) {
            const QString key = QString::fromLatin1(l.key);
            if (projectKeys.contains(key))
                continue;
            const QString place = QStringLiteral("the project's \"%1\"").arg(key);
            check.missing << place;
            check.missingTold << place + QStringLiteral(": ") +
                                     MissingLineTold(l.field, QString::fromLatin1(l.taken));
        }
    }
    check.ignored = ignoredCommands;
    if (check.fromFile && !check.headerSeen) {
        // Not a project file: every line nothing read is named, commands or not.
        check.ignored << unknownLines;
        list.ReadWithErrors = true;
        ShowBox(QStringLiteral("Warning"), check.Problem(), {}, PromptIcon::Warning,
                ListedLines(check.ignored));
    } else {
        if (!ignoredCommands.isEmpty())
            ShowBox(
                QStringLiteral("Warning"),
                QStringLiteral("This project holds command lines, which a project file may not run. These "
                               "lines were ignored: ") +
                    ignoredCommands.mid(0, 3).join(QStringLiteral(", ")) +
                    (ignoredCommands.size() > 3 ? QStringLiteral(", ...") : QString()),
                {}, PromptIcon::Warning, ListedLines(ignoredCommands));
        // A header within another line (after a ";", or a "#" line read last) makes an item the
        // file's own lines do not hold.
        if (check.fromFile && check.headersExpected >= 0 && headersRead != check.headersExpected)
            check.layout << QStringLiteral("%1 item headers were read where its lines hold %2 (a header "
                                           "stood within another line)")
                                .arg(headersRead)
                                .arg(check.headersExpected);
        // A block copied whole holds another item's unique id: the item after it is given a new
        // one (links by unique id follow the first), which its save writes; said here.
        if (check.fromFile) {
            std::map<int, int> firstOfId;
            for (int i = 0; i < list.ItemCount(); ++i) {
                const TBaseItem* item = list.GetItem(i);
                const int id = item ? item->StoredUniqueId() : 0;
                if (id <= 0)
                    continue;
                const auto [at, added] = firstOfId.emplace(id, item->Id());
                if (!added)
                    check.layout << QStringLiteral(
                                        "item %1 holds the unique id %2 of item %3 (a block copied "
                                        "whole): the save gives item %1 a new one")
                                        .arg(item->Id())
                                        .arg(id)
                                        .arg(at->second);
            }
        }
        if (check.fromFile && (!check.endSeen || !check.layout.isEmpty() || !check.unread.isEmpty() ||
                               !check.missing.isEmpty() || !check.refused.isEmpty() ||
                               !check.refusedParts.isEmpty() || !check.textsKept.isEmpty())) {
            // A file cut short, or one that does not hold what it says, reads as what could be read
            // by the items' own numbers: its next save keeps it as read.
            list.ReadWithErrors = true;
            QString details = QStringLiteral("The file as read is kept as the backup when you next save.");
            if (!check.afterEnd.isEmpty())
                details +=
                    QStringLiteral("\nThe lines after the end-of-file line:\n") + ListedLines(check.afterEnd);
            if (!check.unread.isEmpty())
                details +=
                    QStringLiteral("\nThe lines no item read, kept as read:\n") + ListedLines(check.unread);
            if (!check.missingTold.isEmpty())
                details += QStringLiteral("\nThe lines missing:\n") + ListedLines(check.missingTold);
            if (!check.refused.isEmpty())
                details += QStringLiteral("\nThe values refused:\n") + ListedLines(check.refused);
            if (!check.refusedParts.isEmpty())
                details +=
                    QStringLiteral("\nThe values refused, each leaving a part of its item not designed:\n") +
                    ListedLines(check.refusedParts);
            if (!check.textsKept.isEmpty())
                details += QStringLiteral("\nThe texts kept whole:\n") + ListedLines(check.textsKept);
            ShowBox(QStringLiteral("Warning"), check.Problem(), {}, PromptIcon::Warning,
                    check.endSeen || !check.unread.isEmpty() || !check.missingTold.isEmpty() ||
                            !check.refused.isEmpty() || !check.refusedParts.isEmpty() ||
                            !check.textsKept.isEmpty()
                        ? details
                        : QString());
        }
    }
    if (!skippedItems.isEmpty())
        ShowBox(QStringLiteral("Warning"),
                QStringLiteral("Items of a kind this program cannot create were skipped with their lines."),
                {}, PromptIcon::Warning, ListedLines(skippedItems));
    if (errorCount > 0) {
        list.ReadWithErrors = true;
        QString details = lineErrors.join(QLatin1Char('\n'));
        if (errorCount > lineErrors.size())
            details += QStringLiteral("\n... and %1 more").arg(errorCount - lineErrors.size());
        ShowBox(
            QStringLiteral("Project read with errors"),
            QStringLiteral("Some lines of this project could not be read (%1). Check the items named below; "
                           "the file as read is kept as the backup when you next save.")
                .arg(errorCount),
            {}, PromptIcon::Error, details);
    }
}

} // namespace vt
