// A window with the sample graph, for looking at the component as a user would:
//   pesgraph_sample [picture.png]   (with a file name: saves a screenshot and quits)

#include "SampleGraph.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    PESGraph graph;
    graph.setWindowTitle(QStringLiteral("PESGraph"));
    graph.resize(760, 480);
    fillSample(graph);
    graph.show();
    if (argc > 1) {
        const QString path = QString::fromLocal8Bit(argv[1]);
        QTimer::singleShot(500, &app, [&graph, &app, path] {
            graph.grab().save(path);
            app.quit();
        });
    }
    return app.exec();
}
