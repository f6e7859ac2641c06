#pragma once

// Typing into fields as a user does, for the widget tests.

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QTest>

namespace keyboard {

// Replaces the field's text with the keys and ends the edit with Enter.
inline void type(QAbstractSpinBox *box, const QString &keys)
{
    auto *edit = box->findChild<QLineEdit *>();
    edit->selectAll();
    QTest::keyClicks(edit, keys);
    QTest::keyClick(edit, Qt::Key_Enter);
}

} // namespace keyboard
