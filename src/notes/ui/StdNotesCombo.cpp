#include "notes/ui/StdNotesCombo.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTextCursor>
#include <QWidget>

namespace vt
{

void FillStdNotesCombo(QComboBox* combo, const QList<NoteFormat>& formats,
                       std::initializer_list<QWidget*> buttons)
{
    combo->clear();
    if (LibraryNoteCount() > 0) {
        QStringList titles;
        QList<int> indexes;
        FillNoteTitles(titles, indexes, formats);
        for (qsizetype i = 0; i < titles.size() && i < indexes.size(); ++i)
            combo->addItem(titles[i], indexes[i]);
    }
    const bool any = combo->count() > 0;
    if (any)
        combo->setCurrentIndex(0);
    combo->setEnabled(any);
    for (QWidget* b : buttons)
        if (b)
            b->setEnabled(any);
}

bool InsertChosenNote(const QComboBox* combo, QPlainTextEdit* memo, bool replace)
{
    const QVariant data = combo->currentData();
    if (combo->currentIndex() < 0 || !data.isValid())
        return false;
    const int index = data.toInt();
    if (index < 0 || index >= LibraryNoteCount())
        return false;
    QStringList lines;
    GetLibraryNote(index, lines);
    const QString note = lines.join(QLatin1Char('\n'));
    QTextCursor cursor(memo->document());
    if (replace) {
        cursor.select(QTextCursor::Document);
        cursor.insertText(note);
    } else {
        const QString text = memo->toPlainText();
        cursor.movePosition(QTextCursor::End);
        // Appended lines start on a line of their own.
        cursor.insertText(text.isEmpty() || text.endsWith(QLatin1Char('\n')) ? note
                                                                             : QLatin1Char('\n') + note);
    }
    return true;
}

} // namespace vt
