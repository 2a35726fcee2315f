#pragma once

// Embedded-document pages (kind OLE): a project item holding one document of another program (a
// picture, a spreadsheet, a PDF), shown in a page window and opened with the desktop's own
// application.
//
// A page's document is embedded (its bytes and original file name) or linked (the name of a file).
// Embedded documents live in the side file beside the project: a compound file named like the
// project file with the extension ".OLE", one stream per document named by the page's object
// number (OLEId) in decimal, in the format of platform/EmbeddedDoc.h. A stream without that format
// (an object another program embedded) is kept byte for byte and offers nothing to do with it.
//
// Every document is held in memory once read, so a project without a file name keeps its documents
// in memory (no ".OLE" is written in the current folder) and a save under a new name writes every
// document, foreign ones included, into the new side file. One save of the project writes the
// side file once (StageToStore for each page, then CommitStore).
//
// A file at the side-file path that is not a compound file is never replaced: "not an
// embedded-document file" is reported and nothing is written there.
//
// This is the headless half; the page window goes through OLEWindowPort.

#include "project/BaseItem.h"
#include "project/FieldDomain.h"
#include "project/FileValues.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <memory>

namespace vt
{

// The description of an embedded or linked object ("xj"), shown in the page's caption, the project
// manager and the printed list: one line of at most 60 characters, as a location. The file writes
// it as typed, so a ";" (which would split the line) cannot be held. Typed where "Change
// Description" asks for it, a text outside this is refused with its reason and the description is
// kept; a longer one a file gives is kept whole, named in the read's warning and saved as read.
inline constexpr FieldDomain kOleDescDomain{"OLE object", "xj", "description",    FieldForm::Text, 0, 60, "",
                                            "",           "",   FileTextForm::Raw};

class TOLEItem;
class ItemKindRegistry;

// Size modes of the page window (the numbers are stored nowhere, the names are).
enum TSizeMode { smClip = 0, smCenter = 1, smScale = 2, smStretch = 3, smAutoSize = 4 };
enum TOLEPrintArea { paClient = 0, paPage = 1 };

// What the page holds.
enum class DocKind { Empty, Embedded, Linked, Foreign };

// The window side of the pages; every method does nothing by default.
class OLEWindowPort
{
public:
    virtual ~OLEWindowPort() = default;
    virtual bool hasWindow(const TOLEItem& page) const { return false; }
    // Shows the page window (made when needed), brought to the front when bring is set.
    virtual void show(TOLEItem& page, bool bring) {}
    virtual void updateCaption(TOLEItem& page) {}
    // The window's menu ticks and content follow the page.
    virtual void refresh(TOLEItem& page) {}
    virtual void prepareToClose(TOLEItem& page) {}
    virtual void forceClose(TOLEItem& page) {}
    virtual void retag(TOLEItem& page, int newTag) {}
    // "Insert Object" on the page's window (a new page runs it at once).
    virtual void insertObject(TOLEItem& page) {}
};
OLEWindowPort& OLEWindows();
void SetOLEWindowPort(OLEWindowPort* port);

// The program-wide object-number counter: 1 after the project is emptied.
void ResetOLEObjectNo();
int NextOLEObjectNo();
int PeekOLEObjectNo();

// The side file of a project file: its path with the extension replaced by ".OLE"; empty for a
// project without a file name.
QString SideFilePath(const QString& projectPath);

// A size-mode word of the project file ("Auto", "Stretch", "Clip", "Middle", anything else Scale).
TSizeMode SizeModeFromText(const QString& text);
QString SizeModeText(TSizeMode mode);

// Abstract base of the pages (the operations the item list and the window call).
class TBaseOLEItem : public TBaseItem, public EmbeddedDocOps
{
public:
    TBaseOLEItem(TItemTypes What, int Id, int WinNo, TWinOps WinOp);

    virtual QString GetObjDesc() const = 0;
    virtual void SetObjDesc(const QString& text) = 0;
    virtual void NoteFormClosed() = 0;

    int DefPrint() const override { return 256; }
    int ValidPrtOps() const override { return 257; }
    void AddQALines(QStringList& ts) override;

    TSizeMode DispSzMode() const { return fDispSzMode; }
    void SetDispSzMode(TSizeMode mode);
    TOLEPrintArea PrintArea() const { return fPrintArea; }
    void SetPrintArea(TOLEPrintArea area);
    bool PrintHeading() const { return fPrintHeading; }
    void SetPrintHeading(bool on);

    bool Linked = false;
    int OLEId = 0;
    QString SourceFile;

protected:
    TSizeMode fDispSzMode = smAutoSize;
    mutable QString fObjDesc;
    TOLEPrintArea fPrintArea = paClient;
    bool fPrintHeading = true;
    // Heading, size and print-area values of the file that are none of their codes, kept as read.
    KeptFileCodes fKeptCodes;
};

class TOLEItem : public TBaseOLEItem
{
public:
    // The page takes the next object number (NextOLEObjectNo).
    TOLEItem(TItemTypes What, int Id, int WinNo, TWinOps WinOp);
    ~TOLEItem() override;

    // --- the document ---
    DocKind Kind() const { return fKind; }
    bool HasObject() const { return fKind != DocKind::Empty; }
    // A document the program can show and open (not a foreign object).
    bool HasVerbs() const { return fKind == DocKind::Embedded || fKind == DocKind::Linked; }
    bool Modified() const { return fModified; }
    void SetModified(bool value) { fModified = value; }
    // The original file name (embedded) or the linked file's name, without folder.
    QString DocName() const;
    // The document's bytes (a linked file is read; empty when it cannot be).
    QByteArray DocBytes() const;
    // The type's description ("PNG image"), "Unknown object" for a foreign object.
    QString TypeName() const;
    // The picture of the document when Qt can read it as one; a null image otherwise.
    QImage Picture() const;
    // The object's extent in pixels: the picture's size, else the size of its icon and name.
    QSize Extent() const;

    // Embeds a file's bytes (false with *error when it cannot be read), or links to a file (it must
    // be a regular file). Either takes a new object number and marks the page modified.
    bool EmbedFile(const QString& path, QString* error = nullptr);
    bool LinkFile(const QString& path, QString* error = nullptr);
    void EmbedBytes(const QString& fileName, const QByteArray& bytes);
    // Removes the document: OLEId -1.
    void DeleteObject();
    // Takes back the bytes of an opened copy; true when they differed (the page is then modified
    // and the project changed).
    bool TakeBackBytes(const QByteArray& bytes);

    // --- TBaseOLEItem ---
    QString GetObjDesc() const override;
    void SetObjDesc(const QString& text) override;
    void SaveToStore() override;
    void StageToStore(const QString& projectPath) override;
    void CommitStore() override;
    void NoteFormClosed() override { fHasForm = false; }
    void ForceCloseWindow() override;
    void PrepareToClose() override;
    void NoteFormOpened() { fHasForm = true; }

    // Reads the page's stream from the side file (a missing stream is a flash; a read error the
    // message box "OLEItem error" and a std::runtime_error).
    void ReadFromStore();
    // A linked page links again; an embedded page with OLEId >= 0 reads its stream.
    void Reload();

    // --- item operations ---
    std::unique_ptr<TBaseItem> CreateCopy() const override;
    QString GetCaption() const override;
    QStringList GetPrintLines(int PrintWhat) const override;
    QStringList DefPrintLines() const override { return GetPrintLines(DefPrint()); }
    QString PrintDesc(int Op) const override;
    QString ItemName() const override { return QStringLiteral("Embedded document"); }
    std::unique_ptr<TJPEG> JPEG(int ImageNo, TBMPRect Sz) override;
    // A picture of the given size with the object drawn over it (aspect kept).
    QImage GetBMP(int width, int height) const;
    QString PrjMgrLine() const override;
    void AddSaveLines(QStringList& ts) override;
    void AddSummaryLines(QStringList& ts) override;
    void XMLSaveToNode(TXmlNode& Node) override;
    void UpdateCaption() override;
    // The page's window shows its new number at once: the page does not show itself while the
    // list renumbers.
    bool Renumber(int OldId, int NewId) override;
    void RetagWin(int NewTag) override;
    void Disp(bool BTF) override;
    void Edit() override;
    void Refresh(int) override {}
    void Process(QString& lcm) override;
    // With `currentForm`, a line the page's block needs that is missing is named with the default
    // the page takes.
    void FileBlockRead(const QStringList& lines, bool currentForm) override;
    // The page's keys ("x").
    FileKeyOfLine FileKeyOf(const QString& line) const override;
    void ClearNotes() override {}

    bool CreateFinished = false;

private:
    DocKind fKind = DocKind::Empty;
    QString fName;     // embedded: the original file name
    QByteArray fBytes; // embedded: the document; foreign: the stream as read
    bool fModified = false;
    bool fHasForm = false;
    // The file names a stored document that its side file does not hold (the side file missing or
    // without it): the number is written back as read, so that the document is found again when
    // the side file that holds it is put back beside the project.
    bool fStoreMissing = false;
    // The file names a linked file that does not exist ("xf"): the page is a link waiting for its
    // file, shows no document, reads no stream under its number, and writes the name back as read.
    bool fLinkMissing = false;
    // The file gave neither the stored object number nor the number of a removed object ("xn",
    // "xm"): named missing when read, and written by neither line until the page is given a
    // document of its own, so that the save read again names it missing again.
    bool fNumberMissing = false;
    // A stored object number ("xn") or a removed object's number ("xm") was read in the block:
    // the two lines are one number, and a second of them is named and kept as read.
    bool fNumberRead = false;
    // The stored object number as the file wrote it ("007"): written back as read while the side
    // file holds no document under it (the number is named when read), so that it reads the same.
    QString fNumberTextAsRead;
    // The file gave the print options ("xo"): written back even at the default.
    bool fPrintOpsRead = false;
    // A document of the page's own (inserted, linked or removed) replaces an object number kept
    // as read from the file.
    void ForgetReadNumber();
};

// Draws the object into rect of a painter-sized image: the picture in the size mode, or the
// type's icon and the name.
void DrawDocument(QImage& target, const TOLEItem& page, TSizeMode mode);

// Registers the kind OLE and the counter's reset with the emptied project.
void RegisterEmbeddedDocKinds(ItemKindRegistry& registry);

} // namespace vt
