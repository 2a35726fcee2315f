// Embedded-document pages headless: project lines, the object-number counter, the side file with
// foreign streams kept byte for byte, unnamed projects, XML, QA and summary lines, pictures, and
// taking back the bytes of an opened copy.
#include "pages/OLEItem.h"

#include "core/MainLink.h"
#include "core/SystemOpener.h"
#include "fakes/RecordingPrompts.h"
#include "fakes/SavedSettings.h"
#include "pages/DocumentCopies.h"
#include "platform/CompoundFile.h"
#include "platform/EmbeddedDoc.h"
#include "platform/Jpeg.h"
#include "platform/Xml.h"
#include "project/ItemKindRegistry.h"
#include "project/ItemList.h"
#include "project/ProjectReader.h"
#include "project/ProjectValues.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

using namespace vt;
using namespace vt::test;

namespace
{

QByteArray Png(int w, int h, QColor colour)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(colour);
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return bytes;
}

QByteArray oleBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class NoOpener : public SystemOpener
{
public:
    OpenStatus openAddress(const QString&) override { return OpenStatus::Refused; }
    OpenStatus openDocument(const QString& path) override
    {
        opened << path;
        return OpenStatus::Opened;
    }
    QStringList opened;
};

class OLEPages : public SavedSettingsTest
{
protected:
    void SetUp() override
    {
        SavedSettingsTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        ResetUniqueIdCounter();
        ClearPrjLines();
        RegisterEmbeddedDocKinds(registry);
        MainLink::setCurrent(&link);
        link.setHandler(Msg::wmGetProjectFilePath, [this](MsgParam, MsgParam) {
            SetMsgStr(projectPath);
            return MsgResult{0};
        });
        SetOpener(&opener);
        items.ZapItems();
    }
    void TearDown() override
    {
        items.ZapItems();
        ClearPrjLines();
        SetOpener(nullptr);
        MainLink::setCurrent(nullptr);
        SavedSettingsTest::TearDown();
    }
    TOLEItem* add()
    {
        auto* p = dynamic_cast<TOLEItem*>(items.CreateOLEItem());
        EXPECT_NE(p, nullptr) << qPrintable(items.LastCreateError());
        return p;
    }
    TOLEItem* page(int i) const { return dynamic_cast<TOLEItem*>(items.GetItem(i)); }
    bool save(const QString& path)
    {
        const bool ok = items.SaveFile(path);
        projectPath = path;
        return ok;
    }
    bool readInto(const QString& path)
    {
        items.ZapItems();
        ResetUniqueIdCounter();
        ClearPrjLines();
        projectPath = path;
        if (!items.ReadProjectFile(path))
            return false;
        ProcessCommandLines(items);
        return true;
    }
    static QString feed(TOLEItem* p, const QString& line)
    {
        QString l = line;
        p->Process(l);
        return l;
    }
    QString path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    QString projectPath;
    RecordingPrompts prompts;
    NoOpener opener;
    MainLink link;
    ItemKindRegistry registry;
    TItemList items{registry};
};

TEST_F(OLEPages, ObjectNumbersFollowTheCounter)
{
    TOLEItem* a = add(); // takes 1
    EXPECT_EQ(a->OLEId, 1);
    TOLEItem* b = add(); // takes 2; the counter stands at 3
    EXPECT_EQ(PeekOLEObjectNo(), 3);
    EXPECT_EQ(feed(b, "xn [stored object number]=7"), "");
    EXPECT_EQ(b->OLEId, 7);
    EXPECT_EQ(PeekOLEObjectNo(), 8);
    EXPECT_EQ(feed(a, "xn [stored object number]=0"), "");
    EXPECT_EQ(a->OLEId, 8);             // "xn 0" takes the next number
    EXPECT_EQ(feed(a, "zz=1"), "zz=1"); // not the page's
    EXPECT_EQ(feed(a, "x"), "x");
    items.ZapItems();
    EXPECT_EQ(PeekOLEObjectNo(), 1);
}

TEST_F(OLEPages, LinesSizeModesAndDeletedObject)
{
    TOLEItem* p = add();
    p->SetUniqueId(501);
    p->EmbedBytes("plan.png", Png(20, 10, Qt::red));
    QStringList ts;
    p->AddSaveLines(ts);
    EXPECT_EQ(ts, (QStringList{"Item 1=X (OLE object)", "x# [Unique ID]=501",
                               "xj [description]=", "xn [stored object number]=2", "xh [print heading]=Y",
                               "xs [display size]=Auto", "xp [print]=Client"}));
    p->DeleteObject();
    p->SetObjDesc("Site plan");
    ts.clear();
    p->AddSaveLines(ts);
    EXPECT_EQ(ts[2], "xj [description]=Site plan");
    EXPECT_EQ(ts[3], "xm [no object]=-1");

    struct Case {
        const char* line;
        TSizeMode mode;
    } modes[] = {{"xs [display size]=Auto", smAutoSize},
                 {"xs [display size]=Stretch", smStretch},
                 {"xs [display size]=Clip", smClip},
                 {"xs [display size]=Middle", smCenter},
                 // A TAB before the code read as Scale: the code is read, blanks apart.
                 {"xs [display size]=\tClip", smClip},
                 {"xs [display size]=\tStretch\t", smStretch},
                 {"xs [display size]=Scale", smScale},
                 // None of the modes: refused and kept as read; the mode before it stays.
                 {"xs [display size]=Other", smScale}};
    for (const Case& c : modes) {
        feed(p, c.line);
        EXPECT_EQ(p->DispSzMode(), c.mode) << c.line;
        EXPECT_EQ(SizeModeFromText(SizeModeText(c.mode)), c.mode) << c.line;
    }
    feed(p, "xp [print]=Page");
    feed(p, "xh [print heading]=N");
    EXPECT_EQ(p->PrintArea(), paPage);
    EXPECT_FALSE(p->PrintHeading());
}

TEST_F(OLEPages, SideFileRoundTripKeepsForeignStreamThroughSaveAs)
{
    const QByteArray png = Png(40, 20, Qt::blue);
    add()->EmbedBytes("detail.png", png);
    TOLEItem* empty = add();
    empty->DeleteObject();
    const QString first = path("job.vt7");
    ASSERT_TRUE(save(first));
    const QString side = path("job.OLE");
    ASSERT_TRUE(IsCompoundFile(side));

    // Another program's object in stream "5", and a page that names it.
    const QByteArray foreign("\x01\x00\x00\x00Ole10Native-bytes\x00\xff", 24);
    {
        CompoundFile f;
        ASSERT_TRUE(f.Open(side, CompoundOpen::Existing));
        f.WriteStream("5", foreign);
        ASSERT_TRUE(f.Commit());
    }
    ASSERT_TRUE(readInto(first));
    ASSERT_EQ(items.ItemCount(), 2);
    EXPECT_EQ(page(0)->Kind(), DocKind::Embedded);
    EXPECT_EQ(page(0)->DocName(), "detail.png");
    EXPECT_EQ(page(0)->DocBytes(), png);
    EXPECT_EQ(page(1)->Kind(), DocKind::Empty);
    EXPECT_EQ(page(1)->OLEId, -1);
    QString l = "xn [stored object number]=5";
    page(1)->Process(l);
    EXPECT_EQ(page(1)->Kind(), DocKind::Foreign);
    EXPECT_EQ(page(1)->PrjMgrLine(), "  2: OLE Page [Unknown content]");
    QStringList summary;
    page(1)->AddSummaryLines(summary);
    EXPECT_TRUE(summary[0].endsWith(" Unknown object type"));

    // Save As: the new side file holds both documents, the foreign one byte for byte; one write.
    const QString second = path("copy/job2.vt7");
    QDir().mkpath(path("copy"));
    ASSERT_TRUE(save(second));
    EXPECT_FALSE(QFile::exists(path("copy/job2.OLE.lock")));
    CompoundFile f;
    ASSERT_TRUE(f.Open(path("copy/job2.OLE"), CompoundOpen::Existing));
    EXPECT_EQ(f.ReadStream("5").value_or(""), foreign);
    const auto doc = DecodeEmbeddedDoc(f.ReadStream(QString::number(page(0)->OLEId)).value_or(""));
    ASSERT_TRUE(doc.has_value());
    EXPECT_EQ(doc->bytes, png);
}

// A project opened without its side file (copied or mailed alone) and saved keeps the number of
// the stored document: put back beside the project, the side file gives the document again. The
// save wrote "xm [no object]" before, and the page had lost its document for good.
TEST_F(OLEPages, ADocumentNotFoundInTheSideFileKeepsItsNumberOnSave)
{
    const QByteArray png = Png(30, 10, Qt::red);
    add()->EmbedBytes("plan.png", png);
    const QString project = path("job.vt7");
    ASSERT_TRUE(save(project));
    const int number = page(0)->OLEId;
    const QString side = path("job.OLE");
    ASSERT_TRUE(QFile::rename(side, path("aside.OLE")));

    ASSERT_TRUE(readInto(project));
    ASSERT_EQ(items.ItemCount(), 1);
    EXPECT_EQ(page(0)->Kind(), DocKind::Empty);
    QStringList lines;
    page(0)->AddSaveLines(lines);
    EXPECT_TRUE(lines.contains(QStringLiteral("xn [stored object number]=%1").arg(number)))
        << lines.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(save(project));

    ASSERT_TRUE(QFile::rename(path("aside.OLE"), side));
    ASSERT_TRUE(readInto(project));
    EXPECT_EQ(page(0)->Kind(), DocKind::Embedded);
    EXPECT_EQ(page(0)->DocBytes(), png);
    // A new document in its place is the page's own: the number read is no longer kept.
    page(0)->DeleteObject();
    lines.clear();
    page(0)->AddSaveLines(lines);
    EXPECT_TRUE(lines.contains(QStringLiteral("xm [no object]=-1")))
        << lines.join(QLatin1Char('\n')).toStdString();
}

// An object number that is no whole number was read as 0, which takes the next free number: the
// page showed (and a save wrote into its own stream) the document of another page, and the number
// of its own was lost. It is refused by name and kept as read; the page holds no document meanwhile.
TEST_F(OLEPages, AnObjectNumberThatIsNoNumberIsKeptAndTakesNoOtherDocument)
{
    const QByteArray red = Png(30, 10, Qt::red), blue = Png(10, 30, Qt::blue);
    add()->EmbedBytes("red.png", red);
    add()->EmbedBytes("blue.png", blue);
    const QString project = path("job.vt7");
    ASSERT_TRUE(save(project));
    const QString redLine = QStringLiteral("xn [stored object number]=%1").arg(page(0)->OLEId);
    const QString blueStream = QString::number(page(1)->OLEId);
    const QByteArray asSaved = oleBytes(project);

    for (const char* value : {"abc", "", "1e308", "-5", "2000000", "2.0"}) {
        prompts.shown.clear();
        const QString hostile = QStringLiteral("xn [stored object number]=") + QString::fromLatin1(value);
        QByteArray edited = asSaved;
        edited.replace(redLine.toLatin1(), hostile.toLatin1());
        ASSERT_NE(edited, asSaved);
        QFile f(project);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(edited);
        f.close();

        ASSERT_TRUE(readInto(project)) << value;
        ASSERT_EQ(items.ItemCount(), 2);
        EXPECT_EQ(page(0)->Kind(), DocKind::Empty) << value;
        EXPECT_NE(page(0)->DocBytes(), blue) << value;
        EXPECT_EQ(page(1)->DocBytes(), blue) << value;
        bool named = false;
        for (const auto& shown : prompts.shown)
            named =
                named || (shown.text + shown.expandedText).contains(QStringLiteral("stored object number"));
        EXPECT_TRUE(named) << value;
        QStringList lines;
        page(0)->AddSaveLines(lines);
        EXPECT_TRUE(lines.contains(hostile)) << value << "\n" << lines.join(QLatin1Char('\n')).toStdString();
        ASSERT_TRUE(save(project));
        CompoundFile side;
        ASSERT_TRUE(side.Open(path("job.OLE"), CompoundOpen::Existing));
        EXPECT_EQ(DecodeEmbeddedDoc(side.ReadStream(blueStream).value_or("")).value_or(EmbeddedDoc{}).bytes,
                  blue)
            << value;
        // The red document stays in the side file for the number to be corrected.
        bool redKept = false;
        for (const QString& name : side.ElementNames())
            redKept =
                redKept ||
                DecodeEmbeddedDoc(side.ReadStream(name).value_or("")).value_or(EmbeddedDoc{}).bytes == red;
        EXPECT_TRUE(redKept) << value;
    }
    // A document inserted into the page is its own: the number read is no longer kept.
    page(0)->EmbedBytes("green.png", Png(5, 5, Qt::green));
    QStringList lines;
    page(0)->AddSaveLines(lines);
    EXPECT_TRUE(lines.contains(QStringLiteral("xn [stored object number]=%1").arg(page(0)->OLEId)));
}

TEST_F(OLEPages, UnnamedProjectKeepsDocumentsInMemory)
{
    const QString cwd = QDir::currentPath();
    QDir::setCurrent(dir.path());
    TOLEItem* p = add();
    p->EmbedBytes("a.png", Png(4, 4, Qt::green));
    projectPath.clear();
    items.SaveOLEData();
    p->SaveToStore();
    EXPECT_FALSE(QFile::exists(dir.filePath(".OLE")));
    EXPECT_EQ(p->Kind(), DocKind::Embedded);
    QDir::setCurrent(cwd);
}

TEST_F(OLEPages, SideFileThatIsNotCompoundIsReportedAndKept)
{
    add()->EmbedBytes("a.png", Png(4, 4, Qt::green));
    const QString side = path("job.OLE");
    QFile f(side);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("my notes");
    f.close();
    ASSERT_TRUE(save(path("job.vt7")));
    EXPECT_EQ(oleBytes(side), QByteArray("my notes"));
    ASSERT_FALSE(prompts.shown.empty());
    EXPECT_NE(prompts.shown.back().text.indexOf("not an embedded-document file"), -1);
}

TEST_F(OLEPages, XmlQaSummaryAndPrintLines)
{
    TOLEItem* p = add();
    p->SetUniqueId(700);
    p->SetObjDesc("Connection photo");
    p->EmbedBytes("photo.png", Png(8, 8, Qt::black));
    p->SetObjDesc("Connection photo");
    XmlDoc doc;
    TXmlNode n = doc.SetRoot("Item");
    p->XMLSaveToNode(n);
    EXPECT_EQ(n.AttrNames(), (QStringList{"ItemType", "UniqueID", "ObjectDesc", "PrtPrjOps", "Data",
                                          "ObjectID ", "PrintHeading", "SizeMode", "PrintArea"}));
    EXPECT_EQ(n.Attr("ObjectID "), QString::number(p->OLEId));
    EXPECT_EQ(n.Attr("Data"), "OLE File");
    QStringList qa;
    p->AddQALines(qa);
    EXPECT_EQ(qa, (QStringList{"700,ItemType,OLE page", "700,OLE Desc,Connection photo"}));
    EXPECT_EQ(p->GetPrintLines(256), QStringList{QString(QChar(14)) + "1"});
    p->SetPrintArea(paPage);
    EXPECT_EQ(p->GetPrintLines(256), QStringList{QString(QChar(15)) + "1"});
    EXPECT_EQ(p->GetCaption(), "ITEM 1: OLE object: Connection photo *"); // not yet in the side file
    p->SetModified(false);
    EXPECT_EQ(p->GetCaption(), "ITEM 1: OLE object: Connection photo");
    p->DeleteObject();
    EXPECT_TRUE(p->GetPrintLines(256).isEmpty());
    EXPECT_TRUE(p->GetCaption().endsWith(" EMPTY!"));
}

TEST_F(OLEPages, PictureAndJpegSizes)
{
    TOLEItem* p = add();
    EXPECT_TRUE(p->JPEG(1, {200, 0})->Empty()); // no object
    p->EmbedBytes("wide.png", Png(400, 100, Qt::red));
    EXPECT_TRUE(p->JPEG(1, {0, 0})->Empty()); // no width
    const auto j = p->JPEG(1, {200, 0});
    ASSERT_FALSE(j->Empty());
    EXPECT_EQ(j->Width(), 200);
    EXPECT_EQ(j->Height(), 50); // 200 x 100 / 400
    const QImage bmp = p->GetBMP(200, 50);
    EXPECT_EQ(bmp.pixelColor(100, 25).red() > 200, true);
    // A document that is no picture is drawn as its icon and name.
    p->EmbedBytes("loads.pdf", "%PDF-1.4\n");
    EXPECT_EQ(p->Extent(), QSize(240, 120));
    EXPECT_EQ(p->JPEG(1, {240, 0})->Height(), 120);
}

TEST_F(OLEPages, OpenedCopyIsPrivateAndChangedBytesComeBack)
{
    TOLEItem* p = add();
    p->EmbedBytes("sheet.csv", "1,2\r\n");
    p->SetModified(false);
    const OpenDocumentResult r = OpenDocumentWithApp(*p);
    ASSERT_EQ(r.status, OpenStatus::Opened) << qPrintable(r.reason);
    ASSERT_EQ(opener.opened, QStringList{r.path});
    EXPECT_TRUE(r.path.endsWith("/sheet.csv"));
    EXPECT_EQ(QFile::permissions(r.path) & 0x7077, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(QFile::permissions(QFileInfo(r.path).path()) & 0x7077,
              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    {
        QFile f(r.path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("1,2,3\r\n");
    }
    QDeadlineTimer deadline(5000);
    while (p->DocBytes() != "1,2,3\r\n" && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
    }
    EXPECT_EQ(p->DocBytes(), QByteArray("1,2,3\r\n"));
    EXPECT_TRUE(p->Modified());

    // A script is refused and never handed over.
    opener.opened.clear();
    p->EmbedBytes("tidy.sh", "#!/bin/sh\necho\n");
    EXPECT_EQ(OpenDocumentWithApp(*p).status, OpenStatus::Refused);
    EXPECT_TRUE(opener.opened.isEmpty());
    EXPECT_EQ(prompts.shown.back().text, kRefusedDocumentText);
}

} // namespace
