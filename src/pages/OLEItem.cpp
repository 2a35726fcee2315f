#include "pages/OLEItem.h"

#include "core/MainFlags.h"
#include "core/MainLink.h"
#include "core/MessageBoxes.h"
#include "core/NumberText.h"
#include "core/TextUtils.h"
#include "pages/DocumentCopies.h"
#include "platform/CompoundFile.h"
#include "platform/EmbeddedDoc.h"
#include "platform/Jpeg.h"
#include "platform/Xml.h"
#include "project/FileValues.h"
#include "project/ItemKindRegistry.h"
#include "project/MsgCalls.h"
#include "project/ProjectReader.h"
#include "project/ProjectValues.h"
#include "project/UserTextFile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMap>
#include <QMimeDatabase>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

namespace vt
{

namespace
{

OLEWindowPort* g_port = nullptr;
int g_objectNo = 1;

// Streams staged by a save of every page, written by CommitStore in one go.
struct PendingSideFile {
    QString path;
    QMap<QString, QByteArray> streams;
    // A save under a new name: the side file the project's documents were read from (empty for
    // a save to the same name), and the documents a page names that it does not hold.
    QString source;
    QStringList notHeld;
};
PendingSideFile& Pending()
{
    static PendingSideFile p;
    return p;
}

const QString kNotSideFile = QStringLiteral("not an embedded-document file");
constexpr qint64 kMaxDocumentBytes = 512LL * 1024 * 1024;
const QSize kIconExtent(240, 120);

QString ItemNoText(int id)
{
    return QStringLiteral("Item ") + QString::number(id);
}

// A save under a new name takes along every document of the side file the project was read from
// that no page wrote (a page whose number line was missing or refused, a document removed since):
// the new side file holds what the old one held, so nothing stored is left behind. What cannot be
// taken along is said.
void TakeAlongUnstaged(PendingSideFile& p)
{
    if (p.source.isEmpty() || !QFileInfo::exists(p.source))
        return;
    CompoundFile old;
    if (!old.Open(p.source, CompoundOpen::ReadOnly)) {
        p.notHeld << QStringLiteral("the documents of ") + p.source + QStringLiteral(" (") +
                         (old.Error() == QLatin1String("not a compound file") ? kNotSideFile : old.Error()) +
                         QLatin1Char(')');
        return;
    }
    for (const QString& name : old.ElementNames()) {
        if (p.streams.contains(name))
            continue;
        if (const auto bytes = old.ReadStream(name))
            p.streams.insert(name, *bytes);
        else
            p.notHeld << QStringLiteral("the stored object \"") + name + QStringLiteral("\" of ") + p.source +
                             QStringLiteral(" (") + old.Error() + QLatin1Char(')');
    }
}

// Writes the staged streams; false (reported) when the side file cannot be written.
bool WritePending()
{
    PendingSideFile& p = Pending();
    TakeAlongUnstaged(p);
    const QStringList notHeld = std::exchange(p.notHeld, {});
    p.source.clear();
    if (!notHeld.isEmpty() && !p.path.isEmpty())
        ShowTaskMessage(QStringLiteral("Embedded documents not saved"),
                        QStringLiteral("The save under the new name could not write every embedded "
                                       "document beside it: ") +
                            notHeld.join(QStringLiteral("; ")) + QLatin1Char('.'),
                        QStringLiteral("File: ") + p.path);
    if (p.path.isEmpty() || p.streams.isEmpty()) {
        p.streams.clear();
        return true;
    }
    CompoundFile file;
    bool ok = file.Open(p.path, CompoundOpen::CreateIfMissing);
    if (ok) {
        for (auto it = p.streams.constBegin(); it != p.streams.constEnd(); ++it)
            file.WriteStream(it.key(), it.value());
        ok = file.Commit();
    }
    if (!ok) {
        const QString why =
            file.Error() == QLatin1String("not a compound file") ? kNotSideFile : file.Error();
        ShowTaskMessage(QStringLiteral("OLEItem error"),
                        QStringLiteral("The embedded documents could not be saved: ") + why,
                        QStringLiteral("File: ") + p.path);
    }
    p.streams.clear();
    return ok;
}

QImage ReadPicture(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    QImage img;
    if (reader.canRead())
        img = reader.read();
    return img;
}

} // namespace

OLEWindowPort& OLEWindows()
{
    static OLEWindowPort none;
    return g_port ? *g_port : none;
}

void SetOLEWindowPort(OLEWindowPort* port)
{
    g_port = port;
}

void ResetOLEObjectNo()
{
    g_objectNo = 1;
}

int NextOLEObjectNo()
{
    return g_objectNo++;
}

int PeekOLEObjectNo()
{
    return g_objectNo;
}

QString SideFilePath(const QString& projectPath)
{
    if (projectPath.isEmpty())
        return {};
    const QFileInfo info(projectPath);
    const QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString base = dot > 0 ? name.left(dot) : name;
    return info.path() + QLatin1Char('/') + base + QStringLiteral(".OLE");
}

TSizeMode SizeModeFromText(const QString& text)
{
    if (text.startsWith(QLatin1String("St"), Qt::CaseInsensitive))
        return smStretch;
    if (text.startsWith(QLatin1Char('A'), Qt::CaseInsensitive))
        return smAutoSize;
    if (text.startsWith(QLatin1Char('C'), Qt::CaseInsensitive))
        return smClip;
    if (text.startsWith(QLatin1Char('M'), Qt::CaseInsensitive))
        return smCenter;
    return smScale;
}

QString SizeModeText(TSizeMode mode)
{
    switch (mode) {
    case smClip:
        return QStringLiteral("Clip");
    case smCenter:
        return QStringLiteral("Middle");
    case smScale:
        return QStringLiteral("Scale");
    case smStretch:
        return QStringLiteral("Stretch");
    case smAutoSize:
        break;
    }
    return QStringLiteral("Auto");
}

// ---- TBaseOLEItem --------------------------------------------------------------------------------

TBaseOLEItem::TBaseOLEItem(TItemTypes What, int Id, int WinNo, TWinOps WinOp)
    : TBaseItem(What, Id, WinNo, WinOp)
{
}

void TBaseOLEItem::SetDispSzMode(TSizeMode mode)
{
    if (mode == fDispSzMode)
        return;
    fDispSzMode = mode;
    fKeptCodes.Accept(QStringLiteral("xs"));
    PostToMain(Msg::wmProjectChanged);
}

void TBaseOLEItem::SetPrintArea(TOLEPrintArea area)
{
    if (area == fPrintArea)
        return;
    fPrintArea = area;
    fKeptCodes.Accept(QStringLiteral("xp"));
    PostToMain(Msg::wmProjectChanged);
}

void TBaseOLEItem::SetPrintHeading(bool on)
{
    if (on == fPrintHeading)
        return;
    fPrintHeading = on;
    fKeptCodes.Accept(QStringLiteral("xh"));
    PostToMain(Msg::wmProjectChanged);
}

void TBaseOLEItem::AddQALines(QStringList& ts)
{
    const QString id = QString::number(UniqueId());
    ts << id + QStringLiteral(",ItemType,OLE page");
    ts << id + QStringLiteral(",OLE Desc,") + GetObjDesc();
}

// ---- TOLEItem: the document ---------------------------------------------------------------------

TOLEItem::TOLEItem(TItemTypes What, int Id, int WinNo, TWinOps WinOp) : TBaseOLEItem(What, Id, WinNo, WinOp)
{
    OLEId = NextOLEObjectNo();
    CreateFinished = true;
}

TOLEItem::~TOLEItem()
{
    DocumentCopies::Instance().Forget(*this);
    if (fHasForm)
        OLEWindows().forceClose(*this);
}

void TOLEItem::ForgetReadNumber()
{
    fKeptCodes.Accept(QStringLiteral("xn"));
    fKeptCodes.Accept(QStringLiteral("xm"));
    fNumberMissing = false;
    fNumberTextAsRead.clear();
}

QString TOLEItem::DocName() const
{
    if (fKind == DocKind::Linked)
        return QFileInfo(SourceFile).fileName();
    return fName;
}

QByteArray TOLEItem::DocBytes() const
{
    if (fKind != DocKind::Linked)
        return fKind == DocKind::Embedded ? fBytes : QByteArray();
    QFile f(SourceFile);
    if (!UserTextFileExists(SourceFile) || QFileInfo(SourceFile).size() > kMaxDocumentBytes ||
        !f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

QString TOLEItem::TypeName() const
{
    if (fKind == DocKind::Foreign)
        return QStringLiteral("Unknown object");
    if (fKind == DocKind::Empty)
        return {};
    const QMimeDatabase db;
    QMimeType type = db.mimeTypeForFile(DocName(), QMimeDatabase::MatchExtension);
    if (!type.isValid() || type.isDefault())
        type = db.mimeTypeForData(DocBytes());
    return type.comment().isEmpty() ? type.name() : type.comment();
}

QImage TOLEItem::Picture() const
{
    if (!HasVerbs())
        return {};
    return ReadPicture(DocBytes());
}

QSize TOLEItem::Extent() const
{
    const QImage img = Picture();
    return img.isNull() ? kIconExtent : img.size();
}

bool TOLEItem::EmbedFile(const QString& path, QString* error)
{
    QFile f(path);
    if (!UserTextFileExists(path) || QFileInfo(path).size() > kMaxDocumentBytes ||
        !f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("The file could not be read");
        return false;
    }
    EmbedBytes(QFileInfo(path).fileName(), f.readAll());
    return true;
}

bool TOLEItem::LinkFile(const QString& path, QString* error)
{
    if (!UserTextFileExists(path)) {
        if (error)
            *error = QStringLiteral("The file associated with this OLE page could not be found");
        return false;
    }
    DocumentCopies::Instance().Forget(*this);
    fKind = DocKind::Linked;
    fStoreMissing = false;
    fLinkMissing = false;
    ForgetReadNumber();
    Linked = true;
    SourceFile = QFileInfo(path).absoluteFilePath();
    fName.clear();
    fBytes.clear();
    OLEId = NextOLEObjectNo();
    fObjDesc.clear();
    fModified = false;
    PostToMain(Msg::wmProjectChanged);
    return true;
}

void TOLEItem::EmbedBytes(const QString& fileName, const QByteArray& bytes)
{
    DocumentCopies::Instance().Forget(*this);
    fKind = DocKind::Embedded;
    fStoreMissing = false;
    fLinkMissing = false;
    ForgetReadNumber();
    Linked = false;
    SourceFile.clear();
    fName = QFileInfo(fileName).fileName();
    fBytes = bytes;
    OLEId = NextOLEObjectNo();
    fObjDesc.clear();
    fModified = true;
    PostToMain(Msg::wmProjectChanged);
}

void TOLEItem::DeleteObject()
{
    DocumentCopies::Instance().Forget(*this);
    fKind = DocKind::Empty;
    fStoreMissing = false;
    fLinkMissing = false;
    ForgetReadNumber();
    Linked = false;
    SourceFile.clear();
    fName.clear();
    fBytes.clear();
    OLEId = -1;
    fModified = false;
    PostToMain(Msg::wmProjectChanged);
}

bool TOLEItem::TakeBackBytes(const QByteArray& bytes)
{
    if (fKind != DocKind::Embedded || bytes == fBytes)
        return false;
    fBytes = bytes;
    fModified = true;
    UpdateCaption();
    PostToMain(Msg::wmProjectChanged);
    PostToMain(Msg::wmPrjMgrUpdate);
    return true;
}

// ---- descriptions and captions --------------------------------------------------------------------

QString TOLEItem::GetObjDesc() const
{
    if (fObjDesc.isEmpty() && HasObject()) {
        QString d = TypeName();
        if (fKind == DocKind::Linked)
            d += QStringLiteral(" (") + DocName() + QLatin1Char(')');
        else if (fKind == DocKind::Embedded && !fName.isEmpty())
            d += QStringLiteral(": ") + fName;
        return d;
    }
    return fObjDesc;
}

void TOLEItem::SetObjDesc(const QString& text)
{
    if (text == fObjDesc)
        return;
    fObjDesc = text;
    SendToMain(Msg::wmPrjMgrUpdate);
    PostToMain(Msg::wmProjectChanged);
}

QString TOLEItem::GetCaption() const
{
    const QString c = TBaseItem::GetCaption();
    QString caption = HasObject() ? c + QStringLiteral(": OLE object: ") + GetObjDesc()
                                  : c + QStringLiteral(": OLE object");
    if (!HasObject() && CreateFinished)
        caption += QStringLiteral(" EMPTY!");
    else if (fModified)
        caption += QStringLiteral(" *"); // changed since the side file was written
    return caption;
}

QString TOLEItem::PrjMgrLine() const
{
    const QString n = FloatToStrPadded(3, 0, Id()) + QStringLiteral(": ");
    if (fKind == DocKind::Foreign)
        return n + QStringLiteral("OLE Page [Unknown content]");
    const QString d = GetObjDesc();
    return n + (d.isEmpty() ? QStringLiteral("OLE Page [Empty]") : d);
}

QString TOLEItem::PrintDesc(int Op) const
{
    return Op == 256 ? QStringLiteral("Embedded document") : QStringLiteral("N/A");
}

void TOLEItem::AddSummaryLines(QStringList& ts)
{
    QString line =
        QStringLiteral("%1").arg(Id(), 3) + QStringLiteral(":<!>OLE object: ") + ReportQuoted(GetObjDesc());
    if (!HasObject())
        line += QStringLiteral(" Unassigned");
    else if (fKind == DocKind::Foreign)
        line += QStringLiteral(" Unknown object type");
    else if (fKind == DocKind::Linked)
        line += QStringLiteral(" (") + ReportQuoted(SourceFile) + QLatin1Char(')');
    ts << QString(QChar(31)) + QChar(1) + line;
}

QStringList TOLEItem::GetPrintLines(int) const
{
    QStringList lines;
    if (HasObject())
        lines << QString(QChar(fPrintArea == paPage ? 15 : 14)) + QString::number(Id());
    return lines;
}

void TOLEItem::UpdateCaption()
{
    TBaseItem::UpdateCaption();
    OLEWindows().updateCaption(*this);
}

bool TOLEItem::Renumber(int OldId, int NewId)
{
    const bool mine = TBaseItem::Renumber(OldId, NewId);
    if (mine)
        UpdateCaption();
    return mine;
}

void TOLEItem::RetagWin(int NewTag)
{
    TBaseItem::RetagWin(NewTag);
    OLEWindows().retag(*this, NewTag);
}

void TOLEItem::Disp(bool BTF)
{
    if (Flags().Loading)
        return;
    OLEWindows().show(*this, BTF);
}

void TOLEItem::Edit()
{
    if (fKind == DocKind::Foreign) {
        ShowTaskInfo(QStringLiteral("Edit not possible"),
                     QStringLiteral("The appropriate server program for this content could not be found"));
        return;
    }
    Disp(true);
}

std::unique_ptr<TBaseItem> TOLEItem::CreateCopy() const
{
    // Pages are never copied (the item list refuses before asking).
    throw TItemAssertion(QStringLiteral("TOLEItem.CreateCopy called"), "OLEItem", __LINE__);
}

// ---- pictures ------------------------------------------------------------------------------------

void DrawDocument(QImage& target, const TOLEItem& page, TSizeMode mode)
{
    QPainter p(&target);
    const QRect area = target.rect();
    const QImage pic = page.Picture();
    if (!pic.isNull()) {
        QRect r(QPoint(0, 0), pic.size());
        switch (mode) {
        case smClip:
            break;
        case smCenter:
            r.moveCenter(area.center());
            break;
        case smStretch:
            r = area;
            break;
        case smScale:
        case smAutoSize: {
            const QSize s = pic.size().scaled(area.size(), Qt::KeepAspectRatio);
            r = QRect(QPoint(0, 0), s);
            r.moveCenter(area.center());
            break;
        }
        }
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(r, pic);
        return;
    }
    if (!page.HasObject())
        return;
    // A document that is no picture: a sheet with a folded corner, its type and its name.
    const int h = std::max(24, std::min(area.height() / 2, 64));
    const int w = h * 3 / 4;
    const QRect sheet(area.center().x() - w / 2, area.top() + std::max(4, area.height() / 6), w, h);
    const int fold = w / 3;
    QPolygon outline;
    outline << sheet.topLeft() << QPoint(sheet.right() - fold, sheet.top())
            << QPoint(sheet.right(), sheet.top() + fold) << sheet.bottomRight() << sheet.bottomLeft();
    p.setPen(QPen(Qt::darkGray, 2));
    p.setBrush(page.HasVerbs() ? QColor(235, 240, 250) : QColor(230, 230, 230));
    p.drawPolygon(outline);
    p.drawLine(QPoint(sheet.right() - fold, sheet.top()), QPoint(sheet.right() - fold, sheet.top() + fold));
    p.drawLine(QPoint(sheet.right() - fold, sheet.top() + fold), QPoint(sheet.right(), sheet.top() + fold));
    const QString ext = QFileInfo(page.DocName()).suffix().toUpper().left(4);
    p.setPen(Qt::black);
    if (!ext.isEmpty())
        p.drawText(sheet, Qt::AlignCenter, ext);
    const QRect text(area.left() + 4, sheet.bottom() + 6, area.width() - 8,
                     area.bottom() - sheet.bottom() - 6);
    const QString label = page.HasVerbs() ? page.DocName() + QLatin1Char('\n') + page.TypeName()
                                          : QStringLiteral("Unknown object type");
    p.drawText(text, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, label);
}

QImage TOLEItem::GetBMP(int width, int height) const
{
    QImage img(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
    img.fill(Qt::white);
    if (HasObject())
        DrawDocument(img, *this, smScale);
    return img;
}

std::unique_ptr<TJPEG> TOLEItem::JPEG(int, TBMPRect Sz)
{
    if (!HasObject() || Sz.Width == 0)
        return std::make_unique<TJPEG>();
    const QSize ext = Extent();
    const double h = std::round(static_cast<double>(Sz.Width) * ext.height() / std::max(1, ext.width()));
    const int height = static_cast<int>(std::clamp(h, 1.0, 65535.0));
    return std::make_unique<TJPEG>(EncodeJpeg(GetBMP(Sz.Width, height)));
}

// ---- side file -----------------------------------------------------------------------------------

void TOLEItem::StageToStore(const QString& projectPath)
{
    const QString side = SideFilePath(projectPath.isEmpty() ? ProjectFilePath() : projectPath);
    if (side.isEmpty())
        return; // an unnamed project keeps its documents in memory
    PendingSideFile& p = Pending();
    if (p.path != side) {
        if (!p.streams.isEmpty() || !p.source.isEmpty())
            WritePending();
        p.path = side;
    }
    // Every page of a save under a new name, with a document or not, names the side file its
    // documents come from.
    if (!projectPath.isEmpty()) {
        const QString from = SideFilePath(ProjectFilePath());
        if (!from.isEmpty() && QFileInfo(from).absoluteFilePath() != QFileInfo(side).absoluteFilePath())
            p.source = from;
    }
    // A stored document the old side file does not hold cannot be written beside the new name.
    if (fStoreMissing && !Linked && OLEId >= 0 && !p.source.isEmpty())
        p.notHeld << QStringLiteral("item %1's stored object %2 (not held beside the project it was read "
                                    "from)")
                         .arg(Id())
                         .arg(OLEId);
    if (Linked || (fKind != DocKind::Embedded && fKind != DocKind::Foreign) || OLEId < 0)
        return;
    p.streams.insert(QString::number(OLEId),
                     fKind == DocKind::Embedded ? EncodeEmbeddedDoc({fName, fBytes}) : fBytes);
    fModified = false;
}

void TOLEItem::CommitStore()
{
    WritePending();
}

void TOLEItem::SaveToStore()
{
    StageToStore(QString());
    CommitStore();
}

void TOLEItem::ReadFromStore()
{
    const QString side = SideFilePath(ProjectFilePath());
    const QString name = QString::number(OLEId);
    // Why the document cannot be read from the side file; empty when it was read.
    QString problem;
    CompoundFile file;
    const bool exists = !side.isEmpty() && QFileInfo::exists(side);
    if (side.isEmpty()) {
        // A project without a file (read from no file, or not yet saved) has no side file: the
        // page holds its documents in memory and shows none it was not given.
        problem = QStringLiteral("the project has no file beside which its side file stands");
    } else if (!exists) {
        problem = QStringLiteral("its side file \"%1\" is missing").arg(QFileInfo(side).fileName());
    } else if (!file.Open(side, CompoundOpen::ReadOnly)) {
        problem =
            QStringLiteral("its side file \"%1\" cannot be read (%2)")
                .arg(QFileInfo(side).fileName(),
                     file.Error() == QLatin1String("not a compound file") ? kNotSideFile : file.Error());
    } else if (!file.ElementNames().contains(name)) {
        problem = QStringLiteral("the stored object number names no document stored beside the project file");
    } else if (const auto bytes = file.ReadStream(name); !bytes) {
        problem = QStringLiteral("its side file \"%1\" cannot be read (%2)")
                      .arg(QFileInfo(side).fileName(), file.Error());
    } else {
        fStoreMissing = false;
        if (auto doc = DecodeEmbeddedDoc(*bytes)) {
            fKind = DocKind::Embedded;
            fName = doc->fileName;
            fBytes = doc->bytes;
        } else {
            fKind = DocKind::Foreign; // kept byte for byte
            fName.clear();
            fBytes = *bytes;
        }
        Linked = false;
    }
    if (!problem.isEmpty()) {
        // A side file that is missing, empty, cut short or damaged, or that lacks the page's
        // document: the page keeps its number (the save writes it back, so the document shows
        // again once the side file that holds it is put back) and shows no document meanwhile.
        // While a project file is read the read's warning names it; otherwise the page says so.
        fStoreMissing = true;
        if (side.isEmpty() ||
            !NoteValueRefusedOnRead(Id(), QStringLiteral("xn"), name,
                                    problem + QStringLiteral(": the page shows no document until it "
                                                             "is put back, and the save writes the "
                                                             "number back")))
            ShowFlashMessage(QStringLiteral("Could not find OLE data for Item ") + QString::number(Id()),
                             problem);
    }
    fModified = false;
    OLEWindows().refresh(*this);
    PostToMain(Msg::wmPrjMgrUpdate);
}

void TOLEItem::Reload()
{
    if (Linked && UserTextFileExists(SourceFile)) {
        fKind = DocKind::Linked;
        fLinkMissing = false;
        fModified = false;
    } else if (!Linked && OLEId >= 0) {
        ReadFromStore();
    }
    OLEWindows().refresh(*this);
}

void TOLEItem::ForceCloseWindow()
{
    if (fHasForm)
        OLEWindows().forceClose(*this);
    fHasForm = false;
}

void TOLEItem::PrepareToClose()
{
    if (fHasForm)
        OLEWindows().prepareToClose(*this);
}

// ---- project file and XML ------------------------------------------------------------------------

void TOLEItem::AddSaveLines(QStringList& ts)
{
    ts << QStringLiteral("Item ") + QString::number(Id()) + QStringLiteral("=X (OLE object)");
    ts << QStringLiteral("x# [Unique ID]=") +
              fKeptCodes.AsRead(QStringLiteral("x#"), QString::number(UniqueId()));
    // Written empty too: a line missing from the file is named, never taken as no description.
    ts << QStringLiteral("xj [description]=") + fObjDesc;
    if (fKind == DocKind::Linked || fLinkMissing)
        ts << QStringLiteral("xf [linked file]=") + SourceFile;
    if (HasObject() || fStoreMissing || fLinkMissing || fKeptCodes.Holds(QStringLiteral("xn")) ||
        HoldsLineAsRead(QStringLiteral("xn")))
        ts << QStringLiteral("xn [stored object number]=") +
                  fKeptCodes.AsRead(QStringLiteral("xn"), fStoreMissing && !fNumberTextAsRead.isEmpty()
                                                              ? fNumberTextAsRead
                                                              : QString::number(OLEId));
    else if (!fNumberMissing)
        ts << QStringLiteral("xm [no object]=") +
                  fKeptCodes.AsRead(QStringLiteral("xm"), QString::number(OLEId));
    // A value that was none of its codes in the file goes back as it was read.
    ts << QStringLiteral("xh [print heading]=") +
              fKeptCodes.AsRead(QStringLiteral("xh"),
                                fPrintHeading ? QStringLiteral("Y") : QStringLiteral("N"));
    ts << QStringLiteral("xs [display size]=") +
              fKeptCodes.AsRead(QStringLiteral("xs"), SizeModeText(fDispSzMode));
    ts << QStringLiteral("xp [print]=") +
              fKeptCodes.AsRead(QStringLiteral("xp"),
                                fPrintArea == paPage ? QStringLiteral("Page") : QStringLiteral("Client"));
    // The print choice for Print Project, only when it is not the default (a reader without the
    // line takes the default).
    if (PrtPrjOps != DefPrint() || fPrintOpsRead || fKeptCodes.Holds(QStringLiteral("xo")))
        ts << QStringLiteral("xo [print ops]=") +
                  fKeptCodes.AsRead(QStringLiteral("xo"), QString::number(PrtPrjOps));
    // The document itself goes into the side file with the save of every page (SaveOLEData).
}

void TOLEItem::Process(QString& lcm)
{
    if (lcm.size() <= 1 || lcm.at(0) != QLatin1Char('x'))
        return;
    const QString line = lcm;
    // The page's object number is given once in its block, by "xn" or by "xm": a second line of
    // either is no number of the page's. It is named and written back as read, the number first
    // read standing (never a number the page's document is not stored under).
    if ((line.at(1) == QLatin1Char('n') || line.at(1) == QLatin1Char('m')) && ReadingCurrentFormFile() &&
        std::exchange(fNumberRead, true)) {
        KeepUnreadBlockLine(*this, line);
        lcm.clear();
        return;
    }
    switch (line.at(1).unicode()) {
    case u'#':
        if (const std::optional<int> v = fKeptCodes.ReadWhole(
                Id(), line, QStringLiteral("x#"), QStringLiteral("unique ID"), 1, kMaxFileUniqueId))
            SetUniqueId(*v);
        break;
    case u'f': {
        // A linked page names its file: a stream under its number is none of its own.
        const QString name = PrjValueText(line);
        SourceFile = name;
        Linked = true;
        fName.clear();
        fBytes.clear();
        fKind = DocKind::Empty;
        fLinkMissing = !UserTextFileExists(name);
        if (!fLinkMissing) {
            fKind = DocKind::Linked;
            fModified = false;
        } else if (!NoteValueRefusedOnRead(Id(), QStringLiteral("xf"), name,
                                           QStringLiteral("names a linked file that could not be found; the "
                                                          "page shows no document until the file is put "
                                                          "back, and the save writes the name back"))) {
            ShowTaskMessage(ItemNoText(Id()) + QStringLiteral(": OLE page error"),
                            QStringLiteral("Could not find linked file "), QStringLiteral("File: ") + name);
        }
        // The name is kept either way (a missing file is found again once it is put back): a
        // line read is never dropped by the save.
        break;
    }
    case u'h': {
        static const QStringList codes = {QStringLiteral("Y"), QStringLiteral("N")};
        if (const std::optional<int> i = fKeptCodes.Read(Id(), line, QStringLiteral("xh"),
                                                         QStringLiteral("print heading flag"), codes))
            fPrintHeading = *i == 0;
        break;
    }
    case u'j':
        fObjDesc = PrjValueText(line);
        CheckTextRead(kOleDescDomain, QStringLiteral("xj"), fObjDesc);
        break;
    case u'm': {
        // The number of a page without a document ("-1" after a delete); any other text is kept
        // as read, and the page names no stream meanwhile.
        const std::optional<int> v = fKeptCodes.ReadWhole(
            Id(), line, QStringLiteral("xm"), QStringLiteral("number of the removed object"), -1, kMaxFileInt,
            QStringLiteral("the page holds no document"));
        OLEId = v.value_or(-1);
        SendToMain(Msg::wmOLEPageNoObject, OLEId);
        break;
    }
    case u'n': {
        // A number that is no whole number of 0 to 1,000,000 names no stream: it is kept as read
        // and the page holds no document meanwhile. It never takes a number guessed from the text
        // (the next free one is another page's document); the side file keeps the stream it names.
        // (The current form writes the number the document is stored under, never 0, which would
        // take the next free number in its place.)
        const std::optional<int> v = fKeptCodes.ReadWhole(
            Id(), line, QStringLiteral("xn"), QStringLiteral("stored object number"),
            ReadingCurrentFormFile() ? 1 : 0, kMaxFileInt,
            QStringLiteral("the page shows no document until the number is corrected or a document is "
                           "inserted"));
        if (!v) {
            OLEId = -1;
            UpdateCaption();
            break;
        }
        OLEId = *v;
        // (0 in an older file takes the next free number: the number written is that one.)
        fNumberTextAsRead = OLEId == 0 ? QString() : PrjValueText(line);
        if (OLEId == 0) {
            Disp(true);
            OLEId = NextOLEObjectNo();
        } else if (OLEId >= g_objectNo && OLEId < std::numeric_limits<int>::max()) {
            g_objectNo = OLEId + 1;
        }
        if (!Linked)
            ReadFromStore();
        UpdateCaption();
        break;
    }
    case u'o':
        // A value that is no whole number is kept as read (the page keeps the default meanwhile).
        fPrintOpsRead = true;
        if (const std::optional<int> v = fKeptCodes.ReadWhole(
                Id(), line, QStringLiteral("xo"), QStringLiteral("print options"), -kMaxFileInt, kMaxFileInt))
            PrtPrjOps = *v;
        break;
    case u'p': {
        static const QStringList codes = {QStringLiteral("Client"), QStringLiteral("Page")};
        if (const std::optional<int> i =
                fKeptCodes.Read(Id(), line, QStringLiteral("xp"), QStringLiteral("print area"), codes))
            fPrintArea = *i == 1 ? paPage : paClient;
        break;
    }
    case u'r':
        OLEId = PrjValueInt(line);
        SaveToStore();
        break;
    case u's': {
        static const QStringList codes = {QStringLiteral("Auto"), QStringLiteral("Clip"),
                                          QStringLiteral("Middle"), QStringLiteral("Scale"),
                                          QStringLiteral("Stretch")};
        // The mode of the code matched (blanks and TABs around it apart), never of the raw text.
        if (const std::optional<int> i =
                fKeptCodes.Read(Id(), line, QStringLiteral("xs"), QStringLiteral("display size"), codes))
            fDispSzMode = SizeModeFromText(codes.at(*i));
        break;
    }
    default:
        return; // handed back
    }
    lcm.clear();
    OLEWindows().refresh(*this);
}

FileKeyOfLine TOLEItem::FileKeyOf(const QString& line) const
{
    // The description and the linked file's name are free text, written as typed.
    static const FileKeyTable keys(QStringLiteral("x"), {{"x#"},
                                                         {.key = "xj", .text = true},
                                                         {.key = "xf", .text = true},
                                                         {"xn"},
                                                         {"xm"},
                                                         {"xh"},
                                                         {"xs"},
                                                         {"xp"},
                                                         {"xo"}});
    return keys.Of(line);
}

void TOLEItem::FileBlockRead(const QStringList& lines, bool currentForm)
{
    if (!currentForm)
        return;
    const QSet<QString> keys = FileLineKeys(lines);
    const auto said = [&](const char* key, const char* field, const QString& taken) {
        if (!keys.contains(QString::fromLatin1(key)))
            NoteMissingFileLine(Id(), QString::fromLatin1(key), QString::fromLatin1(field), taken);
    };
    said("x#", "unique ID", QStringLiteral("the page is given a new one"));
    said("xj", "description", QStringLiteral("the page has none"));
    fNumberMissing = !keys.contains(QStringLiteral("xn")) && !keys.contains(QStringLiteral("xm"));
    if (fNumberMissing)
        NoteMissingFileLine(Id(), QStringLiteral("xn"), QStringLiteral("stored object number"),
                            QStringLiteral("the page holds no document"));
    said("xh", "print heading flag",
         fPrintHeading ? QStringLiteral("the heading is printed") : QStringLiteral("no heading is printed"));
    said("xs", "display size",
         QStringLiteral("the size \"") + SizeModeText(fDispSzMode) + QStringLiteral("\" is taken"));
    said("xp", "print area",
         fPrintArea == paPage ? QStringLiteral("the page is printed")
                              : QStringLiteral("the client area is printed"));
}

void TOLEItem::XMLSaveToNode(TXmlNode& Node)
{
    Node.SetAttr(QStringLiteral("ItemType"), QStringLiteral("OLE page"));
    Node.SetAttr(QStringLiteral("UniqueID"), UniqueId());
    Node.SetAttr(QStringLiteral("ObjectDesc"), GetObjDesc());
    Node.SetAttr(QStringLiteral("PrtPrjOps"), PrtPrjOps);
    if (!HasObject()) {
        Node.SetAttr(QStringLiteral("Data"), QStringLiteral("None"));
    } else if (fKind == DocKind::Linked) {
        Node.SetAttr(QStringLiteral("Data"), QStringLiteral("Linked"));
        Node.SetAttr(QStringLiteral("LinkedFile"), SourceFile);
    } else {
        Node.SetAttr(QStringLiteral("Data"), QStringLiteral("OLE File"));
        Node.SetAttr(QStringLiteral("ObjectID "), OLEId);
    }
    Node.SetAttr(QStringLiteral("PrintHeading"), fPrintHeading ? QStringLiteral("Y") : QStringLiteral("N"));
    if (fDispSzMode != smStretch)
        Node.SetAttr(QStringLiteral("SizeMode"), SizeModeText(fDispSzMode));
    Node.SetAttr(QStringLiteral("PrintArea"),
                 fPrintArea == paPage ? QStringLiteral("Page") : QStringLiteral("Client"));
}

// ---- kind ----------------------------------------------------------------------------------------

void RegisterEmbeddedDocKinds(ItemKindRegistry& registry)
{
    registry.Register(OLE, [](TItemTypes kind, int id, int winNo, TWinOps wco) -> std::unique_ptr<TBaseItem> {
        return std::make_unique<TOLEItem>(kind, id, winNo, wco);
    });
    registry.AddProjectResetHook([] { ResetOLEObjectNo(); });
}

} // namespace vt
