#pragma once

// The library dialog ("LIBRARY", Configuration > Library): the 40 standard load names offered by
// the beam and column editors, and the standard notes and scripts of the notes library.

#include "notes/NotesLibrary.h"

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTableWidget;

namespace vt
{

class ColourTabBar;

class TNoteEditDlg : public QDialog
{
    Q_OBJECT
public:
    explicit TNoteEditDlg(QWidget* parent = nullptr);

    // The grid's load-name rows (tidied).
    std::array<LoadNameRow, kLoadNameCount> LoadNameRows() const;
    void SetLoadNameRows(const std::array<LoadNameRow, kLoadNameCount>& rows);
    // Moves load-name row `from` to row `to` (0-based); the rows between shift by one.
    void MoveLoadNameRow(int from, int to);

    // Controls, for tests.
    ColourTabBar* Tabs() const { return tabs_; }
    QTableWidget* Grid() const { return grid_; }
    QListWidget* NoteList() const { return list_; }
    QLineEdit* TitleEdit() const { return title_; }
    QPlainTextEdit* Memo() const { return memo_; }
    QPushButton* Button(const QString& caption) const;

    // Selects note i (-1: none) and shows it.
    void SelectNote(int index);

    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void buildLoadNamesPage(QWidget* page);
    void buildNotesPage(QWidget* page);
    void refillList(int select);
    void noteSelected();
    void setEdited(bool edited);
    void updateButtons();
    void saveChanges(bool asNew);
    void deleteNote();
    void moveNote(int by);
    void openEditor();
    void exportNote();
    void importNote();
    void tidyCell(int row, int column);

    ColourTabBar* tabs_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QListWidget* list_ = nullptr;
    QLineEdit* title_ = nullptr;
    QPlainTextEdit* memo_ = nullptr;
    QLabel* fileLabel_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* up_ = nullptr;
    QPushButton* down_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* addNew_ = nullptr;
    TextFileEncoding memoEncoding_ = TextFileEncoding::Ansi;
    bool filling_ = false;
    bool tidying_ = false;
};

// Reads the library again, shows the dialog modally, then writes the load names back and saves
// the library. Refuses (with a message) when the library file is not a compound file.
void ShowLibraryDialog(QWidget* parent);
// The page and note the dialog shows when it opens next: those it showed when last closed during
// the run, the first page and first note at start-up. Forgets them (program start; tests).
void ResetNoteEditDlgPlace();

} // namespace vt
