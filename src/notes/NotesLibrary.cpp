#include "notes/NotesLibrary.h"

#include "core/Config.h"
#include "core/DateText.h"
#include "core/FileOps.h"
#include "core/Folders.h"
#include "core/MessageBoxes.h"
#include "core/PlainText.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "core/TextUtils.h"
#include "platform/CompoundFile.h"
#include "platform/Cp1252.h"
#include "project/ProjectReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <stdexcept>

namespace vt
{

namespace
{

const QString kTitles = QStringLiteral("Titles");
const QString kNotLibrary = QStringLiteral("not a library file");

std::unique_ptr<TNotesList>& ListHolder()
{
    static std::unique_ptr<TNotesList> list;
    return list;
}

QString& HandledCache()
{
    static QString path;
    return path;
}

QString& LibraryPath()
{
    return Config().stdNotesFile;
}

// The editors' view of the global list.
class LibrarySource final : public NotesLibraryView
{
public:
    int noteCount() const override { return GetNotesList().Count(); }
    void fillTitles(QStringList& titles, QList<int>& indexes, const QList<NoteFormat>& formats) const override
    {
        const TNotesList& list = GetNotesList();
        for (int i = 0; i < list.Count(); ++i)
            if (formats.contains(list.Note(i).Format())) {
                titles << list.Title(i);
                indexes << i;
            }
    }
    bool note(int index, QString& title, QStringList& lines) const override
    {
        const TNotesList& list = GetNotesList();
        if (index < 0 || index >= list.Count())
            return false;
        title = list.Title(index);
        lines = list.Note(index).Lines();
        return true;
    }
};

LibrarySource& Source()
{
    static LibrarySource source;
    return source;
}

QString RightTrimmed(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) <= QLatin1Char(' '))
        --n;
    return s.left(n);
}

QString FileFooter()
{
    return QStringLiteral("File: ") + LibraryPath();
}

} // namespace

// --- TNoteText, TNotesList ---

TNoteText::TNoteText(const QStringList& lines, TextFileEncoding encoding) : encoding_(encoding)
{
    SetLines(lines);
}

void TNoteText::SetLines(const QStringList& lines)
{
    lines_ = lines;
    format_ = TextHasScript(lines_) ? NoteFormat::nfScript : NoteFormat::nfText;
}

void TNotesList::Append(const QString& title, std::unique_ptr<TNoteText> note)
{
    entries_.push_back({title, note ? std::move(note) : std::make_unique<TNoteText>()});
}

void TNotesList::Set(int i, const QString& title, std::unique_ptr<TNoteText> note)
{
    auto& e = entries_.at(static_cast<std::size_t>(i));
    e.title = title;
    e.note = note ? std::move(note) : std::make_unique<TNoteText>();
}

void TNotesList::Delete(int i)
{
    if (i >= 0 && i < Count())
        entries_.erase(entries_.begin() + i);
}

void TNotesList::Exchange(int i, int j)
{
    if (i >= 0 && j >= 0 && i < Count() && j < Count())
        std::swap(entries_[static_cast<std::size_t>(i)], entries_[static_cast<std::size_t>(j)]);
}

void TNotesList::Clear()
{
    entries_.clear();
    titlesEncoding_ = TextFileEncoding::Ansi;
}

TNotesList& GetNotesList()
{
    auto& list = ListHolder();
    if (!list) {
        list = std::make_unique<TNotesList>();
        SetNotesLibraryView(&Source());
    }
    return *list;
}

void FreeNotesList()
{
    auto& list = ListHolder();
    if (list) {
        list->Clear();
        list.reset();
    }
    SetNotesLibraryView(nullptr);
}

// --- text streams ---

QStringList DecodeLibraryText(const QByteArray& bytes, TextFileEncoding& encoding)
{
    const bool marked =
        bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
    if (marked)
        return DecodeUserText(bytes, encoding);
    encoding = TextFileEncoding::Ansi;
    return SplitFileLines(DecodeCp1252(bytes));
}

QByteArray EncodeLibraryText(const QStringList& lines, TextFileEncoding encoding)
{
    return EncodeUserText(lines, EncodingForWrite(lines, encoding));
}

// --- editing ---

void SetLibraryNote(int index, const QString& title, const TNoteText& note)
{
    TNotesList& list = GetNotesList();
    // The lines as written: a script note stays a script line by line, and a text note keeps its
    // line breaks and blanks.
    auto copy = std::make_unique<TNoteText>(note.Lines(), note.Encoding());
    if (index < 0 || index >= list.Count())
        list.Append(title, std::move(copy));
    else
        list.Set(index, title, std::move(copy));
}

void DeleteLibraryNote(int index)
{
    GetNotesList().Delete(index);
}

// --- file ---

QString DefaultNotesLibraryPath()
{
    const QString folder = UserDataFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/StdNotes.qxvt");
}

void LoadNotesLibrary()
{
    TNotesList& list = GetNotesList();
    list.Clear();
    const QString path = LibraryPath();
    CompoundFile file;
    const bool exists = QFileInfo::exists(path);
    if (!file.Open(path, CompoundOpen::CreateIfMissing)) {
        if (file.Error() == QLatin1String("not a compound file"))
            ShowTaskMessage(QStringLiteral("File read error"),
                            QStringLiteral("The file at the library path is ") + kNotLibrary +
                                QStringLiteral(" and has been left unchanged"),
                            FileFooter());
        else if (exists)
            ShowTaskMessage(QStringLiteral("File read error"),
                            QStringLiteral("The library file exists but could not be opened"), FileFooter());
        else
            ShowTaskMessage(QStringLiteral("File creation error"),
                            QStringLiteral("The library file does not exist and could not be created"),
                            FileFooter());
        return;
    }
    if (file.IsNew() && !file.Commit()) {
        ShowTaskMessage(QStringLiteral("File creation error"),
                        QStringLiteral("The library file does not exist and could not be created"),
                        FileFooter());
        return;
    }
    try {
        const QStringList names = file.ElementNames();
        if (names.contains(kTitles)) {
            const auto bytes = file.ReadStream(kTitles);
            if (!bytes)
                throw std::runtime_error(file.Error().toStdString());
            TextFileEncoding enc = TextFileEncoding::Ansi;
            const QStringList titles = DecodeLibraryText(*bytes, enc);
            list.SetTitlesEncoding(enc);
            for (int i = 0; i < titles.size(); ++i) {
                auto note = std::make_unique<TNoteText>();
                const QString name = QString::number(i);
                if (names.contains(name)) {
                    const auto noteBytes = file.ReadStream(name);
                    if (!noteBytes)
                        throw std::runtime_error(file.Error().toStdString());
                    TextFileEncoding noteEnc = TextFileEncoding::Ansi;
                    QStringList lines = DecodeLibraryText(*noteBytes, noteEnc);
                    for (QString& line : lines)
                        line = RightTrimmed(line);
                    note->SetLines(lines);
                    note->SetEncoding(noteEnc);
                }
                list.Append(titles[i], std::move(note));
            }
        }
    } catch (const std::exception& e) {
        ShowTaskMessage(QStringLiteral("Error"),
                        QStringLiteral("Error reading standard note file: ") +
                            QString::fromStdString(e.what()),
                        FileFooter());
    }
    file.Close();
    if (Config().updateStdNotes) {
        try {
            ImportSuppliedScripts();
        } catch (const std::exception& e) {
            ShowTaskMessage(QStringLiteral("Error"),
                            QStringLiteral("Error importing supplied standard note file(s): ") +
                                QString::fromStdString(e.what()),
                            FileFooter());
        }
    }
}

void SaveNotesLibrary()
{
    const TNotesList& list = GetNotesList();
    CompoundFile file;
    if (!file.Open(LibraryPath(), CompoundOpen::CreateIfMissing)) {
        const QString why = file.Error() == QLatin1String("not a compound file") ? kNotLibrary : file.Error();
        throw std::runtime_error(
            (QStringLiteral("The library could not be saved (") + why + QStringLiteral("): ") + LibraryPath())
                .toStdString());
    }
    QStringList titles;
    for (int i = 0; i < list.Count(); ++i)
        titles << list.Title(i);
    file.WriteStream(kTitles, EncodeLibraryText(titles, list.TitlesEncoding()));
    for (int i = 0; i < list.Count(); ++i)
        file.WriteStream(QString::number(i),
                         EncodeLibraryText(list.Note(i).Lines(), list.Note(i).Encoding()));
    if (!file.Commit())
        throw std::runtime_error((QStringLiteral("The library could not be saved (") + file.Error() +
                                  QStringLiteral("): ") + LibraryPath())
                                     .toStdString());
}

void NotesLibraryStartup()
{
    try {
        QString& path = LibraryPath();
        if (!path.isEmpty() && QFileInfo(path).isFile()) {
            LoadNotesLibrary();
            return;
        }
        const QString fallback = DefaultNotesLibraryPath();
        if (path.isEmpty() && !fallback.isEmpty()) {
            path = fallback;
            const QString shipped = ProgramFolder() + QStringLiteral("/StdNotes.qxvt");
            if (!QFileInfo::exists(path) && QFileInfo(shipped).isFile())
                ShellFileCopy(shipped, path, QStringLiteral("Copying standard notes file"));
            LoadNotesLibrary();
            return;
        }
        if (fallback.isEmpty()) {
            ShowTaskMessage(QStringLiteral("File creation error"),
                            QStringLiteral("The library file does not exist and could not be created"),
                            FileFooter());
            return;
        }
        // The configured file is missing: a library already at the per-user default path is used
        // rather than written over with an empty one.
        const QString missing = path;
        path = fallback;
        if (QFileInfo::exists(fallback)) {
            ShowTaskInfo(QStringLiteral("Standard notes"),
                         QStringLiteral("The standard notes file could not be found; the library below is "
                                        "used instead"),
                         QStringLiteral("Missing: ") + missing + QStringLiteral("\nUsed: ") + fallback);
            LoadNotesLibrary();
            return;
        }
        SaveNotesLibrary();
    } catch (const std::exception& e) {
        ShowTaskMessage(QStringLiteral("Error"),
                        QStringLiteral("Error writing standard note file: ") +
                            QString::fromStdString(e.what()),
                        FileFooter());
    }
}

// --- imported scripts ---

void ResetNotesLibraryCache()
{
    HandledCache().clear();
}

QString HandledScriptsFile()
{
    QString& cached = HandledCache();
    if (!cached.isEmpty())
        return cached;
    if (!QFileInfo::exists(LibraryPath()))
        LibraryPath() = DefaultNotesLibraryPath();
    cached = LibraryPath() + QStringLiteral(".HandledScripts.txt");
    if (!QFileInfo::exists(cached)) {
        const QStringList lines{QStringLiteral("- Orvandell QX/VT/ZK handled script files created ") +
                                TodayStr() + QLatin1Char(' ') + TimeStrHMS()};
        QSaveFile f(cached);
        if (f.open(QIODevice::WriteOnly)) {
            f.write(EncodeLibraryText(lines, TextFileEncoding::Ansi));
            f.commit();
        }
    }
    return cached;
}

bool ImportNoteFile(const QString& title, const QString& path)
{
    if (!UserTextFileExists(path))
        return true;
    ShowFlashMessage(QStringLiteral("Importing standard note from"), QStringLiteral("file ") + path);
    QFile f(path);
    if (QFileInfo(path).size() > kMaxUserTextBytes || !f.open(QIODevice::ReadOnly))
        return false;
    TextFileEncoding enc = TextFileEncoding::Ansi;
    const QStringList lines = DecodeLibraryText(f.readAll(), enc);
    GetNotesList().Append(title, std::make_unique<TNoteText>(lines, enc));
    return true;
}

namespace
{

QStringList ReadHandledList()
{
    QStringList list;
    QFile f(HandledScriptsFile());
    if (f.open(QIODevice::ReadOnly)) {
        TextFileEncoding enc = TextFileEncoding::Ansi;
        list = DecodeLibraryText(f.readAll(), enc);
    }
    return list;
}

void SaveHandledList(const QStringList& list)
{
    QSaveFile f(HandledScriptsFile());
    if (!f.open(QIODevice::WriteOnly) || f.write(EncodeLibraryText(list, TextFileEncoding::Ansi)) < 0 ||
        !f.commit())
        throw std::runtime_error(
            ("The imported-scripts list could not be written: " + f.fileName()).toStdString());
}

// One pass over the supplied scripts matching mask.
void ImportPass(QStringList& handled, const QString& mask, bool sortList)
{
    const QString folder = ProgramFolder() + QStringLiteral("/Scripts");
    QStringList found = ListFolderFiles(folder, mask, true);
    for (qsizetype i = found.size() - 1; i >= 0; --i) {
        const QString name = BareFileName(found[i]).toUpper();
        if (handled.contains(name, Qt::CaseInsensitive))
            found.removeAt(i);
        else
            handled << name;
    }
    if (sortList) {
        handled.sort();
        handled.removeDuplicates();
    }
    SaveHandledList(handled);
    if (found.isEmpty())
        return;
    for (const QString& file : found)
        ImportNoteFile(BareFileName(file), file);
    SaveNotesLibrary();
}

} // namespace

void ImportSuppliedScripts()
{
    ShowFlashMessage(QStringLiteral("Updating Library scripts"), QString());
    Config().updateStdNotes = false;
    QStringList handled;
    // The list's heading line ("- Orvandell ... created <date>") is no file name.
    for (const QString& entry : ReadHandledList())
        handled << (entry.startsWith(QLatin1String("- ")) ? entry : BareFileName(entry)).toUpper();
    // The program's own script kind first, then the common kind.
    ImportPass(handled, QStringLiteral("*.ovvpas"), false);
    for (QString& entry : handled)
        entry = entry.toUpper();
    ImportPass(handled, QStringLiteral("*.ovpas"), true);
}

// --- standard load names ---

LoadNameRow SplitLoadName(const QString& text)
{
    LoadNameRow row;
    QString rest = text;
    for (int c = 0; c < 4; ++c) {
        const qsizetype bar = rest.indexOf(QLatin1Char('|'));
        if (bar < 0 || c == 3) {
            row[static_cast<std::size_t>(c)] = rest;
            break;
        }
        row[static_cast<std::size_t>(c)] = rest.left(bar);
        rest = rest.mid(bar + 1);
    }
    return row;
}

QString TidyLoadType(const QString& cell)
{
    if (cell.isEmpty())
        return {};
    const QChar c = cell.at(0).toUpper();
    return QStringLiteral("UPRV").contains(c) ? QString(c) : QString();
}

QString TidyLoadDuration(const QString& cell)
{
    if (cell.isEmpty())
        return {};
    const QChar c = cell.at(0).toUpper();
    if (c == QLatin1Char('Q'))
        return cell.left(2).toUpper();
    return QStringLiteral("DLG").contains(c) ? QString(c) : QString();
}

std::array<LoadNameRow, kLoadNameCount> ReadLoadNames()
{
    std::array<LoadNameRow, kLoadNameCount> rows;
    for (int i = 0; i < kLoadNameCount; ++i)
        rows[static_cast<std::size_t>(i)] = SplitLoadName(GetSettingStr(cfgLoadDescBase + i));
    return rows;
}

void WriteLoadNames(const std::array<LoadNameRow, kLoadNameCount>& rows)
{
    for (int i = 0; i < kLoadNameCount; ++i)
        SetSettingStr(cfgLoadDescBase + i, QString());
    int next = cfgLoadDescBase;
    for (const LoadNameRow& row : rows) {
        const QString name = row[0].trimmed();
        if (name.isEmpty())
            continue;
        const QString text =
            name + QLatin1Char('|') + row[1] + QLatin1Char('|') + row[2] + QLatin1Char('|') + row[3];
        SetSettingStr(next++, TrimCharRight(QLatin1Char('|'), text));
    }
}

} // namespace vt
