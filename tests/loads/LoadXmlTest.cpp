// The loads of a beam in the XML export against a golden file, and the readers of LOAD_ elements.

#include "loads/LoadXml.h"
#include "BeamTestSupport.h"
#include "loads/UniformLoads.h"
#include "project/XmlExport.h"

#include <QFile>

#include <gtest/gtest.h>

namespace vt
{
namespace
{

using test::Rec;

QString Golden(const char* name)
{
    QFile f(QStringLiteral(VANTROSE_TEST_DATA_DIR "/loads/") + QString::fromLatin1(name));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("missing golden file ") + f.fileName();
    return QString::fromUtf8(f.readAll()).remove(QLatin1Char('\r')).trimmed();
}

// The element's lines as the document layer writes them (the declaration line left out).
QString ElementText(const XmlDoc& doc)
{
    QStringList lines = doc.ToText().remove(QLatin1Char('\r')).trimmed().split(QLatin1Char('\n'));
    lines.removeFirst();
    return lines.join(QLatin1Char('\n'));
}

TEST(LoadXml, EveryKindAgainstTheGoldenFile)
{
    test::RecordingPrompts prompts;
    TBeamLoadList span;
    span.SetSpan(6.0);
    span.AddLoad(Rec('U', duDead, "Roof \"A\"", "2.5"));
    span.AddLoad(Rec('R', duLive, "Floor;1", "3", "0", "L/2"));
    span.AddLoad(Rec('V', duDead, "Bank", "0", "1", "4", "2.4"));
    span.AddLoad(Rec('P', duLive, "Plant", "#1R2L", "L/3"));
    span.AddLoad(Rec('U', duTotal, "Total", "1"));
    span.OWLoad(true);
    span.Notes() << QStringLiteral("Loads from <schedule> & drawings");
    XmlDoc doc1;
    TXmlNode beam = doc1.SetRoot(QStringLiteral("BEAM_1"));
    span.XMLSaveToNode(beam);

    TBeamLoadList cant;
    cant.SetSpan(0.0);
    cant.AddLoad(Rec('R', duDead, "Slab", "4", "0", "1.8"));
    cant.AddLoad(Rec('V', duLive, "Snow", "0.6", "0", "1.8", "0"));
    cant.AddLoad(Rec('P', duDead, "Edge", "2", "1.8"));
    cant.OWLoad(true);
    XmlDoc doc2;
    TXmlNode beam2 = doc2.SetRoot(QStringLiteral("BEAM_2"));
    cant.XMLSaveToNode(beam2);

    EXPECT_EQ((ElementText(doc1) + QLatin1Char(QChar::LineFeed) + ElementText(doc2)).toStdString(),
              Golden("beam-loads.xml").toStdString());
}

TEST(LoadXml, OwnWeightOfASimpleSpan)
{
    TBeamLoadList l;
    l.SetSpan(5.0);
    TCustomBeamLoad* ow = l.OWLoad(true);
    ow->SetLd1XP(QStringLiteral("0.45"));
    XmlDoc doc;
    TXmlNode e = doc.SetRoot(QStringLiteral("LOAD_1"));
    LoadXMLSaveToNode(*ow, e);
    EXPECT_EQ(e.AttrNames(), (QStringList{"LoadType", "LoadStartPos", "LoadEndPos", "IsOWLoad", "LoadClass",
                                          "Desc", "LoadXPw1"}));
    EXPECT_EQ(e.Attr("LoadType"), "U");
    EXPECT_EQ(e.Attr("LoadStartPos"), "0");
    EXPECT_EQ(e.Attr("LoadEndPos"), "L");
    EXPECT_EQ(e.Attr("Desc"), "o.w.");
    EXPECT_EQ(e.Attr("LoadXPw1"), "0.45");
}

TEST(LoadXml, ReadersFillTheirKinds)
{
    test::RecordingPrompts prompts;
    TBeamLoadList l;
    l.SetOwnerId(3);
    l.SetSpan(6.0);
    TCustomBeamLoad* rl = l.AddLoad(Rec('R', duDead, "x", "1", "0", "1"));
    XmlDoc doc;
    TXmlNode beam = doc.SetRoot(QStringLiteral("BEAM_1"));
    TXmlNode e = beam.AddChild(QStringLiteral("LOAD_2"));
    e.SetAttr("LoadType", "R");
    e.SetAttr("LoadClass", "L");
    e.SetAttr("Desc", "Floor");
    e.SetAttr("LoadXPw1", "2.5");
    e.SetAttr("LoadStartPos", "1");
    e.SetAttr("LoadEndPos", "L/2");
    EXPECT_TRUE(LoadXMLReadFileNode(*rl, e));
    EXPECT_EQ(rl->LdName(), "Floor");
    EXPECT_EQ(rl->Dur(), duLive);
    EXPECT_EQ(rl->Ld1XP(), "2.5");
    EXPECT_EQ(rl->FromXP(), "1");
    EXPECT_EQ(rl->ThruXP(), "L/2");

    // An empty value leaves the load undefined; a comma is reported with the element's name.
    TXmlNode empty = beam.AddChild(QStringLiteral("LOAD_3"));
    empty.SetAttr("LoadType", "R");
    EXPECT_TRUE(LoadXMLReadFileNode(*rl, empty));
    EXPECT_EQ(rl->TypChar(), QLatin1Char('-'));
    TXmlNode comma = beam.AddChild(QStringLiteral("LOAD_4"));
    comma.SetAttr("LoadType", "R");
    comma.SetAttr("LoadXPw1", "2,5");
    EXPECT_TRUE(LoadXMLReadFileNode(*rl, comma));
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].title, "File read error");
    EXPECT_EQ(prompts.shown[0].text, "Error reading beam load data [Item 3: Load 4]");
    EXPECT_EQ(prompts.shown[0].footer, "SysSeparatedStr invalid parameter: 2,5");

    TCustomBeamLoad* pl = l.AddLoad(Rec('P', duDead, "p", "1", "1"));
    EXPECT_FALSE(LoadXMLReadFileNode(*pl, e)); // the span point load has no reader
    EXPECT_EQ(pl->LdName(), "p");
}

TEST(LoadXml, AMissingElementChangesNothing)
{
    test::RecordingPrompts prompts;
    TBeamLoadList l;
    l.SetSpan(6.0);
    TCustomBeamLoad* udl = l.AddLoad(Rec('U', duDead, "Roof", "2.5"));
    EXPECT_TRUE(LoadXMLReadFileNode(*udl, TXmlNode()));
    EXPECT_EQ(udl->LdName(), "Roof");
    EXPECT_EQ(udl->Ld1XP(), "2.5");
    EXPECT_TRUE(prompts.shown.empty());
}

// The project export reaches the loads through the beam's own element.
TEST(LoadXml, BeamElementOfTheProjectExport)
{
    test::BeamProject p;
    test::TestBeam* plain = p.addBeam(6.0);
    plain->Loads().SetLocation(QStringLiteral("Grid A \u2013 B"));
    plain->Loads().AddLoad(Rec('U', duDead, "Roof", "2.5"));
    plain->SetAutoOW(false);
    test::TestBeam* steel = p.addBeam(4.25, whStlBeam);
    steel->holes = {QStringLiteral("opening 1"), QStringLiteral("opening 2")};

    XmlDoc xml;
    ASSERT_TRUE(BuildProjectXML(p.items, xml));
    const TXmlNode item1 = xml.Root().Child(QStringLiteral("ITEM_1"));
    EXPECT_EQ(item1.AttrNames(),
              (QStringList{"ItemType", "UniqueID", "Location", "Span", "AutoOW", "PrintPrjOps",
                           "PrintLoadDiag", "PrintBMSFDiag", "Steel", "Timber", "RC", "Loads", "NoteLines",
                           "NoteFormat", "WebOpenings", "Splices"}));
    EXPECT_EQ(item1.Attr("ItemType"), "Beam");
    EXPECT_EQ(item1.Attr("UniqueID"), QString::number(plain->UniqueId()));
    EXPECT_EQ(item1.Attr("Location"), QString::fromUtf8("Grid A \u2013 B"));
    EXPECT_EQ(item1.Attr("Span"), "6.000");
    EXPECT_EQ(item1.Attr("AutoOW"), "N");
    EXPECT_EQ(item1.Attr("Steel"), "N");
    EXPECT_EQ(item1.Attr("Loads"), "1");
    EXPECT_EQ(item1.Attr("WebOpenings"), "0");
    EXPECT_EQ(item1.Attr("Splices"), "N");
    EXPECT_EQ(item1.Child(QStringLiteral("LOAD_1")).Attr("LoadXPw1"), "2.5");

    const TXmlNode item2 = xml.Root().Child(QStringLiteral("ITEM_2"));
    EXPECT_EQ(item2.Attr("Span"), "4.250");
    EXPECT_EQ(item2.Attr("Steel"), "Y");
    EXPECT_EQ(item2.Attr("Timber"), "N");
    EXPECT_EQ(item2.Attr("RC"), "N");
    EXPECT_EQ(item2.Attr("WebOpenings"), "2");
    // The en dash of the location lies in Windows-1252; the text form keeps it as a character.
    EXPECT_TRUE(xml.ToText().contains(QString::fromUtf8(" Location=\"Grid A \u2013 B\"")));
    EXPECT_TRUE(p.prompts.shown.empty());
}

} // namespace
} // namespace vt
