#pragma once

// A drop-down of values that also takes a value typed, typed into key by key: the first letters
// of each value listed stay as typed, never completed into the value.

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace vt::test
{

// Each value of the box but its last letter, typed key by key into the box emptied, stays as typed.
inline void ExpectFirstLettersKeptAsTyped(QComboBox* box)
{
    for (int i = 0; i < box->count(); ++i) {
        const QString prefix = box->itemText(i).chopped(1);
        if (prefix.isEmpty())
            continue;
        SCOPED_TRACE((box->objectName() + QLatin1Char(' ') + prefix).toStdString());
        box->lineEdit()->setFocus();
        box->setEditText(QString());
        for (QChar c : prefix) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box->lineEdit(), &press);
        }
        EXPECT_EQ(box->currentText(), prefix);
    }
}

} // namespace vt::test
