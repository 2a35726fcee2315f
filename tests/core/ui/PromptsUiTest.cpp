#include "core/MessageBoxes.h"
#include "core/ui/FlashMessage.h"
#include "core/ui/QtUserPrompts.h"
#include "core/ui/TaskDialog.h"

#include "fakes/FakeClock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>

namespace vt::ui
{
namespace
{

TaskMessageArgs args(PromptButtons buttons, int ttl = 0, int help = 0)
{
    TaskMessageArgs a;
    a.title = "Title";
    a.text = "Text";
    a.buttons = buttons;
    a.timeToLiveSec = ttl;
    a.helpContext = help;
    return a;
}

// "Change project name?" with a long path was cut off and other boxes were a few words wide: a box
// is as wide as its longest line (up to about 80 characters) and tall enough for every wrapped line.
TEST(TaskDialog, BoxSizesToItsText)
{
    TaskMessageArgs a;
    a.title = QStringLiteral("Change project name?");
    a.text = QStringLiteral("Change project name to /home/engineer/Documents/Orvandell/Vantrose/Jobs/"
                            "Warehouse extension, unit 4/Renamed.vt7");
    a.footer = QStringLiteral("(answer No if saving to a removable drive)");
    a.buttons = pbYes | pbNo;
    a.icon = PromptIcon::Question;
    TaskDialog d(a);
    d.show();
    QCoreApplication::processEvents();
    for (const char* name : {"title", "text", "footer"}) {
        auto* label = d.findChild<QLabel*>(QString::fromLatin1(name));
        ASSERT_NE(label, nullptr) << name;
        const QFontMetrics fm(label->font());
        const int natural =
            fm.horizontalAdvance(label->text().contains(QLatin1Char('<')) ? QString() : label->text());
        // Never narrower than its text up to about 80 characters, and never cut: its height holds
        // every line its width wraps the text into.
        EXPECT_GE(label->width(), std::min(natural, fm.averageCharWidth() * 80)) << name;
        EXPECT_GE(label->height(), label->heightForWidth(label->width())) << name;
    }
    auto* text = d.findChild<QLabel*>(QStringLiteral("text"));
    EXPECT_GE(text->width(), text->fontMetrics().averageCharWidth() * 60);
}

TEST(TaskDialog, TimeToLiveAnswersWithTheDefaultButtonOnTheTenthTick)
{
    TaskDialog d(args(pbOk, 2));
    EXPECT_EQ(d.ticksLeft(), 10);
    ASSERT_NE(d.progressBar(), nullptr);
    EXPECT_EQ(d.progressBar()->maximum(), 10);
    EXPECT_EQ(d.ttlTimer().interval(), 200);
    d.show();
    EXPECT_TRUE(d.ttlTimer().isActive());
    for (int i = 0; i < 9; ++i)
        d.tick();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.progressBar()->value(), 9);
    d.tick();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), mrOk);
    EXPECT_FALSE(d.ttlTimer().isActive());
}

TEST(TaskDialog, YesNoQuestionAnswersYesAndHasNoCancelRoute)
{
    TaskDialog d(args(pbYes | pbNo, 1));
    d.show();
    d.reject(); // Escape / close box: no Cancel button, so nothing happens
    EXPECT_TRUE(d.isVisible());
    for (int i = 0; i < 5; ++i)
        d.tick();
    EXPECT_EQ(d.result(), mrYes);

    TaskDialog c(args(pbOk | pbCancel));
    c.show();
    c.reject();
    EXPECT_FALSE(c.isVisible());
    EXPECT_EQ(c.result(), mrCancel);
}

TEST(TaskDialog, HelpButtonOnlyWithAHelpContext)
{
    EXPECT_EQ(TaskDialog(args(pbOk | pbHelp, 0, 0)).helpButton(), nullptr);
    TaskDialog d(args(pbOk, 0, 1234));
    ASSERT_NE(d.helpButton(), nullptr);
    int asked = 0;
    QObject::connect(&d, &TaskDialog::helpRequested, [&](int ctx) { asked = ctx; });
    d.show();
    d.helpButton()->click();
    EXPECT_EQ(asked, 1234);
    EXPECT_TRUE(d.isVisible()); // help leaves the question open
}

TEST(TaskDialog, ExpandedTextBehindMoreAndLinksKept)
{
    TaskMessageArgs a = args(pbOk);
    a.expandedText = "details <b>not bold</b>";
    a.text = "See <a href=\"https://example.com\">our site</a> & more";
    TaskDialog d(a);
    ASSERT_NE(d.moreButton(), nullptr);
    EXPECT_EQ(d.moreButton()->text(), "More");
    d.show();
    EXPECT_FALSE(d.expandedLabel()->isVisible());
    d.moreButton()->click();
    EXPECT_TRUE(d.expandedLabel()->isVisible());
    EXPECT_EQ(d.expandedLabel()->text(), "details &lt;b&gt;not bold&lt;/b&gt;");
    EXPECT_EQ(d.textLabel()->text(), "See <a href=\"https://example.com\">our site</a> &amp; more");
    EXPECT_EQ(TaskDialog(args(pbOk)).moreButton(), nullptr);
}

TEST(QtUserPrompts, TaskMessageRunsModallyAndAnswersItselfOnInjectedTicks)
{
    QtUserPrompts prompts;
    prompts.setBeforeModal([](QDialog* d) {
        QTimer::singleShot(0, d, [d] {
            auto* t = qobject_cast<TaskDialog*>(d);
            t->ttlTimer().stop(); // the test drives the ticks itself
            for (int i = 0; i < 10; ++i)
                t->tick();
        });
    });
    SetPrompts(&prompts);
    EXPECT_TRUE(WarnEditDialogOpen());
    SetPrompts(nullptr);
}

TEST(QtUserPrompts, MessageDialogButtonsAndCentring)
{
    QtUserPrompts prompts;
    auto box = prompts.makeMessageDlg("x", MsgDlgType::Information, pbOk | pbHelp, 0);
    EXPECT_EQ(box->button(QMessageBox::Help), nullptr);
    EXPECT_NE(box->button(QMessageBox::Ok), nullptr);
    box = prompts.makeMessageDlg("x", MsgDlgType::Confirmation, pbYes | pbNo | pbHelp, 55);
    EXPECT_NE(box->button(QMessageBox::Help), nullptr);
    EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Yes));
    EXPECT_EQ(box->icon(), QMessageBox::Question);
    // Main window at (100, 50) 800 x 600, dialog 300 x 120: 100 + 400 - 150, 50 + 300 - 60.
    EXPECT_EQ(QtUserPrompts::CentreOn(QRect(100, 50, 800, 600), QSize(300, 120)), QPoint(350, 290));

    QWidget main;
    main.show();
    prompts.setMainWindow(&main);
    prompts.setBeforeModal([](QDialog* d) {
        QTimer::singleShot(0, d, [d] { qobject_cast<QMessageBox*>(d)->button(QMessageBox::No)->click(); });
    });
    prompts.flashMessageOn(&main, "a", "b", 1000);
    ASSERT_NE(prompts.flashForm(), nullptr);
    EXPECT_EQ(prompts.messageDlgCentred("Sure?", MsgDlgType::Confirmation, pbYes | pbNo, 0), mrNo);
    EXPECT_EQ(prompts.flashForm(), nullptr); // the flash went first
}

// A message asked from a modal dialog (the script editor running a script) belongs to that
// dialog, so it stays in front of the main window; without one it belongs to the main window.
TEST(QtUserPrompts, MessagesFromAModalDialogBelongToIt)
{
    QtUserPrompts prompts;
    QWidget main;
    main.show();
    prompts.setMainWindow(&main);
    QWidget* owner = nullptr;
    prompts.setBeforeModal([&owner](QDialog* d) {
        owner = d->parentWidget();
        QTimer::singleShot(0, d, [d] { d->done(QDialog::Accepted); });
    });
    TaskMessageArgs a;
    a.title = QStringLiteral("Script error");
    a.text = QStringLiteral("Script stopped: step limit reached at line 1, column 7");
    a.buttons = pbOk;
    prompts.taskMessage(a);
    EXPECT_EQ(owner, &main);

    QDialog editor(&main);
    QWidget* seen = nullptr;
    QTimer::singleShot(0, &editor, [&] {
        prompts.taskMessage(a);
        seen = owner;
        prompts.messageDlgCentred(QStringLiteral("x"), MsgDlgType::Information, pbOk, 0);
        EXPECT_EQ(owner, &editor);
        editor.accept();
    });
    editor.exec();
    EXPECT_EQ(seen, &editor);
}

// A script's InputQuery: OK takes the typed text, Cancel leaves the value as it was.
TEST(QtUserPrompts, InputQueryAnswersOkOrKeepsTheValue)
{
    QtUserPrompts prompts;
    QString seenTitle, seenLabel, seenStart;
    prompts.setBeforeModal([&](QDialog* d) {
        QTimer::singleShot(0, d, [&, d] {
            auto* in = qobject_cast<QInputDialog*>(d);
            seenTitle = in->windowTitle();
            seenLabel = in->labelText();
            seenStart = in->textValue();
            in->setTextValue(QStringLiteral("6.5"));
            in->accept();
        });
    });
    QString value = QStringLiteral("4");
    EXPECT_TRUE(prompts.inputQuery(QStringLiteral("Span"), QStringLiteral("Span (m)"), value));
    EXPECT_EQ(value, QStringLiteral("6.5"));
    EXPECT_EQ(seenTitle, QStringLiteral("Span"));
    EXPECT_EQ(seenLabel, QStringLiteral("Span (m)"));
    EXPECT_EQ(seenStart, QStringLiteral("4"));

    prompts.setBeforeModal([](QDialog* d) {
        QTimer::singleShot(0, d, [d] {
            qobject_cast<QInputDialog*>(d)->setTextValue(QStringLiteral("9"));
            d->reject();
        });
    });
    EXPECT_FALSE(prompts.inputQuery(QStringLiteral("Span"), QString(), value));
    EXPECT_EQ(value, QStringLiteral("6.5"));
    // Without a user the question is cancelled.
    DefaultAnswerPrompts none;
    EXPECT_FALSE(none.inputQuery(QStringLiteral("Span"), QString(), value));
    EXPECT_EQ(value, QStringLiteral("6.5"));
}

// A message box is as wide as its longest line (up to about 80 characters): a sentence of some 70
// characters stays on one line instead of wrapping, and a longer one wraps without being cut.
TEST(QtUserPrompts, MessageDialogSizesToItsText)
{
    QtUserPrompts prompts;
    const QString line =
        QStringLiteral("Item 4 has changed since the project was saved: commit the changes?");
    auto box = prompts.makeMessageDlg(line + QStringLiteral("\nShort line"), MsgDlgType::Confirmation,
                                      pbYes | pbNo, 0);
    box->show();
    QCoreApplication::processEvents();
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    const QFontMetrics fm(label->font());
    EXPECT_GE(label->width(), fm.horizontalAdvance(line));
    EXPECT_LT(label->height(), 3 * fm.lineSpacing()); // two lines, none wrapped
    EXPECT_GE(box->width(), fm.horizontalAdvance(line));
    QDir().mkpath(QStringLiteral(VANTROSE_BINARY_DIR "/screenshots"));
    EXPECT_TRUE(box->grab().save(QStringLiteral(VANTROSE_BINARY_DIR "/screenshots/message-dialog.png")));

    box.reset(); // before the next box, which would take the shown one as its owner
    const QString longText = QString(QStringLiteral("word ")).repeated(60).trimmed();
    box = prompts.makeMessageDlg(longText, MsgDlgType::Information, pbOk, 0);
    box->show();
    QCoreApplication::processEvents();
    label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    EXPECT_LE(label->minimumWidth(), QFontMetrics(label->font()).averageCharWidth() * 80);
    EXPECT_GE(label->height(), 2 * QFontMetrics(label->font()).lineSpacing()); // wrapped, all shown
}

class FlashTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetFlashTimeMs(kDefaultFlashTimeMs);
        main.resize(600, 400);
        main.show();
        prompts.setMainWindow(&main);
        SetPrompts(&prompts);
    }
    void TearDown() override
    {
        SetPrompts(nullptr);
        SetFlashTimeMs(kDefaultFlashTimeMs);
    }
    test::FakeClock clock;
    QWidget main;
    QtUserPrompts prompts;
};

TEST_F(FlashTest, OffWithFlashTimeZero)
{
    SetFlashTimeMs(0);
    ShowFlashMessage("Saved", "x");
    EXPECT_EQ(prompts.flashForm(), nullptr);
    EXPECT_FALSE(FlashShowing());
}

TEST_F(FlashTest, FlashTimeAboveFiveSecondsIsCut)
{
    SetFlashTimeMs(7000);
    ShowFlashMessage("Saved", "Beam.vt7");
    FlashMessage* f = prompts.flashForm();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->ticksLeft(), 50);
    EXPECT_EQ(FlashTimeMs(), 5000);
    EXPECT_TRUE(FlashShowing());
}

TEST_F(FlashTest, OneFormReusedAndAtLeastOneSecondShown)
{
    ShowFlashMessage("First", "", 300);
    QPointer<FlashMessage> f = prompts.flashForm();
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->ticksLeft(), 3);
    EXPECT_EQ(f->line2()->height(), 1); // one-line flash
    const int oneLine = f->height();

    // A second flash while the first shows: the same form, the countdown restarted.
    ShowFlashMessage("Second", "line two", 2000);
    EXPECT_EQ(prompts.flashForm(), f.data());
    EXPECT_EQ(f->ticksLeft(), 20);
    EXPECT_EQ(f->line1()->text(), "Second");
    EXPECT_GT(f->height(), oneLine);

    // 300 ms asked for: after three ticks it still waits for the full second.
    ShowFlashMessage("Third", "", 300);
    clock.advanceMs(300);
    f->tick();
    f->tick();
    f->tick();
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->closeTimer().isActive());
    EXPECT_EQ(f->closeTimer().interval(), 700);
    f->finishClose(); // fired early: still not a second
    EXPECT_TRUE(f->isVisible());
    clock.advanceMs(700);
    f->finishClose();
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(FlashShowing());

    // After it closed, the next flash shows the same form again.
    ShowFlashMessage("Fourth", "");
    EXPECT_EQ(prompts.flashForm(), f.data());
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(KillFlashMessages());
    EXPECT_FALSE(f);
    EXPECT_FALSE(KillFlashMessages());
}

TEST_F(FlashTest, TextColourContrastsWithTheBlend)
{
    prompts.setFlashColours(0x000000, 0x202020);
    ShowFlashMessage("a", "b");
    EXPECT_EQ(prompts.flashForm()->textColour(), QColor(Qt::white));
    prompts.setFlashColours(0x00A5FF, 0x00FFFF);
    ShowFlashMessage("a", "b");
    EXPECT_EQ(prompts.flashForm()->textColour(), QColor(Qt::black));
}

TEST_F(FlashTest, WaitReturnsWhenTheFlashHasGone)
{
    ShowFlashMessage("a", "", 100);
    clock.advanceMs(1000); // the second has passed: the first tick closes it
    WaitFlashMessage();
    EXPECT_FALSE(FlashShowing());
    WaitFlashMessage(); // nothing showing: returns at once
}

} // namespace
} // namespace vt::ui
