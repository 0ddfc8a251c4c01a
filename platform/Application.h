#pragma once
// The application object of the programs: an error that escapes an event
// handler goes to the application error report instead of ending the program.

#include <QApplication>

namespace platform {

class Application final : public QApplication {
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace platform
