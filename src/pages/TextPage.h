#pragma once

// Text pages: project items that hold free text with report markup. A user text page (kind UTP)
// reads its lines from a text file of its own (UserTextFile.h); project text (kind PTP) keeps its
// lines in the project file. A page is shown in a report window, or in an HTML page window when its
// first line begins with "<HTML>"; it is edited in the text editor, converted between the two
// kinds, saved to a file, and writes its project-file block, XML attributes, QA line and summary
// lines like every item.
//
// This is the headless half. What a page does with its windows and the editor goes through
// TextPageWindowPort, which the main window installs; without one a page keeps its lines and
// nothing is shown or asked for a window.
//
// Project text comes back from the project file exactly: the block is written in the plain quoted
// form while every line survives it; when a line would not (one beginning with "#" or "€", holding
// "¬", or beginning or ending with a double quote) the block carries the key line
// "ue [literal lines]=Y", and every quoted line of such a block is read literally.

#include "pages/MsgItemOps.h"
#include "project/BaseItem.h"
#include "project/FileValues.h"
#include "project/UserTextFile.h"

namespace vt
{

class TTextPage;
class ItemKindRegistry;

// The window side of text pages. Every method does nothing (or answers "none") by default.
class TextPageWindowPort
{
public:
    virtual ~TextPageWindowPort() = default;
    // True when the page has a report window or an HTML page window.
    virtual bool hasWindow(const TTextPage& page) const { return false; }
    // Shows the page's report window (found or created with the page's menus) filled with lines;
    // expandWhenLocked expands it when the project manager's expand lock is on.
    virtual void showReport(TTextPage& page, const QStringList& lines, bool bring, bool expandWhenLocked) {}
    // Shows the page's HTML page window (found or created) with the HTML source; bring puts it
    // in front as the active window, as a report window is.
    virtual void showHTML(TTextPage& page, const QString& source, bool bring, bool expandWhenLocked) {}
    // Opens the modeless text editor on the page (fileName empty for project text).
    virtual void editPage(TTextPage& page, const QString& fileName) {}
    // The page's windows follow its caption and its new window number (HTML page windows are not
    // found through wmFindItemWindow).
    virtual void updateCaption(TTextPage& page) {}
    virtual void retag(int oldWinNo, int newWinNo) {}
};

TextPageWindowPort& TextPageWindows();
// Installs the port; nullptr restores the do-nothing port. Not owned.
void SetTextPageWindowPort(TextPageWindowPort* port);

// Tab-stop lines of stored text pages, in the decimal form the renderers read.
// "€" followed by one character per stop: a Windows-1252 byte value b from 32 to 127 is a left stop
// at b - 32, above 128 a right-aligned stop at 128 - b (negative), anything else an empty field.
QString DecodeEuroTabLine(const QString& line);
// "#" followed by a ruler: each ">" at character position i (from 1) is a stop at i, each "<" at -i.
QString DecodeHashTabLine(const QString& line);

// The page's own directive lines: its tab-stop lines ("!" and the stops, as the stored rulers and
// the coded form read) and its half lines ("<½>"). Every other line of a page is a line of text.
bool TextPageDirectiveLine(const QString& line);
// A page's line as a report line: a directive line as it stands, any other line drawn and printed
// as the text it holds whatever its first character (MarkupTextLine): "#1R2D and #1R2L: ..." is
// a line of text, never a directive line; so are lines beginning "\u20AC" or a control character.
QString TextPageReportLine(const QString& line);

class TTextPage : public TBaseItem, public TextPageOps
{
public:
    TTextPage(TItemTypes What, int Id, int WinNo, TWinOps WinOp);
    ~TTextPage() override;

    // --- TextPageOps ---
    QStringList& CoreText() override { return fCoreText; }
    bool LinkLines() const override { return fLinkLines; }
    void SetLinkLines(bool value) override
    {
        fLinkLines = value;
        fKeptCodes.Accept(QStringLiteral("ul"));
    }
    // A page with a file writes its lines there (the "~" backup first, atomically); a page without
    // one asks for a new file (SaveTextToNewFile).
    void SaveText() override;
    void SaveTextAs() override;
    void Convert() override;

    const QStringList& Lines() const { return fCoreText; }
    const QString& SourceFile() const { return fSourceFile; }
    void SetSourceFile(const QString& name) { fSourceFile = name; }
    TextFileEncoding FileEncoding() const { return fEncoding; }
    bool IsHTML() const;

    // The lines to show and print: each line as a report line (TextPageReportLine), or with
    // LinkLines the plain lines joined into paragraphs ("<@>" in front). Never asks anything.
    QStringList ViewLines() const;
    const QStringList* ViewText() const override;

    // --- item operations ---
    std::unique_ptr<TBaseItem> CreateCopy() const override;
    void CopyFrom(const TBaseItem& other) override;
    int DefPrint() const override { return 256; }
    int ValidPrtOps() const override { return 257; }
    QString GetCaption() const override;
    QStringList GetPrintLines(int PrintWhat) const override;
    QStringList DefPrintLines() const override { return GetPrintLines(DefPrint()); }
    QString ItemName() const override;
    QString PrintDesc(int Op) const override;
    QString PrjMgrLine() const override;
    void AddQALines(QStringList& ts) override;
    void AddSummaryLines(QStringList& ts) override;
    void XMLSaveToNode(TXmlNode& Node) override;
    void Refresh(int DebugTrack) override;
    void UpdateCaption() override;
    // Item OldId becomes NewId: the page's number, then its windows' captions.
    bool Renumber(int OldId, int NewId) override;
    void RetagWin(int NewTag) override;
    void Disp(bool BTF) override;
    void DispHTML(bool BTF);
    void Edit() override;
    void ClearNotes() override {}

    // Reads the user text page's file (kind UTP only). An empty or missing name asks for one.
    void ReadUTP(const QString& fn) override;
    // The save dialog "SAVE TEXT TO DISK" for a page without a file; true when written (the page
    // then names the new file). A cancelled dialog shows "Save cancelled".
    bool SaveTextToNewFile();
    // Writes the lines to the page's own file; true when written (failures are shown).
    bool WriteOwnFile();

    // --- project-file block ---
    void AddSaveLines(QStringList& ts) override;
    void Process(QString& lcm) override;
    // With `currentForm`, a line the page's block needs that is missing is named with the default
    // the page takes.
    void FileBlockRead(const QStringList& lines, bool currentForm) override;
    // The page's keys ("u"), its start and end lines and its quoted text lines.
    FileKeyOfLine FileKeyOf(const QString& line) const override;

private:
    bool writeLinesTo(const QString& path, TextFileEncoding encoding);
    QString resolvedName(const QString& name) const;

    QStringList fCoreText;
    QString fSourceFile;
    bool fLinkLines = false;
    KeptFileCodes fKeptCodes;   // a link-lines or literal-lines value that is neither Y nor N, kept as read
    bool fLiteralBlock = false; // the block being read carries "ue [literal lines]=Y" (or a kept value)
    bool fLiteralGiven = false; // the file gave "ue [literal lines]=Y": written back whatever the lines
    bool fTextEnded = false;    // the block being read has given its end line ("¯")
    TextFileEncoding fEncoding = TextFileEncoding::None;
    // A file name ("uf") the read named (empty, or finding no file), kept as read while the page
    // still names the file it was resolved to (null: none kept).
    QString fFileAsRead;
    QString fFileResolved;
    mutable QStringList fViewLines;
};

// Registers the text page kinds (UTP and PTP).
void RegisterPageKinds(ItemKindRegistry& registry);

} // namespace vt
