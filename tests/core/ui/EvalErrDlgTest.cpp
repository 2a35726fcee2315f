// The evaluator's correction dialog and the corrector that shows it (offscreen).

#include "core/ui/EvalErrDlg.h"

#include "core/NumberLocale.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTimer>

#include "fakes/RecordingPrompts.h"

#include <gtest/gtest.h>

#include <functional>

namespace vt
{
namespace
{

// Sends the press and release straight to the widget, past focus and the event queue, so their
// effects can be checked as soon as this returns. The widget must outlive the press, even one that
// closes its dialog, because the release goes to the same pointer.
void Key(QWidget* w, int key, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
}

// Key code 0 leaves the line edit only the text to go by, and sending one character at a time lets
// each be taken or refused by itself.
void Type(QWidget* w, const QString& text)
{
    for (QChar c : text)
        Key(w, 0, QString(c));
}

// Parsing the HTML turns entities and tags back into what the user reads, so tests can compare
// wording apart from markup.
QString RenderedText(const QString& html)
{
    QTextDocument doc;
    doc.setHtml(html);
    return doc.toPlainText();
}

// The corrector is global state that outlasts a test. It is cleared before and after each one,
// since CorrectorLoopThroughTheDialog registers a local object that is gone once its body ends.
// The fixed number locale keeps parsing independent of the machine's settings.
class EvalErrDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetNumberLocale(NumberLocale::english());
        SetExprCorrector(nullptr);
    }
    void TearDown() override { SetExprCorrector(nullptr); }
};

TEST_F(EvalErrDlgTest, CaptionButtonsAndNoCancel)
{
    TEvalErrDlg dlg;
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Please correct error in expression"));
    const auto buttons = dlg.findChildren<QPushButton*>();
    // The search covers nested children too, so a Cancel button anywhere in the dialog would make
    // this three.
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_EQ(dlg.helpButton()->text(), QStringLiteral("&Help"));
    EXPECT_EQ(dlg.okButton()->text(), QStringLiteral("&OK"));
    EXPECT_TRUE(dlg.okButton()->isDefault());
    EXPECT_EQ(dlg.exprLine()->objectName(), QStringLiteral("ExprLine"));
    EXPECT_FALSE(dlg.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(dlg.helpContext(), 100062);

    int asked = 0;
    QObject::connect(&dlg, &TEvalErrDlg::helpRequested, [&](int ctx) { asked = ctx; });
    dlg.helpButton()->click();
    EXPECT_EQ(asked, 100062);
}

TEST_F(EvalErrDlgTest, MessageShowsTypedTextAsTypedWithTheOffendingCharacterBold)
{
    // The < and & are markup characters, so the message shows them only if they are escaped. The
    // character in error is the 3 after the k; the message shows that k as a capital, while the
    // edit line keeps it small.
    const QString text = QStringLiteral("1<2&5k3");
    const EvalResult r = TryEvaluateExpression(text);
    ASSERT_EQ(r.errorCode, static_cast<int>(EvalError::InvalidCharacter));
    TEvalErrDlg dlg;
    dlg.setup(EvalErrorHtml(r.errorCode, r.message, text), text, 11);
    EXPECT_EQ(dlg.messageLabel()->textFormat(), Qt::RichText);
    EXPECT_EQ(RenderedText(dlg.messageLabel()->text()), QStringLiteral("Invalid character found (1<2&5K3)"));
    EXPECT_TRUE(dlg.messageLabel()->text().contains(QStringLiteral("<b>3</b>")));
    EXPECT_EQ(dlg.expressionText(), text);
}

TEST_F(EvalErrDlgTest, TypingBeyondTheLimitIsRefused)
{
    test::RecordingPrompts prompts;
    TEvalErrDlg dlg;
    // Six characters with a limit of 8 leave room for two: 4 and 5 fill it, and the 6 is refused.
    dlg.setup(QStringLiteral("Overflow"), QStringLiteral("12.5+3"), 8);
    dlg.show();
    // Puts the cursor at the end with nothing selected, so typing appends instead of replacing a
    // selection.
    dlg.exprLine()->end(false);
    Type(dlg.exprLine(), QStringLiteral("45"));
    EXPECT_EQ(prompts.count(test::RecordingPrompts::Shown::Flash), 0);
    Type(dlg.exprLine(), QStringLiteral("6"));
    EXPECT_EQ(dlg.expressionText(), QStringLiteral("12.5+345"));
    // The key refused is said, naming the limit.
    ASSERT_EQ(prompts.count(test::RecordingPrompts::Shown::Flash), 1);
    EXPECT_EQ(prompts.shown.back().title, QStringLiteral("Not taken"));
    EXPECT_TRUE(prompts.shown.back().text.startsWith(QStringLiteral("Expression: at most 8 characters")))
        << prompts.shown.back().text.toStdString();
    EXPECT_EQ(dlg.countLabel()->text(), QStringLiteral("Length: 8 of 8"));
    EXPECT_TRUE(dlg.okButton()->isEnabled());
}

TEST_F(EvalErrDlgTest, TooLongTextIsKeptWholeAndMustBeShortenedBeforeOk)
{
    TEvalErrDlg dlg;
    const QString given = QStringLiteral("12.5+3.75+1k");
    dlg.setup(QStringLiteral("Invalid"), given, 9);
    dlg.show();
    EXPECT_EQ(dlg.expressionText(), given); // never cut
    EXPECT_EQ(dlg.countLabel()->text(), QStringLiteral("Length: 12 of 9"));
    EXPECT_FALSE(dlg.okButton()->isEnabled());

    Key(dlg.exprLine(), Qt::Key_Escape); // Esc acts as OK, which waits for a text that fits
    EXPECT_TRUE(dlg.isVisible());
    dlg.close(); // so does the window manager's close
    EXPECT_TRUE(dlg.isVisible());

    dlg.exprLine()->end(false);
    Type(dlg.exprLine(), QStringLiteral("9")); // longer still: refused
    EXPECT_EQ(dlg.expressionText(), given);
    // Three deletions take the text from 12 characters to 9, exactly the limit, which is enough to
    // enable OK.
    for (int i = 0; i < 3; ++i)
        Key(dlg.exprLine(), Qt::Key_Backspace);
    EXPECT_EQ(dlg.expressionText(), QStringLiteral("12.5+3.75"));
    EXPECT_TRUE(dlg.okButton()->isEnabled());
    dlg.okButton()->click();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
}

TEST_F(EvalErrDlgTest, EscapeActsAsOkWithTheCurrentText)
{
    TEvalErrDlg dlg;
    dlg.setup(QStringLiteral("Division by zero"), QStringLiteral("5/0"), 7);
    dlg.show();
    // Differs from the text given to setup, so the last check shows that Esc keeps the edit.
    // QDialog by itself would reject on Esc.
    dlg.exprLine()->setText(QStringLiteral("5/2"));
    Key(dlg.exprLine(), Qt::Key_Escape);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.expressionText(), QStringLiteral("5/2"));
}

// Answers the next modal correction dialog once it is shown.
void WhenDialogShows(std::function<void(TEvalErrDlg*)> act)
{
    // The zero timer fires once an event loop runs, here the modal dialog's own, so this must be
    // called before the call that blocks. The action is copied because it runs after this function
    // has returned; whatever it captures by reference must still exist then.
    QTimer::singleShot(0, [act] {
        auto* dlg = qobject_cast<TEvalErrDlg*>(QApplication::activeModalWidget());
        if (dlg == nullptr) {
            ADD_FAILURE() << "no correction dialog shown";
            // Closing whatever other modal widget is up lets the blocked call return, so the test
            // fails instead of hanging.
            if (auto* w = QApplication::activeModalWidget())
                w->close();
            return;
        }
        act(dlg);
    });
}

// One evaluation passes through two dialogs: 5k3 is corrected to (5*3, which fails for its missing
// bracket, and then to 5*3, which gives 15.
TEST_F(EvalErrDlgTest, CorrectorLoopThroughTheDialog)
{
    int helpAsked = 0;
    EvalErrDlgCorrector corrector(nullptr, [&](int ctx) { helpAsked = ctx; });
    SetExprCorrector(&corrector);

    QStringList shown;
    WhenDialogShows([&](TEvalErrDlg* dlg) {
        shown << RenderedText(dlg->messageLabel()->text());
        dlg->helpButton()->click();
        dlg->exprLine()->setText(QStringLiteral("(5*3"));
        // Set up before OK is clicked, as the second dialog comes up only after this handler
        // returns and the new text has been evaluated.
        WhenDialogShows([&](TEvalErrDlg* second) {
            shown << RenderedText(second->messageLabel()->text());
            second->exprLine()->setText(QStringLiteral("5*3"));
            // Return in the edit line reaches the default button, so this accepts without a click.
            Key(second->exprLine(), Qt::Key_Return);
        });
        dlg->okButton()->click();
    });
    QString load = QStringLiteral("5k3");
    EXPECT_EQ(EvaluateExpression(load, 7), 15);
    // The corrected text is written back to the caller's string, not just used for the result.
    EXPECT_EQ(load, QStringLiteral("5*3"));
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0], QStringLiteral("Invalid character found (5K3)"));
    EXPECT_EQ(shown[1], QStringLiteral("Missing ')' in expression"));
    EXPECT_EQ(helpAsked, 100062);
}

} // namespace
} // namespace vt
