// The description of an embedded object is held to its domain where it is typed, as every other
// text box is (before, Qt's own input dialog took any text and the description was refused only at
// OK): a key the project file cannot give back (";", which would split the line, or a character
// Windows-1252 has no byte for) or one past 60 characters is refused with a notice that says why,
// the keys after it go in and the caret stays; OK takes a description in the domain, keeps one
// given longer and unchanged, and refuses a changed one outside it with its reason, the dialog open.

#include "pages/ui/ObjectDescDlg.h"
#include "fakes/RecordingPrompts.h"
#include "fakes/TypedKeys.h"
#include "pages/OLEItem.h"
#include "project/FieldDomain.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <functional>

namespace vt
{
namespace
{

using Shown = test::RecordingPrompts::Shown;

int flashes(const test::RecordingPrompts& p, const QString& part)
{
    int n = 0;
    for (const Shown& s : p.shown)
        n += s.kind == Shown::Flash && (s.title + QLatin1Char(' ') + s.text).contains(part) ? 1 : 0;
    return n;
}

TEST(ObjectDescDlg, EveryKeyIsHeldToTheDescriptionsDomainWhereTyped)
{
    const auto most = static_cast<qsizetype>(kOleDescDomain.hi);
    const struct {
        const char* what;
        QString given;
        int caret;       // where the keys go
        QString keys;    // typed one by one
        QString after;   // the text then
        int caretAfter;  // and the caret
        const char* why; // what the notice says of a refused key; empty when none is refused
    } cases[] = {
        {"plain keys go in at the caret", QStringLiteral("Pump"), 4, QStringLiteral(" room"),
         QStringLiteral("Pump room"), 9, ""},
        {"a semicolon would split the file's line", QStringLiteral("Pump"), 2, QStringLiteral("a;b"),
         QStringLiteral("Puabmp"), 4, "\";\""},
        {"a character the file has no byte for", QStringLiteral("Room"), 4, QStringLiteral(" \u03A9 2"),
         QStringLiteral("Room  2"), 7, "U+03A9"},
        {"a key past 60 characters", QString(most - 1, QLatin1Char('x')), int(most - 1), QStringLiteral("yz"),
         QString(most - 1, QLatin1Char('x')) + QLatin1Char('y'), int(most), "at most 60 characters"},
        {"a description given longer takes no key but may be shortened", QString(most + 5, QLatin1Char('x')),
         0, QStringLiteral("y"), QString(most + 5, QLatin1Char('x')), 0, "at most 60 characters"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::RecordingPrompts prompts;
        TObjectDescDlg dlg(c.given);
        QLineEdit* edit = dlg.Edit();
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->text(), c.given);
        edit->setCursorPosition(c.caret);
        test::TypeKeys(edit, c.keys);
        EXPECT_EQ(edit->text(), c.after);
        EXPECT_EQ(edit->cursorPosition(), c.caretAfter);
        if (*c.why) {
            EXPECT_GE(flashes(prompts, QString::fromUtf8(c.why)), 1) << prompts.shown.size();
        } else {
            EXPECT_EQ(prompts.count(Shown::Flash), 0);
        }
    }
}

TEST(ObjectDescDlg, OkTakesADescriptionInItsDomainAndRefusesAChangedOneOutside)
{
    const auto most = static_cast<qsizetype>(kOleDescDomain.hi);
    const QString longer(most + 5, QLatin1Char('x'));
    const struct {
        const char* what;
        QString given;
        QString set; // put in the box as a drop or the program would
        bool taken;
    } cases[] = {
        {"a description of 60 characters", QStringLiteral("Plan"), QString(most, QLatin1Char('p')), true},
        {"an empty description", QStringLiteral("Plan"), QString(), true},
        {"one given longer, unchanged", longer, longer, true},
        {"one given longer, changed and still longer", longer, longer.mid(1) + QLatin1Char('y'), false},
        {"a semicolon in a text set whole", QStringLiteral("Plan"), QStringLiteral("Plan;B"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::RecordingPrompts prompts;
        TObjectDescDlg dlg(c.given);
        dlg.Edit()->setText(c.set);
        dlg.accept();
        EXPECT_EQ(dlg.result() == QDialog::Accepted, c.taken);
        EXPECT_EQ(dlg.Description(), c.set) << "the text stays as it was";
        const int warnings = prompts.count(Shown::Dialog) + prompts.count(Shown::Task);
        if (c.taken) {
            EXPECT_EQ(warnings, 0);
        } else {
            ASSERT_GE(warnings, 1);
            const QString why = FieldTypedProblem(kOleDescDomain, c.set);
            ASSERT_FALSE(why.isEmpty());
            bool named = false;
            for (const Shown& s : prompts.shown)
                named = named || s.text.contains(QStringLiteral("Description \"") + c.set.trimmed() +
                                                 QStringLiteral("\": ") + why);
            EXPECT_TRUE(named);
        }
    }
}

} // namespace
} // namespace vt
