#pragma once

#include <QString>
#include <optional>

// Importing a TMX file of 1,000,000 units and the first lookup after opening the memory it
// made, each measured in a process of its own (memorybench started again with a child's
// arguments), so that the peak memory measured is the import's alone.

// Runs the child that the arguments name; nothing when they name none.
std::optional<int> RunMillionUnitsChild(int argc, char** argv);

// Starts the children and prints each figure beside its floor and its goal.
void ReportMillionUnits(const QString& program, const QString& folder);
