#include "LineEditAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTextLayout>
#include <QValidator>

namespace {

// Qt's own interface for QLineEdit (QAccessibleLineEdit) cannot be reached or
// wrapped: it is not exported. This one presents what it presents, member by
// member, and differs where the text changes, in announcing a read-only edit
// as read-only only (Qt 6.4 calls it editable too), and at the end of the
// text, where Qt 6.4's search for a word or sentence never ends.
class LineEditAccessible final : public QAccessibleWidget,
                                 public QAccessibleTextInterface,
                                 public QAccessibleEditableTextInterface {
public:
    explicit LineEditAccessible(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText)
    {
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    QString text(QAccessible::Text t) const override
    {
        QString read;
        if (t == QAccessible::Value)
            read = shownText();
        if (read.isEmpty())
            read = QAccessibleWidget::text(t);
        if (read.isEmpty() && t == QAccessible::Description)
            read = edit()->placeholderText();
        return read;
    }

    void setText(QAccessible::Text t, const QString& text) override
    {
        if (t != QAccessible::Value) {
            QAccessibleWidget::setText(t, text);
            return;
        }
        change(text, Validation::AsTyped);
    }

    // Read-only or editable, not both: a read-only edit announced as
    // editable invites a user to try.
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (edit()->isReadOnly())
            s.readOnly = true;
        else
            s.editable = true;
        if (edit()->echoMode() != QLineEdit::Normal)
            s.passwordEdit = true;
        s.selectableText = true;
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // ---- QAccessibleTextInterface: reading, selecting, moving the cursor ----

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !edit()->hasSelectedText())
            return;
        *startOffset = edit()->selectionStart();
        *endOffset = edit()->selectionEnd();
    }

    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }

    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }

    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            edit()->deselect();
    }

    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            edit()->setSelection(startOffset, endOffset - startOffset);
    }

    int cursorPosition() const override { return edit()->cursorPosition(); }

    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }

    // A password is read out as its length only.
    QString text(int startOffset, int endOffset) const override
    {
        if (startOffset > endOffset || edit()->echoMode() != QLineEdit::Normal)
            return {};
        return edit()->text().mid(startOffset, endOffset - startOffset);
    }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                             int* endOffset) const override
    {
        if (!readableByPieces(offset, startOffset, endOffset))
            return {};
        return QAccessibleTextInterface::textBeforeOffset(offset, boundaryType, startOffset, endOffset);
    }

    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                            int* endOffset) const override
    {
        if (!readableByPieces(offset, startOffset, endOffset))
            return {};
        return QAccessibleTextInterface::textAfterOffset(offset, boundaryType, startOffset, endOffset);
    }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override
    {
        if (!readableByPieces(offset, startOffset, endOffset))
            return {};
        // No word or sentence starts at the end of the text; Qt 6.4's reading
        // looks for one for ever, and the end is where the cursor stands after
        // typing.
        const bool byItems = boundaryType == QAccessible::WordBoundary || boundaryType == QAccessible::SentenceBoundary;
        if (byItems && offset > 0 && offset == characterCount()) {
            *startOffset = *endOffset = offset;
            return {};
        }
        return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
    }

    int characterCount() const override { return int(edit()->text().size()); }

    // Where the letter at offset is drawn, on the screen. QLineEdit tells only
    // where its cursor is drawn, after any scrolling of a text wider than the
    // box; the letter stands as far from the cursor as the text's layout puts
    // it.
    QRect characterRect(int offset) const override
    {
        const QString letter = text(offset, offset + 1);
        if (letter.isEmpty())
            return {};
        QTextLayout layout(edit()->text(), edit()->font());
        QTextOption option;
        option.setTextDirection(edit()->layoutDirection());
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        layout.setTextOption(option);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        const qreal fromCursor = line.cursorToX(offset) - line.cursorToX(edit()->cursorPosition());
        // The rectangle that QLineEdit reports around its cursor has the
        // cursor's line in its middle.
        const QRect cursor = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const QFontMetrics metrics(edit()->font());
        const QPoint topLeft(cursor.left() + cursor.width() / 2 + qRound(fromCursor), cursor.top());
        return {edit()->mapToGlobal(topLeft), QSize(metrics.horizontalAdvance(letter), metrics.height())};
    }

    int offsetAtPoint(const QPoint& point) const override
    {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }

    void scrollToSubstring(int startIndex, int endIndex) override
    {
        edit()->setCursorPosition(endIndex);
        edit()->setCursorPosition(startIndex);
    }

    // QLineEdit has one style for all its text.
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

    // ---- QAccessibleEditableTextInterface: the text changed in pieces ----

    void deleteText(int startOffset, int endOffset) override
    {
        change(edit()->text().remove(startOffset, endOffset - startOffset), Validation::None);
    }

    void insertText(int offset, const QString& text) override
    {
        change(edit()->text().insert(offset, text), Validation::None);
    }

    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        change(edit()->text().replace(startOffset, endOffset - startOffset, text), Validation::None);
    }

private:
    // Qt holds a whole new value against the edit's validator, as if typed,
    // but not a change in pieces; the programs' tests rely on the pieces
    // reaching the inputs' range tests, so both stay as they are in Qt.
    enum class Validation { AsTyped, None };

    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }

    QString shownText() const
    {
        switch (edit()->echoMode()) {
        case QLineEdit::Normal:
            return edit()->text();
        case QLineEdit::NoEcho:
            return {};
        default:
            return QString(edit()->text().size(), QLatin1Char('*'));
        }
    }

    // Words and lines of a password are not read out; offset -2 stands for
    // the cursor's position.
    bool readableByPieces(int& offset, int* startOffset, int* endOffset) const
    {
        if (edit()->echoMode() != QLineEdit::Normal) {
            *startOffset = *endOffset = -1;
            return false;
        }
        if (offset == -2)
            offset = cursorPosition();
        return true;
    }

    // Every change of the text that assistive technology asks for, by any
    // route, comes here. A user can type into neither a disabled nor a
    // read-only edit, and neither can assistive technology: such an edit
    // keeps its text, whatever the program has written into it.
    void change(QString newText, Validation validation)
    {
        QLineEdit* const e = edit();
        if (!e->isEnabled() || e->isReadOnly())
            return;
        if (validation == Validation::AsTyped && e->validator() != nullptr) {
            int position = 0;
            if (e->validator()->validate(newText, position) != QValidator::Acceptable)
                return;
        }
        e->setText(newText);
    }
};

QAccessibleInterface* lineEditFactory(const QString& className, QObject* object)
{
    if (className != QLatin1String("QLineEdit"))
        return nullptr;
    auto* edit = qobject_cast<QLineEdit*>(object);
    // A spin box presents its line edit as its own text; Qt gives that edit no
    // interface either.
    if (edit == nullptr || edit->objectName() == QLatin1String("qt_spinbox_lineedit"))
        return nullptr;
    return new LineEditAccessible(edit);
}

}  // namespace

void forms::InstallLineEditAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(lineEditFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
