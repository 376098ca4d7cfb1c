/*
 * Answers --help or --version with no window; otherwise builds the program from the arguments,
 * shows Form1 and runs the event loop.
 */
#include "form1.h"
#include "helpoption.h"
#include "program.h"
#include "qtdialogs.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    if (AnswerHelpOrVersion(argc, argv))
        return 0;
    QApplication application(argc, argv);
    QtProgram program(QApplication::arguments());
    QtDialogs messages;
    Form1 form(program, messages);
    form.show();
    return QApplication::exec();
}
