#include "form1.h"
#include "helpoption.h"
#include "messagebox.h"
#include "program.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    if (AnswerHelpOrVersion(argc, argv))
        return 0;
    QApplication application(argc, argv);
    QtProgram program(QApplication::arguments());
    QtMessageBox messages;
    Form1 form(program, messages);
    form.show();
    return QApplication::exec();
}
