// Every button of a question has its letter, and the letter alone answers, as in the platform's own
// message boxes: the program's task dialog, the standard message box, the editors' "Apply changes"
// question. A letter typed into a text box of a dialog stays the text box's.

#include "core/ui/ButtonLetters.h"
#include "core/MessageBoxes.h"
#include "core/ui/QtUserPrompts.h"
#include "core/ui/TaskDialog.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace vt::ui
{
namespace
{

QChar Letter(const QString& caption)
{
    const QKeySequence k = QKeySequence::mnemonic(caption);
    return k.isEmpty() ? QChar() : k.toString().back().toLower();
}

void LetterKey(QWidget* w, QChar c)
{
    QKeyEvent press(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, c.toUpper().unicode(), Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &release);
}

// A caption keeps a free letter of its own, else takes its first free letter.
TEST(ButtonLetters, CaptionTakesAFreeLetter)
{
    const struct {
        const char* caption;
        const char* taken;
        const char* expected;
        const char* takenAfter;
    } rows[] = {
        {"Cancel", "", "&Cancel", "c"},
        {"Cancel", "ac", "Ca&ncel", "acn"},
        {"&Yes", "n", "&Yes", "ny"},
        {"&Yes", "y", "Y&es", "ye"},
        {"OK", "", "&OK", "o"},
        {"Co&lumn", "", "Co&lumn", "l"},
        {"Column", "cf", "C&olumn", "cfo"},
        {"B && S", "b", "B && &S", "bs"},
        {"Yes", "yes", "Yes", "yes"}, // no letter free: unchanged
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.caption);
        QString taken = QString::fromLatin1(r.taken);
        EXPECT_EQ(CaptionWithFreeLetter(QString::fromLatin1(r.caption), taken),
                  QString::fromLatin1(r.expected));
        EXPECT_EQ(taken, QString::fromLatin1(r.takenAfter));
    }
}

// The task dialog's questions: each button has a letter no other has, and the letter alone answers.
TEST(ButtonLetters, TaskDialogAnswersByTheLetterAlone)
{
    const struct {
        PromptButtons buttons;
        int answer;
    } rows[] = {
        {pbYes | pbNo | pbCancel, mrCancel},
        {pbYes | pbNo | pbCancel, mrNo},
        {pbYes | pbNo | pbCancel, mrYes},
        {pbOk | pbCancel, mrOk},
        {pbOk | pbCancel, mrCancel},
        {pbAbort | pbRetry | pbIgnore, mrIgnore},
        {pbYes | pbYesToAll | pbNo | pbNoToAll | pbCancel, mrNoToAll},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.answer);
        TaskMessageArgs a;
        a.title = "Vantrose 7";
        a.text = "Do you want to save your changes?";
        a.buttons = r.buttons;
        TaskDialog d(a);
        d.show();
        QString letters;
        QPushButton* wanted = nullptr;
        for (QPushButton* b : d.findChildren<QPushButton*>()) {
            const QChar l = Letter(b->text());
            EXPECT_FALSE(l.isNull()) << b->text().toStdString() << " has no letter";
            EXPECT_FALSE(letters.contains(l)) << b->text().toStdString();
            letters += l;
        }
        for (PromptButton p :
             {pbOk, pbYes, pbYesToAll, pbNo, pbNoToAll, pbAbort, pbRetry, pbIgnore, pbCancel})
            if (QPushButton* b = d.button(p);
                b && ((p == pbOk && r.answer == mrOk) || (p == pbYes && r.answer == mrYes) ||
                      (p == pbNo && r.answer == mrNo) || (p == pbNoToAll && r.answer == mrNoToAll) ||
                      (p == pbIgnore && r.answer == mrIgnore) || (p == pbCancel && r.answer == mrCancel)))
                wanted = b;
        ASSERT_NE(wanted, nullptr);
        QWidget* focus = d.focusWidget() ? d.focusWidget() : &d;
        LetterKey(focus, Letter(wanted->text()));
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.result(), r.answer);
    }
}

// The standard message box gives its buttons letters (Qt presses them by the letter alone), and
// the editors' question "Apply changes / Abandon changes / Cancel" answers by its letters.
TEST(ButtonLetters, MessageBoxAndEditorQuestionHaveLetters)
{
    QtUserPrompts prompts;
    auto box = prompts.makeMessageDlg("Sure?", MsgDlgType::Confirmation, pbYes | pbNo | pbCancel | pbOk, 0);
    QString letters;
    for (QAbstractButton* b : box->buttons()) {
        const QChar l = Letter(b->text());
        EXPECT_FALSE(l.isNull()) << b->text().toStdString();
        EXPECT_FALSE(letters.contains(l)) << b->text().toStdString();
        letters += l;
    }

    QWidget main;
    main.show();
    prompts.setMainWindow(&main);
    for (const auto& [letter, answer] :
         {std::pair{u'c', int(mrCancel)}, {u'a', int(mrYes)}, {u'b', int(mrNo)}}) {
        SCOPED_TRACE(answer);
        prompts.setBeforeModal([letter](QDialog* d) {
            QTimer::singleShot(0, d, [d, letter] {
                QWidget* focus = d->focusWidget() ? d->focusWidget() : d;
                LetterKey(focus, QChar(letter));
            });
        });
        EXPECT_EQ(prompts.confirmChanges("Beam edit", "Load data has changed", 0), answer);
    }
}

// A letter typed into a text box is the text box's, not a button's.
TEST(ButtonLetters, ATextBoxKeepsItsLetters)
{
    QDialog d;
    auto* edit = new QLineEdit(&d);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), &d);
    auto* layout = new QVBoxLayout(&d);
    layout->addWidget(edit);
    layout->addWidget(cancel);
    GiveButtonsLetters({cancel});
    PressButtonsByLetter(&d);
    bool pressed = false;
    QObject::connect(cancel, &QPushButton::clicked, [&pressed] { pressed = true; });
    d.show();
    edit->setFocus();
    LetterKey(edit, u'c');
    EXPECT_FALSE(pressed);
    LetterKey(cancel, u'c');
    EXPECT_TRUE(pressed);
}

} // namespace
} // namespace vt::ui
