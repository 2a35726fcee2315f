#include "pages/TextPage.h"

#include "core/DateText.h"
#include "core/FileOps.h"
#include "core/MainLink.h"
#include "core/MessageBoxes.h"
#include "core/NumberText.h"
#include "core/PlainText.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "core/TextUtils.h"
#include "platform/Cp1252.h"
#include "platform/Xml.h"
#include "project/ItemKindRegistry.h"
#include "project/ItemList.h"
#include "project/ProjectReader.h"
#include "project/ProjectWriter.h"

#include <QDir>
#include <QFileInfo>

#include <exception>

namespace vt
{

namespace
{

TextPageWindowPort& nullPort()
{
    static TextPageWindowPort port;
    return port;
}
TextPageWindowPort* g_textPagePort = nullptr;

const QString kTextFilter = QStringLiteral("Text files,*.txt,All files,*.*");

QString ItemTitle(int id)
{
    return QStringLiteral("Item ") + QString::number(id);
}

void ShowError(const QString& title, const QString& text, const QString& expanded = {})
{
    TaskMessage(title, text, QString(), pbOk, PromptIcon::Error, 0, expanded, 0);
}

} // namespace

TextPageWindowPort& TextPageWindows()
{
    return g_textPagePort ? *g_textPagePort : nullPort();
}

void SetTextPageWindowPort(TextPageWindowPort* port)
{
    g_textPagePort = port;
}

// ---- tab-stop lines ----------------------------------------------------------------------------------

QString DecodeEuroTabLine(const QString& line)
{
    QStringList values;
    for (qsizetype k = 1; k < line.size(); ++k) {
        // The stored form counts in Windows-1252 byte values ("Œ" is 140).
        const int code = Cp1252ByteFor(line.at(k).unicode());
        if (code >= 32 && code <= 127)
            values << QString::number(code - 32);
        else if (code > 128)
            values << QString::number(128 - code);
        else
            values << QString();
    }
    return QLatin1Char('!') + values.join(QLatin1Char(','));
}

QString DecodeHashTabLine(const QString& line)
{
    QStringList values;
    for (qsizetype k = 1; k < line.size(); ++k) {
        const int position = static_cast<int>(k) + 1; // counted from 1
        if (line.at(k) == QLatin1Char('>'))
            values << QString::number(position);
        else if (line.at(k) == QLatin1Char('<'))
            values << QString::number(-position);
    }
    return QLatin1Char('!') + values.join(QLatin1Char(','));
}

// ---- construction ------------------------------------------------------------------------------------

TTextPage::TTextPage(TItemTypes What, int Id, int WinNo, TWinOps WinOp) : TBaseItem(What, Id, WinNo, WinOp)
{
    fCoreText.reserve(64);
    IsNew = true;
}

TTextPage::~TTextPage() = default;

std::unique_ptr<TBaseItem> TTextPage::CreateCopy() const
{
    auto copy = std::make_unique<TTextPage>(What(), 0, 0, woText);
    copy->PrtPrjOps = copy->DefPrint();
    copy->CopyFrom(*this);
    return copy;
}

void TTextPage::CopyFrom(const TBaseItem& other)
{
    const auto* page = dynamic_cast<const TTextPage*>(&other);
    if (!page) {
        TBaseItem::CopyFrom(other); // stops with its assertion
        return;
    }
    if (What() == UTP) {
        if (!page->fSourceFile.isEmpty()) {
            fSourceFile = page->fSourceFile;
            ReadUTP(fSourceFile);
        } else {
            fSourceFile.clear();
        }
    } else {
        fCoreText = page->fCoreText;
    }
    fLinkLines = page->fLinkLines;
    PostToMain(Msg::wmProjectChanged);
}

// ---- names -------------------------------------------------------------------------------------------

QString TTextPage::ItemName() const
{
    if (What() == UTP)
        return fSourceFile.isEmpty() ? QStringLiteral("User text page")
                                     : QStringLiteral("User page: ") + QFileInfo(fSourceFile).fileName();
    return QStringLiteral("Project text");
}

QString TTextPage::GetCaption() const
{
    if (What() == UTP)
        return QString::number(Id()) + QStringLiteral(": USER TEXT PAGE ") + fSourceFile;
    return QString::number(Id()) + QStringLiteral(": PROJECT TEXT");
}

QString TTextPage::PrjMgrLine() const
{
    const QString n = FloatToStrPadded(3, 0, Id());
    if (What() == UTP)
        return n + QStringLiteral(": User text page: ") + fSourceFile;
    return n + QStringLiteral(": Project text");
}

QString TTextPage::PrintDesc(int Op) const
{
    return Op == 256 ? QStringLiteral("Text page") : QStringLiteral("N/A");
}

bool TTextPage::IsHTML() const
{
    return !fCoreText.isEmpty() && fCoreText.first().left(6).toUpper() == QLatin1String("<HTML>");
}

// ---- lines to show -----------------------------------------------------------------------------------

bool TextPageDirectiveLine(const QString& line)
{
    return IsBangNumber(line) || line == QStringLiteral("<\u00BD>");
}

QString TextPageReportLine(const QString& line)
{
    return TextPageDirectiveLine(line) ? line : MarkupTextLine(line);
}

QStringList TTextPage::ViewLines() const
{
    QStringList out;
    if (!fLinkLines) {
        out.reserve(fCoreText.size());
        for (const QString& line : fCoreText)
            out << TextPageReportLine(line);
        return out;
    }
    QString para;
    for (const QString& line : fCoreText) {
        if (line.isEmpty() || HasMarkupCode(line) || StartsWithBang(line)) {
            if (!para.isEmpty())
                out << TextPageReportLine(QStringLiteral("<@>") + para);
            out << TextPageReportLine(line);
            para.clear();
        } else {
            if (!para.isEmpty())
                para += QLatin1Char(' ');
            para += line.trimmed();
        }
    }
    if (!para.isEmpty())
        out << TextPageReportLine(QStringLiteral("<@>") + para);
    return out;
}

const QStringList* TTextPage::ViewText() const
{
    fViewLines = ViewLines();
    return &fViewLines;
}

QStringList TTextPage::GetPrintLines(int) const
{
    try {
        return ViewLines();
    } catch (const std::exception& e) {
        ShowError(QStringLiteral("Error"),
                  QStringLiteral("Error encountered while getting text page print lines"),
                  QString::fromUtf8(e.what()));
        return {};
    }
}

// ---- windows -----------------------------------------------------------------------------------------

void TTextPage::Refresh(int)
{
    if (TextPageWindows().hasWindow(*this))
        Disp(false);
}

void TTextPage::UpdateCaption()
{
    TBaseItem::UpdateCaption();
    TextPageWindows().updateCaption(*this);
}

bool TTextPage::Renumber(int OldId, int NewId)
{
    const bool mine = TBaseItem::Renumber(OldId, NewId);
    if (mine)
        UpdateCaption();
    return mine;
}

void TTextPage::RetagWin(int NewTag)
{
    const int old = WinNo();
    TBaseItem::RetagWin(NewTag);
    if (WinNo() != old)
        TextPageWindows().retag(old, WinNo());
}

void TTextPage::Disp(bool BTF)
{
    if (ProjectLoading() || GetItemList().Renumbering() || Id() == 0)
        return;
    // A user text page without a file asks for one when its window is first shown.
    if (What() == UTP && fSourceFile.isEmpty() && !TextPageWindows().hasWindow(*this))
        ReadUTP(QString());
    if (IsHTML()) {
        DispHTML(BTF);
        return;
    }
    const bool wasNew = IsNew;
    TextPageWindows().showReport(*this, ViewLines(), BTF, wasNew);
    IsNew = false;
}

void TTextPage::DispHTML(bool BTF)
{
    if (Id() == 0)
        return;
    const bool wasNew = IsNew;
    IsNew = false;
    TextPageWindows().showHTML(*this, fCoreText.join(QStringLiteral("\r\n")), BTF, wasNew);
}

void TTextPage::Edit()
{
    IsNew = false;
    TextPageWindows().editPage(*this, What() == UTP ? fSourceFile : QString());
    Disp(false);
}

// ---- files -------------------------------------------------------------------------------------------

QString TTextPage::resolvedName(const QString& name) const
{
    // Relative names of a project being read resolve against its folder.
    const QString folder = ProjectReadFolder();
    if (name.isEmpty() || IsDriveLetterPath(name) || QFileInfo(name).isAbsolute() || folder.isEmpty())
        return name;
    return QDir(folder).filePath(name);
}

void TTextPage::ReadUTP(const QString& fn)
{
    if (What() != UTP)
        return;
    QString name = fn;
    if (name.isEmpty() || !UserTextFileExists(name)) {
        const QString chosen = AskOpenFileName(
            ItemTitle(Id()) +
                QStringLiteral(": Select User Text Page file (or enter new name to create file)"),
            GetSettingStr(cfgTextDir), QString(), QStringLiteral("txt"), kTextFilter, false, false);
        if (chosen.isEmpty()) {
            // Cancelled: the page keeps the file it had (a new page has none), and the text-page
            // folder stays as it was.
            if (fSourceFile.isEmpty() || fSourceFile == name)
                return;
            name = fSourceFile;
        } else {
            name = AddDefaultExtension(chosen, QStringLiteral("txt"));
            PostToMain(Msg::wmProjectChanged);
        }
    }
    fSourceFile = name;
    if (UserTextFileExists(name)) {
        const UserTextRead r = ReadUserTextFile(name);
        if (r.ok) {
            fCoreText = r.lines;
            fEncoding = r.encoding;
        } else {
            ShowError(ItemTitle(Id()) + QStringLiteral(": File read error"),
                      QStringLiteral("User text page file ") + name +
                          QStringLiteral(" does not exist or could not be read"),
                      r.error);
        }
    }
    SetSettingStr(cfgTextDir, name.isEmpty() ? QString() : QFileInfo(name).absolutePath());
}

bool TTextPage::writeLinesTo(const QString& path, TextFileEncoding encoding)
{
    const AtomicSaveResult r = SaveBytesAtomically(path, EncodeUserText(fCoreText, encoding), true);
    if (r.ok())
        return true;
    if (r.stage != AtomicSaveResult::ReadOnlyRefused)
        ShowError(ItemTitle(Id()) + QStringLiteral(": File write error"),
                  QStringLiteral("User text page file ") + path + QStringLiteral(" could not be written"),
                  r.error);
    return false;
}

bool TTextPage::WriteOwnFile()
{
    if (fSourceFile.isEmpty())
        return false;
    if (IsDriveLetterPath(fSourceFile)) {
        ShowError(ItemTitle(Id()) + QStringLiteral(": File write error"),
                  QStringLiteral("User text page file ") + fSourceFile +
                      QStringLiteral(" could not be written"),
                  QStringLiteral("a drive-letter path names no file on this system"));
        return false;
    }
    const TextFileEncoding encoding = EncodingForWrite(fCoreText, fEncoding);
    if (!writeLinesTo(fSourceFile, encoding))
        return false;
    fEncoding = encoding;
    return true;
}

bool TTextPage::SaveTextToNewFile()
{
    if (!fSourceFile.isEmpty())
        return false;
    const QString chosen = AskSaveFileName(QStringLiteral("SAVE TEXT TO DISK"), GetSettingStr(cfgTextDir),
                                           QStringLiteral("Text page ") + QString::number(ClockHundredths()) +
                                               QStringLiteral(".txt"),
                                           QStringLiteral("txt"), kTextFilter);
    if (chosen.isEmpty()) {
        WarningMsg(QStringLiteral("Save cancelled"));
        return false;
    }
    const QString name = AddDefaultExtension(chosen, QStringLiteral("txt"));
    if (!ConfirmOverwrite(name))
        return false;
    const TextFileEncoding encoding = EncodingForWrite(fCoreText, fEncoding);
    if (!writeLinesTo(name, encoding))
        return false;
    // The page names the file only once it holds the text.
    fSourceFile = name;
    fEncoding = encoding;
    return true;
}

void TTextPage::SaveText()
{
    if (fSourceFile.isEmpty())
        SaveTextToNewFile();
    else
        WriteOwnFile();
}

void TTextPage::SaveTextAs()
{
    Disp(true);
    const QString old = fSourceFile;
    fSourceFile.clear();
    const bool written = SaveTextToNewFile();
    if (!old.isEmpty()) {
        if (!written) {
            fSourceFile = old;
        } else if (ConfirmMsg(QStringLiteral("Read text from ") + fSourceFile + QStringLiteral(" in future"),
                              pbYes | pbNo) == mrYes) {
            PostToMain(Msg::wmProjectChanged);
        } else {
            fSourceFile = old;
        }
    } else {
        fSourceFile.clear();
    }
    Disp(true);
}

void TTextPage::Convert()
{
    const TItemTypes before = What();
    if (What() == PTP) {
        if (ConfirmMsg(QStringLiteral("Export Project Text to a User Text Page file"), pbYes | pbNo) ==
            mrYes) {
            // The page becomes a user text page only when its text is in a file: otherwise its
            // lines would no longer be written to the project.
            if (SaveTextToNewFile()) {
                SetWhat(UTP);
                Disp(false);
            }
        }
    } else if (What() == UTP) {
        if (ConfirmMsg(QStringLiteral("Save text from User Text Page file as Project Text"), pbYes | pbNo) ==
            mrYes) {
            SetWhat(PTP);
            fSourceFile.clear();
            fEncoding = TextFileEncoding::None;
            Disp(false);
        }
    }
    // A question answered No or a cancelled file dialog leaves the page, and the project, as they
    // were; the project manager names the page's kind.
    if (What() != before) {
        PostToMain(Msg::wmProjectChanged);
        PostToMain(Msg::wmPrjMgrUpdate);
    }
}

// ---- QA, summary, XML --------------------------------------------------------------------------------

void TTextPage::AddQALines(QStringList& ts)
{
    QString kind;
    if (What() == UTP)
        kind = QStringLiteral("User text page");
    else if (What() == PTP)
        kind = QStringLiteral("Project text");
    else
        throw TItemAssertion(QStringLiteral("TTextPage.AddQALines invalid what"), "TextPage", __LINE__);
    ts << QString::number(UniqueId()) + QStringLiteral(",ItemType,") + kind;
}

void TTextPage::AddSummaryLines(QStringList& ts)
{
    const qsizetype first = ts.size();
    const QString n = QStringLiteral("%1").arg(Id(), 3);
    if (What() == UTP)
        ts << n + QStringLiteral(":<!>User text page: ") + ReportQuoted(fSourceFile);
    else
        ts << n + QStringLiteral(":<!>Project text");
    // The first line of text, whatever its first character: the page's tab-stop and half lines
    // show nothing.
    QString text = QStringLiteral("No text entered");
    for (const QString& line : fCoreText) {
        text = line.left(80);
        if (!text.isEmpty() && !TextPageDirectiveLine(line))
            break;
    }
    if (!text.isEmpty() && !TextPageDirectiveLine(text))
        ts << QStringLiteral("<!>First line: ") + ReportQuoted(MarkupToPlainText(MarkupTextLine(text)));
    const int added = static_cast<int>(ts.size() - first);
    ts[first] = QString(QChar(31)) + QChar(added) + ts[first];
}

void TTextPage::XMLSaveToNode(TXmlNode& Node)
{
    if (What() == UTP) {
        Node.SetAttr(QStringLiteral("ItemType"), QStringLiteral("User text page"));
        Node.SetAttr(QStringLiteral("UniqueID"), UniqueId());
        Node.SetAttr(QStringLiteral("SourceFile"), fSourceFile);
    } else {
        Node.SetAttr(QStringLiteral("ItemType"), QStringLiteral("Project text"));
        Node.SetAttr(QStringLiteral("UniqueID"), UniqueId());
        Node.SetAttr(QStringLiteral("Lines"), static_cast<int>(fCoreText.size()));
        for (qsizetype i = 0; i < fCoreText.size(); ++i)
            Node.SetAttr(QStringLiteral("Line_") + QString::number(i + 1), fCoreText.at(i));
    }
    Node.SetAttrFlag(QStringLiteral("LinkLines"), fLinkLines);
    Node.SetAttr(QStringLiteral("PrintPrjOps"), PrtPrjOps);
}

// ---- kinds -------------------------------------------------------------------------------------------

void RegisterPageKinds(ItemKindRegistry& registry)
{
    const auto make = [](TItemTypes kind, int id, int winNo, TWinOps wco) -> std::unique_ptr<TBaseItem> {
        return std::make_unique<TTextPage>(kind, id, winNo, wco);
    };
    registry.Register(UTP, make);
    registry.Register(PTP, make);
}

} // namespace vt
