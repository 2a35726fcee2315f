// An Alt+letter or Alt+digit that reaches a text box (no menu, button or shortcut took it) types
// nothing: before, Qt typed the letter into the field with the focus, a value the engineer never
// meant. Plain keys, Shift, AltGr and the keys of other controls go on as before.

#include "core/ui/AltKeys.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace vt::ui
{
namespace
{

void Press(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(w, &release);
}

TEST(UnboundAltKeys, TextBoxesTypeNoAltLetterAndEveryOtherKeyAsBefore)
{
    auto owner = std::make_unique<QObject>();
    InstallUnboundAltKeyFilter(owner.get());

    QLineEdit line;
    QPlainTextEdit memo;
    QComboBox combo;
    combo.setEditable(true);
    QDoubleSpinBox spin;
    spin.setDecimals(0);
    spin.setRange(0, 9999);
    spin.clear();
    QWidget* boxes[] = {&line, &memo, &combo, &spin};
    const auto text = [&](QWidget* w) -> QString {
        if (w == &line)
            return line.text();
        if (w == &memo)
            return memo.toPlainText();
        if (w == &combo)
            return combo.currentText();
        return spin.text();
    };
    // The key goes to the widget that would have the focus: the combo's and the spin box's own
    // line edit take it through their owner.
    const auto target = [&](QWidget* w) -> QWidget* { return w == &combo ? combo.lineEdit() : w; };

    struct Row {
        const char* key;
        Qt::Key k;
        Qt::KeyboardModifiers mods;
        const char* text;
        bool types;
    };
    const Row rows[] = {
        {"7", Qt::Key_7, Qt::NoModifier, "7", true},
        {"Alt+Q", Qt::Key_Q, Qt::AltModifier, "q", false},
        {"Alt+Shift+Q", Qt::Key_Q, Qt::AltModifier | Qt::ShiftModifier, "Q", false},
        {"Alt+5", Qt::Key_5, Qt::AltModifier, "5", false},
        {"Shift+8", Qt::Key_8, Qt::ShiftModifier, "8", true},
        {"AltGr level (not Alt)", Qt::Key_4, Qt::GroupSwitchModifier, "4", true},
    };
    for (QWidget* w : boxes) {
        QString expected = text(w);
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(w->metaObject()->className()) + ", " + r.key);
            Press(target(w), r.k, r.mods, QString::fromLatin1(r.text));
            if (r.types)
                expected += QString::fromLatin1(r.text);
            EXPECT_EQ(text(w).toStdString(), expected.toStdString());
        }
    }

    // Other controls keep their keys; a read-only text is no text box.
    QPushButton button(QStringLiteral("&Apply"));
    QPlainTextEdit readOnly;
    readOnly.setReadOnly(true);
    const QKeyEvent altA(QEvent::KeyPress, Qt::Key_A, Qt::AltModifier, QStringLiteral("a"));
    EXPECT_FALSE(IsUnboundAltKeyForTextBox(&button, altA));
    EXPECT_FALSE(IsUnboundAltKeyForTextBox(&readOnly, altA));
    EXPECT_TRUE(IsUnboundAltKeyForTextBox(&line, altA));
    // Alt with a key that is no letter or digit (Alt+Down opens a combo's list) goes on.
    const QKeyEvent altDown(QEvent::KeyPress, Qt::Key_Down, Qt::AltModifier);
    EXPECT_FALSE(IsUnboundAltKeyForTextBox(&line, altDown));
    // The shortcut system asks before the key press: that question is never eaten.
    QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_Q, Qt::AltModifier, QStringLiteral("q"));
    QApplication::sendEvent(&line, &override);
    EXPECT_EQ(line.text().toStdString(), "784");
}

} // namespace
} // namespace vt::ui
