#include "Messages.h"

#include "Conversions.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QVariant>

namespace platform {

namespace {

QString applicationTitle()
{
    return QCoreApplication::applicationName();
}

QString withFullStop(const QString& text)
{
    return text.isEmpty() || text.endsWith(QLatin1Char('.')) ? text : text + QLatin1Char('.');
}

void showBox(const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    box.setTextFormat(Qt::PlainText);  // the text may quote what the user typed
    box.exec();
}

class DefaultMessageService final : public MessageService {
public:
    void errorBox(const QString& text) override { showBox(QStringLiteral("Error"), text); }
    void applicationError(const QString& text) override { showBox(applicationTitle(), withFullStop(text)); }
};

// This file is linked statically into the graph library as well as into each
// program, so every module has its own copy of these statics. The service is
// kept on the application object too, so that a service a test installs is the
// one every module uses.
constexpr char kServiceProperty[] = "_quorvo_messageService";
MessageService* installedWithoutApplication = nullptr;

MessageService* installedService()
{
    if (const QCoreApplication* app = QCoreApplication::instance()) {
        const QVariant stored = app->property(kServiceProperty);
        if (stored.isValid())
            return static_cast<MessageService*>(stored.value<void*>());
    }
    return installedWithoutApplication;
}

}  // namespace

MessageService& messages()
{
    static DefaultMessageService defaultService;
    MessageService* service = installedService();
    return service ? *service : defaultService;
}

void setMessageService(MessageService* service)
{
    installedWithoutApplication = service;
    if (QCoreApplication* app = QCoreApplication::instance())
        app->setProperty(kServiceProperty, QVariant::fromValue(static_cast<void*>(service)));
}

void ShowErrorBox(const QString& text)
{
    messages().errorBox(text);
}

void ReportException(const std::exception& error)
{
    const auto* own = dynamic_cast<const Exception*>(&error);
    messages().applicationError(own ? own->message() : QString::fromUtf8(error.what()));
}

void RunHandler(const std::function<void()>& handler)
{
    try {
        try {
            handler();
        } catch (const std::exception& error) {
            ReportException(error);
        } catch (...) {
            messages().applicationError(QStringLiteral("Unknown error"));
        }
    } catch (...) {
        // The report itself failed; there is nowhere left to show it.
    }
}

void RecordingMessageService::errorBox(const QString& text)
{
    entries.push_back({Kind::ErrorBox, QStringLiteral("Error"), text});
    if (onShown)
        onShown(Entry(entries.back()));  // a copy: onShown may record more
}

void RecordingMessageService::applicationError(const QString& text)
{
    entries.push_back({Kind::ApplicationError, applicationTitle(), withFullStop(text)});
    if (onShown)
        onShown(Entry(entries.back()));
}

namespace {

QWidget* findDescendant(const QObject* parent, const QString& name)
{
    for (QObject* child : parent->children()) {
        if (child->isWidgetType() && child->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<QWidget*>(child);
        if (QWidget* found = findDescendant(child, name))
            return found;
    }
    return nullptr;
}

}  // namespace

QWidget* FindComponent(QWidget* root, const QString& name)
{
    if (!root || name.isEmpty())
        return nullptr;
    return findDescendant(root, name);
}

}  // namespace platform
