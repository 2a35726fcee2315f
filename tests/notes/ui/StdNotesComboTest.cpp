// The standard-notes drop-down shared by the item editors: filled from the library by format,
// enabled only with titles, and "Use" / "Add" putting the chosen note into a notes box.

#include "notes/ui/StdNotesCombo.h"

#include "fakes/LibraryNotes.h"
#include "fakes/TempHome.h"
#include "notes/NotesLibrary.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace vt
{
namespace
{

class StdNotesComboTest : public ::testing::Test
{
protected:
    test::TempHome home;
    QComboBox combo;
    QPlainTextEdit memo;
    QPushButton use;
    QPushButton add;
};

TEST_F(StdNotesComboTest, EmptyLibraryLeavesTheControlsDisabled)
{
    FreeNotesList();
    FillStdNotesCombo(&combo, {NoteFormat::nfText}, {&use, &add});
    EXPECT_EQ(combo.count(), 0);
    EXPECT_FALSE(combo.isEnabled());
    EXPECT_FALSE(use.isEnabled());
    EXPECT_FALSE(add.isEnabled());
    memo.setPlainText(QStringLiteral("kept"));
    EXPECT_FALSE(InsertChosenNote(&combo, &memo, true));
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("kept"));
}

TEST_F(StdNotesComboTest, ListsTheNotesOfTheFormatsAndInsertsTheChosenOne)
{
    test::LibraryNotes library;
    // A script note: listed only where scripts are offered, and its index follows the library.
    GetNotesList().Append(QStringLiteral("Deflection script"),
                          std::make_unique<TNoteText>(QStringList{QStringLiteral("d := L / 360;")}));
    ASSERT_EQ(GetNotesList().Note(2).Format(), NoteFormat::nfScript);

    FillStdNotesCombo(&combo, {NoteFormat::nfText}, {&use, &add});
    ASSERT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(0), test::LibraryNotes::kFirstTitle);
    EXPECT_EQ(combo.itemText(1), test::LibraryNotes::kSecondTitle);
    EXPECT_EQ(combo.currentIndex(), 0);
    EXPECT_TRUE(combo.isEnabled());
    EXPECT_TRUE(use.isEnabled());
    EXPECT_TRUE(add.isEnabled());

    // Use replaces the box's text, through textChanged so that editors see the edit.
    memo.setPlainText(QStringLiteral("Old note"));
    int changed = 0;
    QObject::connect(&memo, &QPlainTextEdit::textChanged, [&changed] { ++changed; });
    combo.setCurrentIndex(1);
    EXPECT_TRUE(InsertChosenNote(&combo, &memo, true));
    EXPECT_EQ(memo.toPlainText(), test::LibraryNotes::kSecondLines.join(QLatin1Char('\n')));
    EXPECT_GE(changed, 1);
    // Add appends on a line of its own, both after a last line and after a trailing line break.
    combo.setCurrentIndex(0);
    EXPECT_TRUE(InsertChosenNote(&combo, &memo, false));
    EXPECT_EQ(memo.toPlainText().split(QLatin1Char('\n')),
              test::LibraryNotes::kSecondLines + test::LibraryNotes::kFirstLines);
    memo.setPlainText(QStringLiteral("Line\n"));
    EXPECT_TRUE(InsertChosenNote(&combo, &memo, false));
    EXPECT_EQ(memo.toPlainText().split(QLatin1Char('\n')),
              QStringList{QStringLiteral("Line")} + test::LibraryNotes::kFirstLines);
    memo.clear();
    EXPECT_TRUE(InsertChosenNote(&combo, &memo, false));
    EXPECT_EQ(memo.toPlainText().split(QLatin1Char('\n')), test::LibraryNotes::kFirstLines);
    // Use goes through the box's undo history.
    memo.undo();
    EXPECT_TRUE(memo.toPlainText().isEmpty());

    // Text and script: the script note keeps its library index.
    FillStdNotesCombo(&combo, {NoteFormat::nfText, NoteFormat::nfScript}, {&use});
    ASSERT_EQ(combo.count(), 3);
    combo.setCurrentIndex(2);
    EXPECT_TRUE(InsertChosenNote(&combo, &memo, true));
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("d := L / 360;"));

    // A chosen note since removed from the library leaves the box as it is.
    DeleteLibraryNote(2);
    EXPECT_FALSE(InsertChosenNote(&combo, &memo, true));
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("d := L / 360;"));
}

} // namespace
} // namespace vt
