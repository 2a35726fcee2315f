// A script's error in the plain words the engineer reads: one line, its place as line and column.

#include "loads/NotesScript.h"
#include "platform/script/ScriptEngine.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace vt
{
namespace
{

TEST(NotesScript, StopMessageInPlainWords)
{
    const struct {
        const char* message;
        int row, col;
        const char* text;
    } cases[] = {
        // The engine's limit messages already say that the script stopped.
        {"Script stopped: step limit reached", 1, 7,
         "Script stopped: step limit reached at line 1, column 7"},
        {"Unknown identifier 'Missing'", 3, 14,
         "Script stopped: unknown identifier 'Missing' at line 3, column 14"},
        // A message that does not begin with a word keeps its first character.
        {"'Foo' is a procedure and has no value", 2, 1,
         "Script stopped: 'Foo' is a procedure and has no value at line 2, column 1"},
        {"ID expected", 4, 0, "Script stopped: ID expected at line 4, column 1"},
        // No place known: none is named.
        {"File access is not available to scripts", 0, 0,
         "Script stopped: file access is not available to scripts"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScriptStopMessage(QString::fromUtf8(c.message), c.row, c.col), QString::fromUtf8(c.text))
            << c.message;

    // From the engine's exception: the place from the error, not from its "position" text.
    const script::ScriptError e(QStringLiteral("Script stopped: step limit reached"), 1, 7);
    EXPECT_EQ(ScriptStopMessage(e), QStringLiteral("Script stopped: step limit reached at line 1, column 7"));
    const std::runtime_error other("Out of memory");
    EXPECT_EQ(ScriptStopMessage(other), QStringLiteral("Script stopped: out of memory"));
}

// A script may raise any text: a control character is shown by its code, never printed raw (a NUL
// ended the message, or reached the report as a byte of its own).
TEST(NotesScript, StopMessageShowsControlCharactersByCode)
{
    const struct {
        QString raised;
        const char* text;
    } cases[] = {
        {QString(QChar(0)), "Script stopped: #0 at line 1, column 7"},
        {QStringLiteral("bad") + QChar(0) + QStringLiteral("value"),
         "Script stopped: bad#0value at line 1, column 7"},
        {QStringLiteral("a") + QChar(7) + QChar(0x7F) + QStringLiteral("b"),
         "Script stopped: a#7#127b at line 1, column 7"},
    };
    for (const auto& c : cases) {
        const script::ScriptError e(c.raised, 1, 7);
        const QString text = ScriptStopMessage(e);
        EXPECT_EQ(text, QString::fromLatin1(c.text));
        EXPECT_FALSE(text.contains(QChar(0)));
    }
}

} // namespace
} // namespace vt
