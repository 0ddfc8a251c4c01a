#pragma once
// A user's paste over the whole text of an input.

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QString>
#include <QtTest>

// Selects all of the focused edit's text and pastes text over it with the
// keyboard, as a user does.
inline void pasteOverAll(QLineEdit* edit, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}
