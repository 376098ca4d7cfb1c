// The baseline for start-up time and memory: a Qt Widgets program that shows an empty window.
// With --label the window shows one line of text, which costs the loading of a font; with
// --peak-memory it prints its peak resident memory in KiB once shown.
#include "peakmemory.h"
#include "quietoffscreen.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QWidget>

int main(int argc, char** argv)
{
    SilenceOffscreenSizeHints();
    QApplication application(argc, argv);
    QWidget window;
    if (application.arguments().contains(QStringLiteral("--label")))
        new QLabel(QStringLiteral("Language.ini"), &window);
    window.show();
    if (application.arguments().contains(QStringLiteral("--peak-memory"))) {
        if (!QTest::qWaitForWindowExposed(&window))
            return 1;
        printf("%ld\n", PeakResidentKiB());
        return 0;
    }
    return QApplication::exec();
}
