#pragma once

#include <map>
#include <string>

// The figures of a pair holding one 20 MB value and their goal, printed after the run.
void PrintHugeValueGoals(std::map<std::string, double>& times);
