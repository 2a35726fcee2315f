// The "Character not stored" notice, shown as a text box refuses a character, takes no click and no
// key and covers no field: a click on a field where the notice would have lain goes to that field,
// and the keys typed next land there. Fault pinned: the notice lay over an editor's fields for
// about two seconds; a click on the length box under it was lost and the "7" meant for the length
// went into the location the notice was about ("C1 Corner <b> 7"). With VANTROSE_GRAB_DIR set, the
// dialog and the notice as they lie on the screen are saved there as a PNG picture to look at.

#include "core/MessageBoxes.h"
#include "core/UserPrompts.h"
#include "core/ui/FlashMessage.h"
#include "core/ui/QtUserPrompts.h"
#include "core/ui/TypedText.h"

#include "fakes/FakeClock.h"
#include "fakes/TypedKeys.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>

#include <gtest/gtest.h>

namespace vt::ui
{
namespace
{

void SettleNotice()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

QRect ScreenRectOf(const QWidget* w)
{
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

// A click at a point of the screen as a window system gives it: to the window on top there that
// takes input (the notice is kept on top of the others), else to the dialog under it, whose field at
// that point takes the focus. False when the click went to the notice (and was lost).
bool ClickScreenRectOf(const FlashMessage* notice, QWidget* dialog, const QPoint& global)
{
    if (notice && notice->isVisible() && notice->frameGeometry().contains(global) &&
        !notice->windowFlags().testFlag(Qt::WindowTransparentForInput))
        return false;
    QWidget* target = dialog->childAt(dialog->mapFromGlobal(global));
    if (!target)
        return false;
    // The focus a press gives as the window system delivers it.
    if (target->focusPolicy() & Qt::ClickFocus)
        target->setFocus(Qt::MouseFocusReason);
    const QPoint local = target->mapFromGlobal(global);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(target, &release);
    return true;
}

// The windows as they lie on the screen, in one picture (VANTROSE_GRAB_DIR).
void GrabScreen(const QList<QWidget*>& windows, const char* name)
{
    const QString dir = qEnvironmentVariable("VANTROSE_GRAB_DIR");
    if (dir.isEmpty())
        return;
    QRect all;
    for (const QWidget* w : windows)
        all |= w->frameGeometry();
    QImage picture(all.size(), QImage::Format_RGB32);
    picture.fill(Qt::darkGray);
    QPainter p(&picture);
    for (QWidget* w : windows)
        p.drawPixmap(w->frameGeometry().topLeft() - all.topLeft(), w->grab());
    p.end();
    picture.save(QDir(dir).filePath(QString::fromLatin1(name)));
}

class NoticePlacement : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetFlashTimeMs(2000);
        prompts.setMainWindow(&dialog);
        SetPrompts(&prompts);
        // An editor's two fields: its location and, below it, a length.
        auto* form = new QFormLayout(&dialog);
        location = new QLineEdit(&dialog);
        length = new QLineEdit(&dialog);
        notes = new QPlainTextEdit(&dialog);
        form->addRow(QStringLiteral("Location:"), location);
        form->addRow(QStringLiteral("Length (m):"), length);
        form->addRow(QStringLiteral("Notes:"), notes);
        KeepProjectTexts(&dialog);
        dialog.setGeometry(300, 200, 700, 300);
        dialog.show();
        SettleNotice();
        // The notice's own place, above the splash window's top, lies over the length box.
        SetSplashTop(ScreenRectOf(length).center().y() + 20);
    }
    void TearDown() override
    {
        prompts.killFlashMessages();
        SetPrompts(nullptr);
        SetSplashTop(0);
        SetFlashTimeMs(kDefaultFlashTimeMs);
    }
    FlashMessage* notice() { return prompts.flashForm(); }

    test::FakeClock clock;
    QtUserPrompts prompts;
    QDialog dialog;
    QLineEdit* location = nullptr;
    QLineEdit* length = nullptr;
    QPlainTextEdit* notes = nullptr;
};

TEST_F(NoticePlacement, AClickOnAFieldWhereTheNoticeShowsGoesToTheFieldAndTheKeysFollowIt)
{
    location->setFocus();
    test::TypeKeys(location, QStringLiteral("C1 Corner \u03A9"));
    SettleNotice();
    ASSERT_NE(notice(), nullptr);
    ASSERT_TRUE(notice()->isShowing());
    EXPECT_EQ(notice()->line1()->text(), QStringLiteral("Character not stored"));
    EXPECT_EQ(location->text(), QStringLiteral("C1 Corner "));
    // It covers none of the fields, and would take no click or key where it did.
    for (QWidget* field :
         {static_cast<QWidget*>(location), static_cast<QWidget*>(length), static_cast<QWidget*>(notes)})
        EXPECT_FALSE(notice()->frameGeometry().intersects(ScreenRectOf(field)))
            << notice()->frameGeometry().y() << " " << ScreenRectOf(field).y();
    EXPECT_TRUE(notice()->windowFlags().testFlag(Qt::WindowTransparentForInput));
    EXPECT_TRUE(notice()->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_TRUE(notice()->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(notice()->focusPolicy(), Qt::NoFocus);
    GrabScreen({&dialog, notice()}, "notice-placement.png");
    // Still centred across the main view, where it was placed.
    EXPECT_EQ(notice()->frameGeometry().center().x() / 4, dialog.frameGeometry().center().x() / 4);

    // The click meant for the length box where the notice was to show, then the "7".
    ASSERT_TRUE(ClickScreenRectOf(notice(), &dialog, ScreenRectOf(length).center()));
    SettleNotice();
    // (The window's focus: the keys go where it is.)
    ASSERT_EQ(dialog.focusWidget(), length);
    test::TypeKeys(dialog.focusWidget(), QStringLiteral("7"));
    EXPECT_EQ(location->text(), QStringLiteral("C1 Corner "));
    EXPECT_EQ(length->text(), QStringLiteral("7"));
    EXPECT_TRUE(notice()->isShowing());
}

// A window opened or moved under the notice while it shows: the notice moves off its fields.
TEST_F(NoticePlacement, ANoticeMovesOffAWindowThatOpensUnderIt)
{
    location->setFocus();
    test::TypeKeys(location, QStringLiteral("x\u03B5"));
    SettleNotice();
    ASSERT_TRUE(notice() && notice()->isShowing());
    QDialog other;
    auto* box = new QLineEdit(&other);
    auto* layout = new QFormLayout(&other);
    layout->addRow(QStringLiteral("Width:"), box);
    other.setGeometry(notice()->frameGeometry().adjusted(0, -10, 0, 10));
    other.show();
    SettleNotice();
    EXPECT_FALSE(notice()->frameGeometry().intersects(ScreenRectOf(box)));
    other.move(other.x(), notice()->y());
    SettleNotice();
    EXPECT_FALSE(notice()->frameGeometry().intersects(ScreenRectOf(box)));
}

} // namespace
} // namespace vt::ui
