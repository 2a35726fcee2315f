// A notes box held to a length of line (every item's notes: 255 characters a line) takes no key,
// paste or join of lines that would make a line longer than it takes, whole, and says so; a line
// the program gave it longer (a project file's) is kept, and may be shortened or broken but not
// lengthened.

#include "core/ui/TypedChoices.h"
#include "fakes/RecordingPrompts.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <functional>

namespace vt
{
namespace
{

constexpr int kChars = 255;

void press(QWidget* w, int key, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QKeyEvent down(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &down);
    QKeyEvent up(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(w, &up);
}

void caretAt(QPlainTextEdit& memo, int position)
{
    QTextCursor c = memo.textCursor();
    c.setPosition(position);
    memo.setTextCursor(c);
}

TEST(TypedLines, ALineIsHeldToItsLengthWhereTypedPastedOrJoined)
{
    const QString most(kChars, QLatin1Char('W'));
    const QString beyond(kChars + 45, QLatin1Char('W'));
    const struct {
        const char* what;
        QString given;                             // the program's text (a project file's notes)
        std::function<void(QPlainTextEdit&)> edit; // what the engineer does
        QString after;                             // the text then
        bool said;                                 // a refusal was told
    } cases[] = {
        {"a key at the end of a line of the longest length", QStringLiteral("a\n") + most,
         [](QPlainTextEdit& m) {
             m.moveCursor(QTextCursor::End);
             press(&m, Qt::Key_X, QStringLiteral("x"));
         },
         QStringLiteral("a\n") + most, true},
        {"a key in a line one short of it", most.mid(1),
         [](QPlainTextEdit& m) {
             m.moveCursor(QTextCursor::End);
             press(&m, Qt::Key_X, QStringLiteral("x"));
         },
         most.mid(1) + QLatin1Char('x'), false},
        {"a paste of a line longer than it takes", QStringLiteral("keep"),
         [&](QPlainTextEdit& m) {
             m.moveCursor(QTextCursor::End);
             m.insertPlainText(QStringLiteral("\n") + beyond);
         },
         QStringLiteral("keep"), true},
        {"a paste of lines each within it", QStringLiteral("keep"),
         [&](QPlainTextEdit& m) {
             m.moveCursor(QTextCursor::End);
             m.insertPlainText(QStringLiteral("\n") + most + QStringLiteral("\n") + most);
         },
         QStringLiteral("keep\n") + most + QStringLiteral("\n") + most, false},
        {"a line given longer is kept as given", beyond, [](QPlainTextEdit&) {}, beyond, false},
        {"a key in a line given longer", beyond,
         [](QPlainTextEdit& m) {
             caretAt(m, 10);
             press(&m, Qt::Key_X, QStringLiteral("x"));
         },
         beyond, true},
        {"a character taken out of a line given longer", beyond,
         [](QPlainTextEdit& m) {
             caretAt(m, 10);
             press(&m, Qt::Key_Backspace);
         },
         beyond.mid(1), false},
        {"a line given longer broken in two", beyond,
         [](QPlainTextEdit& m) {
             caretAt(m, 100);
             press(&m, Qt::Key_Return, QStringLiteral("\r"));
         },
         beyond.left(100) + QLatin1Char('\n') + beyond.mid(100), false},
        {"two lines joined past it", most.left(200) + QLatin1Char('\n') + most.left(100),
         [](QPlainTextEdit& m) {
             caretAt(m, 201);
             press(&m, Qt::Key_Backspace);
         },
         most.left(200) + QLatin1Char('\n') + most.left(100), true},
        {"two lines joined within it", most.left(200) + QLatin1Char('\n') + most.left(55),
         [](QPlainTextEdit& m) {
             caretAt(m, 201);
             press(&m, Qt::Key_Backspace);
         },
         most.left(255), false},
        {"a key in a short line beside a line given longer", QStringLiteral("ab\n") + beyond,
         [](QPlainTextEdit& m) {
             caretAt(m, 1);
             press(&m, Qt::Key_X, QStringLiteral("x"));
         },
         QStringLiteral("axb\n") + beyond, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::RecordingPrompts prompts;
        QPlainTextEdit memo;
        ui::HoldTypedLineLength(&memo, kChars, QStringLiteral("Steel notes"));
        memo.setPlainText(c.given);
        memo.show();
        memo.setFocus();
        c.edit(memo);
        EXPECT_EQ(memo.toPlainText(), c.after);
        bool said = false;
        for (const auto& s : prompts.shown)
            said = said ||
                   (s.kind == test::RecordingPrompts::Shown::Flash &&
                    s.text.startsWith(QStringLiteral("Steel notes: a line holds at most 255 characters")));
        EXPECT_EQ(said, c.said);
        // A refused edit leaves the text as it was and the box goes on taking keys.
        if (c.said) {
            memo.moveCursor(QTextCursor::Start);
            press(&memo, Qt::Key_Return, QStringLiteral("\r"));
            EXPECT_EQ(memo.toPlainText(), QLatin1Char('\n') + c.after);
        }
    }
}

// A key refused for the length of a line never reaches the box: the text, its undo and its
// changed signal stay as they were, so that an editor counting each edit of its notes as a change
// (Apply, Undo, the question at Close) is not marked by a key that stored nothing. Fault pinned: the
// key went in and was taken out again, two edits of an unchanged text, and the editor asked about
// changes at Close.
TEST(TypedLines, AKeyRefusedForItsLineLengthLeavesTheBoxUntouched)
{
    const QString most(kChars, QLatin1Char('W'));
    const QString beyond(kChars + 45, QLatin1Char('W'));
    const struct {
        const char* what;
        QString given;
        int caret;
        int key;
        QString text;
        Qt::KeyboardModifiers mods = Qt::NoModifier;
    } cases[] = {
        {"a letter at the end of a line of the longest length", QStringLiteral("a\n") + most, kChars + 2,
         Qt::Key_X, QStringLiteral("x")},
        {"a blank in a line given longer", beyond, 10, Qt::Key_Space, QStringLiteral(" ")},
        {"Backspace joining two lines past it", most.left(200) + QLatin1Char('\n') + most.left(100), 201,
         Qt::Key_Backspace, {}},
        {"Delete joining two lines past it", most.left(200) + QLatin1Char('\n') + most.left(100), 200,
         Qt::Key_Delete, {}},
        {"a paste of a line longer than it takes", QStringLiteral("keep"), 4, Qt::Key_V, {},
         Qt::ControlModifier},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::RecordingPrompts prompts;
        QApplication::clipboard()->setText(QLatin1Char('\n') + beyond);
        QPlainTextEdit memo;
        ui::HoldTypedLineLength(&memo, kChars, QStringLiteral("Steel notes"));
        memo.setPlainText(c.given);
        memo.show();
        memo.setFocus();
        caretAt(memo, c.caret);
        int changed = 0;
        QObject::connect(&memo, &QPlainTextEdit::textChanged, [&changed] { ++changed; });
        press(&memo, c.key, c.text, c.mods);
        EXPECT_EQ(memo.toPlainText(), c.given);
        EXPECT_EQ(changed, 0);
        EXPECT_FALSE(memo.document()->isUndoAvailable());
        EXPECT_FALSE(memo.document()->isModified());
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_TRUE(prompts.shown.front().text.startsWith(
            QStringLiteral("Steel notes: a line holds at most 255 characters")));
    }
}

TEST(TypedLines, CharsPastLineLengthCountsEveryLineBreak)
{
    const struct {
        QString text;
        qsizetype past;
    } cases[] = {
        {QString(), 0},
        {QString(5, QLatin1Char('x')), 0},
        {QString(7, QLatin1Char('x')), 2},
        {QString(7, QLatin1Char('x')) + QLatin1Char('\n') + QString(6, QLatin1Char('x')), 3},
        {QString(7, QLatin1Char('x')) + QChar(QChar::ParagraphSeparator) + QString(5, QLatin1Char('x')), 2},
        {QString(3, QLatin1Char('x')) + QChar(QChar::LineSeparator) + QString(8, QLatin1Char('x')), 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::CharsPastLineLength(c.text, 5), c.past) << qPrintable(c.text);
}

} // namespace
} // namespace vt
