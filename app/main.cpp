#include "form1.h"
#include "messagebox.h"
#include "program.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QtProgram program(QApplication::arguments());
    QtMessageBox messages;
    Form1 form(program, messages);
    form.show();
    return QApplication::exec();
}
