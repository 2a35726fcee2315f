// The loads of a beam in the XML export against a golden file, and the readers of LOAD_ elements.

#include "loads/LoadXml.h"
#include "BeamTestSupport.h"
#include "loads/UniformLoads.h"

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
    LoadXmlElement beam(QStringLiteral("BEAM_1"));
    span.XMLSaveToNode(beam);

    TBeamLoadList cant;
    cant.SetSpan(0.0);
    cant.AddLoad(Rec('R', duDead, "Slab", "4", "0", "1.8"));
    cant.AddLoad(Rec('V', duLive, "Snow", "0.6", "0", "1.8", "0"));
    cant.AddLoad(Rec('P', duDead, "Edge", "2", "1.8"));
    cant.OWLoad(true);
    LoadXmlElement beam2(QStringLiteral("BEAM_2"));
    cant.XMLSaveToNode(beam2);

    EXPECT_EQ((beam.ToText() + QLatin1Char(QChar::LineFeed) + beam2.ToText()).toStdString(),
              Golden("beam-loads.xml").toStdString());
}

TEST(LoadXml, OwnWeightOfASimpleSpan)
{
    TBeamLoadList l;
    l.SetSpan(5.0);
    TCustomBeamLoad* ow = l.OWLoad(true);
    ow->SetLd1XP(QStringLiteral("0.45"));
    LoadXmlElement e(QStringLiteral("LOAD_1"));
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
    LoadXmlElement e(QStringLiteral("LOAD_2"));
    e.SetAttr("LoadType", "R");
    e.SetAttr("LoadClass", "L");
    e.SetAttr("Desc", "Floor");
    e.SetAttr("LoadXPw1", "2.5");
    e.SetAttr("LoadStartPos", "1");
    e.SetAttr("LoadEndPos", "L/2");
    EXPECT_TRUE(LoadXMLReadFileNode(*rl, &e));
    EXPECT_EQ(rl->LdName(), "Floor");
    EXPECT_EQ(rl->Dur(), duLive);
    EXPECT_EQ(rl->Ld1XP(), "2.5");
    EXPECT_EQ(rl->FromXP(), "1");
    EXPECT_EQ(rl->ThruXP(), "L/2");

    // An empty value leaves the load undefined; a comma is reported with the element's name.
    LoadXmlElement empty(QStringLiteral("LOAD_3"));
    empty.SetAttr("LoadType", "R");
    EXPECT_TRUE(LoadXMLReadFileNode(*rl, &empty));
    EXPECT_EQ(rl->TypChar(), QLatin1Char('-'));
    LoadXmlElement comma(QStringLiteral("LOAD_4"));
    comma.SetAttr("LoadType", "R");
    comma.SetAttr("LoadXPw1", "2,5");
    EXPECT_TRUE(LoadXMLReadFileNode(*rl, &comma));
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].title, "File read error");
    EXPECT_EQ(prompts.shown[0].text, "Error reading beam load data [Item 3: Load 4]");
    EXPECT_EQ(prompts.shown[0].footer, "SysSeparatedStr invalid parameter: 2,5");

    TCustomBeamLoad* pl = l.AddLoad(Rec('P', duDead, "p", "1", "1"));
    EXPECT_FALSE(LoadXMLReadFileNode(*pl, &e)); // the span point load has no reader
    EXPECT_EQ(pl->LdName(), "p");
}

} // namespace
} // namespace vt
