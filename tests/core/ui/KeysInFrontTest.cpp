// The keys stay with the program's window in front where the window system gives them to no
// window (a bare X server, no window manager): a dialog or message that had the keys closes and
// the window in front takes them again (the main window, the window the dialog belonged to, or a
// modal dialog still open). Fault pinned: after the user-initials question (or any dialog) the main
// window had no keys until clicked, so Alt+P, F11 and every menu's Alt letter did nothing.
// Where a window of the program has the keys (a window manager gave them), nothing is changed.

#include "core/ui/KeysInFront.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>

#include <gtest/gtest.h>

namespace vt::ui
{
namespace
{

void Settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

// The window system says no window has the keys, as a bare X server does once the window that had
// them is gone.
void NoWindowHasTheKeys()
{
    QApplication::setActiveWindow(nullptr);
}

TEST(KeysInFront, TheWindowInFrontTakesTheKeysWhenADialogThatHadThemCloses)
{
    QWidget main;
    InstallKeysInFront(&main);
    main.setWindowTitle(QStringLiteral("main"));
    main.resize(400, 300);
    main.show();
    Settle();
    EXPECT_EQ(QApplication::activeWindow(), &main) << "the main window has the keys once shown";

    QWidget other;
    other.setWindowTitle(QStringLiteral("another window of the program"));
    other.resize(200, 100);

    struct Case {
        const char* what;
        bool ownedByOther; // the dialog belongs to `other`, which is still shown
        bool modalBelow;   // a modal dialog stays open under the one that closes
        bool userChoseOther;
    };
    const Case cases[] = {
        {"a dialog of the main window", false, false, false},
        {"a dialog of another window, which is shown", true, false, false},
        {"a message over a modal dialog", false, true, false},
        {"the user chose another window of the program", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        other.setVisible(c.ownedByOther || c.userChoseOther);
        QDialog below(&main);
        below.setWindowTitle(QStringLiteral("modal below"));
        if (c.modalBelow) {
            below.setWindowModality(Qt::ApplicationModal);
            below.show();
            below.activateWindow();
            Settle();
        }
        QDialog dialog(c.ownedByOther ? &other : (c.modalBelow ? static_cast<QWidget*>(&below) : &main));
        dialog.setWindowTitle(QStringLiteral("dialog"));
        dialog.show();
        dialog.activateWindow();
        Settle();
        ASSERT_EQ(QApplication::activeWindow(), &dialog);

        dialog.hide();
        if (c.userChoseOther)
            QApplication::setActiveWindow(&other);
        else
            NoWindowHasTheKeys();
        Settle();
        QWidget* expected = c.userChoseOther ? &other
                            : c.modalBelow   ? static_cast<QWidget*>(&below)
                            : c.ownedByOther ? &other
                                             : &main;
        EXPECT_EQ(QApplication::activeWindow(), expected)
            << "the keys are with "
            << (QApplication::activeWindow() ? QApplication::activeWindow()->windowTitle().toStdString()
                                             : std::string("no window"));
        below.hide();
        Settle();
        main.activateWindow();
        Settle();
    }
}

// A window shown after the one that went (the editor that takes the place of the one closed) is
// left to take the keys itself: they are not given to the main window behind it.
TEST(KeysInFront, AWindowShownSinceKeepsItsClaimToTheKeys)
{
    QWidget main;
    InstallKeysInFront(&main);
    main.resize(400, 300);
    main.show();
    Settle();
    QDialog closing(&main);
    closing.show();
    closing.activateWindow();
    Settle();
    ASSERT_EQ(QApplication::activeWindow(), &closing);
    QDialog next(&main);
    closing.hide();
    next.show();
    NoWindowHasTheKeys();
    Settle();
    EXPECT_NE(QApplication::activeWindow(), &main);
}

TEST(KeysInFront, TheWindowToTakeTheKeys)
{
    QWidget main;
    QWidget owner;
    EXPECT_EQ(WindowToTakeKeys(&owner, &main), nullptr) << "nothing shown";
    main.show();
    EXPECT_EQ(WindowToTakeKeys(&owner, &main), &main) << "the owner is hidden";
    owner.show();
    EXPECT_EQ(WindowToTakeKeys(&owner, &main), &owner);
    EXPECT_EQ(WindowToTakeKeys(nullptr, &main), &main);
    QDialog modal(&main);
    modal.setWindowModality(Qt::ApplicationModal);
    modal.show();
    Settle();
    EXPECT_EQ(WindowToTakeKeys(&owner, &main), &modal) << "a modal dialog still open";
}

} // namespace
} // namespace vt::ui
