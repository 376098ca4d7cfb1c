#pragma once

#include <QString>
#include <QStringList>

// What the window needs of the running program; tests put a fake in its place.
class Program {
public:
    virtual ~Program() = default;
    // Ends the program: no further handler runs, nothing is saved.
    virtual void End() = 0;
    virtual QString ExecutableFolder() const = 0;
    virtual QString CurrentFolder() const = 0;
    // All that follows the program's name, empty when nothing does.
    virtual QString CommandLine() const = 0;
    // The same as the platform hands it over, one argument an item.
    virtual QStringList Arguments() const { return {}; }
};

class QtProgram : public Program {
public:
    // The program's name and its arguments, as the platform hands them over.
    explicit QtProgram(const QStringList& arguments);

    void End() override;
    QString ExecutableFolder() const override;
    QString CurrentFolder() const override;
    QString CommandLine() const override;
    QStringList Arguments() const override;

private:
    QStringList m_arguments;
};
