#pragma once

// Every whole or decimal number box (spin box) of a dialog typed into by keys: a key that would take
// it past its range, a letter, one decimal too many, Return on a value below its least or on an
// empty box, and leaving such a box. Each key not taken is said in a message naming the box and its
// range; Return keeps the text typed and the dialog open; leaving puts the last value taken back and
// says so; a value in range is taken without a word.

#include "core/ui/TypedChoices.h"
#include "fakes/RecordingPrompts.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSpinBox>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>

namespace vt::test
{

inline void KeyOnSpinBox(QAbstractSpinBox* box, int key, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(box, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(box, &release);
}

inline void TypeOnSpinBox(QAbstractSpinBox* box, const QString& text)
{
    for (QChar c : text)
        KeyOnSpinBox(box, c.isDigit() ? Qt::Key_0 + c.digitValue() : (c == u'.' ? Qt::Key_Period : Qt::Key_X),
                     QString(c));
}

inline void LeaveSpinBox(QAbstractSpinBox* box)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box, &out);
}

// The flash messages shown since `from`, as "line1|line2".
inline QStringList FlashesSince(const RecordingPrompts& prompts, std::size_t from)
{
    QStringList out;
    for (std::size_t i = from; i < prompts.shown.size(); ++i)
        if (prompts.shown[i].kind == RecordingPrompts::Shown::Flash)
            out << prompts.shown[i].title + QLatin1Char('|') + prompts.shown[i].text;
    return out;
}

// Types into every spin box of `dlg` (shown); returns the number of boxes typed into.
inline int TypeIntoEverySpinBox(QWidget* dlg, RecordingPrompts& prompts)
{
    int boxes = 0;
    for (QAbstractSpinBox* box : dlg->findChildren<QAbstractSpinBox*>()) {
        auto* whole = qobject_cast<QSpinBox*>(box);
        auto* decimal = qobject_cast<QDoubleSpinBox*>(box);
        if (!whole && !decimal)
            continue; // the program's own number boxes keep every text and are checked at Apply
        ++boxes;
        const QString field = ui::TypedRangeField(box);
        SCOPED_TRACE(box->objectName().toStdString() + " / " + field.toStdString());
        EXPECT_FALSE(field.isEmpty()) << "a spin box without a word for the keys it does not take";
        const double lo = whole ? whole->minimum() : decimal->minimum();
        const double hi = whole ? whole->maximum() : decimal->maximum();
        auto value = [&] { return whole ? double(whole->value()) : decimal->value(); };
        auto expectOneFlash = [&](std::size_t from, const char* what) {
            const QStringList f = FlashesSince(prompts, from);
            ASSERT_EQ(f.size(), 1) << what << ": " << f.join(QStringLiteral(" / ")).toStdString();
            EXPECT_TRUE(f[0].startsWith(QStringLiteral("Not taken|") + field + QStringLiteral(": takes ")))
                << what << ": " << f[0].toStdString();
        };
        auto* edit = box->findChild<QLineEdit*>();
        if (!edit) {
            ADD_FAILURE() << "a spin box without its line";
            continue;
        }
        box->setFocus();

        // Past the range: the keys up to the largest value are taken, the next is refused and said.
        const QString top = QString::number(std::floor(hi), 'f', 0);
        box->selectAll();
        std::size_t from = prompts.shown.size();
        TypeOnSpinBox(box, top);
        EXPECT_TRUE(FlashesSince(prompts, from).isEmpty()) << "a value in range typed";
        EXPECT_DOUBLE_EQ(value(), std::floor(hi));
        const QString shown = edit->text();
        TypeOnSpinBox(box, QStringLiteral("9"));
        expectOneFlash(from, "a key past the range");
        EXPECT_EQ(edit->text(), shown);
        EXPECT_DOUBLE_EQ(value(), std::floor(hi));

        // A letter.
        from = prompts.shown.size();
        TypeOnSpinBox(box, QStringLiteral("x"));
        expectOneFlash(from, "a letter");
        EXPECT_EQ(edit->text(), shown);

        // One decimal more than the box shows.
        if (decimal) {
            const double mid = std::floor((lo + hi) / 2);
            box->selectAll();
            TypeOnSpinBox(box, QString::number(mid, 'f', 0) + QStringLiteral("."));
            from = prompts.shown.size();
            TypeOnSpinBox(box, QString(decimal->decimals(), u'1'));
            EXPECT_TRUE(FlashesSince(prompts, from).isEmpty());
            TypeOnSpinBox(box, QStringLiteral("1"));
            expectOneFlash(from, "a decimal too many");
            EXPECT_NEAR(value(), mid + 0.111111 * 1.0, std::pow(10.0, -decimal->decimals()));
        }

        // Below the least (when a one is), then an empty box: Return keeps the text and the dialog
        // open, leaving puts the last value taken back; each says so.
        const double before = value();
        QStringList unfinished{QString()};
        if (lo >= 2)
            unfinished << QStringLiteral("1");
        for (const QString& typed : unfinished) {
            SCOPED_TRACE("typed \"" + typed.toStdString() + "\"");
            box->selectAll();
            KeyOnSpinBox(box, Qt::Key_Delete);
            TypeOnSpinBox(box, typed);
            const QString kept = edit->text();
            from = prompts.shown.size();
            KeyOnSpinBox(box, Qt::Key_Return);
            expectOneFlash(from, "Return on a value not in range");
            EXPECT_EQ(edit->text(), kept);
            EXPECT_TRUE(dlg->isVisible());
            from = prompts.shown.size();
            LeaveSpinBox(box);
            expectOneFlash(from, "leaving a value not in range");
            EXPECT_DOUBLE_EQ(value(), before);
            // Leaving again says nothing more.
            from = prompts.shown.size();
            LeaveSpinBox(box);
            EXPECT_TRUE(FlashesSince(prompts, from).isEmpty());
        }
    }
    return boxes;
}

} // namespace vt::test
