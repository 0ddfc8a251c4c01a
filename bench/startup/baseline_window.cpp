// The smallest Qt program that shows a window of the start-up box's size: the
// baseline against which Quorvo's start-up time and memory are measured.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Start-up baseline");
    window.resize(473, 391);
    window.show();
    return app.exec();
}
