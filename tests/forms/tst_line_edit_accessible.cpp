// What assistive technology sees of a line edit and may do with it: each
// route by which it changes the text changes it where a user could type, and
// nowhere else; a screen reader reads what it read through Qt's own interface.

#include "LineEditAccessible.h"

#include <QAccessible>
#include <QApplication>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <typeinfo>
#include <vector>

namespace {

// A window holding a labelled edit, as the programs' forms hold their inputs.
struct LabelledEdit {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QWidget* page = new QWidget(window.get());
    QLabel* label = new QLabel(QStringLiteral("&Bias:"), page);
    QLineEdit* edit = new QLineEdit(page);

    LabelledEdit()
    {
        window->resize(300, 80);
        page->setGeometry(0, 0, 300, 80);
        label->setGeometry(10, 10, 60, 24);
        edit->setGeometry(80, 10, 120, 24);
        label->setBuddy(edit);
        reset();
        window->show();
    }

    // Back to an enabled, writable edit holding "12".
    void reset()
    {
        page->setEnabled(true);
        edit->setEnabled(true);
        edit->setReadOnly(false);
        edit->show();
        edit->setEchoMode(QLineEdit::Normal);
        edit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        edit->setPlaceholderText({});
        edit->setAccessibleName({});
        edit->setAccessibleDescription({});
        edit->setToolTip({});
        edit->setText(QStringLiteral("12"));
    }

    QAccessibleInterface* accessible() const { return QAccessible::queryAccessibleInterface(edit); }
};

// The routes by which assistive technology changes a text, each as a screen
// reader's bridge calls it, and the text each makes of "12".
struct Route {
    const char* name;
    std::function<void(QAccessibleInterface*)> send;
    QString changed;
};

const std::vector<Route>& routes()
{
    static const std::vector<Route> all = {
        {"setText Value", [](QAccessibleInterface* a) { a->setText(QAccessible::Value, QStringLiteral("345")); },
         "345"},
        {"insertText",
         [](QAccessibleInterface* a) { a->editableTextInterface()->insertText(1, QStringLiteral("345")); }, "13452"},
        {"deleteText", [](QAccessibleInterface* a) { a->editableTextInterface()->deleteText(0, 1); }, "2"},
        {"replaceText",
         [](QAccessibleInterface* a) { a->editableTextInterface()->replaceText(0, 2, QStringLiteral("345")); }, "345"},
    };
    return all;
}

// The edit states in which a user can or cannot type, and how each is made.
struct EditState {
    const char* name;
    bool userCanType;
    std::function<void(LabelledEdit&)> make;
};

const std::vector<EditState>& editStates()
{
    static const std::vector<EditState> all = {
        {"enabled, writable", true, [](LabelledEdit&) {}},
        {"read-only", false, [](LabelledEdit& f) { f.edit->setReadOnly(true); }},
        {"disabled", false, [](LabelledEdit& f) { f.edit->setEnabled(false); }},
        {"hidden and disabled", false,
         [](LabelledEdit& f) {
             f.edit->setEnabled(false);
             f.edit->hide();
         }},
        {"on a disabled page", false, [](LabelledEdit& f) { f.page->setEnabled(false); }},
    };
    return all;
}

// The state flags a screen reader acts on, by name, so that a difference
// reads as one; not the focus, which is the window's, not the interface's.
QStringList flags(const QAccessible::State& s)
{
    QStringList set;
    const std::pair<const char*, bool> all[] = {
        {"disabled", s.disabled},   {"focusable", s.focusable}, {"readOnly", s.readOnly},
        {"invisible", s.invisible}, {"offscreen", s.offscreen}, {"passwordEdit", s.passwordEdit},
        {"editable", s.editable},   {"multiLine", s.multiLine}, {"selectableText", s.selectableText}};
    for (const auto& [name, on] : all) {
        if (on)
            set << name;
    }
    return set;
}

// All that a screen reader reads of an edit, one line a reading; the points
// asked for are taken relative to the edit.
QStringList readings(QLineEdit* edit)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(edit);
    QAccessibleTextInterface* t = a->textInterface();
    QStringList r;
    r << QString("role %1").arg(a->role());
    for (const QAccessible::Text which :
         {QAccessible::Name, QAccessible::Value, QAccessible::Description, QAccessible::Help, QAccessible::Accelerator})
        r << QString("text %1: %2").arg(which).arg(a->text(which));
    r << "state " + flags(a->state()).join(' ');
    for (const auto& [label, relation] : a->relations())
        r << QString("relation %1: %2").arg(int(relation)).arg(label->text(QAccessible::Name));
    r << QString("children %1").arg(a->childCount());
    r << "actions " + a->actionInterface()->actionNames().join(' ');
    r << QString("editable text %1").arg(a->editableTextInterface() != nullptr);
    r << QString("characters %1, text '%2', cursor %3")
             .arg(t->characterCount())
             .arg(t->text(0, t->characterCount()))
             .arg(t->cursorPosition());
    r << QString("selections %1").arg(t->selectionCount());
    if (t->selectionCount() > 0) {
        int start = 0, end = 0;
        t->selection(0, &start, &end);
        r << QString("selection %1 to %2").arg(start).arg(end);
    }
    // Neither -2, the cursor's offset, nor a word or sentence at the end of
    // the text: Qt 6.4's own looks for ever (see readsWordsToTheEnd).
    for (const int offset : {0, 1, 3, 5}) {
        for (const auto boundary : {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
                                    QAccessible::LineBoundary}) {
            int start = 0, end = 0;
            if (offset != t->characterCount() || boundary == QAccessible::CharBoundary ||
                boundary == QAccessible::LineBoundary)
                r << QString("at %1 by %2: '%3' %4 to %5")
                         .arg(offset)
                         .arg(boundary)
                         .arg(t->textAtOffset(offset, boundary, &start, &end))
                         .arg(start)
                         .arg(end);
            r << QString("before: '%1' %2 to %3")
                     .arg(t->textBeforeOffset(offset, boundary, &start, &end))
                     .arg(start)
                     .arg(end);
            r << QString("after: '%1' %2 to %3")
                     .arg(t->textAfterOffset(offset, boundary, &start, &end))
                     .arg(start)
                     .arg(end);
        }
    }
    for (const int x : {0, 5, 20, 40, 119})
        r << QString("offset at %1: %2").arg(x).arg(t->offsetAtPoint(edit->mapToGlobal(QPoint(x, 12))));
    int start = 0, end = 0;
    r << QString("attributes '%1' %2 to %3").arg(t->attributes(1, &start, &end)).arg(start).arg(end);
    return r;
}

// Sets up an edit the same way on both interfaces.
using Setup = std::function<void(QLineEdit*)>;

}  // namespace

Q_DECLARE_METATYPE(Setup)

// A QLineEdit of a class of its own.
class DerivedEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;
};

class TestLineEditAccessible : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void routesChangeOnlyWhatAUserCan_data();
    void routesChangeOnlyWhatAUserCan();
    void stateAtTheMomentOfTheChange();
    void valueHeldAgainstTheValidator_data();
    void valueHeldAgainstTheValidator();
    void screenReaderReadsTheEdit();
    void passwordReadAsItsLength();
    void readsWordsToTheEnd_data();
    void readsWordsToTheEnd();
    void readsAsQtsOwn_data();
    void readsAsQtsOwn();
    void lettersWhereTheyAreDrawn_data();
    void lettersWhereTheyAreDrawn();
    void derivedEditsToo();
    void spinBoxEditLeftToTheSpinBox();

private:
    // An edit whose interface is Qt's own, asked for before ours was installed.
    std::unique_ptr<LabelledEdit> qtsOwn;
    std::unique_ptr<LabelledEdit> form;
};

void TestLineEditAccessible::initTestCase()
{
    qtsOwn = std::make_unique<LabelledEdit>();
    QVERIFY(qtsOwn->accessible() != nullptr);
    // The programs install it when they create their forms.
    forms::InstallLineEditAccessibility();
    forms::InstallLineEditAccessibility();  // once is enough
}

void TestLineEditAccessible::cleanupTestCase()
{
    qtsOwn.reset();
}

void TestLineEditAccessible::init()
{
    qtsOwn->reset();
    form = std::make_unique<LabelledEdit>();
    QVERIFY(QTest::qWaitForWindowExposed(form->window.get()));
    QVERIFY(typeid(*form->accessible()) != typeid(*qtsOwn->accessible()));
}

void TestLineEditAccessible::cleanup()
{
    form.reset();
}

void TestLineEditAccessible::routesChangeOnlyWhatAUserCan_data()
{
    QTest::addColumn<int>("route");
    QTest::addColumn<int>("state");
    for (size_t r = 0; r < routes().size(); ++r) {
        for (size_t i = 0; i < editStates().size(); ++i)
            QTest::addRow("%s, %s", routes()[r].name, editStates()[i].name) << int(r) << int(i);
    }
}

// Every route changes the text of an edit a user can type into, as Qt's own
// interface does, and leaves the text of any other as it is, without a
// signal; the program still writes into it.
void TestLineEditAccessible::routesChangeOnlyWhatAUserCan()
{
    QFETCH(int, route);
    QFETCH(int, state);
    const Route& sent = routes().at(size_t(route));
    const EditState& editState = editStates().at(size_t(state));
    editState.make(*form);
    QSignalSpy changed(form->edit, &QLineEdit::textChanged);

    sent.send(form->accessible());

    QCOMPARE(form->edit->text(), editState.userCanType ? sent.changed : QString("12"));
    QCOMPARE(changed.count(), editState.userCanType ? 1 : 0);
    form->edit->setText(QStringLiteral("7"));
    QCOMPARE(form->edit->text(), QString("7"));
    form->edit->clear();
    QCOMPARE(form->edit->text(), QString());
}

// What counts is the edit's state when the change arrives, not when the
// interface was asked for.
void TestLineEditAccessible::stateAtTheMomentOfTheChange()
{
    QAccessibleInterface* accessible = form->accessible();
    QAccessibleEditableTextInterface* editable = accessible->editableTextInterface();
    form->edit->setReadOnly(true);
    editable->replaceText(0, 2, QStringLiteral("13"));
    QCOMPARE(form->edit->text(), QString("12"));
    form->edit->setReadOnly(false);
    editable->replaceText(0, 2, QStringLiteral("13"));
    QCOMPARE(form->edit->text(), QString("13"));
    form->edit->setEnabled(false);
    accessible->setText(QAccessible::Value, QStringLiteral("14"));
    QCOMPARE(form->edit->text(), QString("13"));
    form->edit->setEnabled(true);
    accessible->setText(QAccessible::Value, QStringLiteral("14"));
    QCOMPARE(form->edit->text(), QString("14"));
}

void TestLineEditAccessible::valueHeldAgainstTheValidator_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QString>("result");
    QTest::newRow("value, acceptable") << "setText Value" << "42" << "42";
    QTest::newRow("value, intermediate") << "setText Value" << "5" << "12";
    QTest::newRow("value, invalid") << "setText Value" << "abc" << "12";
    // A change in pieces is not held against it, as in Qt: the inputs' range
    // tests see such a text when the focus leaves or the update runs.
    QTest::newRow("replaceText, intermediate") << "replaceText" << "5" << "5";
}

// A whole new value must satisfy the edit's validator, as if typed.
void TestLineEditAccessible::valueHeldAgainstTheValidator()
{
    QFETCH(QString, route);
    QFETCH(QString, sent);
    QFETCH(QString, result);
    form->edit->setValidator(new QIntValidator(10, 99, form->edit));
    QAccessibleInterface* accessible = form->accessible();
    if (route == "setText Value")
        accessible->setText(QAccessible::Value, sent);
    else
        accessible->editableTextInterface()->replaceText(0, 2, sent);
    QCOMPARE(form->edit->text(), result);
    // Read-only, not even an acceptable value.
    form->edit->setText(QStringLiteral("12"));
    form->edit->setReadOnly(true);
    accessible->setText(QAccessible::Value, QStringLiteral("42"));
    QCOMPARE(form->edit->text(), QString("12"));
}

// The edit as a screen reader announces it: named by its label, its text as
// its value, editable or read-only, and its text read by pieces.
void TestLineEditAccessible::screenReaderReadsTheEdit()
{
    form->edit->setText(QStringLiteral("0.25 ug"));
    QAccessibleInterface* accessible = form->accessible();
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->object(), form->edit);
    QCOMPARE(accessible->role(), QAccessible::EditableText);
    QCOMPARE(accessible->text(QAccessible::Name), QString("Bias:"));
    const auto labels = accessible->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels[0].first->object(), form->label);
    QCOMPARE(accessible->text(QAccessible::Value), QString("0.25 ug"));
    QAccessible::State state = accessible->state();
    QVERIFY(state.editable && !state.readOnly && state.selectableText && state.focusable && !state.disabled);
    form->edit->setReadOnly(true);
    state = accessible->state();
    QVERIFY(state.readOnly && !state.editable && state.selectableText);
    form->edit->setEnabled(false);
    QVERIFY(accessible->state().disabled);
    QCOMPARE(accessible->text(QAccessible::Value), QString("0.25 ug"));
    form->edit->setAccessibleName(QStringLiteral("Bias of the first monitor"));
    QCOMPARE(accessible->text(QAccessible::Name), QString("Bias of the first monitor"));

    QAccessibleTextInterface* text = accessible->textInterface();
    QVERIFY(text != nullptr);
    QCOMPARE(text->characterCount(), 7);
    QCOMPARE(text->text(0, 7), QString("0.25 ug"));
    QCOMPARE(text->text(2, 4), QString("25"));
    text->setCursorPosition(3);
    QCOMPARE(text->cursorPosition(), 3);
    QCOMPARE(form->edit->cursorPosition(), 3);
    QCOMPARE(text->selectionCount(), 0);
    text->setSelection(0, 1, 4);
    QCOMPARE(form->edit->selectedText(), QString(".25"));
    QCOMPARE(text->selectionCount(), 1);
    int start = -1, end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(start, 1);
    QCOMPARE(end, 4);
    text->removeSelection(0);
    QCOMPARE(text->selectionCount(), 0);
    QCOMPARE(text->textAtOffset(6, QAccessible::WordBoundary, &start, &end), QString("ug"));
    QCOMPARE(start, 5);
    QCOMPARE(end, 7);
}

// A password is announced as a password of its length, never spelt.
void TestLineEditAccessible::passwordReadAsItsLength()
{
    form->edit->setEchoMode(QLineEdit::Password);
    QAccessibleInterface* accessible = form->accessible();
    QCOMPARE(accessible->text(QAccessible::Value), QString("**"));
    QVERIFY(accessible->state().passwordEdit);
    QCOMPARE(accessible->textInterface()->characterCount(), 2);
    QCOMPARE(accessible->textInterface()->text(0, 2), QString());
    QCOMPARE(accessible->textInterface()->characterRect(0), QRect());
    int start = 0, end = 0;
    QCOMPARE(accessible->textInterface()->textAtOffset(0, QAccessible::WordBoundary, &start, &end), QString());
    QCOMPARE(start, -1);
}

void TestLineEditAccessible::readsWordsToTheEnd_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("boundary");
    QTest::addColumn<QString>("read");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    const int word = QAccessible::WordBoundary;
    QTest::newRow("word at the cursor") << "Power Curve 1" << 8 << -2 << word << "Curve" << 6 << 11;
    QTest::newRow("word at the cursor, at the end") << "12.5 ug" << 7 << -2 << word << "" << 7 << 7;
    QTest::newRow("word at the end") << "6" << 0 << 1 << word << "" << 1 << 1;
    QTest::newRow("sentence at the end") << "0.25" << 0 << 4 << int(QAccessible::SentenceBoundary) << "" << 4 << 4;
    QTest::newRow("last word") << "12.5 ug" << 0 << 6 << word << "ug" << 5 << 7;
    QTest::newRow("empty") << "" << 0 << 0 << word << "" << -1 << -1;
}

// A screen reader reads the word at the cursor, which after typing stands at
// the end of the text, where no word starts: that reading ends, with nothing.
void TestLineEditAccessible::readsWordsToTheEnd()
{
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(int, offset);
    QFETCH(int, boundary);
    QFETCH(QString, read);
    QFETCH(int, start);
    QFETCH(int, end);
    form->edit->setText(text);
    form->edit->setCursorPosition(cursor);
    int readStart = 0, readEnd = 0;
    QCOMPARE(form->accessible()->textInterface()->textAtOffset(offset, QAccessible::TextBoundaryType(boundary),
                                                               &readStart, &readEnd),
             read);
    QCOMPARE(readStart, start);
    QCOMPARE(readEnd, end);
}

void TestLineEditAccessible::readsAsQtsOwn_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::newRow("number") << Setup([](QLineEdit* e) { e->setText("0.25"); });
    QTest::newRow("words, cursor inside") << Setup([](QLineEdit* e) {
        e->setText("Power Curve 1");
        e->setCursorPosition(7);
    });
    QTest::newRow("selection") << Setup([](QLineEdit* e) {
        e->setText("Power Curve 1");
        e->setSelection(6, 5);
    });
    QTest::newRow("selection backwards") << Setup([](QLineEdit* e) {
        e->setText("Power Curve 1");
        e->setSelection(11, -5);
    });
    QTest::newRow("read-only") << Setup([](QLineEdit* e) {
        e->setText("12.1");
        e->setReadOnly(true);
    });
    QTest::newRow("disabled") << Setup([](QLineEdit* e) {
        e->setText("6");
        e->setEnabled(false);
    });
    QTest::newRow("hidden") << Setup([](QLineEdit* e) { e->hide(); });
    QTest::newRow("empty, placeholder") << Setup([](QLineEdit* e) {
        e->clear();
        e->setPlaceholderText("value");
    });
    QTest::newRow("accessible name and description") << Setup([](QLineEdit* e) {
        e->setAccessibleName("Bias, PM2.5");
        e->setAccessibleDescription("Measurement bias");
        e->setToolTip("between 0 and 0.25");
    });
    QTest::newRow("password") << Setup([](QLineEdit* e) {
        e->setText("secret word");
        e->setEchoMode(QLineEdit::Password);
    });
    QTest::newRow("no echo") << Setup([](QLineEdit* e) { e->setEchoMode(QLineEdit::NoEcho); });
    QTest::newRow("wider than the box") << Setup([](QLineEdit* e) {
        e->setText(QString("0.1 ").repeated(20));
        e->end(false);
    });
}

// Everything a screen reader reads of an edit reads as through Qt's own
// interface, in the same window.
void TestLineEditAccessible::readsAsQtsOwn()
{
    QFETCH(Setup, setup);
    for (QLineEdit* edit : {qtsOwn->edit, form->edit}) {
        setup(edit);
        edit->repaint();  // where QLineEdit scrolls its text
    }
    QStringList expected = readings(qtsOwn->edit);
    // One difference, meant: Qt 6.4 announces a read-only edit as editable
    // too, which invites a user to try; it is announced as read-only only.
    if (qtsOwn->edit->isReadOnly())
        expected.replaceInStrings(QStringLiteral("readOnly editable"), QStringLiteral("readOnly"));
    QCOMPARE(readings(form->edit), expected);
}

void TestLineEditAccessible::lettersWhereTheyAreDrawn_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("atEnd");
    QTest::addColumn<Qt::Alignment>("alignment");
    QTest::newRow("number") << "0.25" << false << Qt::Alignment(Qt::AlignLeft);
    QTest::newRow("number, right-aligned") << "0.25" << false << Qt::Alignment(Qt::AlignRight);
    QTest::newRow("scrolled to its end") << QString("12.5 ").repeated(12) << true << Qt::Alignment(Qt::AlignLeft);
}

// Each letter in view is reported on the screen where it is drawn: inside
// the edit, one after the other, each as wide as the letter, and the point
// just inside its left edge is its offset.
void TestLineEditAccessible::lettersWhereTheyAreDrawn()
{
    QFETCH(QString, text);
    QFETCH(bool, atEnd);
    QFETCH(Qt::Alignment, alignment);
    form->edit->setAlignment(alignment);
    form->edit->setText(text);
    form->edit->setCursorPosition(atEnd ? int(text.size()) : 0);
    form->edit->repaint();  // where QLineEdit scrolls its text
    QAccessibleTextInterface* t = form->accessible()->textInterface();
    const QRect box(form->edit->mapToGlobal(QPoint(0, 0)), form->edit->size());
    const QFontMetrics metrics(form->edit->font());
    int inView = 0;
    int previousLeft = std::numeric_limits<int>::min();
    for (int offset = 0; offset < text.size(); ++offset) {
        const QRect letter = t->characterRect(offset);
        QCOMPARE(letter.width(), metrics.horizontalAdvance(text.at(offset)));
        QCOMPARE(letter.height(), metrics.height());
        QVERIFY(letter.left() > previousLeft);
        previousLeft = letter.left();
        QVERIFY(letter.top() >= box.top() && letter.bottom() <= box.bottom());
        if (!box.contains(letter))
            continue;
        ++inView;
        if (letter.width() > 2)
            QCOMPARE(t->offsetAtPoint(QPoint(letter.left() + 1, letter.center().y())), offset);
    }
    // The letter under the cursor is in view.
    QVERIFY(box.contains(t->characterRect(atEnd ? int(text.size()) - 1 : 0)));
    QVERIFY(inView >= std::min<int>(int(text.size()), 10));
    if (alignment == Qt::AlignRight)
        QVERIFY(t->characterRect(int(text.size()) - 1).right() > box.center().x());
    QCOMPARE(t->characterRect(int(text.size())), QRect());
}

// An edit of a class derived from QLineEdit is treated alike.
void TestLineEditAccessible::derivedEditsToo()
{
    auto* derived = new DerivedEdit(QStringLiteral("12"), form->page);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(derived);
    QCOMPARE(accessible->role(), QAccessible::EditableText);
    derived->setReadOnly(true);
    accessible->editableTextInterface()->replaceText(0, 2, QStringLiteral("13"));
    QCOMPARE(derived->text(), QString("12"));
    derived->setReadOnly(false);
    accessible->editableTextInterface()->replaceText(0, 2, QStringLiteral("13"));
    QCOMPARE(derived->text(), QString("13"));
}

// A spin box presents its edit as its own text and value; the edit gets no
// interface of its own, as with Qt's.
void TestLineEditAccessible::spinBoxEditLeftToTheSpinBox()
{
    auto* spin = new QSpinBox(form->page);
    spin->setValue(3);
    auto* inner = spin->findChild<QLineEdit*>();
    QVERIFY(inner != nullptr);
    QCOMPARE(inner->objectName(), QString("qt_spinbox_lineedit"));
    QAccessibleInterface* innerAccessible = QAccessible::queryAccessibleInterface(inner);
    QVERIFY(innerAccessible == nullptr || innerAccessible->editableTextInterface() == nullptr);
    QAccessibleInterface* spinAccessible = QAccessible::queryAccessibleInterface(spin);
    QCOMPARE(spinAccessible->role(), QAccessible::SpinBox);
    QCOMPARE(spinAccessible->valueInterface()->currentValue().toInt(), 3);
}

QTEST_MAIN(TestLineEditAccessible)
#include "tst_line_edit_accessible.moc"
