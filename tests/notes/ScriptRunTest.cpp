// Running an item's script as "Test script" does: the item's values, Output, scratch variables and
// the prompts.

#include "../shell/MsgTestFixture.h"

#include "notes/ScriptRun.h"

using namespace vt;
using namespace vt::test;

namespace
{

// Each test gets a newly made steel beam with a known caption and manager line, so a later check
// can tell a script's change from the starting text.
class ScriptRun : public MsgFixture
{
protected:
    void SetUp() override
    {
        MsgFixture::SetUp();
        beam = make(whStlBeam, QStringLiteral("B1"));
        // A fatal failure here ends SetUp and gtest skips the test body, so the null pointer is
        // never used.
        ASSERT_NE(beam, nullptr);
        beam->ScriptCaption = QStringLiteral("Beam B1");
        beam->ScriptPrjMgrLine = QStringLiteral("B1 line");
    }
    MsgFakeItem* beam = nullptr;
};

// A trial run sees the item's values but never changes its caption or project-manager line.
TEST_F(ScriptRun, SeesTheItemsValuesAndLeavesItsTextsAlone)
{
    const QStringList out = RunItemScript(
        0, {QStringLiteral("begin"), QStringLiteral("  WriteLn(ProductCode, ' ', WindowTitle, ' ', mrYes);"),
            QStringLiteral("  WindowTitle := 'changed'; PrjMgrLine := 'changed';"),
            QStringLiteral("  Output.Add(PrjMgrLine);"), QStringLiteral("end.")});
    // WriteLn adds no separators, hence the ' ' arguments; mrYes prints as 6. WindowTitle is read
    // before it is assigned, and PrjMgrLine after, so the second line shows that an assignment
    // holds within the run.
    EXPECT_EQ(out, QStringList({QStringLiteral("VT Beam B1 6"), QStringLiteral("changed")}));
    EXPECT_EQ(beam->ScriptCaption, QStringLiteral("Beam B1"));
    EXPECT_EQ(beam->ScriptPrjMgrLine, QStringLiteral("B1 line"));
}

TEST_F(ScriptRun, ShowMessageAndInputQueryGoThroughThePrompts)
{
    struct Answering : RecordingPrompts {
        bool inputQuery(const QString& caption, const QString& prompt, QString& value) override
        {
            asked << caption + QLatin1Char('|') + prompt + QLatin1Char('|') + value;
            // Both prompts get this answer: s becomes '42' for ShowMessage, and ReadLn turns it
            // into n = 42, so WriteLn(n + 1) gives 43.
            value = QStringLiteral("42");
            return true;
        }
        QStringList asked;
    } answering;
    const QStringList out = RunItemScript(
        0,
        {QStringLiteral("var s: string; n: integer;"), QStringLiteral("begin"), QStringLiteral("  s := 'x';"),
         QStringLiteral("  if InputQuery('Load', 'Value?', s) then ShowMessage('got ' + s);"),
         QStringLiteral("  ReadLn(n); WriteLn(n + 1)"), QStringLiteral("end.")});
    EXPECT_EQ(out, QStringList({QStringLiteral("43")}));
    // ReadLn asks through the same inputQuery, with its own caption, an empty prompt and 0 as the
    // starting value.
    EXPECT_EQ(answering.asked,
              QStringList({QStringLiteral("Load|Value?|x"), QStringLiteral("Script input||0")}));
    ASSERT_EQ(answering.shown.size(), 1u);
    EXPECT_EQ(answering.shown[0].text, QStringLiteral("got 42"));
}

TEST_F(ScriptRun, ErrorsComeBackWithTheirPosition)
{
    try {
        RunItemScript(0, {QStringLiteral("begin"), QStringLiteral("  WriteLn(1);"),
                          QStringLiteral("  Span2 := 3"), QStringLiteral("end.")});
        FAIL() << "no error";
    } catch (const script::ScriptError& e) {
        // Positions are line,column counted from 1: Span2 is in the third string, after two
        // blanks, so 3,3.
        EXPECT_EQ(e.text(), QStringLiteral("Unknown identifier 'Span2' at position 3,3"));
    }
}

} // namespace
