// The baseline for start-up time and memory: a Qt Widgets program that shows an empty window.
// With --peak-memory it prints its peak resident memory in KiB once shown.
#include "peakmemory.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.show();
    if (application.arguments().contains(QStringLiteral("--peak-memory"))) {
        QTest::qWaitForWindowExposed(&window);
        printf("%ld\n", PeakResidentKiB());
        return 0;
    }
    return QApplication::exec();
}
