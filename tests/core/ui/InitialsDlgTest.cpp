// The user initials question typed into by keys: a letter typed small is taken as a capital, a
// character initials cannot hold (a full stop, a space) and a fifth letter are refused and said,
// a paste longer than four is refused whole, and what is left is what the dialog answers.

#include "core/ui/ConfigDialogs.h"

#include "fakes/RecordingPrompts.h"
#include "fakes/SavedSettings.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace vt::ui
{
namespace
{

class InitialsDlgTest : public test::SavedSettingsTest
{
protected:
    void SetUp() override
    {
        SavedSettingsTest::SetUp();
        Settings().setLoadTimeStartValues({1600, 900});
        Settings().setUnitStartValues({1600, 900});
    }
};

void TypeInto(QWidget* w, const QString& text)
{
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
    }
}

TEST_F(InitialsDlgTest, KeysInitialsCannotHoldAreRefusedAndSaid)
{
    test::RecordingPrompts prompts;
    struct Step {
        QString typed;
        QString shown;   // the text after it
        QString flashed; // the start of the message it gives; empty for none
    };
    const std::vector<Step> steps = {
        {QStringLiteral("j"), QStringLiteral("J"), {}},
        {QStringLiteral("."), QStringLiteral("J"), QStringLiteral("Initials: letters, \"+\" and \"-\" only")},
        {QStringLiteral(" "), QStringLiteral("J"), QStringLiteral("Initials: letters, \"+\" and \"-\" only")},
        {QStringLiteral("s-m"), QStringLiteral("JS-M"), {}},
        {QStringLiteral("x"), QStringLiteral("JS-M"), QStringLiteral("Initials: at most 4 characters")},
    };
    QString seen;
    QTimer::singleShot(0, [&] {
        auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dlg) {
            ADD_FAILURE() << "the question was not shown";
            return;
        }
        auto* edit = dlg->findChild<QLineEdit*>(QStringLiteral("edInitials"));
        ASSERT_NE(edit, nullptr);
        edit->clear();
        for (const Step& s : steps) {
            SCOPED_TRACE(s.typed.toStdString());
            const std::size_t from = prompts.shown.size();
            TypeInto(edit, s.typed);
            EXPECT_EQ(edit->text(), s.shown);
            if (s.flashed.isEmpty()) {
                EXPECT_EQ(prompts.shown.size(), from);
            } else {
                ASSERT_EQ(prompts.shown.size(), from + 1);
                EXPECT_EQ(prompts.shown.back().title, QStringLiteral("Not taken"));
                EXPECT_TRUE(prompts.shown.back().text.startsWith(s.flashed))
                    << prompts.shown.back().text.toStdString();
            }
        }
        // A paste longer than four letters is refused whole, not cut.
        edit->clear();
        const std::size_t from = prompts.shown.size();
        QApplication::clipboard()->setText(QStringLiteral("ABCDEF"));
        edit->paste();
        EXPECT_EQ(edit->text(), QString());
        EXPECT_EQ(prompts.shown.size(), from + 1);
        TypeInto(edit, QStringLiteral("abc"));
        seen = edit->text();
        dlg->accept();
    });
    QString initials = QStringLiteral("XY");
    int status = 0;
    AskUserInitials(initials, status);
    EXPECT_EQ(seen, QStringLiteral("ABC"));
    EXPECT_EQ(initials, QStringLiteral("ABC"));
}

} // namespace
} // namespace vt::ui
