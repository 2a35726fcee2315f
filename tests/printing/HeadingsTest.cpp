// Page headings: the heading file written and read back, the built-in sample against the shipped
// golden file, the lenient reading rules, images through the cache, the register and the folder.
#include "printing/Headings.h"
#include "printing/AdvHeading.h"

#include "platform/Jpeg.h"

#include "HeadingFixture.h"

#include <QFileInfo>
#include <QImage>
#include <QSaveFile>

namespace vt
{
namespace
{

using test::HeadingFixture;
using Heading = HeadingFixture;

// The path is put together at compile time from a folder the build defines. The tests only read
// this file, except when the variable tested below asks for it to be written.
const QString kGolden = QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/SampleHeading1.svg");

// One element line read through a heading, as a file line would be.
std::unique_ptr<TAdvHeading> readLines(const QStringList& lines)
{
    // The lines go straight to the parser, without a file or its encoding. No root line is needed:
    // a single element line is enough to make an item.
    auto h = std::make_unique<TAdvHeading>();
    h->ReadFromStringList(lines);
    return h;
}

// A chain of three steps: built-in lines to a file, that file against the shipped one, then the
// file read and written once more. The last step shows that reading loses nothing the writer puts
// out.
TEST_F(Heading, SampleWrittenReadAndWrittenAgainEqualsTheShippedFile)
{
    TAdvHeading sample;
    sample.ReadFromStringList(FillDefaultHeading());
    // The base name matters, because the root line carries it as name="SampleHeading1". The second
    // file goes to another folder under the same base name; with a different one the two could not
    // be equal byte for byte.
    const QString first = path(QStringLiteral("SampleHeading1.svg"));
    ASSERT_TRUE(sample.SaveToSVGFile(first));
    const QByteArray written = readBytes(first);
    // VANTROSE_WRITE_HEADING=1 writes the shipped file from the built-in sample.
    if (qEnvironmentVariableIntValue("VANTROSE_WRITE_HEADING") == 1) {
        // QSaveFile replaces the target only on commit, so a failed write leaves the shipped file
        // as it was. After a successful one the comparison below holds by construction.
        QSaveFile golden(kGolden);
        ASSERT_TRUE(golden.open(QIODevice::WriteOnly));
        golden.write(written);
        ASSERT_TRUE(golden.commit());
    }
    EXPECT_EQ(written, readBytes(kGolden));

    TAdvHeading again;
    again.ReadFromSVGFile(first);
    // Counted before the second writing, so that a reader dropping elements is told apart from a
    // writer changing them.
    ASSERT_EQ(again.Items.size(), 17u);
    const QString second = path(QStringLiteral("other/SampleHeading1.svg"));
    ASSERT_TRUE(again.SaveToSVGFile(second));
    EXPECT_EQ(readBytes(second), written);
    // Windows-1252 text, CR LF line ends, the root line first and the closing line last.
    EXPECT_TRUE(written.startsWith(
        "<svg width=\"1000\" height=\"183\" viewBox=\"0 0 1000 183\" name=\"SampleHeading1\""));
    EXPECT_TRUE(written.endsWith("</svg>\r\n"));
}

TEST_F(Heading, BuiltInSampleHoldsItsSeventeenElements)
{
    // Nothing has been loaded, so the current heading is the one made from the built-in sample;
    // without a file name it is called DEFAULT.
    const TAdvHeading& h = GetCurrentHeading();
    EXPECT_EQ(h.Height1000, 183);
    EXPECT_EQ(h.Name(), QStringLiteral("DEFAULT"));
    // The items keep the order of their lines in the file, and the indexes used below depend on
    // it: 0 is the page border, 2 the name, 15 the ellipse and 16 the text after it.
    const THeadItemType kinds[] = {hiBorder, hiRect, hiText, hiText,    hiRect, hiText,
                                   hiText,   hiText, hiLine, hiText,    hiText, hiText,
                                   hiText,   hiText, hiText, hiEllipse, hiText};
    ASSERT_EQ(h.Items.size(), std::size(kinds));
    for (std::size_t i = 0; i < h.Items.size(); ++i)
        EXPECT_EQ(h.Items[i]->ItemType(), kinds[i]) << "element " << i + 1;
    const THeadData& border = h.Items[0]->Data;
    EXPECT_EQ(border.x1, 10);
    // Corners are stored, not sizes: x 10 and x2 990 stand for a width of 980. The border's y2 of
    // 990 is kept as it is, although the heading itself is only 183 high.
    EXPECT_EQ(border.x2, 990); // x + width
    EXPECT_EQ(border.y2, 990);
    EXPECT_EQ(border.BorderThk, 10);
    EXPECT_EQ(border.BorderColor, RGBColour(197, 228, 241));
    EXPECT_EQ(h.Items[1]->Data.Color, RGBColour(249, 247, 235));
    const THeadData& name = h.Items[2]->Data;
    EXPECT_EQ(name.Caption, QStringLiteral("Substitute your name here"));
    EXPECT_EQ(name.Font.family(), QStringLiteral("Verdana"));
    EXPECT_EQ(name.Font.pointSize(), 18);
    EXPECT_TRUE(name.Font.bold());
    EXPECT_EQ(name.HAlign, kHAlignCentre);
    EXPECT_EQ(name.VAlign, kVAlignBaseline);
    const THeadData& initials = h.Items[16]->Data;
    EXPECT_EQ(initials.Font.family(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(initials.VAlign, kVAlignMiddle);
    EXPECT_EQ(h.Items[13]->Data.HAlign, kHAlignRight);
    // An ellipse has its radii in x2 and y2, not a far corner as rectangles do. Code that moves or
    // scales items has to treat the two kinds differently.
    const THeadData& ellipse = h.Items[15]->Data;
    EXPECT_EQ(ellipse.x2, 52);
    EXPECT_EQ(ellipse.y2, 20);
    EXPECT_EQ(ellipse.Color, RGBColour(255, 255, 204));
}

// The name becomes a key in the [SVG headings] section of the settings file, where an equals sign
// would end the key too soon. Only the last suffix is cut off, so the dot in "v1.2 heading" stays.
TEST_F(Heading, NameComesFromTheFileWithoutEqualsSigns)
{
    TAdvHeading h;
    EXPECT_EQ(h.Name(), QStringLiteral("DEFAULT"));
    h.FileName = QStringLiteral("/x/Head=Office=2.svg");
    EXPECT_EQ(h.Name(), QStringLiteral("HeadOffice2"));
    h.FileName = QStringLiteral("/x/v1.2 heading.svg");
    EXPECT_EQ(h.Name(), QStringLiteral("v1.2 heading"));
}

TEST_F(Heading, TextReadingRules)
{
    // The raw strings use the delimiter x because the lines contain a bracket followed by a quote,
    // as in RGB(0,0,0)", which would end a plain raw string.
    struct Row {
        const char* line;
        int size;
        bool bold, italic;
        int hAlign, vAlign;
        const char* why;
    } rows[] = {
        {R"x(<text x="1" y="2" font-family="Arial" font-size="2pt" font-weight="500" font-style="normal" fill="RGB(0,0,0)" style="">T</text>)x",
         4, false, false, kHAlignLeft, kVAlignBaseline, "size 2 held to 4; empty style: left, baseline"},
        {R"x(<text x="1" y="2" font-family="Arial" font-size="200pt" font-weight="700" font-style="italic" fill="RGB(0,0,0)" style="text-align:right;vertical-align:top;">T</text>)x",
         120, true, true, kHAlignRight, kVAlignTop, "size 200 held to 120"},
        {R"x(<text x="1" y="2" font-family="Arial" font-size="11" font-weight="600" font-style="oblique" fill="RGB(0,0,0)" style="text-align:justify;vertical-align:middle;">T</text>)x",
         11, true, false, kHAlignLeft, kVAlignMiddle, "weight above 500 is bold; unknown align is left"},
    };
    // The rows take both sides of each limit: sizes 2 and 200 are brought to 4 and 120, and "11"
    // without its unit still reads as 11. Weight 500 is not bold while 600 is, and "oblique" does
    // not count as italic.
    for (const Row& r : rows) {
        const auto h = readLines({QString::fromUtf8(r.line)});
        ASSERT_EQ(h->Items.size(), 1u) << r.why;
        const THeadData& d = h->Items[0]->Data;
        EXPECT_EQ(d.Font.pointSize(), r.size) << r.why;
        EXPECT_EQ(d.Font.bold(), r.bold) << r.why;
        EXPECT_EQ(d.Font.italic(), r.italic) << r.why;
        EXPECT_EQ(d.HAlign, r.hAlign) << r.why;
        EXPECT_EQ(d.VAlign, r.vAlign) << r.why;
    }
}

TEST_F(Heading, CaptionsWithMarkupCharactersComeBackUnchanged)
{
    // Two of the captions hold text that looks like an entity already. Unless the ampersand itself
    // is escaped on writing, "&lt;" would come back as "<" and "&amp;" as "&".
    for (const QString& caption : {QStringLiteral("A&B <x> 'q' &lt;"), QStringLiteral("Smith's <Ltd>"),
                                   QStringLiteral("\"quoted\" & more &amp;")}) {
        TAdvHeading h;
        auto text = std::make_unique<THeadItemText>();
        text->Data.Caption = caption;
        h.Items.push_back(std::move(text));
        const QString file = path(QStringLiteral("caption.svg"));
        ASSERT_TRUE(h.SaveToSVGFile(file));
        const QByteArray bytes = readBytes(file);
        // Looks at the bytes in the file, since a round trip alone would also pass with the
        // apostrophe left as it is.
        EXPECT_FALSE(bytes.contains("'q'")) << "the apostrophe is written as its entity";
        TAdvHeading back;
        back.ReadFromSVGFile(file);
        ASSERT_EQ(back.Items.size(), 1u);
        EXPECT_EQ(back.Items[0]->Data.Caption, caption);
    }
    // Older files did not escape "&": they read as they stand.
    const auto old =
        readLines({QStringLiteral("<text x=\"1\" y=\"2\" style=\"\">Smith &amp; Jones & Co &apos;</text>")});
    // Known entities are decoded and a lone ampersand is kept, so both ways of writing can stand
    // in one caption.
    EXPECT_EQ(old->Items[0]->Data.Caption, QStringLiteral("Smith & Jones & Co '"));
}

TEST_F(Heading, EveryElementKeepsItsDataThroughTheFile)
{
    // A root line, four elements, and two lines that must produce nothing: free text and an
    // unsupported tag. The item count below shows that these two neither add an item nor stop the
    // reading.
    const QStringList lines = {
        QStringLiteral("<svg width=\"1000\" height=\"321\">"),
        QStringLiteral("<circle cx=\"100\" cy=\"50\" r=\"30\" fill=\"RGB(1,2,3)\" stroke=\"RGB(200,100,50)\" "
                       "stroke-width=\"4\" />"),
        QStringLiteral("<polygon points=\"0,0,100,0,50,80\" fill=\"RGB(9,9,9)\" stroke=\"RGB(7,7,7)\" "
                       "stroke-width=\"0\" />"),
        QStringLiteral("<rect x=\"5\" y=\"6\" width=\"70\" height=\"80\" rx=\"9\" ry=\"9\" "
                       "fill=\"RGB(4,5,6)\" stroke=\"RGB(7,8,9)\" stroke-width=\"3\" />"),
        QStringLiteral("<line x1=\"1\" y1=\"2\" x2=\"3\" y2=\"4\" fill=\"none\" stroke=\"RGB(10,20,30)\" "
                       "stroke-width=\"5\" />"),
        QStringLiteral("  an unknown line is ignored"),
        QStringLiteral("<g>"),
    };
    const auto h = readLines(lines);
    EXPECT_EQ(h->Height1000, 321);
    ASSERT_EQ(h->Items.size(), 4u);
    const THeadData& circle = h->Items[0]->Data;
    // A circle's radius is kept in x2.
    EXPECT_EQ(circle.x2, 30);
    EXPECT_EQ(circle.BorderColor, RGBColour(200, 100, 50)) << "a circle keeps its stroke colour";
    // A polygon has no fields for its corners; the list of points is held as text in Caption.
    EXPECT_EQ(h->Items[1]->Data.Caption, QStringLiteral("0,0,100,0,50,80"));
    EXPECT_EQ(h->Items[2]->Data.BorderRad, 9);
    // A line's stroke colour goes into Color, where the other shapes keep their fill, and the
    // "none" of its fill is not used.
    EXPECT_EQ(h->Items[3]->Data.Color, RGBColour(10, 20, 30));
    // Written and read again: the same lines.
    const QString file = path(QStringLiteral("shapes.svg"));
    ASSERT_TRUE(h->SaveToSVGFile(file));
    TAdvHeading back;
    back.ReadFromSVGFile(file);
    // The first two lines, the root line among them, are left out, so the comparison is about the
    // elements.
    EXPECT_EQ(back.SVGLines().mid(2), h->SVGLines().mid(2));
    EXPECT_EQ(back.Items[0]->Data.BorderColor, RGBColour(200, 100, 50));
    // Any colour text other than RGB(...) reads black.
    const auto odd =
        readLines({QStringLiteral("<rect x=\"1\" y=\"1\" width=\"5\" height=\"5\" fill=\"#ff0000\" />")});
    // Pure red in the web notation becomes black, and the element is still read.
    EXPECT_EQ(odd->Items[0]->Data.Color, clBlack);
}

TEST_F(Heading, FilesAreReadByTheirMarkAndWrittenInTheEncodingRead)
{
    // The caption holds an arrow, which Windows-1252 has no byte for, so reading the file with the
    // wrong encoding cannot give the right text by chance.
    const QStringList lines = {QStringLiteral("<svg width=\"1000\" height=\"100\">"),
                               QStringLiteral("<text x=\"1\" y=\"2\" style=\"\">Ünïcode → ok</text>")};
    // UTF-8 with a mark: read, written back with the mark.
    QByteArray utf8 = EncodeHeadingLines(lines, HeadingEncoding::Utf8Bom);
    ASSERT_TRUE(utf8.startsWith("\xEF\xBB\xBF"));
    const QString file = path(QStringLiteral("utf8.svg"));
    writeBytes(file, utf8);
    TAdvHeading h;
    h.ReadFromSVGFile(file);
    ASSERT_EQ(h.Items.size(), 1u);
    EXPECT_EQ(h.Items[0]->Data.Caption, QStringLiteral("Ünïcode → ok"));
    // The heading remembers the encoding it was read in; the file is written over in place and
    // must still begin with the UTF-8 mark.
    ASSERT_TRUE(h.SaveToSVGFile(file));
    EXPECT_TRUE(readBytes(file).startsWith("\xEF\xBB\xBF"));
    // UTF-16 little-endian.
    writeBytes(file, EncodeHeadingLines(lines, HeadingEncoding::Utf16LE));
    // The same object is read into again: the new file's items replace the earlier ones, and the
    // remembered encoding changes to UTF-16 with it.
    h.ReadFromSVGFile(file);
    EXPECT_EQ(h.Items[0]->Data.Caption, QStringLiteral("Ünïcode → ok"));
    ASSERT_TRUE(h.SaveToSVGFile(file));
    EXPECT_TRUE(readBytes(file).startsWith("\xFF\xFE"));
    // A new heading is Windows-1252 ("€" has a byte there) unless a caption cannot be carried.
    TAdvHeading fresh;
    // The euro sign is outside Latin-1 but is byte 80 hex in Windows-1252, which tells the two
    // encodings apart.
    auto euro = std::make_unique<THeadItemText>();
    euro->Data.Caption = QStringLiteral("€5");
    fresh.Items.push_back(std::move(euro));
    ASSERT_TRUE(fresh.SaveToSVGFile(file));
    // The literal is in two pieces because a hex escape takes in every hex digit that follows;
    // written together, the 5 would become part of the escape.
    EXPECT_TRUE(readBytes(file).contains("\x80"
                                         "5"));
    TAdvHeading arrow;
    auto a = std::make_unique<THeadItemText>();
    a->Data.Caption = QStringLiteral("→");
    arrow.Items.push_back(std::move(a));
    // The arrow makes the writer change to UTF-8 with a mark for the whole file, where
    // Windows-1252 would have lost the character.
    ASSERT_TRUE(arrow.SaveToSVGFile(file));
    EXPECT_TRUE(readBytes(file).startsWith("\xEF\xBB\xBF"));
    TAdvHeading back;
    back.ReadFromSVGFile(file);
    EXPECT_EQ(back.Items[0]->Data.Caption, QStringLiteral("→"));
}

TEST_F(Heading, MissingFolderOrOversizedFilesLeaveTheHeadingEmpty)
{
    TAdvHeading h;
    // Filled first, so the empty list afterwards shows that a failed read clears the old items and
    // does not merely add none.
    h.ReadFromStringList(FillDefaultHeading());
    h.ReadFromSVGFile(path(QStringLiteral("none.svg")));
    EXPECT_TRUE(h.Items.empty());
    EXPECT_TRUE(h.FileName.isEmpty());
    h.ReadFromSVGFile(tmp.path()); // a folder
    EXPECT_TRUE(h.Items.empty());
    const QString big = path(QStringLiteral("big.svg"));
    {
        QFile f(big);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(FillDefaultHeading().join(QStringLiteral("\r\n")).toLatin1());
        // The file begins with the complete valid sample and is then stretched to one byte over
        // the limit. The size alone is the reason it is refused, not its content.
        ASSERT_TRUE(f.resize(kHeadingFileMaxBytes + 1));
    }
    h.ReadFromSVGFile(big);
    EXPECT_TRUE(h.Items.empty());
    // None of the three failed reads may leave an entry behind.
    EXPECT_TRUE(HeadingRegister().empty());
}

TEST_F(Heading, ImagesLoadThroughTheCacheAndFailuresAreReported)
{
    // 40 by 20 gives an aspect ratio of 2, so an element 50 high becomes 100 wide; the 999 written
    // in the line differs on purpose, to show that it has no effect.
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString png = path(QStringLiteral("logo.png"));
    ASSERT_TRUE(picture.save(png, "PNG"));
    const auto h = readLines(
        {QStringLiteral("<image xlink:href=\"") + png +
         QStringLiteral("\" x=\"10\" y=\"20\" width=\"999\" height=\"50\" fill-opacity=\"0.0\" />")});
    ASSERT_EQ(h->Items.size(), 1u);
    const THeadData& d = h->Items[0]->Data;
    EXPECT_FLOAT_EQ(d.ImgAspectRatio, 2.0f);
    EXPECT_EQ(d.x2, 100) << "width = height x aspect ratio; the written width is not read";
    // A fill-opacity of 0.0 is how the file marks a transparent image.
    EXPECT_TRUE(d.ImgTransparent);
    // Reading the element has already put the picture in the cache, under the path as written in
    // the line.
    EXPECT_NE(CachedHeadingImage(png), nullptr);
    EXPECT_TRUE(taskTitles().isEmpty());

    // A JPEG named .png: the PNG message, and the element is not drawn (width 0).
    const TJPEG jpeg = EncodeJpeg(picture);
    // The extension decides which format is expected. These bytes are a good JPEG, but under a
    // .png name they are refused as a PNG.
    const QString fake = path(QStringLiteral("photo.png"));
    writeBytes(fake, jpeg.Bytes());
    const auto bad =
        readLines({QStringLiteral("<image xlink:href=\"") + fake +
                   QStringLiteral("\" x=\"0\" y=\"0\" width=\"10\" height=\"50\" fill-opacity=\"1.0\" />")});
    // The item stays in the list with its width at 0, so the heading keeps its element although
    // there is no picture to show.
    EXPECT_EQ(bad->Items[0]->Data.x2, 0);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].title, QStringLiteral("File format error"));
    EXPECT_EQ(prompts.shown[0].text, QStringLiteral("This file does not appear to be a valid PNG file"));
    EXPECT_EQ(prompts.shown[0].footer, QStringLiteral("File: ") + fake);

    // A null text means that only the title is compared. The cut PNG has a correct 8-byte
    // signature, a 4-byte length and the 4 letters of the first chunk's name, 16 bytes in all, and
    // nothing after them. Its length is given explicitly because the zero bytes would otherwise
    // end the string.
    struct Row {
        QString file;
        QByteArray bytes; // empty: the file is not made
        const char* title;
        const char* text;
    } rows[] = {
        {path(QStringLiteral("gone.png")), {}, "Heading image not found", nullptr},
        {QStringLiteral("C:\\Logos\\firm.png"), {}, "Heading image not found", nullptr},
        {path(QStringLiteral("cut.png")), QByteArray("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16),
         "File format error", "This file does not appear to be a valid PNG file"},
        {path(QStringLiteral("broken.jpg")), jpeg.Bytes().left(200), "File format error",
         "This file does not appear to be a valid JPEG"},
        {path(QStringLiteral("not.gif")), QByteArray("BM not a gif"), "File format error",
         "This file does not appear to be a valid GIF file"},
        {path(QStringLiteral("not.bmp")), QByteArray("GIF89a"), "File format error",
         "This file does not appear to be a valid BMP file"},
    };
    for (const Row& r : rows) {
        // Cleared for each row, so that exactly one message per failed image can be demanded.
        prompts.shown.clear();
        // Empty bytes leave the file out, which gives the "not found" rows; the Windows path is
        // such a row too.
        if (!r.bytes.isEmpty())
            writeBytes(r.file, r.bytes);
        EXPECT_EQ(GetHeadingImage(r.file), nullptr) << r.file.toStdString();
        ASSERT_EQ(prompts.shown.size(), 1u) << r.file.toStdString();
        EXPECT_EQ(prompts.shown[0].title, QString::fromLatin1(r.title));
        if (r.text) {
            EXPECT_EQ(prompts.shown[0].text, QString::fromLatin1(r.text));
        }
    }
    // Other extensions: no picture and no message.
    prompts.shown.clear();
    // A file that exists, so the silence comes from its extension and not from a missing file.
    writeBytes(path(QStringLiteral("logo.tif")), "II*");
    EXPECT_EQ(GetHeadingImage(path(QStringLiteral("logo.tif"))), nullptr);
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(Heading, RegisterListsNamesSortedAndSaveRegistersTheFile)
{
    RegisterHeadingName(QStringLiteral("Zeta"), QStringLiteral("/h/Zeta.svg"));
    RegisterHeadingName(QStringLiteral("alpha"), QStringLiteral("/h/alpha.svg"));
    RegisterHeadingName(QStringLiteral("Beta"), QStringLiteral("/h/Beta.svg"));
    RegisterHeadingName(QStringLiteral("Zeta"), QStringLiteral("/h/Zeta2.svg")); // replaces
    // The order ignores case: alpha comes before Beta, where a comparison by character code would
    // put it last. Zeta appears once although it was registered twice.
    EXPECT_EQ(ListHeadingNames(),
              (QStringList{QStringLiteral("alpha"), QStringLiteral("Beta"), QStringLiteral("Zeta")}));
    EXPECT_EQ(HeadingRegister().at(QStringLiteral("Zeta")), QStringLiteral("/h/Zeta2.svg"));

    // Saved into the heading folder: registered, and the current heading's file.
    TAdvHeading h;
    h.ReadFromStringList(FillDefaultHeading());
    // HeadingFolder ends with a slash, so the file name can be added directly.
    const QString file = HeadingFolder() + QStringLiteral("Office.svg");
    ASSERT_TRUE(h.SaveToSVGFile(file));
    EXPECT_EQ(HeadingRegister().at(QStringLiteral("Office")), file);
    // Saving has side effects beyond the file: it registers the heading under the file's base
    // name, makes the file the current heading in the configuration, and sets the object's own
    // FileName.
    EXPECT_EQ(Config().currentHeadingFile, file);
    EXPECT_EQ(h.FileName, file);
}

// The sample heading every printout carries is a file in the heading folder that the engineer
// can see and copy: the shipped sample byte for byte, registered under its name, never written
// over once there, and installed without a word.
TEST_F(Heading, SampleHeadingIsInstalledAsAVisibleFile)
{
    const QString file = HeadingFolder() + QStringLiteral("SampleHeading1.svg");
    // The fixture's new home has no such file yet, so the one compared below must come from the
    // installation.
    ASSERT_FALSE(QFileInfo::exists(file));
    ASSERT_TRUE(InstallSampleHeading());
    EXPECT_EQ(readBytes(file), readBytes(kGolden));
    EXPECT_EQ(HeadingRegister().at(QStringLiteral("SampleHeading1")), file);
    EXPECT_TRUE(ListHeadingNames().contains(QStringLiteral("SampleHeading1")));

    // The engineer's own version stays as it is.
    QFile own(file);
    // Opening for writing empties the installed sample, and the short heading takes its place.
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write("<svg width=\"1000\" height=\"100\" viewBox=\"0 0 1000 100\">\r\n</svg>\r\n");
    // Closed before it is read, so that the bytes are on disk and not still in the buffer.
    own.close();
    const QByteArray mine = readBytes(file);
    // With the register emptied, the second call has to enter the name again even though it finds
    // the file there and writes nothing.
    ClearHeadingRegister();
    ASSERT_TRUE(InstallSampleHeading());
    EXPECT_EQ(readBytes(file), mine);
    EXPECT_EQ(HeadingRegister().at(QStringLiteral("SampleHeading1")), file);
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(Heading, HeadingFolderFollowsFilesAndAsksOutsideHome)
{
    const QString start = HeadingFolder();
    EXPECT_TRUE(start.endsWith(QStringLiteral("/Headings/"))) << start.toStdString();
    EXPECT_EQ(HeadingFolderNoDelim() + QLatin1Char('/'), start);

    // A file name gives its folder; a folder name is taken as it is.
    QDir().mkpath(home + QStringLiteral("/mine"));
    // Head.svg is never made; the folder is worked out from the name alone.
    SetHeadingFolder(home + QStringLiteral("/mine/Head.svg"));
    EXPECT_EQ(HeadingFolder(), home + QStringLiteral("/mine/"));
    // The detour through ".." names the folder already in use, and the stored path must not take
    // on the longer spelling.
    SetHeadingFolder(home + QStringLiteral("/mine/../mine/"));
    EXPECT_EQ(HeadingFolder(), home + QStringLiteral("/mine/")) << "the same folder: unchanged";

    // Under the home folder: taken silently.
    QDir().mkpath(home + QStringLiteral("/other"));
    SetHeadingFolderAsk(home + QStringLiteral("/other/H.svg"));
    EXPECT_EQ(HeadingFolder(), home + QStringLiteral("/other/"));
    EXPECT_TRUE(prompts.shown.empty());

    // Elsewhere: asked; No keeps the folder, Yes changes it.
    const QString outside = path(QStringLiteral("other/H.svg"));
    // The answers are used in order: No for the first question, Yes for the second.
    prompts.answers = {mrNo, mrYes};
    SetHeadingFolderAsk(outside);
    EXPECT_EQ(HeadingFolder(), home + QStringLiteral("/other/"));
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].title, QStringLiteral("Change Page Heading Folder?"));
    EXPECT_EQ(prompts.shown[0].text,
              QStringLiteral("Change page heading folder to ") + path(QStringLiteral("other/")));
    // The footer shows the folder still in use, so the user sees both the old and the proposed one
    // before answering.
    EXPECT_EQ(prompts.shown[0].footer, QStringLiteral("Current: ") + home + QStringLiteral("/other/"));
    SetHeadingFolderAsk(outside);
    EXPECT_EQ(HeadingFolder(), path(QStringLiteral("other/")));
    // Case matters on this file system: a folder differing only in case is another folder.
    EXPECT_FALSE(SameFolder(path(QStringLiteral("other")), path(QStringLiteral("OTHER"))));
    // An empty name does nothing.
    SetHeadingFolderAsk(QString());
    // An empty name keeps the folder accepted by the Yes above; it does not go back to a default.
    EXPECT_EQ(HeadingFolder(), path(QStringLiteral("other/")));
}

// A value holding another attribute's name, or a ">", stays inside its quotes when read again.
// The files under tests/data/headings/fuzz are inputs the heading fuzzer found: each is read,
// written, read and written again, and both writings are equal.
TEST_F(Heading, ValuesHoldingNamesOrMarksReadBackUnchanged)
{
    // The font family ends in "x=", so a plain search for attribute names could take it for the
    // position. The real x of 3 and the size after the family must both be found.
    const auto h = readLines({QStringLiteral("<text x=\"3\" y=\"4\" font-family=\"Odd x=\" font-size=\"9pt\" "
                                             "font-weight=\"700\" style=\"\">Cap</text>")});
    ASSERT_EQ(h->Items.size(), 1u);
    EXPECT_EQ(h->Items[0]->Data.x1, 3);
    EXPECT_EQ(h->Items[0]->Data.Font.pointSize(), 9);
    auto odd = std::make_unique<THeadItemText>();
    // The ">" could end the tag early, and "font-size=" comes before the real attribute. Both must
    // be passed over for the size 11 and the caption to come back.
    odd->Data.Font.setFamily(QStringLiteral("A>B font-size="));
    odd->Data.Font.setPointSize(11);
    odd->Data.Caption = QStringLiteral("Caption");
    TAdvHeading written;
    written.Items.push_back(std::move(odd));
    const auto back = readLines(written.SVGLines());
    ASSERT_EQ(back->Items.size(), 1u);
    EXPECT_EQ(back->Items[0]->Data.Font.family(), QStringLiteral("A>B font-size="));
    EXPECT_EQ(back->Items[0]->Data.Font.pointSize(), 11);
    EXPECT_EQ(back->Items[0]->Data.Caption, QStringLiteral("Caption"));

    const QDir dir(QStringLiteral(VANTROSE_TEST_DATA_DIR "/headings/fuzz"));
    const QStringList files = dir.entryList(QDir::Files);
    // A missing folder gives an empty list and the loop would then check nothing, so that is made
    // a failure here.
    EXPECT_FALSE(files.isEmpty());
    for (const QString& f : files) {
        TAdvHeading first;
        first.ReadFromStringList(DecodeHeadingBytes(readBytes(dir.filePath(f))));
        // The first writing brings any odd input into regular form. It is therefore compared with
        // the second writing and not with the input, which may well differ.
        const QStringList lines = first.SVGLines();
        EXPECT_EQ(readLines(lines)->SVGLines(), lines) << f.toStdString();
    }
}

TEST_F(Heading, FreeHeadingsForgetsRegisterCacheAndCurrentHeading)
{
    // Empties the shared heading itself, so the seventeen items found at the end can only come
    // from building it again.
    GetCurrentHeading().ZapItems();
    RegisterHeadingName(QStringLiteral("A"), QStringLiteral("/a.svg"));
    FreeHeadings();
    EXPECT_TRUE(HeadingRegister().empty());
    EXPECT_EQ(GetCurrentHeading().Items.size(), 17u) << "made again from the sample";
}

} // namespace
} // namespace vt
