/*
 * Tests the platform message layer: error boxes, application error reports, guarded handlers and
 * the case-insensitive widget lookup. The Messages fixture installs a RecordingMessageService
 * through setMessageService, so each box becomes an entry instead of a window, and removes it
 * afterwards. The DefaultMessageService tests clear the service instead and let pressThroughBox
 * read and close the real modal box. main picks the offscreen platform before it builds
 * platform::Application, which every widget, timer and event test needs.
 */
#include "Application.h"
#include "Conversions.h"
#include "Messages.h"
#include "ProbeModule.h"
#include "QStringPrinter.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <stdexcept>

using platform::RecordingMessageService;
using Kind = RecordingMessageService::Kind;

namespace {

class Messages : public ::testing::Test {
protected:
    // The recorder is installed per test, and TearDown clears it, so tests without this fixture
    // fall back to the default service that shows real boxes.
    void SetUp() override { platform::setMessageService(&recorder); }
    void TearDown() override { platform::setMessageService(nullptr); }

    // The one entry recorded so far, as "caption|text".
    QString onlyEntry(Kind kind) const
    {
        // Any count other than one, or a wrong kind, gives a marker such as "<2 entries>", so a
        // failed comparison shows what went wrong instead of a misleading text.
        if (recorder.entries.size() != 1 || recorder.entries[0].kind != kind)
            return QStringLiteral("<%1 entries>").arg(recorder.entries.size());
        return recorder.entries[0].caption + '|' + recorder.entries[0].text;
    }

    RecordingMessageService recorder;
};

// Read from QCoreApplication on each call, so the expectations follow the name in effect while the
// tests run.
const QString title()
{
    return QCoreApplication::applicationName();
}

}  // namespace

TEST_F(Messages, ErrorBoxHasTheCaptionError)
{
    // The text passes through unchanged, double space included; only the caption "Error" is added.
    platform::ShowErrorBox("Value for Bias out of bounds.  Please enter a value between 0 and .3");
    EXPECT_EQ(onlyEntry(Kind::ErrorBox), "Error|Value for Bias out of bounds.  Please enter a value between 0 and .3");
}

TEST_F(Messages, ApplicationErrorHasTheTitleAndOneFullStop)
{
    // The title defaults to the program's file name.
    EXPECT_EQ(title(), "platform_messages_test");
    const struct {
        const char* raw;
        const char* shown;
    } cases[] = {
        {"'abc' is not a valid floating point value", "'abc' is not a valid floating point value."},
        {"Floating point overflow", "Floating point overflow."},
        {"Already stopped.", "Already stopped."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raw);
        // onlyEntry demands exactly one entry, so the log is cleared before each case; the third
        // case shows that no second full stop is added.
        recorder.entries.clear();
        platform::messages().applicationError(c.raw);
        EXPECT_EQ(onlyEntry(Kind::ApplicationError), title() + '|' + c.shown);
    }
}

TEST_F(Messages, RunHandlerReportsEveryErrorAndNeverLetsItEscape)
{
    const struct {
        const char* name;
        std::function<void()> handler;
        const char* shown;  // nullptr: nothing reported
    } cases[] = {
        {"float", [] { platform::StrToFloat("   "); }, "'   ' is not a valid floating point value."},
        {"integer", [] { platform::StrToInt("6 "); }, "'6 ' is not a valid integer value."},
        {"overflow", [] { platform::StrToFloat("1e400"); }, "Floating point overflow."},
        {"std", [] { throw std::runtime_error("disk full"); }, "disk full."},
        {"other", [] { throw 42; }, "Unknown error."},
        {"none", [] { platform::StrToFloat(".3"); }, nullptr},
    };
    // RunHandler must swallow every exception: conversion errors, a std::exception's text and even
    // a thrown int each become one application error ending in a full stop, and a handler that
    // succeeds records nothing.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recorder.entries.clear();
        EXPECT_NO_THROW(platform::RunHandler(c.handler));
        if (c.shown)
            EXPECT_EQ(onlyEntry(Kind::ApplicationError), title() + '|' + c.shown);
        else
            EXPECT_TRUE(recorder.entries.empty());
    }
    // The report shows a pasted text whole, past an embedded NUL.
    const QString pasted = QStringLiteral("1") + QChar(u'\0') + QStringLiteral("2");
    recorder.entries.clear();
    platform::RunHandler([&] { platform::StrToFloat(pasted); });
    EXPECT_EQ(onlyEntry(Kind::ApplicationError),
              title() + "|'" + pasted + QStringLiteral("' is not a valid floating point value."));
    // Even a report that fails itself stays inside.
    recorder.onShown = [](const RecordingMessageService::Entry&) { throw std::runtime_error("report failed"); };
    // Here the recording itself throws inside RunHandler's report, and this second failure must
    // not escape either.
    EXPECT_NO_THROW(platform::RunHandler([] { platform::StrToInt("x"); }));
}

TEST_F(Messages, OnShownMayShowFurtherBoxes)
{
    // A handler reacting to a box may raise another one while the first is recorded.
    QStringList seen;
    // Trace: "0" is recorded, its callback shows "1", and so on until entry "19" makes the count
    // 20 and the nesting stops. The innermost callback returns first, so seen starts with "19" and
    // ends with "0".
    recorder.onShown = [&](const RecordingMessageService::Entry& entry) {
        if (recorder.entries.size() < 20)
            platform::ShowErrorBox(QString::number(recorder.entries.size()));
        seen << entry.text;  // still valid after the nested box was recorded
    };
    platform::ShowErrorBox("0");
    ASSERT_EQ(recorder.entries.size(), 20u);
    EXPECT_EQ(seen.first(), "19");
    EXPECT_EQ(seen.last(), "0");
}

TEST_F(Messages, GuardedSlotReportsAndKeepsWorking)
{
    struct Form : QObject {
        int runs = 0;
        void btnUpdate1Click()
        {
            ++runs;
            platform::StrToInt("6.5");
        }
    } form;
    QPushButton button;
    // guarded wraps the member slot so its error is reported and the connection stays live: both
    // clicks run the slot and add one report each.
    QObject::connect(&button, &QPushButton::clicked, &form, platform::guarded(&form, &Form::btnUpdate1Click));
    button.click();
    button.click();
    EXPECT_EQ(form.runs, 2);
    ASSERT_EQ(recorder.entries.size(), 2u);
    EXPECT_EQ(recorder.entries[1].text, "'6.5' is not a valid integer value.");
}

TEST_F(Messages, ApplicationReportsAnErrorEscapingAnEventHandler)
{
    struct Throwing : QObject {
        int handled = 0;
        bool event(QEvent* event) override
        {
            if (event->type() != QEvent::User)
                return QObject::event(event);
            if (++handled == 1)
                platform::StrToFloat("1e400");
            return true;
        }
    } receiver;
    QEvent sent(QEvent::User);
    // The exception escapes event() on the first delivery; the application reports it, and
    // sendEvent yields false instead of the handler's true. The posted second event is handled
    // normally and adds no report.
    EXPECT_FALSE(QCoreApplication::sendEvent(&receiver, &sent));
    EXPECT_EQ(onlyEntry(Kind::ApplicationError), title() + "|Floating point overflow.");
    // The program goes on: later events still arrive.
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    QCoreApplication::sendPostedEvents(&receiver, QEvent::User);
    EXPECT_EQ(receiver.handled, 2);
    EXPECT_EQ(recorder.entries.size(), 1u);
}

TEST_F(Messages, ApplicationReportsAnErrorEscapingAnUnguardedClick)
{
    // The error unwinds through the button's own event handling.
    QPushButton button("Update Graph");
    // Connected without guarded, so the error unwinds through QPushButton's own mouse handling;
    // isDown checks that the button is not left pressed.
    QObject::connect(&button, &QPushButton::clicked, [] { platform::StrToFloat("abc"); });
    button.show();
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::mouseClick(&button, Qt::LeftButton);
    ASSERT_EQ(recorder.entries.size(), 2u);
    EXPECT_EQ(recorder.entries[1].text, "'abc' is not a valid floating point value.");
    EXPECT_FALSE(button.isDown());
}

TEST_F(Messages, ServiceIsSharedWithLibrariesThatLinkTheLayer)
{
    // Another module has its own copy of the layer; a box it raises must still
    // reach the service installed here instead of blocking on a real box.
    QTimer::singleShot(2000, [] {
        if (QWidget* box = QApplication::activeModalWidget())
            box->close();
    });
    // The probe functions use the library's own copy of the layer. The single-shot timer above
    // closes any real modal box after two seconds, so the test fails instead of hanging if the box
    // does not reach the recorder.
    probeShowErrorBox("Cannot write the file");
    EXPECT_EQ(onlyEntry(Kind::ErrorBox), "Error|Cannot write the file");
    recorder.entries.clear();
    platform::RunHandler([] { probeStrToFloat("abc"); });
    EXPECT_EQ(onlyEntry(Kind::ApplicationError), title() + "|'abc' is not a valid floating point value.");
}

namespace {

struct ShownBox {
    bool shown = false;
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::WindowModality modality = Qt::NonModal;
    Qt::TextFormat format = Qt::AutoText;
    QStringList buttons;
};

// Shows a box through the default service, reads it as it appears and presses its button.
template <class Show>
ShownBox pressThroughBox(Show&& show)
{
    // The 10 ms timer fires inside the box's own event loop while show() blocks. It captures the
    // first QMessageBox it finds and clicks that box's first button so that show() returns;
    // seen.shown keeps it from taking a box twice.
    ShownBox seen;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || seen.shown)
            return;
        seen = {true, box->windowTitle(), box->text(), box->icon(), box->windowModality(), box->textFormat(), {}};
        for (QAbstractButton* button : box->buttons())
            seen.buttons << button->text();
        box->buttons().value(0)->click();
    });
    poll.start();
    show();
    return seen;
}

}  // namespace

TEST(DefaultMessageService, ErrorBoxIsAModalCriticalBoxWithOneOkButton)
{
    // Clearing the service selects the default one, which shows a real QMessageBox under the
    // offscreen platform.
    platform::setMessageService(nullptr);
    const ShownBox box = pressThroughBox([] { platform::ShowErrorBox("Please enter a value between 0 and .3"); });
    ASSERT_TRUE(box.shown);
    EXPECT_EQ(box.caption, "Error");
    EXPECT_EQ(box.text, "Please enter a value between 0 and .3");
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.modality, Qt::ApplicationModal);
    EXPECT_EQ(box.format, Qt::PlainText);  // typed text is never read as markup
    EXPECT_EQ(box.buttons, QStringList{"OK"});
}

TEST(DefaultMessageService, ApplicationErrorCarriesTheTitle)
{
    platform::setMessageService(nullptr);
    // RunHandler sends the conversion error to applicationError, whose default box takes the
    // application name as its caption.
    const ShownBox box = pressThroughBox([] { platform::RunHandler([] { platform::StrToInt("6.5"); }); });
    ASSERT_TRUE(box.shown);
    EXPECT_EQ(box.caption, QCoreApplication::applicationName());
    EXPECT_EQ(box.text, "'6.5' is not a valid integer value.");
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.buttons, QStringList{"OK"});
}

TEST(FindComponent, FindsADescendantWidgetRegardlessOfLetterCase)
{
    // Lookup descends through the tab page and the group box and ignores letter case, but it needs
    // the whole name: "editBias" and "editBias12" find nothing, and so do the root's own name and
    // an empty name.
    QWidget root;
    root.setObjectName("TfrmMain");
    auto* pages = new QTabWidget(&root);
    auto* sheet = new QWidget;
    sheet->setObjectName("sheetGraph1");
    pages->addTab(sheet, "Power Curve 1");
    auto* sampling1 = new QLineEdit(sheet);
    sampling1->setObjectName("editsampling1");
    auto* sampling2 = new QLineEdit(sheet);
    sampling2->setObjectName("editSampling2");
    auto* grayZone = new QLineEdit(sheet);
    grayZone->setObjectName("edita1");
    auto* panel = new QGroupBox(&root);
    panel->setObjectName("panelTitle");
    auto* bias = new QLineEdit(panel);
    bias->setObjectName("editBias1");
    // Only widgets count: a non-widget child of the same name is passed over.
    (new QAction(&root))->setObjectName("btnPrint");
    auto* print = new QPushButton(&root);
    print->setObjectName("BtnPrint");

    const struct {
        const char* name;
        QWidget* found;
    } cases[] = {
        {"editBias1", bias}, {"EDITBIAS1", bias}, {"editSampling1", sampling1}, {"editsampling2", sampling2},
        {"EditA1", grayZone}, {"SHEETGRAPH1", sheet}, {"panelTitle", panel}, {"btnprint", print},
        {"editBias", nullptr}, {"editBias12", nullptr}, {"TfrmMain", nullptr}, {"", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::FindComponent(&root, c.name), c.found);
    }
    EXPECT_EQ(platform::FindComponentAs<QLineEdit>(&root, "EDITA1"), grayZone);
    // The name exists, but it belongs to a QGroupBox, so the typed lookup yields nullptr.
    EXPECT_EQ(platform::FindComponentAs<QLineEdit>(&root, "panelTitle"), nullptr);
    EXPECT_EQ(platform::FindComponent(nullptr, "editBias1"), nullptr);
}

int main(int argc, char** argv)
{
    // No test may ever wait for a real window.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform plugin is read when this object is built, so the offscreen default set above
    // must come first; a value already in the environment is kept.
    platform::Application app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
