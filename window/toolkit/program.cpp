#include "program.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

QtProgram::QtProgram(const QStringList& arguments)
    : m_arguments(arguments)
{
}

void QtProgram::End()
{
    QCoreApplication::exit(0);
}

QString QtProgram::ExecutableFolder() const
{
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
}

QString QtProgram::CurrentFolder() const
{
    return QDir::toNativeSeparators(QDir::currentPath());
}

// The arguments are joined with single blanks, so a path with blanks needs no quotes; quotes the
// shell did not take stay part of the text.
QString QtProgram::CommandLine() const
{
    return m_arguments.mid(1).join(u' ');
}

QStringList QtProgram::Arguments() const
{
    return m_arguments.mid(1);
}
