// The XML export: the document against a golden file, the scrambled form, and the element and
// attribute rules.

#include "ProjectFileFakes.h"

#include "core/Scramble.h"
#include "platform/Cp1252.h"
#include "project/XmlExport.h"

namespace vt::test
{
namespace
{

class XmlExport : public ProjectFileFixture
{
protected:
    void SmallProject()
    {
        TPRJInfo& prj = PRJInfo();
        prj.SetProjectId(QStringLiteral("VT-20210312-00042"));
        prj.Field[1] = QStringLiteral("Unit 4; rear");
        prj.Field[2] = QStringLiteral("Caf\u00E9 & \"Bar\" <north> \u20AC");
        prj.NewBeamAutoOW = true;
        prj.UseAdvSteel = uAdvFlag;
        list.UserNotes = {QStringLiteral("First note"), QStringLiteral("Second; with \u03C3"), QString()};
        FakePageItem* a = AddPage(QStringLiteral("Loads"));
        a->location = QStringLiteral("Bay 2; x");
        a->flag = true;
        AddPage(QStringLiteral("Notes"), UTP)->notes << QStringLiteral("n");
    }
};

TEST_F(XmlExport, SmallProjectMatchesGoldenFile)
{
    SmallProject();
    const QString fn = PathOf(QStringLiteral("small.qnz6"));
    ASSERT_TRUE(list.SaveFileAsXML(fn));
    // VANTROSE_UPDATE_GOLDEN=1 rewrites the golden file after a deliberate change of the export.
    if (qEnvironmentVariableIsSet("VANTROSE_UPDATE_GOLDEN"))
        WriteBytes(FixturePath(QStringLiteral("small-project.qnz6")), ReadBytes(fn));
    const QByteArray golden = ReadBytes(FixturePath(QStringLiteral("small-project.qnz6")));
    ASSERT_FALSE(golden.isEmpty());
    EXPECT_EQ(ReadBytes(fn), golden) << ReadBytes(fn).toStdString();
}

TEST_F(XmlExport, ElementsAndAttributes)
{
    SmallProject();
    QString text;
    ASSERT_TRUE(list.XMLSaveToString(text));
    XmlDoc doc;
    QString error;
    ASSERT_TRUE(doc.Parse(text, &error)) << error.toStdString();
    const TXmlNode root = doc.Root();
    EXPECT_EQ(root.Name(), QStringLiteral("ZEMBRICK"));
    QStringList names;
    for (const TXmlNode& n : root.Children())
        names << n.Name();
    EXPECT_EQ(names, (QStringList{QStringLiteral("FILE"), QStringLiteral("PROJECT"), QStringLiteral("ITEMLIST"),
                                  QStringLiteral("ITEM_1"), QStringLiteral("ITEM_2")}));
    const TXmlNode file = root.Child(QStringLiteral("FILE"));
    EXPECT_EQ(file.AttrNames(), (QStringList{QStringLiteral("Producer"), QStringLiteral("ProgramCode"),
                                             QStringLiteral("Originator"), QStringLiteral("FileDate"),
                                             QStringLiteral("FileTime"), QStringLiteral("Author")}));
    EXPECT_EQ(file.Attr(QStringLiteral("FileDate")), QStringLiteral("12 Mar 2021"));
    EXPECT_EQ(file.Attr(QStringLiteral("FileTime")), QStringLiteral(" 3:30:12 p.m."));
    EXPECT_EQ(file.Attr(QStringLiteral("ProgramCode")), QStringLiteral("ZU100"));
    const TXmlNode project = root.Child(QStringLiteral("PROJECT"));
    EXPECT_EQ(project.Attr(QStringLiteral("Count")), QStringLiteral("2"));
    EXPECT_EQ(project.Attr(QStringLiteral("Field2")), PRJInfo().Field[2]); // exact, "€" included
    EXPECT_EQ(project.Attr(QStringLiteral("FieldDesc1")), QStringLiteral("Site address"));
    EXPECT_EQ(project.Attr(QStringLiteral("PrintCopies")), QStringLiteral("1"));
    EXPECT_EQ(project.Attr(QStringLiteral("LogPgNums")), QStringLiteral("N"));
    EXPECT_EQ(project.Attr(QStringLiteral("AdvanceSteel")), QStringLiteral("Flag"));
    EXPECT_EQ(project.Attr(QStringLiteral("NewBeamAutoOW")), QStringLiteral("Y"));
    EXPECT_EQ(project.Attr(QStringLiteral("NoteLines")), QStringLiteral("3"));
    EXPECT_EQ(project.Attr(QStringLiteral("NoteLine2")), QStringLiteral("Second; with \u03C3")); // a reference, not "?"
    EXPECT_TRUE(project.HasAttr(QStringLiteral("NoteLine3")));
    EXPECT_EQ(root.Child(QStringLiteral("ITEMLIST")).Attr(QStringLiteral("Item_2")), QStringLiteral("2 Page: Notes"));
    EXPECT_EQ(root.Child(QStringLiteral("ITEM_1")).Attr(QStringLiteral("Location")), QStringLiteral("Bay 2; x"));
}

TEST_F(XmlExport, EmptyProject)
{
    QString text;
    ASSERT_TRUE(list.XMLSaveToString(text));
    XmlDoc doc;
    ASSERT_TRUE(doc.Parse(text));
    EXPECT_EQ(doc.Root().Child(QStringLiteral("PROJECT")).Attr(QStringLiteral("Count")), QStringLiteral("0"));
    EXPECT_TRUE(doc.Root().Child(QStringLiteral("ITEMLIST")).AttrNames().isEmpty());
    EXPECT_TRUE(doc.Root().Child(QStringLiteral("ITEM_1")).IsNull());
}

// Any name but exactly ".qnz6" gets the scrambled text, which unscrambles to the XML.
TEST_F(XmlExport, OtherNamesAreScrambled)
{
    SmallProject();
    for (const char* name : {"out.zkb", "OUT.QNZ6"}) {
        const QString fn = PathOf(QString::fromLatin1(name));
        ASSERT_TRUE(list.SaveFileAsXML(fn));
        const QString stored = QString::fromUtf8(ReadBytes(fn));
        EXPECT_TRUE(stored.startsWith(QStringLiteral("((("))) << name;
        EXPECT_FALSE(stored.contains(QLatin1Char('\n')));
        QString text;
        ASSERT_TRUE(list.XMLSaveToString(text));
        EXPECT_EQ(UnscrambleText(stored), text) << name;
    }
}

TEST_F(XmlExport, ReplacesAnExistingExportAndKeepsItsBackup)
{
    const QString fn = PathOf(QStringLiteral("p.qnz6"));
    ASSERT_TRUE(WriteBytes(fn, "old export"));
    ASSERT_TRUE(list.SaveFileAsXML(fn));
    EXPECT_EQ(ReadBytes(PathOf(QStringLiteral("p.~nz6"))), QByteArray("old export"));
    EXPECT_TRUE(ReadBytes(fn).startsWith("<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n"));
    EXPECT_FALSE(list.SaveFileAsXML(PathOf(QStringLiteral("no/folder/p.qnz6"))));
    EXPECT_FALSE(list.SaveFileAsXML(PathOf(QStringLiteral("no/folder/p.zkb"))));
}

} // namespace
} // namespace vt::test
