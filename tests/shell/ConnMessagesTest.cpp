// The main window's connection messages: a connection's data, the earlier steel beams for the
// connection editor's lists, and the supported beam and the support of the active connection
// window shown by their item numbers.

#include "MsgTestFixture.h"

#include "connections/BaseConnect.h"
#include "core/MsgStringList.h"
#include "platform/Jpeg.h"

#include <memory>

using namespace vt;
using namespace vt::test;

namespace
{

class ConnMessages : public MsgFixture
{
protected:
    void SetUp() override
    {
        MsgFixture::SetUp();
        RegisterConnectionKinds(registry);
    }
    TBaseConnect* makeConn()
    {
        auto* c = dynamic_cast<TBaseConnect*>(items.CreateItem(FinPlate));
        EXPECT_NE(c, nullptr);
        if (c)
            c->SetEdited(false);
        return c;
    }
};

TEST_F(ConnMessages, DataAndTheEarlierSteelBeams)
{
    make(whStlBeam, QStringLiteral("A"));
    make(whLdOnlyBeam, QStringLiteral("B"));
    make(whStlBeam, QStringLiteral("C"));
    TBaseConnect* conn = makeConn();
    ASSERT_NE(conn, nullptr);
    make(whStlBeam, QStringLiteral("E"));

    EXPECT_EQ(ResultAsObject<TConnData>(SendToMain(Msg::wmGetConnData, 4)), &conn->Data);
    EXPECT_EQ(SendToMain(Msg::wmGetConnData, 1), 0);
    EXPECT_EQ(SendToMain(Msg::wmGetConnData, 9), 0);
    // A connection has no steel section of its own.
    EXPECT_EQ(SendToMain(Msg::wmGetItemSteelSection, 4), 0);

    MsgStringList list;
    list.Add(QStringLiteral("left over"));
    SendToMain(Msg::wmListSteelBeamsBefore, 4, ObjectResult(&list));
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Objects[0], 1);
    EXPECT_EQ(list.Objects[1], 3);
    EXPECT_EQ(SendToMain(Msg::wmConnItemNotify, 4), 0);

    // The connection's picture: a new JPEG of the size asked for (low 16 bits the width, the next
    // 16 the height), owned by the caller; none for another kind of item.
    const MsgParam size = 320 | (200 << 16);
    std::unique_ptr<TJPEG> jpeg(ResultAsObject<TJPEG>(SendToMain(Msg::wmGetConnJPEG, 4, size)));
    ASSERT_NE(jpeg, nullptr);
    EXPECT_EQ(DecodeJpeg(jpeg->Bytes()).size(), QSize(320, 200));
    EXPECT_EQ(SendToMain(Msg::wmGetConnJPEG, 1, size), 0);
}

TEST_F(ConnMessages, SupportedBeamAndSupportOfTheActiveConnection)
{
    MsgFakeItem* beam = make(whStlBeam, QStringLiteral("beam"));
    MsgFakeItem* column = make(whStlCol, QStringLiteral("column"));
    TBaseConnect* conn = makeConn();
    ASSERT_NE(conn, nullptr);
    conn->Data.BeamNo = 1;
    conn->Data.SupportNo = 2;
    port.hasChildren = true;
    port.activeTag = conn->WinNo();
    SendToMain(Msg::wmShowConnBeam);
    EXPECT_EQ(beam->disps, 1);
    EXPECT_EQ(column->disps, 0);
    SendToMain(Msg::wmShowConnSupport);
    EXPECT_EQ(column->disps, 1);
    // "Draw": the drawing is not built yet, and says so.
    prompts.shown.clear();
    SendToMain(Msg::wmDrawActiveConn);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].title, QStringLiteral("Connection drawing"));
    // By section name (number 0), or by a number no item has: no report to show, and the user is
    // told why.
    struct Row {
        Msg msg;
        int number;
        const char* section;
        const char* title;
        const char* text;
    };
    const Row rows[] = {
        {Msg::wmShowConnBeam, 0, "", "Show supported beam",
         "The supported beam is not an item of this project"},
        {Msg::wmShowConnBeam, 0, "457x191x67 UB", "Show supported beam",
         "The supported beam is a section (457x191x67 UB), not an item of this project"},
        {Msg::wmShowConnSupport, 0, "203x203x46 UC", "Show supporting beam/column",
         "The support is a section (203x203x46 UC), not an item of this project"},
        {Msg::wmShowConnSupport, 9, "", "Show supporting beam/column",
         "The support (item 9) is not in this project"},
    };
    for (const Row& r : rows) {
        const bool isBeam = r.msg == Msg::wmShowConnBeam;
        (isBeam ? conn->Data.BeamNo : conn->Data.SupportNo) = r.number;
        (isBeam ? conn->Data.SupportedSecName : conn->Data.SupportSecName) = QString::fromLatin1(r.section);
        prompts.shown.clear();
        SendToMain(r.msg);
        EXPECT_EQ(beam->disps, 1);
        EXPECT_EQ(column->disps, 1);
        ASSERT_EQ(prompts.shown.size(), 1u) << r.text;
        EXPECT_EQ(prompts.shown[0].title, QString::fromLatin1(r.title));
        EXPECT_EQ(prompts.shown[0].text, QString::fromLatin1(r.text));
    }
    // The active window is not a connection's: nothing happens.
    port.activeTag = beam->WinNo();
    SendToMain(Msg::wmShowConnSupport);
    EXPECT_EQ(column->disps, 1);
}

} // namespace
