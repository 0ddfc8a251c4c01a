#pragma once
// Modal message boxes and the application error report, behind one replaceable
// service so that tests record instead of blocking on a modal box.

#include <QString>
#include <QWidget>
#include <exception>
#include <functional>
#include <stdexcept>
#include <vector>

namespace platform {

class MessageService {
public:
    virtual ~MessageService() = default;
    // Modal box: caption "Error", error icon, one "OK" button.
    virtual void errorBox(const QString& text) = 0;
    // Application error report: caption the application's title, error icon,
    // the error's text with a full stop added (the caller passes the raw text).
    virtual void applicationError(const QString& text) = 0;
};

// The service in force; a QMessageBox-based one unless a test installed another.
MessageService& messages();
// Installs a service (not owned); nullptr restores the default.
void setMessageService(MessageService* service);

// Shorthands used by the forms.
void ShowErrorBox(const QString& text);
// Shows an exception through the application error report.
void ReportException(const std::exception& error);

// Runs an event handler so that an error escaping it reaches the application
// error report instead of terminating the program.
void RunHandler(const std::function<void()>& handler);

// Wraps a member function as a slot body guarded by RunHandler:
//   connect(btn, &QPushButton::clicked, this, platform::guarded(this, &T::btnClick));
template <class T, class... Args>
auto guarded(T* object, void (T::*method)(Args...))
{
    return [object, method](Args... args) { RunHandler([&] { (object->*method)(args...); }); };
}

// Records every box instead of showing it. Install with setMessageService.
class RecordingMessageService final : public MessageService {
public:
    enum class Kind { ErrorBox, ApplicationError };
    struct Entry {
        Kind kind;
        QString caption;
        QString text;  // as shown: the report's text carries its full stop
    };
    void errorBox(const QString& text) override;
    void applicationError(const QString& text) override;
    std::vector<Entry> entries;
    // Called after an entry is recorded (tests may move focus, close windows...).
    std::function<void(const Entry&)> onShown;
};

// Finds a child of root by objectName without regard to letter case; nullptr if none.
QWidget* FindComponent(QWidget* root, const QString& name);

template <class W>
W* FindComponentAs(QWidget* root, const QString& name)
{
    return qobject_cast<W*>(FindComponent(root, name));
}

// The same for a control that the form's resource must hold: its absence is a
// fault of the program, raised as an error.
template <class W>
W& RequiredComponentAs(QWidget* root, const QString& name)
{
    W* control = FindComponentAs<W>(root, name);
    if (control == nullptr)
        throw std::logic_error("the form has no control " + name.toStdString());
    return *control;
}

}  // namespace platform
